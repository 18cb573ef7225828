// The end of a play on the stage harness: a multi-part story stage whose first part is cleared
// goes on with its second part through the result display and the stage scene's new start, and
// the end of the last part is the one that counts for the ranking and the story; a free play of a
// multi-part stage plays its parts in order and then starts again from the part the player chose.
// The total score is the story's (or the challenge record's) across the stages entered from the
// world map or the challenge list.
#include "tests/game/stage/harness/stage_harness.h"

#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/shell/logic/challenge_logic.h"
#include "game/shell/logic/worldmap_logic.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "model/worldmap/worldmap_event.h"

#include <filesystem>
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
        m_savedRules = g_PlayRules;
    }
    void TearDown() override
    {
        g_EndPlayHooks = m_savedHooks;
        g_PlayRules = m_savedRules;
    }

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

    // Plays the stage entered last to its clear with the part score: the total score is the one
    // it was entered with on every frame of the play; then the result is left. The scene the
    // hand-over chose is returned (-1 when the stage scene did not end).
    int32_t PlayToClear(int32_t nScore, int32_t nTotalBefore)
    {
        if (!h.RunToPlay()) return -1;
        for (int32_t i = 0; i < 10; i++) {
            if (g_PlayData.m_nTotalScore != nTotalBefore) {
                ADD_FAILURE() << "play frame " << i << ": total score " << g_PlayData.m_nTotalScore << ", entered with "
                              << nTotalBefore;
                break;
            }
            h.Step(DIRKEY_RIGHT, 0);
        }
        g_PlayData.m_nPartScore = nScore;
        h.Scene()->m_nEndRequest = 1;
        h.Step();
        if (!h.Scene() || h.Scene()->m_nState != STAGE_RESULT) return -1;
        EXPECT_EQ(g_PlayData.m_nTotalScore, nTotalBefore) << "the total grows when the result is left";
        DecideWhile(STAGE_RESULT);
        h.RunWhile(STAGE_LEAVE);
        return g_SceneManager.m_nScene == SCENE_STAGE ? -1 : g_SceneManager.m_nScene;
    }

    cStageHarness h;
    ENDPLAYHOOKS m_savedHooks{};
    PLAYRULES m_savedRules{};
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

// A story through two worlds and back into the first: every world entered from the map goes on
// from the story's total score, and each clear raises the total to the sum of the best scores of
// the stages played; the map's event page that needs exactly that sum appears, one that needs more
// does not.
TEST_F(EndPlayHarness, TheStorysTotalScoreIsTheSumOfItsBestStageScores)
{
    ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage("world 1"), "data\\stg4\\w1.stg4_420"), 1);
    ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage("world 2"), "data\\stg4\\w2.stg4_420"), 1);
    HARNESSSTART how;
    how.nStartType = START_NEW;
    how.nGameMode = GAMEMODE_STORY;
    ASSERT_EQ(h.Start("data\\stg4\\w1.stg4_420", how), 1);
    g_PlayData.NewStoryGame();
    WORLDMAPRULES rules;
    rules.bShareLives = 1;
    rules.bInfiniteLives = 1;

    const struct {
        const char* lpStage;
        int32_t nWorld;
        int32_t nScore;
        int32_t nTotal;  // once back on the map
        int32_t nBest;   // the stage's best score then
    } visits[] = {
        {"data\\stg4\\w1.stg4_420", 1, 700, 700, 700},
        {"data\\stg4\\w2.stg4_420", 2, 500, 1200, 500},
        {"data\\stg4\\w1.stg4_420", 1, 300, 1200, 700},  // below its best: the total stays
        {"data\\stg4\\w1.stg4_420", 1, 900, 1400, 900},  // above: it grows by the difference
    };
    int32_t nTotal = 0;
    for (const auto& v : visits) {
        SCOPED_TRACE(std::string(v.lpStage) + " for " + std::to_string(v.nScore));
        // As the world map enters a world: the stage loaded, the play data set for it.
        ASSERT_EQ(LoadStage(v.lpStage, 1, &g_KeepStage), 1);
        cEdWorldEventPage page;
        page.m_nWorldNo = v.nWorld;
        PrepareStageStart(g_PlayData, rules, page, 0, g_PlayStage.m_strLoadPath.c_str());
        h.EnterFrom(SCENE_WORLDMAP);
        ASSERT_EQ(PlayToClear(v.nScore, nTotal), SCENE_WORLDMAP);
        EXPECT_EQ(g_PlayData.m_nTotalScore, v.nTotal);
        EXPECT_EQ(g_PlayData.GetStageScore(g_PlayData.m_strStageKey), v.nBest);
        EXPECT_EQ(g_PlayData.m_vClear[v.nWorld], 1);
        nTotal = v.nTotal;
    }
    EXPECT_EQ(g_PlayData.GetStageScore("data\\stg4\\w1.") + g_PlayData.GetStageScore("data\\stg4\\w2."), nTotal);

    cEdWorldEvent event;
    event.m_PageList.clear();
    for (int32_t nNeed : {nTotal + 1, nTotal}) {
        cEdWorldEventPage page;
        page.m_nNeedScore = nNeed;
        event.m_PageList.push_back(page);
    }
    EXPECT_EQ(ActivePageIndex(event, g_PlayData), 1);
    EXPECT_TRUE(h.hooks.closes.empty());
}

