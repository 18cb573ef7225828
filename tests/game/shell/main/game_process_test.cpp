// The Game program as a process: each test lays out a small project (database, system data,
// world map, the bitmaps of the first scene, System.ini), starts Game.exe in it, talks to it
// through windows and messages and waits for it to end (every wait is bounded; a Game that does
// not end in time is ended by the test and the test fails).
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "model/record/version.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const DWORD kTimeoutMs = 60000;

std::string GamePath()
{
    char sz[MAX_PATH];
    GetModuleFileNameA(nullptr, sz, sizeof(sz));
    std::string path = sz;
    return path.substr(0, path.find_last_of('\\') + 1) + "Game.exe";
}

// Pumps this thread's messages while waiting for the handle; false on timeout.
bool WaitPumping(HANDLE h, DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    for (;;) {
        const DWORD nLeft = nMs - (GetTickCount() - nStart);
        if (GetTickCount() - nStart >= nMs) return false;
        const DWORD r = MsgWaitForMultipleObjects(1, &h, FALSE, nLeft, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) return true;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

void PumpFor(DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < nMs) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(5);
    }
}

struct GAMEPROC {
    PROCESS_INFORMATION pi = {};
    bool bRunning = false;
};

// The window of a class (and title, when given) that belongs to the process.
HWND FindProcessWindow(DWORD nPid, const char* lpClass, const char* lpTitle)
{
    struct FIND {
        DWORD nPid;
        const char* lpClass;
        const char* lpTitle;
        HWND hFound;
    } find = {nPid, lpClass, lpTitle, nullptr};
    EnumWindows(
        [](HWND h, LPARAM l) -> BOOL {
            FIND* f = reinterpret_cast<FIND*>(l);
            DWORD nPid = 0;
            GetWindowThreadProcessId(h, &nPid);
            if (nPid != f->nPid) return TRUE;
            char szClass[64] = "", szTitle[256] = "";
            GetClassNameA(h, szClass, sizeof(szClass));
            GetWindowTextA(h, szTitle, sizeof(szTitle));
            if (f->lpClass && strcmp(szClass, f->lpClass) != 0) return TRUE;
            if (f->lpTitle && strcmp(szTitle, f->lpTitle) != 0) return TRUE;
            f->hFound = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

HWND WaitForWindow(DWORD nPid, const char* lpClass, const char* lpTitle, bool bVisible)
{
    const DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < kTimeoutMs) {
        HWND h = FindProcessWindow(nPid, lpClass, lpTitle);
        if (h && (!bVisible || IsWindowVisible(h))) return h;
        PumpFor(20);
    }
    return nullptr;
}

void RemoveDirectoryTree(const std::string& path)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveDirectoryTree(path + "\\" + name);
            } else {
                DeleteFileA((path + "\\" + name).c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(path.c_str());
}

class GameProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof(m_szOldDir), m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        MakeProject();
        SetCurrentDirectoryA(m_szOldDir);
    }
    void TearDown() override
    {
        for (GAMEPROC* lp : m_vStarted) End(*lp);
        for (const char* lpVar : {"TS_GAME_TEST_FRAMES", "TS_GAME_TEST_DUMP", "TS_GAME_TEST_AFTER",
                                  "TS_GAME_TEST_ERRORLOG"})
            SetEnvironmentVariableA(lpVar, nullptr);
    }

    void MakeProject()
    {
        g_nDataVersion = DATA_VERSION_CURRENT;
        for (const char* lp : {"data", "data\\database", "data\\stg4", "bmp", "bmp\\plt"}) CreateDirectoryA(lp, nullptr);
        cEdDatabase db;
        db.SetDefault();
        ASSERT_EQ(db.SaveAll(), 1);
        cEdSystem sys;
        ASSERT_EQ(sys.Save("data\\System.dat"), 1);
        cEdWorldMap map;
        ASSERT_EQ(map.Save("data\\WorldMap.dat"), 1);
        cEdPalette palette;
        ASSERT_EQ(palette.Save("data\\CommonPalette.cplt4"), 1);
        std::vector<TESTRGB> colors(256);
        for (int i = 0; i < 256; i++) colors[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), 40};
        colors[16] = {0, 0, 64};     // the scenes' background
        colors[241] = {255, 255, 255};  // text
        colors[240] = {255, 0, 0};      // box frames
        WriteBmp8("bmp\\plt\\Palette.bmp", 16, 16, colors, [](int x, int y) { return static_cast<uint8_t>(16 * y + x); });
        for (const char* lp : {"bmp\\Debug.bmp", "bmp\\Title.bmp", "bmp\\GameMode.bmp", "bmp\\Accessory.bmp",
                               "bmp\\Window.bmp", "bmp\\Symbol.bmp"})
            WriteBmp8(lp, 64, 64, colors, [](int, int) { return static_cast<uint8_t>(16); });
        // The sheets a stage needs; the word sheet has "STAGE" in colour 201 and "READY" in 200.
        // Every block cell in colour 202.
        WriteBmp8("bmp\\Block.bmp", 480, 480, colors, [](int, int) { return static_cast<uint8_t>(202); });
        // Every character cell in colour 203.
        WriteBmp8("bmp\\Character1.bmp", 480, 480, colors, [](int, int) { return static_cast<uint8_t>(203); });
        for (const char* lp : { "bmp\\Shot.bmp", "bmp\\Item.bmp",
                               "bmp\\Item_Mini.bmp", "bmp\\Mark.bmp", "bmp\\StatusWindow.bmp"})
            WriteBmp8(lp, 64, 64, colors, [](int, int) { return static_cast<uint8_t>(16); });
        WriteBmp8("bmp\\Word.bmp", 320, 160, colors, [](int x, int y) {
            if (y < 32 && x < 128) return static_cast<uint8_t>(201);
            if (y < 32 && x >= 160 && x < 240) return static_cast<uint8_t>(200);
            return static_cast<uint8_t>(16);
        });
        SetIni("Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=1\nExit\n");
    }

    void SetIni(const std::string& text) { WriteFileBytes(m_dir / "System.ini", text); }

    // A playable stage written as the Game reads it: the player on a floor on row 12 of a 20 x 15
    // stage without background layers or status bar, the start display "READY" without "STAGE".
    enum { FLOOR_ROW = 12 };
    void WriteStage(const std::string& path)
    {
        const int32_t nSide = g_nModelSide;
        g_nModelSide = MODEL_GAME;
        cEdStage stage;
        stage.m_bShowStageNo = 0;
        stage.m_bShowReady = 1;
        stage.m_bStatusWindow = 0;
        stage.m_vBack.clear();
        ClearEntries(stage.m_vBlock);
        ClearEntries(stage.m_vChara);
        ClearEntries(stage.m_vItem);
        for (int16_t x = 0; x < stage.m_nWidth; x++) {
            cEdBlock floor;
            floor.m_nGraphic = 1;
            floor.m_nX = x;
            floor.m_nY = FLOOR_ROW;
            stage.m_vBlock.push_back(floor);
        }
        cEdChara player;
        player.m_nGraphic = 1;
        player.m_nControl = 0;
        player.m_nX = 2;
        player.m_nY = FLOOR_ROW - 1;
        stage.m_vChara.push_back(player);
        EXPECT_EQ(stage.Save((m_dir / path).c_str()), 1);
        g_nModelSide = nSide;
    }

    // Starts the Game in the project with the command line and show command.
    GAMEPROC& Start(const std::string& args, WORD nShow, const std::map<std::string, std::string>& env = {})
    {
        for (const auto& kv : env) SetEnvironmentVariableA(kv.first.c_str(), kv.second.c_str());
        std::string cmd = "\"" + GamePath() + "\"";
        if (!args.empty()) cmd += " " + args;
        std::vector<char> buf(cmd.begin(), cmd.end());
        buf.push_back(0);
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = nShow;
        GAMEPROC* lp = new GAMEPROC;
        m_vOwned.emplace_back(lp);
        m_vStarted.push_back(lp);
        lp->bRunning = CreateProcessA(nullptr, buf.data(), nullptr, nullptr, FALSE, 0, nullptr, m_dir.Path().c_str(),
                                      &si, &lp->pi) != 0;
        for (const auto& kv : env) SetEnvironmentVariableA(kv.first.c_str(), nullptr);
        EXPECT_TRUE(lp->bRunning) << cmd;
        return *lp;
    }

    // Waits for the end (pumping messages); the exit code, or -1 after ending it by force.
    int WaitExit(GAMEPROC& g)
    {
        if (!g.bRunning) return -1;
        int nCode = -1;
        if (WaitPumping(g.pi.hProcess, kTimeoutMs)) {
            DWORD n = 0;
            GetExitCodeProcess(g.pi.hProcess, &n);
            nCode = static_cast<int>(n);
        } else {
            ADD_FAILURE() << "the Game did not end in time";
            TerminateProcess(g.pi.hProcess, 99);
            WaitForSingleObject(g.pi.hProcess, 5000);
        }
        End(g);
        return nCode;
    }

    void End(GAMEPROC& g)
    {
        if (!g.bRunning) return;
        if (WaitForSingleObject(g.pi.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(g.pi.hProcess, 99);
            WaitForSingleObject(g.pi.hProcess, 5000);
        }
        CloseHandle(g.pi.hProcess);
        CloseHandle(g.pi.hThread);
        g.bRunning = false;
    }

    std::string File(const char* lpName) { return ReadFileBytes(m_dir / lpName); }

    // The state file of the test mode as key -> value.
    std::map<std::string, std::string> State()
    {
        std::map<std::string, std::string> state;
        const std::string text = File("GameDump.bmp.txt");
        size_t nPos = 0;
        while (nPos < text.size()) {
            size_t nEnd = text.find('\n', nPos);
            if (nEnd == std::string::npos) nEnd = text.size();
            const std::string line = text.substr(nPos, nEnd - nPos);
            const size_t nEq = line.find('=');
            if (nEq != std::string::npos) state[line.substr(0, nEq)] = line.substr(nEq + 1);
            nPos = nEnd + 1;
        }
        return state;
    }

    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = "";
    std::vector<std::unique_ptr<GAMEPROC>> m_vOwned;
    std::vector<GAMEPROC*> m_vStarted;
};

