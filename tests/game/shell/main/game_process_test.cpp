// The Game program as a process: each test lays out a small project (database, system data,
// world map, the bitmaps of the first scene, System.ini), starts Game.exe in it, talks to it
// through windows and messages and waits for it to end (every wait is bounded; a Game that does
// not end in time is ended by the test and the test fails).
#include "tests/game/shell/main/game_process_fixture.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

// After some frames the back buffer shows the first scene (its text on the scene background)
// and, with ShowFps on, the frame-rate text at the bottom right; in both screen back ends.
TEST_F(GameProcess, FirstFramesShowTheTitleSceneAndTheFrameRate)
{
    WriteTrueColourPalette();  // the menu's transparent column shows the title picture
    for (int bDirect3D : {0, 1}) {
        SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
        SetIni(std::string("Direct3D=") + (bDirect3D ? "1" : "0") + "\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=1\nExit\n");
        GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "80"}});
        ASSERT_EQ(WaitExit(g), 0);
        EXPECT_EQ(State()["scene"], "0");
        const DUMP d = ReadDump(File("GameDump.bmp"));
        ASSERT_EQ(d.w, 640);
        ASSERT_EQ(d.h, 480);
        const uint32_t nBack = d.At(300, 300);
        EXPECT_EQ(CountOther(d, 0, 100, 640, 440, nBack), 0) << "the middle of the screen is the background";
        EXPECT_EQ(State()["state"], "1") << "the title's menu";
        EXPECT_GT(CountOther(d, 495, 463, 640, 480, nBack), 30) << "the frame-rate text";
        EXPECT_EQ(CountOther(d, 300, 440, 490, 480, nBack), 0) << "nothing left of the frame-rate text";
    }
}

// A stage on the command line is played in the stage scene: after the fade-in its start display
// shows "READY" from the word sheet over the stage, here its floor of blocks on the empty colour;
// in both screen back ends.
TEST_F(GameProcess, StageStartShowsReady)
{
    WriteStage("data\\stg4\\Plain.stg4_420");
    for (int bDirect3D : {0, 1}) {
        SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
        SetIni(std::string("Direct3D=") + (bDirect3D ? "1" : "0") + "\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n");
        GAMEPROC& g = Start("data\\stg4\\Plain.stg4_420", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "70"}});
        ASSERT_EQ(WaitExit(g), 0);
        EXPECT_EQ(State()["scene"], "4");
        EXPECT_EQ(State()["testplay"], "1");
        EXPECT_EQ(File("GameDump.bmp.stage.txt").rfind("state=1 ", 0), 0u) << "the stage's state: READY";
        const DUMP d = ReadDump(File("GameDump.bmp"));
        ASSERT_EQ(d.w, 640);
        ASSERT_EQ(d.h, 480);
        const uint32_t nBack = d.At(5, 5);  // the empty colour (16) as the screen shows it
        const uint32_t nReady = 0xC86428;   // colour 200 of the word sheet
        const uint32_t nBlock = 0xCA6528;   // colour 202 of the block sheet
        EXPECT_NE(nBack, nReady);
        EXPECT_EQ(CountOther(d, 280, 224, 360, 256, nReady), 0) << "READY";
        EXPECT_EQ(CountOther(d, 0, 0, 640, 224, nBack), 0) << "above it, the empty colour";
        const uint32_t nPlayer = 0xCB6528;  // colour 203 of the character sheet
        EXPECT_EQ(CountOther(d, 0, 256, 640, 352, nBack), 0) << "below it, down to the player";
        EXPECT_EQ(CountOther(d, 64, 352, 96, 384, nPlayer), 0) << "the player standing on the floor in cell (2, 11)";
        EXPECT_EQ(CountOther(d, 0, 352, 64, 384, nBack) + CountOther(d, 96, 352, 640, 384, nBack), 0)
            << "beside the player";
        EXPECT_EQ(CountOther(d, 0, 384, 640, 416, nBlock), 0) << "the floor, block by block";
        EXPECT_EQ(CountOther(d, 0, 416, 640, 448, nBack), 0) << "under the floor";
        EXPECT_EQ(CountOther(d, 0, 224, 280, 256, nBack) + CountOther(d, 360, 224, 640, 256, nBack), 0)
            << "beside it (no STAGE)";
    }
}

