// The author's stage linked from the world map and played through the whole game, under real
// input: a fresh project (the data folder made at the first start) holding the author's stage,
// the world map editor opened from the stage editor's menu, an event made by "新規作成" on a
// passable cell beside the start, its world name typed and its start stage chosen through "参照"
// in the real file dialog, the map saved and closed; then F7, the Game the Editor starts taking a
// scripted player from the title ("はじめから") over the map onto the new world, the
// confirmation accepted and the author's stage played with the player standing on its ground.
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/worldmap/worldmap.h"
#include "tests/e2e/fresh_project_fixture.h"
#include "tests/e2e/my_stage.h"
#include "tests/e2e/stage_dump.h"
#include "tests/support/editor_driver.h"
#include "tests/support/process_support.h"
#include "tests/support/real_input.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <dlgs.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char kWorldCaption[] = "ワールドマップ";
const char kEventPaletteCaption[] = "イベントパレット";
const char kEventCaption[] = "イベント";
const char kStageChooserTitle[] = "ステージファイルの選択";
const char kWorldMapFile[] = "data\\WorldMap.dat";
const char kWorldName[] = "MyWorld";
// The empty border of cells the Game puts around a stage on every side.
constexpr int32_t kBorderCells = 10;

enum {
    IDC_VIEW = 1006,
    IDC_WORLD_NAME = 1255,
    IDC_START_STAGE = 1247,
    IDC_BROWSE = 1248,
    IDC_WORLD_NUMBER = 1245,
    IDC_EVENT_OK = 1000,
};

// Scenes and their states that the script waits for and the state files name.
enum { TITLE_SCENE = 0, TITLE_MENU = 1, WORLD_MAP_SCENE = 1, WORLD_CURSOR = 1, WORLD_CONFIRM = 2 };
enum { STAGE_SCENE = 4, STAGE_PLAY = 2 };
// The start type of a game begun by "はじめから".
enum { START_NEW_GAME = 0 };
// Play frames of the stage before the standing player is watched, and the frames watched (each
// one dumped).
enum { SETTLE_FRAMES = 60, WATCH_FRAMES = 60 };

// A menu item chosen by keys: Alt pressed and released (the menu bar of the window in front),
// then the mnemonic of each menu on the way and of the item.
void MenuKeys(const char* lpMnemonics)
{
    PressKey(VK_MENU);
    for (const char* lp = lpMnemonics; *lp; lp++) PressKey(static_cast<WORD>(*lp));
}

// A window brought to the front before keys go to it: a click on the middle of its title bar, as
// the author makes it active (the system gives the foreground to a tool window beside it otherwise).
void Front(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    const int y = rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    Click((rc.left + rc.right) / 2, y, false);
    // The keys that follow go to the window in front: the activation settles first, and the window
    // must still be in front then (a busy Editor may bring a palette beside it forward after the click,
    // and the menu keys would reach the palette).
    EXPECT_TRUE(BringToFront(hWnd)) << "\"" << WindowText(hWnd) << "\" is not in front after a click on its title";
}

// The middle of a control on the screen, clicked with the left button.
void ClickControl(HWND hControl)
{
    RECT rc = {};
    GetWindowRect(hControl, &rc);
    Click((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, false);
}

// The screen point at the middle of a map cell in the world map editor's view (not scrolled).
POINT CellPoint(HWND hWorld, int32_t x, int32_t y)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hWorld, IDC_VIEW), &rc);
    return POINT{rc.left + 32 * x + 16, rc.top + 32 * y + 16};
}

// A shown popup menu of the process (a window of the menu class).
HWND FindPopupMenu(DWORD nPid)
{
    for (HWND h : ProcessWindows(nPid, "#32768"))
        if (IsWindowVisible(h)) return h;
    return nullptr;
}

// The name typed into the file dialog's emptied name box, then Enter; true when it went away.
bool TypeIntoFileDialog(HWND hDlg, const std::string& name)
{
    Front(hDlg);
    HWND hName = GetDlgItem(hDlg, cmb13);
    if (!hName) hName = GetDlgItem(hDlg, edt1);
    SetControlText(hName, "");
    TypeText(name);
    PressKey(VK_RETURN);
    return WaitGone(hDlg);
}

