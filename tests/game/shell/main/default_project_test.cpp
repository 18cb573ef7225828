// The default project in the real Game under Wine, laid out as tools/layout.sh lays it out (the
// generated media, the factory copy, the programs, and data\ as the Editor makes it): the replay of
// the first world that the native build recorded, chosen through the title's replay entry and as a
// timedemo, plays as natively, and so does the second world's as a timedemo; a scripted story
// from "はじめから" clears both worlds with the native runs' scores and returns to the title; the
// title's free play, with three lives, of the first stage and of a stage of two parts made from it;
// and with the shipped System.ini the Game keeps to its frame rate on every screen set-up, so that a
// short tap of a real key moves a menu cursor one row.
#include "model/worldmap/worldmap.h"
#include "tests/game/shell/main/default_project_fixture.h"
#include "tests/game/shell/main/native_compare.h"
#include "tests/game/shell/main/timedemo_line.h"
#include "tests/game/stage/default_play/default_play.h"
#include "tests/game/stage/default_play/key_script.h"
#include "tools/factory/factory_palette.h"
#include "tools/factory/factory_stage.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The title's entries from the top: "はじめから" .. "リプレイ" is four rows down.
const char kToReplayEntry[] = "wait:0.1;5:DOWN;12:DOWN;19:DOWN;26:DOWN;34:Z";

class DefaultProject : public DefaultProjectFolder {
protected:
    // A file that the native build's scripted plays wrote, and its bytes.
    static std::string NativePath(const std::string& name) { return WinePath(TS_NATIVE_REPLAYS_DIR) + "\\" + name; }
    static std::string Native(const std::string& name) { return ReadFileBytes(NativePath(name)); }
    // The key script of a default stage, as the input script's parts.
    static std::string Keys(const std::string& name)
    {
        return KeyScriptParts(ReadFileBytes(WinePath(TS_DEFAULT_PLAY_DIR) + "\\" + name + ".keys"));
    }

    // Entry n of the project's palette (bmp\\plt\\Palette.bmp, 8 bits) as the dumps show it.
    uint32_t PaletteRgb(int n)
    {
        const std::string bmp = ReadFileBytes(m_dir / "bmp\\plt\\Palette.bmp");
        const size_t p = 14 + 40 + 4 * static_cast<size_t>(n);  // blue, green, red, 0
        if (bmp.size() < p + 3) return 0xFFFFFFFFu;
        return uint32_t(uint8_t(bmp[p + 2])) << 16 | uint32_t(uint8_t(bmp[p + 1])) << 8 | uint8_t(bmp[p]);
    }

    // The replay of a native play copied into the project; its project path.
    std::string CopyReplay(const std::string& name)
    {
        const std::string path = "user_data\\rpl4\\" + name + "_00.rpl4_420";
        const std::string bytes = Native(name + "_00.rpl4_420");
        EXPECT_FALSE(bytes.empty()) << "the native build writes it (its target default_replays)";
        WriteFileBytes(m_dir / path, bytes);
        return path;
    }

    // The shipped System.ini (tools/layout.sh lays it out with the project) with the key's value
    // replaced on its line.
    static std::string ShippedIniWith(const std::map<std::string, int>& values)
    {
        std::string ini = ReadFileBytes(WinePath(TS_DEFAULT_PROJECT_DIR) + "\\System.ini");
        for (const auto& kv : values) {
            const size_t nKey = ini.find(kv.first + "=");
            EXPECT_NE(nKey, std::string::npos) << kv.first << " in the shipped System.ini";
            if (nKey == std::string::npos) continue;
            const size_t nValue = nKey + kv.first.size() + 1;
            ini.replace(nValue, ini.find_first_of("\r\n", nValue) - nValue, std::to_string(kv.second));
        }
        return ini;
    }

