// The end of a play on the stage harness: a multi-part story stage whose first part is cleared
// goes on with its second part through the result display and the stage scene's new start, and
// the end of the last part is the one that counts for the ranking and the story.
#include "tests/game/stage/harness/stage_harness.h"

#include "game/shell/core/chara_stock.h"
#include "game/shell/core/play_data.h"
#include "game/stage/end_play_hooks.h"
#include "game/stage/play_stage.h"

#include <string>
#include <vector>

namespace {

std::vector<int32_t> s_vAskedKinds;  // the ranking lists asked for a place
int32_t s_nReplayClears = 0;

int32_t FakeFindRank(int32_t nKind, int32_t)
{
    s_vAskedKinds.push_back(nKind);
    return 0;
}
void FakeClearReplays() { s_nReplayClears++; }

class EndPlayHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.Ready()) << h.Failure();
        ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage("part 1"), "data\\stg4\\c01-1.stg4_420"), 1);
        ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage("part 2"), "data\\stg4\\c01-2.stg4_420"), 1);
        m_savedHooks = g_EndPlayHooks;
        g_EndPlayHooks = ENDPLAYHOOKS{};
        g_EndPlayHooks.pfnFindRank = FakeFindRank;
        g_EndPlayHooks.pfnClearReplays = FakeClearReplays;
        s_vAskedKinds.clear();
        s_nReplayClears = 0;
    }
    void TearDown() override { g_EndPlayHooks = m_savedHooks; }

    // Frames with decide pressed every other frame (the result takes a new press), while the
    // scene stays in the state; the frames run.
    int32_t DecideWhile(int32_t nState, int32_t nMax = 400)
    {
        int32_t n = 0;
        while (n < nMax && h.Scene() && h.Scene()->m_nState == nState) {
            h.Step(0, n % 2 ? 1 : 0);
            n++;
        }
        return n;
    }

    cStageHarness h;
    ENDPLAYHOOKS m_savedHooks{};
};

TEST_F(EndPlayHarness, MultiPartStoryStageGoesOnWithItsNextPart)
{
    HARNESSSTART how;
    how.nStartType = START_NEW;
    how.nGameMode = GAMEMODE_STORY;
    ASSERT_EQ(h.Start("data\\stg4\\c01-1.stg4_420", how), 1);
    EXPECT_EQ(g_PlayData.m_bMultiPart, 1);
    EXPECT_EQ(g_PlayData.m_strStageKey, "data\\stg4\\c01.");
    ASSERT_TRUE(h.RunToPlay());
    EXPECT_EQ(g_PlayData.m_nPart, 1);

    // Part 1 is cleared as the stage-clear command clears it with its default next part (part
    // + 1): the play frame ends the play and shows the result.
    cStageScene* lpScene = h.Scene();
    g_PlayData.m_nPartScore = 300;
    lpScene->m_nNextStage = g_PlayData.m_nPart + 1;
    lpScene->m_nEndRequest = 1;
    h.Step();
    ASSERT_EQ(lpScene->m_nState, STAGE_RESULT);
    EXPECT_EQ(g_PlayData.m_nWorldScore, 300);
    EXPECT_EQ(lpScene->m_vResultValues, (cVector<int32_t>{0, 0, 0, 0, 0})) << "part 1 has no ranking values";
    EXPECT_EQ(lpScene->m_vResultRanks, (cVector<int32_t>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(lpScene->m_bRankingOn, 0);
    EXPECT_TRUE(s_vAskedKinds.empty());

    // The result display hands over to the stage scene itself, with part 2 loaded.
    DecideWhile(STAGE_RESULT);
    ASSERT_EQ(h.Scene()->m_nState, STAGE_LEAVE);
    EXPECT_EQ(g_SceneManager.m_nNextScene, SCENE_STAGE);
    EXPECT_EQ(g_PlayData.m_nPart, 2);
    EXPECT_EQ(g_PlayStage.m_strName, "part 2");
    EXPECT_EQ(s_nReplayClears, 1);
    EXPECT_EQ(g_PlayData.m_vClear[1], 0) << "the story stage is not cleared yet";

    // Part 2 is played with the totals of part 1.
    h.RunWhile(STAGE_LEAVE);
    ASSERT_TRUE(h.RunToPlay());
    EXPECT_EQ(g_PlayData.m_nPart, 2);
    EXPECT_EQ(g_PlayStage.m_strName, "part 2");
    EXPECT_EQ(g_PlayData.m_nWorldScore, 300);

    // Its end counts: the result values and places, then the story's clear and score.
    lpScene = h.Scene();
    EXPECT_EQ(lpScene->m_nNextStage, 0);
    g_PlayData.m_nPartScore = 200;
    lpScene->m_nEndRequest = 1;
    h.Step();
    ASSERT_EQ(lpScene->m_nState, STAGE_RESULT);
    EXPECT_EQ(lpScene->m_vResultValues[0], 500);
    EXPECT_FALSE(s_vAskedKinds.empty());
    EXPECT_EQ(lpScene->m_bRankingOn, 1);
    EXPECT_EQ(lpScene->ResultHandOver(), SCENE_WORLDMAP);
    EXPECT_EQ(g_PlayData.m_vClear[1], 1);
    EXPECT_EQ(g_PlayData.GetStageScore("data\\stg4\\c01."), 500);
    EXPECT_EQ(g_PlayData.m_nPart, 2);
    EXPECT_EQ(s_nReplayClears, 1);
    EXPECT_TRUE(h.hooks.closes.empty());
}

}  // namespace
