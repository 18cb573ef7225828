// The command-kinds stage (tests/game/stage/cmdkinds_fixture.h), in which every command kind runs,
// in the real Game on the default project: started on the stage file that the native build played
// (make_cmdkinds_states) with the same key script and seed, on DirectDraw at 32 bits as the native
// play draws, it passes through the native state at every play frame, sends the same sound and
// music requests in the same frames, holds the play in nested loops for as many frames, and ends on
// the result of its stage clear.
#include "tests/game/shell/main/default_project_fixture.h"
#include "tests/game/shell/main/native_compare.h"
#include "tests/game/stage/cmdkinds_fixture.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

class CmdKindsProcess : public DefaultProjectFolder {
protected:
    void SetUp() override
    {
        DefaultProjectFolder::SetUp();
        if (HasFatalFailure()) return;
        // The stage file that the native build played, and the database entries it names.
        const std::string stage = Native("CmdKinds.stg4_420");
        ASSERT_FALSE(stage.empty()) << "the native build writes it (its target cmdkinds_states)";
        WriteFileBytes(m_dir / cmdkinds::StagePath(), stage);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        const int32_t nVersion = g_nDataVersion;
        g_nDataVersion = DATA_VERSION_CURRENT;
        const int bDatabase = cmdkinds::PrepareDatabase();
        g_nDataVersion = nVersion;
        SetCurrentDirectoryA(m_szOldDir);
        ASSERT_EQ(bDatabase, 1);
    }

    // A file that the native build's play of the stage wrote, and its bytes.
    static std::string NativePath(const std::string& name) { return WinePath(TS_NATIVE_CMDKINDS_DIR) + "\\" + name; }
    static std::string Native(const std::string& name) { return ReadFileBytes(NativePath(name)); }

    // The Game started on the stage with the key script and the seed, unpaced; the script dumps the
    // result once it shows and closes the Game.
    GAMEPROC& Play(std::map<std::string, std::string> env)
    {
        env["TS_GAME_TEST_INPUT"] = std::string("wait:4.2;") + cmdkinds::Keys() + ";wait:4.4;5:DUMP;10:CLOSE";
        env["TS_GAME_TEST_SEED"] = std::to_string(cmdkinds::SEED);
        env["TS_GAME_TEST_UNPACED"] = "1";
        return Start(cmdkinds::StagePath(), SW_SHOWNORMAL, env);
    }

    // The Game's state of play frame n, from a second play that writes it.
    std::string GameStateOf(int32_t nFrame)
    {
        DeleteFileA((m_dir / "state_hashes.txt.state").c_str());
        GAMEPROC& g = Play({{"TS_GAME_TEST_HASHES", "state_hashes.txt"},
                            {"TS_GAME_TEST_STATE_FRAME", std::to_string(nFrame)}});
        WaitExit(g, 3 * kTimeoutMs);
        return File("state_hashes.txt.state");
    }
};

TEST_F(CmdKindsProcess, EveryCommandKindPlaysAsInTheNativeBuild)
{
    const std::string nativeHashes = Native("CmdKinds.hashes");
    const std::string nativeResult = Native("CmdKinds.result");
    GAMEPROC& g = Play({{"TS_GAME_TEST_HASHES", "hashes.txt"}, {"TS_GAME_TEST_REQUESTS", "requests.txt"}});
    EXPECT_EQ(WaitExit(g, 3 * kTimeoutMs), 0);

    // Every play frame: the native state; at the first that differs, both states side by side.
    const std::string played = File("hashes.txt");
    const std::string report = native_compare::CompareWithNative(
        nativeHashes, played, NativePath("CmdKinds.states"), [&](int32_t n) { return GameStateOf(n); });
    EXPECT_EQ(report, "");
    EXPECT_EQ(std::count(played.begin(), played.end(), '\n'), ResultValue(nativeResult, "lastframe") + 1);
    // The sound effect and the music in the same frames.
    EXPECT_EQ(File("requests.txt"), Native("CmdKinds.requests"));
    // The game wait and the pausing displays held the play for as many frames of the nested loops,
    // and the stage clear ended the play on the result.
    auto end = ScriptState(1);
    EXPECT_EQ(end["scene"], "4");
    EXPECT_EQ(end["state"], std::to_string(ResultValue(nativeResult, "endstate")));
    EXPECT_EQ(end["nested"], std::to_string(ResultValue(nativeResult, "nested")));
    EXPECT_EQ(end["worldscore"], std::to_string(ResultValue(nativeResult, "worldscore")));
    EXPECT_TRUE(File("Report_Game.txt").find("err ") == std::string::npos) << File("Report_Game.txt");
}

}  // namespace
