// Deaths during the logic steps: of player 1, of characters by their flows or their movement, and
// the check of HP after flows changed it.
#include "game/stage/chara/chara.h"
#include "game/stage/chara/kill_chara.h"
#include "game/stage/scene/chara_pass.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

void cStageScene::PlayerDies()
{
    PlaySystemSE(SE_PLAYER_DEATH);
    if (m_vPlayers[0].Die() == 1) {
        EndPlay();
        m_nState = STAGE_RESULT;
    }
}

int32_t cStageScene::StopsFrame(int32_t nResult)
{
    if (nResult == 1) {
        EndPlay();
        m_nState = STAGE_RESULT;
    } else if (nResult == 2) {
        PlayerDies();
    }
    return nResult != 0 ? 1 : 0;
}

void cStageScene::RemoveChara(cChara& chara)
{
    for (cList<cChara>::iterator it = m_lCharas.begin(); it != m_lCharas.end(); ++it) {
        if (&*it != &chara) continue;
        EraseChara(m_lCharas, it);
        return;
    }
}

int32_t cStageScene::KillByFlows(cChara& chara)
{
    const int32_t nResult = KillChara(&chara, m_lCharas);
    if (!g_EdSystem.m_bCommandDeathEffect || nResult == 1) {
        RemoveChara(chara);
        return nResult != 0 ? 1 : 0;
    }
    PlaySystemSE(SE_ENEMY_DEATH);
    return nResult != 0 ? 1 : 0;
}

int32_t cStageScene::KillByMovement(cChara& chara)
{
    PlaySystemSE(SE_ENEMY_DEATH);
    const int32_t nResult = KillChara(&chara, m_lCharas);
    if (nResult == 1) RemoveChara(chara);
    return nResult != 0 ? 1 : 0;
}

int32_t cStageScene::CheckPendingHp()
{
    if (m_vPlayers[0].m_nHP <= 0) {
        PlayerDies();
        return 1;
    }
    cCharaPass pass(m_lCharas);
    while (cChara* lpChara = pass.Next()) {
        if (lpChara->m_bEraseQuietly) {
            RemoveChara(*lpChara);
            continue;
        }
        // A character already showing its death is not killed a second time.
        if (lpChara->m_bDead || lpChara->m_nHP > 0) continue;
        if (KillByFlows(*lpChara)) return 1;
    }
    return 0;
}
