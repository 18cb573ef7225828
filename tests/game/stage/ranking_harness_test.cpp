// The ranking of a cleared stage on the stage harness: the places that the end of the play finds in
// the stage's ranking file, the registration by F3 with the options' name or a typed one, the file
// written and the ranking display that follows, and the plays that rank nothing.
#include "tests/game/stage/harness/stage_harness.h"

#include "game/play/chara_stock.h"
#include "game/play/option_data.h"
#include "game/play/play_rules.h"
#include "game/play/ranking.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The tests play a small stage on the harness until it is cleared and check which place the score
// gets and what F3 then does to the ranking file. SetUp writes the stage and a ranking with two
// scores, ClearWithScore brings a play to its result state, and ScoreList reads the file back. The
// ranking display and the name entry are replaced by small functions, so no test waits for a user.
// Rules, options and hooks are globals that TearDown restores.
const char kRankingStage[] = "data\\stg4\\Stage1.stg4_420";
// The ranking is addressed by the stage path without its last part, so this has to match
// kRankingStage. In story mode it leads to user_data/story/Stage1.rkg.
const char kKey[] = "data\\stg4\\Stage1.";

int32_t s_nRankingDisplays = 0;
void CountRankingDisplay(cStageScene*) { s_nRankingDisplays++; }

// The name entry as the player uses it: types "zed" into the scene's ranking name.
int32_t (*s_pfnHarnessRequest)(const MAINREQUEST&) = nullptr;
// Sits in front of the harness's own handler: it fills in the name and then passes the request on,
// so the harness still records and answers it. s_pfnHarnessRequest must be set before this is
// installed.
int32_t TypeName(const MAINREQUEST& request)
{
    if (request.nRequest == MAINREQUEST_NAMEENTRY) {
        if (cStageScene* lpScene = dynamic_cast<cStageScene*>(g_lpStageScene)) lpScene->m_strRankingName = "zed";
    }
    return s_pfnHarnessRequest(request);
}

class RankingHarness : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.Ready()) << h.Failure();
        ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage("ranked"), kRankingStage), 1);
        m_savedRules = g_PlayRules;
        m_savedOptions = g_OptionData;
        m_savedHooks = g_EndPlayHooks;
        // Switches on each kind of ranking in each mode, so the result does not depend on the
        // rules loaded before.
        for (auto& mode : g_PlayRules.aabRankingKind)
            for (uint8_t& b : mode) b = 1;
        // The display would otherwise run its key loop; here it only counts.
        g_EndPlayHooks.pfnWaitKeyLoop = CountRankingDisplay;
        s_nRankingDisplays = 0;
        // The story's score list holds 1000 and 400.
        cRankingSet set;
        set.m_vList[0].Insert("bob", 1000);
        set.m_vList[0].Insert("ann", 400);
        // Written anew before each test, so entries made by an earlier one are gone.
        ASSERT_EQ(SaveRanking(set, GAMEMODE_STORY, kKey), 1);
    }
    void TearDown() override
    {
        g_PlayRules = m_savedRules;
        g_OptionData = m_savedOptions;
        g_EndPlayHooks = m_savedHooks;
    }

    // A story play of the stage that ends cleared with the world score.
    cStageScene* ClearWithScore(int32_t nScore, const HARNESSSTART& how)
    {
        // Returns null if the play does not start or does not reach the result state; the tests
        // check for that before they use the scene.
        if (!h.Start(kRankingStage, how) || !h.RunToPlay()) return nullptr;
        cStageScene* lpScene = h.Scene();
        // The score is set before the end is requested, because the step below works out the
        // places from it.
        g_PlayData.m_nPartScore = nScore;
        lpScene->m_nEndRequest = 1;
        h.Step();
        return lpScene->m_nState == STAGE_RESULT ? lpScene : nullptr;
    }
    static HARNESSSTART Story()
    {
        HARNESSSTART how;
        how.nStartType = START_NEW;
        how.nGameMode = GAMEMODE_STORY;
        return how;
    }

    // Reads the file and not the scene, so it shows what was really written. Only entries marked
    // valid are returned, since the list also holds free ones.
    std::vector<cRankingEntry> ScoreList()
    {
        cRankingSet set;
        EXPECT_EQ(LoadRanking(set, GAMEMODE_STORY, kKey), 1);
        std::vector<cRankingEntry> taken;
        for (const cRankingEntry& e : set.m_vList[0].m_vEntry)
            if (e.m_bValid) taken.push_back(e);
        return taken;
    }
    // With nParam1 at -1 the parameter is not compared, so requests are counted by number alone.
    int32_t Requests(int32_t nRequest, int32_t nParam1 = -1) const
    {
        int32_t n = 0;
        for (const HARNESSREQUEST& r : h.requests)
            if (r.request.nRequest == nRequest && (nParam1 == -1 || r.request.nParam1 == nParam1)) n++;
        return n;
    }

    cStageHarness h;
    PLAYRULES m_savedRules{};
    cOptionData m_savedOptions;
    ENDPLAYHOOKS m_savedHooks{};
};

