// The world map editor's two palettes on their templates of editor.rc, opened beside a plain
// owner window in a project folder of the test's own and driven by messages (and real keys for
// the list's Ctrl+C): the chip under a click with the scroll row, the status text, the event
// templates inserted, edited and deleted through the list and the event dialog (driven from a
// timer inside its modal loop), the clipboard handed to the world map editor, the template
// selection in the edit state, the three options saved with the configuration, and the close
// box that leaves both open.
#include "editor/settings/world_edit_state.h"
#include "editor/settings/world_event_dlg.h"
#include "editor/settings/world_palettes.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/input_value_dlg.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/record/byte_stream.h"
#include "model/worldmap/worldmap.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

enum { IDM_COPY_KEY = 40001, IDM_INSERT_KEY = 40033, IDM_POPUP_CUT = 40038, IDM_POPUP_PASTE = 40040 };

// A plain window standing for the world map editor.
class cOwnerWnd : public cWnd {
public:
    cOwnerWnd()
    {
        m_hWnd = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, kX, kY, kWidth, kHeight, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~cOwnerWnd() override
    {
        if (m_hWnd) DestroyWindow(m_hWnd);
    }
    static constexpr int kX = 40, kY = 30, kWidth = 300, kHeight = 200;
};

cEdWorldEvent Template(const char* lpName, int32_t nWorldNo)
{
    cEdWorldEvent e;
    e.m_strName = lpName;
    e.m_PageList[0].m_nWorldNo = nWorldNo;
    return e;
}

std::string Bytes(cVector<cEdWorldEvent>& v)
{
    cMemorySink sink;
    for (cEdWorldEvent& e : v) e.Save(sink);
    return sink.Bytes();
}

HWND EventDlg() { return OpenWnd<cWorldEventDlg>(); }
HWND ValueDlg()
{
    const cInputValueDlg* d = g_lpInputValueDlg;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

std::string StatusText(HWND hPalette)
{
    char sz[256] = "";
    SendDlgItemMessageA(hPalette, IDC_WPAL_STATUS, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(sz));
    return sz;
}

void ClickAt(HWND h, int x, int y)
{
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void Scroll(HWND h, int nRequest)
{
    SendMessageA(h, WM_VSCROLL, MAKEWPARAM(nRequest, 0), reinterpret_cast<LPARAM>(GetDlgItem(h, IDC_WPAL_VSCROLL)));
}

// Only these rows selected, the caret on the first, and the palette told.
void SelectRows(HWND h, std::initializer_list<int> rows)
{
    HWND hList = GetDlgItem(h, IDC_WPAL_LIST);
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    for (int nRow : rows) SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(*rows.begin()), FALSE);
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_WPAL_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

void ChordCtrlKey(WORD nKey)
{
    SendKey(VK_CONTROL, false);
    SendKey(nKey, false);
    SendKey(nKey, true);
    SendKey(VK_CONTROL, true);
}

class WorldPalettesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
        SetDlgScrollBarIds(1008, 1009);  // as the Editor's start does
    }
    void SetUp() override
    {
        GetCurrentDirectoryA(MAX_PATH, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
        ASSERT_TRUE(CreateDirectoryA("data", nullptr));
        ASSERT_TRUE(CreateDirectoryA("e_data", nullptr));
        m_SavedConfig = g_EditConfig;
        g_EditConfig.SetDefault();
        g_EdWorldMap.SetDefault();
        g_WorldMapEditState.Reset(g_EdWorldMap.m_EventPalette);
        g_StageEditState.m_bWorldMapModified = 0;
        ASSERT_NE(m_Owner.m_hWnd, nullptr);
    }
    void TearDown() override
    {
        CloseWorldPalettes();
        EXPECT_EQ(WorldPaletteWindow(), nullptr);
        EXPECT_EQ(cWorldEventDlg::s_lpInstance, nullptr);
        g_EdWorldMap.SetDefault();
        g_WorldMapEditState.Reset(g_EdWorldMap.m_EventPalette);
        g_StageEditState.m_bWorldMapModified = 0;
        g_EditConfig = m_SavedConfig;
        SetCurrentDirectoryA(m_szOldDir);
    }

    HWND Open(int32_t nMode)
    {
        OpenWorldPalette(nMode, &m_Owner, &m_WndList);
        Pump(20, &m_WndList);
        return WorldPaletteWindow();
    }
    // Runs the step while the palette's nested dialog (found by fnDialog) is driven.
    void Drive(std::function<HWND()> fnDialog, std::vector<cModalDriver::STEP> vSteps, const std::function<void()>& fnStart,
               size_t nLeft = 0)
    {
        cModalDriver drv(std::move(fnDialog), std::move(vSteps));
        fnStart();
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), nLeft);
    }

