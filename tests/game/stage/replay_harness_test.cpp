// Replays on the stage harness: a play recorded, saved, loaded and played back repeats the play
// bit for bit on every frame, and again after the replay's end restarts it; the keys F1 and F2 in
// play, in the pause menu and in playback.
#include "tests/game/stage/harness/stage_harness.h"

#include "base/platform.h"
#include "base/random.h"
#include "game/play/chara_stock.h"
#include "game/play/player_input.h"
#include "game/stage/replay/replay.h"
#include "game/stage/replay/timedemo.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/state_dump.h"
#include "game/stage/start/play_stage.h"
#include "model/flow/command_kinds.h"
#include "model/system/system.h"
#include "tests/game/stage/determinism_fixture.h"
#include "tests/support/stage_build.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char kReplayStage[] = "data\\stg4\\Replay.stg4_420";
const char kReplayFile[] = "user_data\\rpl4\\Replay_00.rpl4_420";

uint32_t s_nClock = 1000;
uint32_t Clock() { return s_nClock += 7919; }

// The player and two enemies shooting at each other with random spread, on a floor, without
// start displays (so that a recorded play and its playback show the same counters).
cEdStage ShootingStage()
{
    cEdStage stage = cStageHarness::SmallStage("replay");
    stage.m_bShowStageNo = 0;
    stage.m_bShowReady = 0;
    cEdChara& player = stage.m_vChara[0];
    player.m_nHP = 100000;
    player.m_FlowList.push_back(determinism::AlwaysFlow({determinism::ShotCommand(0, 30, 3, 0, determinism::DIR_RIGHT)}));
    for (int16_t x : {12, 16})
        stage.m_vChara.push_back(determinism::Enemy(x, 12, determinism::AlwaysFlow({determinism::ShotCommand(1, 45, 4, 0)})));
    return stage;
}

using determinism::INPUTFRAME;
using determinism::Script;

std::vector<int32_t> RequestFrames(const cStageHarness& h, int32_t nRequest, int32_t nParam1)
{
    std::vector<int32_t> frames;
    for (const HARNESSREQUEST& r : h.requests)
        if (r.request.nRequest == nRequest && r.request.nParam1 == nParam1) frames.push_back(r.nFrame);
    return frames;
}

int32_t CountRequests(const cStageHarness& h, int32_t nRequest, int32_t nParam1)
{
    return static_cast<int32_t>(RequestFrames(h, nRequest, nParam1).size());
}

// The buzzer's frames are at least 60 apart.
void ExpectBuzzesSpaced(const std::vector<int32_t>& frames)
{
    for (size_t i = 1; i < frames.size(); i++) EXPECT_GE(frames[i] - frames[i - 1], 60) << i;
}

class ReplayHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.Ready()) << h.Failure();
        m_pfnSavedClock = g_Platform.pfnGetTime;
        g_Platform.pfnGetTime = Clock;
        m_bSavedReplaySave = g_EdSystem.m_bReplaySave;
        g_EdSystem.m_bReplaySave = 1;
        std::filesystem::create_directories("user_data/rpl4");
        ASSERT_EQ(h.SaveStage(ShootingStage(), kReplayStage), 1);
    }
    void TearDown() override
    {
        g_Platform.pfnGetTime = m_pfnSavedClock;
        g_EdSystem.m_bReplaySave = m_bSavedReplaySave;
    }

    cStageHarness h;
    uint32_t (*m_pfnSavedClock)() = nullptr;
    uint8_t m_bSavedReplaySave = 0;
};

