/*
 * Carries out one status command: it reads the right-hand operand, finds the value named on the
 * left, applies the operation and writes the result back. RunStatusOperation chooses between
 * variables, system values and character statuses. Variables, system values and the character
 * statuses other than HP and SP are written through a cStatusRef in ApplyTo, while HP and SP go
 * through the character's own AddHP and AddSP. System and character changes made through ApplyTo
 * are followed by an After function, which passes the new value on to the running stage.
 */
#include "game/flow/status_command.h"

#include "game/flow/flow_instance.h"
#include "game/flow/status_fields.h"
#include "game/flow/status_operand.h"
#include "game/flow/status_ops.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/param_layout.h"

namespace {

enum {
    // How an HP or SP operand is taken.
    CALC_NORMAL = 0,
    CALC_OF_MAXIMUM = 1,
    CALC_OF_CURRENT = 2,
};

int32_t Percent32(int32_t a, int32_t b)
{
    // A percentage can outgrow 32 bits: 999999 percent of 999999 is about ten thousand million, so
    // the result is held before the cast.
    return static_cast<int32_t>(HoldToRange(RoundPercent(a, b), INT32_MIN, INT32_MAX));
}

// A value with its range: the percentage (of the current value) when asked, then the operation.
void ApplyTo(const cStatusRef& ref, int32_t nOperand, int32_t nOp, int32_t bPercent, int32_t nMin, int32_t nMax)
{
    // The percentage and the operation both start from this one reading: a value of 200 with 50
    // percent gives an operand of 100.
    const int32_t nCur = ref.Get();
    if (bPercent) nOperand = Percent32(nCur, nOperand);
    ref.Set(ApplyStatusOp(nCur, nOperand, nOp, nMin, nMax));
}

void OperateSystem(int32_t nItem, int32_t nOperand, int32_t nOp, int32_t bPercent)
{
    // The index has to be checked before it reaches the table below.
    if (nItem < 0 || nItem >= SYSTEM_STATUS_ITEMS) return;
    const cStatusRef ref = SystemStatusRef(nItem);
    if (!ref.IsValid()) return;
    // The unlimited marker lies outside the operation range of 0 to 99, so an operation would turn
    // it into an ordinary count.
    if (nItem == SYSTEM_LIVES && ref.Get() == UNLIMITED_LIVES_VALUE) return;
    const STATUSFIELD& item = g_SystemStatusItems[nItem];
    ApplyTo(ref, nOperand, nOp, bPercent, item.nOpMin, item.nOpMax);
    AfterSystemStatusChange(nItem);
}

// HP or SP: the operand as the calculation mode takes it, the operation in 0..999999, then the
// change through AddHP / AddSP, which hold it to the maximum.
void OperateHpSp(cCharaBase& subject, int32_t nItem, int32_t nOperand, int32_t nOp, int32_t nMode, int32_t bGauge)
{
    const bool bHP = nItem == STATUS_HP;
    const int32_t nCur = bHP ? subject.m_nHP : subject.m_nSP;
    const int32_t nMax = bHP ? subject.m_Entry.m_nHP : subject.m_Entry.m_nSP;
    switch (nMode) {
    case CALC_NORMAL: break;
    case CALC_OF_MAXIMUM: nOperand = Percent32(nMax, nOperand); break;
    case CALC_OF_CURRENT: nOperand = Percent32(nCur, nOperand); break;
    // An unknown mode leaves HP and SP untouched.
    default: return;
    }
    const int32_t nNew = ApplyStatusOp(nCur, nOperand, nOp, 0, STATUS_VALUE_LIMIT);
    // AddHP and AddSP take a difference. With HP 30 of 80, setting 100 gives a difference of 70,
    // and AddHP then stops at 80.
    const int32_t nDelta = static_cast<int32_t>(HoldToRange(static_cast<int64_t>(nNew) - nCur, INT32_MIN, INT32_MAX));
    if (bHP)
        subject.AddHP(nDelta, 1, bGauge);
    else
        subject.AddSP(nDelta, bGauge);
}

void OperateChara(cCharaBase& subject, const cEdCommand& cmd, int32_t nOperand)
{
    const int32_t nItem = CommandParam(cmd, PARAM_STATUS_LEFT_ITEM);
    const int32_t nOp = CommandParam(cmd, PARAM_STATUS_OPERATION);
    const int32_t bPercent = CommandParam(cmd, PARAM_STATUS_PERCENT);
    if (nItem < 0 || nItem >= CHARA_STATUS_ITEMS) return;
    if (nItem == STATUS_HP || nItem == STATUS_SP) {
        // HP and SP use the three-way percent mode; the plain percent flag read above serves the
        // other items only.
        OperateHpSp(subject, nItem, nOperand, nOp, CommandParam(cmd, PARAM_STATUS_PERCENT_MODE),
                    CommandParam(cmd, PARAM_STATUS_BAR));
        return;
    }
    // The sight range belongs to players; a stage character's stays as it is.
    if (nItem == STATUS_SIGHT && subject.m_nKind != 0) return;
    const cStatusRef ref = CharaStatusRef(subject, nItem, CommandParam(cmd, PARAM_STATUS_LEFT_VAR));
    if (!ref.IsValid()) return;
    const STATUSFIELD& item = g_CharaStatusItems[nItem];
    ApplyTo(ref, nOperand, nOp, bPercent, item.nOpMin, item.nOpMax);
    // A lowered maximum pulls the current value down with it: HP 80 becomes 60 when the maximum
    // drops to 60. Raising the maximum leaves HP alone.
    if (nItem == STATUS_MAX_HP && subject.m_nHP > subject.m_Entry.m_nHP) subject.m_nHP = subject.m_Entry.m_nHP;
    if (nItem == STATUS_MAX_SP && subject.m_nSP > subject.m_Entry.m_nSP) subject.m_nSP = subject.m_Entry.m_nSP;
    AfterCharaStatusChange(subject, nItem);
}

}  // namespace

