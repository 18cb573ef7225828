// The challenge course list without a window: how many courses can be chosen, the stage file of a
// course, choosing a course (its play data and ranking), starting it, what the list state does
// with the frame's one-shot buttons, and where every part of the list's picture goes.
#pragma once
#include "game/play/play_data.h"

#include <cstdint>
#include <string>
#include <vector>

class cEdSystem;

// States of the challenge scene.
enum { CHALLENGE_STATE_ENTER = 0, CHALLENGE_STATE_SELECT = 1, CHALLENGE_STATE_LEAVE = 2 };

// Fixed places of the course list.
enum {
    CHALLENGE_ROWS = 10,        // rows shown at most
    CHALLENGE_TEXT_Y = 164,     // the first row's texts
    CHALLENGE_CURSOR_Y = 160,   // the first row's cursor
    CHALLENGE_ROW_STEP = 32,
    CHALLENGE_CURSOR_X = 32,
    CHALLENGE_TITLE_Y = 32,
    CHALLENGE_TOTAL_Y = 88,
    CHALLENGE_HEADER_X = 32,
    CHALLENGE_HEADER_Y = 132,
    CHALLENGE_NAME_X = 64,
    CHALLENGE_PANEL_X = 292,
    CHALLENGE_PANEL_Y = 108,
};

// Courses that can be chosen: every challenge world when all are open from the start, else the
// play data's open worlds.
int32_t SelectableCourses(const cEdSystem& sys, const cPlayDataBase& play);
// Rows shown from the first visible row: the courses left, at most 10 (none below 0).
int32_t VisibleCourses(int32_t nCourses, int32_t nTop);
// Where the list opens: the cursor row and first visible row kept in the scene manager, put back
// inside the selectable courses as the list cursor keeps them, and the rows shown from there.
struct COURSECURSOR {
    int32_t nRow, nTop, nVisible;
};
COURSECURSOR CourseCursorStart(int32_t nRow, int32_t nTop, int32_t nCourses);
// The first stage file of course n (1-based): "data\stg4\c07-1.stg4" for 7.
std::string CourseStageName(int32_t nCourse);

// Makes course n the play data's stage file and, while the ranking is on, loads the ranking of
// its stage key for the game mode into the Game's ranking set.
void SelectCourse(int32_t nCourse);

// Starts the course under the cursor (course row + 1): loads the newest version of its first
// stage file for play. A file that cannot be loaded plays the error sound and shows
// "ステージファイル %s が読み込めません！"; nothing else changes and 0 is returned. Otherwise the
// decide sound, the loaded file as the play data's stage file, part 1, stage = course, the
// challenge lives, the multi-part flag, the cursor kept in the scene manager and the stage scene
// as the next scene, the challenge as the previous one; 1.
int32_t StartCourse(int32_t nRow, int32_t nTop);

// One frame's decision of the list on its buttons (after the cursor moved). Button 3 switches
// the ranking panel and button 4 steps the ranking kind in the play data themselves.
struct COURSESTEP {
    int32_t nSound = -1;      // system sound, -1 none
    int32_t bStart = 0;       // start the course under the cursor (StartCourse)
    int32_t nNextScene = -1;  // leave to this scene, -1 stay
    int32_t bRender = 0;      // render the list's picture again
};
COURSESTEP CourseSelectInput(uint16_t nButtons, const cEdSystem& sys, cPlayDataBase& play);

// The picture of the list, as the work surface holds it.
struct CHALLENGETEXT {
    int32_t nFont;
    int32_t x, y;
    std::string strText;
};
struct CHALLENGEMARK {
    int32_t x, y;
};
struct CHALLENGESCREEN {
    std::vector<CHALLENGETEXT> vTexts;  // title, total score, high-score header, course rows
    std::vector<CHALLENGEMARK> vMarks;  // cleared marks (source 96,0 of the accessory bitmap)
    int32_t bHeader = 0;                // the high-score header is among the texts
    int32_t bPanel = 0;                 // the ranking list is drawn at the panel's place
};
CHALLENGESCREEN ChallengeScreen(const cEdSystem& sys, const cPlayDataBase& play, int32_t nTop, int32_t nVisible);