    // Waits (pumping messages) until the single dump's state file, which the Game writes again after
    // every frame, satisfies fnDone; false after the timeout.
    template <class FN>
    bool WaitForState(FN fnDone, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        return WaitFor("the Game's state file GameDump.bmp.txt to show the awaited state",
                       [&] { return fnDone(State()); }, kTimeoutMs, lpFile, nLine);
    }

    // The start of the last game frame that the state file names, in seconds of the Game's steady
    // clock.
    static double FrameStart(const std::map<std::string, std::string>& state)
    {
        const auto it = state.find("framestart");
        return it == state.end() ? -1.0 : static_cast<double>(std::atoll(it->second.c_str())) / 1e6;
    }

    // Reads a record of the project, lets fn change it and writes it back. Read and written as it
    // is, the record gives the file's own bytes: a test changes only what fn changes.
    template <class RECORD, class FN>
    void ChangeRecord(const std::string& path, FN fn)
    {
        RECORD record;
        ASSERT_EQ(record.Load(path.c_str()), 1) << path;
        ASSERT_EQ(record.Save("unchanged.tmp"), 1);
        ASSERT_EQ(ReadFileBytes("unchanged.tmp"), ReadFileBytes(path)) << path << " reads and writes as it is";
        DeleteFileA("unchanged.tmp");
        fn(record);
        ASSERT_EQ(record.Save(path.c_str()), 1) << path;
    }

    void ExpectAsNative(const std::string& name, const std::string& replay, const std::string& played)
    {
        const std::string report = native_compare::CompareWithNative(
            Native(name + ".hashes"), played, NativePath(name + ".states"),
            [&](int32_t n) { return TimedemoStateOf(replay, n); });
        EXPECT_EQ(report, "");
    }
};

TEST_F(DefaultProject, TheFirstWorldsReplayChosenInTheTitlePlaysToTheResultAsNatively)
{
    const std::string replay = CopyReplay("Beach");
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", std::string(kToReplayEntry) + ";wait:4.4;5:DUMP;10:CLOSE"},
                         {"TS_GAME_TEST_CHOOSE", replay},
                         {"TS_GAME_TEST_HASHES", "hashes.txt"},
                         {"TS_GAME_TEST_UNPACED", "1"}});
    EXPECT_EQ(WaitExit(g, 3 * kTimeoutMs), 0);
    auto state = ScriptState(1);
    EXPECT_EQ(state["scene"], "4");
    EXPECT_EQ(state["state"], "4") << "the result, reached through the goal's stage clear";
    EXPECT_EQ(state["gamemode"], "3");
    EXPECT_EQ(std::atoi(state["worldscore"].c_str()), ResultValue(Native("Beach.result"), "worldscore"));
    ExpectAsNative("Beach", replay, File("hashes.txt"));
}

TEST_F(DefaultProject, TheTimedemoOfEachWorldsReplayEndsOnTheNativeState)
{
    for (const char* lpName : {"Beach", "Castle"}) {
        SCOPED_TRACE(lpName);
        const std::string name = lpName;
        const std::string replay = CopyReplay(name);
        DeleteFileA((m_dir / "Report_Game.txt").c_str());
        GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TIMEDEMO", replay}, {"TS_GAME_TEST_HASHES", "hashes.txt"}});
        EXPECT_EQ(WaitExit(g, 3 * kTimeoutMs), 0);
        const TIMEDEMOLINE line = ReadTimedemoLine(File("Report_Game.txt"));
        ASSERT_TRUE(line.bFound) << File("Report_Game.txt");
        std::cout << name << ": " << line.text << "\n";
        RecordProperty("timedemo_" + name, line.text);
        // Every recorded frame played, and drawn but the last, in which the goal clears the
        // stage; the last hash on the native run's state.
        const std::string native = Native(name + ".hashes");
        const int nRecorded = ResultValue(Native(name + ".result"), "replayframes");
        EXPECT_GT(nRecorded, 0);
        EXPECT_EQ(line.nFrames, nRecorded);
        EXPECT_EQ(line.nDrawn, nRecorded - 1);
        const std::string played = File("hashes.txt");
        ASSERT_GE(played.size(), 2u);
        ASSERT_GE(native.size(), 2u);
        const std::string lastNative = native.substr(native.rfind('\n', native.size() - 2) + 1);
        EXPECT_NE(played.find("\n" + lastNative), std::string::npos) << "the native final state " << lastNative;
        ExpectAsNative(name, replay, played);
    }
}