    cTempDir m_Dir;
    char m_szOldDir[MAX_PATH] = "";
    cHookRecorder m_Hooks;
    cWndList m_WndList;
    cOwnerWnd m_Owner;
    cEditConfig m_SavedConfig;
};

// The chip palette opens right of its owner, 10 dots below its top, and a click picks the chip
// under it as a 1 x 1 brush: the status names it, or stays empty past the last chip.
TEST_F(WorldPalettesTest, ChipClickPicksTheChipUnderItAndTheStatusNamesIt)
{
    struct CASE {
        int32_t nChips;
        int x, y;
        int32_t nChip;
        const char* lpStatus;
    } cases[] = {
        {10, 40, 40, 6, "6 : 通行可"},
        {10, 5, 5, 0, "0 : 通行不可"},
        {10, 159, 63, 9, "9 : 通行可"},
        {7, 100, 40, 8, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.nChips) + " chips, click at " + std::to_string(c.x) + "," + std::to_string(c.y));
        g_EdWorldMap.SetDefault();
        g_EdWorldMap.m_ChipList.resize(static_cast<size_t>(c.nChips));
        g_WorldMapEditState.m_nBrush[0][1] = 3;
        g_WorldMapEditState.m_nBrushWidth = 2;
        HWND h = Open(WORLD_PALETTE_CHIP);
        ASSERT_NE(h, nullptr);
        char szTitle[64] = "";
        GetWindowTextA(h, szTitle, sizeof szTitle);
        EXPECT_STREQ(szTitle, "マップチップパレット");
        RECT rc;
        GetWindowRect(GetDlgItem(h, IDC_WPAL_VIEW), &rc);
        EXPECT_EQ(rc.right - rc.left, 160);
        EXPECT_EQ(rc.bottom - rc.top, 64);
        GetWindowRect(h, &rc);
        EXPECT_EQ(rc.left, cOwnerWnd::kX + cOwnerWnd::kWidth);
        EXPECT_EQ(rc.top, cOwnerWnd::kY + 10);
        ClickAt(h, c.x, c.y);
        EXPECT_EQ(g_WorldMapEditState.m_nSelected, c.nChip);
        EXPECT_EQ(g_WorldMapEditState.m_nBrush[0][0], c.nChip);
        EXPECT_EQ(g_WorldMapEditState.m_nBrush[0][1], 3) << "only [0][0] is the picked chip";
        EXPECT_EQ(g_WorldMapEditState.m_nBrushWidth, 1);
        EXPECT_EQ(g_WorldMapEditState.m_nBrushHeight, 1);
        EXPECT_EQ(StatusText(h), c.lpStatus);
        CloseWorldPalettes();
    }
}