TEST_F(ReplayHarness, PlaybackRepeatsThePlayOnEveryFrameAndAgainAfterItsEnd)
{
    enum { FRAMES = 600 };
    const std::vector<INPUTFRAME> script = Script(FRAMES);
    ASSERT_EQ(h.Start(kReplayStage), 1);
    ASSERT_TRUE(h.RunToPlay());
    std::vector<uint64_t> hashes;
    std::vector<uint32_t> randomStates;
    int32_t nMostShots = 0;
    for (const INPUTFRAME& f : script) {
        h.Step(f.nDir, f.nButtons);
        ASSERT_EQ(h.Scene()->m_nState, STAGE_PLAY) << "frame " << hashes.size();
        hashes.push_back(StageStateHash(*h.Scene()));
        randomStates.push_back(GetRandomState());
        nMostShots = std::max(nMostShots, static_cast<int32_t>(h.Scene()->m_lShots.size()));
    }
    // The fixture does draw random numbers, fire shots throughout and land them.
    EXPECT_GT(nMostShots, 3);
    EXPECT_TRUE(std::any_of(h.Scene()->m_lCharas.begin(), h.Scene()->m_lCharas.end(),
                            [](const cChara& c) { return c.m_nHP < 100000; }));
    EXPECT_NE(randomStates.front(), randomStates.back());
    EXPECT_NE(randomStates[FRAMES / 2], randomStates.back());
    cReplay& recorded = g_aReplay[0].replay;
    ASSERT_EQ(recorded.FrameCount(), FRAMES);
    const int32_t nSeed = recorded.m_nSeed;
    ASSERT_EQ(recorded.SaveFile(kReplayFile, g_PlayStage, g_KeepStage, g_aReplay[0].start), 1);

    ASSERT_EQ(h.StartReplay(kReplayFile), 1);
    for (int32_t nRound = 0; nRound < 2; nRound++) {
        SCOPED_TRACE(nRound);
        ASSERT_TRUE(h.RunToPlay());
        EXPECT_EQ(h.Scene()->m_nRandomSeed, nSeed);
        for (int32_t i = 0; i < FRAMES; i++) {
            // The input given to the harness is ignored: playback takes the recorded frames.
            h.Step(DIRKEY_DOWN, 0);
            ASSERT_EQ(h.Scene()->m_nState, STAGE_PLAY) << "frame " << i;
            ASSERT_EQ(StageStateHash(*h.Scene()), hashes[static_cast<size_t>(i)]) << "frame " << i;
        }
        // The frame after the last recorded one restarts the stage in the ready state, undrawn.
        h.Step();
        EXPECT_EQ(h.Scene()->m_nState, STAGE_READY);
    }
    EXPECT_TRUE(h.hooks.closes.empty());
}

TEST_F(ReplayHarness, EmptyBuffersBuzzAtMostOnceInSixtyFramesAndSaveNothing)
{
    ASSERT_EQ(h.Start(kReplayStage), 1);
    ASSERT_TRUE(h.RunToPlay());
    // Space in the first play frame: nothing is recorded yet, and F1 in the pause menu finds
    // buffer 0 empty.
    h.Step(0, 0, {VKEY_SPACE});
    ASSERT_EQ(h.Scene()->m_nState, STAGE_PAUSE);
    ASSERT_TRUE(g_aReplay[0].replay.Empty());
    h.requests.clear();
    for (int32_t i = 0; i < 130; i++) h.Step(0, 0, {VKEY_F1});
    EXPECT_EQ(CountRequests(h, MAINREQUEST_PLAYSE, SE_ERROR), 3);
    ExpectBuzzesSpaced(RequestFrames(h, MAINREQUEST_PLAYSE, SE_ERROR));
    EXPECT_EQ(CountRequests(h, MAINREQUEST_SAVEREPLAY, 0), 0);
    EXPECT_EQ(h.Scene()->m_nState, STAGE_PAUSE);

    // Back in play, F2 finds no attempt before this one; play goes on and records.
    h.Step(0, 2);  // cancel
    ASSERT_EQ(h.Scene()->m_nState, STAGE_PLAY);
    h.requests.clear();
    for (int32_t i = 0; i < 130; i++) h.Step(0, 0, {VKEY_F2});
    const std::vector<int32_t> buzzes = RequestFrames(h, MAINREQUEST_PLAYSE, SE_ERROR);
    EXPECT_GE(buzzes.size(), 2u);
    ExpectBuzzesSpaced(buzzes);
    EXPECT_EQ(CountRequests(h, MAINREQUEST_SAVEREPLAY, 1), 0);
    EXPECT_EQ(g_aReplay[0].replay.FrameCount(), 130);
}

