/*
 * Sorts a character's death by kind and dead flag, then moves the scene to its result state if the
 * play ends.
 */
#include "game/stage/chara/kill_chara.h"

#include "game/stage/chara/chara.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"

int32_t KillCheck(cCharaBase* lpObject)
{
    if (lpObject->m_nKind == 0) return 2;
    if (!lpObject->m_bDead) return lpObject->Die();
    return 0;
}

int32_t KillChara(cCharaBase* lpObject, cList<cChara>&)
{
    cStageScene* lpScene = StageScene();
    const int32_t nResult = KillCheck(lpObject);
    if (nResult == 1) {
        lpScene->EndPlay();
        lpScene->m_nState = STAGE_RESULT;
    } else if (nResult == 2) {
        PlaySystemSE(SE_PLAYER_DEATH);
        // KillCheck returns 2 without calling Die, so it is called here, and its own result
        // decides whether play ends.
        if (lpScene->m_vPlayers[0].Die() == 1) {
            lpScene->EndPlay();
            lpScene->m_nState = STAGE_RESULT;
        }
    }
    return nResult;
}
