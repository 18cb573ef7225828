// The death of a character or player: its death flows run, its score is counted and its item
// dropped to player 1; unless the stage is ending by then, every link to and from it is cut and it
// starts its death effect. Taking it off the lists and drawing its death are the caller's.
#include "game/flow/trigger.h"
#include "game/play/chara_stock.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/item/give_item.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"

#include <algorithm>

namespace {

enum { SCORE_MAX = 999999 };

int32_t AddScore(int32_t nScore, int32_t nAdd)
{
    int64_t s = static_cast<int64_t>(nScore) + nAdd;
    if (s < 0) s = 0;
    if (s > SCORE_MAX) s = SCORE_MAX;
    return static_cast<int32_t>(s);
}

}  // namespace

int32_t cCharaBase::Die()
{
    cStageScene* lpScene = StageScene();
    FireTrigger(this, TRIGGER_DEATH);
    RunFlows(1);
    g_PlayData.m_nPartScore = AddScore(g_PlayData.m_nPartScore, m_Entry.m_nScore);
    int32_t nGiven = 0;
    if (cItem* lpItem = GetDropItem()) nGiven = GiveItem(lpItem, &lpScene->m_vPlayers[0]);
    // The death flows or the item ended the stage: the character is left as it is.
    if (lpScene->m_nEndRequest == 1 || nGiven == 1) return 1;

    for (cCharaBase* lpOther : m_vTargetedBy) lpOther->m_lpTarget = nullptr;
    m_vTargetedBy.clear();
    if (m_lpTarget) {
        cVector<cCharaBase*>& back = m_lpTarget->m_vTargetedBy;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        m_lpTarget = nullptr;
    }
    for (cShot* lpShot : m_vOwnedObjects) lpShot->m_lpTarget = nullptr;
    m_vOwnedObjects.clear();

    m_bDead = 1;
    m_Effect.Set(m_Entry.m_nDeathEffect, m_Entry.m_nDeathEffectRun, 0);
    return 0;
}
