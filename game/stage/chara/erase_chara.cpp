/*
 * Takes a character out of the stage: the pass and the block index are told first, then pointers
 * to it are cleared, and last the list node goes. Callers continue from the returned iterator.
 */
#include "game/stage/block/block_chara_index.h"
#include "game/stage/chara/chara.h"
#include "game/stage/scene/chara_pass.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"

#include <algorithm>

cList<cChara>::iterator EraseChara(cList<cChara>& list, cList<cChara>::iterator it)
{
    // Both calls need the iterator while its element still exists.
    cCharaPass::BeforeErase(list, it);
    cBlockCharaIndex::BeforeErase(list, it);
    cChara& chara = *it;
    for (cCharaBase* lpOther : chara.m_vTargetedBy) lpOther->m_lpTarget = nullptr;
    for (cShot* lpShot : chara.m_vOwnedObjects) lpShot->m_lpTarget = nullptr;
    // Without this the target would keep a dangling pointer to the erased character in its
    // m_vTargetedBy.
    if (chara.m_lpTarget) {
        cVector<cCharaBase*>& back = chara.m_lpTarget->m_vTargetedBy;
        back.erase(std::remove(back.begin(), back.end(), static_cast<cCharaBase*>(&chara)), back.end());
    }
    cList<cCharaBase*>& group = StageScene()->m_vCharaGroups[chara.m_Entry.m_nForce];
    const auto node = std::find(group.begin(), group.end(), static_cast<cCharaBase*>(&chara));
    if (node != group.end()) group.erase(node);
    return list.erase(it);
}
