// Replays in the Game program under Wine: F1 during a stage played from a script of held keys
// opens the save chooser on user_data\rpl4 with the proposed name, the file written holds as many
// frames as were played, and the title's replay chooser loads it for playback.
#include "model/record/data_file.h"
#include "tests/support/stage_build.h"
#include "tools/factory/factory.h"
#include "tests/game/shell/main/game_process_fixture.h"
#include "tests/game/shell/main/native_compare.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

const char kStage[] = "data\\stg4\\Rec.stg4_420";
const char kReplay[] = "user_data\\rpl4\\Rec_00.rpl4_420";

// What the test reads of a replay file on its own: the stage part through the stage record in the
// Game's form, then the replay's record stream and its two run-length streams.
struct REPLAYFILE {
    bool bRead = false;
    std::string stageName;
    int32_t nSeed = 0;
    int64_t nDirFrames = 0;
    int64_t nButtonFrames = 0;
};

bool ReadU16List(cByteSource& file, std::vector<uint16_t>& v)
{
    int32_t n = 0;
    if (!file.ReadCount(n, 2)) return false;
    v.resize(static_cast<size_t>(n));
    return n == 0 || file.ReadElements(v.data(), n, 2);
}

bool RunTotal(cByteSource& file, int64_t& nTotal)
{
    int32_t n = 0;
    if (!file.ReadCount(n, 4)) return false;
    std::vector<uint32_t> runs(static_cast<size_t>(n));
    if (n > 0 && !file.ReadElements(runs.data(), n, 4)) return false;
    nTotal = 0;
    for (uint32_t r : runs) nTotal += r;
    return true;
}

REPLAYFILE ReadReplayFile(const std::string& path)
{
    REPLAYFILE r;
    const int32_t nSide = g_nModelSide;
    g_nModelSide = MODEL_GAME;
    std::unique_ptr<cFileSource> file = OpenLoadFile(path.c_str());
    if (file) {
        cEdStage stage;
        stage.Load(*file);
        r.stageName = stage.m_strName;
        int32_t nMembers = 0, nStrings = 0;
        std::vector<uint16_t> dirs, buttons;
        r.bRead = file->IsGood() && file->ReadI32(nMembers) && nMembers == 1 && file->ReadI32(r.nSeed) &&
                  file->ReadI32(nStrings) && nStrings == 0 && ReadU16List(*file, dirs) && ReadU16List(*file, buttons) &&
                  RunTotal(*file, r.nDirFrames) && RunTotal(*file, r.nButtonFrames);
    }
    g_nModelSide = nSide;
    return r;
}

// The number after "key=" in a text ("" lines ignored), -1 without one.
long long ValueIn(const std::string& text, const std::string& key)
{
    const size_t n = text.find(key + "=");
    if (n == std::string::npos) return -1;
    return std::atoll(text.c_str() + n + key.size() + 1);
}

// The file name shown in a file chooser.
std::string ChooserFileName(HWND hChooser)
{
    char sz[MAX_PATH] = "";
    for (int nId : {0x47c, 0x480}) {
        if (GetDlgItemTextA(hChooser, nId, sz, sizeof(sz)) > 0) return sz;
    }
    return "";
}

using ReplayProcess = GameProcess;

TEST_F(ReplayProcess, F1SavesThePlayAndTheReplayChooserLoadsIt)
{
    WriteStage(kStage);
    // The player walks right, then F1 is held in the frame of the dump.
    GAMEPROC& g = Start(kStage, SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_FRAMES", "151"}, {"TS_GAME_TEST_AFTER", "run"},
                         {"TS_GAME_TEST_INPUT", "0-120:RIGHT;150:F1"}});
    HWND hChooser = WaitForWindow(g.pi.dwProcessId, nullptr, "保存先のファイル選択", true);
    ASSERT_NE(hChooser, nullptr);
    EXPECT_EQ(ChooserFileName(hChooser), "Rec_00.rpl4_420");
    PostMessageA(hChooser, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitForFile((m_dir / kReplay)));
    // The state of the F1 frame: play frames counted before it (the file may be seen a moment
    // before its text is in it).
    ASSERT_TRUE(WaitForFile((m_dir / "GameDump.bmp.stage.txt")));
    long long nPlayed = -1;
    WaitFor("the frame count in GameDump.bmp.stage.txt",
            [&] { return (nPlayed = ValueIn(File("GameDump.bmp.stage.txt"), "frames")) >= 0; });
    HWND hWnd = FindProcessWindow(g.pi.dwProcessId, "Tessaroy4", nullptr);
    ASSERT_NE(hWnd, nullptr);
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitExit(g), 0);

    const REPLAYFILE saved = ReadReplayFile(m_dir / kReplay);
    ASSERT_TRUE(saved.bRead);
    EXPECT_GT(nPlayed, 0);
    EXPECT_EQ(saved.nDirFrames, nPlayed);
    EXPECT_EQ(saved.nButtonFrames, nPlayed);
    EXPECT_EQ(State()["replay0"], std::to_string(nPlayed));

    // The title's replay chooser: the saved file is chosen and loaded into buffer 0, then played.
    DeleteFileA((m_dir / "GameDump.bmp.txt").c_str());
    DeleteFileA((m_dir / "GameDump.bmp.stage.txt").c_str());
    GAMEPROC& p = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "5"}, {"TS_GAME_TEST_AFTER", "openreplay"}});
    HWND hOpen = WaitForWindow(p.pi.dwProcessId, nullptr, "リプレイファイルの選択", true);
    ASSERT_NE(hOpen, nullptr);
    SetDlgItemTextA(hOpen, 0x47c, "Rec_00.rpl4_420");
    SetDlgItemTextA(hOpen, 0x480, "Rec_00.rpl4_420");
    PostMessageA(hOpen, WM_COMMAND, IDOK, 0);
    // Five frames of playback later the Game dumps and closes.
    EXPECT_EQ(WaitExit(p), 0);
    std::map<std::string, std::string> state = State();
    EXPECT_EQ(state["scene"], "4");
    EXPECT_EQ(state["starttype"], "4");
    EXPECT_EQ(state["gamemode"], "3");
    EXPECT_EQ(state["replay0"], std::to_string(nPlayed));
}

