// The world map editor as the stage editor opens it (command 40064), in a project folder of the
// test's own with the real mouse and keys (the window must be the foreground one): the chip
// palette beside it over the hidden stage editor, a drag that paints, undo and redo by keys, the
// clear commands' questions, the popup of event mode and its clipboard, Space between the
// palettes, the refused minimise, the save question on close, a save that fails and the
// placement kept for the next opening. Message boxes are answered by the platform hook recorder,
// the event dialog from a timer inside its modal loop.
#include "editor/settings/world_event_dlg.h"
#include "editor/settings/world_map_editor.h"
#include "editor/settings/world_palettes.h"
#include "editor/settings/world_settings_dlg.h"
#include "editor/shell/project_layout.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/editor/edit_config.h"
#include "model/record/byte_stream.h"
#include "model/record/data_file.h"
#include "model/worldmap/worldmap.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/mouse_input.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

const char kSaveQuestion[] = "ワールドマップが変更された可能性があります。\n保存しますか？";

void ChordCtrl(WORD nKey)
{
    INPUT in[4] = {};
    const WORD keys[4] = {VK_CONTROL, nKey, nKey, VK_CONTROL};
    for (int i = 0; i < 4; i++) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = keys[i];
        in[i].ki.wScan = static_cast<WORD>(MapVirtualKeyA(keys[i], MAPVK_VK_TO_VSC));
        in[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(4, in, sizeof(INPUT));
}

// The popup's item states read while it runs, then the popup ended.
const int kPopupIds[6] = {IDM_WORLD_EVENT_EDIT,  IDM_WORLD_EVENT_CUT, IDM_WORLD_EVENT_COPY,
                          IDM_WORLD_EVENT_PASTE, IDM_WORLD_EVENT_NEW, IDM_WORLD_EVENT_DELETE};
UINT s_anPopupState[6];
bool s_bPopupSeen = false;
void CALLBACK ReadPopup(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    KillTimer(nullptr, nTimer);
    const cWorldMapEditor* lpEditor = CurrentWorldMapEditor();
    for (int i = 0; i < 6; i++)
        s_anPopupState[i] = lpEditor ? GetMenuState(lpEditor->m_hPopup, static_cast<UINT>(kPopupIds[i]), MF_BYCOMMAND)
                                     : 0xFFFFFFFFu;
    s_bPopupSeen = true;
    EndMenu();
}

class WorldMapEditorTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        CreateDirectoryA("e_data", nullptr);
        CreateDirectoryA("e_bmp", nullptr);
        WriteBmp24("e_bmp\\ToolBar_WorldPalette.bmp", 32, 15, [](int x, int) { return TESTRGB{uint8_t(x), 0, 0}; });
        m_SavedConfig = g_EditConfig;
        g_EditConfig.SetDefault();
        g_EditConfig.m_bEditPlacedEvent = 0;
        g_EditConfig.m_bEditBeforePlacing = 0;
        g_EditConfig.m_bAutoWorldNumber = 1;
        m_pfnSavedFree = g_pfnFreeMemory;
        g_pfnFreeMemory = [] { return uint64_t(1) << 40; };
        g_EdWorldMap.SetDefault();  // 20 x 15 of chip 0, ten chips, the template "デフォルト"
        g_StageEditState.m_bWorldMapModified = 0;
        ResetMouseLatches();
    }
    void TearDown() override
    {
        // The stage editor's destructor deletes the world map editor with its palette.
        cEditorWindowTest::TearDown();
        EXPECT_EQ(CurrentWorldMapEditor(), nullptr);
        EXPECT_EQ(WorldPaletteWindow(), nullptr);
        EXPECT_EQ(cWorldEventDlg::s_pfnBeforeWrite, nullptr);
        g_WorldMapEditState.ClearHistory();
        g_EdWorldMap.SetDefault();
        g_pfnFreeMemory = m_pfnSavedFree;
        g_EditConfig = m_SavedConfig;
    }

    // The stage editor's command, as its menu sends it.
    void Open()
    {
        SendMessageA(Editor(), WM_COMMAND, IDM_WORLD_MAP, 0);
        Loop(100);
        ASSERT_NE(Wnd(), nullptr);
        SetForegroundWindow(Wnd());
        Loop(100);
    }
    // The Editor's loop for nMs as they are: the window list first, then the registered windows'
    // idle ticks.
    static void LoopSlice(DWORD nMs)
    {
        const DWORD nStart = GetTickCount();
        do {
            PumpEditorSlice(10);
            const std::list<cWnd*> windows = g_WndList.m_cgWnd;
            for (cWnd* lpWnd : windows)
                if (g_WndList.HasWnd(lpWnd)) lpWnd->OnIdle();
        } while (GetTickCount() - nStart < nMs);
    }
    // A pause in the Editor's loop: nMs on a quiet machine.
    void Loop(DWORD nMs = 50) { LoopSlice(ScaledMs(nMs)); }
    HWND Wnd() const { return WorldMapEditorWindow(); }
    cWorldMapEditor& Ed() const { return *CurrentWorldMapEditor(); }
    void Command(int nId) { SendMessageA(Wnd(), WM_COMMAND, static_cast<WPARAM>(nId), 0); }
    int32_t& Cell(int32_t x, int32_t y) { return g_EdWorldMap.m_CellList[x + (y << g_EdWorldMap.m_nPitchShift)]; }
    // The screen point in the middle of a view cell.
    POINT CellPoint(int32_t x, int32_t y) const
    {
        POINT pt = {Ed().m_rcDraw.left + x * 32 + 16, Ed().m_rcDraw.top + y * 32 + 16};
        ClientToScreen(Wnd(), &pt);
        return pt;
    }
    void MoveTo(int32_t x, int32_t y)
    {
        const POINT pt = CellPoint(x, y);
        MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt.x, pt.y);
        Loop(60);
    }
    void Press(DWORD nFlag)
    {
        MouseInput(nFlag);
        Loop(80);
    }
    // The popup of a real right click on the cell, its item states read and the popup ended.
    void RightClickPopup(int32_t x, int32_t y)
    {
        MoveTo(x, y);
        Press(MOUSEEVENTF_RIGHTDOWN);
        s_bPopupSeen = false;
        SetTimer(nullptr, 0, ScaledMs(300), &ReadPopup);
        MouseInput(MOUSEEVENTF_RIGHTUP);
        WaitInSlices("the event popup to be read", [] { return s_bPopupSeen; }, [] { LoopSlice(50); }, 2000);
        ASSERT_TRUE(s_bPopupSeen);
    }
    std::vector<bool> PopupGreyed() const
    {
        std::vector<bool> v;
        for (UINT n : s_anPopupState) v.push_back((n & MF_GRAYED) != 0);
        return v;
    }
    bool MenuGreyed(int nId) const { return (GetMenuState(GetMenu(Wnd()), static_cast<UINT>(nId), MF_BYCOMMAND) & MF_GRAYED) != 0; }
    bool MenuChecked(int nId) const { return (GetMenuState(GetMenu(Wnd()), static_cast<UINT>(nId), MF_BYCOMMAND) & MF_CHECKED) != 0; }
    LRESULT ButtonState(int nId) const { return SendMessageA(Ed().m_hToolbar, TB_GETSTATE, static_cast<WPARAM>(nId), 0); }
    std::string Status() const
    {
        char sz[128] = "";
        SendMessageA(Ed().m_hStatusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(sz));
        return sz;
    }
    // The map as saved, or "" when the file is missing.
    static std::string SavedMap() { return ReadFileBytes(WORLDMAP_DATA_PATH); }
    static std::string MapBytes(cEdWorldMap& map)
    {
        cMemorySink sink;
        map.SaveTo(sink);
        return sink.Bytes();
    }

    cHookRecorder m_hooks;
    cEditConfig m_SavedConfig;
    uint64_t (*m_pfnSavedFree)() = nullptr;
};

