// The result panel's layout, and the panel and a ranking list drawn natively (the recorded stage
// texts and boxes and the null backend's blits).
#include "game/play/chara_stock.h"
#include "game/play/menu_texts.h"
#include "game/play/scene.h"
#include "game/play/start_flags.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_text.h"
#include "game/stage/end/result_panel.h"
#include "game/stage/end/text_panel.h"
#include "game/stage/start/play_stage.h"
#include "model/system/system.h"
#include "tests/game/stage/back_buffer_blits.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace {

// Checks the result panel in two layers: first the pure layout, which turns line values, shown
// flags and ranks into a box, texts and marker positions, then the real drawing. The layout tests
// build their input with small helpers and compare coordinates directly. The drawing tests go
// through a fixture that saves the play globals, sets known ones and empties the call records.
// Each of them then sets its own flags, draws, and compares the recorded texts, boxes and blits,
// so the records must be cleared between two drawings that are judged separately.
const char* const kNames[RANKING_KINDS] = {"スコア", "残り時間", "クリア時間", "残りHP", "残りSP"};

// Fills in every kind's name but flags only the kinds in the list as shown. A value can therefore
// be given for a hidden kind, to prove that it has no influence on the layout.
RESULTLINES Lines(std::initializer_list<int32_t> shown, int32_t nScore = 0, int32_t nTime = 0, int32_t nClear = 0,
                  int32_t nHP = 0, int32_t nSP = 0)
{
    RESULTLINES lines = {{nScore, nTime, nClear, nHP, nSP}, {}, {}};
    for (int32_t k = 0; k < RANKING_KINDS; k++) lines.alpName[k] = kNames[k];
    for (int32_t k : shown) lines.abShown[k] = 1;
    return lines;
}

// One entry per kind; -1 means the kind has no rank to mark, while 0 is already a rank and gets a
// marker.
cVector<int32_t> NoRanks() { return cVector<int32_t>(RANKING_KINDS, -1); }

TEST(ResultPanelLayout, ClearTimeAlone)
{
    TEXTPANEL p;
    ResultPanelLayout(336, 224, Lines({2}, 0, 0, 8345), NoRanks(), p);
    // L = 5 ("クリア時間"), V = 8: (8 + 5 + 3) x 16.
    EXPECT_EQ(p.nBoxX, 336);
    EXPECT_EQ(p.nBoxY, 224);
    EXPECT_EQ(p.nBoxW, 256);
    EXPECT_EQ(p.nBoxH, 16);
    ASSERT_EQ(p.texts.size(), 2u);
    // One 16-dot column is left free at the left edge, 336 + 16, which is where a marker would go.
    EXPECT_EQ(p.texts[0].x, 352);
    EXPECT_EQ(p.texts[0].text, "クリア時間");
    // The value starts after two columns and the five-character name, at 448. Its eight characters
    // take 128 dots and end at 576, one column short of the box's right edge at 592.
    EXPECT_EQ(p.texts[1].x, 336 + 32 + 16 * 5);
    EXPECT_EQ(p.texts[1].y, 224);
    // The clear time counts hundredths of a second: 8345 is 83.45 seconds, so 1 minute and 23.45.
    EXPECT_EQ(p.texts[1].text, "01:23.45");
    EXPECT_TRUE(p.markers.empty());
}

