/*
 * Reduces the right side of a status condition or status operation to one integer.
 * ConditionOperand and CommandOperand copy their different sources into the same STATUSOPERAND, so
 * StatusOperandValue resolves both alike. Status and variable values are read through references
 * at the moment of the call, so the result reflects the state at that time.
 */
#include "game/flow/status_operand.h"

#include "base/random.h"
#include "game/flow/status_fields.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/param_layout.h"

namespace {

// A system value as an operand: the time reads 0 while it is not counting, unlimited lives 0.
int32_t SystemOperand(int32_t nItem)
{
    const cStatusRef ref = SystemStatusRef(nItem);
    if (nItem == SYSTEM_TIME) {
        const cStageScene* lpScene = StageScene();
        if (!lpScene || lpScene->m_bTimeLimitOff) return 0;
    }
    if (nItem == SYSTEM_LIVES && ref.Get() == UNLIMITED_LIVES_VALUE) return 0;
    return ref.Get();
}

}  // namespace

int32_t CommandParam(const cEdCommand& cmd, int32_t i)
{
    // An index past the list reads 0, so CommandOperand fills every field even for a command with
    // a short parameter list.
    return i >= 0 && i < cmd.m_ParamList.Count() ? cmd.m_ParamList[i] : 0;
}

STATUSOPERAND ConditionOperand(const cEdCondition& cond)
{
    STATUSOPERAND op;
    op.nKind = cond.m_nRightType;
    op.nConst = cond.m_nValue;
    op.nRandA = cond.m_nRandMin;
    op.nRandB = cond.m_nRandMax;
    op.nSubject = cond.m_nRightTarget;
    op.nItem = cond.m_nRightItem;
    op.nVarKind = cond.m_nRightScope;
    op.nVar = cond.m_nRightVar;
    return op;
}

STATUSOPERAND CommandOperand(const cEdCommand& cmd)
{
    STATUSOPERAND op;
    op.nKind = CommandParam(cmd, PARAM_STATUS_RIGHT_KIND);
    op.nConst = CommandParam(cmd, PARAM_STATUS_CONST);
    op.nRandA = CommandParam(cmd, PARAM_STATUS_RAND_MIN);
    op.nRandB = CommandParam(cmd, PARAM_STATUS_RAND_MAX);
    op.nSubject = CommandParam(cmd, PARAM_STATUS_RIGHT_OWNER);
    op.nItem = CommandParam(cmd, PARAM_STATUS_RIGHT_ITEM);
    op.nVarKind = CommandParam(cmd, PARAM_STATUS_RIGHT_SET);
    op.nVar = CommandParam(cmd, PARAM_STATUS_RIGHT_VAR);
    return op;
}

int32_t RandomBetween(int32_t a, int32_t b)
{
    // The span is worked in 64 bits because the full int32 range holds 4294967296 numbers. Bounds
    // 5 and 2 give lo 2 and a span of 4, so a draw of 7 yields 2 + 3 = 5; equal bounds give a span
    // of 1, never a division by zero.
    const int64_t lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    const int64_t r = NextRandom();
    return static_cast<int32_t>(lo + r % (hi - lo + 1));
}

bool StatusOperandValue(const STATUSOPERAND& op, cCharaBase* lpChara, int32_t& nValue)
{
    // Set before anything can fail: a false return leaves 0 here, and an unknown kind returns true
    // with 0.
    nValue = 0;
    switch (op.nKind) {
    case OPERAND_CONST: nValue = op.nConst; return true;
    case OPERAND_RANDOM: nValue = RandomBetween(op.nRandA, op.nRandB); return true;
    case OPERAND_STATUS: {
        if (op.nSubject == STATUS_SYSTEM) {
            nValue = SystemOperand(op.nItem);
            return true;
        }
        cCharaBase* lpSubject = StatusSubject(lpChara, op.nSubject);
        if (!lpSubject) return false;
        if (op.nItem == STATUS_SIGHT && lpSubject->m_nKind != 0) return false;
        nValue = CharaStatusRef(*lpSubject, op.nItem, op.nVar).Get();
        return true;
    }
    case OPERAND_VAR: nValue = VariableRef(op.nVarKind, op.nVar).Get(); return true;
    default: return true;
    }
}
