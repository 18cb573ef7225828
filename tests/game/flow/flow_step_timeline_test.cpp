// Flows stepped through the character's flow run with recording executors: on which logic steps
// each command runs, when the flow ends, what pausing, stopping, aborting and starting again do,
// the message hold and the stage's current pointers that the executors see.
#include "model/flow/param_layout.h"
#include "tests/game/flow/flow_step_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Runs flows one logic step at a time and compares the steps on which each command ran with
// hand-written timelines. CharaWith builds a flow and sets the length of its commands, StartFlow
// starts it, and RunStep raises the fixture's step number before it runs the flows. Record logs
// the executor calls, and StepsOf turns them into text such as "1 2 3". Loops that compare step
// numbers reset the log and the number for each case, because the fixture keeps both. The last
// test works on the global command table without the fixture.
class FlowTimeline : public FlowStepFixture {};

// A command that is not parallel holds back those after it, and a time of 0 or below still costs
// one step. So in the negative case the first command has step 1 to itself, and the parallel one
// and the last share step 2.
TEST_F(FlowTimeline, CommandsRunOnTheirStepsAndTheFlowEndsWithItsLastCommand)
{
    struct CASE {
        const char* lpWhat;
        std::vector<STEPCMD> commands;
        // With lengths 6 (parallel), 2 and 3 (parallel), command 1 holds the walk for steps 1 and
        // 2, command 2 runs on 3 to 5, and its finish cuts command 0 off after five of its six
        // steps.
        std::vector<std::string> want;  // per command: the steps on which its executor ran
        int32_t nEndStep;               // the step after which the flow is no longer active
    } cases[] = {
        {"A (3 steps) then B: B starts on step 4", {{1, 3, 0}, {1, 2, 0}}, {"1 2 3", "4 5"}, 5},
        {"P (parallel, 10) then Q (2, last): cut off after two steps",
         {{1, 10, P}, {1, 2, 0}}, {"1 2", "1 2"}, 2},
        {"one command of time 0 runs once", {{1, 0, 0}}, {"1"}, 1},
        {"time 0 then B: B starts on the next step", {{1, 0, 0}, {1, 2, 0}}, {"1", "2 3"}, 3},
        {"a time below 0 (a negative clone factor) counts as 0", {{1, INT32_MIN, 0}, {1, -5, P}, {1, 1, 0}},
         {"1", "2", "2"}, 2},
        {"a run of parallel commands starts together",
         {{1, 2, P}, {1, 3, P}, {1, 4, 0}}, {"1 2", "1 2 3", "1 2 3 4"}, 4},
        {"a parallel command keeps running beside the later ones",
         {{1, 4, P}, {1, 2, 0}, {1, 3, 0}}, {"1 2 3 4", "1 2", "3 4 5"}, 5},
        {"a parallel last command ends the flow when it finishes, long after the walk passed it",
         {{1, 6, P}, {1, 2, 0}, {1, 3, P}}, {"1 2 3 4 5", "1 2", "3 4 5"}, 5},
        {"a parallel command after a waiting one starts when the wait is over",
         {{1, 2, 0}, {1, 2, P}, {1, 2, 0}}, {"1 2", "3 4", "3 4"}, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        calls.clear();
        m_nStep = 0;
        cChara& chara = CharaWith(c.commands);
        StartFlow(chara);
        int32_t nEnded = 0;
        // No case lasts beyond step 5, so the bound of 12 only catches a flow that never ends:
        // nEnded then stays 0 and the comparison below fails instead of the loop hanging.
        for (int32_t s = 1; s <= 12 && !nEnded; s++) {
            EXPECT_EQ(RunStep(chara), 0);
            if (!chara.m_vFlows[0].m_bActive) nEnded = s;
        }
        EXPECT_EQ(nEnded, c.nEndStep);
        for (size_t j = 0; j < c.want.size(); j++) EXPECT_EQ(StepsOf(static_cast<int32_t>(j)), c.want[j]) << j;
        // Ending takes every command's time; the step counter counted the steps that did not end it.
        for (const cCommandInstance& cmd : chara.m_vFlows[0].m_vCommands) EXPECT_EQ(cmd.m_nRemaining, 0);
        // Lengths 3 and 2 end on step 5, which leaves the counter at 4.
        EXPECT_EQ(chara.m_vFlows[0].m_nSteps, c.nEndStep - 1);
    }
}

// Start only marks group 3 as running; the flow stays active until the next flow run finds nothing
// to step.
TEST_F(FlowTimeline, AFlowWithoutCommandsEndsAtItsFirstRunWithoutAStep)
{
    cChara& chara = CharaWith({}, TRIGGER_ALWAYS, 3);
    StartFlow(chara);
    EXPECT_EQ(chara.m_vRunningIds[3], 1);
    EXPECT_EQ(RunStep(chara), 0);
    EXPECT_EQ(chara.m_vFlows[0].m_bActive, 0);
    EXPECT_EQ(chara.m_vFlows[0].m_nSteps, 0);
    EXPECT_TRUE(calls.empty());
    // Its group is free again after the run.
    EXPECT_EQ(chara.m_vRunningIds[3], 0);
    EXPECT_EQ(chara.m_vEndedIds[3], 0);
}

// The test's step number goes on during the pause, so the three-step command runs on 1, then on 4
// and 5, and the two-step one on 6 and 7.
TEST_F(FlowTimeline, PausedFlowsKeepTheirPlaceAndStoppedOnesNeverStepAgain)
{
    cChara& chara = CharaWith({{1, 3, 0}, {1, 2, 0}});
    StartFlow(chara);
    cFlowInstance& flow = chara.m_vFlows[0];
    RunStep(chara);
    flow.Pause();
    RunStep(chara);
    RunStep(chara);
    flow.Resume();
    for (int32_t s = 0; s < 4; s++) RunStep(chara);
    EXPECT_EQ(StepsOf(0), "1 4 5");
    EXPECT_EQ(StepsOf(1), "6 7");
    EXPECT_EQ(flow.m_bActive, 0);

    // Started again: from command 0, every command with its whole time.
    calls.clear();
    StartFlow(chara);
    RunStep(chara);
    // The step number is not reset here, so the restarted flow's first step is 8.
    EXPECT_EQ(StepsOf(0), "8");
    // One of its three steps is used.
    EXPECT_EQ(flow.m_vCommands[0].m_nRemaining, 2);
    EXPECT_EQ(flow.m_vCommands[1].m_bDone, 0);

    // Stopped part-way: still active, never stepped again.
    flow.Stop(chara);
    calls.clear();
    for (int32_t s = 0; s < 5; s++) EXPECT_EQ(RunStep(chara), 0);
    EXPECT_TRUE(calls.empty());
    // A stopped flow keeps its active flag, so that flag alone does not tell whether a flow will
    // step.
    EXPECT_EQ(flow.m_bActive, 1);
    EXPECT_EQ(flow.m_bStopped, 1);
    EXPECT_EQ(flow.m_nCurrent, 0);
}

// The recorder logs a call before it sets the abort, so the aborting command still shows up on
// step 1. A parallel command has already been passed by then, which leaves m_nCurrent at 1; a
// waiting one keeps it at 0.
TEST_F(FlowTimeline, AnAbortEndsTheStepAtOnceWithoutCountingIt)
{
    struct CASE {
        const char* lpWhat;
        std::vector<STEPCMD> commands;
        int32_t nAbortAt;
        std::string want0, want1;
        int32_t nCurrent;  // the command reached after the first step
    } cases[] = {
        {"a parallel command aborts: the next one waits", {{1, 3, P}, {1, 3, 0}}, 0, "1", "", 1},
        {"a waiting command aborts", {{1, 3, 0}, {1, 3, 0}}, 0, "1", "", 0},
        {"the second of two aborts", {{1, 3, P}, {1, 3, 0}}, 1, "1", "1", 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        calls.clear();
        m_nStep = 0;
        nAbortAt = c.nAbortAt;
        cChara& chara = CharaWith(c.commands);
        StartFlow(chara);
        EXPECT_EQ(RunStep(chara), 0);
        EXPECT_EQ(StepsOf(0), c.want0);
        EXPECT_EQ(StepsOf(1), c.want1);
        EXPECT_EQ(chara.m_vFlows[0].m_nCurrent, c.nCurrent);
        EXPECT_EQ(chara.m_vFlows[0].m_nSteps, 0);
        // The next step clears the abort and goes on.
        nAbortAt = -1;
        RunStep(chara);
        EXPECT_EQ(StepsOf(0), c.want0 + " 2");
        // Two runs, one counted: the aborted step left the counter at 0.
        EXPECT_EQ(chara.m_vFlows[0].m_nSteps, 1);
    }
}

TEST_F(FlowTimeline, ExecutorsSeeTheirCharacterFlowAndCommandAsTheStagesCurrentOnes)
{
    cChara& first = CharaWith({{1, 2, P}, {1, 2, 0}});
    cChara& second = CharaWith({{1, 1, 0}});
    StartFlow(first);
    StartFlow(second);
    RunStep(first);
    RunStep(second);
    // The first character's parallel command and the one after it share a step, giving two calls,
    // and the second character adds one.
    ASSERT_EQ(calls.size(), 3u);
    for (const EXECCALL& c : calls) {
        EXPECT_TRUE(c.bCurrentChara);
        EXPECT_TRUE(c.bCurrentFlow);
        EXPECT_TRUE(c.bCurrentCommand);
    }
    EXPECT_EQ(calls[0].lpChara, &first);
    EXPECT_EQ(calls[2].lpChara, &second);
    EXPECT_EQ(scene.m_lpRunningObject, nullptr);
    EXPECT_EQ(scene.m_lpFlowContext, nullptr);
    EXPECT_EQ(scene.m_lpRunningCommand, nullptr);
}

// The recorder stands in for the message's executor, so the hold seen here is set by the flow's
// own stepping and not by the command's code.
TEST_F(FlowTimeline, AMessageThatKeepsItsWindowHoldsUntilTheNextCommandThatIsNotParallel)
{
    struct CASE {
        const char* lpWhat;
        int32_t nShow;        // the message's show mode (0: until a key)
        int8_t bNextParallel;
        int32_t bHoldAfterMessage, bHoldAfterNext;
    } cases[] = {
        {"until a key: held, then released by the next command", SHOW_UNTIL_KEY, 0, 1, 0},
        {"until a key, parallel commands next: still held", SHOW_UNTIL_KEY, 1, 1, 1},
        {"for a time: never held", SHOW_FOR_TIME, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        // The last command's 5 steps keep the flow active through the second step, so a released
        // hold comes from the next command and not from the flow's end.
        cChara& chara = CharaWith({{CMD_MESSAGE, 1, 0}, {1, 1, c.bNextParallel}, {1, 5, c.bNextParallel}});
        cEdCommand& message = chara.m_Entry.m_FlowList[0].m_CmdList[0];
        // The list must reach past the show index written next; its other parameters stay 0.
        message.m_ParamList.assign(PARAM_MESSAGE_VARS + 1, 0);
        message.m_ParamList[PARAM_MESSAGE_SHOW] = c.nShow;
        StartFlow(chara);
        RunStep(chara);
        EXPECT_EQ(chara.m_vFlows[0].m_bMessageHold, c.bHoldAfterMessage);
        RunStep(chara);
        EXPECT_EQ(chara.m_vFlows[0].m_bMessageHold, c.bHoldAfterNext);
        // Starting the flow again drops the hold.
        StartFlow(chara);
        // Only the parallel case still has the hold set at this point, so it alone proves that a
        // start clears it.
        EXPECT_EQ(chara.m_vFlows[0].m_bMessageHold, 0);
    }
}

TEST(CommandTable, OnlyKindsInTheTableRunAndEmptyEntriesDoNothing)
{
    // Static, so that the lambda below can count without a capture and still convert to a plain
    // function pointer.
    static int32_t s_nCalls = 0;
    COMMANDPROC saved[COMMAND_KIND_COUNT];
    std::copy(g_CommandTable, g_CommandTable + COMMAND_KIND_COUNT, saved);
    // The waiting and empty commands only take time.
    EXPECT_EQ(g_CommandTable[CMD_NONE], nullptr);
    EXPECT_EQ(g_CommandTable[CMD_WAIT], nullptr);

    g_CommandTable[36] = [](cCharaBase*, cCommandInstance&) { s_nCalls++; };
    cCharaBase chara;
    // The kind is a signed byte, so the cases cover values below 0 as well as high ones; the kinds
    // without an executor must be skipped too, since calling a null entry would crash.
    struct CASE {
        int8_t nKind;
        int32_t nWant;
    } cases[] = {{36, 1}, {37, 0}, {-1, 0}, {127, 0}, {-128, 0}, {CMD_WAIT, 0}, {CMD_NONE, 0}};
    for (const CASE& c : cases) {
        s_nCalls = 0;
        cEdCommand def;
        def.m_nKind = c.nKind;
        cCommandInstance cmd;
        cmd.m_lpDef = &def;
        ExecuteCommand(&chara, cmd);
        EXPECT_EQ(s_nCalls, c.nWant) << int(c.nKind);
    }
    // No character, no record: nothing runs.
    s_nCalls = 0;
    cEdCommand def;
    def.m_nKind = 36;
    cCommandInstance cmd;
    cmd.m_lpDef = &def;
    ExecuteCommand(nullptr, cmd);
    cmd.m_lpDef = nullptr;
    ExecuteCommand(&chara, cmd);
    EXPECT_EQ(s_nCalls, 0);
    // The table is global and later tests in the same program use it. The checks above are
    // EXPECTs, which do not leave the test on failure, so the restore is still reached.
    std::copy(saved, saved + COMMAND_KIND_COUNT, g_CommandTable);
}

}  // namespace
