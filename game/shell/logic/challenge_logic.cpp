/*
 * Works out what challenge mode's course list shows, how its buttons act and how a chosen course
 * starts. List positions count from 0, while file names, labels and m_nStage count from 1.
 * CourseSelectInput describes the outcome in a COURSESTEP and changes only the ranking view and
 * selection; StartCourse loads the stage and writes the global play and scene data.
 * ChallengeScreen collects texts and marks from its arguments without drawing them.
 */
#include "game/shell/logic/challenge_logic.h"

#include "base/log/msgbox.h"
#include "base/strings.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/menu_texts.h"
#include "game/play/play_rules.h"
#include "game/play/ranking.h"
#include "game/play/scene.h"
#include "game/shell/logic/mapmenu_logic.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "model/system/system.h"

namespace {

constexpr int32_t kTitleEntryChallenge = 2;  // the challenge entry of the title list
constexpr int32_t kTextCourse = 0;           // "ワールド"
constexpr int32_t kTextHighScore = 3;        // "ハイスコア"
constexpr int32_t kMenuFont = 1;
constexpr int32_t kListFont = 3;

int32_t CharCount(const char* lpText) { return MenuWidthChars({lpText}, 0); }

// Challenge mode's ranking switch.
int32_t ChallengeRanking(const cEdSystem& sys) { return sys.m_RankingList[GAMEMODE_CHALLENGE].m_bRanking; }

}  // namespace

int32_t SelectableCourses(const cEdSystem& sys, const cPlayDataBase& play)
{
    return sys.m_bChallengeAllWorlds ? sys.m_nChallengeWorlds : play.m_nChallengeOpen;
}

int32_t VisibleCourses(int32_t nCourses, int32_t nTop)
{
    // With 12 courses and the top at 9, 3 rows remain, or CHALLENGE_ROWS if that is less. A top at
    // or behind the end gives 0, never a negative count.
    const int32_t nLeft = nCourses - nTop;
    if (nLeft <= 0) return 0;
    return nLeft < CHALLENGE_ROWS ? nLeft : CHALLENGE_ROWS;
}

COURSECURSOR CourseCursorStart(int32_t nRow, int32_t nTop, int32_t nCourses)
{
    // A local cursor is used, so the menus' shared cursor stack stays untouched. The row is read
    // back from it, which takes in any change that MoveListCursor makes.
    cHistory cursor;
    ResetMenuCursor(cursor);
    cursor.m_lpCurrent->nValue[CURSOR_ROW] = nRow;
    MoveListCursor(cursor, 0, 1, nTop, CHALLENGE_CURSOR_Y, CHALLENGE_ROW_STEP, CHALLENGE_CURSOR_X,
                   VisibleCourses(nCourses, nTop), nCourses, 1);
    return {cursor.m_lpCurrent->nValue[CURSOR_ROW], nTop, VisibleCourses(nCourses, nTop)};
}

std::string CourseStageName(int32_t nCourse)
{
    std::string name;
    // Course 3 gives data\stg4\c03-1.stg4; the number is padded to two digits but not cut, so 100
    // gives c100-1.
    StrFormat(name, "%s%02d-1.%s", "data\\stg4\\c", nCourse, "stg4");
    return name;
}

void SelectCourse(int32_t nCourse)
{
    // Set before the ranking is loaded, because LoadRanking is given the stage key from the play
    // data.
    g_PlayData.SetStageFile(CourseStageName(nCourse).c_str());
    if (g_SceneManager.m_bRanking)
        LoadRanking(g_RankingSet, g_SceneManager.m_nGameMode, g_PlayData.m_strStageKey.c_str());
}

int32_t StartCourse(int32_t nRow, int32_t nTop)
{
    const int32_t nCourse = nRow + 1;
    const std::string name = CourseStageName(nCourse);
    // A failed load returns before this function has changed the play data or the scenes, so the
    // list can simply go on.
    if (!LoadStage(name.c_str(), 1, &g_KeepStage)) {
        PlaySystemSE(SE_ERROR);
        ErrorBoxF("ステージファイル %s が読み込めません！", name.c_str());
        return 0;
    }
    PlaySystemSE(SE_DECIDE);
    g_PlayData.SetStageFile(g_PlayStage.m_strLoadPath.c_str());
    g_PlayData.m_nPart = 1;
    g_PlayData.m_nStage = nCourse;
    if (g_PlayRules.abInfiniteLives[GAMEMODE_CHALLENGE]) {
        g_PlayData.m_nEntryLives = g_PlayData.m_nLives = UNLIMITED_VALUE;
    } else {
        // With 3 lives in the rules, m_nEntryLives becomes 3 and m_nLives 2. Unlimited lives put
        // the same marker in both, with nothing taken off.
        g_PlayData.m_nEntryLives = g_PlayRules.anLives[GAMEMODE_CHALLENGE];
        g_PlayData.m_nLives = g_PlayRules.anLives[GAMEMODE_CHALLENGE] - 1;
    }
    g_PlayData.m_bMultiPart = 1;
    g_SceneManager.m_nChallengeRow = nRow;
    g_SceneManager.m_nChallengeTop = nTop;
    g_SceneManager.m_nNextScene = SCENE_STAGE;
    g_SceneManager.m_nPrevScene = SCENE_CHALLENGE;
    return 1;
}