// The Game never runs faster than its 60 frames a second, whether the present waits for the screen
// or not: 600 frames of the default stage, from the start of the first to the start of the 601st
// (the Game's own marks, taken when the frame timer lets a frame start), take no less than 9.5 s
// (each frame is held 16 ms: 9.6 s). A busy machine only makes them longer. The shipped System.ini
// (Direct3D with automatic VSync, in a window) with Direct3D and DirectDraw, VSync 0 and 2.
TEST_F(DefaultProject, SixHundredFramesOfTheDefaultStageTakeNoLessThanNineAndAHalfSeconds)
{
    struct PACECASE {
        int nDirect3D;
        int nVSync;
    };
    for (const PACECASE& c : {PACECASE{1, 2}, PACECASE{1, 0}, PACECASE{0, 2}, PACECASE{0, 0}}) {
        const std::string label = "Direct3D=" + std::to_string(c.nDirect3D) + " VSync=" + std::to_string(c.nVSync);
        SCOPED_TRACE(label);
        SetIni(ShippedIniWith({{"Direct3D", c.nDirect3D}, {"VSync", c.nVSync}}));
        for (const char* lp : {"GameDump_1.bmp.txt", "GameDump_2.bmp.txt"}) DeleteFileA((m_dir / lp).c_str());
        // From the first frame of play the next 600 frames; then the Game is closed.
        GAMEPROC& g = Start("data\\stg4\\Default.stg4_420", SW_SHOWNORMAL,
                            {{"TS_GAME_TEST_INPUT", "wait:4.2;0:DUMP;600:DUMP;601:CLOSE"}});
        EXPECT_EQ(WaitExit(g, 3 * kTimeoutMs), 0);
        const auto first = ScriptState(1), last = ScriptState(2);
        ASSERT_EQ(first.count("framestart"), 1u) << File("Report_Game.txt");
        ASSERT_EQ(last.count("framestart"), 1u) << File("Report_Game.txt");
        EXPECT_EQ(first.at("scene"), "4");
        EXPECT_EQ(last.at("scene"), "4");
        EXPECT_EQ(std::atoi(last.at("inputframe").c_str()) - std::atoi(first.at("inputframe").c_str()), 600);
        const double dSeconds = FrameStart(last) - FrameStart(first);
        std::cout << label << ": 600 frames in " << dSeconds << " s\n";
        RecordProperty("pace_d3d" + std::to_string(c.nDirect3D) + "_vsync" + std::to_string(c.nVSync),
                       std::to_string(dSeconds));
        EXPECT_GE(dSeconds, 9.5);
    }
}

// A tap of a real key as a player gives one, 200 ms, moves the title's cursor one row: at 60
// frames a second the key is held for about twelve frames, fewer than the eighteen after which a
// held direction repeats. The shipped System.ini; the Game's window has the keyboard.
TEST_F(DefaultProject, AShortTapOfARealKeyMovesTheTitleCursorOneRow)
{
    SetIni(ShippedIniWith({}));
    GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "1"}, {"TS_GAME_TEST_AFTER", "watch"}});
    ASSERT_TRUE(g.bRunning);
    // The title's menu waits for the keys (scene 0, state 1).
    ASSERT_TRUE(WaitForState([](const std::map<std::string, std::string>& state) {
        return state.count("scene") && state.at("scene") == "0" && state.count("state") && state.at("state") == "1";
    })) << File("Report_Game.txt");
    EXPECT_EQ(State()["cursor"], "0,0");
    HWND hWnd = FindProcessWindow(g.pi.dwProcessId, "Tessaroy4", nullptr);
    ASSERT_NE(hWnd, nullptr);
    SetForegroundWindow(hWnd);
    WaitFor("the Game's window in front", [&] { return GetForegroundWindow() == hWnd; });
    PumpFor(200);

    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = VK_DOWN;
    SendInput(1, &in, sizeof in);
    Sleep(200);
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof in);
    // Half a second of frames after the key went up.
    const double dUp = FrameStart(State());
    ASSERT_TRUE(WaitForState(
        [&](const std::map<std::string, std::string>& state) { return FrameStart(state) > dUp + 0.5; }));
    EXPECT_EQ(State()["cursor"], "0,1") << "one row down, no repeat";
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitExit(g), 0);
}

