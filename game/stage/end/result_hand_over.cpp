// What follows a finished stage: the statuses stored for the next stage, then by the way the game
// was started the next part of the stage, the world map (or the next lap, or the title), the
// challenge list with the world's record saved, or the stage scene again (free play's next part or
// new game, a replay played again).
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/play/scene.h"
#include "game/play/start_flags.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "model/worldmap/worldmap_event.h"

#include <algorithm>
#include <string>

namespace {

// The statuses of every player go into the stock for the next stage.
void StoreStatuses(cStageScene& scene)
{
    cPlayData& data = g_PlayData;
    for (int32_t p = 0; p < scene.m_vPlayers.Count(); p++) {
        const cPlayer& player = scene.m_vPlayers[p];
        data.StoreCarryOver(p, player.m_Entry, player.m_nHP, player.m_nSP, static_cast<int16_t>(player.m_Effect.nId),
                            scene.m_nTimeLimit, data.m_nLives, data.m_nBgm);
    }
}

// The part that the stage-clear command chose, when the stage has parts: its file is loaded for the
// stage scene to set up again (the scene marks it so), and the replays start anew with it. 0 when
// there is none (or it cannot be loaded): the stage has ended.
int32_t LoadNextPart(cStageScene& scene)
{
    cPlayData& data = g_PlayData;
    if (data.m_bMultiPart && scene.m_nNextStage) data.m_nPart = scene.m_nNextStage;
    std::string path;
    if (!cStageScene::NextPartFile(path, scene.m_nNextStage)) return 0;
    if (!LoadStage(path.c_str(), 1, &g_KeepStage)) return 0;
    if (g_EndPlayHooks.pfnClearReplays) g_EndPlayHooks.pfnClearReplays();
    scene.m_bNextPartLoaded = 1;
    return 1;
}

// A cleared challenge world: its record and best score, the next world opened, and the challenge
// save written. A save that fails has told the player so; the play goes on all the same.
void ClearChallengeWorld()
{
    cPlayData& data = g_PlayData;
    cChallengeWorld& world = data.m_vChallenge[data.m_nStage - 1];
    world.m_bCleared = 1;
    if (world.m_nBest < data.m_nWorldScore) {
        data.m_nTotalScore += data.m_nWorldScore - world.m_nBest;
        world.m_nBest = data.m_nWorldScore;
    }
    if (data.m_nStage >= data.m_nChallengeOpen)
        data.m_nChallengeOpen = std::min(data.m_nStage + 1, g_PlayRules.nChallengeWorlds);
    data.SaveChallenge();
}

int32_t WorldEventClear() { return g_EndPlayHooks.pfnWorldEventClear ? g_EndPlayHooks.pfnWorldEventClear() : GAMECLEAR_NONE; }

}  // namespace

int32_t cStageScene::ResultHandOver()
{
    cPlayData& data = g_PlayData;
    if (g_PlayStage.m_bStockSave) StoreStatuses(*this);
    const int32_t nPart = data.m_nPart;
    switch (g_SceneManager.m_nStartType) {
    case START_NEW:
    case START_CONTINUE:
        if (LoadNextPart(*this)) return SCENE_STAGE;
        data.m_vClear[data.m_nStage] = 1;
        data.AddStageScore(data.m_strStageKey, data.m_nWorldScore);
        switch (WorldEventClear()) {
        case GAMECLEAR_SECOND_ROUND:
            data.NextLap();
            data.m_nPart = nPart;
            return SCENE_WORLDMAP;
        case GAMECLEAR_TITLE:
            // The title opens with its cursor on the entry that started the game.
            if (!g_MenuCursor.m_lpCurrent) ResetMenuCursor(g_MenuCursor);
            g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW] = g_SceneManager.m_nStartType;
            return SCENE_TITLE;
        default:
            data.m_nPart = nPart;
            return SCENE_WORLDMAP;
        }
    case START_CHALLENGE:
        if (LoadNextPart(*this)) return SCENE_STAGE;
        ClearChallengeWorld();
        data.m_nPart = nPart;
        return SCENE_CHALLENGE;
    case START_FREE:
        // Free play goes on with the next part of its stage; after the last part, as after a stage
        // of one part, its game starts again (the stage scene's Leave starts it).
        if (!data.m_bMultiPart || g_bTestPlay) return SCENE_STAGE;
        if (LoadNextPart(*this)) return SCENE_STAGE;
        data.m_nPart = nPart;
        return SCENE_STAGE;
    case START_REPLAY:
        data.RestoreStageStart(1, g_SceneManager.m_nGameMode, g_bTestPlay);
        return SCENE_STAGE;
    default:
        return SCENE_CHALLENGE;
    }
}