TEST_F(WorldMapEditorTest, OpensBesideItsChipPaletteOverTheHiddenStageEditorAndClosingHandsBack)
{
    ASSERT_TRUE(IsWindowVisible(Editor()));
    Open();
    EXPECT_EQ(TitleOf(Wnd()), "ワールドマップ");
    EXPECT_TRUE(IsWindowVisible(Wnd()));
    EXPECT_EQ(s_nFocusTarget, 1);
    EXPECT_FALSE(IsWindowVisible(Editor()));
    EXPECT_FALSE(IsWindowEnabled(Editor()));
    // The default view, and scroll ranges over the map.
    EXPECT_EQ(Ed().m_rcDraw.right - Ed().m_rcDraw.left, WORLD_VIEW_WIDTH);
    EXPECT_EQ(Ed().m_rcDraw.bottom - Ed().m_rcDraw.top, WORLD_VIEW_HEIGHT);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE;
    GetScrollInfo(GetDlgItem(Wnd(), 1008), SB_CTL, &si);
    EXPECT_EQ(si.nMax, 19);
    // The chip palette to its right, in chip mode.
    HWND hPalette = WorldPaletteWindow();
    ASSERT_NE(hPalette, nullptr);
    EXPECT_TRUE(IsWindowVisible(hPalette));
    EXPECT_EQ(TitleOf(hPalette), "マップチップパレット");
    RECT rcEd, rcPal;
    GetWindowRect(Wnd(), &rcEd);
    GetWindowRect(hPalette, &rcPal);
    EXPECT_GE(rcPal.left, rcEd.left + (rcEd.right - rcEd.left) / 2);
    EXPECT_TRUE(MenuChecked(IDM_WORLD_CHIP_PALETTE));
    EXPECT_FALSE(MenuChecked(IDM_WORLD_EVENT_PALETTE));
    EXPECT_EQ(ButtonState(IDM_WORLD_CHIP_BUTTON), TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_EQ(ButtonState(IDM_WORLD_EVENT_BUTTON), TBSTATE_ENABLED);
    // Nothing to undo yet.
    EXPECT_TRUE(MenuGreyed(IDM_WORLD_UNDO));
    EXPECT_TRUE(MenuGreyed(IDM_WORLD_REDO));
    EXPECT_EQ(ButtonState(IDM_WORLD_UNDO) & TBSTATE_ENABLED, 0);
    EXPECT_EQ(ButtonState(IDM_WORLD_REDO) & TBSTATE_ENABLED, 0);
    EXPECT_NE(ButtonState(IDM_WORLD_SAVE) & TBSTATE_ENABLED, 0);

    // Unchanged, "終了(&E)" closes without a question.
    Command(IDM_WORLD_EXIT);
    Loop();
    EXPECT_TRUE(m_hooks.boxes.empty());
    EXPECT_EQ(Wnd(), nullptr);
    EXPECT_EQ(WorldPaletteWindow(), nullptr);
    EXPECT_EQ(s_nFocusTarget, 0);
    EXPECT_TRUE(IsWindowVisible(Editor()));
    EXPECT_TRUE(IsWindowEnabled(Editor()));
}

TEST_F(WorldMapEditorTest, ADragPaintsAndCtrlZAndCtrlYStepThroughIt)
{
    Open();
    g_WorldMapEditState.m_nBrush[0][0] = 6;
    MoveTo(1, 1);
    Press(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
    MoveTo(2, 1);
    MoveTo(3, 2);
    Press(MOUSEEVENTF_LEFTUP);
    // With the button up the brush goes nowhere.
    MoveTo(5, 5);
    EXPECT_EQ(Status(), "座標 (5,5)");
    EXPECT_EQ(Cell(1, 1), 6);
    EXPECT_EQ(Cell(2, 1), 6);
    EXPECT_EQ(Cell(3, 2), 6);
    EXPECT_EQ(Cell(5, 5), 0);
    EXPECT_EQ(Cell(0, 0), 0);
    // One press, one step.
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 1);
    EXPECT_FALSE(MenuGreyed(IDM_WORLD_UNDO));
    EXPECT_NE(ButtonState(IDM_WORLD_UNDO) & TBSTATE_ENABLED, 0);

    const std::string painted = MapBytes(g_EdWorldMap);
    g_StageEditState.m_bWorldMapModified = 0;
    ChordCtrl('Z');
    Loop(150);
    EXPECT_EQ(Cell(1, 1), 0);
    EXPECT_EQ(Cell(3, 2), 0);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
    EXPECT_TRUE(MenuGreyed(IDM_WORLD_UNDO));
    EXPECT_FALSE(MenuGreyed(IDM_WORLD_REDO));
    ChordCtrl('Y');
    Loop(150);
    EXPECT_EQ(MapBytes(g_EdWorldMap), painted);
    EXPECT_TRUE(MenuGreyed(IDM_WORLD_REDO));

    // Ctrl+S writes data\WorldMap.dat: the map as it stands, no longer modified.
    ChordCtrl('S');
    Loop(150);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
    cEdWorldMap saved;
    ASSERT_EQ(saved.Load(WORLDMAP_DATA_PATH), 1);
    EXPECT_EQ(MapBytes(saved), painted);
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_F(WorldMapEditorTest, ClearingTheChipsAsksFirstAndIsOneUndoStep)
{
    Open();
    Cell(4, 4) = 7;
    Cell(19, 14) = 9;
    const std::string before = MapBytes(g_EdWorldMap);

    m_hooks.nBoxAnswer = BOX_ANSWER_NO;
    Command(IDM_WORLD_CLEAR_CHIPS);
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "全てのマップチップをクリアしますか？");
    EXPECT_EQ(m_hooks.boxes[0].caption, "データクリアの確認");
    EXPECT_EQ(MapBytes(g_EdWorldMap), before);
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 0);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);

    m_hooks.nBoxAnswer = BOX_ANSWER_YES;
    Command(IDM_WORLD_CLEAR_CHIPS);
    EXPECT_EQ(Cell(4, 4), 0);
    EXPECT_EQ(Cell(19, 14), 0);
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 1);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
    EXPECT_FALSE(MenuGreyed(IDM_WORLD_UNDO));
    ChordCtrl('Z');
    Loop(150);
    EXPECT_EQ(MapBytes(g_EdWorldMap), before);

    // The events' twin.
    g_EdWorldMap.PutEvent(cEdWorldEvent(), 2, 3);
    m_hooks.nBoxAnswer = BOX_ANSWER_YES;
    Command(IDM_WORLD_CLEAR_EVENTS);
    EXPECT_EQ(m_hooks.boxes.back().text, "全てのイベントをクリアしますか？");
    EXPECT_TRUE(g_EdWorldMap.m_EventList.empty());
    Command(IDM_WORLD_UNDO);
    EXPECT_EQ(g_EdWorldMap.m_EventList.Count(), 1);
}

