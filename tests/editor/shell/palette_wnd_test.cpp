// The palette windows in the test's own process over a common palette of 9 entries per kind and a
// stage palette of 4: captions, the height limit and scroll range of the rows, a click on an
// entry (the brush and the status text, in the window and its twin), the close box, the pen
// mirrored in the twin, keys and commands handed to the stage editor, the placement kept for the
// next window, and the entry popup of a real right click.
#include "base/helpers.h"
#include "base/ui/wnd_list.h"
#include "base/wnd_layout.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/palette_wnd.h"
#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/editor/shell/core/palette_lists.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/mouse_input.h"

#include <commctrl.h>

#include <string>

namespace {

// Every test starts with the two block palette windows open, source 0 over the common palette and
// source 1 over the stage palette, beside a stage editor placed at a fixed spot. The tests drive
// the windows with messages, pump the queue, then read the result from the globals
// (g_StageEditState, g_EditConfig) or back from the controls. A window of another kind has to be
// opened with Open or OpenBoth before Wnd or Hwnd may name it. The windows are destroyed before
// the base fixture is torn down.
class PaletteWndTest : public cEditorWindowTest {
protected:
    // The base fixture comes first because it supplies Editor(). The toolbar bitmaps, options,
    // entries and stage state follow, and the windows are opened last, when everything they show
    // is in place.
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        CreateDirectoryA("e_data", nullptr);
        CreateDirectoryA("e_bmp", nullptr);
        // The widths match the buttons at 16 pixels each: 80 for the five pens here, 32 for the
        // two modes below.
        WriteBmp24("e_bmp\\ToolBar_Pen.bmp", 80, 15, [](int x, int) { return TESTRGB{uint8_t(x), 0, 0}; });
        WriteBmp24("e_bmp\\ToolBar_PltEdit.bmp", 32, 15, [](int x, int) { return TESTRGB{0, uint8_t(x), 0}; });
        g_EditConfig.SetDefault();
        // The range is inclusive and relies on the PLACE_ values of the common and stage palettes
        // being consecutive.
        for (int32_t p = PLACE_COMMON_BLOCK; p <= PLACE_STAGE_ITEM; p++) g_EditConfig.m_Place[p].m_bShown = 1;
        g_EdPrjOption.SetDefault();
        // With eight chips to a row, nine entries make a full row plus entry 8 alone on a second
        // one, while the stage's four fit in one row. The scroll, height and click tests depend on
        // these counts.
        FillEntries(g_EdCommonPalette.m_vBlock, 9, "cb");
        FillEntries(g_EdCommonPalette.m_vChara, 9, "cc");
        FillEntries(g_EdStage.m_vPalBlock, 4, "sb");
        FillEntries(g_EdStage.m_vPalChara, 4, "sc");
        g_StageEditState.m_bStageOpen = 1;
        // The layer number is also the kind of the palette windows shown for it, so layer 0 shows
        // the block windows.
        g_StageEditState.m_nLayer = 0;
        // The placement test measures from this rectangle, whose top left corner is (100, 50).
        MoveWindow(Editor(), 100, 50, 400, 300, TRUE);
        Pump();
        OpenBoth(PALETTE_BLOCK);
    }

    void TearDown() override
    {
        // The windows were created with s_pStageEditor, so they go before the base fixture is torn
        // down. Kinds a test did not open are still null in the array, and SafeDelete gets those
        // slots too.
        for (auto& row : m_apWnd)
            for (cPaletteWnd*& lpWnd : row) SafeDelete(lpWnd);
        cEditorWindowTest::TearDown();
        g_EditConfig.SetDefault();
        g_EdPrjOption.SetDefault();
        g_EdCommonPalette.m_vBlock.clear();
        g_EdCommonPalette.m_vChara.clear();
    }

