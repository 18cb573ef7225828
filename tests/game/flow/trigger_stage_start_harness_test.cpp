// "ステージ開始前" flows in a stage played as the Game plays it: at set-up the trigger starts the
// flows of the player and of every character, each runs its parallel commands at once and ends,
// and none of them runs again during play.
#include "model/flow/command_kinds.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/support/stage_build.h"

#include <gtest/gtest.h>

namespace {

const char kStage[] = "data\\stg4\\StageStartFlows.stg4_420";

cEdCommand Code(const char* lpText, int8_t bParallel)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_CODE;
    cmd.m_bParallel = bParallel;
    cmd.m_strText = lpText;
    return cmd;
}

// A flow of the trigger with the commands.
cEdFlow FlowOf(int8_t nTrigger, std::initializer_list<cEdCommand> commands)
{
    cEdFlow flow;
    flow.m_nTrigger = nTrigger;
    for (const cEdCommand& c : commands) flow.m_CmdList.push_back(c);
    return flow;
}

cEdChara Enemy(int16_t x, int16_t y)
{
    cEdChara c = ComputerChara(x, y);
    c.m_nFlight = 2;
    c.m_nActRange = 3;
    // At set-up: count the characters in S7; the command after the parallel ones never runs.
    c.m_FlowList.push_back(FlowOf(18, {Code("S7 = S7 + 1", 1), Code("S8 = S8 + 1", 0)}));
    return c;
}

TEST(StageStartHarness, StageStartFlowsRunOnceAtSetUpForThePlayerAndEveryCharacter)
{
    cStageHarness h;
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = cStageHarness::SmallStage();
    for (cEdChara& c : stage.m_vChara)
        if (c.m_nControl == 0) c.m_FlowList.push_back(FlowOf(18, {Code("S6 = S7 + 10", 1)}));
    stage.m_vChara.push_back(Enemy(6, 5));
    stage.m_vChara.push_back(Enemy(9, 5));
    ASSERT_EQ(h.SaveStage(stage, kStage), 1);
    ASSERT_EQ(h.Start(kStage), 1);
    h.Step();
    cStageScene* lpScene = h.Scene();
    ASSERT_NE(lpScene, nullptr);
    ASSERT_EQ(lpScene->m_lCharas.size(), 2u);
    // The player's flow ran first, before any character's.
    EXPECT_EQ(lpScene->m_vStageVars[6], 10);
    EXPECT_EQ(lpScene->m_vStageVars[7], 2);
    EXPECT_EQ(lpScene->m_vStageVars[8], 0);
    int32_t nStageStarts = 0;
    for (const HARNESSTRIGGER& t : h.triggers)
        if (t.nTrigger == 18) nStageStarts++;
    EXPECT_EQ(nStageStarts, 3);
    for (const cChara& c : lpScene->m_lCharas) {
        ASSERT_EQ(c.m_vFlows.Count(), 1);
        EXPECT_EQ(c.m_vFlows[0].m_bActive, 0);
    }
    for (int32_t f = 0; f < 30; f++) h.Step();
    lpScene = h.Scene();
    ASSERT_NE(lpScene, nullptr);
    EXPECT_EQ(lpScene->m_vStageVars[6], 10);
    EXPECT_EQ(lpScene->m_vStageVars[7], 2);
    EXPECT_EQ(lpScene->m_vStageVars[8], 0);
}

}  // namespace