TEST_F(WorldMapEditorTest, TheEventPopupGreysWhatTheCellAndTheClipboardDoNotOffer)
{
    Open();
    Command(IDM_WORLD_EVENT_PALETTE);
    Loop();
    ASSERT_EQ(g_WorldMapEditState.m_nPaletteMode, WORLD_PALETTE_EVENT);
    SetForegroundWindow(Wnd());
    Loop(100);
    cEdWorldEvent world;
    world.m_strName = "森";
    world.m_PageList[0].m_nType = EVENT_WORLD;
    world.m_PageList[0].m_nWorldNo = 1;
    g_EdWorldMap.PutEvent(world, 4, 2);

    // An empty cell, nothing cut or copied: only "新規作成".
    RightClickPopup(1, 1);
    EXPECT_EQ(PopupGreyed(), (std::vector<bool>{true, true, true, true, false, true}));
    // The event's cell: all but "貼り付け".
    RightClickPopup(4, 2);
    EXPECT_EQ(PopupGreyed(), (std::vector<bool>{false, false, false, true, false, false}));
    // The popup's commands act on that cell: a copy, then "貼り付け" is offered everywhere.
    Command(IDM_WORLD_EVENT_COPY);
    EXPECT_EQ(g_WorldMapEditState.m_bClipboardValid, 1);
    EXPECT_EQ(g_WorldMapEditState.m_Clipboard.m_strName, "森");
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 0);
    RightClickPopup(1, 1);
    EXPECT_EQ(PopupGreyed(), (std::vector<bool>{true, true, true, false, false, true}));
    Command(IDM_WORLD_EVENT_PASTE);
    ASSERT_EQ(g_EdWorldMap.m_EventList.Count(), 2);
    const cEdWorldEvent* lpPasted = g_EdWorldMap.GetEventAt(1, 1);
    ASSERT_NE(lpPasted, nullptr);
    EXPECT_EQ(lpPasted->m_strName, "森");
    // The next free world number.
    EXPECT_EQ(lpPasted->m_PageList[0].m_nWorldNo, 2);
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 1);

    // "削除" on the remembered cell, one undo step.
    RightClickPopup(4, 2);
    Command(IDM_WORLD_EVENT_DELETE);
    EXPECT_EQ(g_EdWorldMap.GetEventAt(4, 2), nullptr);
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 2);
    // In chip mode the right button picks a range instead.
    Command(IDM_WORLD_CHIP_PALETTE);
    SetForegroundWindow(Wnd());
    Loop(100);
    Cell(6, 6) = 8;
    MoveTo(6, 6);
    Press(MOUSEEVENTF_RIGHTDOWN);
    MoveTo(7, 7);
    Press(MOUSEEVENTF_RIGHTUP);
    Loop(200);
    EXPECT_EQ(g_WorldMapEditState.m_nBrushWidth, 2);
    EXPECT_EQ(g_WorldMapEditState.m_nBrushHeight, 2);
    EXPECT_EQ(g_WorldMapEditState.m_nBrush[0][0], 8);
}