// Challenge worlds played from a challenge record that was saved: each world entered from the list
// goes on from the record's total, and each clear raises the total to the sum of the worlds' best
// scores, in the play data and in the record saved again.
TEST_F(EndPlayHarness, TheChallengeTotalScoreIsTheSumOfTheWorldsBestScores)
{
    g_PlayRules.nChallengeWorlds = 2;
    ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage("course 2"), "data\\stg4\\c02-1.stg4_420"), 1);
    std::filesystem::create_directories("user_data/challenge");
    {
        cPlayData record;
        record.ResetPlayData();
        record.m_vChallenge.assign(2, cChallengeWorld());
        record.m_vChallenge[0].m_bCleared = 1;
        record.m_vChallenge[0].m_nBest = 400;
        record.m_nTotalScore = 400;
        record.m_nChallengeOpen = 2;
        ASSERT_EQ(record.SaveChallenge(), 1);
    }
    HARNESSSTART how;
    how.nStartType = START_CHALLENGE;
    how.nGameMode = GAMEMODE_CHALLENGE;
    ASSERT_EQ(h.Start("data\\stg4\\c01-1.stg4_420", how), 1);
    ASSERT_EQ(g_PlayData.LoadChallenge(), 1);

    const struct {
        int32_t nRow;  // the course's row in the list: world row + 1
        int32_t nScore;
        int32_t nTotal;
    } plays[] = {
        {1, 250, 650},
        {0, 300, 650},  // below world 1's best
        {0, 450, 700},
    };
    int32_t nTotal = 400;
    for (const auto& p : plays) {
        SCOPED_TRACE("world " + std::to_string(p.nRow + 1) + " for " + std::to_string(p.nScore));
        ASSERT_EQ(StartCourse(p.nRow, 0), 1);
        h.EnterFrom(SCENE_CHALLENGE);
        ASSERT_EQ(PlayToClear(p.nScore, nTotal), SCENE_CHALLENGE);
        EXPECT_EQ(g_PlayData.m_nTotalScore, p.nTotal);
        cPlayData saved;
        saved.ResetPlayData();
        ASSERT_EQ(saved.LoadChallenge(), 1);
        EXPECT_EQ(saved.m_nTotalScore, p.nTotal);
        EXPECT_EQ(saved.m_vChallenge[0].m_nBest + saved.m_vChallenge[1].m_nBest, p.nTotal);
        nTotal = p.nTotal;
    }
    EXPECT_TRUE(h.hooks.closes.empty());
}

// A free play of a multi-part stage plays its parts in order, each with the totals and lives that
// the part before left, and after the last part its game starts again from the part the player
// chose: part 1, 2, 3, then part 1 of a new game (three lives leave two again, the totals start
// afresh). A later part chosen by itself is a stage of one part, which starts again by itself.
TEST_F(EndPlayHarness, FreePlayPlaysItsPartsInOrderAndStartsAgainFromTheChosenPart)
{
    ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage("part 3"), "data\\stg4\\c01-3.stg4_420"), 1);
    g_PlayRules.anLives[GAMEMODE_FREE] = 3;
    g_PlayRules.abInfiniteLives[GAMEMODE_FREE] = 0;
    struct PLAYED {
        const char* lpName;  // the stage that plays
        int32_t nPart, nWorldScore;
    };
    struct CASE {
        const char* lpChosen;
        std::vector<PLAYED> played;
    } cases[] = {
        {"data\\stg4\\c01-1.stg4_420", {{"part 1", 1, 0}, {"part 2", 2, 100}, {"part 3", 3, 200}, {"part 1", 1, 0}}},
        {"data\\stg4\\c01-2.stg4_420", {{"part 2", 1, 0}, {"part 2", 1, 0}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpChosen);
        ASSERT_EQ(h.Start(c.lpChosen), 1);
        for (size_t i = 0; i < c.played.size(); i++) {
            const PLAYED& p = c.played[i];
            SCOPED_TRACE(testing::Message() << "stage " << i + 1 << " of the play");
            ASSERT_TRUE(h.RunToPlay());
            EXPECT_EQ(g_PlayStage.m_strName, p.lpName);
            EXPECT_EQ(g_PlayData.m_nPart, p.nPart);
            EXPECT_EQ(g_PlayData.m_nWorldScore, p.nWorldScore);
            EXPECT_EQ(g_PlayData.m_nLives, 2);
            // Cleared as the stage-clear command clears it by default (next part: part + 1).
            cStageScene* lpScene = h.Scene();
            g_PlayData.m_nPartScore = 100;
            lpScene->m_nNextStage = g_PlayData.m_nPart + 1;
            lpScene->m_nEndRequest = 1;
            h.Step();
            ASSERT_EQ(lpScene->m_nState, STAGE_RESULT);
            DecideWhile(STAGE_RESULT);
            ASSERT_EQ(h.Scene()->m_nState, STAGE_LEAVE);
            EXPECT_EQ(g_SceneManager.m_nNextScene, SCENE_STAGE) << "free play stays in the stage scene";
            h.RunWhile(STAGE_LEAVE);
        }
    }
    EXPECT_TRUE(h.hooks.closes.empty());
    EXPECT_TRUE(h.hooks.boxes.empty());
}

}  // namespace