TEST(ResultPanelLayout, Widths)
{
    // nV and nL are the longest value and the longest name in characters, taken over the shown
    // lines only. The first case gives (6 + 4 + 3) x 16 = 208 dots.
    const struct {
        const char* lpWhat;
        RESULTLINES lines;
        int32_t nV, nL, nLines;
    } cases[] = {
        {"score 123456 and HP 5: V 6", Lines({0, 3}, 123456, 0, 0, 5), 6, 4, 2},
        {"an unshown wide value counts nothing", Lines({3}, 1234567890, 0, 0, 5), 1, 4, 1},
        {"negative SP counts its digits", Lines({4}, 0, 0, 0, 0, -4321), 4, 4, 1},
        {"remaining time", Lines({1, 4}, 0, 300, 0, 0, 12), 3, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        TEXTPANEL p;
        ResultPanelLayout(0, 0, c.lines, NoRanks(), p);
        EXPECT_EQ(p.nBoxW, (c.nV + c.nL + 3) * 16);
        EXPECT_EQ(p.nBoxH, 16 * c.nLines);
        ASSERT_EQ(p.texts.size(), 2u * c.nLines);
        // Texts come in pairs, name then value, so the odd indexes are the values. They share one
        // column set by the longest name, here 32 + 16 x 4 = 96.
        for (int32_t i = 0; i < c.nLines; i++) EXPECT_EQ(p.texts[2 * i + 1].x, 32 + 16 * c.nL);
    }
}

TEST(ResultPanelLayout, LinesInKindOrderWithMarkers)
{
    TEXTPANEL p;
    // Kinds 0 and 2 have ranks, so their rows are marked at y = 20 and 20 + 2 x 16 = 52. The value
    // 3 still gives a plain marker on its own row.
    cVector<int32_t> ranks = {0, -1, 3, -1, -1};
    ResultPanelLayout(10, 20, Lines({0, 1, 2}, 500, 120, 6000), ranks, p);
    ASSERT_EQ(p.texts.size(), 6u);
    const char* const values[] = {"500", "120", "01:00.00"};
    for (int32_t i = 0; i < 3; i++) {
        EXPECT_EQ(p.texts[2 * i].text, kNames[i]);
        EXPECT_EQ(p.texts[2 * i].y, 20 + 16 * i);
        EXPECT_EQ(p.texts[2 * i + 1].text, values[i]);
    }
    EXPECT_EQ(p.markers, (std::vector<std::pair<int32_t, int32_t>>{{10, 20}, {10, 52}}));

    // A short rank vector marks nothing beyond its end; no line shown: an empty panel.
    ResultPanelLayout(10, 20, Lines({0, 4}), cVector<int32_t>{-1}, p);
    EXPECT_TRUE(p.markers.empty());
    // The same panel object is used again on purpose: texts and markers of the earlier layouts
    // must not survive, even though ranks are passed in.
    ResultPanelLayout(10, 20, Lines({}, 5, 5, 5, 5, 5), ranks, p);
    EXPECT_EQ(p.nBoxW, 0);
    EXPECT_TRUE(p.texts.empty());
    EXPECT_TRUE(p.markers.empty());
}

// The Game's globals that the drawing reads, restored afterwards, with the null backend's record.
class ResultDraw : public testing::Test {
protected:
    void SetUp() override
    {
        // The globals are saved before anything overwrites them, and the records are emptied last,
        // so that a test sees only its own drawing.
        DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
        m_savedData = g_PlayData;
        m_savedRanking = g_PlayStage.m_vRanking;
        m_savedRules = g_PlayRules;
        m_nSavedMode = g_SceneManager.m_nGameMode;
        m_bSavedTest = g_bTestPlay;
        g_EdSystem.SetDefaultSystem();
        g_PlayStage.m_vRanking.assign(RANKING_KINDS, 1);
        g_PlayRules = PLAYRULES{};
        g_bTestPlay = 0;
        g_SceneManager.m_nGameMode = GAMEMODE_FREE;
        ClearStageTextCalls();
        DDNullClearCalls();
    }
    void TearDown() override
    {
        g_PlayData = m_savedData;
        g_PlayStage.m_vRanking = m_savedRanking;
        g_PlayRules = m_savedRules;
        g_SceneManager.m_nGameMode = m_nSavedMode;
        g_bTestPlay = m_bSavedTest;
        g_EdSystem.SetDefaultSystem();
        ClearStageTextCalls();
        DDNullUnInit();
        // A close request that a test provokes must be checked and cleared by that test, otherwise
        // it fails here.
        EXPECT_TRUE(m_hooks.closes.empty());
    }
    // The texts in the order they were drawn, so comparing the whole list also checks the order of
    // the lines.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> v;
        for (const STAGETEXT& t : StageTextCalls()) v.push_back(t.text);
        return v;
    }
    // The blit expected for a marker with its corner at (x, y): a 16 x 16 tile taken from (16, 48)
    // of standard surface 49.
    BLIT Marker(int32_t x, int32_t y) const
    {
        return BLIT{"DDBltFast", x, y, 16, 16, &g_StdSurfaces[49], 16, 48, 16, 16, 1};
    }

    cPlayData m_savedData;
    cVector<int32_t> m_savedRanking;
    PLAYRULES m_savedRules;
    int32_t m_nSavedMode = 0, m_bSavedTest = 0;
    cHookRecorder m_hooks;
};