TEST_F(WorldMapEditorTest, NewEventThroughTheDialogIsPlacedOnOkAsOneUndoStep)
{
    Open();
    Command(IDM_WORLD_EVENT_PALETTE);
    SetForegroundWindow(Wnd());
    Loop(100);
    RightClickPopup(3, 3);
    RunDriven(OpenWnd<cWorldEventDlg>,
              {[](HWND h) { SetDlgItemTextA(h, IDC_WEV_NAME, "新"); }, [](HWND h) { Click(h, IDC_WEV_OK); }},
              [this] { Command(IDM_WORLD_EVENT_NEW); });
    const cEdWorldEvent* lpEvent = g_EdWorldMap.GetEventAt(3, 3);
    ASSERT_NE(lpEvent, nullptr);
    EXPECT_EQ(lpEvent->m_strName, "新");
    EXPECT_EQ(lpEvent->m_nX, 3);
    // The dialog's OK took the step: one undo removes the event.
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 1);
    Command(IDM_WORLD_UNDO);
    EXPECT_EQ(g_EdWorldMap.GetEventAt(3, 3), nullptr);

    // Cancelled, nothing is placed and no step taken, but the map counts as touched.
    g_StageEditState.m_bWorldMapModified = 0;
    RightClickPopup(5, 3);
    {
        cModalDriver drv(OpenWnd<cWorldEventDlg>, {[](HWND h) { Click(h, IDC_WEV_CANCEL); }});
        Command(IDM_WORLD_EVENT_NEW);
    }
    EXPECT_EQ(g_EdWorldMap.GetEventAt(5, 3), nullptr);
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 0);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
}

