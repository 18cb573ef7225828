// The running state of flows and commands: ending, stopping, pausing and restarting, the speed or
// time of movements with a distance, and the entries of the interpreter that run nothing yet.
#include "game/flow/flow_instance.h"
#include "game/flow/item_commands.h"
#include "game/flow/status_conditions.h"
#include "game/flow/trigger.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/player/player.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// A character with the three group-mark vectors of a set-up character.
cCharaBase MarkedChara()
{
    cCharaBase chara;
    chara.m_vRunningIds.assign(FLOW_GROUP_SLOTS, 0);
    chara.m_vEndedIds.assign(FLOW_GROUP_SLOTS, 0);
    chara.m_vStartedIds.assign(FLOW_GROUP_SLOTS, 0);
    return chara;
}

// A running flow of the group with three commands part-way through.
cFlowInstance RunningFlow(cEdFlow& def)
{
    cFlowInstance flow;
    flow.m_lpDef = &def;
    flow.m_bActive = 1;
    for (int32_t r : {0, 5, 12}) {
        cCommandInstance cmd;
        cmd.m_nTotalTime = 12;
        cmd.m_nRemaining = r;
        cmd.m_bDone = r == 0;
        flow.m_vCommands.push_back(cmd);
    }
    return flow;
}

TEST(FlowEnd, GroupMarksAndCommandTimes)
{
    struct CASE {
        int8_t nGroup;
        int32_t bActive;
        bool bMarks;  // the group is marked ended and the character's ended flag set
    } cases[] = {
        {3, 1, true},
        {26, 1, true},
        {0, 1, false},   // a flow without a group marks nothing
        {3, 0, false},   // a flow that is not running: nothing at all
    };
    for (const CASE& c : cases) {
        cEdFlow def;
        def.m_nGroup = c.nGroup;
        cCharaBase chara = MarkedChara();
        cFlowInstance flow = RunningFlow(def);
        flow.m_bActive = c.bActive;
        flow.End(chara);
        EXPECT_EQ(flow.m_bActive, 0) << int(c.nGroup);
        for (int32_t i = 0; i < FLOW_GROUP_SLOTS; i++)
            EXPECT_EQ(chara.m_vEndedIds[i], c.bMarks && i == c.nGroup ? 1 : 0) << int(c.nGroup) << " group " << i;
        EXPECT_EQ(chara.m_bFlowEnded, c.bMarks ? 1 : 0) << int(c.nGroup);
        // Ending takes the remaining time of every command; done flags stay.
        const int32_t want[] = {0, c.bActive ? 0 : 5, c.bActive ? 0 : 12};
        for (int32_t j = 0; j < 3; j++) {
            EXPECT_EQ(flow.m_vCommands[j].m_nRemaining, want[j]) << int(c.nGroup) << " command " << j;
            EXPECT_EQ(flow.m_vCommands[j].m_bDone, j == 0 ? 1 : 0);
        }
        // Running and started marks are the flow runner's business.
        EXPECT_EQ(chara.m_vRunningIds[c.nGroup], 0);
    }
}

TEST(FlowEnd, StopKeepsTheFlowActiveAndMarksItsGroup)
{
    cEdFlow def;
    def.m_nGroup = 7;
    cCharaBase chara = MarkedChara();
    cFlowInstance flow = RunningFlow(def);
    flow.Stop(chara);
    EXPECT_EQ(flow.m_bStopped, 1);
    EXPECT_EQ(flow.m_bActive, 1);
    EXPECT_EQ(flow.m_vCommands[2].m_nRemaining, 0);
    EXPECT_EQ(chara.m_vEndedIds[7], 1);
    EXPECT_EQ(chara.m_bFlowEnded, 1);

    // A flow that is not running is only marked stopped.
    cCharaBase other = MarkedChara();
    cFlowInstance idle = RunningFlow(def);
    idle.m_bActive = 0;
    idle.Stop(other);
    EXPECT_EQ(idle.m_bStopped, 1);
    EXPECT_EQ(idle.m_vCommands[2].m_nRemaining, 12);
    EXPECT_EQ(other.m_vEndedIds[7], 0);
    EXPECT_EQ(other.m_bFlowEnded, 0);
}

TEST(FlowEnd, PauseAndResumeOnlyTouchTheirFlag)
{
    cEdFlow def;
    cFlowInstance flow = RunningFlow(def);
    flow.m_nCurrent = 2;
    flow.Pause();
    EXPECT_EQ(flow.m_bPaused, 1);
    EXPECT_EQ(flow.m_bActive, 1);
    EXPECT_EQ(flow.m_nCurrent, 2);
    flow.Resume();
    EXPECT_EQ(flow.m_bPaused, 0);
    EXPECT_EQ(flow.m_vCommands[1].m_nRemaining, 5);
}