class AuthoringWorld : public cFreshProjectTest {
protected:
    // The Editor started on the fresh project, the data-folder question answered Yes by a click on
    // its button; the stage editor (a visible dialog of the process owned by the frame); null on
    // failure.
    HWND StartEditor()
    {
        cEditorDriver& editor = NewEditor();
        if (!editor.Start()) {
            ADD_FAILURE() << "the Editor did not start";
            return nullptr;
        }
        const MSGBOXSEEN box = editor.WaitForBox();
        if (!box.hWnd) {
            ADD_FAILURE() << editor.TimeoutReport("no data-folder question");
            return nullptr;
        }
        EXPECT_EQ(box.caption, "デフォルトデータ作成の確認");
        Front(box.hWnd);
        ClickControl(GetDlgItem(box.hWnd, IDYES));
        if (!WaitGone(box.hWnd)) {
            ADD_FAILURE() << "the question stayed";
            return nullptr;
        }
        HWND hFrame = WaitForWindow(editor.Pid(), "Tessaroy4", "テッサロイ4", false);
        HWND hStageEditor = nullptr;
        WaitUntil([&] {
            for (HWND h : ProcessWindows(editor.Pid(), "#32770"))
                if (IsWindowVisible(h) && !IsMessageBox(h) && GetWindow(h, GW_OWNER) == hFrame) hStageEditor = h;
            return hStageEditor != nullptr;
        });
        if (!hStageEditor) {
            ADD_FAILURE() << editor.TimeoutReport("no stage editor");
            return nullptr;
        }
        WaitInputIdle(editor.Process());
        return hStageEditor;
    }

    // The author's stage written as data\stg4\MyStage.stg4_420 with the records of the project
    // the Editor made; its player's walking height against blocks in *lpHeight.
    void LayMyStage(int32_t* lpHeight)
    {
        char szOld[MAX_PATH] = "";
        GetCurrentDirectoryA(sizeof szOld, szOld);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        const bool bRecords = g_EdDatabase.LoadAll() == 1 && g_EdCommonPalette.Load(COMMON_PALETTE_PATH) == 1 &&
                              g_EdPrjOption.Load(PRJ_OPTION_PATH) == 1 && LoadListFile(g_GValInfo, g_lpGValInfoPath) == 1;
        cEdStage stage;
        BuildMyStage(stage);
        const std::string path = "data\\stg4\\" + MyStageFileName();
        const bool bSaved = stage.Save(path.c_str()) == 1;
        SetCurrentDirectoryA(szOld);
        ASSERT_TRUE(bRecords) << "the project's records in data\\";
        ASSERT_TRUE(bSaved) << path;
        *lpHeight = stage.m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][1];
    }

    cEditorDriver& Editor() { return *m_lpEditor; }
};

