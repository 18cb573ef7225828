// The challenge course list: the number of courses and rows, the cursor at the end of the list,
// the course's stage file and ranking, starting a course (the newest version, a missing file),
// the list state's buttons 1 to 4 and the list's picture.
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/player_input.h"
#include "game/play/ranking.h"
#include "game/play/scene.h"
#include "game/shell/logic/challenge_logic.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "tests/game/stage/stage_load_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The menus read the button word that cPlayerInput makes: button n is bit n - 1.
static_assert(MENU_BUTTON_1 == 1 && MENU_BUTTON_2 == 2 && MENU_BUTTON_3 == 4 && MENU_BUTTON_4 == 8);

// Filled by RecordRequest through the global request pointer, and emptied in SetUp so that a test
// sees its own requests only.
std::vector<MAINREQUEST> s_requests;

// A plain function, because it is installed in g_pfnMainRequest. It stores a copy of the request
// and answers 1 without carrying anything out.
int32_t RecordRequest(const MAINREQUEST& request)
{
    s_requests.push_back(request);
    return 1;
}

// Picks the sound numbers out of the recorded requests in the order they were made, so other kinds
// of request do not disturb a comparison.
std::vector<int32_t> Sounds()
{
    std::vector<int32_t> v;
    for (const MAINREQUEST& r : s_requests)
        if (r.nRequest == MAINREQUEST_PLAYSE) v.push_back(r.nParam1);
    return v;
}

// The Game's play data and scene manager as a challenge game starts them, requests recorded.
class ChallengeTest : public StageLoadFixture {
protected:
    void SetUp() override
    {
        StageLoadFixture::SetUp();
        s_requests.clear();
        g_pfnMainRequest = RecordRequest;
        PLAYRULES rules{};
        rules.nMapWidth = rules.nMapHeight = 8;
        rules.nChallengeWorlds = 12;
        // Four lives on entry; the tests below expect 3 in m_nLives once a course has started.
        rules.anLives[GAMEMODE_CHALLENGE] = 4;
        g_PlayRules = rules;
        g_PlayData.ResetPlayData();
        SetSceneManager(SCENE_CHALLENGE);
        m_sys.m_bChallengeAllWorlds = 0;
        m_sys.m_nChallengeWorlds = 12;
    }
    void TearDown() override
    {
        // The request pointer, play data and rankings are globals that outlive the fixture, so
        // they are put back here for the tests that follow.
        g_pfnMainRequest = NoMainRequest;
        g_PlayData.ResetPlayData();
        g_RankingSet.Reset();
        StageLoadFixture::TearDown();
    }
    // Puts the scene manager in the state of a challenge list entered from the title. The current
    // and next scene are the same, which means no change is pending, so a test can tell a
    // requested change by m_nNextScene alone.
    static void SetSceneManager(int32_t nScene)
    {
        cSceneManager& m = g_SceneManager;
        m.DeleteScenes();
        m.m_nScene = nScene;
        m.m_nNextScene = nScene;
        m.m_nPrevScene = SCENE_TITLE;
        m.m_nGameMode = GAMEMODE_CHALLENGE;
        m.m_nStartType = START_CHALLENGE;
        m.m_nChallengeRow = m.m_nChallengeTop = 0;
        m.m_bRanking = 0;
    }

    cEdSystem m_sys;
};

TEST_F(ChallengeTest, OpenCoursesGiveTheRowsAndTheCursorStopsOnTheLastOne)
{
    // Three of the twelve worlds are open, so the course count must come from the play data while
    // the all-worlds switch is off.
    g_PlayData.m_nChallengeOpen = 3;
    const int32_t nCourses = SelectableCourses(m_sys, g_PlayData);
    EXPECT_EQ(nCourses, 3);
    int32_t nTop = 0;
    const int32_t nVisible = VisibleCourses(nCourses, nTop);
    EXPECT_EQ(nVisible, 3);
    std::vector<std::string> names;
    // The names are found by their column: the title, header and scores are drawn at other x
    // positions.
    for (const CHALLENGETEXT& t : ChallengeScreen(m_sys, g_PlayData, nTop, nVisible).vTexts)
        if (t.x == CHALLENGE_NAME_X) names.push_back(t.strText);
    EXPECT_EQ(names, (std::vector<std::string>{"ワールド1", "ワールド2", "ワールド3"}));

    ResetMenuCursor(g_MenuCursor);
    // Five moves down over three courses: the row goes 0, 1, 2 and then stays at 2. The step does
    // not wrap to the top, and the window does not scroll because all three rows are already
    // visible.
    for (int i = 0; i < 5; i++)
        MoveListCursor(g_MenuCursor, DIRKEY_DOWN, 1, nTop, CHALLENGE_CURSOR_Y, CHALLENGE_ROW_STEP, CHALLENGE_CURSOR_X,
                       nVisible, nCourses, 1);
    EXPECT_EQ(g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW], 2);
    EXPECT_EQ(g_MenuCursor.m_lpCurrent->nValue[CURSOR_Y], CHALLENGE_CURSOR_Y + 2 * CHALLENGE_ROW_STEP);
    EXPECT_EQ(nTop, 0);

    // "Every world from the start" opens all the worlds of the system data.
    m_sys.m_bChallengeAllWorlds = 1;
    // The switch overrides m_nChallengeOpen, which is still 3 here.
    EXPECT_EQ(SelectableCourses(m_sys, g_PlayData), 12);
}