COURSESTEP CourseSelectInput(uint16_t nButtons, const cEdSystem& sys, cPlayDataBase& play)
{
    COURSESTEP step;
    // The first matching button wins when several are down: 1 together with 2 starts the course
    // and does not cancel.
    if (nButtons & MENU_BUTTON_1) {
        // No sound is chosen here, since StartCourse plays the decide or the error sound depending
        // on the load.
        step.bStart = 1;
    } else if (nButtons & MENU_BUTTON_2) {
        step.nSound = SE_CANCEL;
        step.nNextScene = SCENE_TITLE;
    } else if (nButtons & MENU_BUTTON_3) {
        if (ChallengeRanking(sys)) {
            step.nSound = SE_PAGE;
            play.m_bRankingView = !play.m_bRankingView;
            step.bRender = 1;
        } else {
            play.m_bRankingView = 0;
        }
    } else if ((nButtons & MENU_BUTTON_4) && ChallengeRanking(sys)) {
        // With fewer than two enabled rankings there is nothing to step to: selection and sound
        // are left alone, but the screen is still redrawn.
        if (CountEnabledEntries(sys, GAMEMODE_CHALLENGE) >= 2) {
            step.nSound = SE_PAGE;
            play.StepSelection(GAMEMODE_CHALLENGE, 1);
        }
        step.bRender = 1;
    }
    return step;
}

CHALLENGESCREEN ChallengeScreen(const cEdSystem& sys, const cPlayDataBase& play, int32_t nTop, int32_t nVisible)
{
    CHALLENGESCREEN screen;
    const char* lpTitle = sys.m_TitleMenu[kTitleEntryChallenge].m_strText.c_str();
    // 16 is half of the 32 pixels a character takes in this list, so a title of 5 characters
    // starts 80 pixels left of the centre.
    screen.vTexts.push_back({kListFont, MAPMENU_CENTRE_X - 16 * CharCount(lpTitle), CHALLENGE_TITLE_Y, lpTitle});

    const TOTALSCORELINE total =
        TotalScoreLine(sys, sys.m_bChallengeTotalScore, play.m_nTotalScore, CHALLENGE_TOTAL_Y);
    if (total.bShow) screen.vTexts.push_back({kMenuFont, total.x, total.y, total.strText});

    screen.bPanel = ChallengeRanking(sys) && play.m_bRankingView ? 1 : 0;
    if (!screen.bPanel && sys.m_bChallengeHighScore) {
        std::string header;
        StrFormat(header, "         %s", sys.m_TermList[kTextHighScore].c_str());
        screen.vTexts.push_back({kListFont, CHALLENGE_HEADER_X, CHALLENGE_HEADER_Y, header});
        screen.bHeader = 1;
    }

    const char* lpCourse = sys.m_TermList[kTextCourse].c_str();
    const int32_t nCourseChars = CharCount(lpCourse);
    for (int32_t i = 0; i < nVisible; i++) {
        // The record index counts from 0 and the label from 1: with top 5, the row i = 2 reads
        // record 7 and shows number 8.
        const int32_t c = nTop + i;
        const int32_t y = CHALLENGE_TEXT_Y + CHALLENGE_ROW_STEP * i;
        std::string text;
        StrFormat(text, "%s%d", lpCourse, c + 1);
        screen.vTexts.push_back({kListFont, CHALLENGE_NAME_X, y, text});
        // A course beyond the records (an open count the records do not reach) shows as new.
        const bool bRecord = c >= 0 && c < play.m_vChallenge.Count();
        // Both columns move with the length of the course word: a count of 4 puts the mark at x
        // 256 and the score at 320.
        if (bRecord && play.m_vChallenge[c].m_bCleared) screen.vMarks.push_back({32 * (nCourseChars + 4), y});
        if (sys.m_bChallengeHighScore) {
            StrFormat(text, "%d", bRecord ? play.m_vChallenge[c].m_nBest : 0);
            screen.vTexts.push_back({kListFont, 32 * nCourseChars + 192, y, text});
        }
    }
    return screen;
}