// The scroll bar covers every chip row with a page of the two rows shown; a click adds the scroll
// row, and the scroll stops at the last page.
TEST_F(WorldPalettesTest, ScrollBarCoversEveryChipRowAndAClickAddsTheScrollRow)
{
    g_EdWorldMap.m_ChipList.resize(17);  // four rows
    g_EdWorldMap.m_ChipList[16].m_strName = "橋";
    HWND h = Open(WORLD_PALETTE_CHIP);
    ASSERT_NE(h, nullptr);
    HWND hBar = GetDlgItem(h, IDC_WPAL_VSCROLL);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hBar, SB_CTL, &si);
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 3);
    EXPECT_EQ(si.nPage, 2u);
    Scroll(h, SB_LINEDOWN);
    ClickAt(h, 40, 40);
    EXPECT_EQ(g_WorldMapEditState.m_nSelected, 11);
    Scroll(h, SB_LINEDOWN);
    Scroll(h, SB_LINEDOWN);  // past the last page: stays at row 2
    EXPECT_EQ(GetScrollPos(hBar, SB_CTL), 2);
    ClickAt(h, 40, 40);
    EXPECT_EQ(g_WorldMapEditState.m_nSelected, 16);
    EXPECT_EQ(StatusText(h), "16 : 橋");
    ClickAt(h, 100, 40);
    EXPECT_EQ(g_WorldMapEditState.m_nSelected, 18);
    EXPECT_EQ(StatusText(h), "");
    // Fewer chips: the rows shrink to what is left and the scroll row with them.
    g_EdWorldMap.m_ChipList.resize(10);
    RedrawWorldPalette();
    GetScrollInfo(hBar, SB_CTL, &si);
    EXPECT_EQ(si.nMax, 1);
    EXPECT_EQ(GetScrollPos(hBar, SB_CTL), 0);
    ClickAt(h, 40, 40);
    EXPECT_EQ(g_WorldMapEditState.m_nSelected, 6);
}

// Neither palette closes by its close box; one opens at a time, the other deleted first.
TEST_F(WorldPalettesTest, CloseBoxLeavesEitherPaletteOpenAndOnlyOneIsOpen)
{
    HWND hChip = Open(WORLD_PALETTE_CHIP);
    ASSERT_NE(hChip, nullptr);
    SendMessageA(hChip, WM_CLOSE, 0, 0);
    Pump(20, &m_WndList);
    EXPECT_TRUE(IsWindow(hChip));
    EXPECT_EQ(WorldPaletteWindow(), hChip);
    EXPECT_EQ(Open(WORLD_PALETTE_CHIP), hChip) << "open already: nothing happens";
    HWND hEvent = Open(WORLD_PALETTE_EVENT);
    ASSERT_NE(hEvent, nullptr);
    EXPECT_FALSE(IsWindow(hChip));
    char szTitle[64] = "";
    GetWindowTextA(hEvent, szTitle, sizeof szTitle);
    EXPECT_STREQ(szTitle, "イベントパレット");
    SendMessageA(hEvent, WM_CLOSE, 0, 0);
    Pump(20, &m_WndList);
    EXPECT_TRUE(IsWindow(hEvent));
    EXPECT_EQ(WorldPaletteWindow(), hEvent);
}