TEST_F(RankingHarness, F3EntersTheOptionsNameOnceAndShowsTheRanking)
{
    g_OptionData.m_nRankingMode = 1;
    g_OptionData.m_strName = "aaa";
    cStageScene* lpScene = ClearWithScore(500, Story());
    ASSERT_NE(lpScene, nullptr);
    // Places count from 0: 500 comes after 1000 and before 400, which is place 1.
    EXPECT_EQ(lpScene->m_vResultRanks[0], 1);
    EXPECT_EQ(lpScene->m_bRankingOn, 1);
    EXPECT_EQ(lpScene->m_bRankingDone, 0);

    // Drops the requests of the play, so the counts below belong to the key press.
    h.requests.clear();
    h.Step(0, 0, {VKEY_F3});
    EXPECT_EQ(lpScene->m_bRankingDone, 1);
    EXPECT_EQ(Requests(MAINREQUEST_PLAYSE, SE_RANKING), 1);
    EXPECT_EQ(Requests(MAINREQUEST_NAMEENTRY), 0);
    EXPECT_EQ(s_nRankingDisplays, 1);
    std::vector<cRankingEntry> list = ScoreList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].m_strName, "bob");
    EXPECT_EQ(list[1].m_strName, "aaa");
    EXPECT_EQ(list[1].m_nValue, 500);
    EXPECT_EQ(list[2].m_strName, "ann");

    // A second F3 enters nothing more.
    h.Step(0, 0, {VKEY_F3});
    // m_bRankingDone is already set, so the second press gives no sound, display or entry.
    EXPECT_EQ(Requests(MAINREQUEST_PLAYSE, SE_RANKING), 1);
    EXPECT_EQ(s_nRankingDisplays, 1);
    EXPECT_EQ(ScoreList().size(), 3u);
    EXPECT_TRUE(h.hooks.boxes.empty());
}

TEST_F(RankingHarness, TheTypedNameIsEnteredAndKeptAsTheLastName)
{
    g_OptionData.m_nRankingMode = 0;
    // The order matters: TypeName calls the saved handler, so it has to be kept before the
    // replacement.
    s_pfnHarnessRequest = g_pfnMainRequest;
    g_pfnMainRequest = TypeName;
    cStageScene* lpScene = ClearWithScore(1200, Story());
    ASSERT_NE(lpScene, nullptr);
    // 1200 beats the best score of 1000, which is place 0.
    EXPECT_EQ(lpScene->m_vResultRanks[0], 0);
    h.Step(0, 0, {VKEY_F3});
    g_pfnMainRequest = s_pfnHarnessRequest;
    EXPECT_EQ(Requests(MAINREQUEST_NAMEENTRY), 1);
    // The typed name was written to the scene; entering it also copies it to the play data.
    EXPECT_EQ(g_PlayData.m_strRankingName, "zed");
    const std::vector<cRankingEntry> list = ScoreList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].m_strName, "zed");
    EXPECT_EQ(list[0].m_nValue, 1200);
}

TEST_F(RankingHarness, ARankingThatCannotBeWrittenIsReportedAndPlayGoesOn)
{
    g_OptionData.m_nRankingMode = 1;
    cStageScene* lpScene = ClearWithScore(500, Story());
    ASSERT_NE(lpScene, nullptr);
    // A folder where the file would go: the write fails.
    std::filesystem::remove("user_data/story/Stage1.rkg");
    // The file is removed first because a folder cannot be created over it. The inner folder keeps
    // the outer one from being empty, so it cannot simply be deleted to make room.
    std::filesystem::create_directories("user_data/story/Stage1.rkg/x");
    h.Step(0, 0, {VKEY_F3});
    // A failed write still counts as done: one message box appears, the display follows and the
    // play stays in its result state.
    EXPECT_EQ(lpScene->m_bRankingDone, 1);
    ASSERT_EQ(h.hooks.boxes.size(), 1u);
    EXPECT_NE(h.hooks.boxes[0].text.find("のセーブに失敗！"), std::string::npos) << h.hooks.boxes[0].text;
    EXPECT_NE(h.hooks.boxes[0].text.find("Stage1.rkg"), std::string::npos) << h.hooks.boxes[0].text;
    EXPECT_EQ(s_nRankingDisplays, 1);
    EXPECT_TRUE(h.hooks.closes.empty());
    for (int32_t i = 0; i < 5; i++) h.Step();
    EXPECT_EQ(lpScene->m_nState, STAGE_RESULT);
}

TEST_F(RankingHarness, APlayStartedByTheEditorComputesNoPlaces)
{
    g_OptionData.m_nRankingMode = 1;
    HARNESSSTART how = Story();
    how.bFromEditor = 1;
    how.bTestPlay = 1;
    // 5000 would take first place in a normal play, so the -1 in each of the five lists comes from
    // the start by the editor.
    cStageScene* lpScene = ClearWithScore(5000, how);
    ASSERT_NE(lpScene, nullptr);
    EXPECT_EQ(lpScene->m_vResultRanks, (cVector<int32_t>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(lpScene->m_bRankingOn, 0);
    h.Step(0, 0, {VKEY_F3});
    EXPECT_EQ(Requests(MAINREQUEST_PLAYSE, SE_RANKING), 0);
    EXPECT_EQ(ScoreList().size(), 2u);
}

}  // namespace