TEST_F(ChallengeTest, VisibleRowsAreTheCoursesLeftAtMostTen)
{
    // Each case is courses, first visible row, expected rows: the courses left from the top row,
    // capped at 10. With 25 courses and top 20 that gives 5; a top at the end of the list gives 0.
    const int32_t cases[][3] = {{3, 0, 3}, {10, 0, 10}, {25, 0, 10}, {25, 15, 10}, {25, 20, 5}, {3, 3, 0}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(VisibleCourses(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST_F(ChallengeTest, TheListOpensOnTheKeptCursorInsideTheCourses)
{
    struct CASE {
        int32_t nRow, nTop, nCourses;
        COURSECURSOR expected;
    };
    // The row counts from the start of the list, not from the window. With 12 courses and top 5,
    // 12 - 5 = 7 rows are visible; a kept row 4 with 3 courses is pulled back to 2.
    const CASE cases[] = {
        {6, 2, 12, {6, 2, 10}},   // back from course 7 with the window scrolled by two
        {0, 0, 3, {0, 0, 3}},     // the first visit
        {11, 5, 12, {11, 5, 7}},  // the rows left from the kept first visible row
        {4, 0, 3, {2, 0, 3}},     // fewer courses than before: the last course
    };
    for (const CASE& c : cases) {
        const COURSECURSOR s = CourseCursorStart(c.nRow, c.nTop, c.nCourses);
        EXPECT_EQ(s.nRow, c.expected.nRow) << c.nRow << " " << c.nTop;
        EXPECT_EQ(s.nTop, c.expected.nTop) << c.nRow << " " << c.nTop;
        EXPECT_EQ(s.nVisible, c.expected.nVisible) << c.nRow << " " << c.nTop;
    }
}

TEST_F(ChallengeTest, SelectingACourseSetsItsStageFileAndLoadsItsRankingWhileTheRankingIsOn)
{
    // The course number counts from 1 and is padded to two digits; the "-1" names the first part
    // of the course.
    EXPECT_EQ(CourseStageName(7), "data\\stg4\\c07-1.stg4");
    EXPECT_EQ(CourseStageName(12), "data\\stg4\\c12-1.stg4");

    cRankingSet saved;
    saved.m_vList[0].Insert("abc", 777);
    // Saved under the key that SelectCourse(7) builds, "c07." without the part number. If the two
    // spellings differed, the load further down would find nothing.
    ASSERT_EQ(SaveRanking(saved, GAMEMODE_CHALLENGE, "data\\stg4\\c07."), 1);

    // The ranking file exists by now, yet with the ranking off the entry must stay invalid: the
    // switch decides, not the presence of the file.
    g_SceneManager.m_bRanking = 0;
    SelectCourse(7);
    EXPECT_EQ(g_PlayData.m_strStageKey, "data\\stg4\\c07.");
    EXPECT_EQ(g_PlayData.m_bMultiPart, 1);
    EXPECT_EQ(g_RankingSet.m_vList[0].m_vEntry[0].m_bValid, 0);

    g_SceneManager.m_bRanking = 1;
    SelectCourse(7);
    EXPECT_EQ(g_RankingSet.m_vList[0].m_vEntry[0].m_strName, "abc");
    EXPECT_EQ(g_RankingSet.m_vList[0].m_vEntry[0].m_nValue, 777);
    // A course without a ranking file shows an empty ranking.
    SelectCourse(8);
    EXPECT_EQ(g_PlayData.m_strStageKey, "data\\stg4\\c08.");
    // The entry loaded for course 7 must be gone; otherwise its score would be shown under course
    // 8.
    EXPECT_EQ(g_RankingSet.m_vList[0].m_vEntry[0].m_bValid, 0);
    EXPECT_TRUE(hooks.boxes.empty());
}

TEST_F(ChallengeTest, StartingACourseLoadsTheNewestVersionOfItsFirstStage)
{
    // The files are written out of version order, so "newest" must mean the highest number, 003,
    // and not the file written last. The 009 of course 8 shows that versions of another course do
    // not count.
    SaveStage(PlayableStage("old"), "data\\stg4\\c07-1.stg4_000");
    SaveStage(PlayableStage("newest"), "data\\stg4\\c07-1.stg4_003");
    SaveStage(PlayableStage("older"), "data\\stg4\\c07-1.stg4_001");
    SaveStage(PlayableStage("other course"), "data\\stg4\\c08-1.stg4_009");

    // The first argument is the row counted from 0, so row 6 starts course 7; the second is the
    // first visible row to remember.
    ASSERT_EQ(StartCourse(6, 2), 1);
    EXPECT_EQ(g_PlayStage.m_strName, "newest");
    // Starting a course fills both the stage in play and the kept stage with the same content.
    EXPECT_EQ(g_KeepStage.m_strName, "newest");
    // StartCourse asks for the decide sound itself, which is why the button step tested further
    // down reports no sound for "decide".
    EXPECT_EQ(Sounds(), std::vector<int32_t>{SE_DECIDE});
    EXPECT_EQ(g_PlayStage.m_strLoadPath, "data\\stg4\\c07-1.stg4_003");
    EXPECT_EQ(g_PlayData.m_strStageKey, "data\\stg4\\c07.");
    EXPECT_EQ(g_PlayData.m_nPart, 1);
    EXPECT_EQ(g_PlayData.m_nStage, 7);
    EXPECT_EQ(g_PlayData.m_bMultiPart, 1);
    EXPECT_EQ(g_PlayData.m_nEntryLives, 4);
    // Of the four entry lives one is taken at the start, which leaves 3.
    EXPECT_EQ(g_PlayData.m_nLives, 3);
    // The cursor comes back to the course played with the same first visible row.
    EXPECT_EQ(g_SceneManager.m_nChallengeRow, 6);
    EXPECT_EQ(g_SceneManager.m_nChallengeTop, 2);
    EXPECT_EQ(g_SceneManager.m_nNextScene, SCENE_STAGE);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, SCENE_CHALLENGE);
    EXPECT_TRUE(hooks.boxes.empty());

    // Unlimited lives in challenge mode.
    g_PlayRules.abInfiniteLives[GAMEMODE_CHALLENGE] = 1;
    ASSERT_EQ(StartCourse(7, 0), 1);
    EXPECT_EQ(g_PlayStage.m_strName, "other course");
    EXPECT_EQ(g_PlayData.m_nStage, 8);
    // With unlimited lives both counters hold the special value and nothing is taken off;
    // subtracting one would turn it into an ordinary number.
    EXPECT_EQ(g_PlayData.m_nEntryLives, UNLIMITED_VALUE);
    EXPECT_EQ(g_PlayData.m_nLives, UNLIMITED_VALUE);
}

TEST_F(ChallengeTest, AMissingCourseBuzzesShowsTheNameAndKeepsTheList)
{
    SaveStage(PlayableStage("seven"), "data\\stg4\\c07-1.stg4_000");
    // Row 1 stands for course 2, which has no file on disk; the stage file is set first to that
    // same course.
    g_PlayData.SetStageFile(CourseStageName(2).c_str());
    // A value that a normal start would replace, so an early change to the lives would be noticed.
    g_PlayData.m_nLives = 9;
    ASSERT_EQ(StartCourse(1, 0), 0);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{SE_ERROR});
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "ステージファイル data\\stg4\\c02-1.stg4 が読み込めません！");
    // A failed load must leave everything as it was: the previous stage, the lives, the stage
    // number and the scenes. The next scene still equals the current one, so the list simply goes
    // on.
    EXPECT_EQ(g_PlayStage.m_strName, "before");
    EXPECT_EQ(g_PlayData.m_nLives, 9);
    EXPECT_EQ(g_PlayData.m_nStage, 0);
    EXPECT_EQ(g_SceneManager.m_nNextScene, SCENE_CHALLENGE);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, SCENE_TITLE);
}