// A replay file that cannot be read (bytes that are no stage after this program's data version, or
// a file of a newer data version): the chooser's request is answered with one error box that names
// the file and, for the newer file, says so; the Game stays where it was instead of closing.
TEST_F(ReplayProcess, AnUnreadableReplayIsReportedOnceAndTheGameRunsOn)
{
    CreateDirectoryA((m_dir / "user_data").c_str(), nullptr);
    CreateDirectoryA((m_dir / "user_data\\rpl4").c_str(), nullptr);
    struct CASE {
        const char* lpName;
        std::string bytes;
        const char* lpSays;  // besides the name, in the box
    } cases[] = {
        {"Bad_00.rpl4_420", std::string("\xa4\x01\x00\x00garbage", 11), "リプレイファイル"},
        {"Newer_00.rpl4_421", std::string("\xa5\x01\x00\x00garbage", 11), "新しいバージョン"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        WriteFileBytes(m_dir / ("user_data\\rpl4\\" + std::string(c.lpName)), c.bytes);
        DeleteFileA((m_dir / "GameDump.bmp.txt").c_str());
        GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "5"}, {"TS_GAME_TEST_AFTER", "openreplay"}});
        HWND hOpen = WaitForWindow(g.pi.dwProcessId, nullptr, "リプレイファイルの選択", true);
        ASSERT_NE(hOpen, nullptr);
        SetDlgItemTextA(hOpen, 0x47c, c.lpName);
        SetDlgItemTextA(hOpen, 0x480, c.lpName);
        PostMessageA(hOpen, WM_COMMAND, IDOK, 0);
        const MSGBOXSEEN box = WaitForMessageBox(g.pi.dwProcessId, kTimeoutMs, g.pi.hProcess);
        ASSERT_NE(box.hWnd, nullptr);
        EXPECT_EQ(box.caption, "エラー");
        EXPECT_NE(box.text.find(c.lpName), std::string::npos) << box.text;
        EXPECT_NE(box.text.find(c.lpSays), std::string::npos) << box.text;
        EXPECT_TRUE(AnswerMessageBox(box.hWnd, IDOK));
        const MSGBOXSEEN second = WaitForMessageBox(g.pi.dwProcessId, 1500, g.pi.hProcess);
        EXPECT_EQ(second.hWnd, nullptr) << "a second box: " << second.text;
        if (second.hWnd) AnswerMessageBox(second.hWnd, IDOK);
        EXPECT_EQ(WaitForSingleObject(g.pi.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the Game runs on";
        HWND hWnd = FindProcessWindow(g.pi.dwProcessId, "Tessaroy4", nullptr);
        ASSERT_NE(hWnd, nullptr);
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitExit(g), 0);
        EXPECT_EQ(State()["scene"], "0") << "still on the title";
    }
}