TEST_F(GameProcess, FrameRateTextOnlyWithShowFps)
{
    SetIni("Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n");
    GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "20"}, {"TS_GAME_TEST_ERRORLOG", "1"}});
    ASSERT_EQ(WaitExit(g), 0) << File("Report_Game.txt") << File("EC_Game.txt");
    const DUMP d = ReadDump(File("GameDump.bmp"));
    ASSERT_EQ(d.w, 640) << File("Report_Game.txt") << File("EC_Game.txt");
    EXPECT_EQ(CountOther(d, 400, 440, 640, 480, d.At(300, 300)), 0);
}

// A second start shows the box and ends with 0; the first runs on until it is closed.
TEST_F(GameProcess, SecondStartIsRefused)
{
    GAMEPROC& first = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "5"}, {"TS_GAME_TEST_AFTER", "run"}});
    HWND hFirst = WaitForWindow(first.pi.dwProcessId, "Tessaroy4", nullptr, true);
    ASSERT_NE(hFirst, nullptr);
    GAMEPROC& second = Start("", SW_SHOWNORMAL);
    HWND hBox = WaitForWindow(second.pi.dwProcessId, nullptr, "二重起動", true);
    ASSERT_NE(hBox, nullptr);
    char szText[256] = "";
    GetDlgItemTextA(hBox, 0xFFFF, szText, sizeof(szText));
    EXPECT_STREQ(szText, "既に起動しています");
    PostMessageA(hBox, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitExit(second), 0);
    EXPECT_EQ(WaitForSingleObject(first.pi.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the first Game runs on";
    PostMessageA(hFirst, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitExit(first), 0);
}

namespace {

struct NOTICE {
    ULONG_PTR nKind;
    DWORD nBytes;
    int32_t nPayload;
    bool bFromWindow;
};
std::vector<NOTICE> s_notices;

LRESULT CALLBACK EditorWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_COPYDATA) {
        const COPYDATASTRUCT* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        int32_t n = 0;
        if (cds->cbData == 4) std::memcpy(&n, cds->lpData, 4);
        s_notices.push_back({cds->dwData, cds->cbData, n, wParam != 0});
        return 1;
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

}  // namespace

// Started by the Editor (SW_SHOW), the Game sends the start notice (kind 1, from its window) and
// the exit notice (kind 0), each with a 4-byte payload; started otherwise it sends nothing.
TEST_F(GameProcess, NoticesToTheEditorOnlyWhenShownWithSwShow)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = EditorWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Tessaroy4";
    RegisterClassA(&wc);
    HWND hEditor = CreateWindowA("Tessaroy4", "テッサロイ4", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                 wc.hInstance, nullptr);
    ASSERT_NE(hEditor, nullptr);

    s_notices.clear();
    GAMEPROC& g = Start("", SW_SHOW, {{"TS_GAME_TEST_FRAMES", "5"}});
    EXPECT_EQ(WaitExit(g), 0);
    PumpFor(100);
    ASSERT_EQ(s_notices.size(), 2u);
    EXPECT_EQ(s_notices[0].nKind, 1u);
    EXPECT_EQ(s_notices[0].nBytes, 4u);
    EXPECT_EQ(s_notices[0].nPayload, 1);
    EXPECT_TRUE(s_notices[0].bFromWindow);
    EXPECT_EQ(s_notices[1].nKind, 0u);
    EXPECT_EQ(s_notices[1].nBytes, 4u);
    EXPECT_EQ(s_notices[1].nPayload, 1);
    EXPECT_FALSE(s_notices[1].bFromWindow);

    s_notices.clear();
    GAMEPROC& g2 = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "5"}});
    EXPECT_EQ(WaitExit(g2), 0);
    PumpFor(100);
    EXPECT_TRUE(s_notices.empty());
    DestroyWindow(hEditor);
    UnregisterClassA("Tessaroy4", wc.hInstance);
}

