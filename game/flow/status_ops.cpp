/*
 * Compares and changes status fields of 8, 16 and 32 bits. The work is done on widened values:
 * ApplyStatusOp computes and holds to the caller's range, and the Apply wrappers store the result
 * in the field's own width. Percentages, whether compared or applied, go through RoundPercent, so
 * both round the same way.
 */
#include "game/flow/status_ops.h"

#include "game/flow/status_fields.h"
#include "game/stage/object/value_ops.h"

namespace {

// The operand of a percent comparison: nBase x operand % held to the range.
int64_t PercentOperand(int32_t nBase, int32_t nOperand, int32_t nMin, int32_t nMax)
{
    return HoldToRange(RoundPercent(nBase, nOperand), nMin, nMax);
}

}  // namespace

int64_t RoundPercent(int32_t a, int32_t b)
{
    // The product of two int32 values fits in 64 bits.
    const double p = static_cast<double>(static_cast<int64_t>(a) * b) * 0.01;
    // The cast below truncates toward zero, so half is added away from zero first: 25 x 50 % is
    // 12.5 and becomes 13, -25 x 50 % becomes -13.
    const double r = p < 0 ? p - 0.5 : p + 0.5;
    if (r >= 9.2e18) return INT64_MAX;
    if (r <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(r);
}

bool CompareChar(int8_t a, int8_t b, int32_t nCode) { return CompareByType(a, b, nCode) != 0; }
bool CompareShortValues(int16_t a, int16_t b, int32_t nCode) { return CompareByType(a, b, nCode) != 0; }

bool CompareInt(int32_t nValue, int32_t nOperand, int32_t nBase, const cEdCondition& cond, int32_t nMin,
                int32_t nMax)
{
    // With a base of 200, a percent operand of 15 becomes 30 and nValue is compared with 30, not
    // with 15.
    const int32_t nRight =
        cond.m_bPercent ? static_cast<int32_t>(PercentOperand(nBase, nOperand, nMin, nMax)) : nOperand;
    return CompareByType(nValue, nRight, cond.m_nCompare) != 0;
}

bool CompareShort(int16_t nValue, int32_t nOperand, int32_t nBase, const cEdCondition& cond, int32_t nMin,
                  int32_t nMax)
{
    // A percent result is held to 16 bits before the cast: 50000, allowed by a larger nMax,
    // compares as 32767.
    const int16_t nRight = cond.m_bPercent
                               ? static_cast<int16_t>(HoldToRange(PercentOperand(nBase, nOperand, nMin, nMax),
                                                                  INT16_MIN, INT16_MAX))
                               : static_cast<int16_t>(nOperand);
    return CompareShortValues(nValue, nRight, cond.m_nCompare);
}

int32_t PercentOfChar(int8_t nValue, int32_t nPercent)
{
    // The hold matters even for a narrow value: 127 x 2147483647 % is about 2.7 billion, beyond
    // int32.
    return static_cast<int32_t>(HoldToRange(RoundPercent(nValue, nPercent), INT32_MIN, INT32_MAX));
}

int32_t PercentOfShort(int16_t nValue, int32_t nPercent)
{
    return static_cast<int32_t>(HoldToRange(RoundPercent(nValue, nPercent), INT32_MIN, INT32_MAX));
}

int32_t ClampValue(int32_t& nField, int32_t nMin, int32_t nMax)
{
    nField = static_cast<int32_t>(HoldToRange(nField, nMin, nMax));
    return nField;
}

int8_t ClampChar(int8_t& nField, int32_t nMin, int32_t nMax)
{
    // The caller's range comes first, then the width of the field, so the cast cannot change the
    // value even when nMax is above 127.
    nField = static_cast<int8_t>(HoldToRange(HoldToRange(nField, nMin, nMax), INT8_MIN, INT8_MAX));
    return nField;
}

int32_t ApplyStatusOp(int32_t nField, int32_t v, int32_t nOp, int32_t nMin, int32_t nMax)
{
    // Widened before the switch so that no case overflows: INT32_MIN / -1 gives 2147483648 here,
    // which is then held to nMax.
    const int64_t f = nField;
    int64_t n = f;
    switch (nOp) {
    case STATUS_OP_SET: n = v; break;
    case STATUS_OP_ADD: n = f + v; break;
    case STATUS_OP_SUB: n = f - v; break;
    case STATUS_OP_MUL: n = f * v; break;
    case STATUS_OP_DIV:
        if (v != 0) n = f / v;
        break;
    case STATUS_OP_MOD:
        if (v != 0) n = f % v;
        break;
    case STATUS_OP_PERCENT: n = RoundPercent(nField, v); break;
    default: break;
    }
    // Reached on every path, so a zero divisor or an unknown code still clamps: a field of 120
    // with nMax 100 becomes 100.
    return static_cast<int32_t>(HoldToRange(n, nMin, nMax));
}

int32_t ApplyIntOp(int32_t& nField, int32_t v, int32_t nOp, int32_t nMin, int32_t nMax)
{
    nField = ApplyStatusOp(nField, v, nOp, nMin, nMax);
    return nField;
}

int16_t ApplyShortOp(int16_t& nField, int32_t v, int32_t nOp, int32_t nMin, int32_t nMax)
{
    // The second hold guards the narrowing: 30000 + 10000 with nMax 99999 gives 40000, stored as
    // 32767 rather than wrapping to a negative number.
    nField = static_cast<int16_t>(HoldToRange(ApplyStatusOp(nField, v, nOp, nMin, nMax), INT16_MIN, INT16_MAX));
    return nField;
}

int8_t ApplyCharOp(int8_t& nField, int32_t v, int32_t nOp, int32_t nMin, int32_t nMax)
{
    nField = static_cast<int8_t>(HoldToRange(ApplyStatusOp(nField, v, nOp, nMin, nMax), INT8_MIN, INT8_MAX));
    return nField;
}