TEST_F(ReplayHarness, AfterARestartF2SavesTheAttemptBeforeWithItsOwnSeedAndStart)
{
    HARNESSSTART how;
    how.nStartType = START_FREE;
    how.nGameMode = GAMEMODE_FREE;
    ASSERT_EQ(h.Start(kReplayStage, how), 1);
    ASSERT_TRUE(h.RunToPlay());
    for (int32_t i = 0; i < 30; i++) h.Step(DIRKEY_RIGHT, 0);
    const int32_t nFirstSeed = g_aReplay[0].replay.m_nSeed;
    const int32_t nFirstLap = g_PlayData.m_nLap;
    g_PlayData.m_nLap = nFirstLap + 5;  // not restored by a retry: tells the two starts apart

    // Retry from the pause menu (free play: quit, resume, retry).
    h.Step(0, 0, {VKEY_SPACE});
    ASSERT_EQ(h.Scene()->m_nState, STAGE_PAUSE);
    h.Step(DIRKEY_DOWN, 0);
    h.Step(0, 1);
    ASSERT_EQ(h.Scene()->m_nState, STAGE_READY);
    ASSERT_TRUE(h.RunToPlay());
    for (int32_t i = 0; i < 10; i++) h.Step(DIRKEY_LEFT, 0);

    const REPLAYBUFFER& before = g_aReplay[1];
    const REPLAYBUFFER& last = g_aReplay[0];
    EXPECT_EQ(before.replay.FrameCount(), 30);
    EXPECT_EQ(before.replay.m_nSeed, nFirstSeed);
    EXPECT_EQ(before.start.m_nLap, nFirstLap);
    EXPECT_EQ(last.replay.FrameCount(), 10);
    EXPECT_NE(last.replay.m_nSeed, nFirstSeed);
    EXPECT_EQ(last.replay.m_nSeed, h.Scene()->m_nRandomSeed);
    EXPECT_EQ(last.start.m_nLap, nFirstLap + 5);

    // F2 hands buffer 1 to the main window, with the decide sound; the frame ends there.
    h.requests.clear();
    const int32_t nFrames = h.Scene()->m_nPlayFrames;
    h.Step(0, 0, {VKEY_F2});
    EXPECT_EQ(CountRequests(h, MAINREQUEST_SAVEREPLAY, 1), 1);
    EXPECT_EQ(CountRequests(h, MAINREQUEST_PLAYSE, SE_DECIDE), 1);
    EXPECT_EQ(h.Scene()->m_nPlayFrames, nFrames);
    EXPECT_EQ(g_aReplay[0].replay.FrameCount(), 10);
    h.Step(0, 0, {VKEY_F1});
    EXPECT_EQ(CountRequests(h, MAINREQUEST_SAVEREPLAY, 0), 1);
}

// A world of a story entered from the map goes on from the story's total score, which the player's
// flow reads into its variable 2: the recording starts from that total and the playback plays on
// from it, bit for bit.
TEST_F(ReplayHarness, AStoryWorldPlaysBackFromTheTotalScoreItWasEnteredWith)
{
    const char kStoryStage[] = "data\\stg4\\Story.stg4_420";
    cEdStage stage = ShootingStage();
    stage.m_vChara[0].m_FlowList.push_back(determinism::AlwaysFlow({determinism::CodeCommand("v2 = score")}));
    ASSERT_EQ(h.SaveStage(stage, kStoryStage), 1);
    HARNESSSTART how;
    how.nStartType = START_NEW;
    how.nGameMode = GAMEMODE_STORY;
    ASSERT_EQ(h.Start(kStoryStage, how), 1);
    // The story so far: a world cleared with 700; the second world's stage entered from the map.
    g_PlayData.NewStoryGame();
    g_PlayData.AddStageScore("data\\stg4\\First.", 700);
    g_PlayData.SetStageFile(kStoryStage);
    g_PlayData.m_nStage = 2;
    h.EnterFrom(SCENE_WORLDMAP);
    ASSERT_TRUE(h.RunToPlay());
    std::vector<uint64_t> hashes;
    for (const INPUTFRAME& f : Script(120)) {
        h.Step(f.nDir, f.nButtons);
        ASSERT_EQ(h.Scene()->m_nState, STAGE_PLAY);
        hashes.push_back(StageStateHash(*h.Scene()));
    }
    ASSERT_GT(h.Scene()->m_vPlayers[0].m_vVars.Count(), 2);
    EXPECT_EQ(h.Scene()->m_vPlayers[0].m_vVars[2], 700) << "the flow read the story's total";
    EXPECT_EQ(g_aReplay[0].start.m_nTotalScore, 700);
    ASSERT_EQ(g_aReplay[0].replay.SaveFile(kReplayFile, g_PlayStage, g_KeepStage, g_aReplay[0].start), 1);

    ASSERT_EQ(h.StartReplay(kReplayFile), 1);
    ASSERT_TRUE(h.RunToPlay());
    for (size_t i = 0; i < hashes.size(); i++) {
        h.Step();
        ASSERT_EQ(h.Scene()->m_nState, STAGE_PLAY) << "frame " << i;
        ASSERT_EQ(StageStateHash(*h.Scene()), hashes[i]) << "frame " << i;
    }
    EXPECT_EQ(g_PlayData.m_nTotalScore, 700);
    EXPECT_TRUE(h.hooks.closes.empty());
}

