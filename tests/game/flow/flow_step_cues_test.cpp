// The animation cues of a character's flows: a cue starts its flow animation in the flow run whose
// step counter equals its start step, tagged with the flow's serial, advanced by its skip, its
// hold frame lengthened by the command time; paused, stopped and idle flows start none.
#include "game/stage/start/start_tables.h"
#include "tests/game/flow/flow_step_fixture.h"

#include <gtest/gtest.h>

namespace {

class FlowCues : public FlowStepFixture {
protected:
    FlowCues() : m_savedTable(g_vAnimeTable) {}
    ~FlowCues() override { g_vAnimeTable = m_savedTable; }

    // The run-time frame table built from the database as the Game builds it.
    static void BuildTable() { BuildAnimeTables(g_EdDatabase, g_vAnimeTable); }

private:
    FRAMETABLE m_savedTable;
};

TEST_F(FlowCues, ACueStartsItsAnimationInTheRunWhoseStepHasCome)
{
    // Frames of 1, 2 (1/10 s), then the command frame: 18 frames of lead-in.
    const int16_t nAnime = AddAnime({1, 2, -1, 1});
    BuildTable();
    // A wait of 30 steps, then a command of 2/10 s with the animation: the cue starts at step 12.
    cEdFlow flow = Flow({Command(CMD_WAIT, 5), Command(CMD_WAIT, 2, 0, nAnime)});
    cChara& chara = AddChara(Entry({flow}));
    chara.m_nHP = 10;
    chara.m_lFlowEffects.clear();
    ASSERT_EQ(chara.m_vFlows[0].m_vCues.Count(), 1);
    ASSERT_EQ(chara.m_vFlows[0].m_vCues[0].nStart, 12);
    StartFlow(chara);
    for (int32_t s = 1; s <= 12; s++) {
        RunStep(chara);
        ASSERT_TRUE(chara.m_lFlowEffects.empty()) << s;
    }
    RunStep(chara);
    ASSERT_EQ(chara.m_lFlowEffects.size(), 1u);
    const cFlowAnim& a = chara.m_lFlowEffects.front();
    EXPECT_EQ(a.m_nFlowSerial, chara.m_vFlows[0].m_nSerial);
    EXPECT_EQ(a.m_nPriority, 1);
    EXPECT_EQ(a.m_nRemaining, 18);
    EXPECT_EQ(a.m_nHold, 12);
    EXPECT_EQ(a.m_bEnding, 0);
    EXPECT_EQ(a.m_Anim.m_nFrame, 0);
    EXPECT_EQ(a.m_Anim.m_nTick, 0);
    // The command frame shows for its own 6 frames and 11 more; the others as the table has them.
    ASSERT_EQ(a.m_Anim.m_vAnimation.Count(), 1);
    const cAnimation& frames = a.m_Anim.m_vAnimation[0];
    ASSERT_EQ(frames.Count(), 5);
    const int32_t want[] = {6, 12, 17, 6};
    for (int32_t k = 0; k < 4; k++) EXPECT_EQ(frames[k].nDuration, want[k]) << k;
    EXPECT_EQ(frames[4].nCell, RUNFRAME_END);
    // Only once: the next run's step counter has gone on.
    RunStep(chara);
    EXPECT_EQ(chara.m_lFlowEffects.size(), 1u);
}

TEST_F(FlowCues, TheSkipAdvancesTheAnimationAndTheHoldFlagAndTimeDecideTheLongerFrame)
{
    const int16_t nAnime = AddAnime({1, 2, -1, 1});
    BuildTable();
    struct CASE {
        const char* lpWhat;
        int32_t bLoop;      // the cue's hold flag (0 for jump and sword commands)
        int16_t nTime;      // 1/10 s
        int16_t nSkip;
        int32_t nWantFrame, nWantTick;
        int32_t nWantHoldFrame;  // duration of the command frame
    } cases[] = {
        {"no skip, 2/10 s", 1, 2, 0, 0, 0, 17},
        {"skip 12 frames: into the second frame", 1, 2, 12, 1, 6, 17},
        {"skip the whole lead-in", 1, 2, 18, 2, 0, 17},
        {"the cue of a jump or sword holds no frame", 0, 2, 0, 0, 0, 6},
        {"1/10 s: 6 frames, 5 more", 1, 1, 0, 0, 0, 11},
        {"no time: nothing held", 1, 0, 0, 0, 0, 6},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        cChara& chara = AddChara(Entry({Flow({Command(CMD_WAIT, c.nTime, 0, nAnime)})}));
        cFlowInstance& flow = chara.m_vFlows[0];
        ASSERT_EQ(flow.m_vCues.Count(), 1);
        ANIMCUE& cue = flow.m_vCues[0];
        cue.nStart = 4;
        cue.nSkip = c.nSkip;
        cue.bLoop = c.bLoop;
        cue.nLength = static_cast<int16_t>(18 - c.nSkip);
        flow.m_bActive = 1;
        flow.m_nSteps = 4;
        chara.m_lFlowEffects.clear();
        RunFlowAnimCues(&chara);
        ASSERT_EQ(chara.m_lFlowEffects.size(), 1u);
        const cFlowAnim& a = chara.m_lFlowEffects.front();
        EXPECT_EQ(a.m_nRemaining, 18 - c.nSkip);
        EXPECT_EQ(a.m_nHold, c.nTime * 6);
        EXPECT_EQ(a.m_Anim.m_nFrame, c.nWantFrame);
        EXPECT_EQ(a.m_Anim.m_nTick, c.nWantTick);
        EXPECT_EQ(a.m_Anim.m_vAnimation[0][2].nDuration, c.nWantHoldFrame);
        EXPECT_EQ(a.m_Anim.m_vAnimation[0][0].nDuration, 6);
    }
}

// An animation without a command frame on the flow's first command: the whole animation is
// lead-in and the skip plays it out, so nothing starts (stepping it on would read past its end).
TEST_F(FlowCues, ACueWhoseSkipPlaysTheAnimationOutStartsNothing)
{
    const int16_t nAnime = AddAnime({1, 2});
    BuildTable();
    cChara& chara = AddChara(Entry({Flow({Command(CMD_WAIT, 2, 0, nAnime)})}));
    ASSERT_EQ(chara.m_vFlows[0].m_vCues.Count(), 1);
    EXPECT_EQ(chara.m_vFlows[0].m_vCues[0].nSkip, 18);
    chara.m_nHP = 10;
    chara.m_lFlowEffects.clear();
    StartFlow(chara);
    RunStep(chara);
    EXPECT_TRUE(chara.m_lFlowEffects.empty());
}

TEST_F(FlowCues, OnlyActiveFlowsThatAreNeitherPausedNorStoppedStartTheirCues)
{
    const int16_t nAnime = AddAnime({2, -1});
    BuildTable();
    struct CASE {
        const char* lpWhat;
        int32_t bActive, bPaused, bStopped;
        int32_t nSteps;
        size_t nWant;
    } cases[] = {
        {"running, its step has come", 1, 0, 0, 0, 1},
        {"running, another step", 1, 0, 0, 1, 0},
        {"paused", 1, 1, 0, 0, 0},
        {"stopped for good", 1, 0, 1, 0, 0},
        {"idle", 0, 0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        // Two flows, so that each starts its own cue with its own serial.
        cChara& chara =
            AddChara(Entry({Flow({Command(CMD_WAIT, 1, 0, nAnime)}), Flow({Command(CMD_WAIT, 1, 0, nAnime)})}));
        chara.m_lFlowEffects.clear();
        for (cFlowInstance& flow : chara.m_vFlows) {
            flow.m_bActive = c.bActive;
            flow.m_bPaused = c.bPaused;
            flow.m_bStopped = c.bStopped;
            flow.m_nSteps = c.nSteps;
        }
        EXPECT_EQ(RunFlowAnimCues(&chara), 0);
        ASSERT_EQ(chara.m_lFlowEffects.size(), 2 * c.nWant);
        if (c.nWant) {
            EXPECT_EQ(chara.m_lFlowEffects.front().m_nFlowSerial, chara.m_vFlows[0].m_nSerial);
            EXPECT_EQ(chara.m_lFlowEffects.back().m_nFlowSerial, chara.m_vFlows[1].m_nSerial);
            EXPECT_NE(chara.m_vFlows[0].m_nSerial, chara.m_vFlows[1].m_nSerial);
        }
    }
}

TEST_F(FlowCues, ACueWhoseAnimationTheTableDoesNotHoldStartsNothing)
{
    const int16_t nAnime = AddAnime({2, -1});
    BuildTable();
    cChara& chara = AddChara(Entry({Flow({Command(CMD_WAIT, 1, 0, nAnime)})}));
    chara.m_lFlowEffects.clear();
    cFlowInstance& flow = chara.m_vFlows[0];
    flow.m_bActive = 1;
    for (int16_t nBad : {static_cast<int16_t>(nAnime + 1), static_cast<int16_t>(-1)}) {
        flow.m_vCues[0].nAnime = nBad;
        RunFlowAnimCues(&chara);
        EXPECT_TRUE(chara.m_lFlowEffects.empty()) << nBad;
    }
    EXPECT_EQ(RunFlowAnimCues(nullptr), 0);
}

}  // namespace