// The command line names a stage: the newest version starts directly in the stage scene; a
// missing or over-long one is reported and the title starts.
TEST_F(GameProcess, StageOnTheCommandLine)
{
    WriteFileBytes(m_dir / "data\\stg4\\Forest.stg4_001", "old");
    WriteStage("data\\stg4\\Forest.stg4_012");
    WriteFileBytes(m_dir / "data\\stg4\\Forest.stg4_007", "middle");
    struct STAGECASE {
        const char* lpName;
        std::string strArg;
        const char* lpScene;
        const char* lpTestPlay;
        const char* lpStage;
        const char* lpReport;
    };
    const std::string longPath = "data\\stg4\\" + std::string(300, 'x') + ".stg4";
    const STAGECASE cases[] = {
        {"any version of an existing stage", "data\\stg4\\Forest.stg4_001", "4", "1", "data\\stg4\\Forest.stg4_012",
         nullptr},
        {"a missing stage", "data\\stg4\\Desert.stg4_420", "0", "0", "",
         "「data\\stg4\\Desert.stg4_420」の読み込みに失敗しました！"},
        {"an over-long path", longPath, "0", "0", "", "の読み込みに失敗しました！"},
    };
    for (const STAGECASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        GAMEPROC& g = Start(c.strArg, SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "5"}});
        ASSERT_EQ(WaitExit(g), 0);
        std::map<std::string, std::string> state = State();
        EXPECT_EQ(state["scene"], c.lpScene);
        EXPECT_EQ(state["testplay"], c.lpTestPlay);
        EXPECT_EQ(state["stage"], c.lpStage);
        if (c.lpReport) {
            EXPECT_NE(File("Report_Game.txt").find(c.lpReport), std::string::npos);
        }
    }
}

namespace {

// Positions of the lines in the error log, in the order asked; -1 for a missing one.
std::vector<long> LinePositions(const std::string& log, const std::vector<std::string>& lines)
{
    std::vector<long> v;
    for (const std::string& line : lines) {
        const size_t n = log.find(line);
        v.push_back(n == std::string::npos ? -1 : static_cast<long>(n));
    }
    return v;
}

const std::vector<std::string> kCloseOrder = {"WM_CLOSE 成功！", "GameLoop WM_QUIT!", "thGame.Exit()", "WM_DESTROY",
                                              "UnInitGame後", "ReleaseMutex後"};

void ExpectInOrder(const std::string& log)
{
    const std::vector<long> pos = LinePositions(log, kCloseOrder);
    for (size_t i = 0; i < pos.size(); i++) {
        EXPECT_GE(pos[i], 0) << kCloseOrder[i];
        if (i > 0) {
            EXPECT_GT(pos[i], pos[i - 1]) << kCloseOrder[i] << " after " << kCloseOrder[i - 1];
        }
    }
}

}  // namespace

// Esc and WM_CLOSE end the running Game in order, and the process ends.
TEST_F(GameProcess, EscAndCloseShutDownInOrder)
{
    for (UINT nMsg : {static_cast<UINT>(WM_KEYDOWN), static_cast<UINT>(WM_CLOSE)}) {
        SCOPED_TRACE(nMsg == WM_CLOSE ? "WM_CLOSE" : "Esc");
        GAMEPROC& g = Start("", SW_SHOWNORMAL,
                            {{"TS_GAME_TEST_FRAMES", "10"}, {"TS_GAME_TEST_AFTER", "run"}, {"TS_GAME_TEST_ERRORLOG", "1"}});
        HWND hWnd = WaitForWindow(g.pi.dwProcessId, "Tessaroy4", nullptr, true);
        ASSERT_NE(hWnd, nullptr);
        // Frames are running once the dump exists.
        WaitFor("the test mode's dump GameDump.bmp.txt", [&] { return FileExists(m_dir / "GameDump.bmp.txt"); });
        ASSERT_TRUE(FileExists(m_dir / "GameDump.bmp.txt"));
        PostMessageA(hWnd, nMsg, nMsg == WM_KEYDOWN ? VK_ESCAPE : 0, 0);
        EXPECT_EQ(WaitExit(g), 0);
        ExpectInOrder(File("EC_Game.txt"));
        DeleteFileA((m_dir / "GameDump.bmp.txt").c_str());
    }
}