TEST_F(DefaultProject, AStoryFromTheBeginningClearsBothWorldsAndReturnsToTheTitle)
{
    // "はじめから"; on the map the marker walks right into world 1 and takes the stage (up to
    // "ステージに挑む": the question starts on "やっぱりやめる"); the first world's key script; its
    // result is dumped and left; the map (world 1 cleared) is dumped; the marker walks on to the
    // castle and takes it; the second world's key script; its result is dumped and left; the game
    // is cleared and the title comes back, dumped, and the Game is closed.
    const std::string script = std::string("wait:0.1;5:Z;") +
                               "wait:1.1;0-200:RIGHT;wait:1.2;10:UP;20:Z;" +
                               "wait:4.2;" + Keys("Beach") + ";" +
                               "wait:4.4;20:DUMP;40:Z;" +
                               "wait:1.1;30:DUMP;31-400:RIGHT;wait:1.2;10:UP;20:Z;" +
                               "wait:4.2;" + Keys("Castle") + ";" +
                               "wait:4.4;20:DUMP;40:Z;" +
                               "wait:0.1;20:DUMP;30:CLOSE";
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", script}, {"TS_GAME_TEST_SEED", std::to_string(DEFAULT_PLAY_SEED)},
                         {"TS_GAME_TEST_UNPACED", "1"}});
    // Two whole stages and the menus between them: on a busy machine this takes minutes.
    EXPECT_EQ(WaitExit(g, 5 * kTimeoutMs), 0);

    // The first result: the native run's world score, on the result panel.
    auto first = ScriptState(1);
    EXPECT_EQ(first["scene"], "4");
    EXPECT_EQ(first["state"], "4");
    EXPECT_EQ(first["gamemode"], "0");
    EXPECT_EQ(std::atoi(first["worldscore"].c_str()), ResultValue(Native("Beach.result"), "worldscore"));
    EXPECT_EQ(ScriptDump(1).w, 640);
    // The map with world 1 cleared (its flag set) and the world's score and coins in the total.
    auto map = ScriptState(2);
    EXPECT_EQ(map["scene"], "1");
    EXPECT_EQ(map["clear"], "0,1");
    EXPECT_EQ(map["mapx"], "14");
    EXPECT_EQ(std::atoi(map["totalscore"].c_str()), ResultValue(Native("Beach.result"), "totalscore"));
    const DUMP mapDump = ScriptDump(2);
    EXPECT_EQ(mapDump.w, 640);
    // The map scrolls under the marker and the screen shows its cells only: nowhere the map's
    // background colour that lies beyond its edges.
    cEdWorldMap world;
    ASSERT_EQ(world.Load((m_dir / "data\\WorldMap.dat").c_str()), 1);
    EXPECT_EQ(CountColor(mapDump, 0, 0, 640, 480, PaletteRgb(world.m_nBackColor)), 0);
    // The castle's result: the native run's world score.
    auto second = ScriptState(3);
    EXPECT_EQ(second["scene"], "4");
    EXPECT_EQ(second["state"], "4");
    EXPECT_EQ(second["mapx"], "21");
    EXPECT_EQ(std::atoi(second["worldscore"].c_str()), ResultValue(Native("Castle.result"), "worldscore"));
    // Back at the title with both worlds cleared. The total score is the story's: the first
    // world's total goes on into the castle, which adds what its native run (a new game on it)
    // totals.
    auto title = ScriptState(4);
    EXPECT_EQ(title["scene"], "0");
    EXPECT_EQ(title["clear"], "0,1,2");
    EXPECT_EQ(std::atoi(title["totalscore"].c_str()),
              ResultValue(Native("Beach.result"), "totalscore") + ResultValue(Native("Castle.result"), "totalscore"));
}

