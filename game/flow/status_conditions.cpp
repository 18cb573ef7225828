/*
 * Answers the three kinds of status condition with 1 or 0. TestStatusCondition reads the operand
 * first, then finds the left side as a variable, a system value or a character status and compares
 * the two. The second condition compares a state byte or a scroll mode with a number held in the
 * condition itself, and the third works out a yes or no that it may negate. A character subject
 * comes from StatusSubject, and when there is none the answer is 0, whatever the comparison asks.
 */
#include "game/flow/status_conditions.h"

#include "game/flow/status_fields.h"
#include "game/flow/status_operand.h"
#include "game/flow/status_ops.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/value_ops.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

namespace {

enum {
    // States of ステータス条件2.
    STATE2_TRANSPARENT = 1,
    STATE2_FIXED_FACING = 2,
    STATE2_FLYING = 3,
    STATE2_INVINCIBLE = 4,
    STATE2_GIANT = 5,
    STATE2_SCROLL_SYNC = 6,

    // States of ステータス条件3.
    STATE3_FACING_LEFT = 0,
    STATE3_FACING_RIGHT = 1,
    STATE3_ON_BLOCK = 2,
    STATE3_ON_SCREEN = 3,
};

// A system value on the left: the time as stored; unlimited lives are never compared.
bool TestSystemStatus(const cEdCondition& cond, int32_t nOperand)
{
    if (cond.m_nLeftItem < 0 || cond.m_nLeftItem >= SYSTEM_STATUS_ITEMS) return false;
    const STATUSFIELD& item = g_SystemStatusItems[cond.m_nLeftItem];
    // The time has no field without a stage scene; Get then gives 0 and the comparison goes on
    // with that.
    const int32_t nValue = SystemStatusRef(cond.m_nLeftItem).Get();
    // The marker is a large number, so without this exit a test for many lives left would hold.
    if (cond.m_nLeftItem == SYSTEM_LIVES && nValue == UNLIMITED_LIVES_VALUE) return false;
    return CompareInt(nValue, nOperand, 0, cond, item.nMin, item.nMax);
}

// A character status on the left, compared in the item's width; a percentage is of the maximum
// for HP and SP and of 0 for the other items.
bool TestCharaStatus(const cEdCondition& cond, cCharaBase& subject, int32_t nOperand)
{
    const int32_t nItem = cond.m_nLeftItem;
    if (nItem < 0 || nItem >= CHARA_STATUS_ITEMS) return false;
    const cStatusRef ref = CharaStatusRef(subject, nItem, cond.m_nVar);
    if (!ref.IsValid()) return false;
    const STATUSFIELD& item = g_CharaStatusItems[nItem];
    int32_t nBase = 0;
    // The base is the entry's maximum, not the current HP: 40 percent with a maximum of 250
    // compares against 100.
    if (nItem == STATUS_HP) nBase = subject.m_Entry.m_nHP;
    if (nItem == STATUS_SP) nBase = subject.m_Entry.m_nSP;
    // The comparison follows the width of the field found, so the 8-bit case must form its right
    // side here: CompareChar takes neither a base nor a range. No 8-bit item has a base, so its
    // percentage comes to 0. A plain operand keeps only its low 8 bits, so 300 compares as 44.
    switch (ref.Width()) {
    case STATUS_WIDTH_8: {
        const int8_t nRight =
            cond.m_bPercent ? static_cast<int8_t>(HoldToRange(RoundPercent(nBase, nOperand), item.nMin, item.nMax))
                            : static_cast<int8_t>(nOperand);
        return CompareChar(static_cast<int8_t>(ref.Get()), nRight, cond.m_nCompare);
    }
    case STATUS_WIDTH_16:
        return CompareShort(static_cast<int16_t>(ref.Get()), nOperand, nBase, cond, item.nMin, item.nMax);
    default: return CompareInt(ref.Get(), nOperand, nBase, cond, item.nMin, item.nMax);
    }
}

}  // namespace