// The game thread keeps sending requests to the main thread while the Game closes: the requests
// are answered, the thread ends by itself (well before the threads' give-up time of 10 s), and
// nothing is reported as left running.
TEST_F(GameProcess, WorkerInARequestIsReleasedWhenClosing)
{
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_FRAMES", "5"}, {"TS_GAME_TEST_AFTER", "sounds"}, {"TS_GAME_TEST_ERRORLOG", "1"}});
    HWND hWnd = WaitForWindow(g.pi.dwProcessId, "Tessaroy4", nullptr, true);
    ASSERT_NE(hWnd, nullptr);
    WaitFor("the test mode's dump GameDump.bmp.txt", [&] { return FileExists(m_dir / "GameDump.bmp.txt"); });
    PumpFor(300);
    const DWORD nClose = GetTickCount();
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitExit(g), 0);
    EXPECT_LT(GetTickCount() - nClose, ScaledMs(5000));
    ExpectInOrder(File("EC_Game.txt"));
    EXPECT_EQ(File("Report_Game.txt").find("did not stop"), std::string::npos);
}

// A project file damaged, or of a newer program: the real Game stops its start with that file's
// box (a newer file's reader names the version first) and ends; the file is left byte for byte with
// nothing beside it.
TEST_F(GameProcess, AnUnreadableProjectFileStopsTheStartAndIsLeftAsItIs)
{
    struct CASE {
        const char* lpPath;
        const char* lpBox;  // the last box
        size_t nBoxes;      // of a damaged file (a newer one's reader names the version first)
    };
    const CASE cases[] = {
        {"data\\System.dat", "data\\System.dat の読み込みに失敗…", 1},
        {"data\\WorldMap.dat", "data\\WorldMap.dat のロードに失敗！", 1},
        {"data\\CommonPalette.cplt4", "data\\CommonPalette.cplt4 のロードに失敗！", 1},
        // The database names the file, then the database.
        {"data\\database\\Sound.dat", "データベースの読み込みに失敗…", 2},
    };
    auto le32 = [](int32_t n) { return std::string(reinterpret_cast<const char*>(&n), 4); };
    for (const CASE& c : cases) {
        const std::string path = m_dir / c.lpPath;
        const std::string good = ReadFileBytes(path);
        ASSERT_GT(good.size(), 8u) << c.lpPath;
        for (bool bNewer : {false, true}) {
            SCOPED_TRACE(std::string(c.lpPath) + (bNewer ? ", newer" : ", damaged"));
            const std::string bytes = bNewer ? le32(421) + good.substr(4) : le32(420) + le32(-5);
            WriteFileBytes(path, bytes);
            GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "5"}});
            std::vector<std::string> boxes;
            for (;;) {
                const MSGBOXSEEN box = WaitForMessageBox(g.pi.dwProcessId, kTimeoutMs, g.pi.hProcess);
                if (!box.hWnd) break;
                boxes.push_back(box.text);
                if (!AnswerMessageBox(box.hWnd, IDOK) || boxes.size() > 4) break;
            }
            EXPECT_EQ(WaitExit(g), 0);
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.back(), c.lpBox);
            std::string all;
            for (const std::string& text : boxes) all += "[" + text + "]";
            EXPECT_EQ(boxes.size(), c.nBoxes + (bNewer ? 1 : 0)) << all;
            if (bNewer) {
                EXPECT_NE(boxes.front().find("このファイルは新しいバージョン（421）のプログラムで保存されています。"),
                          std::string::npos)
                    << all;
            }
            EXPECT_TRUE(ReadFileBytes(path) == bytes) << "the file is left as it is";
            EXPECT_FALSE(FileExists(path + ".damaged"));
        }
        WriteFileBytes(path, good);
    }
}