TEST_F(ChallengeTest, ButtonsDecideCancelSwitchThePanelAndStepTheRankingKind)
{
    struct CASE {
        const char* lpWhat;
        int32_t bRanking;     // challenge mode's ranking switch
        int32_t nKinds;       // ranking items switched on
        int32_t bViewBefore;
        uint16_t nButtons;
        // In nSound and nNext, -1 stands for no sound and no scene change. bStart tells the caller
        // to start the course, and bRender that the picture has to be drawn again.
        int32_t nSound, bStart, nNext, bRender;
        int32_t bViewAfter;
        int32_t nKindAfter;
    };
    // The buttons are tested in the order 1, 2, 3, 4, and the first that applies wins. Button 4
    // goes to the next kind that is switched on, so kind 0 is followed by 3 when 1 and 2 are off.
    // With the ranking off, button 3 still clears the panel switch, but without a sound or a
    // redraw.
    const CASE cases[] = {
        {"decide", 1, 2, 0, MENU_BUTTON_1, -1, 1, -1, 0, 0, 0},
        {"decide beats cancel", 1, 2, 0, MENU_BUTTON_1 | MENU_BUTTON_2, -1, 1, -1, 0, 0, 0},
        {"cancel to the title", 1, 2, 0, MENU_BUTTON_2, SE_CANCEL, 0, SCENE_TITLE, 0, 0, 0},
        {"panel on", 1, 2, 0, MENU_BUTTON_3, SE_PAGE, 0, -1, 1, 1, 0},
        {"panel off", 1, 2, 1, MENU_BUTTON_3, SE_PAGE, 0, -1, 1, 0, 0},
        {"no ranking: the panel is put off quietly", 0, 2, 1, MENU_BUTTON_3, -1, 0, -1, 0, 0, 0},
        {"next kind", 1, 2, 0, MENU_BUTTON_4, SE_PAGE, 0, -1, 1, 0, 3},
        {"one kind: nothing to step, drawn again", 1, 1, 0, MENU_BUTTON_4, -1, 0, -1, 1, 0, 0},
        {"no ranking: button 4 does nothing", 0, 2, 1, MENU_BUTTON_4, -1, 0, -1, 0, 1, 0},
        {"button 3 beats button 4", 1, 2, 0, MENU_BUTTON_3 | MENU_BUTTON_4, SE_PAGE, 0, -1, 1, 1, 0},
        {"no button", 1, 2, 1, 0, -1, 0, -1, 0, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cEdSystem sys;
        cEdSystemFlags& mode = sys.m_RankingList[GAMEMODE_CHALLENGE];
        mode.m_bRanking = c.bRanking;
        // Clears whatever a new system object switches on, so that exactly the one or two kinds of
        // the case remain.
        for (int32_t k = 0; k < mode.m_RankItemList.Count(); k++) mode.m_RankItemList[k] = 0;
        mode.m_RankItemList[0] = 1;
        if (c.nKinds > 1) mode.m_RankItemList[3] = 1;
        // The kinds are switched on alike in the system data and in the global rules, so both
        // agree for each case. Kind 3 is written every time, or a two-kind case would leak into
        // the next one.
        g_PlayRules.aabRankingKind[GAMEMODE_CHALLENGE][0] = 1;
        g_PlayRules.aabRankingKind[GAMEMODE_CHALLENGE][3] = c.nKinds > 1 ? 1 : 0;
        cPlayData play;
        play.m_bRankingView = c.bViewBefore;
        play.m_nRankingKind = 0;
        const COURSESTEP step = CourseSelectInput(c.nButtons, sys, play);
        EXPECT_EQ(step.nSound, c.nSound);
        EXPECT_EQ(step.bStart, c.bStart);
        EXPECT_EQ(step.nNextScene, c.nNext);
        EXPECT_EQ(step.bRender, c.bRender);
        EXPECT_EQ(play.m_bRankingView, c.bViewAfter);
        EXPECT_EQ(play.m_nRankingKind, c.nKindAfter);
    }
}

TEST_F(ChallengeTest, ThePictureShowsRowsMarksScoresAndTheHeaderOnlyWithoutThePanel)
{
    g_PlayData.m_vChallenge.resize(12);
    // Records count from 0, so index 5 belongs to world 6. The three rows keep the mark and the
    // score apart: world 6 has both, world 7 a score without a mark, and world 8 a mark with the
    // score 0.
    g_PlayData.m_vChallenge[5].m_bCleared = 1;
    g_PlayData.m_vChallenge[5].m_nBest = 1200;
    g_PlayData.m_vChallenge[7].m_bCleared = 1;
    g_PlayData.m_vChallenge[6].m_nBest = 30;
    m_sys.m_RankingList[GAMEMODE_CHALLENGE].m_bRanking = 1;

    // Rows 5 to 7 shown: "ワールド" has 4 characters, so the mark is at 256 and the score at 320.
    CHALLENGESCREEN s = ChallengeScreen(m_sys, g_PlayData, 5, 3);
    EXPECT_EQ(s.bPanel, 0);
    ASSERT_EQ(s.bHeader, 1);
    // An ASSERT, because the checks below index up to text 7, the last of the eight.
    ASSERT_EQ(s.vTexts.size(), 2u + 2 * 3);  // title, header, then name and score per row
    EXPECT_EQ(s.vTexts[0].strText, "チャレンジ");
    // Five characters at 16 to the left of the centre for each: 320 - 80 = 240.
    EXPECT_EQ(s.vTexts[0].x, 320 - 16 * 5);
    EXPECT_EQ(s.vTexts[0].y, 32);
    EXPECT_EQ(s.vTexts[1].strText, "         ハイスコア");
    EXPECT_EQ(s.vTexts[1].x, 32);
    EXPECT_EQ(s.vTexts[1].y, 132);
    const struct {
        const char* lpName;
        const char* lpScore;
    } rows[] = {{"ワールド6", "1200"}, {"ワールド7", "30"}, {"ワールド8", "0"}};
    for (int i = 0; i < 3; i++) {
        // Each row adds its name and then its score after the two heading texts, so row i has its
        // name at 2 + 2i and its score at 3 + 2i.
        const CHALLENGETEXT& name = s.vTexts[static_cast<size_t>(2 + 2 * i)];
        const CHALLENGETEXT& score = s.vTexts[static_cast<size_t>(3 + 2 * i)];
        EXPECT_EQ(name.strText, rows[i].lpName);
        EXPECT_EQ(name.x, 64);
        EXPECT_EQ(name.y, 164 + 32 * i);
        EXPECT_EQ(score.strText, rows[i].lpScore);
        EXPECT_EQ(score.x, 320);
        EXPECT_EQ(score.y, 164 + 32 * i);
    }
    // Two marks for three rows: world 7 is not cleared and leaves a gap, so the second mark is two
    // rows of 32 further down, at 228.
    ASSERT_EQ(s.vMarks.size(), 2u);
    EXPECT_EQ(s.vMarks[0].x, 256);
    EXPECT_EQ(s.vMarks[0].y, 164);
    EXPECT_EQ(s.vMarks[1].y, 164 + 64);

    // The panel on: no header. A total score adds its line centred on 320 at y 88.
    g_PlayData.m_bRankingView = 1;
    g_PlayData.m_nTotalScore = 50;
    s = ChallengeScreen(m_sys, g_PlayData, 5, 3);
    EXPECT_EQ(s.bPanel, 1);
    EXPECT_EQ(s.bHeader, 0);
    for (const CHALLENGETEXT& t : s.vTexts) EXPECT_EQ(t.strText.find("ハイスコア"), std::string::npos);
    ASSERT_GE(s.vTexts.size(), 2u);
    EXPECT_EQ(s.vTexts[1].strText, "トータルスコア50");
    // Seven characters and two digits make 9 x 16 = 144, and half of that is 72.
    EXPECT_EQ(s.vTexts[1].x, 320 - 72);
    EXPECT_EQ(s.vTexts[1].y, 88);

    // The panel switch without challenge mode's ranking draws no panel; high scores off: no header
    // and no score column.
    m_sys.m_RankingList[GAMEMODE_CHALLENGE].m_bRanking = 0;
    m_sys.m_bChallengeHighScore = 0;
    s = ChallengeScreen(m_sys, g_PlayData, 0, 2);
    EXPECT_EQ(s.bPanel, 0);
    EXPECT_EQ(s.bHeader, 0);
    // The total score is still 50, so the two leading texts are now the title and the total line,
    // not the header; each of the two rows adds its name alone.
    EXPECT_EQ(s.vTexts.size(), 2u + 2);
    // Courses beyond the records show as not cleared.
    g_PlayData.m_vChallenge.resize(1);
    s = ChallengeScreen(m_sys, g_PlayData, 5, 3);
    EXPECT_TRUE(s.vMarks.empty());
    EXPECT_TRUE(hooks.boxes.empty());
}

}  // namespace