// The system sounds are the files that the system data names, relative to the project folder as
// the Editor's chooser stores them: none of the default project's fails to load; one chosen from a
// folder of its own loads; a missing one is reported under the name stored.
TEST_F(DefaultProject, TheSystemSoundsAreTheFilesTheSystemDataNames)
{
    auto SoundFailures = [&] {
        GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "30"}, {"TS_GAME_TEST_ERRORLOG", "1"}});
        EXPECT_EQ(WaitExit(g), 0);
        std::string failures;
        const std::string log = File("EC_Game.txt");
        for (size_t n = log.find(".wav"); n != std::string::npos; n = log.find(".wav", n + 1)) {
            const size_t nLine = log.rfind('\n', n) + 1;  // npos + 1 is 0
            failures += log.substr(nLine, log.find('\n', n) - nLine) + "\n";
        }
        DeleteFileA((m_dir / "EC_Game.txt").c_str());
        return failures;
    };
    EXPECT_EQ(SoundFailures(), "") << "the default project's sounds";

    ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
    g_nDataVersion = DATA_VERSION_CURRENT;
    g_EdDatabase.LoadAll();
    CreateDirectoryA("wave\\mine", nullptr);
    EXPECT_TRUE(CopyFileA("wave\\Cursor.wav", "wave\\mine\\Chosen.wav", FALSE));
    ChangeRecord<cEdSystem>("data\\System.dat", [](cEdSystem& sys) {
        sys.m_SoundList[0] = "wave\\mine\\Chosen.wav";
        sys.m_SoundList[1] = "wave\\Missing.wav";
    });
    SetCurrentDirectoryA(m_szOldDir);
    EXPECT_EQ(SoundFailures(), "wave\\Missing.wav読み込み失敗！\r\n");
}

// ---- free play ----

// The title's entries from the top: "フリー" is three rows down.
const char kToFreeEntry[] = "wait:0.1;5:DOWN;12:DOWN;19:DOWN;26:Z";

// Free play of the default project with three lives of its own (not unlimited), as the Editor's
// system settings would save them.
class DefaultFreePlay : public DefaultProject {
protected:
    void SetUp() override
    {
        DefaultProject::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        g_nDataVersion = DATA_VERSION_CURRENT;
        // The database first: the system settings and the palette are checked against it.
        g_EdDatabase.LoadAll();
        ChangeRecord<cEdSystem>("data\\System.dat", [](cEdSystem& sys) {
            sys.m_LivesList[kFreeMode] = 3;
            sys.m_InfiniteLivesList[kFreeMode] = 0;
        });
        SetCurrentDirectoryA(m_szOldDir);
    }

    // A stage of two parts, "data\\stg4\\Sand-1" and "-2", each a copy of the first stage, whose
    // goal (the common palette's) clears to the next part, as the stage-clear command does by
    // default. A stage of one part has no next part: the first stage still ends at its goal.
    void MakeTwoPartStage()
    {
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        ChangeRecord<cEdPalette>("data\\CommonPalette.cplt4", [](cEdPalette& palette) {
            cEdCommand& clear = palette.m_vItem[FITEM_GOAL].m_CmdList[0];
            clear.m_ParamList[0] = 0;  // the next part
        });
        const std::string first = FactoryDataStagePath(FSTAGE_BEACH);
        for (const char* lpPart : {"data\\stg4\\Sand-1.stg4_420", "data\\stg4\\Sand-2.stg4_420"})
            EXPECT_TRUE(CopyFileA(first.c_str(), lpPart, TRUE)) << lpPart;
        SetCurrentDirectoryA(m_szOldDir);
    }