int32_t TestStatusCondition(const cEdCondition& cond, cCharaBase* lpChara)
{
    int32_t nOperand = 0;
    if (!StatusOperandValue(ConditionOperand(cond), lpChara, nOperand)) return 0;
    if (cond.m_nLeftType == LEFT_VARIABLE) {
        const cStatusRef ref = VariableRef(cond.m_nLeftScope, cond.m_nVar);
        if (!ref.IsValid()) return 0;
        // A variable has no maximum: its percentage is of nothing.
        return CompareByType(ref.Get(), cond.m_bPercent ? 0 : nOperand, cond.m_nCompare) != 0;
    }
    if (cond.m_nLeftType != LEFT_STATUS) return 0;
    // The system has to be handled before StatusSubject, which gives null for it and would make
    // the condition fail.
    if (cond.m_nLeftTarget == STATUS_SYSTEM) return TestSystemStatus(cond, nOperand);
    cCharaBase* lpSubject = StatusSubject(lpChara, cond.m_nLeftTarget);
    if (!lpSubject) return 0;
    return TestCharaStatus(cond, *lpSubject, nOperand);
}

int32_t TestStatusCondition2(cCharaBase* lpChara, const cEdCondition& cond)
{
    if (cond.m_nLeftTarget == STATUS_SYSTEM) {
        int32_t nMode = 0;
        // For the system the item number picks the axis, 0 horizontal and 1 vertical; other items
        // never hold.
        if (cond.m_nLeftItem == 0)
            nMode = g_PlayStage.m_nScrollModeX;
        else if (cond.m_nLeftItem == 1)
            nMode = g_PlayStage.m_nScrollModeY;
        else
            return 0;
        // m_nVar is the value to compare with here, not a variable number.
        return CompareByType(nMode, cond.m_nVar, cond.m_nCompare) != 0;
    }
    cCharaBase* lpSubject = StatusSubject(lpChara, cond.m_nLeftTarget);
    if (!lpSubject) return 0;
    // The states are read from the character's entry, not from running fields such as
    // m_bNoGravity.
    const cEdChara& e = lpSubject->m_Entry;
    int8_t nFlag = 0;
    switch (cond.m_nLeftItem) {
    case STATE2_TRANSPARENT: nFlag = e.m_bTransparent; break;
    case STATE2_FIXED_FACING: nFlag = e.m_bFixDir; break;
    case STATE2_FLYING: nFlag = e.m_nFlight; break;
    case STATE2_INVINCIBLE: nFlag = e.m_nInvincible; break;
    case STATE2_GIANT: nFlag = e.m_nGiant; break;
    case STATE2_SCROLL_SYNC: nFlag = e.m_bScrollSync; break;
    // Leaving before the comparison means that an unknown state fails even for the "is not" code.
    default: return 0;
    }
    return CompareChar(nFlag, static_cast<int8_t>(cond.m_nVar), cond.m_nCompare);
}

int32_t TestStatusCondition3(cCharaBase* lpChara, const cEdCondition& cond)
{
    cCharaBase* lpSubject = cond.m_nLeftTarget == STATUS_SYSTEM ? nullptr : StatusSubject(lpChara, cond.m_nLeftTarget);
    if (!lpSubject) return 0;
    const cCharaBase& c = *lpSubject;
    bool r = false;
    switch (cond.m_nLeftItem) {
    case STATE3_FACING_LEFT: r = c.m_nFacing == 0; break;
    case STATE3_FACING_RIGHT: r = c.m_nFacing != 0; break;
    // A character without gravity never counts as standing. Otherwise it stands when it is on a
    // block character, or when it is neither jumping nor airborne.
    case STATE3_ON_BLOCK: r = !c.m_bNoGravity && (c.m_bOnBlockChara || (!c.m_bJumping && !c.m_bAirborne)); break;
    case STATE3_ON_SCREEN:
        // A player is measured against the view (there is none without a stage scene).
        r = c.m_nKind == 0 ? StageScene() && c.IsOnScreen() != 0 : c.m_bOnScreen != 0;
        break;
    default: break;
    }
    // Only code 1 negates, and every other code leaves the result as it is. An unknown state
    // therefore holds under code 1, unlike in the second condition.
    if (cond.m_nCompare == 1) r = !r;
    return r ? 1 : 0;
}