TEST(CommandInstance, RestartTakesTheTotalTimeAndClearsTheWork)
{
    cCommandInstance cmd;
    cmd.m_nTotalTime = 18;
    cmd.m_nRemaining = 3;
    cmd.m_bDone = 1;
    cmd.m_nStepCount = 9;
    cmd.m_bStarted = 1;
    cmd.m_dPhaseX = 40.5;
    cmd.m_dPhaseY = -3;
    cmd.m_nAngle = 45;
    cmd.m_dVx = 2.5;
    cmd.Restart();
    EXPECT_EQ(cmd.m_nRemaining, 18);
    EXPECT_EQ(cmd.m_bDone, 0);
    EXPECT_EQ(cmd.m_nStepCount, 0);
    EXPECT_EQ(cmd.m_bStarted, 0);
    EXPECT_EQ(cmd.m_dPhaseX, 0.0);
    EXPECT_EQ(cmd.m_dPhaseY, 0.0);
    // The set-up values stay.
    EXPECT_EQ(cmd.m_nAngle, 45);
    EXPECT_EQ(cmd.m_dVx, 2.5);
}

TEST(CommandInstance, TimeToSpeedBySettingType)
{
    struct CASE {
        int8_t nTimeMode;    // 0 time and speed, 1 time and distance, 2 speed and distance
        int8_t nUnit;        // 0 half blocks, 1 dots
        int16_t nDistance, nPerClone;
        int32_t nClone;
        int32_t nTime;       // total time in steps
        double dSpeed;       // dots per step
        int32_t nWantTime;
        double dWantSpeed;
    } cases[] = {
        {1, 0, 4, 0, 0, 32, 1.0, 32, 2.0},        // 64 dots in 32 steps
        {1, 1, 30, 5, 2, 8, 1.0, 8, 5.0},         // (30 + 2 x 5) dots in 8 steps
        {1, 0, 2, -1, 3, 16, 1.0, 16, -1.0},      // (2 - 3) hbl: the speed turns negative
        {2, 0, 4, 0, 0, 99, 3.0, 21, 3.0},        // 64 dots at 3: 21 steps (truncated)
        {2, 1, 10, 0, 0, 99, -4.0, -2, -4.0},     // truncation toward zero
        {2, 0, 4, 0, 0, 99, 0.0, 99, 0.0},        // no speed: the time stays as given
        {2, 0, 0, 0, 0, 99, 0.0, 99, 0.0},        // nothing over nothing: the time stays too
        {2, 1, 30000, 0, 0, 99, 1e-9, INT_MAX, 1e-9},  // a tiny speed: the time is held to int32
        {2, 0, 4, 0, 0, 99, HUGE_VAL, 99, HUGE_VAL},   // a speed of no steps (N = 0): the time stays
        {1, 0, 4, 0, 0, 0, 1.0, 0, 64.0},         // no time: one step covers the distance
        {1, 1, 0, 0, 0, 0, 1.0, 0, 0.0},          // no time and no distance: no speed
        {0, 0, 4, 0, 0, 30, 1.5, 30, 1.5},        // time and speed given: nothing changes
    };
    for (const CASE& c : cases) {
        cEdCommand def;
        def.NewMove();
        def.m_spMove->m_nTimeMode = c.nTimeMode;
        def.m_spMove->m_nDistanceUnit = c.nUnit;
        def.m_spMove->m_nDistance = c.nDistance;
        def.m_spMove->m_nDistancePerClone = c.nPerClone;
        cCommandInstance cmd;
        cmd.m_lpDef = &def;
        cmd.m_nTotalTime = c.nTime;
        cmd.m_dSpeed = c.dSpeed;
        TimeToSpeed(cmd, c.nClone);
        EXPECT_EQ(cmd.m_nTotalTime, c.nWantTime) << int(c.nTimeMode) << " " << c.nDistance;
        EXPECT_DOUBLE_EQ(cmd.m_dSpeed, c.dWantSpeed) << int(c.nTimeMode) << " " << c.nDistance;
    }
}

TEST(FlowInterpreterEntries, RunNothingYet)
{
    cEdFlow def;
    cEdCommand cmdDef;
    cFlowInstance flow = RunningFlow(def);
    flow.m_bActive = 0;
    cPlayer player;
    player.m_vStartedIds.assign(FLOW_GROUP_SLOTS, 0);
    player.m_vFlows.push_back(flow);

    // A trigger other than the flow's starts nothing (the gates: test_game_flow_trigger).
    EXPECT_EQ(FireTrigger(&player, TRIGGER_DAMAGE), 0);
    EXPECT_EQ(player.m_vFlows[0].m_bActive, 0);
    // An idle flow starts no animation cue (starting and stepping: test_game_flow_step).
    EXPECT_EQ(RunFlowAnimCues(&player), 0);
    EXPECT_TRUE(player.m_lFlowEffects.empty());

    // A flow change of no known operation and the empty item kind leave the flows (the item
    // commands: test_game_flow_item_cmds).
    cmdDef.m_ParamList.assign(2, 0);
    cmdDef.m_ParamList[0] = 3;
    EXPECT_EQ(CmdFlowChange(&player, cmdDef, 1), 0);
    EXPECT_EQ(g_ItemCommandTable[0](&player, cmdDef), 0);
    EXPECT_EQ(player.m_vFlows.Count(), 1);

    cEdCondition cond;
    cond.m_nKind = 4;
    EXPECT_EQ(TestStatusCondition(cond, &player), 0);
    cond.m_nKind = 5;
    EXPECT_EQ(TestStatusCondition2(&player, cond), 0);
    cond.m_nKind = 6;  // state 0 "左向き": a new character faces left
    EXPECT_EQ(TestStatusCondition3(&player, cond), 1);
}

}  // namespace