// The three options are read as they are clicked and are in e_data\EditConfig.dat once the
// palette closes, with its place; the chip palette keeps its place there too, and both reopen
// where they were.
TEST_F(WorldPalettesTest, OptionsAndPlacesAreSavedWhenThePalettesClose)
{
    HWND h = Open(WORLD_PALETTE_EVENT);
    ASSERT_NE(h, nullptr);
    RECT rc;
    GetWindowRect(h, &rc);
    EXPECT_EQ(rc.left, cOwnerWnd::kX + cOwnerWnd::kWidth) << "no stage editor: beside the owner";
    EXPECT_EQ(rc.top, cOwnerWnd::kY + 10);
    // The defaults 0, 1, 1 shown, then each one turned.
    EXPECT_EQ(SendDlgItemMessageA(h, IDC_WPAL_EDIT_IF_PLACED, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendDlgItemMessageA(h, IDC_WPAL_EDIT_BEFORE_PLACING, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageA(h, IDC_WPAL_AUTO_WORLD_NO, BM_GETCHECK, 0, 0), BST_CHECKED);
    Click(h, IDC_WPAL_EDIT_IF_PLACED);
    Click(h, IDC_WPAL_EDIT_BEFORE_PLACING);
    Click(h, IDC_WPAL_AUTO_WORLD_NO);
    EXPECT_EQ(g_EditConfig.m_bEditPlacedEvent, 1);
    EXPECT_EQ(g_EditConfig.m_bEditBeforePlacing, 0);
    EXPECT_EQ(g_EditConfig.m_bAutoWorldNumber, 0);
    SetWindowPos(h, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(FileExists("e_data\\EditConfig.dat"));
    HWND hChip = Open(WORLD_PALETTE_CHIP);  // the event palette closes
    ASSERT_NE(hChip, nullptr);
    cEditConfig saved;
    ASSERT_TRUE(saved.Load("e_data\\EditConfig.dat"));
    EXPECT_EQ(saved.m_bEditPlacedEvent, 1);
    EXPECT_EQ(saved.m_bEditBeforePlacing, 0);
    EXPECT_EQ(saved.m_bAutoWorldNumber, 0);
    EXPECT_EQ(saved.m_Place[PLACE_MAP_EVENT].m_bStored, 1);
    EXPECT_EQ(saved.m_Place[PLACE_MAP_EVENT].m_nX, 120);
    EXPECT_EQ(saved.m_Place[PLACE_MAP_EVENT].m_nY, 90);
    EXPECT_EQ(saved.m_Place[PLACE_MAP_CHIP].m_bStored, 0);

    SetWindowPos(hChip, nullptr, 500, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    h = Open(WORLD_PALETTE_EVENT);  // the chip palette closes
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(saved.Load("e_data\\EditConfig.dat"));
    const cEdWindowPlace& chip = saved.m_Place[PLACE_MAP_CHIP];
    EXPECT_EQ(chip.m_bStored, 1);
    EXPECT_EQ(chip.m_nX, 500);
    EXPECT_EQ(chip.m_nY, 70);
    EXPECT_EQ(chip.m_nWidth, 160);
    EXPECT_EQ(chip.m_nHeight, 64);
    GetWindowRect(h, &rc);
    EXPECT_EQ(rc.left, 120);
    EXPECT_EQ(rc.top, 90);
    EXPECT_EQ(SendDlgItemMessageA(h, IDC_WPAL_EDIT_IF_PLACED, BM_GETCHECK, 0, 0), BST_CHECKED);
    hChip = Open(WORLD_PALETTE_CHIP);
    GetWindowRect(hChip, &rc);
    EXPECT_EQ(rc.left, 500);
    EXPECT_EQ(rc.top, 70);
}

// Opening the palette and every selection in it make the selected template the brush and mark the
// map modified; no template (the append row) leaves a 0 x 0 brush. A reopened palette shows the
// state's row.
TEST_F(WorldPalettesTest, SelectingARowMakesItTheBrushAndMarksTheMapModified)
{
    g_EdWorldMap.m_EventPalette.clear();
    for (const char* lpName : {"森", "城", "橋"}) g_EdWorldMap.m_EventPalette.push_back(Template(lpName, 0));
    g_WorldMapEditState.Reset(g_EdWorldMap.m_EventPalette);
    HWND h = Open(WORLD_PALETTE_EVENT);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), (V{"森", "城", "橋", kAppendRow}));
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1) << "opening marks the map";
    EXPECT_EQ(g_WorldMapEditState.m_nSelected, 0);
    struct CASE {
        int nRow;
        int32_t nSelected, nBrush;
        const char* lpTemplate;
    } cases[] = {{1, 1, 1, "城"}, {3, -1, 0, "城"}, {2, 2, 1, "橋"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nRow);
        g_StageEditState.m_bWorldMapModified = 0;
        SelectRows(h, {c.nRow});
        EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
        EXPECT_EQ(g_WorldMapEditState.m_nListRow, c.nRow);
        EXPECT_EQ(g_WorldMapEditState.m_nSelected, c.nSelected);
        EXPECT_EQ(g_WorldMapEditState.m_nBrushWidth, c.nBrush);
        EXPECT_EQ(g_WorldMapEditState.m_nBrushHeight, c.nBrush);
        EXPECT_EQ(g_WorldMapEditState.m_Template.m_strName, c.lpTemplate);
    }
    Open(WORLD_PALETTE_CHIP);
    h = Open(WORLD_PALETTE_EVENT);
    EXPECT_EQ(SendDlgItemMessageA(h, IDC_WPAL_LIST, LB_GETSEL, 2, 0), 1);
    EXPECT_EQ(SendDlgItemMessageA(h, IDC_WPAL_LIST, LB_GETSEL, 0, 0), 0);
    EXPECT_EQ(g_WorldMapEditState.m_nSelected, 2);
}

// "挿入" and Ctrl+I in the list insert a default template before the selection and open it in the
// event dialog: "ｷｬﾝｾﾙ" leaves the list as it was, "OK" keeps the new template as the dialog left
// it. At 99 templates the list refuses with a beep and no dialog opens.
TEST_F(WorldPalettesTest, InsertOpensTheEventDialogAndCancelLeavesTheList)
{
    enum { BY_BUTTON, BY_KEY, BY_POPUP };
    for (int nHow : {BY_BUTTON, BY_KEY, BY_POPUP}) {
        for (int nEnd : {int(IDC_WEV_CANCEL), int(IDC_WEV_OK)}) {
            SCOPED_TRACE(std::to_string(nHow) + (nEnd == IDC_WEV_OK ? " OK" : " cancel"));
            g_EdWorldMap.m_EventPalette.clear();
            for (const char* lpName : {"森", "城"}) g_EdWorldMap.m_EventPalette.push_back(Template(lpName, 4));
            const std::string before = Bytes(g_EdWorldMap.m_EventPalette);
            HWND h = Open(WORLD_PALETTE_EVENT);
            ASSERT_NE(h, nullptr);
            SelectRows(h, {1});
            HWND hList = GetDlgItem(h, IDC_WPAL_LIST);
            SetFocus(hList);
            bool bOwnerDisabled = false;
            Drive(EventDlg,
                  {[&](HWND hDlg) {
                      bOwnerDisabled = !IsWindowEnabled(m_Owner.m_hWnd);
                      SetDlgItemTextA(hDlg, IDC_WEV_NAME, "塔");
                      Click(hDlg, nEnd);
                  }},
                  [&] {
                      if (nHow == BY_BUTTON)
                          Click(h, IDC_WPAL_INSERT);
                      else
                          SendMessageA(h, WM_COMMAND, nHow == BY_KEY ? MAKEWPARAM(IDM_INSERT_KEY, 1) : 40042, 0);
                  });
            EXPECT_TRUE(bOwnerDisabled) << "the world map editor waits for the dialog";
            EXPECT_TRUE(IsWindowEnabled(m_Owner.m_hWnd));
            if (nEnd == IDC_WEV_CANCEL) {
                EXPECT_EQ(Bytes(g_EdWorldMap.m_EventPalette), before);
                EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), (V{"森", "城", kAppendRow}));
            } else {
                EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), (V{"森", "塔", "城", kAppendRow}));
                ASSERT_EQ(g_EdWorldMap.m_EventPalette.Count(), 3);
                EXPECT_EQ(g_EdWorldMap.m_EventPalette[1].m_PageList.Count(), 1);
                EXPECT_EQ(g_EdWorldMap.m_EventPalette[1].m_PageList[0].m_nWorldNo, 0) << "a default template";
            }
            EXPECT_EQ(m_Hooks.nBeeps, 0);
            CloseWorldPalettes();
        }
    }
    // Ctrl+I with the focus elsewhere is not the list's.
    HWND h = Open(WORLD_PALETTE_EVENT);
    SetFocus(GetDlgItem(h, IDC_WPAL_EDIT_IF_PLACED));
    Drive(EventDlg, {[](HWND hDlg) { Click(hDlg, IDC_WEV_CANCEL); }},
          [&] { SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDM_INSERT_KEY, 1), 0); }, 1);
    CloseWorldPalettes();

    g_EdWorldMap.m_EventPalette.clear();
    for (int i = 0; i < 99; i++) g_EdWorldMap.m_EventPalette.push_back(Template("e", 0));
    h = Open(WORLD_PALETTE_EVENT);
    Drive(EventDlg, {[](HWND hDlg) { Click(hDlg, IDC_WEV_CANCEL); }}, [&] { Click(h, IDC_WPAL_INSERT); }, 1);
    EXPECT_EQ(m_Hooks.nBeeps, 1);
    EXPECT_EQ(g_EdWorldMap.m_EventPalette.Count(), 99);
}

