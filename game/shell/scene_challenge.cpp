/*
 * Keeps the course list as a finished picture in a work surface and copies it to the back buffer
 * on each drawn frame, with the ranking panel and the cursor laid over the copy. Init restores the
 * cursor and renders the first picture, Enter fades it in, CourseSelect handles one frame of input
 * at a time, and Leave fades out. The selected row lives in the current entry of g_MenuCursor,
 * while m_nTop and m_nVisible say which part of the list the picture shows; a change to either
 * needs a new Render.
 */
#include "game/shell/scene_challenge.h"

#include "base/ui/win_platform.h"
#include "game/media/blit.h"
#include "game/media/fade.h"
#include "game/media/fill.h"
#include "game/media/palette.h"
#include "game/media/screen.h"
#include "game/media/sound_effects.h"
#include "game/media/surface.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/player_input.h"
#include "game/play/ranking.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"
#include "game/shell/scene_surfaces.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/end/text_panel.h"
#include "game/stage/scene/sound_requests.h"
#include "model/system/system.h"

namespace {

// Indices into g_StdSurfaces. Init passes their count as a literal 2, which must change with this
// list; the destructor walks the array itself.
const int kChallengeBitmaps[] = {49, 45};

}  // namespace

cSceneChallenge::cSceneChallenge() : cMenuScene(15)
{
    SetStates({static_cast<STATEPROC>(&cSceneChallenge::CourseSelect)});
}

cSceneChallenge::~cSceneChallenge()
{
    for (int n : kChallengeBitmaps) DDReleaseSurface(&g_StdSurfaces[n]);
    ReleaseSceneSurfaces();
}

// The visible count depends on m_nTop, so this has to run again once the list has scrolled.
void cSceneChallenge::Recount()
{
    m_nCourses = SelectableCourses(g_EdSystem, g_PlayData);
    m_nVisible = VisibleCourses(m_nCourses, m_nTop);
}

void cSceneChallenge::Init()
{
    RequestMainThread(WMU_BGM, 2, 0, nullptr);
    if (!DDLoadSurfaces(g_StdSurfaces, kChallengeBitmaps, 2)) RequestGameClose();
    ResetMenuCursor(g_MenuCursor);
    // The cursor kept from the last visit, and the rows the first picture shows.
    m_nCourses = SelectableCourses(g_EdSystem, g_PlayData);
    const COURSECURSOR start =
        CourseCursorStart(g_SceneManager.m_nChallengeRow, g_SceneManager.m_nChallengeTop, m_nCourses);
    HISTORYENTRY& top = *g_MenuCursor.m_lpCurrent;
    top.nValue[CURSOR_ROW] = start.nRow;
    top.nValue[CURSOR_X] = CHALLENGE_CURSOR_X;
    // The height counts from the first visible row: row 7 with top row 5 puts the cursor two steps
    // below CHALLENGE_CURSOR_Y.
    top.nValue[CURSOR_Y] = CHALLENGE_CURSOR_Y + CHALLENGE_ROW_STEP * (start.nRow - start.nTop);
    m_nTop = start.nTop;
    m_nVisible = start.nVisible;
    // Rows count from 0 but SelectCourse is given the row plus one, so row 0 becomes 1. It runs
    // before Render, here and after a cursor move.
    SelectCourse(top.nValue[CURSOR_ROW] + 1);
    if (!CreateScreenSceneSurface()) {
        RequestGameClose();
        return;
    }
    Render();
    m_nSubState = 0;
}

void cSceneChallenge::Render()
{
    DDSURFACEDATA* lpWork = ScreenSceneSurface();
    if (!lpWork) return;
    g_Fonts[3].DrawBox(lpWork, 1, 1, 638, 478);
    const CHALLENGESCREEN screen = ChallengeScreen(g_EdSystem, g_PlayData, m_nTop, m_nVisible);
    for (const CHALLENGETEXT& text : screen.vTexts)
        g_Fonts[text.nFont].DrawText(lpWork, text.x, text.y, text.strText.c_str());
    for (const CHALLENGEMARK& mark : screen.vMarks)
        DDBltFast(lpWork, mark.x, mark.y, 32, 32, &g_StdSurfaces[STD_ACCESSORY], 96, 0, 1 /* transparent */);
    m_bPanel = screen.bPanel;
    // The mark goes only after the picture is complete; left standing, it would make DrawFrame
    // render again on each frame.
    ClearSceneSurfaceLost(*lpWork);
}

void cSceneChallenge::DrawFrame()
{
    DDSURFACEDATA* lpWork = ScreenSceneSurface();
    if (lpWork) {
        if (SceneSurfaceLost(*lpWork)) Render();
        DDBltFast(&BackBuffer, 0, 0, 640, 480, lpWork, 0, 0, 0);
    }
    // The ranking list is drawn by the panel layout into the back buffer, over the picture.
    if (m_bPanel) DrawRanking(g_RankingSet, CHALLENGE_PANEL_X, CHALLENGE_PANEL_Y, g_PlayData.m_nRankingKind, -1);
    CycleMenuColors();
}

void cSceneChallenge::Enter()
{
    // In 8-bit colour without Direct3D the picture is rendered anew on each frame of the fade;
    // otherwise the one from Init is reused unless it was lost.
    if (!g_lpD3DData && g_nBpp == 8) Render();
    DrawFrame();
    if (DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0))
        m_nState = CHALLENGE_STATE_SELECT;
}

void cSceneChallenge::CourseSelect()
{
    const cPlayerInput& input = g_vPlayerInput[0];
    Recount();
    MoveListCursor(g_MenuCursor, input.m_nDir, 1, m_nTop, CHALLENGE_CURSOR_Y, CHALLENGE_ROW_STEP, CHALLENGE_CURSOR_X,
                   m_nVisible, m_nCourses, 1);
    DS_PlayCursor(input.m_nDir, 3, SE_CURSOR);
    HISTORYENTRY& top = *g_MenuCursor.m_lpCurrent;
    if (input.m_nDir) {
        // The move above may have scrolled the list, so the visible rows are counted again before
        // Render uses them.
        Recount();
        SelectCourse(top.nValue[CURSOR_ROW] + 1);
        Render();
    }
    const COURSESTEP step = CourseSelectInput(input.m_nButton, g_EdSystem, g_PlayData);
    if (step.bStart) {
        // If the course does not start, the state stays and selection goes on with the next frame;
        // either way this frame draws nothing.
        if (StartCourse(top.nValue[CURSOR_ROW], m_nTop)) m_nState = CHALLENGE_STATE_LEAVE;
        return;
    }
    // A negative sound or scene number in the step means there is none.
    if (step.nSound >= 0) PlaySystemSE(step.nSound);
    if (step.nNextScene >= 0) {
        g_SceneManager.m_nNextScene = step.nNextScene;
        g_SceneManager.m_nPrevScene = SCENE_CHALLENGE;
        m_nState = CHALLENGE_STATE_LEAVE;
        return;
    }
    if (step.bRender) Render();
    DrawFrame();
    // The cursor goes on last and only into the back buffer, so the stored list picture never
    // contains it.
    DDBltFast(&BackBuffer, top.nValue[CURSOR_X], top.nValue[CURSOR_Y], 32, 32, &g_StdSurfaces[STD_ACCESSORY], 0, 0,
              1 /* transparent */);
}

void cSceneChallenge::Leave()
{
    // Called frame after frame until the fade reports its end; only then is the buffer cleared and
    // the scene left.
    if (!DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_Palette, 0)) return;
    DDClearSurface(&BackBuffer, 16);
    FinishLeave(SCENE_CHALLENGE, false);
}