TEST_F(ResultDraw, ShownKindsFollowStageModeAndTestPlay)
{
    g_PlayData.m_nWorldScore = 4321;
    g_PlayData.m_nRestTime = 77;
    g_PlayData.m_nClearTime = 8345;
    // The free mode enables score, remaining time and clear time; the stage ranks all but HP.
    g_PlayRules.aabRankingKind[GAMEMODE_FREE][0] = 1;
    g_PlayRules.aabRankingKind[GAMEMODE_FREE][1] = 1;
    g_PlayRules.aabRankingKind[GAMEMODE_FREE][2] = 1;
    // SetUp lets the stage rank every kind. SP therefore stays ranked by the stage but not enabled
    // by the mode, which is what tells the two drawings below apart.
    g_PlayStage.m_vRanking[3] = 0;
    DrawResult(336, 224, cVector<int32_t>{0, -1, 3, -1, -1});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"スコア", "4321", "残り時間", "77", "クリア時間", "01:23.45"}));
    ASSERT_EQ(StageBoxCalls().size(), 1u);
    const STAGEBOX box = StageBoxCalls()[0];
    EXPECT_EQ(box.nFont, STAGE_FONT_STANDARD);
    EXPECT_EQ(box.x, 336);
    EXPECT_EQ(box.y, 224);
    EXPECT_EQ(box.w, (8 + 5 + 3) * 16);
    EXPECT_EQ(box.h, 48);
    // Ranks 0 and 3 belong to the first and third rows: 224 and 224 + 32 = 256.
    EXPECT_EQ(BackBufferBlits(), (std::vector<BLIT>{Marker(336, 224), Marker(336, 256)}));

    // A test play shows what the stage ranks, whatever the mode.
    ClearStageTextCalls();
    DDNullClearCalls();
    g_bTestPlay = 1;
    DrawResult(0, 0, cVector<int32_t>(RANKING_KINDS, -1));
    // SP now appears although the mode does not enable it; HP stays away because the stage does
    // not rank it.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"スコア", "4321", "残り時間", "77", "クリア時間", "01:23.45", "残りSP",
                                                 "0"}));
    EXPECT_TRUE(BackBufferBlits().empty());
}

TEST_F(ResultDraw, NothingWhenTheStageRanksNothing)
{
    // Mode and test play would both allow every kind, and every rank asks for a marker, so only
    // the stage's flags can keep the panel away.
    for (int32_t k = 0; k < RANKING_KINDS; k++) g_PlayRules.aabRankingKind[GAMEMODE_FREE][k] = 1;
    g_bTestPlay = 1;
    g_PlayStage.m_vRanking.assign(RANKING_KINDS, 0);
    DrawResult(336, 224, cVector<int32_t>(RANKING_KINDS, 0));
    g_PlayStage.m_vRanking.clear();  // a stage without flags ranks nothing either
    DrawResult(336, 224, cVector<int32_t>(RANKING_KINDS, 0));
    // Nothing is cleared between the two drawings, so these checks cover both.
    EXPECT_TRUE(StageTextCalls().empty());
    EXPECT_TRUE(StageBoxCalls().empty());
    EXPECT_TRUE(DDNullCalls().empty());
}

TEST_F(ResultDraw, RankingListWithHintAndMarker)
{
    cRankingSet set;
    set.m_vList[1].Insert("abc", 300);
    // The free mode of the default system data shows every kind: the hint is drawn.
    ASSERT_GT(CountEnabledEntries(g_EdSystem, GAMEMODE_FREE), 1);
    EXPECT_EQ(DrawRanking(set, 40, 60, 1, 0), 0);  // the null backend's blit result
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "ランキング    残り時間");
    EXPECT_EQ(texts[4], g_EdSystem.m_TermList[24]);
    ASSERT_EQ(StageBoxCalls().size(), 1u);
    EXPECT_EQ(StageBoxCalls()[0].x, 41);
    EXPECT_EQ(StageBoxCalls()[0].w, 270);
    // The highlighted entry 0 is marked 16 dots below the list's top: 60 + 16 = 76.
    EXPECT_EQ(BackBufferBlits(), (std::vector<BLIT>{Marker(40, 76)}));

    // One kind enabled: no hint; no highlight: -1 and no marker.
    ClearStageTextCalls();
    DDNullClearCalls();
    // Only kind 1 stays enabled for the free mode. TearDown loads the default system data again,
    // so the change does not reach other tests.
    g_EdSystem.m_RankingList[GAMEMODE_FREE].m_RankItemList.assign(RANKING_KINDS, 0);
    g_EdSystem.m_RankingList[GAMEMODE_FREE].m_RankItemList[1] = 1;
    EXPECT_EQ(DrawRanking(set, 40, 60, 1, -1), -1);
    EXPECT_EQ(Texts().size(), 4u);
    EXPECT_TRUE(DDNullCalls().empty());
}

TEST_F(ResultDraw, RankingKindOutsideTheSetDrawsListZero)
{
    cRankingSet set;
    set.m_vList[0].Insert("zero", 5);
    DrawRanking(set, 0, 0, 7, -1);
    ASSERT_FALSE(StageTextCalls().empty());
    EXPECT_EQ(StageTextCalls()[0].text, "ランキング    スコア");
    EXPECT_EQ(StageTextCalls()[2].text, "zero");
    ASSERT_EQ(m_hooks.closes.size(), 1u);  // the checked access asks the window to close
    // Without this, TearDown's check for leftover close requests would fail the test.
    m_hooks.closes.clear();
}

}  // namespace