// "編集" and a double click open the selected template: "OK" stores it and makes it the brush.
TEST_F(WorldPalettesTest, EditOpensTheSelectedTemplate)
{
    g_EdWorldMap.m_EventPalette.clear();
    for (const char* lpName : {"森", "城"}) g_EdWorldMap.m_EventPalette.push_back(Template(lpName, 2));
    HWND h = Open(WORLD_PALETTE_EVENT);
    ASSERT_NE(h, nullptr);
    SelectRows(h, {1});
    std::string shown;
    Drive(EventDlg,
          {[&](HWND hDlg) {
              shown = ItemText(hDlg, IDC_WEV_NAME);
              SetDlgItemTextA(hDlg, IDC_WEV_NAME, "塔");
              Click(hDlg, IDC_WEV_OK);
          }},
          [&] { Click(h, IDC_WPAL_EDIT); });
    EXPECT_EQ(shown, "城");
    EXPECT_EQ(g_EdWorldMap.m_EventPalette[1].m_strName, "塔");
    EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), (V{"森", "塔", kAppendRow}));
    EXPECT_EQ(g_WorldMapEditState.m_Template.m_strName, "塔");
    Drive(EventDlg,
          {[&](HWND hDlg) {
              shown = ItemText(hDlg, IDC_WEV_NAME);
              Click(hDlg, IDC_WEV_CANCEL);
          }},
          [&] {
              SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_WPAL_LIST, LBN_DBLCLK),
                           reinterpret_cast<LPARAM>(GetDlgItem(h, IDC_WPAL_LIST)));
          });
    EXPECT_EQ(shown, "塔");
}

