/*
 * Drives the current screen once per frame and replaces it when another is selected. StepScene
 * first makes the scene object match m_nScene, then runs its Frame, which for menu scenes filters
 * player 0's input and calls the current entry of the state table. A scene ends by changing
 * m_nScene, which takes effect at the next StepScene.
 */
#include "game/play/scene.h"

#include "game/play/menu_cursor.h"
#include "game/play/player_input.h"

cSceneManager g_SceneManager;
cScene* g_lpStageScene = nullptr;
cScene* (*g_pfnCreateScene)(int32_t nId) = nullptr;
void (*g_pfnSceneOutOfMemory)() = nullptr;

void cScene::SetStates(const std::vector<STATEPROC>& middle)
{
    m_vStates.clear();
    m_vStates.push_back(&cScene::Enter);
    m_vStates.insert(m_vStates.end(), middle.begin(), middle.end());
    m_vStates.push_back(&cScene::Leave);
    // Frame sets the index to 0 after Init, so a table built inside Init still starts at Enter.
    m_nState = -1;
}

void cScene::RunState()
{
    if (m_nState < 0 || m_nState >= static_cast<int32_t>(m_vStates.size())) return;
    (this->*m_vStates[static_cast<size_t>(m_nState)])();
}

void cMenuScene::Frame()
{
    cPlayerInput& input = g_vPlayerInput[0];
    input.RepeatDirection();
    input.TriggerButtons(m_nButtonMask);
    // Init and Enter both run in the first frame, with the input already filtered.
    if (m_nState == -1) {
        Init();
        m_nState = 0;
    }
    RunState();
}

void cMenuScene::FinishLeave(int32_t nOwnId, bool bKeepCursor)
{
    if (!bKeepCursor) ResetMenuCursor(g_MenuCursor);
    g_SceneManager.m_nPrevScene = nOwnId;
    // Only the id changes here; the leaving object lives until the next SwitchScene deletes it.
    g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
}

cScene** cSceneManager::Slot(int32_t nId)
{
    switch (nId) {
    case SCENE_TITLE: return &m_lpTitle;
    case SCENE_WORLDMAP: return &m_lpWorldMap;
    case SCENE_MAPMENU: return &m_lpMapMenu;
    case SCENE_CHALLENGE: return &m_lpChallenge;
    case SCENE_STAGE: return &m_lpStage;
    case SCENE_OPTION: return &m_lpOption;
    }
    return nullptr;
}

void cSceneManager::SwitchScene(int32_t nId)
{
    static const int32_t kDeleteOrder[SCENE_COUNT] = {SCENE_TITLE, SCENE_MAPMENU, SCENE_WORLDMAP,
                                                      SCENE_CHALLENGE, SCENE_STAGE, SCENE_OPTION};
    // The old scenes go before the new one is created, so two never exist together.
    for (int32_t nOther : kDeleteOrder) {
        if (nOther == nId) continue;
        cScene** lp = Slot(nOther);
        delete *lp;
        *lp = nullptr;
    }
    cScene** lpSlot = Slot(nId);
    if (!lpSlot || *lpSlot) return;
    cScene* lpScene = g_pfnCreateScene ? g_pfnCreateScene(nId) : nullptr;
    if (nId == SCENE_STAGE) g_lpStageScene = lpScene;
    if (!lpScene) {
        if (g_pfnSceneOutOfMemory) g_pfnSceneOutOfMemory();
        // The slot stays null, so nothing runs this frame and the next StepScene tries to create
        // the scene again.
        return;
    }
    lpScene->m_nState = -1;
    *lpSlot = lpScene;
}

void cSceneManager::DeleteScenes()
{
    for (int32_t nId = 0; nId < SCENE_COUNT; nId++) {
        cScene** lp = Slot(nId);
        delete *lp;
        *lp = nullptr;
    }
}

void cSceneManager::StepScene()
{
    SwitchScene(m_nScene);
    if (cScene* lpScene = Current()) lpScene->Frame();
}
