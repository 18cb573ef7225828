// Flat statements: the tokens, their reduction and the assignments with their follow-ups.
#include "base/log/msgbox.h"
#include "game/flow/code_eval.h"
#include "game/flow/code_operand.h"
#include "game/stage/chara/chara_base.h"

#include <vector>

namespace {

const char kVariableError[] = "変数の識別エラー（未定義？）";
const char kStatusError[] = "ステータスの識別エラー（未定義？）";
const char kOperatorError[] = "演算子のエラー（未定義？）";

int32_t Fail(cCodeContext& ctx)
{
    ctx.m_bError = 1;
    return 0;
}

int32_t DebugFail(cCodeContext& ctx, const char* lpText)
{
    DebugBoxF("%s", lpText);
    return Fail(ctx);
}

int32_t ReadWidth(const void* lpTarget, int32_t nWidth)
{
    if (nWidth == CODE_WIDTH_8) return *static_cast<const int8_t*>(lpTarget);
    if (nWidth == CODE_WIDTH_16) return *static_cast<const int16_t*>(lpTarget);
    return *static_cast<const int32_t*>(lpTarget);
}

// nValue lies inside the field's range, so it fits the width.
void WriteWidth(void* lpTarget, int32_t nWidth, int32_t nValue)
{
    if (nWidth == CODE_WIDTH_8)
        *static_cast<int8_t*>(lpTarget) = static_cast<int8_t>(nValue);
    else if (nWidth == CODE_WIDTH_16)
        *static_cast<int16_t*>(lpTarget) = static_cast<int16_t>(nValue);
    else
        *static_cast<int32_t*>(lpTarget) = nValue;
}

// The field of a character a field token reads and writes; null when the character has no such
// slot (character variables before the set-up).
void* FieldOf(cCharaBase& c, int32_t nField)
{
    if (nField < CODE_FIELD_HP) {
        const size_t i = static_cast<size_t>(nField) + 1;
        return i < c.m_vVars.size() ? &c.m_vVars[i] : nullptr;
    }
    switch (nField) {
    case CODE_FIELD_HP: return &c.m_nHP;
    case CODE_FIELD_SP: return &c.m_nSP;
    case CODE_FIELD_MHP: return &c.m_Entry.m_nHP;
    case CODE_FIELD_MSP: return &c.m_Entry.m_nSP;
    case CODE_FIELD_CID: return &c.m_Entry.m_nCharaID;
    case CODE_FIELD_Z: return &c.m_Entry.m_nZ;
    case CODE_FIELD_MARK: return &c.m_Entry.m_nMark;
    case CODE_FIELD_SIGHT: return &c.m_Entry.m_nSightRange;
    case CODE_FIELD_POWER: return &c.m_Entry.m_nBodyPower;
    case CODE_FIELD_IMP: return &c.m_Entry.m_nBodyImpact;
    case CODE_FIELD_DEF: return &c.m_Entry.m_nDefence;
    case CODE_FIELD_IMPD: return &c.m_Entry.m_nImpactResist;
    case CODE_FIELD_STOP: return &c.m_Entry.m_nStopEase;
    case CODE_FIELD_GETSC: return &c.m_Entry.m_nScore;
    default: return nullptr;
    }
}

int32_t* SystemValueOf(cCodeContext& ctx, int32_t nSystem)
{
    switch (nSystem) {
    case CODE_SYSTEM_TIME: return ctx.m_lpTime;
    case CODE_SYSTEM_SCRLX: return ctx.m_lpScrollSpeedX;
    case CODE_SYSTEM_SCRLY: return ctx.m_lpScrollSpeedY;
    case CODE_SYSTEM_SCORE: return ctx.m_lpScore;
    case CODE_SYSTEM_LIFE: return ctx.m_lpLives;
    default: return nullptr;
    }
}

// The upper clamp of hp and sp: the character's maximum as it stands.
int32_t CurrentMax(const cCharaBase& c, int32_t nField)
{
    return nField == CODE_FIELD_HP ? c.m_Entry.m_nHP : c.m_Entry.m_nSP;
}

// The tokeniser's object word resolved to the character it names; false when the statement
// ends here (no target, no first player, no running character: silently).
bool ResolveObject(cCodeContext& ctx, int32_t nObject, cCharaBase*& lpObject)
{
    switch (nObject) {
    case CODE_OBJECT_MY: lpObject = ctx.m_lpChara; break;
    case CODE_OBJECT_TG: lpObject = ctx.m_lpTarget; break;
    case CODE_OBJECT_PL: lpObject = ctx.m_lpPlayer; break;
    default: lpObject = nullptr; return true;  // sys
    }
    return lpObject != nullptr;
}

// One finished word as a token; 0 after an error.
int32_t MakeToken(cCodeContext& ctx, const char* lpWord, size_t nLen, int32_t nObject, cCodeOperand& t)
{
    const int32_t nOp = FindCodeOperator(lpWord, nLen);
    if (nOp >= 0) {
        t.m_nKind = CODE_TOKEN_OPERATOR;
        t.m_nField = nOp;
        return 1;
    }
    cCharaBase* lpObject = nullptr;
    if (!ResolveObject(ctx, nObject, lpObject)) return Fail(ctx);
    const int32_t nVarKind = CodeVariableKind(lpWord, nLen);
    if (nVarKind >= 0) {
        cVector<int32_t>* lpVars = nVarKind == CODE_VAR_COMMON ? ctx.m_lpCommonVars : ctx.m_lpStageVars;
        const int32_t n = ReadCodeVariableIndex(lpWord, nLen);
        if (!lpVars || n < 0 || static_cast<size_t>(n) >= lpVars->size()) return DebugFail(ctx, kVariableError);
        t.m_nKind = CODE_TOKEN_VARIABLE;
        t.m_lpTarget = &(*lpVars)[static_cast<size_t>(n)];
        t.m_nValue = (*lpVars)[static_cast<size_t>(n)];
        return 1;
    }
    const int32_t nField = FindCodeField(lpWord, nLen);
    if (nField >= 0) {
        void* lpTarget = lpObject ? FieldOf(*lpObject, nField) : nullptr;
        if (!lpTarget) return DebugFail(ctx, kStatusError);  // after "sys." or an unset variable
        const CODEFIELD& f = g_CodeFields[nField];
        t.m_nKind = CODE_TOKEN_FIELD;
        t.m_lpTarget = lpTarget;
        t.m_nWidth = f.nWidth;
        t.m_nMin = f.nMin;
        t.m_nMax = nField == CODE_FIELD_HP || nField == CODE_FIELD_SP ? CurrentMax(*lpObject, nField) : f.nMax;
        t.m_nValue = ReadWidth(lpTarget, f.nWidth);
        t.m_nField = nField;
        t.m_lpObject = lpObject;
        return 1;
    }
    const int32_t nSystem = FindCodeSystemValue(lpWord, nLen);
    if (nSystem >= 0) {
        int32_t* lpTarget = SystemValueOf(ctx, nSystem);
        if (!lpTarget) return DebugFail(ctx, kStatusError);
        const CODEFIELD& f = g_CodeSystemValues[nSystem];
        t.m_nKind = CODE_TOKEN_SYSTEM;
        t.m_lpTarget = lpTarget;
        t.m_nMin = f.nMin;
        t.m_nMax = f.nMax;
        t.m_nSystem = nSystem;
        // Unlimited lives read as none left.
        t.m_nValue = nSystem == CODE_SYSTEM_LIFE && *lpTarget == CODE_UNLIMITED_LIVES ? 0 : *lpTarget;
        return 1;
    }
    t.m_nValue = ReadCodeNumber(lpWord, nLen);
    return 1;
}

// "=": the value clamped into the left token's range, written in its width, then the follow-ups
// of the field. 0 when the left side cannot be written.
int32_t Assign(cCodeContext& ctx, const cCodeOperand& left, int32_t nValue, int32_t& nResult)
{
    if (left.m_nKind == CODE_TOKEN_NUMBER || !left.m_lpTarget) return DebugFail(ctx, kOperatorError);
    int32_t nMax = left.m_nMax;
    if (left.m_nKind == CODE_TOKEN_FIELD && (left.m_nField == CODE_FIELD_HP || left.m_nField == CODE_FIELD_SP)) {
        // An earlier assignment of the statement may have lowered the maximum since the token was
        // read: HP and SP never end above it.
        const int32_t nNow = CurrentMax(*left.m_lpObject, left.m_nField);
        if (nNow < nMax) nMax = nNow;
    }
    nResult = ClampCodeValue(nValue, left.m_nMin, nMax);
    if (left.m_nKind == CODE_TOKEN_SYSTEM) {
        int32_t* lpValue = static_cast<int32_t*>(left.m_lpTarget);
        if (left.m_nSystem == CODE_SYSTEM_LIFE && *lpValue == CODE_UNLIMITED_LIVES) return 1;  // stays unlimited
        *lpValue = nResult;
        if ((left.m_nSystem == CODE_SYSTEM_SCRLX || left.m_nSystem == CODE_SYSTEM_SCRLY) && ctx.m_fnScrollChanged)
            ctx.m_fnScrollChanged(left.m_nSystem == CODE_SYSTEM_SCRLX ? 0 : 1, nResult);
        return 1;
    }
    WriteWidth(left.m_lpTarget, left.m_nWidth, nResult);
    if (left.m_nKind != CODE_TOKEN_FIELD) return 1;
    cCharaBase& obj = *left.m_lpObject;
    switch (left.m_nField) {
    case CODE_FIELD_HP:
        if (&obj != ctx.m_lpChara && obj.m_nHP < 1 && ctx.m_lpHpCheckPending) *ctx.m_lpHpCheckPending = 1;
        break;
    case CODE_FIELD_MHP: obj.m_nHP = ClampCodeValue(obj.m_nHP, 1, obj.m_Entry.m_nHP); break;
    case CODE_FIELD_MSP: obj.m_nSP = ClampCodeValue(obj.m_nSP, 1, obj.m_Entry.m_nSP); break;
    case CODE_FIELD_SIGHT:
        if (obj.m_nKind == 0 && ctx.m_fnSightChanged) ctx.m_fnSightChanged(obj);  // players only
        break;
    default: break;
    }
    return 1;
}

// One operator applied to its two neighbours; 0 after an error.
int32_t Apply(cCodeContext& ctx, const char* lpText, const cCodeOperand& left, int32_t nOp, const cCodeOperand& right,
              int32_t& nResult)
{
    if (nOp == CODE_OP_SET) return Assign(ctx, left, right.m_nValue, nResult);
    if (nOp < 0 || nOp >= CODE_OP_COUNT) return DebugFail(ctx, kOperatorError);
    if (!ApplyCodeArithmetic(nOp, left.m_nValue, right.m_nValue, nResult)) {
        ErrorBoxF(CODE_TEXT_ZERO_DIVISOR, lpText);
        return Fail(ctx);
    }
    return 1;
}

}  // namespace