// "削除" takes the selected templates but never the last one: that beeps and stays. The brush
// follows the list.
TEST_F(WorldPalettesTest, DeleteNeverLeavesNoTemplate)
{
    g_EdWorldMap.m_EventPalette.clear();
    for (const char* lpName : {"森", "城"}) g_EdWorldMap.m_EventPalette.push_back(Template(lpName, 0));
    HWND h = Open(WORLD_PALETTE_EVENT);
    ASSERT_NE(h, nullptr);
    SelectRows(h, {0});
    Click(h, IDC_WPAL_DELETE);
    EXPECT_EQ(m_Hooks.nBeeps, 0);
    EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), (V{"城", kAppendRow}));
    EXPECT_EQ(g_WorldMapEditState.m_nSelected, 0);
    EXPECT_EQ(g_WorldMapEditState.m_Template.m_strName, "城");
    SelectRows(h, {0});
    Click(h, IDC_WPAL_DELETE);
    EXPECT_EQ(m_Hooks.nBeeps, 1);
    ASSERT_EQ(g_EdWorldMap.m_EventPalette.Count(), 1);
    EXPECT_EQ(g_EdWorldMap.m_EventPalette[0].m_strName, "城");
    EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), (V{"城", kAppendRow}));
}

// "ﾃﾞｰﾀ数" asks 1 to 99 templates beside the button: more are default templates, fewer drop the
// last ones; "ｷｬﾝｾﾙ" changes nothing.
TEST_F(WorldPalettesTest, CountSetsTheNumberOfTemplates)
{
    g_EdWorldMap.m_EventPalette.clear();
    for (const char* lpName : {"森", "城", "橋"}) g_EdWorldMap.m_EventPalette.push_back(Template(lpName, 0));
    HWND h = Open(WORLD_PALETTE_EVENT);
    ASSERT_NE(h, nullptr);
    struct CASE {
        const char* lpTyped;
        int nEnd;
        const char* lpShown;  // the count the input starts with
        V rows;
    } cases[] = {
        {"5", IDC_INPUT_OK, "3", {"森", "城", "橋", "", "", kAppendRow}},
        {"1", IDC_INPUT_CANCEL, "5", {"森", "城", "橋", "", "", kAppendRow}},
        {"1", IDC_INPUT_OK, "5", {"森", kAppendRow}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpTyped);
        std::string shown, caption;
        Drive(ValueDlg,
              {[&](HWND hDlg) {
                  char sz[64] = "";
                  GetWindowTextA(hDlg, sz, sizeof sz);
                  caption = sz;
                  shown = ItemText(hDlg, IDC_INPUT_EDIT);
                  SetDlgItemTextA(hDlg, IDC_INPUT_EDIT, c.lpTyped);
                  SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(c.nEnd, BN_CLICKED), 0);
              }},
              [&] { Click(h, IDC_WPAL_COUNT); });
        EXPECT_EQ(caption, "データ数");
        EXPECT_EQ(shown, c.lpShown);
        EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), c.rows);
    }
    EXPECT_EQ(g_WorldMapEditState.m_Template.m_strName, "森");
}

