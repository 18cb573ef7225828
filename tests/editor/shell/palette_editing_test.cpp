// The palette windows as the stage editor creates them, with the entry commands bound as at the
// Editor's start, driven by the real mouse: right clicks open the entry popup, whose items are
// clicked where the menu shows them; the data count runs the value input from the window menu's
// command, answered from inside its modal loop. The lists, clipboard, selection, brush, placed
// cells and the configuration are read back.
#include "base/helpers.h"
#include "base/ui/wnd_list.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/input_value_dlg.h"
#include "editor/shell/block_data_wnd.h"
#include "editor/shell/chara_group_wnd.h"
#include "editor/shell/palette_commands.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/palette_wnd.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/editor/shell/core/palette_lists.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/main/real_input.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/game/media/screen/bmp_files.h"
#include "editor/entries/data_move_dlg.h"
#include "tests/editor/shell/dlg_items.h"

#include <functional>
#include <vector>

#include <commctrl.h>

#include <map>
#include <string>

namespace {

const int kPopupIds[] = {IDM_PALETTE_EDIT,          IDM_PALETTE_CUT,         IDM_PALETTE_COPY,
                         IDM_PALETTE_PASTE,         IDM_PALETTE_INSERT_COPIED, IDM_PALETTE_INSERT_NEW,
                         IDM_PALETTE_DELETE,        IDM_PALETTE_APPEND_COPIED, IDM_PALETTE_APPEND_NEW};

// One run of the entry popup: the item states while it shows, then a click on the chosen item
// where the menu shows it (or the menu ended when nothing is chosen or the item is grey). A
// watchdog ends a menu that is still open.
struct POPUPRUN {
    HMENU hMenu = nullptr;
    int nChoose = 0;
    bool bShown = false;
    bool bClicked = false;
    UINT_PTR nWatchdog = 0;  // killed when the popup is over, so that it ends no later menu
    std::map<int, bool> grey;
};
POPUPRUN* s_lpRun = nullptr;
// How long a clicked item may take to end its menu, on a quiet machine.
constexpr DWORD kPopupWatchdogMs = 3000;

void CALLBACK OnPopupWatchdog(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    KillTimer(nullptr, nTimer);
    ReportGaveUp("the clicked popup item to end the menu", kPopupWatchdogMs, __FILE__, __LINE__);
    EndMenu();
}

void CALLBACK OnPopupShown(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    KillTimer(nullptr, nTimer);
    POPUPRUN& run = *s_lpRun;
    run.bShown = true;
    for (int nId : kPopupIds)
        run.grey[nId] = (GetMenuState(run.hMenu, static_cast<UINT>(nId), MF_BYCOMMAND) & MF_GRAYED) != 0;
    if (run.nChoose && !run.grey[run.nChoose]) {
        for (int i = 0; i < GetMenuItemCount(run.hMenu); i++) {
            RECT rc;
            if (GetMenuItemID(run.hMenu, i) != static_cast<UINT>(run.nChoose) ||
                !GetMenuItemRect(nullptr, run.hMenu, static_cast<UINT>(i), &rc))
                continue;
            INPUT in[3] = {};
            for (INPUT& e : in) e.type = INPUT_MOUSE;
            in[0].mi.dx = MulDiv((rc.left + rc.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
            in[0].mi.dy = MulDiv((rc.top + rc.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
            in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
            in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
            in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
            SendInput(3, in, sizeof(INPUT));
            run.bClicked = true;
            run.nWatchdog = SetTimer(nullptr, 0, ScaledMs(kPopupWatchdogMs), &OnPopupWatchdog);
            return;
        }
    }
    EndMenu();
}

class PaletteEditingTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        CreateDirectoryA("e_data", nullptr);
        CreateDirectoryA("e_bmp", nullptr);
        WriteBmp24("e_bmp\\ToolBar_Pen.bmp", 80, 15, [](int x, int) { return TESTRGB{uint8_t(x), 0, 0}; });
        WriteBmp24("e_bmp\\ToolBar_PltEdit.bmp", 32, 15, [](int x, int) { return TESTRGB{0, uint8_t(x), 0}; });
        g_EditConfig.SetDefault();
        for (int32_t p = PLACE_COMMON_BLOCK; p <= PLACE_CHARA_GROUP; p++) g_EditConfig.m_Place[p].m_bShown = 1;
        g_EdPrjOption.SetDefault();
        g_EdPrjOption.m_DefBlock.m_strName = "new";
        FillEntries(g_EdCommonPalette.m_vBlock, 8, "c");
        FillEntries(g_EdCommonPalette.m_vChara, 3, "cc");
        FillEntries(g_EdCommonPalette.m_vItem, 3, "ci");
        FillEntries(g_EdStage.m_vPalBlock, 10, "s");
        FillEntries(g_EdStage.m_vPalChara, 2, "sc");
        FillEntries(g_EdStage.m_vPalItem, 2, "si");
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_nLayer = 0;
        MoveWindow(Editor(), 60, 40, 400, 300, TRUE);
        BindPaletteCommands();
        s_pStageEditor->CreatePaletteWindows();
        Pump(100);
        for (int32_t s = 0; s < 2; s++)
            for (int32_t k = 0; k < 3; k++) ASSERT_NE(cPaletteWnd::s_apInstance[s][k], nullptr);
        // the two block windows side by side, so that neither covers the other's chips or menus
        SetWindowPos(Hwnd(0), nullptr, 480, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetWindowPos(Hwnd(1), nullptr, 480, 330, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
        SendMessageA(Hwnd(0), WM_COMMAND, IDM_PALETTE_RCLICK_MENU, 0);
        Pump();
    }

    void TearDown() override
    {
        cEditorWindowTest::TearDown();
        cPaletteWnd::s_pfnEntryCommand = nullptr;
        g_EditConfig.SetDefault();
        g_EdPrjOption.SetDefault();
        g_EdCommonPalette.m_vBlock.clear();
        g_EdCommonPalette.m_vChara.clear();
        g_EdCommonPalette.m_vItem.clear();
    }

    static cPaletteWnd& Wnd(int32_t nSource, int32_t nKind = PALETTE_BLOCK)
    {
        return *cPaletteWnd::s_apInstance[nSource][nKind];
    }
    static HWND Hwnd(int32_t nSource, int32_t nKind = PALETTE_BLOCK) { return Wnd(nSource, nKind).m_hWnd; }

    // The screen point at the middle of entry n's chip in the window.
    static POINT EntryPoint(int32_t nSource, int32_t n)
    {
        cPaletteWnd& wnd = Wnd(nSource);
        POINT pt = {wnd.m_rcDraw.left + 32 * (n % 8) + 16, wnd.m_rcDraw.top + 32 * (n / 8 - wnd.m_nFirstRow) + 16};
        ClientToScreen(wnd.m_hWnd, &pt);
        return pt;
    }

    // A real right click on entry n, the popup item nChoose clicked (0: none); what the popup
    // showed.
    POPUPRUN Popup(int32_t nSource, int32_t n, int nChoose)
    {
        POPUPRUN run;
        run.hMenu = Wnd(nSource).m_hPopup;
        run.nChoose = nChoose;
        s_lpRun = &run;
        SetForegroundWindow(Hwnd(nSource));
        Pump(60);
        const POINT pt = EntryPoint(nSource, n);
        // The timer counts from the click.
        WaitOutDoubleClick();
        SetTimer(nullptr, 0, ScaledMs(300), &OnPopupShown);
        Click(pt.x, pt.y, true);
        PumpUntilDone("the entry popup to be read", [&] { return run.bShown; }, 3000);
        Pump(150);
        if (run.nWatchdog) KillTimer(nullptr, run.nWatchdog);
        s_lpRun = nullptr;
        EXPECT_TRUE(run.bShown) << "no popup on entry " << n;
        if (nChoose) {
            EXPECT_TRUE(run.bClicked) << "item " << nChoose << " not clickable";
        }
        return run;
    }

    // The window menu's data count in the window: the value input answered with the value (or
    // cancelled when empty); what it showed and where.
    struct COUNTSEEN {
        std::string title, shown;
        RECT rc = {};
        bool bTimedOut = false;
    };
    COUNTSEEN Count(int32_t nSource, const char* lpValue)
    {
        COUNTSEEN seen;
        const std::string value = lpValue ? lpValue : "";
        cModalDriver drv(OpenWnd<cInputValueDlg>, {[&](HWND h) {
                                        seen.title = WindowText(h);
                                        seen.shown = ItemText(h, IDC_INPUT_EDIT);
                                        GetWindowRect(h, &seen.rc);
                                        if (!value.empty()) SetDlgItemTextA(h, IDC_INPUT_EDIT, value.c_str());
                                    },
                                    [&](HWND h) {
                                        SendDlgItemMessageA(h, value.empty() ? IDC_INPUT_CANCEL : IDC_INPUT_OK,
                                                            BM_CLICK, 0, 0);
                                    }});
        PostMessageA(Hwnd(nSource), WM_COMMAND, IDM_PALETTE_COUNT, 0);
        Pump(300);
        PumpUntilDone("the value input's steps", [&] { return drv.Left() == 0; }, 5000);
        seen.bTimedOut = drv.TimedOut();
        Pump(100);
        return seen;
    }

    static std::string StatusOf(HWND hWnd)
    {
        char sz[256] = "";
        SendDlgItemMessageA(hWnd, IDC_PALETTE_STATUS, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(sz));
        return sz;
    }

    cStageEditState& m_state = g_StageEditState;
};

TEST_F(PaletteEditingTest, TheStageEditorOpensTheSixWindowsAndTheNextOnesWhereTheyWere)
{
    const char* const apCaption[2][3] = {
        {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
        {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"}};
    for (int32_t s = 0; s < 2; s++)
        for (int32_t k = 0; k < 3; k++) {
            EXPECT_EQ(TitleOf(Hwnd(s, k)), apCaption[s][k]);
            EXPECT_EQ(IsWindowVisible(Hwnd(s, k)) != 0, k == PALETTE_BLOCK) << s << "," << k;
        }
    // a stage window opened below its common twin
    RECT rcCommon, rcStage;
    GetWindowRect(Hwnd(0, PALETTE_ITEM), &rcCommon);
    GetWindowRect(Hwnd(1, PALETTE_ITEM), &rcStage);
    EXPECT_EQ(rcStage.left, rcCommon.left);
    EXPECT_GT(rcStage.top, rcCommon.top);

    // The stage editor made anew (as after new or open): the windows come back where they were.
    SetWindowPos(Hwnd(1, PALETTE_ITEM), nullptr, 150, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    SendMessageA(m_hFrame, WM_USER, 1, 0);
    Pump(200);
    ASSERT_NE(cPaletteWnd::s_apInstance[1][PALETTE_ITEM], nullptr);
    RECT rc;
    GetWindowRect(Hwnd(1, PALETTE_ITEM), &rc);
    EXPECT_EQ(rc.left, 150);
    EXPECT_EQ(rc.top, 260);
    GetWindowRect(Hwnd(0), &rc);
    EXPECT_EQ(rc.left, 480);
    cEditConfig saved;
    ASSERT_TRUE(saved.cSaveRecord::Load(EDIT_CONFIG_PATH));
    EXPECT_EQ(saved.m_Place[PLACE_STAGE_ITEM].m_nX, 150);
    EXPECT_EQ(saved.m_Place[PLACE_STAGE_ITEM].m_nY, 260);
    EXPECT_EQ(saved.m_Place[PLACE_COMMON_BLOCK].m_nY, 40);
}

TEST_F(PaletteEditingTest, LayerAndViewSwitchesOfTheStageEditorShowTheirWindows)
{
    auto Shown = [](int32_t s, int32_t k) { return IsWindowVisible(Hwnd(s, k)) != 0; };
    HWND hGroup = s_pStageEditor->m_lpGroupWnd ? s_pStageEditor->m_lpGroupWnd->m_hWnd : nullptr;
    ASSERT_NE(hGroup, nullptr);
    EXPECT_FALSE(IsWindowVisible(hGroup));
    SendMessageA(Editor(), WM_COMMAND, IDM_LAYER_CHARA, 0);
    Pump();
    EXPECT_FALSE(Shown(0, PALETTE_BLOCK));
    EXPECT_TRUE(Shown(0, PALETTE_CHARA));
    EXPECT_TRUE(Shown(1, PALETTE_CHARA));
    EXPECT_TRUE(IsWindowVisible(hGroup));
    // the view menu's switches: the stage palettes off, then the group window off
    SendMessageA(Editor(), WM_COMMAND, IDM_VIEW_STAGE, 0);
    Pump();
    EXPECT_TRUE(Shown(0, PALETTE_CHARA));
    EXPECT_FALSE(Shown(1, PALETTE_CHARA));
    SendMessageA(Editor(), WM_COMMAND, IDM_VIEW_GROUP, 0);
    Pump();
    EXPECT_FALSE(IsWindowVisible(hGroup));
    EXPECT_EQ(g_EditConfig.m_Place[PLACE_STAGE_CHARA].m_bShown, 0);
    EXPECT_EQ(g_EditConfig.m_Place[PLACE_CHARA_GROUP].m_bShown, 0);
    // minimised with the stage editor, back with it
    s_pStageEditor->HideToolWindows();
    Pump();
    EXPECT_FALSE(Shown(0, PALETTE_CHARA));
    s_pStageEditor->ShowToolWindows();
    Pump();
    EXPECT_TRUE(Shown(0, PALETTE_CHARA));
    EXPECT_FALSE(Shown(1, PALETTE_CHARA));
}

TEST_F(PaletteEditingTest, PopupOnEntryZeroOffersOnlyTheAppends)
{
    POPUPRUN run = Popup(0, 0, 0);
    for (int nId : kPopupIds) EXPECT_EQ(run.grey[nId], nId != IDM_PALETTE_APPEND_NEW) << nId;
    EXPECT_EQ(m_state.m_nSelIndex, 0);
    EXPECT_EQ(StatusOf(Hwnd(0)), "0 : c0");

    Popup(0, 3, IDM_PALETTE_COPY);
    run = Popup(0, 0, IDM_PALETTE_APPEND_COPIED);
    for (int nId : kPopupIds)
        EXPECT_EQ(run.grey[nId], nId != IDM_PALETTE_APPEND_NEW && nId != IDM_PALETTE_APPEND_COPIED) << nId;
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c3 c4 c5 c6 c7 c3");
}

TEST_F(PaletteEditingTest, CutAndInsertMoveAnEntryWithinAndBetweenWindows)
{
    Popup(0, 5, IDM_PALETTE_CUT);
    EXPECT_TRUE(m_state.m_bClipValid);
    POPUPRUN run = Popup(0, 2, IDM_PALETTE_INSERT_COPIED);
    EXPECT_TRUE(run.grey[IDM_PALETTE_PASTE]);
    EXPECT_FALSE(run.grey[IDM_PALETTE_INSERT_COPIED]);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c5 c2 c3 c4 c6 c7");
    EXPECT_FALSE(m_state.m_bClipValid);

    // cut in the common window, inserted in the stage window
    Popup(0, 4, IDM_PALETTE_CUT);
    Popup(1, 1, IDM_PALETTE_INSERT_COPIED);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c5 c2 c4 c6 c7");
    EXPECT_EQ(EntryNames(g_EdStage.m_vPalBlock), "s0 c3 s1 s2 s3 s4 s5 s6 s7 s8 s9");
    EXPECT_EQ(m_state.m_nSelSource, 1);
    EXPECT_EQ(StatusOf(Hwnd(0)), "");
}

TEST_F(PaletteEditingTest, TheClipboardFollowsItsEntryAndDeletesMoveTheSelection)
{
    Popup(0, 3, IDM_PALETTE_COPY);
    Popup(0, 1, IDM_PALETTE_INSERT_NEW);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 new c1 c2 c3 c4 c5 c6 c7");
    EXPECT_TRUE(m_state.m_bClipValid);
    EXPECT_EQ(m_state.m_nClipIndex, 4);
    Popup(0, 7, IDM_PALETTE_PASTE);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 new c1 c2 c3 c4 c5 c3 c7");
    // the brush is the entry the popup was opened on, as a left click makes it
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nParent, 7);

    // deleting the selected entry (the popup's) selects entry 0; deleting the clipboard's entry
    // empties it
    Popup(0, 6, IDM_PALETTE_DELETE);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 new c1 c2 c3 c4 c3 c7");
    EXPECT_EQ(m_state.m_nSelIndex, 0);
    EXPECT_EQ(StatusOf(Hwnd(0)), "0 : c0");
    EXPECT_TRUE(m_state.m_bClipValid);
    Popup(0, 4, IDM_PALETTE_DELETE);
    EXPECT_FALSE(m_state.m_bClipValid);
}

TEST_F(PaletteEditingTest, EditFromThePopupOrAModeZeroRightClickPreparesTheEntry)
{
    Popup(0, 2, IDM_PALETTE_COPY);
    ASSERT_TRUE(m_state.m_bClipValid);
    Popup(0, 6, IDM_PALETTE_EDIT);
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_EQ(m_state.m_nOpenFrom, 2);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_strName, "c6");
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nInheritSrc, INHERIT_NONE);  // a plain copy
    // The block data window opened on the entry (every other window disabled); its Cancel gives
    // the palettes back.
    cBlockDataWnd* lpBlockWnd = m_state.m_lpBlockDataWnd;
    ASSERT_NE(lpBlockWnd, nullptr);
    ASSERT_NE(lpBlockWnd->m_hSheetWnd, nullptr);
    EXPECT_EQ(m_state.m_nEditBlock, 6);
    PropSheet_PressButton(lpBlockWnd->m_hSheetWnd, PSBTN_CANCEL);
    PumpLikeTheEditor(150);
    EXPECT_EQ(m_state.m_lpBlockDataWnd, nullptr);
    EXPECT_NE(IsWindowEnabled(Hwnd(1)), FALSE);

    // right-click mode 0: a real right click on a stage entry opens it for editing, no popup
    Popup(0, 2, IDM_PALETTE_COPY);
    SendMessageA(Hwnd(1), WM_COMMAND, IDM_PALETTE_RCLICK_EDIT, 0);
    Pump();
    SetForegroundWindow(Hwnd(1));
    Pump(60);
    const POINT pt = EntryPoint(1, 4);
    Click(pt.x, pt.y, true);
    Pump(100);
    EXPECT_EQ(m_state.m_nSelSource, 1);
    EXPECT_EQ(m_state.m_nSelIndex, 4);
    EXPECT_EQ(m_state.m_nOpenFrom, 1);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_strName, "s4");
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_EQ(StatusOf(Hwnd(1)), "4 : s4");
    lpBlockWnd = m_state.m_lpBlockDataWnd;
    ASSERT_NE(lpBlockWnd, nullptr);
    PropSheet_PressButton(lpBlockWnd->m_hSheetWnd, PSBTN_CANCEL);
    PumpLikeTheEditor(150);
    ASSERT_EQ(m_state.m_lpBlockDataWnd, nullptr);
    // entry 0 is never opened this way
    const POINT pt0 = EntryPoint(1, 0);
    Click(pt0.x, pt0.y, true);
    Pump(100);
    EXPECT_EQ(m_state.m_nSelIndex, 4);
}

TEST_F(PaletteEditingTest, DataCountFromTheWindowMenuAndPlacedCellsFollowingByIndex)
{
    cEdBlock& cell = g_EdStage.m_vBlock[static_cast<size_t>(g_EdStage.CellIndex(4, 5))];
    cell.m_nGraphic = 1;
    cell.m_nInheritSrc = INHERIT_COMMON;
    cell.m_nParent = 6;
    cell.m_bbInherit.assign(cEdBlock::INHERIT_GROUPS, 0);
    cell.m_bbInherit[0] = 1;  // the name
    cell.Inherit();
    ASSERT_EQ(cell.m_strName, "c6");

    Popup(0, 3, IDM_PALETTE_DELETE);
    EXPECT_EQ(cell.m_nParent, 6);
    EXPECT_EQ(cell.m_strName, "c7");

    // cancelled: nothing changes
    RECT rcWnd;
    GetWindowRect(Hwnd(0), &rcWnd);
    COUNTSEEN seen = Count(0, nullptr);
    EXPECT_FALSE(seen.bTimedOut);
    EXPECT_EQ(seen.title, "データ数");
    EXPECT_EQ(seen.shown, "6");  // the last index of 7 entries
    EXPECT_EQ(seen.rc.left, rcWnd.left);
    EXPECT_EQ(seen.rc.top, rcWnd.top);
    EXPECT_EQ(g_EdCommonPalette.m_vBlock.Count(), 7);

    seen = Count(0, "4");
    EXPECT_FALSE(seen.bTimedOut);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c4 c5");
    EXPECT_EQ(cell.m_nInheritSrc, INHERIT_NONE);
    EXPECT_EQ(cell.m_strName, "c7");
    // five entries: one row, nothing to scroll
    int nMin = -1, nMax = -1;
    ASSERT_TRUE(GetScrollRange(GetDlgItem(Hwnd(0), 1009), SB_CTL, &nMin, &nMax));
    EXPECT_EQ(nMax, 0);
}

TEST_F(PaletteEditingTest, StageListGrownByCountInheritsByTheStageDefaults)
{
    FillEntries(g_EdCommonPalette.m_vBlock, 11, "c");
    g_EdPrjOption.m_nSrcStage[PALETTE_BLOCK] = INHERIT_COMMON;
    g_EdPrjOption.m_bbInheritStage[PALETTE_BLOCK][0] = 1;  // the name
    RelayoutPaletteWnds();
    Pump();

    COUNTSEEN seen = Count(1, "11");
    EXPECT_FALSE(seen.bTimedOut);
    EXPECT_EQ(seen.shown, "9");
    RECT rcWnd;
    GetWindowRect(Hwnd(1), &rcWnd);
    EXPECT_EQ(seen.rc.left, rcWnd.left);
    EXPECT_EQ(seen.rc.top, rcWnd.top);
    const cEdBlockList& list = g_EdStage.m_vPalBlock;
    ASSERT_EQ(list.Count(), 12);
    EXPECT_EQ(list[10].m_nInheritSrc, INHERIT_COMMON);
    EXPECT_EQ(list[10].m_nParent, 10);
    EXPECT_EQ(list[10].m_strName, "c10");
    EXPECT_EQ(list[11].m_nInheritSrc, INHERIT_NONE);
    EXPECT_EQ(list[11].m_strName, "new");
    EXPECT_EQ(m_state.m_bStageModified, 1);
    // two rows now: the window scrolls or grows to the second
    int nMin = -1, nMax = -1;
    ASSERT_TRUE(GetScrollRange(GetDlgItem(Hwnd(1), 1009), SB_CTL, &nMin, &nMax));
    EXPECT_EQ(nMax, 1);
}

// The window menu's data move: what the dialog shows and where, the destination greyed for a
// deletion, then the dialog finished by the step given.
struct MOVESEEN {
    std::string title, from, to, dest;
    std::vector<std::string> ops;
    bool bPictureShown = true;
    bool bDestWithDelete = true;
    bool bDestWithCopy = false;
    RECT rc = {};
    bool bTimedOut = false;
};

class PaletteDataMoveTest : public PaletteEditingTest {
protected:
    MOVESEEN Move(int32_t nSource, const std::function<void(HWND)>& fnFinish)
    {
        MOVESEEN seen;
        cModalDriver drv(OpenWnd<cDataMoveDlg>, {[&](HWND h) {
                                                     seen.title = WindowText(h);
                                                     seen.from = ItemText(h, IDC_DATA_MOVE_FROM);
                                                     seen.to = ItemText(h, IDC_DATA_MOVE_TO);
                                                     seen.dest = ItemText(h, IDC_DATA_MOVE_DEST);
                                                     seen.ops = ComboRows(h, IDC_DATA_MOVE_OP);
                                                     seen.bPictureShown =
                                                         IsWindowVisible(GetDlgItem(h, IDC_DATA_MOVE_PICTURE)) != 0;
                                                     GetWindowRect(h, &seen.rc);
                                                     ChooseRow(h, IDC_DATA_MOVE_OP, DATAMOVE_DELETE);
                                                     seen.bDestWithDelete = Enabled(h, IDC_DATA_MOVE_DEST);
                                                     ChooseRow(h, IDC_DATA_MOVE_OP, DATAMOVE_COPY);
                                                     seen.bDestWithCopy = Enabled(h, IDC_DATA_MOVE_DEST);
                                                 },
                                                 fnFinish});
        PostMessageA(Hwnd(nSource), WM_COMMAND, IDM_PALETTE_MOVE, 0);
        Pump(300);
        PumpUntilDone("the data move's steps", [&] { return drv.Left() == 0; }, 5000);
        seen.bTimedOut = drv.TimedOut();
        Pump(100);
        return seen;
    }

    // A finishing step: the operation and numbers written, then the button clicked.
    static std::function<void(HWND)> Answer(int32_t nOp, const char* lpFrom, const char* lpTo, const char* lpDest,
                                            int nButton)
    {
        return [=](HWND h) {
            ChooseRow(h, IDC_DATA_MOVE_OP, nOp);
            SetDlgItemTextA(h, IDC_DATA_MOVE_FROM, lpFrom);
            SetDlgItemTextA(h, IDC_DATA_MOVE_TO, lpTo);
            SetDlgItemTextA(h, IDC_DATA_MOVE_DEST, lpDest);
            SendDlgItemMessageA(h, nButton, BM_CLICK, 0, 0);
        };
    }
};

TEST_F(PaletteDataMoveTest, MoveFromTheWindowMenuLeavesReferencesNamingTheNewNumbers)
{
    cEdBlock& cell = g_EdStage.m_vBlock[static_cast<size_t>(g_EdStage.CellIndex(4, 5))];
    cell.m_nGraphic = 1;
    cell.m_nInheritSrc = INHERIT_COMMON;
    cell.m_nParent = 3;
    cell.m_bbInherit.assign(cEdBlock::INHERIT_GROUPS, 0);
    cell.m_bbInherit[0] = 1;  // the name
    cell.Inherit();
    ASSERT_EQ(cell.m_strName, "c3");
    Popup(0, 2, IDM_PALETTE_COPY);
    ASSERT_TRUE(m_state.m_bClipValid);
    // the right click of the popup marks its palette modified
    m_state.m_bPaletteModified = 0;
    m_state.m_bStageModified = 0;

    RECT rcWnd;
    GetWindowRect(Hwnd(0), &rcWnd);
    MOVESEEN seen = Move(0, Answer(DATAMOVE_MOVE, "3", "4", "1", IDC_DATA_MOVE_OK));
    EXPECT_FALSE(seen.bTimedOut);
    EXPECT_EQ(seen.title, "データの移動");
    EXPECT_EQ(seen.ops, (std::vector<std::string>{"移動", "コピー＆挿入", "削除"}));
    EXPECT_EQ(seen.from, "1");
    EXPECT_EQ(seen.to, "1");
    EXPECT_EQ(seen.dest, "1");
    EXPECT_FALSE(seen.bPictureShown);
    EXPECT_FALSE(seen.bDestWithDelete);
    EXPECT_TRUE(seen.bDestWithCopy);
    EXPECT_EQ(seen.rc.left, rcWnd.left);
    EXPECT_EQ(seen.rc.top, rcWnd.top);

    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c3 c4 c1 c2 c5 c6 c7");
    EXPECT_EQ(cell.m_nParent, 3);
    EXPECT_EQ(cell.m_strName, "c1");
    EXPECT_EQ(m_state.m_bPaletteModified, 1);
    EXPECT_EQ(m_state.m_bStageModified, 1) << "the placed cell inherits another name: the stage changed too";
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_NE(IsWindowEnabled(Hwnd(1)), FALSE);
    // the entry copied before the move cannot be pasted or inserted any more
    POPUPRUN run = Popup(0, 2, 0);
    EXPECT_TRUE(run.grey[IDM_PALETTE_PASTE]);
    EXPECT_TRUE(run.grey[IDM_PALETTE_INSERT_COPIED]);

    // a deletion in the stage window: its list, its flag; the range past the end is cut there
    m_state.m_bPaletteModified = 0;
    m_state.m_bStageModified = 0;
    seen = Move(1, Answer(DATAMOVE_DELETE, "8", "9", "1", IDC_DATA_MOVE_OK));
    EXPECT_FALSE(seen.bTimedOut);
    EXPECT_EQ(seen.dest, "1");
    EXPECT_EQ(EntryNames(g_EdStage.m_vPalBlock), "s0 s1 s2 s3 s4 s5 s6 s7");
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c3 c4 c1 c2 c5 c6 c7");
    EXPECT_EQ(m_state.m_bStageModified, 1);
    EXPECT_EQ(m_state.m_bPaletteModified, 0);
}

// Neither "ｷｬﾝｾﾙ" nor the close box changes the list, the clipboard or the modified flags.
TEST_F(PaletteDataMoveTest, CancelAndTheCloseBoxChangeNothing)
{
    Popup(0, 2, IDM_PALETTE_COPY);
    ASSERT_TRUE(m_state.m_bClipValid);
    // the right click of the popup marks its palette modified
    m_state.m_bPaletteModified = 0;
    m_state.m_bStageModified = 0;
    const std::function<void(HWND)> kClosers[] = {
        Answer(DATAMOVE_MOVE, "3", "4", "1", IDC_DATA_MOVE_CANCEL),
        [](HWND h) {
            Answer(DATAMOVE_DELETE, "1", "7", "1", 0)(h);
            SendMessageA(h, WM_CLOSE, 0, 0);
        },
    };
    for (const auto& fnClose : kClosers) {
        const MOVESEEN seen = Move(0, fnClose);
        EXPECT_FALSE(seen.bTimedOut);
        EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c3 c4 c5 c6 c7");
        EXPECT_TRUE(m_state.m_bClipValid);
        EXPECT_EQ(m_state.m_bPaletteModified, 0);
        EXPECT_EQ(m_state.m_bStageModified, 0);
        EXPECT_NE(IsWindowEnabled(Hwnd(1)), FALSE);
    }
}

}  // namespace
