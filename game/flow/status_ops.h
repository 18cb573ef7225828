// The arithmetic of status conditions and status operations: comparisons in a field's width,
// percentages rounded half away from zero, clamping, and the seven operations applied to a field.
// Results are worked out in 64 bits with the whole operand and only then held to the field's
// range, so nothing wraps in a narrow width.
#pragma once
#include "model/flow/condition.h"

#include <cstdint>

enum {
    STATUS_OP_SET = 0,      // ＝
    STATUS_OP_ADD = 1,      // ＋
    STATUS_OP_SUB = 2,      // －
    STATUS_OP_MUL = 3,      // ×
    STATUS_OP_DIV = 4,      // ÷
    STATUS_OP_MOD = 5,      // ÷ X の余り
    STATUS_OP_PERCENT = 6,  // X ％
};

// a x b / 100 rounded half away from zero, the product in 64 bits.
int64_t RoundPercent(int32_t a, int32_t b);

// The comparison codes (0 =, 1 !=, 2 >=, 3 <=, 4 >, 5 <; others false) on 8- and 16-bit values.
bool CompareChar(int8_t a, int8_t b, int32_t nCode);
bool CompareShortValues(int16_t a, int16_t b, int32_t nCode);

// A status condition's comparison of a 32- or 16-bit value with its operand: with the
// condition's percent flag the operand becomes nBase x operand % held to [nMin, nMax], otherwise
// it is taken as it is (cut to 16 bits for CompareShort); then the condition's comparison code.
bool CompareInt(int32_t nValue, int32_t nOperand, int32_t nBase, const cEdCondition& cond, int32_t nMin,
                int32_t nMax);
bool CompareShort(int16_t nValue, int32_t nOperand, int32_t nBase, const cEdCondition& cond, int32_t nMin,
                  int32_t nMax);

// The percentage of a sign-extended narrow value, rounded as RoundPercent.
int32_t PercentOfChar(int8_t nValue, int32_t nPercent);
int32_t PercentOfShort(int16_t nValue, int32_t nPercent);

// Clamp in place; the new value.
int32_t ClampValue(int32_t& nField, int32_t nMin, int32_t nMax);
int8_t ClampChar(int8_t& nField, int32_t nMin, int32_t nMax);

// The operation on the field with the operand v: 0 v, 1 field + v, 2 field - v, 3 field x v,
// 4 field / v truncated toward zero, 5 the remainder with the sign of the field (4 and 5 change
// nothing when v is 0), 6 field x v % rounded; other codes change nothing. The result is held to
// [nMin, nMax] and stored; it is returned.
int32_t ApplyIntOp(int32_t& nField, int32_t v, int32_t nOp, int32_t nMin, int32_t nMax);
int16_t ApplyShortOp(int16_t& nField, int32_t v, int32_t nOp, int32_t nMin, int32_t nMax);
int8_t ApplyCharOp(int8_t& nField, int32_t v, int32_t nOp, int32_t nMin, int32_t nMax);
// The same without storing: the result worked in 64 bits, held to the range.
int32_t ApplyStatusOp(int32_t nField, int32_t v, int32_t nOp, int32_t nMin, int32_t nMax);