// The timedemo measures every frame that plays the recording and ends with it instead of
// restarting the stage.
int32_t s_nTimedemoEnds = 0;
void CountTimedemoEnd() { s_nTimedemoEnds++; }

TEST_F(ReplayHarness, TheTimedemoMeasuresEveryRecordedFrameAndEndsWithTheRecording)
{
    ASSERT_EQ(h.Start(kReplayStage), 1);
    ASSERT_TRUE(h.RunToPlay());
    for (const INPUTFRAME& f : Script(120)) h.Step(f.nDir, f.nButtons);
    ASSERT_EQ(g_aReplay[0].replay.SaveFile(kReplayFile, g_PlayStage, g_KeepStage, g_aReplay[0].start), 1);
    ASSERT_EQ(h.StartReplay(kReplayFile), 1);
    cTimedemo demo;
    g_lpTimedemo = &demo;
    g_pfnTimedemoEnd = CountTimedemoEnd;
    s_nTimedemoEnds = 0;
    ASSERT_TRUE(h.RunToPlay());
    for (int32_t i = 0; i < 125 && s_nTimedemoEnds == 0; i++) h.Step();
    g_lpTimedemo = nullptr;
    g_pfnTimedemoEnd = nullptr;
    EXPECT_EQ(s_nTimedemoEnds, 1);
    EXPECT_EQ(demo.Frames(), 120);
    EXPECT_EQ(demo.DrawnFrames(), 120);
    EXPECT_EQ(h.Scene()->m_nState, STAGE_PLAY) << "no restart";
    EXPECT_EQ(h.Scene()->m_nPlayFrames, 120);
    EXPECT_NE(demo.Summary(2.0).find("120 frames, 120 drawn, 2.000 s, 60.0 drawn frames/s"), std::string::npos)
        << demo.Summary(2.0);
}

TEST(Timedemo, PercentilesTakeTheNearestRank)
{
    const std::vector<double> v = {5, 1, 4, 2, 3, 10, 6, 7, 9, 8};
    struct CASE {
        double q;
        double dValue;
    };
    for (const CASE& c : {CASE{0, 1}, CASE{0.5, 5}, CASE{0.95, 10}, CASE{0.9, 9}, CASE{1, 10}}) {
        EXPECT_EQ(cTimedemo::Percentile(v, c.q), c.dValue) << c.q;
    }
    EXPECT_EQ(cTimedemo::Percentile({}, 0.5), 0);
    cTimedemo demo;
    demo.AddFrame(2, true, 4);
    demo.AddFrame(1, false, 100);  // an undrawn frame: its drawing does not count
    demo.AddFrame(3, true, 6);
    EXPECT_EQ(demo.Summary(0.5),
              "timedemo: 3 frames, 2 drawn, 0.500 s, 4.0 drawn frames/s; logic ms per frame min 1.000 median 2.000 "
              "p95 3.000 max 3.000; drawing ms per frame 5.000");
}

TEST_F(ReplayHarness, F1DoesNothingInPlayback)
{
    ASSERT_EQ(h.Start(kReplayStage), 1);
    ASSERT_TRUE(h.RunToPlay());
    for (int32_t i = 0; i < 20; i++) h.Step(DIRKEY_RIGHT, 0);
    ASSERT_EQ(g_aReplay[0].replay.SaveFile(kReplayFile, g_PlayStage, g_KeepStage, g_aReplay[0].start), 1);
    ASSERT_EQ(h.StartReplay(kReplayFile), 1);
    ASSERT_TRUE(h.RunToPlay());
    h.requests.clear();
    for (int32_t i = 0; i < 10; i++) h.Step(0, 0, {VKEY_F1});
    EXPECT_EQ(CountRequests(h, MAINREQUEST_SAVEREPLAY, 0), 0);
    EXPECT_EQ(CountRequests(h, MAINREQUEST_PLAYSE, SE_ERROR), 0);
    EXPECT_EQ(CountRequests(h, MAINREQUEST_PLAYSE, SE_DECIDE), 0);
    EXPECT_EQ(h.Scene()->m_nPlayFrames, 10);
    EXPECT_EQ(g_aReplay[0].replay.FrameCount(), 20) << "playback records nothing";
}

}  // namespace
