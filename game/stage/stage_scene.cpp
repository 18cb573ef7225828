/*
 * Sets up the state table, the fixed-size groups and the stage variables, and on destruction
 * unhooks the scene from the global pointer.
 */
#include "game/stage/stage_scene.h"

cStageScene::cStageScene()
    : m_vCharaGroups(STAGE_GROUPS), m_vShotGroups(STAGE_GROUPS), m_vStageVars(STAGE_VARIABLES, 0)
{
    SetStates({static_cast<STATEPROC>(&cStageScene::StateReady), static_cast<STATEPROC>(&cStageScene::StatePlay),
               static_cast<STATEPROC>(&cStageScene::StatePause), static_cast<STATEPROC>(&cStageScene::StateResult),
               static_cast<STATEPROC>(&cStageScene::StateRetryMenu),
               static_cast<STATEPROC>(&cStageScene::StateWaitKey)});
    m_nState = -1;
}

cStageScene::~cStageScene()
{
    if (g_lpStageScene == this) g_lpStageScene = nullptr;
    // These lists point into m_lShots, so they are emptied first.
    m_vShotGroups.clear();
    m_lShots.clear();
}
