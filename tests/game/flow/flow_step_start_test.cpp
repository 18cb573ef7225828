// Starting flows: the group marks of always-flows and their end, and the immediate run of a
// stage-start flow (only its parallel commands of kind 16 and above, one step each, then the
// end), its debug report, its abort and a command of it that starts the flow again.
#include "base/log/log.h"
#include "tests/game/flow/flow_step_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace {

class FlowStart : public FlowStepFixture {};

TEST_F(FlowStart, AnAlwaysFlowWithAGroupMarksItRunningAndStartedAndItsEndMarksItEnded)
{
    struct CASE {
        const char* lpWhat;
        int8_t nTrigger, nGroup;
        bool bMarks;
    } cases[] = {
        {"always, group c", TRIGGER_ALWAYS, 3, true},
        {"always, group z", TRIGGER_ALWAYS, 26, true},
        {"always without a group", TRIGGER_ALWAYS, 0, false},
        {"another trigger with a group", TRIGGER_DAMAGE, 3, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        cChara& chara = CharaWith({{1, 2, 0}}, c.nTrigger, c.nGroup);
        chara.m_vFlows[0].m_nSteps = 7;
        chara.m_vFlows[0].m_nCurrent = 1;
        StartFlow(chara);
        const cFlowInstance& flow = chara.m_vFlows[0];
        EXPECT_EQ(flow.m_bActive, 1);
        EXPECT_EQ(flow.m_bStarted, 1);
        EXPECT_EQ(flow.m_nSteps, 0);
        EXPECT_EQ(flow.m_nCurrent, 0);
        for (int32_t g = 0; g < FLOW_GROUP_SLOTS; g++) {
            const int want = c.bMarks && g == c.nGroup ? 1 : 0;
            EXPECT_EQ(chara.m_vRunningIds[g], want) << g;
            EXPECT_EQ(chara.m_vStartedIds[g], want) << g;
        }
        RunStep(chara);
        EXPECT_EQ(chara.m_vRunningIds[c.nGroup], c.bMarks ? 1 : 0);
        // The second step ends the flow: the group ends (for every flow with a group) and the end
        // of the run frees it.
        scene.m_lpRunningObject = &chara;
        ASSERT_EQ(chara.m_vFlows[0].Step(), 1);
        chara.m_vFlows[0].End(chara);
        EXPECT_EQ(chara.m_vEndedIds[c.nGroup], c.nGroup != 0 ? 1 : 0);
        EXPECT_EQ(chara.m_bFlowEnded, c.nGroup != 0 ? 1 : 0);
        chara.EndFlowRun();
        EXPECT_EQ(chara.m_vRunningIds[c.nGroup], 0);
        EXPECT_EQ(chara.m_vEndedIds[c.nGroup], 0);
        // Started marks stay until the drawn frame's clean-up.
        EXPECT_EQ(chara.m_vStartedIds[c.nGroup], c.bMarks ? 1 : 0);
        chara.ClearFrameFlowFlags();
        EXPECT_EQ(chara.m_vStartedIds[c.nGroup], 0);
    }
}

TEST_F(FlowStart, AStageStartFlowRunsOnlyItsParallelCommandsFromKind16OnceEachAndEnds)
{
    cChara& chara = CharaWith({{CMD_WAIT, 0, P},
                               {CMD_FLOW, 0, P},
                               {CMD_STAGE_CLEAR, 0, 0},
                               {CMD_MOVE_LINE, 0, P},
                               {CMD_STATUS, 0, P},
                               {CMD_CODE, 0, P},
                               {CMD_MESSAGE, 0, 0}},
                              TRIGGER_STAGE_START, 4);
    StartFlow(chara);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].nCommand, 1);
    EXPECT_EQ(calls[1].nCommand, 4);
    EXPECT_EQ(calls[2].nCommand, 5);
    for (const EXECCALL& c : calls) {
        EXPECT_EQ(c.lpChara, &chara);
        EXPECT_TRUE(c.bCurrentFlow);
        EXPECT_TRUE(c.bCurrentCommand);
    }
    const cFlowInstance& flow = chara.m_vFlows[0];
    EXPECT_EQ(flow.m_bActive, 0);
    const int32_t wantDone[] = {0, 1, 0, 0, 1, 1, 0};
    for (int32_t j = 0; j < 7; j++) EXPECT_EQ(flow.m_vCommands[j].m_bDone, wantDone[j]) << j;
    // Not an always-flow: its group was never running, but its end marks it ended.
    EXPECT_EQ(chara.m_vRunningIds[4], 0);
    EXPECT_EQ(chara.m_vEndedIds[4], 1);
    // Ended, it never steps.
    calls.clear();
    RunStep(chara);
    EXPECT_TRUE(calls.empty());
}

