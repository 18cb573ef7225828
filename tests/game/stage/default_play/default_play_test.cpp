// The key scripts beside this test clear the default project's stages, and their recorded replays
// play back to the same clear and world score.
#include "tests/game/stage/default_play/default_play.h"

#include "game/play/player_input.h"
#include "game/stage/replay/timedemo.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tools/factory/factory_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

TEST(DefaultPlay, TheScriptsClearBothDefaultStages)
{
    for (int32_t nStage : {FSTAGE_BEACH, FSTAGE_CASTLE}) {
        SCOPED_TRACE(DefaultPlayName(nStage));
        const std::string script = DefaultStageScript(nStage, TS_DEFAULT_PLAY_DIR);
        ASSERT_FALSE(script.empty());
        DEFAULTPLAY play;
        std::string failure;
        ASSERT_TRUE(PlayDefaultStage(nStage, script, play, &failure)) << failure;
        EXPECT_GT(play.nWorldScore, 0) << "coins and enemies score";
        EXPECT_GT(play.nClearFrame, 0);
        // One hash per play frame from frame 0 up to the frame of the clear, which leaves play.
        EXPECT_EQ(std::count(play.hashes.begin(), play.hashes.end(), '\n'), play.nClearFrame);
        ASSERT_GE(play.hashes.size(), 2u);
        const std::string last = play.hashes.substr(play.hashes.rfind('\n', play.hashes.size() - 2) + 1);
        EXPECT_EQ(last.rfind(std::to_string(play.nClearFrame - 1) + " ", 0), 0u) << last;
        EXPECT_FALSE(play.replay.empty());
    }
}

// The challenge course that the title's challenge entry lists starts and plays.
TEST(DefaultPlay, TheChallengeCourseStartsAndPlays)
{
    cStageHarness h;
    ASSERT_TRUE(h.Ready()) << h.Failure();
    ASSERT_EQ(h.Start(FactoryDataStagePath(FSTAGE_CHALLENGE), HARNESSSTART{START_CHALLENGE, GAMEMODE_CHALLENGE, 0, 0, 0}),
              1);
    ASSERT_TRUE(h.RunToPlay());
    const double dStart = h.Scene()->m_vPlayers[0].m_dX;
    for (int32_t i = 0; i < 120; i++) h.Step(DIRKEY_RIGHT, 0);
    ASSERT_TRUE(h.Scene());
    EXPECT_EQ(h.Scene()->m_nState, STAGE_PLAY);
    EXPECT_GT(h.Scene()->m_vPlayers[0].m_dX, dStart + 100) << "the hero walked right";
    EXPECT_TRUE(h.hooks.boxes.empty());
    EXPECT_TRUE(h.hooks.closes.empty());
    for (const std::string& line : h.ErrorLines()) EXPECT_NE(line.rfind("err ", 0), 0u) << line;
}

// A timedemo of a recording that ends in the stage's clear ends there, with every recorded frame
// measured (the result would wait for a key that no one presses).
int32_t s_nTimedemoEnds = 0;
void CountTimedemoEnd() { s_nTimedemoEnds++; }

TEST(DefaultPlay, TheTimedemoOfAPlayThatClearsItsStageEndsAtTheClear)
{
    DEFAULTPLAY play;
    std::string failure;
    ASSERT_TRUE(PlayDefaultStage(FSTAGE_BEACH, DefaultStageScript(FSTAGE_BEACH, TS_DEFAULT_PLAY_DIR), play, &failure))
        << failure;
    cStageHarness h;
    ASSERT_TRUE(h.Ready()) << h.Failure();
    std::filesystem::create_directories("user_data/rpl4");
    std::ofstream("user_data/rpl4/Beach_00.rpl4_420", std::ios::binary) << play.replay;
    ASSERT_EQ(h.StartReplay("user_data\\rpl4\\Beach_00.rpl4_420"), 1);
    cTimedemo demo;
    g_lpTimedemo = &demo;
    g_pfnTimedemoEnd = CountTimedemoEnd;
    s_nTimedemoEnds = 0;
    for (int32_t i = 0; i < play.nReplayFrames + 200 && s_nTimedemoEnds == 0; i++) h.Step();
    g_lpTimedemo = nullptr;
    g_pfnTimedemoEnd = nullptr;
    EXPECT_EQ(s_nTimedemoEnds, 1);
    ASSERT_TRUE(h.Scene());
    EXPECT_EQ(h.Scene()->m_nState, STAGE_RESULT);
    EXPECT_EQ(demo.Frames(), play.nReplayFrames);
    EXPECT_EQ(demo.DrawnFrames(), play.nReplayFrames - 1) << "the clear's frame goes to the result undrawn";
}

TEST(DefaultPlay, AScriptThatNoLongerClearsNamesTheFrameAndTheEnd)
{
    DEFAULTPLAY play;
    std::string failure;
    // Standing still: the script runs out and the stage is never cleared.
    EXPECT_FALSE(PlayDefaultStage(FSTAGE_BEACH, "# nothing\n0:LEFT\n", play, &failure));
    EXPECT_NE(failure.find("the script ended at frame 0"), std::string::npos) << failure;
    EXPECT_NE(failure.find("player at"), std::string::npos) << failure;
    // Over the crates and on into the pit: the play leaves play with a death.
    failure.clear();
    EXPECT_FALSE(PlayDefaultStage(FSTAGE_BEACH, "0-2000:RIGHT\n185-205:Z\n215-235:Z\n", play, &failure));
    EXPECT_EQ(failure.rfind("frame ", 0), 0u) << failure;
    EXPECT_NE(failure.find("left for state"), std::string::npos) << failure;
    // A script that does not read.
    EXPECT_FALSE(PlayDefaultStage(FSTAGE_BEACH, "0-10:NOKEY\n", play, &failure));
    EXPECT_NE(failure.find("NOKEY"), std::string::npos) << failure;
}

}  // namespace