// Without data\ the factory copy default\ is offered: Yes copies it and the Game starts, No ends
// the start with the report of the missing folder.
TEST_F(GameProcess, DataFolderFromTheFactoryCopy)
{
    for (int bYes : {1, 0}) {
        SCOPED_TRACE(bYes ? "Yes" : "No");
        RemoveDirectoryTree(m_dir / "default");
        if (FileExists(m_dir / "data")) {
            ASSERT_TRUE(MoveFileA((m_dir / "data").c_str(), (m_dir / "default").c_str()));
        }
        GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "5"}});
        HWND hBox = WaitForWindow(g.pi.dwProcessId, nullptr, "デフォルトデータ作成の確認", true);
        ASSERT_NE(hBox, nullptr);
        PostMessageA(hBox, WM_COMMAND, bYes ? IDYES : IDNO, 0);
        if (!bYes) {
            HWND hError = WaitForWindow(g.pi.dwProcessId, nullptr, "エラー", true);
            ASSERT_NE(hError, nullptr);
            PostMessageA(hError, WM_COMMAND, IDOK, 0);
        }
        EXPECT_EQ(WaitExit(g), 0);
        EXPECT_EQ(FileExists(m_dir / "data\\System.dat"), bYes != 0);
        EXPECT_EQ(FileExists(m_dir / "GameDump.bmp"), bYes != 0);
        if (!bYes) {
            EXPECT_NE(File("Report_Game.txt").find("「data」フォルダの作成に失敗"), std::string::npos);
        }
        DeleteFileA((m_dir / "GameDump.bmp").c_str());
        if (bYes) RemoveDirectoryTree(m_dir / "data");
        MoveFileA((m_dir / "default").c_str(), (m_dir / "data").c_str());
    }
}

// A close request that arrives while the main thread runs a modal loop for the game thread (the
// stage file chooser) is kept: the chooser is closed, the game thread's request answered, and the
// Game then ends in order.
TEST_F(GameProcess, CloseDuringAModalLoopIsKept)
{
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_FRAMES", "5"}, {"TS_GAME_TEST_AFTER", "openstage"}, {"TS_GAME_TEST_ERRORLOG", "1"}});
    HWND hChooser = WaitForWindow(g.pi.dwProcessId, nullptr, "ステージファイルの選択", true);
    ASSERT_NE(hChooser, nullptr);
    HWND hWnd = FindProcessWindow(g.pi.dwProcessId, "Tessaroy4", nullptr);
    ASSERT_NE(hWnd, nullptr);
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitExit(g), 0);
    const std::string log = File("EC_Game.txt");
    ExpectInOrder(log);
    EXPECT_EQ(log.find("WM_CLOSE 成功！"), log.rfind("WM_CLOSE 成功！")) << "one shut-down";
}

// The test mode's script: a section that waits until the stage plays, dumps at frames counted from
// there, and the close it asks for.
TEST_F(GameProcess, ScriptWaitsForAStateDumpsAndCloses)
{
    WriteStage("data\\stg4\\Script.stg4_420");
    GAMEPROC& g = Start("data\\stg4\\Script.stg4_420", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", "wait:4.2;3:DUMP;10-12:RIGHT;12:DUMP;20:CLOSE"}});
    EXPECT_EQ(WaitExit(g), 0);
    std::map<std::string, std::string> dumps[2] = {ScriptState(1), ScriptState(2)};
    for (std::map<std::string, std::string>& state : dumps) {
        EXPECT_EQ(state["scene"], "4");
        EXPECT_EQ(state["state"], "2");
        EXPECT_EQ(state["inputsection"], "1");
    }
    EXPECT_EQ(dumps[0]["inputframe"], "3");
    EXPECT_EQ(dumps[1]["inputframe"], "12");
    EXPECT_FALSE(File("GameDump_1.bmp").empty());
    EXPECT_FALSE(File("GameDump_1.bmp.stage.txt").empty());
    // The player walked right between the two dumps.
    EXPECT_NE(File("GameDump_1.bmp.stage.txt"), File("GameDump_2.bmp.stage.txt"));
}