TEST_F(AuthoringWorld, TheWorldMapLinksTheStageAndTheWholeGamePlaysIt)
{
    // The scripted player of the Game: at the title (its cursor on "はじめから") Z; on the map one
    // step right onto the new world, whose confirmation opens at once; up to "ステージに挑む" and
    // Z; in the stage, after the player settled, a dump of each of 61 frames; close.
    // Dumps 1 to 3 on the way, 4 to 64 in the stage.
    auto wait = [](int nScene, int nState) { return "wait:" + std::to_string(nScene) + "." + std::to_string(nState); };
    const std::string script = wait(TITLE_SCENE, TITLE_MENU) + ";5:DUMP;10:Z;" + wait(WORLD_MAP_SCENE, WORLD_CURSOR) +
                               ";5:DUMP;10:RIGHT;" + wait(WORLD_MAP_SCENE, WORLD_CONFIRM) + ";20:DUMP;25:UP;35:Z;" +
                               wait(STAGE_SCENE, STAGE_PLAY) + ";" + std::to_string(SETTLE_FRAMES) + "-" +
                               std::to_string(SETTLE_FRAMES + WATCH_FRAMES) + ":DUMP;" +
                               std::to_string(SETTLE_FRAMES + WATCH_FRAMES + 1) + ":CLOSE";
    const int nFirstWatch = 4, nDumps = nFirstWatch + WATCH_FRAMES;
    SetGameVariables(script);

    const HWND hStageEditor = StartEditor();
    ASSERT_NE(hStageEditor, nullptr);
    cEditorDriver& editor = Editor();
    int32_t nPlayerHeight = 0;
    LayMyStage(&nPlayerHeight);
    if (HasFatalFailure()) return;

    cEdWorldMap before;
    ASSERT_EQ(before.Load((m_dir / kWorldMapFile).c_str()), 1);
    // The cell right of the start: passable, free of events.
    const int32_t nCellX = before.m_nStartX + 1, nCellY = before.m_nStartY;
    ASSERT_EQ(before.GetEventAt(nCellX, nCellY), nullptr);
    const int32_t nChip = before.GetCells()[nCellX + (nCellY << before.m_nPitchShift)];
    ASSERT_EQ(before.m_ChipList[nChip].m_bBlocked, 0) << "the cell beside the start is passable";

    // "ツール" -> "ワールドマップ": the world map editor; Space: the event palette.
    Front(hStageEditor);
    MenuKeys("TW");
    const HWND hWorld = editor.WaitForWindow(kWorldCaption);
    ASSERT_NE(hWorld, nullptr);
    Front(hWorld);
    PressKey(VK_SPACE);
    ASSERT_NE(editor.WaitForWindow(kEventPaletteCaption), nullptr);

    // A right click on the cell; in its popup "新規作成" (the last item but one: End, Up, Enter).
    Front(hWorld);
    const POINT cell = CellPoint(hWorld, nCellX, nCellY);
    Click(cell.x, cell.y, true);
    std::string why;
    ASSERT_TRUE(WaitForAnswer(hWorld, [&] { return FindPopupMenu(editor.Pid()) != nullptr; }, &why))
        << "no popup menu after a right click on the cell: " << why;
    PressKey(VK_END);
    PressKey(VK_UP);
    PressKey(VK_RETURN);
    const HWND hEvent = editor.WaitForWindow(kEventCaption);
    ASSERT_NE(hEvent, nullptr);
    EXPECT_NE(ControlText(GetDlgItem(hEvent, IDC_WORLD_NUMBER)), "0") << "the world number assigned";

    // The world name typed; "参照": the stage chosen by typing its name in the real file dialog.
    ClickControl(GetDlgItem(hEvent, IDC_WORLD_NAME));
    // The keys go to the window in front when they are sent: the click's activation of the event
    // window first (a busy Editor may take a while to handle the click).
    EXPECT_TRUE(BringToFront(hEvent)) << "the event window did not come to the front for the world name";
    TypeText(kWorldName);
    // The keys wait in the Editor's input queue; a read of the text may come before them.
    EXPECT_TRUE(WaitUntil([&] { return ControlText(GetDlgItem(hEvent, IDC_WORLD_NAME)) == kWorldName; }))
        << ControlText(GetDlgItem(hEvent, IDC_WORLD_NAME));
    ClickControl(GetDlgItem(hEvent, IDC_BROWSE));
    HWND hChooser = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND h : ProcessWindows(editor.Pid(), "#32770"))
            if (IsWindowVisible(h) && WindowText(h) == kStageChooserTitle) hChooser = h;
        return hChooser != nullptr;
    })) << editor.TimeoutReport("no stage file dialog");
    ASSERT_TRUE(TypeIntoFileDialog(hChooser, MyStageFileName()));
    const std::string stagePath = "data\\stg4\\" + MyStageFileName();
    EXPECT_TRUE(WaitUntil([&] { return ControlText(GetDlgItem(hEvent, IDC_START_STAGE)) == stagePath; }))
        << ControlText(GetDlgItem(hEvent, IDC_START_STAGE));
    ClickControl(GetDlgItem(hEvent, IDC_EVENT_OK));
    ASSERT_TRUE(WaitGone(hEvent));

    // Ctrl+S, then "ファイル" -> "終了": no question, the stage editor back.
    Front(hWorld);
    const std::string mapPath = m_dir / kWorldMapFile;
    FILESTAMP stamp = StampOf(mapPath);
    CtrlKey('S');
    cEdWorldMap saved;
    EXPECT_TRUE(WaitForWrite(mapPath, stamp, [&] {
        return saved.Load(mapPath.c_str()) == 1 && saved.GetEventAt(nCellX, nCellY);
    })) << "the saved map holds no event on the cell";
    Front(hWorld);
    MenuKeys("FE");
    ASSERT_TRUE(WaitGone(hWorld));
    EXPECT_EQ(editor.FindWindowByCaption(kEventPaletteCaption), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(hStageEditor) && IsWindowEnabled(hStageEditor); }));

    // data\WorldMap.dat: the events as they were and the new world on the cell with the stage.
    ASSERT_EQ(saved.m_EventList.Count(), before.m_EventList.Count() + 1);
    const cEdWorldEvent* lpEvent = saved.GetEventAt(nCellX, nCellY);
    ASSERT_NE(lpEvent, nullptr);
    ASSERT_EQ(lpEvent->m_PageList.Count(), 1);
    const cEdWorldEventPage& page = lpEvent->m_PageList[0];
    EXPECT_EQ(page.m_nType, 0) << "ワールド";
    EXPECT_EQ(page.m_strWorldName, kWorldName);
    EXPECT_EQ(page.m_strStage, stagePath);
    EXPECT_NE(page.m_nWorldNo, 0);
    for (const cEdWorldEvent& other : before.m_EventList) {
        const cEdWorldEvent* lpOther = saved.GetEventAt(other.m_nX, other.m_nY);
        ASSERT_NE(lpOther, nullptr);
        EXPECT_NE(lpOther->m_PageList[0].m_nWorldNo, page.m_nWorldNo) << "a world number of its own";
    }

    // F7: the whole game, the scripted player on its way.
    Front(hStageEditor);
    PressKey(VK_F7);
    DWORD nGame = 0;
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<DWORD> games = GamesOf(editor.Pid());
        if (!games.empty()) nGame = games[0];
        return nGame != 0;
    })) << editor.TimeoutReport("no Game");
    m_vGames.push_back(nGame);
    HANDLE hGame = OpenProcess(SYNCHRONIZE, FALSE, nGame);
    ASSERT_NE(hGame, nullptr);
    const bool bEnded = WaitPumping(hGame, 3 * kTimeoutMs, "the Game to come to its script's close");
    CloseHandle(hGame);
    EXPECT_EQ(FindMessageBox(editor.Pid()), nullptr) << "a box in the Editor";
    int nLast = nDumps;
    while (nLast > 0 && !FileExists(DumpPath(nLast) + ".txt")) nLast--;
    ASSERT_TRUE(bEnded) << "the Game did not come to its script's close; its last dump (" << nLast << "):\n"
                        << ReadFileBytes(DumpPath(nLast) + ".txt");

    // The title with its cursor on "はじめから", the map with the marker at the start, the
    // confirmation with the marker on the new world.
    std::map<std::string, std::string> title = GameState(1), map = GameState(2), confirm = GameState(3);
    EXPECT_EQ(title["scene"], std::to_string(TITLE_SCENE));
    EXPECT_EQ(title["cursor"], "0,0");
    EXPECT_EQ(title["stage"], "") << "the whole game: no stage on the command line";
    EXPECT_EQ(map["starttype"], std::to_string(START_NEW_GAME)) << "はじめから";
    EXPECT_EQ(map["scene"], std::to_string(WORLD_MAP_SCENE));
    EXPECT_EQ(map["state"], std::to_string(WORLD_CURSOR));
    EXPECT_EQ(map["mapx"] + "," + map["mapy"], std::to_string(before.m_nStartX) + "," + std::to_string(before.m_nStartY));
    EXPECT_EQ(confirm["scene"], std::to_string(WORLD_MAP_SCENE));
    EXPECT_EQ(confirm["state"], std::to_string(WORLD_CONFIRM));
    EXPECT_EQ(confirm["mapx"] + "," + confirm["mapy"], std::to_string(nCellX) + "," + std::to_string(nCellY));

    // The author's stage plays: its path in the state, the player standing on the ground's top,
    // alive, at one height over the watched frames. Standing, it keeps the fraction of its y
    // (a landing moves it by whole dots), so gravity takes it a little into the ground now and
    // then and it lands anew: its whole-dot bottom stays on the ground's top, and its vertical
    // speed is only what gravity gathered since the last landing (0 at a landing, never a dot).
    const int32_t nGroundTop = (MYSTAGE_GROUND_ROW + kBorderCells) * 32;
    int32_t nFirstY = -1, nLandings = 0;
    double dLastVy = -1;
    for (int k = nFirstWatch; k <= nDumps; k++) {
        SCOPED_TRACE("dump " + std::to_string(k));
        std::map<std::string, std::string> state = GameState(k);
        EXPECT_EQ(state["scene"] + "." + state["state"], std::to_string(STAGE_SCENE) + "." + std::to_string(STAGE_PLAY));
        EXPECT_EQ(state["stagekey"], "data\\stg4\\" + MYSTAGESTEPS().strName + ".");
        const std::string text = StageState(k);
        const DUMPOBJECT player = DumpObject(text, "player");
        ASSERT_TRUE(player.bFound) << text;
        const int32_t y = static_cast<int32_t>(player.y);
        EXPECT_EQ(y + nPlayerHeight, nGroundTop) << "bottom on the ground's top; y " << player.y;
        EXPECT_GE(player.vy, 0.0);
        EXPECT_LT(player.vy, 1.0);
        EXPECT_FALSE(player.bDead);
        if (nFirstY < 0) nFirstY = y;
        EXPECT_EQ(y, nFirstY) << "the same height";
        nLandings += player.vy < dLastVy;
        dLastVy = player.vy;
    }
    EXPECT_GT(nLandings, 0) << "the ground never stopped the player's fall";
    EXPECT_TRUE(GamesOf(editor.Pid()).empty()) << "a Game left running";
}

}  // namespace
