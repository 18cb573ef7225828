// Player 1 drawn, and the end of its death display: the next attempt, the retry menu of story mode
// or the game over.
#include "game/media/surface_ops.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/play/start_flags.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

void cStageScene::DrawPlayer(int32_t bFrozen)
{
    if (m_vPlayers.empty()) return;
    cPlayer& player = m_vPlayers[0];
    player.CalcScreenRectCamera();
    if (!player.m_bDead) {
        player.DrawHitBoxes(&BackBuffer, bFrozen);
        player.DrawHPGauge(&BackBuffer);
        player.DrawSPGauge(&BackBuffer);
        return;
    }
    // The nested loops draw frozen frames, in which a player's death display never ends.
    if (!player.DrawDeath(&BackBuffer, bFrozen)) return;
    if (g_SceneManager.m_nStartType == START_REPLAY) {
        g_PlayData.RestoreStageStart(1, g_SceneManager.m_nGameMode, g_bTestPlay);
        SetStage(1, 1);
        m_nState = STAGE_READY;
        return;
    }
    if (!TakeLife(g_PlayData)) {
        m_nState = STAGE_WAITKEY;
        return;
    }
    g_PlayData.RestoreStageStart(0, g_SceneManager.m_nGameMode, g_bTestPlay);
    if (g_SceneManager.m_nGameMode == GAMEMODE_STORY && g_EdSystem.m_bStoryDeathToMap) {
        m_nState = STAGE_RETRY;
        m_nSubState = 0;
        return;
    }
    SetStage(1, 0);
    m_nState = STAGE_READY;
}