// A play recorded with a fixed seed and saved through F1, then its timedemo: the playback passes
// through the same state on every frame as the recording did, and the report log gets the
// timedemo's line with as many frames as the replay holds.
TEST_F(ReplayProcess, TheTimedemoRepeatsTheRecordedPlayFrameByFrame)
{
    // Without start displays, so that the recording and the playback enter play alike (they show
    // different displays before it).
    const int32_t nSide = g_nModelSide;
    g_nModelSide = MODEL_GAME;
    cEdStage stage;
    stage.m_bShowStageNo = 0;
    stage.m_bShowReady = 0;
    stage.m_bStatusWindow = 0;
    stage.m_vBack.clear();
    ClearPlaced(stage);
    AddBlockRow(stage, FLOOR_ROW);
    AddPlayer(stage, 2, FLOOR_ROW - 1);
    ASSERT_EQ(stage.Save((m_dir / kStage).c_str()), 1);
    g_nModelSide = nSide;
    GAMEPROC& g = Start(kStage, SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", "wait:4.2;0-90:RIGHT;60-70:Z;91-140:LEFT+X;160:F1;170:CLOSE"},
                         {"TS_GAME_TEST_SEED", "1234"},
                         {"TS_GAME_TEST_HASHES", "rec_hashes.txt"},
                         {"TS_GAME_TEST_CHOOSE", "user_data\\rpl4\\Demo.rpl4_420"},
                         {"TS_GAME_TEST_UNPACED", "1"}});
    EXPECT_EQ(WaitExit(g), 0);
    const REPLAYFILE saved = ReadReplayFile(m_dir / "user_data\\rpl4\\Demo.rpl4_420");
    ASSERT_TRUE(saved.bRead);
    EXPECT_EQ(saved.nSeed, 1234);
    const long long nFrames = saved.nDirFrames;
    EXPECT_EQ(nFrames, 160);
    // One line per play frame, "n hash", from the entry into play (frame 0) on; the recording ran
    // on after the save, the playback ends with the replay.
    std::string recorded = File("rec_hashes.txt");
    const size_t nEnd = recorded.find("\n" + std::to_string(nFrames + 1) + " ");
    ASSERT_NE(nEnd, std::string::npos) << recorded.substr(0, 200);
    recorded.resize(nEnd + 1);

    GAMEPROC& demo = Start("", SW_SHOWNORMAL,
                           {{"TS_GAME_TIMEDEMO", "user_data\\rpl4\\Demo.rpl4_420"},
                            {"TS_GAME_TEST_HASHES", "demo_hashes.txt"}});
    EXPECT_EQ(WaitExit(demo), 0);
    const std::string played = File("demo_hashes.txt");
    EXPECT_EQ(std::count(played.begin(), played.end(), '\n'), nFrames + 1);
    EXPECT_EQ(played, recorded);
    const std::string log = File("Report_Game.txt");
    EXPECT_NE(log.find("timedemo: " + std::to_string(nFrames) + " frames, " + std::to_string(nFrames) + " drawn"),
              std::string::npos)
        << log;
}

// The stored replay of the builds' comparison (made by the native stage runtime on the factory
// project) played in the real Game on the factory project: the same state hash on every play
// frame as in the native build.
TEST_F(ReplayProcess, TheStoredReplayPlaysAsInTheNativeBuild)
{
    ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
    std::string failed;
    const int bWritten = WriteFactoryProject(&failed);
    // data\ from the factory copy, over the fixture's own files.
    const bool bCopied = CopyTree("default", "data");
    SetCurrentDirectoryA(m_szOldDir);
    ASSERT_EQ(bWritten, 1) << failed;
    ASSERT_TRUE(bCopied);
    // The fixture folder of the source tree, seen through Wine.
    const std::string fixtures = WinePath(TS_REPLAY_FIXTURE_DIR "/");
    const std::string stored = ReadFileBytes(fixtures + "Determinism.hashes");
    ASSERT_FALSE(stored.empty()) << fixtures;
    CreateDirectoryA((m_dir / "user_data").c_str(), nullptr);
    CreateDirectoryA((m_dir / "user_data\\rpl4").c_str(), nullptr);
    WriteFileBytes(m_dir / "user_data\\rpl4\\Determinism_00.rpl4_420", ReadFileBytes(fixtures + "Determinism_00.rpl4_420"));

    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TIMEDEMO", "user_data\\rpl4\\Determinism_00.rpl4_420"},
                         {"TS_GAME_TEST_HASHES", "hashes.txt"}});
    EXPECT_EQ(WaitExit(g), 0);
    const std::string played = File("hashes.txt");
    // At the first frame that differs: both hashes and both states, the native one from the states
    // that the native build wrote of this replay, the Game's from a second playback dumping it.
    const std::string nativeStates = WinePath(TS_NATIVE_REPLAY_STATES_DIR "/Determinism.states");
    const std::string replay = "user_data\\rpl4\\Determinism_00.rpl4_420";
    auto GameStateOf = [&](int32_t nFrame) { return TimedemoStateOf(replay, nFrame); };
    const std::string report = native_compare::CompareWithNative(stored, played, nativeStates, GameStateOf);
    EXPECT_TRUE(report.empty()) << report;
    // The Game's dump of one frame is the native one, line for line (what the report would show).
    const std::string native = ReadFileBytes(nativeStates);
    ASSERT_FALSE(native.empty()) << nativeStates << " is missing: the native build writes it (target replay_states)";
    const std::string game300 = GameStateOf(300);
    EXPECT_NE(game300.find("frames=300 "), std::string::npos) << game300.substr(0, 200);
    EXPECT_EQ(native_compare::FirstDifferingLine(native_compare::FrameState(native, 300), game300), "");
    EXPECT_EQ(std::count(played.begin(), played.end(), '\n'), 601);
}

}  // namespace