// Ctrl+C in the list hands the copied template to the world map editor's clipboard; with the
// focus elsewhere the list copies nothing and nothing is handed over, even while the list's own
// clipboard holds an event from the map. The popup's cut hands over the cut template.
TEST_F(WorldPalettesTest, OnlyTheListsOwnCutOrCopyHandsTheTemplateToTheEditor)
{
    g_EdWorldMap.m_EventPalette.clear();
    for (const char* lpName : {"森", "城"}) g_EdWorldMap.m_EventPalette.push_back(Template(lpName, 7));
    HWND h = Open(WORLD_PALETTE_EVENT);
    ASSERT_NE(h, nullptr);
    SetForegroundWindow(h);
    // The keys below go to the foreground window: the activation is awaited first.
    PumpUntil([&] { return GetForegroundWindow() == h; });
    SelectRows(h, {1});
    HWND hList = GetDlgItem(h, IDC_WPAL_LIST);

    // Focus on a check box: nothing, though the list's clipboard holds the map's event.
    SetEventPaletteClipboard(Template("地図", 1));
    SetFocus(GetDlgItem(h, IDC_WPAL_AUTO_WORLD_NO));
    ChordCtrlKey('C');
    Pump(300, &m_WndList);
    EXPECT_EQ(g_WorldMapEditState.m_bClipboardValid, 0);
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDM_COPY_KEY, 1), 0);
    EXPECT_EQ(g_WorldMapEditState.m_bClipboardValid, 0);

    // Focus on the list: the list copies row 1 and the editor gets it.
    SetFocus(hList);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == hList; }, 1000));
    ChordCtrlKey('C');
    WaitInSlices(
        "the copied template to reach the world map editor", [] { return g_WorldMapEditState.m_bClipboardValid != 0; },
        [&] { Pump(10, &m_WndList); }, 2000);
    ASSERT_EQ(g_WorldMapEditState.m_bClipboardValid, 1);
    EXPECT_EQ(g_WorldMapEditState.m_Clipboard.m_strName, "城");
    EXPECT_EQ(g_WorldMapEditState.m_Clipboard.m_PageList[0].m_nWorldNo, 7);

    // The list pastes what the map's copy gave it.
    SetEventPaletteClipboard(Template("地図", 1));
    SelectRows(h, {0});
    SetFocus(hList);
    SendMessageA(h, WM_COMMAND, IDM_POPUP_PASTE, 0);
    EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), (V{"地図", "森", "城", kAppendRow}));

    // The popup's cut of "森".
    g_WorldMapEditState.m_bClipboardValid = 0;
    SelectRows(h, {1});
    SetFocus(hList);
    SendMessageA(h, WM_COMMAND, IDM_POPUP_CUT, 0);
    EXPECT_EQ(ListRows(h, IDC_WPAL_LIST), (V{"地図", "城", kAppendRow}));
    EXPECT_EQ(g_WorldMapEditState.m_bClipboardValid, 1);
    EXPECT_EQ(g_WorldMapEditState.m_Clipboard.m_strName, "森");
}

}  // namespace
