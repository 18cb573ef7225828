/*
 * Sets up a scene with empty lists and its state table, and on destruction releases the stage's
 * surfaces and bitmaps.
 */
#include "game/stage/scene/stage_scene.h"

#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/draw/stage_surfaces.h"

// Indexes into g_StdSurfaces for the destructor's release loop, which passes over 48 and 52 to 54.
const int g_anStageSurfaces[STAGE_SURFACE_COUNT] = {
    2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
    34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};

cStageScene::cStageScene()
    : m_vCharaGroups(STAGE_GROUPS), m_vShotGroups(STAGE_GROUPS), m_vStageVars(STAGE_VARIABLES, 0)
{
    // Same order as STAGE_READY to STAGE_WAITKEY; entering and leaving are the overrides Enter and
    // Leave.
    SetStates({static_cast<STATEPROC>(&cStageScene::StateReady), static_cast<STATEPROC>(&cStageScene::StatePlay),
               static_cast<STATEPROC>(&cStageScene::StatePause), static_cast<STATEPROC>(&cStageScene::StateResult),
               static_cast<STATEPROC>(&cStageScene::StateRetryMenu),
               static_cast<STATEPROC>(&cStageScene::StateWaitKey)});
    m_nState = -1;
}

cStageScene::~cStageScene()
{
    if (g_lpStageScene == this) g_lpStageScene = nullptr;
    for (int n : g_anStageSurfaces) DDReleaseSurface(&g_StdSurfaces[n]);
    ReleaseStageBitmaps();
    // The message windows' and the pictures' surfaces go with the scene.
    ClearMessages();
    ClearPictures();
    // The group lists hold pointers into m_lShots, so they are emptied before the shots
    // themselves.
    m_vShotGroups.clear();
    m_lShots.clear();
}