// A 24-bit BMP as rows of 0xRRGGBB from the top.
struct DUMP {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

DUMP ReadDump(const std::string& bytes)
{
    DUMP d;
    if (bytes.size() < 54 || bytes[0] != 'B') return d;
    auto u32 = [&](size_t o) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[o]) | static_cast<uint8_t>(bytes[o + 1]) << 8 |
                                     static_cast<uint8_t>(bytes[o + 2]) << 16 | static_cast<uint8_t>(bytes[o + 3]) << 24);
    };
    d.w = static_cast<int>(u32(18));
    d.h = static_cast<int>(u32(22));
    const size_t nRow = static_cast<size_t>((d.w * 3 + 3) & ~3);
    if (bytes.size() < 54 + nRow * d.h) return DUMP();
    d.px.resize(static_cast<size_t>(d.w) * d.h);
    for (int y = 0; y < d.h; y++) {
        const size_t o = 54 + nRow * (d.h - 1 - y);
        for (int x = 0; x < d.w; x++) {
            const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data()) + o + x * 3;
            d.px[static_cast<size_t>(y) * d.w + x] = p[2] << 16 | p[1] << 8 | p[0];
        }
    }
    return d;
}

// Pixels in the rectangle that differ from the colour.
int CountOther(const DUMP& d, int x0, int y0, int x1, int y1, uint32_t color)
{
    int n = 0;
    for (int y = y0; y < y1 && y < d.h; y++)
        for (int x = x0; x < x1 && x < d.w; x++) n += d.At(x, y) != color;
    return n;
}

}  // namespace

// After some frames the back buffer shows the first scene (its text on the scene background)
// and, with ShowFps on, the frame-rate text at the bottom right; in both screen back ends.
TEST_F(GameProcess, FirstFramesShowTheTitleSceneAndTheFrameRate)
{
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
        EXPECT_GT(CountOther(d, 32, 32, 400, 48, nBack), 30) << "the scene's text";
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
        const DWORD nStart = GetTickCount();
        while (!FileExists(m_dir / "GameDump.bmp.txt") && GetTickCount() - nStart < kTimeoutMs) PumpFor(20);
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
    const DWORD nStart = GetTickCount();
    while (!FileExists(m_dir / "GameDump.bmp.txt") && GetTickCount() - nStart < kTimeoutMs) PumpFor(20);
    PumpFor(300);
    const DWORD nClose = GetTickCount();
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitExit(g), 0);
    EXPECT_LT(GetTickCount() - nClose, 5000u);
    ExpectInOrder(File("EC_Game.txt"));
    EXPECT_EQ(File("Report_Game.txt").find("did not stop"), std::string::npos);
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