int32_t EvalCode(const char* lpText, cCodeContext& ctx)
{
    std::vector<cCodeOperand> tokens;
    tokens.reserve(8);
    int32_t nObject = CODE_OBJECT_MY;
    int32_t nSinceObject = 0;  // tokens finished since the start or the last recognised object
    cCodeWordReader words(lpText);
    for (CODEPIECE p = words.Next(); p.nKind != CODE_PIECE_END; p = words.Next()) {
        if (p.nKind == CODE_PIECE_OBJECT) {
            const int32_t n = FindCodeObject(p.lpText, p.nLen);
            if (n >= 0) {
                nObject = n;
                nSinceObject = 0;
            } else if (nSinceObject == 0) {
                ErrorBoxF(CODE_TEXT_BAD_OBJECT, static_cast<int>(p.nLen), p.lpText);
                return Fail(ctx);
            }
            continue;
        }
        cCodeOperand t;
        if (!MakeToken(ctx, p.lpText, p.nLen, nObject, t)) return 0;
        tokens.push_back(t);
        nObject = CODE_OBJECT_MY;
        nSinceObject++;
    }

    int32_t nLast = tokens.empty() ? 0 : tokens.back().m_nValue;
    for (int32_t nLevel = 0; nLevel < CODE_LEVELS; nLevel++) {
        for (;;) {
            size_t i = 0;
            while (i < tokens.size() &&
                   !(tokens[i].m_nKind == CODE_TOKEN_OPERATOR && g_CodeOpLevel[tokens[i].m_nField] == nLevel))
                i++;
            if (i == tokens.size()) break;
            // An operator needs a value on each side.
            if (i == 0 || i + 1 == tokens.size() || tokens[i - 1].m_nKind == CODE_TOKEN_OPERATOR ||
                tokens[i + 1].m_nKind == CODE_TOKEN_OPERATOR)
                return DebugFail(ctx, kOperatorError);
            int32_t nResult = 0;
            if (!Apply(ctx, lpText, tokens[i - 1], tokens[i].m_nField, tokens[i + 1], nResult)) return 0;
            cCodeOperand value;
            value.m_nValue = nResult;
            tokens[i - 1] = value;
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            nLast = nResult;
        }
    }
    return nLast;
}