    // Fills one slot of m_apWnd, replacing what was there, so a window reference or handle taken
    // earlier must be fetched again. A failed ASSERT leaves this helper but does not stop the test
    // that called it.
    void Open(int32_t nSource, int32_t nKind)
    {
        ReplacePaletteWnd(m_apWnd[nSource][nKind], s_pStageEditor, &g_WndList, nSource, nKind);
        Pump();
        ASSERT_NE(m_apWnd[nSource][nKind], nullptr);
        ASSERT_NE(m_apWnd[nSource][nKind]->m_hWnd, nullptr);
    }
    void OpenBoth(int32_t nKind)
    {
        Open(0, nKind);
        Open(1, nKind);
    }
    // Dereferences the slot without a check: the kind must have been opened first.
    cPaletteWnd& Wnd(int32_t nSource, int32_t nKind = PALETTE_BLOCK) { return *m_apWnd[nSource][nKind]; }
    HWND Hwnd(int32_t nSource, int32_t nKind = PALETTE_BLOCK) { return Wnd(nSource, nKind).m_hWnd; }

    // A left click posted at a point of the chip area.
    void Click(int32_t nSource, int32_t x, int32_t y)
    {
        // x and y count from the top left of the chips, so m_rcDraw's origin is added to get
        // client coordinates. For x = 197, y = 5 the chip is 197 / 32 = 6 in row 0, which is entry
        // 6 while the rows are not scrolled.
        cPaletteWnd& wnd = Wnd(nSource);
        const LPARAM lParam = MAKELPARAM(wnd.m_rcDraw.left + x, wnd.m_rcDraw.top + y);
        // Both messages are posted, so nothing has happened until Pump has run.
        PostMessageA(wnd.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        PostMessageA(wnd.m_hWnd, WM_LBUTTONUP, 0, lParam);
        Pump();
    }

    static std::string StatusOf(HWND hWnd)
    {
        // A missing status bar gives an empty string, the same as a blank one. SB_GETTEXTA is not
        // told the buffer's size, so the texts must stay below 256 bytes.
        HWND hStatus = GetDlgItem(hWnd, IDC_PALETTE_STATUS);
        char sz[256] = "";
        // the simple part (the platform's controls read it as part 0 in simple mode)
        if (hStatus) SendMessageA(hStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(sz));
        return sz;
    }
    static bool Checked(HWND hWnd, int nId)
    {
        // False also when the toolbar or the button does not exist, so a button expected to be
        // unchecked is not thereby shown to be there.
        HWND hToolbar = GetDlgItem(hWnd, IDC_PALETTE_TOOLBAR);
        return SendMessageA(hToolbar, TB_ISBUTTONCHECKED, static_cast<WPARAM>(nId), 0) != 0;
    }

    // Indexed by source (0 common, 1 stage), then by kind.
    cPaletteWnd* m_apWnd[2][3] = {};
};

TEST_F(PaletteWndTest, CaptionsBySourceAndKind)
{
    EXPECT_EQ(TitleOf(Hwnd(0)), "[コモン]ブロックパレット");
    EXPECT_EQ(TitleOf(Hwnd(1)), "[ステージ]ブロックパレット");
    // These are opened while layer 0 is current, so they exist with their captions but stay
    // hidden, which the visibility checks below rely on.
    OpenBoth(PALETTE_CHARA);
    OpenBoth(PALETTE_ITEM);
    EXPECT_EQ(TitleOf(Hwnd(0, PALETTE_CHARA)), "[コモン]キャラパレット");
    EXPECT_EQ(TitleOf(Hwnd(1, PALETTE_CHARA)), "[ステージ]キャラパレット");
    EXPECT_EQ(TitleOf(Hwnd(0, PALETTE_ITEM)), "[コモン]アイテムパレット");
    EXPECT_EQ(TitleOf(Hwnd(1, PALETTE_ITEM)), "[ステージ]アイテムパレット");
    // only the current layer's windows show
    EXPECT_TRUE(IsWindowVisible(Hwnd(0)));
    EXPECT_TRUE(IsWindowVisible(Hwnd(1)));
    EXPECT_FALSE(IsWindowVisible(Hwnd(0, PALETTE_CHARA)));
    EXPECT_FALSE(IsWindowVisible(Hwnd(1, PALETTE_ITEM)));
}

TEST_F(PaletteWndTest, NineEntriesScrollTwoRowsAndLimitTheHeight)
{
    // Neither value is a valid result, so a call that leaves them untouched is noticed.
    int nMin = -1, nMax = -1;
    ASSERT_TRUE(GetScrollRange(GetDlgItem(Hwnd(0), 1009), SB_CTL, &nMin, &nMax));
    EXPECT_EQ(nMin, 0);
    // Nine entries need two rows, and the last position that can come first is row 1.
    EXPECT_EQ(nMax, 1);
    cPaletteWnd& wnd = Wnd(0);
    // The tallest useful client area: what lies above the chips, two rows of 32 pixels and the
    // status bar.
    const int32_t nLimit = wnd.m_rcDraw.top + 2 * 32 + g_nStatusBarHeight;
    RECT rc;
    GetWindowRect(wnd.m_hWnd, &rc);
    // 2000 pixels is far more than two rows need, so the window itself has to cut the height back.
    SetWindowPos(wnd.m_hWnd, nullptr, 0, 0, rc.right - rc.left, 2000, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    RECT rcClient;
    ::GetClientRect(wnd.m_hWnd, &rcClient);
    EXPECT_EQ(rcClient.bottom, nLimit);
    EXPECT_EQ(wnd.m_rcDraw.bottom - wnd.m_rcDraw.top, 64);
    // the stage window's 4 entries: one row, nothing to scroll
    ASSERT_TRUE(GetScrollRange(GetDlgItem(Hwnd(1), 1009), SB_CTL, &nMin, &nMax));
    EXPECT_EQ(nMax, 0);
    ::GetClientRect(Hwnd(1), &rcClient);
    EXPECT_LE(rcClient.bottom, Wnd(1).m_rcDraw.top + 32 + g_nStatusBarHeight);
    // the draw width is eight chips whatever the window is dragged to
    EXPECT_EQ(wnd.m_rcDraw.right - wnd.m_rcDraw.left, 256);
}

TEST_F(PaletteWndTest, ClickOnAnEntryMakesItTheBrushAndTheStatus)
{
    cStageEditState& state = g_StageEditState;
    // Set to something other than 1, so that the click's reset of the width can be seen.
    state.m_nBrushWidth = 2;
    Click(0, 32 * 6 + 5, 5);  // entry 6
    EXPECT_EQ(state.m_nSelSource, 0);
    EXPECT_EQ(state.m_nSelIndex, 6);
    const cEdBlock& brush = state.m_vBrushBlock[0];
    EXPECT_EQ(brush.m_strName, "cb6");
    // The expected inheritance is asked from the project options, not written out, so the test
    // holds whatever their defaults are.
    EXPECT_EQ(brush.m_nInheritSrc, g_EdPrjOption.PresetSource(PRESET_COMMON_PUT, PALETTE_BLOCK));
    EXPECT_EQ(brush.m_nParent, 6);
    EXPECT_EQ(brush.m_bbInherit, g_EdPrjOption.PresetFlags(PRESET_COMMON_PUT, PALETTE_BLOCK));
    EXPECT_EQ(state.m_nBrushWidth, 1);
    EXPECT_EQ(Wnd(0).m_strStatus, "6 : cb6");
    EXPECT_EQ(StatusOf(Hwnd(0)), "6 : cb6");
    // The click went to the other window, so this one is redrawn before its status is read.
    Wnd(1).Redraw();
    EXPECT_EQ(StatusOf(Hwnd(1)), "");  // the twin

    // below the last entry (row 1 holds entry 8 only): nothing changes
    Click(0, 32 * 3 + 5, 32 + 5);
    // Column 3 of row 1 would be entry 8 + 3 = 11, past the last entry 8, so the earlier choice
    // must stand.
    EXPECT_EQ(state.m_nSelIndex, 6);
    EXPECT_EQ(state.m_vBrushBlock[0].m_strName, "cb6");
    EXPECT_EQ(StatusOf(Hwnd(0)), "6 : cb6");

    // the stage window: entry 2 by the stage preset
    Click(1, 32 * 2 + 30, 30);
    // The point was x = 94, y = 30: 94 / 32 = 2, and 30 is still inside row 0, so a click near a
    // chip's corner counts for that chip.
    EXPECT_EQ(state.m_nSelSource, 1);
    EXPECT_EQ(state.m_nSelIndex, 2);
    EXPECT_EQ(state.m_vBrushBlock[0].m_strName, "sb2");
    EXPECT_EQ(state.m_vBrushBlock[0].m_nInheritSrc, g_EdPrjOption.PresetSource(PRESET_STAGE_PUT, PALETTE_BLOCK));
    EXPECT_EQ(StatusOf(Hwnd(1)), "2 : sb2");
    Wnd(0).Redraw();
    EXPECT_EQ(StatusOf(Hwnd(0)), "");
}

TEST_F(PaletteWndTest, TheCloseBoxLeavesItOpen)
{
    // Both ways of closing are tried: the system command of the close box, and the WM_CLOSE it
    // normally turns into, whose default handling would destroy the window.
    SendMessageA(Hwnd(0), WM_SYSCOMMAND, SC_CLOSE, 0);
    SendMessageA(Hwnd(0), WM_CLOSE, 0, 0);
    Pump();
    ASSERT_TRUE(IsWindow(Hwnd(0)));
    EXPECT_TRUE(IsWindowVisible(Hwnd(0)));
}

TEST_F(PaletteWndTest, PenAndRightClickModeMirroredInTheTwin)
{
    // The command goes to the stage window and the marks are read from the common one, so they can
    // be right only if the choice reached the twin.
    SendMessageA(Hwnd(1), WM_COMMAND, IDM_PALETTE_PEN_RECT, 0);
    Pump();
    EXPECT_EQ(g_StageEditState.m_nPen, PEN_RECT);
    EXPECT_TRUE(Checked(Hwnd(0), IDM_PALETTE_PEN_RECT));
    EXPECT_FALSE(Checked(Hwnd(0), IDM_PALETTE_PEN_NORMAL));
    // Set beforehand to show that changing the right click mode drops the clip.
    g_StageEditState.m_bClipValid = 1;
    SendMessageA(Hwnd(0), WM_COMMAND, IDM_PALETTE_RCLICK_MENU, 0);
    Pump();
    EXPECT_EQ(g_StageEditState.m_nRightClickMode, 1);
    EXPECT_EQ(g_StageEditState.m_bClipValid, 0);
    EXPECT_TRUE(Checked(Hwnd(1), IDM_PALETTE_RCLICK_MENU));
    EXPECT_FALSE(Checked(Hwnd(1), IDM_PALETTE_RCLICK_EDIT));
    // a new window starts with the state's pen and mode checked
    Open(0, PALETTE_BLOCK);
    EXPECT_TRUE(Checked(Hwnd(0), IDM_PALETTE_PEN_RECT));
    EXPECT_TRUE(Checked(Hwnd(0), IDM_PALETTE_RCLICK_MENU));
}

// The pen is shared by the layers: a pen chosen on one layer's window is the one marked on both
// windows of the layer changed to, whichever pen it is.
TEST_F(PaletteWndTest, ALayerChangeMarksThePenOnTheNewLayersWindows)
{
    // All six windows must exist, since the loop below walks through the layers and uses the layer
    // number as the window's kind.
    OpenBoth(PALETTE_CHARA);
    OpenBoth(PALETTE_ITEM);
    const int kPens[] = {IDM_PALETTE_PEN_NORMAL, IDM_PALETTE_PEN_LINE, IDM_PALETTE_PEN_RECT, IDM_PALETTE_PEN_FILL,
                         IDM_PALETTE_PEN_EDIT};
    // Each pen chosen on the layer that is current, then the next layer shown.
    const int kChosen[] = {IDM_PALETTE_PEN_FILL, IDM_PALETTE_PEN_EDIT, IDM_PALETTE_PEN_LINE, IDM_PALETTE_PEN_RECT,
                           IDM_PALETTE_PEN_NORMAL};
    // Five changes over three kinds of window bring at least one layer round again, so windows
    // that already carry an older mark are covered too. The layers are read from the state, not
    // assumed.
    for (int nChosen : kChosen) {
        const int32_t nFrom = g_StageEditState.m_nLayer;
        SCOPED_TRACE("pen " + std::to_string(nChosen) + " from layer " + std::to_string(nFrom));
        SendMessageA(Hwnd(0, nFrom), WM_COMMAND, static_cast<WPARAM>(nChosen), 0);
        Pump();
        g_StageEditState.NextLayer(*s_pStageEditor);
        Pump();
        const int32_t nTo = g_StageEditState.m_nLayer;
        ASSERT_NE(nTo, nFrom);
        // All five buttons are compared on both windows, so an old pen left checked fails as well
        // as a new one not marked.
        for (int32_t nSource = 0; nSource < 2; nSource++)
            for (int nPen : kPens)
                EXPECT_EQ(Checked(Hwnd(nSource, nTo), nPen), nPen == nChosen) << "source " << nSource << " pen " << nPen;
    }
}

TEST_F(PaletteWndTest, KeysAndFileCommandsGoToTheStageEditor)
{
    SendMessageA(Hwnd(0), WM_KEYDOWN, VK_SPACE, 0);
    Pump();
    EXPECT_EQ(g_StageEditState.m_nLayer, 1);  // the editor's next layer
    // The stage editor's undo key: a placed block comes back off the stage.
    g_StageEditState.SetupUndo(3, g_EdStage.m_nPitch, g_EdStage.m_nHeight);
    s_nUndoLimit = 3;
    // Pushed before the cell is changed, so the undo step holds the stage with the cell still at
    // 0.
    s_pStageEditor->PushUndo(LAYER_FLAG_BLOCK);
    g_EdStage.m_vBlock[static_cast<size_t>(g_EdStage.CellIndex(3, 3))].m_nGraphic = 7;
    // Sent to a palette window, which has no undo of its own here: the cell goes back to 0 only if
    // the command is passed on to the editor.
    SendMessageA(Hwnd(1), WM_COMMAND, 40011, 0);
    Pump();
    EXPECT_EQ(g_EdStage.m_vBlock[static_cast<size_t>(g_EdStage.CellIndex(3, 3))].m_nGraphic, 0);
}

TEST_F(PaletteWndTest, OpensBesideTheEditorThenWhereItWasClosed)
{
    RECT rcEditor, rcCommon, rcStage;
    GetWindowRect(Editor(), &rcEditor);
    GetWindowRect(Hwnd(0), &rcCommon);
    GetWindowRect(Hwnd(1), &rcStage);
    // Across, the window starts 8 pixels past the editor's left edge plus its client width. Down,
    // it starts 8 below the editor's top, here at 50 + 8 = 58.
    EXPECT_EQ(rcCommon.left, rcEditor.left + s_pStageEditor->m_Client.cx + 8);
    EXPECT_EQ(rcCommon.top, rcEditor.top + 8);
    EXPECT_EQ(rcStage.left, rcCommon.left);
    // The common window starts at the editor's top + 8, so this sum is the common window's bottom
    // edge: the stage window sits directly below it.
    EXPECT_EQ(rcStage.top, rcEditor.top + (rcCommon.bottom - rcCommon.top) + 8);

    MoveWindow(Hwnd(1), 90, 110, rcStage.right - rcStage.left, rcStage.bottom - rcStage.top, TRUE);
    Pump();
    // Destroying the window is what stores its placement, so the configuration is read after this.
    SafeDelete(m_apWnd[1][PALETTE_BLOCK]);
    const cEdWindowPlace& place = g_EditConfig.m_Place[PLACE_STAGE_BLOCK];
    EXPECT_EQ(place.m_bStored, 1);
    EXPECT_EQ(place.m_nX, 90);
    EXPECT_EQ(place.m_nY, 110);
    // A second configuration loaded from the file shows that the placement was written to disk and
    // not just kept in g_EditConfig.
    cEditConfig saved;
    ASSERT_TRUE(saved.cSaveRecord::Load(EDIT_CONFIG_PATH));
    EXPECT_EQ(saved.m_Place[PLACE_STAGE_BLOCK].m_nX, 90);
    EXPECT_EQ(saved.m_Place[PLACE_STAGE_BLOCK].m_nY, 110);
    Open(1, PALETTE_BLOCK);
    GetWindowRect(Hwnd(1), &rcStage);
    EXPECT_EQ(rcStage.left, 90);
    EXPECT_EQ(rcStage.top, 110);
}

TEST_F(PaletteWndTest, ToolbarMenuAndPopupCarryTheirCommands)
{
    HWND hToolbar = GetDlgItem(Hwnd(0), IDC_PALETTE_TOOLBAR);
    ASSERT_NE(hToolbar, nullptr);
    EXPECT_EQ(SendMessageA(hToolbar, TB_BUTTONCOUNT, 0, 0), 8);  // five pens, a separator, two modes
    const int anButtons[] = {40044, 40045, 40046, 40047, 40087, 40139, 40140};
    for (int nId : anButtons) {
        // TB_COMMANDTOINDEX answers -1 for a command that no button has.
        EXPECT_NE(SendMessageA(hToolbar, TB_COMMANDTOINDEX, static_cast<WPARAM>(nId), 0), -1) << nId;
        EXPECT_TRUE(SendMessageA(hToolbar, TB_ISBUTTONENABLED, static_cast<WPARAM>(nId), 0)) << nId;
    }
    struct ITEM {
        HMENU hMenu;
        int nId;
        const char* lpText;
    };
    HMENU hWindowMenu = GetSubMenu(GetMenu(Hwnd(0)), 0);
    const ITEM items[] = {
        {hWindowMenu, 40088, "データ数の変更(&C)"},
        {hWindowMenu, 40089, "データの移動(&M)"},
        {Wnd(0).m_hPopup, 40141, "編集"},
        {Wnd(0).m_hPopup, 40142, "切り取り"},
        {Wnd(0).m_hPopup, 40143, "コピー"},
        {Wnd(0).m_hPopup, 40144, "貼り付け"},
        {Wnd(0).m_hPopup, 40145, "削除"},
        {Wnd(0).m_hPopup, 40146, "新規挿入"},
        {Wnd(0).m_hPopup, 40147, "コピーしたデータを挿入"},
        {Wnd(0).m_hPopup, 40151, "末尾へコピーしたデータを作成"},
        {Wnd(0).m_hPopup, 40152, "末尾へ新規作成"},
    };
    for (const ITEM& item : items) {
        ASSERT_NE(item.hMenu, nullptr);
        // Emptied for each item, so an id missing from the menu leaves an empty text and not the
        // one before it.
        char sz[128] = "";
        GetMenuStringA(item.hMenu, static_cast<UINT>(item.nId), sz, sizeof sz, MF_BYCOMMAND);
        EXPECT_EQ(std::string(sz), item.lpText) << item.nId;
    }
    // The title on the menu bar belongs to a submenu and is fetched by position.
    char szMenu[64] = "";
    GetMenuStringA(GetMenu(Hwnd(0)), 0, szMenu, sizeof szMenu, MF_BYPOSITION);
    EXPECT_EQ(std::string(szMenu), "編集(&E)");
}

TEST_F(PaletteWndTest, ScrolledRowsMoveTheEntriesUnderTheMouse)
{
    cPaletteWnd& wnd = Wnd(0);
    // one row high: the second row (entry 8) is scrolled into view
    RECT rcWnd, rcClient;
    GetWindowRect(wnd.m_hWnd, &rcWnd);
    ::GetClientRect(wnd.m_hWnd, &rcClient);
    // What the window adds around its client area. SetWindowPos takes the outer height, so this is
    // added to the client height wanted.
    const int nFrame = (rcWnd.bottom - rcWnd.top) - rcClient.bottom;
    SetWindowPos(wnd.m_hWnd, nullptr, 0, 0, rcWnd.right - rcWnd.left,
                 nFrame + wnd.m_rcDraw.top + 32 + g_nStatusBarHeight, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    // An ASSERT, because with two rows in view there would be nothing to scroll and the rest would
    // mean nothing.
    ASSERT_EQ(wnd.m_rcDraw.bottom - wnd.m_rcDraw.top, 32);
    HWND hBar = GetDlgItem(wnd.m_hWnd, 1009);
    // The bar's handle goes in lParam, as when a scroll bar control reports to its parent.
    SendMessageA(wnd.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(hBar));
    Pump();
    EXPECT_EQ(wnd.m_nFirstRow, 1);
    // Chip 0 of the first row shown. With m_nFirstRow at 1 that is entry 1 * 8 + 0 = 8.
    Click(0, 5, 5);
    EXPECT_EQ(g_StageEditState.m_nSelIndex, 8);
    EXPECT_EQ(g_StageEditState.m_vBrushBlock[0].m_strName, "cb8");
    // entry 9 would be the next chip: there is none
    Click(0, 37, 5);
    EXPECT_EQ(g_StageEditState.m_nSelIndex, 8);
}

// The popup's item states read while it runs, then the popup ended.
UINT s_anPopupState[PALETTE_POPUP_ITEMS];
bool s_bPopupSeen = false;
HMENU s_hPopup = nullptr;
// A thread timer's callback, which the popup's own message loop dispatches while the test is held
// up inside it. The timer would repeat, so it is killed first. EndMenu comes last: it closes the
// popup and lets the right click's handling return.
void CALLBACK ReadPopup(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    KillTimer(nullptr, nTimer);
    // The order fixes the index of each state and must match abGrey in the test below. It is not
    // the order of the ids: 40147 stands before 40146 and 40145.
    const int anIds[PALETTE_POPUP_ITEMS] = {40141, 40142, 40143, 40144, 40147, 40146, 40145, 40151, 40152};
    for (int i = 0; i < PALETTE_POPUP_ITEMS; i++)
        s_anPopupState[i] = GetMenuState(s_hPopup, static_cast<UINT>(anIds[i]), MF_BYCOMMAND);
    s_bPopupSeen = true;
    EndMenu();
}

TEST_F(PaletteWndTest, RealRightClickInMenuModeSelectsAndShowsThePopup)
{
    g_StageEditState.SetRightClickMode(1);
    cPaletteWnd& wnd = Wnd(0);
    // The timer callback takes no argument of the test's own, so the menu reaches it through this
    // static.
    s_hPopup = wnd.m_hPopup;
    ASSERT_NE(s_hPopup, nullptr);
    // Real mouse input goes to the window under the cursor, so the palette is brought forward
    // before the cursor is moved over it.
    SetForegroundWindow(wnd.m_hWnd);
    Pump(100);
    POINT pt = {wnd.m_rcDraw.left + 32 * 3 + 10, wnd.m_rcDraw.top + 10};  // entry 3
    ClientToScreen(wnd.m_hWnd, &pt);
    MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt.x, pt.y);
    Pump(80);
    MouseInput(MOUSEEVENTF_RIGHTDOWN);
    Pump(120);
    s_bPopupSeen = false;
    // Started before the button is released, because once the popup is up the test gets no turn to
    // start it.
    SetTimer(nullptr, 0, ScaledMs(300), &ReadPopup);
    MouseInput(MOUSEEVENTF_RIGHTUP);
    PumpUntilDone("the entry popup to be read", [] { return s_bPopupSeen; }, 2000);
    ASSERT_TRUE(s_bPopupSeen);
    EXPECT_EQ(g_StageEditState.m_nSelSource, 0);
    EXPECT_EQ(g_StageEditState.m_nSelIndex, 3);
    EXPECT_EQ(g_StageEditState.m_bPaletteModified, 1);
    // no clipboard: paste, insert copied and append copied grey, the others enabled
    const bool abGrey[PALETTE_POPUP_ITEMS] = {false, false, false, true, true, false, false, true, false};
    // The grey places 3, 4 and 7 are commands 40144, 40147 and 40151 in ReadPopup's order.
    for (int i = 0; i < PALETTE_POPUP_ITEMS; i++)
        EXPECT_EQ((s_anPopupState[i] & MF_GRAYED) != 0, abGrey[i]) << "item " << i;
}

}  // namespace