TEST_F(WorldMapEditorTest, SpaceSwitchesPalettesKeepingEachBrushAndMinimisingIsRefused)
{
    Open();
    cWorldMapEditState& state = g_WorldMapEditState;
    state.m_nSelected = -1;
    state.m_nBrushWidth = 3;
    state.m_nBrushHeight = 2;
    state.m_bRangeMode = 0;
    PressKeys({VK_SPACE});
    Loop(150);
    EXPECT_EQ(state.m_nPaletteMode, WORLD_PALETTE_EVENT);
    EXPECT_EQ(TitleOf(WorldPaletteWindow()), "イベントパレット");
    EXPECT_TRUE(MenuChecked(IDM_WORLD_EVENT_PALETTE));
    EXPECT_EQ(ButtonState(IDM_WORLD_EVENT_BUTTON), TBSTATE_ENABLED | TBSTATE_CHECKED);
    // The event mode's own tool state: template 0 with a 1 x 1 brush.
    EXPECT_EQ(state.m_nSelected, 0);
    EXPECT_EQ(state.m_nBrushWidth, 1);
    SetForegroundWindow(Wnd());
    Loop(100);
    PressKeys({VK_SPACE});
    Loop(150);
    EXPECT_EQ(state.m_nPaletteMode, WORLD_PALETTE_CHIP);
    EXPECT_EQ(TitleOf(WorldPaletteWindow()), "マップチップパレット");
    EXPECT_EQ(state.m_nSelected, -1);
    EXPECT_EQ(state.m_nBrushWidth, 3);
    EXPECT_EQ(state.m_nBrushHeight, 2);

    SendMessageA(Wnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Loop();
    EXPECT_FALSE(IsIconic(Wnd()));
    EXPECT_TRUE(IsWindowVisible(Wnd()));
    EXPECT_EQ(Ed().m_bMinimized, 0);
}

TEST_F(WorldMapEditorTest, ClosingAChangedMapAsksToSave)
{
    Open();
    Cell(2, 2) = 5;
    g_StageEditState.m_bWorldMapModified = 1;

    // Cancel keeps the window.
    m_hooks.nBoxAnswer = BOX_ANSWER_CANCEL;
    SendMessageA(Wnd(), WM_CLOSE, 0, 0);
    Loop();
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, kSaveQuestion);
    EXPECT_EQ(m_hooks.boxes[0].caption, "保存確認");
    EXPECT_EQ(m_hooks.boxes[0].uType & 0xF, static_cast<unsigned>(BOX_YESNOCANCEL));
    ASSERT_NE(Wnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Wnd()));

    // No closes without writing.
    m_hooks.nBoxAnswer = BOX_ANSWER_NO;
    SendMessageA(Wnd(), WM_CLOSE, 0, 0);
    Loop();
    EXPECT_EQ(Wnd(), nullptr);
    EXPECT_FALSE(FileExists(WORLDMAP_DATA_PATH));
    EXPECT_TRUE(IsWindowVisible(Editor()));
    EXPECT_TRUE(IsWindowEnabled(Editor()));

    // Yes writes, then closes.
    Open();
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
    g_StageEditState.m_bWorldMapModified = 1;
    m_hooks.nBoxAnswer = BOX_ANSWER_YES;
    SendMessageA(Wnd(), WM_CLOSE, 0, 0);
    Loop();
    EXPECT_EQ(Wnd(), nullptr);
    cEdWorldMap saved;
    ASSERT_EQ(saved.Load(WORLDMAP_DATA_PATH), 1);
    EXPECT_EQ(saved.m_CellList[2 + (2 << saved.m_nPitchShift)], 5);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
}