TEST_F(FlowStart, AStageStartCommandWithTimeLeftIsReportedOnlyWhileTheErrorLogIsOn)
{
    for (int bLog : {0, 1}) {
        SCOPED_TRACE(bLog);
        cTempDir dir;
        cHookRecorder hooks;
        InitErrorLog(bLog, (dir / "EC_Game.txt").c_str());
        scene.m_lCharas.clear();
        calls.clear();
        cChara& chara = CharaWith({{CMD_FLOW, 3, P}, {CMD_SOUND, 0, P}}, TRIGGER_STAGE_START);
        // The run does not restart its commands: only a command left with time has some after
        // its step.
        chara.m_vFlows[0].m_vCommands[0].m_nRemaining = 3;
        StartFlow(chara);
        InitErrorLog(0, "EC_Game.txt");
        // Both ran once and the flow ended all the same.
        EXPECT_EQ(calls.size(), 2u);
        EXPECT_EQ(chara.m_vFlows[0].m_bActive, 0);
        EXPECT_EQ(chara.m_vFlows[0].m_vCommands[0].m_bDone, 1);
        EXPECT_EQ(chara.m_vFlows[0].m_vCommands[0].m_nRemaining, 0);
        ASSERT_EQ(hooks.boxes.size(), bLog ? 1u : 0u);
        if (bLog) {
            EXPECT_EQ(hooks.boxes[0].text, "使用時間0なので、ここにくることはあり得ないはず！");
        }
    }
}

TEST_F(FlowStart, AStageStartFlowStopsOnAnAbortAndIsNotRunAgainByItsOwnStart)
{
    struct CASE {
        const char* lpWhat;
        int32_t nAbortAt, nRestartAt;
        std::vector<int32_t> want;  // commands run, in order
        std::vector<int32_t> wantDone;
    } cases[] = {
        {"an abort stops the walk", 1, -1, {0, 1}, {1, 0, 0}},
        {"started again by its own command: the run goes on", -1, 1, {0, 1, 2}, {0, 1, 1}},
        {"started again and aborted", 1, 1, {0, 1}, {0, 0, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        calls.clear();
        nAbortAt = c.nAbortAt;
        nRestartAt = c.nRestartAt;
        cChara& chara = CharaWith({{CMD_FLOW, 0, P}, {CMD_FLOW, 0, P}, {CMD_BGM, 0, P}}, TRIGGER_STAGE_START);
        StartFlow(chara);
        std::vector<int32_t> ran;
        for (const EXECCALL& e : calls) ran.push_back(e.nCommand);
        EXPECT_EQ(ran, c.want);
        const cFlowInstance& flow = chara.m_vFlows[0];
        EXPECT_EQ(flow.m_bActive, 0);
        EXPECT_EQ(flow.m_bRunningAtOnce, 0);
        for (size_t j = 0; j < c.wantDone.size(); j++) EXPECT_EQ(flow.m_vCommands[j].m_bDone, c.wantDone[j]) << j;
    }
}

TEST_F(FlowStart, AStageStartFlowWithoutCommandsWaitsForTheFlowRunToEndIt)
{
    cChara& chara = CharaWith({}, TRIGGER_STAGE_START);
    StartFlow(chara);
    EXPECT_EQ(chara.m_vFlows[0].m_bActive, 1);
    RunStep(chara);
    EXPECT_EQ(chara.m_vFlows[0].m_bActive, 0);
}

TEST_F(FlowStart, AFlowStartedFromAnotherFlowsCommandLeavesThatFlowCurrent)
{
    // The second flow starts at once when the first one's command starts it.
    std::vector<cEdCommand> outer{Command(CMD_WAIT, 0), Command(CMD_WAIT, 0)};
    cEdFlow first = Flow(outer);
    cEdFlow second = Flow({Command(CMD_FLOW, 0, P)});
    second.m_nTrigger = TRIGGER_STAGE_START;
    cChara& chara = AddChara(Entry({first, second}));
    chara.m_nHP = 10;
    chara.m_vFlows[0].m_vCommands[0].m_nTotalTime = 2;
    static cChara* s_lpChara;
    s_lpChara = &chara;
    g_CommandTable[CMD_WAIT] = [](cCharaBase*, cCommandInstance&) {
        cStageScene& s = *StageScene();
        cFlowInstance* lpBefore = s.m_lpFlowContext;
        s_lpChara->m_vFlows[1].Start();
        EXPECT_EQ(s.m_lpFlowContext, lpBefore);
    };
    StartFlow(chara);
    RunStep(chara);
    EXPECT_EQ(chara.m_vFlows[0].m_bActive, 1);
    EXPECT_EQ(chara.m_vFlows[1].m_bActive, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].nCommand, 0);
}

}  // namespace