void RunStatusOperation(cCharaBase* lpChara, const cEdCommand& cmd)
{
    int32_t nOperand = 0;
    // An operand that cannot be read ends the command before anything is changed.
    if (!StatusOperandValue(CommandOperand(cmd), lpChara, nOperand)) return;
    const int32_t nOp = CommandParam(cmd, PARAM_STATUS_OPERATION);
    const int32_t bPercent = CommandParam(cmd, PARAM_STATUS_PERCENT);
    const int32_t nLeftKind = CommandParam(cmd, PARAM_STATUS_LEFT_KIND);
    if (nLeftKind == LEFT_VARIABLE) {
        const cStatusRef ref =
            VariableRef(CommandParam(cmd, PARAM_STATUS_LEFT_SET), CommandParam(cmd, PARAM_STATUS_LEFT_VAR));
        if (ref.IsValid()) ApplyTo(ref, nOperand, nOp, bPercent, -STATUS_VALUE_LIMIT, STATUS_VALUE_LIMIT);
        return;
    }
    if (nLeftKind != LEFT_STATUS) return;
    const int32_t nSubject = CommandParam(cmd, PARAM_STATUS_LEFT_OWNER);
    if (nSubject == STATUS_SYSTEM) {
        OperateSystem(CommandParam(cmd, PARAM_STATUS_LEFT_ITEM), nOperand, nOp, bPercent);
        return;
    }
    cCharaBase* lpSubject = StatusSubject(lpChara, nSubject);
    if (!lpSubject) return;
    // With this option an invincible subject is spared whatever the item is, not only for HP, and
    // also when the subject is the flow's own character.
    if (CommandParam(cmd, PARAM_STATUS_INVINCIBLE_OFF) && lpSubject->m_Entry.m_nInvincible != 0) return;
    OperateChara(*lpSubject, cmd, nOperand);
    const int32_t nItem = CommandParam(cmd, PARAM_STATUS_LEFT_ITEM);
    // The maximum counts too, because lowering it to 0 takes the current HP along.
    if (lpSubject != lpChara && (nItem == STATUS_HP || nItem == STATUS_MAX_HP) && lpSubject->m_nHP <= 0) {
        cStageScene* lpScene = StageScene();
        if (lpScene) lpScene->m_bHpCheckPending = 1;
    }
}

void CmdStatus(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (cmd.m_lpDef) RunStatusOperation(lpChara, *cmd.m_lpDef);
}