TEST_F(WorldMapEditorTest, AFailedSaveSaysSoKeepsTheOldFileAndTheModifiedMap)
{
    struct CASE {
        const char* lpWhy;
        bool bLock;  // held open without sharing, else a folder where the temporary file goes
    };
    const std::string temp = TempSavePath(WORLDMAP_DATA_PATH);
    for (const CASE& c : {CASE{"locked", true}, CASE{"no temporary file", false}}) {
        SCOPED_TRACE(c.lpWhy);
        m_hooks.boxes.clear();
        g_EdWorldMap.SetDefault();
        Open();
        Command(IDM_WORLD_SAVE);
        const std::string before = SavedMap();
        ASSERT_FALSE(before.empty());
        Cell(1, 1) = 9;
        g_StageEditState.m_bWorldMapModified = 1;
        HANDLE hLock = INVALID_HANDLE_VALUE;
        if (c.bLock)
            hLock = CreateFileA(WORLDMAP_DATA_PATH, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        else
            ASSERT_TRUE(CreateDirectoryA(temp.c_str(), nullptr));

        Command(IDM_WORLD_SAVE);
        ASSERT_EQ(m_hooks.boxes.size(), 1u);
        EXPECT_EQ(m_hooks.boxes[0].caption, "エラー");
        EXPECT_NE(m_hooks.boxes[0].text.find("data\\WorldMap.dat"), std::string::npos) << m_hooks.boxes[0].text;
        EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
        // Closing with Yes fails the same way: the window stays.
        m_hooks.nBoxAnswer = BOX_ANSWER_YES;
        SendMessageA(Wnd(), WM_CLOSE, 0, 0);
        Loop();
        EXPECT_NE(Wnd(), nullptr);
        EXPECT_EQ(m_hooks.boxes.size(), 3u);

        if (hLock != INVALID_HANDLE_VALUE) CloseHandle(hLock);
        RemoveDirectoryA(temp.c_str());
        EXPECT_EQ(SavedMap(), before);
        // Once the file can be written, the save goes through.
        Command(IDM_WORLD_SAVE);
        EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
        EXPECT_NE(SavedMap(), before);
        SendMessageA(Wnd(), WM_CLOSE, 0, 0);
        Loop();
        ASSERT_EQ(Wnd(), nullptr);
    }
}

TEST_F(WorldMapEditorTest, ClosingStoresThePlacementThatTheNextOpeningUses)
{
    Open();
    // Moved and made smaller: the view is what is kept.
    RECT rc;
    GetWindowRect(Wnd(), &rc);
    SetWindowPos(Wnd(), nullptr, 60, 70, (rc.right - rc.left) - 64, (rc.bottom - rc.top) - 96, SWP_NOZORDER);
    Loop();
    const int32_t nViewWidth = Ed().m_rcDraw.right - Ed().m_rcDraw.left;
    const int32_t nViewHeight = Ed().m_rcDraw.bottom - Ed().m_rcDraw.top;
    EXPECT_EQ(nViewWidth, WORLD_VIEW_WIDTH - 64);
    EXPECT_EQ(nViewHeight, WORLD_VIEW_HEIGHT - 96);
    SendMessageA(Wnd(), WM_CLOSE, 0, 0);
    Loop();
    ASSERT_EQ(Wnd(), nullptr);
    const cEdWindowPlace& place = g_EditConfig.m_Place[PLACE_WORLD_MAP];
    EXPECT_EQ(place.m_bStored, 1);
    EXPECT_EQ(place.m_nX, 60);
    EXPECT_EQ(place.m_nY, 70);
    EXPECT_EQ(place.m_nWidth, nViewWidth);
    EXPECT_EQ(place.m_nHeight, nViewHeight);
    // Saved with the configuration.
    cEditConfig saved;
    ASSERT_EQ(saved.Load(EDIT_CONFIG_PATH), 1);
    EXPECT_EQ(saved.m_Place[PLACE_WORLD_MAP].m_nX, 60);

    Open();
    GetWindowRect(Wnd(), &rc);
    EXPECT_EQ(rc.left, 60);
    EXPECT_EQ(rc.top, 70);
    EXPECT_EQ(Ed().m_rcDraw.right - Ed().m_rcDraw.left, nViewWidth);
    EXPECT_EQ(Ed().m_rcDraw.bottom - Ed().m_rcDraw.top, nViewHeight);
}

TEST_F(WorldMapEditorTest, AcceptedSettingsRefitTheViewAndEmptyTheHistoryCancelKeepsBoth)
{
    Open();
    m_hooks.nBoxAnswer = BOX_ANSWER_YES;
    Command(IDM_WORLD_CLEAR_CHIPS);
    ASSERT_EQ(g_WorldMapEditState.UndoCount(), 1);
    g_StageEditState.m_bWorldMapModified = 0;
    // Cancel: size and history stay, and the windows are back.
    RunDriven(OpenWnd<cWorldMapSettingsDlg>,
              {[this](HWND h) {
                   EXPECT_FALSE(IsWindowVisible(Wnd()));
                   EXPECT_FALSE(IsWindowVisible(WorldPaletteWindow()));
                   SetDlgItemTextA(h, IDC_WSET_WIDTH, "40");
               },
               [](HWND h) { Click(h, IDC_WSET_CANCEL); }},
              [this] { Command(IDM_WORLD_SETTINGS); });
    EXPECT_EQ(g_EdWorldMap.m_nWidth, 20);
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 1);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
    EXPECT_TRUE(IsWindowVisible(Wnd()));
    EXPECT_TRUE(IsWindowEnabled(Wnd()));
    EXPECT_TRUE(IsWindowVisible(WorldPaletteWindow()));
    EXPECT_TRUE(IsWindowEnabled(WorldPaletteWindow()));
    // OK: the new width, the scroll range over it, no history left.
    RunDriven(OpenWnd<cWorldMapSettingsDlg>,
              {[](HWND h) { SetDlgItemTextA(h, IDC_WSET_WIDTH, "40"); }, [](HWND h) { Click(h, IDC_WSET_OK); }},
              [this] { Command(IDM_WORLD_SETTINGS); });
    EXPECT_EQ(g_EdWorldMap.m_nWidth, 40);
    EXPECT_EQ(g_WorldMapEditState.UndoCount(), 0);
    EXPECT_TRUE(MenuGreyed(IDM_WORLD_UNDO));
    EXPECT_EQ(ButtonState(IDM_WORLD_UNDO) & TBSTATE_ENABLED, 0);
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE;
    GetScrollInfo(GetDlgItem(Wnd(), 1008), SB_CTL, &si);
    EXPECT_EQ(si.nMax, 39);
    EXPECT_TRUE(IsWindowVisible(Wnd()));
    EXPECT_TRUE(IsWindowEnabled(Wnd()));
    EXPECT_TRUE(IsWindowVisible(WorldPaletteWindow()));
}

