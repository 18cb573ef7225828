// The Game program as a process for the tests: a small project (database, system data, world
// map, the bitmaps of the first scene, System.ini) in a temporary folder, Game.exe started in it
// and waited for with bounded waits, and the back-buffer dump of its test mode read back.
#pragma once
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "model/record/version.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/game_dump.h"
#include "tests/support/process_support.h"
#include "tests/support/stage_build.h"
#include "tests/support/test_support.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <memory>
#include <vector>

inline std::string GamePath() { return ProgramBesideTest("Game.exe"); }

struct GAMEPROC {
    PROCESS_INFORMATION pi = {};
    bool bRunning = false;
};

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
                                  "TS_GAME_TEST_ERRORLOG", "TS_GAME_TEST_WAIT", "TS_GAME_TEST_TEXT",
                                  "TS_GAME_TEST_COUNT", "TS_GAME_TEST_INPUT"})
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
        const std::vector<TESTRGB> colors = Colors();
        WriteBmp8("bmp\\plt\\Palette.bmp", 16, 16, colors, [](int x, int y) { return static_cast<uint8_t>(16 * y + x); });
        for (const char* lp : {"bmp\\Debug.bmp", "bmp\\Accessory.bmp", "bmp\\Window.bmp", "bmp\\Symbol.bmp"})
            WriteBmp8(lp, 64, 64, colors, [](int, int) { return static_cast<uint8_t>(16); });
        // The title picture fills the screen; the menu picture has a strip for each of the seven entries.
        WriteBmp8("bmp\\Title.bmp", 640, 480, colors, [](int, int) { return static_cast<uint8_t>(16); });
        WriteBmp8("bmp\\GameMode.bmp", 64, 224, colors, [](int, int) { return static_cast<uint8_t>(16); });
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

    // The colour table of every bitmap of the project: colour i is (i, i / 2, 40) but for the
    // scenes' background 16, the text colour 241 and the box frame colour 240.
    static std::vector<TESTRGB> Colors()
    {
        std::vector<TESTRGB> colors(256);
        for (int i = 0; i < 256; i++) colors[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), 40};
        colors[16] = {0, 0, 64};
        colors[241] = {255, 255, 255};
        colors[240] = {255, 0, 0};
        return colors;
    }
    // Colour i of that table as the 24-bit dump shows it.
    static uint32_t Rgb(int i)
    {
        const TESTRGB c = Colors()[static_cast<size_t>(i)];
        return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
    }

    // The palette bitmap as the Game reads it on true-colour screens: colour n at the dot
    // (n % 16, 8 + n / 16), and the transparent colour (colour 0) at the top left.
    void WriteTrueColourPalette()
    {
        WriteBmp8(m_dir / "bmp\\plt\\Palette.bmp", 16, 24, Colors(),
                  [](int x, int y) { return static_cast<uint8_t>(y < 8 ? 0 : 16 * (y - 8) + x); });
    }

    void SetIni(const std::string& text) { WriteFileBytes(m_dir / "System.ini", text); }

    // A playable stage written as the Game reads it: the player on a floor on row 12 of a 20 x 15
    // stage without background layers or status bar, the start display "READY" without "STAGE".
    // fnPlayer may change the placed player (its flows, say) before the stage is saved.
    enum { FLOOR_ROW = 12 };
    void WriteStage(const std::string& path) { WriteStage(path, [](cEdChara&) {}); }
    template <class FN>
    void WriteStage(const std::string& path, FN fnPlayer)
    {
        WriteStageWith(path, [&](cEdStage& stage) { fnPlayer(stage.m_vChara.back()); });
    }
    // The same stage, which fnStage may change further (its player is the last placed character).
    template <class FN>
    void WriteStageWith(const std::string& path, FN fnStage)
    {
        const int32_t nSide = g_nModelSide;
        g_nModelSide = MODEL_GAME;
        cEdStage stage;
        stage.m_bShowStageNo = 0;
        stage.m_bShowReady = 1;
        stage.m_bStatusWindow = 0;
        stage.m_vBack.clear();
        ClearPlaced(stage);
        AddBlockRow(stage, FLOOR_ROW);
        AddPlayer(stage, 2, FLOOR_ROW - 1);
        fnStage(stage);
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
        const DWORD nError = lp->bRunning ? 0 : GetLastError();
        for (const auto& kv : env) SetEnvironmentVariableA(kv.first.c_str(), nullptr);
        EXPECT_TRUE(lp->bRunning) << cmd << " not started (error " << nError << ")";
        return *lp;
    }

    // Waits for the end (pumping messages); the exit code, or -1 after ending it by force. A long
    // scripted play may be given more time than a start or a close needs. nTimeoutMs is a quiet
    // machine's (stretched by WaitPumping); a give-up is reported from the caller's line.
    int WaitExit(GAMEPROC& g, DWORD nTimeoutMs = kTimeoutMs, const char* lpFile = __builtin_FILE(),
                 int nLine = __builtin_LINE())
    {
        if (!g.bRunning) return -1;
        int nCode = -1;
        if (WaitPumping(g.pi.hProcess, nTimeoutMs, "the Game to end", lpFile, nLine)) {
            DWORD n = 0;
            GetExitCodeProcess(g.pi.hProcess, &n);
            nCode = static_cast<int>(n);
        } else {
            ADD_FAILURE_AT(lpFile, nLine) << "the Game did not end in time (waited " << ScaledMs(nTimeoutMs) / 1000.0
                                          << " s, " << nTimeoutMs << " ms on a quiet machine x" << WaitScale()
                                          << ")\nits windows:\n"
                                          << DescribeProcessWindows(g.pi.dwProcessId)
                                          << DescribeInputState(g.pi.dwThreadId) << "Report_Game.txt:\n"
                                          << File("Report_Game.txt");
            TerminateProcess(g.pi.hProcess, 99);
            WaitForSingleObject(g.pi.hProcess, ScaledMs(5000));
        }
        End(g);
        return nCode;
    }

    void End(GAMEPROC& g)
    {
        if (!g.bRunning) return;
        if (WaitForSingleObject(g.pi.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(g.pi.hProcess, 99);
            WaitForSingleObject(g.pi.hProcess, ScaledMs(5000));
        }
        CloseHandle(g.pi.hProcess);
        CloseHandle(g.pi.hThread);
        g.bRunning = false;
    }

    std::string File(const char* lpName) { return ReadFileBytes(m_dir / lpName); }

    // The Game's stage state of play frame n of a replay (a project path), from a timedemo that
    // dumps that frame ("" when it wrote none): what a comparison shows beside the native state.
    std::string TimedemoStateOf(const std::string& replay, int32_t nFrame)
    {
        DeleteFileA((m_dir / "state_hashes.txt.state").c_str());
        GAMEPROC& g = Start("", SW_SHOWNORMAL,
                            {{"TS_GAME_TIMEDEMO", replay},
                             {"TS_GAME_TEST_HASHES", "state_hashes.txt"},
                             {"TS_GAME_TEST_STATE_FRAME", std::to_string(nFrame)}});
        WaitExit(g);
        return File("state_hashes.txt.state");
    }

    // A state file of the test mode as key -> value.
    std::map<std::string, std::string> StateFile(const std::string& name) { return KeyValueLines(File(name.c_str())); }
    // The state of the single dump, and the state and picture of a script's k-th dump.
    std::map<std::string, std::string> State() { return StateFile("GameDump.bmp.txt"); }
    std::map<std::string, std::string> ScriptState(int k) { return StateFile("GameDump_" + std::to_string(k) + ".bmp.txt"); }
    DUMP ScriptDump(int k) { return ReadDump(File(("GameDump_" + std::to_string(k) + ".bmp").c_str())); }

    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = "";
    std::vector<std::unique_ptr<GAMEPROC>> m_vOwned;
    std::vector<GAMEPROC*> m_vStarted;
};

// Pixels in the rectangle that differ from the colour.
inline int CountOther(const DUMP& d, int x0, int y0, int x1, int y1, uint32_t color)
{
    int n = 0;
    for (int y = y0; y < y1 && y < d.h; y++)
        for (int x = x0; x < x1 && x < d.w; x++) n += d.At(x, y) != color;
    return n;
}

// Pixels in the rectangle that have the colour.
inline int CountColor(const DUMP& d, int x0, int y0, int x1, int y1, uint32_t color)
{
    int n = 0;
    for (int y = y0; y < y1 && y < d.h; y++)
        for (int x = x0; x < x1 && x < d.w; x++) n += d.At(x, y) == color;
    return n;
}
