// フローの操作 on the flows of its character: what each operation does to another flow and its
// animations, a flow that starts itself again (also beside a running parallel command), pausing
// and resuming every other flow, deleting by ID at the end of the run, ID 0, and a flow that only
// the operation starts.
#include "game/flow/trigger.h"
#include "tests/game/flow/cmd_flow_op_fixture.h"

#include <gtest/gtest.h>

namespace {

class FlowOpTest : public FlowOpFixture {};

TEST_F(FlowOpTest, EachOperationOnAnotherFlowAndItsAnimations)
{
    // Flow 0 operates on every other flow (flow 1, whose command is of kind 2) in its first step.
    struct CASE {
        int32_t nOperation;
        const char* lpWhat;
        int32_t bActive, bPaused, bStopped, nFlows;
        std::string strEffects;  // flow 1's animations after the step
        std::string strRan;      // steps on which flow 1's command ran in three steps
    } cases[] = {
        {OP_START, "開始: from its first command again, animations gone", 1, 0, 0, 2, "-", "1 2 3"},
        {OP_END, "終了", 0, 0, 0, 2, "-", ""},
        {OP_PAUSE, "一時停止: animations ending", 1, 1, 0, 2, "e", ""},
        {OP_RESUME, "再開 of a running flow", 1, 0, 0, 2, "r", "1 2 3"},
        {OP_STOP, "永久停止", 1, 0, 1, 2, "-", ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        calls.clear();
        m_nStep = 0;
        cChara& chara = CharaFlows({{0, TRIGGER_NEVER, {Op(c.nOperation, OTHERS)}}, {0, TRIGGER_NEVER, {{2, 10}}}});
        StartAll(chara);
        AddFlowEffect(chara, 1);
        AddFlowEffect(chara, 0);
        RunStep(chara);
        ASSERT_EQ(chara.m_vFlows.Count(), c.nFlows);
        const cFlowInstance& other = chara.m_vFlows[1];
        EXPECT_EQ(other.m_bActive, c.bActive);
        EXPECT_EQ(other.m_bPaused, c.bPaused);
        EXPECT_EQ(other.m_bStopped, c.bStopped);
        EXPECT_EQ(EffectsOf(chara, 1), c.strEffects);
        // The operating flow's own animation is left alone.
        EXPECT_EQ(EffectsOf(chara, 0), "r");
        RunStep(chara);
        RunStep(chara);
        EXPECT_EQ(StepsOfKind(2), c.strRan);
    }
}

TEST_F(FlowOpTest, StartingAgainLeavesAPausedOrStoppedFlowWaiting)
{
    for (int32_t bStopped : {0, 1}) {
        SCOPED_TRACE(bStopped ? "stopped" : "paused");
        scene.m_lCharas.clear();
        calls.clear();
        m_nStep = 0;
        cChara& chara = CharaFlows({{0, TRIGGER_NEVER, {{1, 1}, Op(OP_START, OTHERS)}},
                                    {0, TRIGGER_NEVER, {{2, 1}, {3, 10}}}});
        StartAll(chara);
        RunStep(chara);  // flow 1 reaches its second command
        if (bStopped)
            chara.m_vFlows[1].Stop(chara);
        else
            chara.m_vFlows[1].Pause();
        RunStep(chara);  // flow 0 starts flow 1 again
        RunStep(chara);
        const cFlowInstance& other = chara.m_vFlows[1];
        EXPECT_EQ(other.m_bActive, 1);
        EXPECT_EQ(other.m_nCurrent, 0);
        EXPECT_EQ(other.m_bPaused, bStopped ? 0 : 1);
        EXPECT_EQ(other.m_bStopped, bStopped);
        EXPECT_EQ(StepsOfKind(2) + "|" + StepsOfKind(3), "1|");
        if (bStopped) continue;
        chara.m_vFlows[1].Resume();
        RunStep(chara);
        EXPECT_EQ(StepsOfKind(2), "1 4");
    }
}

TEST_F(FlowOpTest, StartingItsOwnFlowBeginsAgainAtTheFirstCommandOnTheNextStep)
{
    struct CASE {
        const char* lpWhat;
        std::vector<OPCMD> commands;
        std::vector<std::string> want;  // per command of kind below 16: its steps in six steps
    } cases[] = {
        {"after a command of two steps", {{1, 2}, Op(OP_START, THIS)}, {"1 2 4 5"}},
        {"a parallel operation as the last command", {{1, 2}, Op(OP_START, THIS, 0, 1)}, {"1 2 4 5"}},
        // The parallel command is cut off in its third step and starts afresh.
        {"beside a running parallel command", {{1, 10, 1}, {2, 1}, Op(OP_START, THIS)}, {"1 2 3 4 5 6", "1 3 5"}},
        {"a parallel operation beside a parallel command",
         {{1, 10, 1}, {2, 1}, Op(OP_START, THIS, 0, 1), {3, 5}},
         {"1 2 3 4 5 6", "1 3 5", ""}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        calls.clear();
        m_nStep = 0;
        cChara& chara = CharaFlows({{0, TRIGGER_NEVER, c.commands}});
        StartAll(chara);
        for (int32_t s = 0; s < 6; s++) RunStep(chara);
        const cFlowInstance& flow = chara.m_vFlows[0];
        EXPECT_EQ(flow.m_bActive, 1);
        for (size_t j = 0; j < c.want.size(); j++) EXPECT_EQ(StepsOf(static_cast<int32_t>(j)), c.want[j]) << j;
    }
    // The parallel command really started again: after its restart in step 2 and one step of its
    // own it has 9 of its 10 steps left.
    scene.m_lCharas.clear();
    cChara& chara = CharaFlows({{0, TRIGGER_NEVER, {{1, 10, 1}, {2, 1}, Op(OP_START, THIS)}}});
    StartAll(chara);
    for (int32_t s = 0; s < 3; s++) RunStep(chara);
    EXPECT_EQ(chara.m_vFlows[0].m_vCommands[0].m_nRemaining, 9);
    EXPECT_EQ(chara.m_vFlows[0].m_nCurrent, 2);
}

TEST_F(FlowOpTest, PausingEveryOtherFlowStopsThemAndTheirAnimationsUntilResumed)
{
    // Flow 0 pauses (or resumes) the others; flows 1 and 2 run commands of kinds 2 and 3.
    cChara& chara = CharaFlows({{0, TRIGGER_NEVER, {Op(OP_PAUSE, OTHERS)}},
                                {0, TRIGGER_NEVER, {{2, 20}}},
                                {0, TRIGGER_NEVER, {{3, 20}}}});
    StartAll(chara);
    for (int32_t i = 0; i < 3; i++) AddFlowEffect(chara, i);
    RunStep(chara);
    RunStep(chara);
    EXPECT_EQ(chara.m_vFlows[1].m_bPaused, 1);
    EXPECT_EQ(chara.m_vFlows[2].m_bPaused, 1);
    EXPECT_EQ(chara.m_vFlows[0].m_bPaused, 0);
    EXPECT_EQ(EffectsOf(chara, 1) + EffectsOf(chara, 2) + EffectsOf(chara, 0), "eer");
    EXPECT_EQ(StepsOfKind(2) + "|" + StepsOfKind(3), "|");

    // The same flow turned into 再開 and started again.
    chara.m_Entry.m_FlowList[0].m_CmdList[0].m_ParamList[0] = OP_RESUME;
    StartFlow(chara, 0);
    RunStep(chara);
    RunStep(chara);
    EXPECT_EQ(chara.m_vFlows[1].m_bPaused, 0);
    EXPECT_EQ(chara.m_vFlows[2].m_bPaused, 0);
    EXPECT_EQ(EffectsOf(chara, 1) + EffectsOf(chara, 2) + EffectsOf(chara, 0), "rrr");
    EXPECT_EQ(StepsOfKind(2) + "|" + StepsOfKind(3), "3 4|3 4");
}

TEST_F(FlowOpTest, DeletingRemovesTheFlowsOfTheIdAtTheEndOfTheRun)
{
    struct CASE {
        const char* lpWhat;
        int32_t nOperation, nId;
        int8_t nOwnId;                 // the operating flow's ID
        std::vector<int32_t> wantIds;  // the IDs of the flows left after the run
        std::string strRan3;           // steps on which the flow of ID 3 (after them) ran
    } cases[] = {
        {"削除 of ID 2", OP_DELETE, 2, 0, {0, 0, 3}, "1"},
        {"削除 of ID 2 by a flow of that ID", OP_DELETE, 2, 2, {0, 3}, "1"},
        {"削除 of ID 0 deletes nothing", OP_DELETE, 0, 0, {0, 2, 0, 3, 2}, "1"},
        {"終了 of ID 0 ends nothing", OP_END, 0, 0, {0, 2, 0, 3, 2}, "1"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        calls.clear();
        m_nStep = 0;
        // Flows of ID 2 run kind 2, the flow of ID 0 kind 4, the flow of ID 3 kind 3.
        cChara& chara = CharaFlows({{c.nOwnId, TRIGGER_NEVER, {Op(c.nOperation, BY_ID, c.nId), {5, 5}}},
                                    {2, TRIGGER_NEVER, {{2, 5}}},
                                    {0, TRIGGER_NEVER, {{4, 5}}},
                                    {3, TRIGGER_NEVER, {{3, 5}}},
                                    {2, TRIGGER_NEVER, {{2, 5}}}});
        StartAll(chara);
        RunStep(chara);
        std::vector<int32_t> ids;
        for (const cFlowInstance& f : chara.m_vFlows) ids.push_back(f.m_lpDef->m_nID);
        EXPECT_EQ(ids, c.wantIds);
        // The flows after the deleted ones stepped in the same run.
        EXPECT_EQ(StepsOfKind(3), c.strRan3);
        EXPECT_EQ(StepsOfKind(4), "1");
        EXPECT_EQ(chara.m_bFlowsDeleted, 0);
        // The flows left are the character's own, and go on.
        for (const cFlowInstance& f : chara.m_vFlows) EXPECT_EQ(f.m_bActive, 1);
        RunStep(chara);
        EXPECT_EQ(StepsOfKind(3), c.strRan3 + " 2");
    }
}

TEST_F(FlowOpTest, AFlowThatOnlyTheOperationStartsRunsLikeAnyOther)
{
    // Flow 0 (always) waits two steps, then starts ID 5; flow 1 (なし) runs kind 3 for two steps.
    cChara& chara = CharaFlows({{0, TRIGGER_ALWAYS, {{1, 2}, Op(OP_START, BY_ID, 5)}},
                                {5, TRIGGER_NEVER, {{3, 2}}}});
    for (int32_t s = 0; s < 6; s++) {
        chara.ClearFrameFlowFlags();  // one logic step per drawn frame
        FireTrigger(&chara, TRIGGER_ALWAYS);
        RunStep(chara);
        if (s == 1) {
            EXPECT_EQ(chara.m_vFlows[1].m_bActive, 0) << "not started by the triggers";
        }
    }
    // Started in step 3 by the operation, it stepped in that same run, and ended after two.
    // Flow 0 began again in step 4 (always), so step 6 started it once more.
    EXPECT_EQ(StepsOfKind(3), "3 4 6");
    EXPECT_EQ(chara.m_vFlows[1].m_lpDef->m_nTrigger, TRIGGER_NEVER);
}

}  // namespace