TEST_F(WorldMapEditorTest, ARangeDraggedOutOfTheViewEndsAtTheClampedCell)
{
    Open();
    Cell(0, 3) = 4;
    Cell(2, 4) = 7;
    MoveTo(2, 4);
    Press(MOUSEEVENTF_RIGHTDOWN);
    EXPECT_EQ(g_WorldMapEditState.m_bRangeDragging, 1);
    EXPECT_EQ(g_WorldMapEditState.m_nSelected, -1);
    EXPECT_TRUE(Ed().WantsTicks());
    // Left of the window and above row 3's middle: the released range ends at column 0, row 3.
    const POINT pt = CellPoint(0, 3);
    RECT rc;
    GetWindowRect(Wnd(), &rc);
    MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, rc.left - 30, pt.y);
    Loop(100);
    EXPECT_EQ(g_WorldMapEditState.m_bRangeDragging, 1);
    Press(MOUSEEVENTF_RIGHTUP);
    Loop(100);
    EXPECT_EQ(g_WorldMapEditState.m_bRangeDragging, 0);
    EXPECT_FALSE(Ed().WantsTicks());
    EXPECT_EQ(g_WorldMapEditState.m_nBrushWidth, 3);
    EXPECT_EQ(g_WorldMapEditState.m_nBrushHeight, 2);
    EXPECT_EQ(g_WorldMapEditState.m_nBrush[0][0], 4);
    EXPECT_EQ(g_WorldMapEditState.m_nBrush[1][2], 7);
    EXPECT_EQ(g_WorldMapEditState.m_bRangeMode, 0);
}

}  // namespace