    static const int32_t kFreeMode = 2;  // the game modes' row of free play
};

// The first stage chosen in the title's free play costs one life as it starts: three lives leave
// two in the first attempt.
TEST_F(DefaultFreePlay, TheFirstStageStartsWithOneLifeTaken)
{
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", std::string(kToFreeEntry) + ";wait:4.2;5:DUMP;10:CLOSE"},
                         {"TS_GAME_TEST_CHOOSE", FactoryDataStagePath(FSTAGE_BEACH)},
                         {"TS_GAME_TEST_UNPACED", "1"}});
    EXPECT_EQ(WaitExit(g, 2 * kTimeoutMs), 0);
    auto state = ScriptState(1);
    EXPECT_EQ(state["scene"], "4");
    EXPECT_EQ(state["state"], "2");
    EXPECT_EQ(state["gamemode"], "2");
    EXPECT_EQ(state["starttype"], "3");
    EXPECT_EQ(state["lives"], "2");
}

// A free play of a stage of two parts plays part 1, then part 2 with what part 1 left, and after
// part 2 starts its game again from part 1, the part the player chose: three lives leave two in
// each, and the new game's world score starts afresh. Both parts are cleared by the first stage's key
// script.
TEST_F(DefaultFreePlay, AStageOfTwoPartsPlaysThemInOrderAndStartsAgainFromTheFirst)
{
    MakeTwoPartStage();
    const std::string keys = Keys("Beach");
    const std::string script = std::string(kToFreeEntry) + ";" +
                               "wait:4.2;5:DUMP;" + keys + ";" +
                               "wait:4.4;20:DUMP;40:Z;" +
                               "wait:4.2;5:DUMP;" + keys + ";" +
                               "wait:4.4;40:Z;" +
                               "wait:4.2;5:DUMP;10:CLOSE";
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", script},
                         {"TS_GAME_TEST_CHOOSE", "data\\stg4\\Sand-1.stg4_420"},
                         {"TS_GAME_TEST_SEED", std::to_string(DEFAULT_PLAY_SEED)},
                         {"TS_GAME_TEST_UNPACED", "1"}});
    // Two whole stages and the menus before them.
    EXPECT_EQ(WaitExit(g, 5 * kTimeoutMs), 0);

    // Each dump in play: its stage state's lives, part, and the part's and the world's score.
    auto PlayLine = [&](int k) {
        const std::string text = File(("GameDump_" + std::to_string(k) + ".bmp.stage.txt").c_str());
        const size_t n = text.find("lives=");
        return n == std::string::npos ? text : text.substr(n, text.find(" total=", n) - n);
    };
    auto first = ScriptState(1);
    EXPECT_EQ(first["scene"], "4");
    EXPECT_EQ(first["state"], "2");
    EXPECT_EQ(first["stagekey"], "data\\stg4\\Sand.") << "a stage of parts";
    EXPECT_EQ(PlayLine(1), "lives=2 part=1 score=0 world=0");
    // Part 1 cleared, with the first stage's world score.
    auto result = ScriptState(2);
    EXPECT_EQ(result["state"], "4");
    const int nWorld = std::atoi(result["worldscore"].c_str());
    EXPECT_GT(nWorld, 0);
    // Part 2 goes on from there; after it, part 1 of a new game.
    auto second = ScriptState(3);
    EXPECT_EQ(second["state"], "2");
    EXPECT_EQ(second["stagekey"], "data\\stg4\\Sand.");
    EXPECT_EQ(PlayLine(3), "lives=2 part=2 score=0 world=" + std::to_string(nWorld));
    auto again = ScriptState(4);
    EXPECT_EQ(again["state"], "2");
    EXPECT_EQ(again["stagekey"], "data\\stg4\\Sand.");
    EXPECT_EQ(PlayLine(4), "lives=2 part=1 score=0 world=0");
}

}  // namespace
