/*
 * Decides whether a flow may run or a block, character or item may appear, by testing the owner's
 * condition list. The four entry points at the end pass their owner's list, mode, check-once byte
 * and mark to TestOwnerList, which goes through TestConditionList to TestCondition for single
 * conditions. They differ in where the mark is kept and in which character is tested.
 */
#include "game/stage/object/conditions.h"

#include "game/flow/flow_instance.h"
#include "game/flow/status_conditions.h"
#include "game/play/chara_stock.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/item/item.h"
#include "game/stage/object/value_ops.h"
#include "game/stage/scene/stage_scene.h"
#include "model/palette/block.h"

namespace {

enum { MODE_ALL = 0, MODE_ANY = 1 };

// Player 1, whom the block and item conditions are tested for (none without a scene).
cCharaBase* Player1()
{
    cStageScene* lpScene = StageScene();
    return lpScene ? &lpScene->m_vPlayers[0] : nullptr;
}

// An owner's list with its mode, its check-once byte and its mark.
template <class MARK>
int32_t TestOwnerList(const cEdCondList& list, int8_t nMode, int8_t bOnce, MARK& bMet, cCharaBase* lpChara)
{
    // Must come before the list test: an empty list passes here, while TestConditionList gives 0
    // for an empty list in mode 1.
    if (list.empty()) return 1;
    if (bOnce && bMet) return 1;
    if (!TestConditionList(list, nMode, lpChara)) return 0;
    // Set even when bOnce is off; the mark is read above only together with bOnce.
    bMet = 1;
    return 1;
}

}  // namespace

int32_t TestCondition(const cEdCondition& cond, cCharaBase* lpChara)
{
    switch (cond.m_nKind) {
    case COND_COMMON_VAR: return CompareByType(g_PlayData.m_vVar[cond.m_nVar], cond.m_nValue, cond.m_nCompare);
    case COND_STAGE_VAR: {
        cStageScene* lpScene = StageScene();
        // Without a scene there are no stage variables, so the condition fails. Common variables
        // need neither scene nor character.
        if (!lpScene) return 0;
        return CompareByType(lpScene->m_vStageVars[cond.m_nVar], cond.m_nValue, cond.m_nCompare);
    }
    case COND_CHARA_VAR:
        if (!lpChara) return 0;
        return CompareByType(lpChara->m_vVars[cond.m_nVar], cond.m_nValue, cond.m_nCompare);
    // The comparison with 0 reduces the interpreter's result to 0 or 1.
    case COND_STATUS: return TestStatusCondition(cond, lpChara) != 0;
    case COND_STATUS2: return TestStatusCondition2(lpChara, cond) != 0;
    case COND_STATE: return TestStatusCondition3(lpChara, cond) != 0;
    case COND_DISTANCE: return lpChara && lpChara->TestDistanceCondition(cond);
    default: return 0;
    }
}

int32_t TestConditionList(const cEdCondList& list, int32_t nMode, cCharaBase* lpChara)
{
    if (nMode == MODE_ALL) {
        for (int32_t i = 0; i < list.Count(); i++)
            if (!TestCondition(list[i], lpChara)) return 0;
        return 1;
    }
    if (nMode == MODE_ANY) {
        for (int32_t i = 0; i < list.Count(); i++)
            if (TestCondition(list[i], lpChara)) return 1;
        return 0;
    }
    return 0;
}

int32_t TestFlowConditions(cFlowInstance& flow, cCharaBase* lpChara)
{
    // An instance without its definition has nothing to test.
    if (!flow.m_lpDef) return 1;
    const cEdFlow& def = *flow.m_lpDef;
    return TestOwnerList(def.m_CondList, def.m_nCondMode, def.m_bCondOnce, flow.m_bCondMetOnce, lpChara);
}

int32_t TestBlockConditions(const cEdBlock& block)
{
    // The mark is written through a const block, so m_bCondMet has to be a mutable field.
    return TestOwnerList(block.m_CondList, block.m_nCondMode, block.m_bCondOnce, block.m_bCondMet, Player1());
}

int32_t TestCharaConditions(cCharaBase& chara)
{
    const cEdChara& entry = chara.m_Entry;
    return TestOwnerList(entry.m_CondList, entry.m_nCondMode, entry.m_bCondOnce, chara.m_bAppearedOnce, &chara);
}

int32_t TestItemConditions(cItem& item)
{
    const cEdItem& entry = item.m_Entry;
    return TestOwnerList(entry.m_CondList, entry.m_nCondMode, entry.m_bCondOnce, item.m_bAppearedOnce, Player1());
}
