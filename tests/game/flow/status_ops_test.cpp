// The arithmetic of status conditions and operations: the seven operations in each width with
// the whole operand worked in 64 bits before the range holds it, the half-away-from-zero
// percentages, and the comparisons in a field's width.
#include "game/flow/status_ops.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Table-driven checks that feed literal operands to the status arithmetic and compare exact
// results. A row carries a starting field, an operand, an operation code, an inclusive range and
// the one value expected. The operation tests copy the field into a local, because the call
// changes it in place, and then check both the returned value and the stored one. The later tests
// call the rounding, clamping and comparison helpers directly, so a failing operation row can be
// traced to the helper behind it. No state is shared between the tests.
struct OPCASE {
    const char* lpWhat;
    // The operand stays 32 bits wide whatever the field's width, so a row can pass 256 to an 8-bit
    // field.
    int32_t nField, v, nOp, nMin, nMax;
    int32_t nWant;
};

// Cases that every width can hold (fields and results within int8).
const OPCASE kNarrowCases[] = {
    {"set", 5, 12, STATUS_OP_SET, 0, 20, 12},
    {"set held to the range", 5, -30, STATUS_OP_SET, -20, 20, -20},
    {"add", 10, 7, STATUS_OP_ADD, -20, 20, 17},
    {"contact impact 10 + 120 held, not wrapped", 10, 120, STATUS_OP_ADD, -20, 20, 20},
    {"subtract", 3, 10, STATUS_OP_SUB, -20, 20, -7},
    {"subtract past the width", -100, 100, STATUS_OP_SUB, -20, 20, -20},
    {"contact impact 15 x 2", 15, 2, STATUS_OP_MUL, -20, 20, 20},
    {"contact impact -20 x 127", -20, 127, STATUS_OP_MUL, -20, 20, -20},
    {"character ID 50 x 6", 50, 6, STATUS_OP_MUL, 0, 99, 99},
    {"an operand wider than the field", 1, 256, STATUS_OP_ADD, 0, 99, 99},
    {"divide truncates toward zero", -7, 2, STATUS_OP_DIV, -20, 20, -3},
    {"divide by 0 changes nothing", 17, 0, STATUS_OP_DIV, -20, 20, 17},
    {"remainder takes the field's sign", -7, 3, STATUS_OP_MOD, -20, 20, -1},
    {"remainder of a negative divisor", 7, -3, STATUS_OP_MOD, -20, 20, 1},
    {"remainder by 0 changes nothing", 9, 0, STATUS_OP_MOD, -20, 20, 9},
    {"percent 1.5 goes away from zero", 3, 50, STATUS_OP_PERCENT, -20, 20, 2},
    {"percent -1.5 goes away from zero", -3, 50, STATUS_OP_PERCENT, -20, 20, -2},
    {"percent 1.47 rounds down", 49, 3, STATUS_OP_PERCENT, -20, 120, 1},
    {"unknown operation: only the range", 90, 5, 7, 0, 40, 40},
    {"negative operation code", 10, 5, -1, 0, 40, 10},
};

TEST(StatusOps, OperationsInEveryWidth)
{
    // Each width starts from its own fresh copy, since the previous call has already overwritten
    // its field. The narrowing casts lose nothing as long as the rows keep their fields and ranges
    // within int8.
    for (const OPCASE& c : kNarrowCases) {
        int32_t n32 = c.nField;
        EXPECT_EQ(ApplyIntOp(n32, c.v, c.nOp, c.nMin, c.nMax), c.nWant) << c.lpWhat;
        EXPECT_EQ(n32, c.nWant) << c.lpWhat;
        int16_t n16 = static_cast<int16_t>(c.nField);
        EXPECT_EQ(ApplyShortOp(n16, c.v, c.nOp, c.nMin, c.nMax), c.nWant) << c.lpWhat;
        EXPECT_EQ(n16, c.nWant) << c.lpWhat;
        int8_t n8 = static_cast<int8_t>(c.nField);
        EXPECT_EQ(ApplyCharOp(n8, c.v, c.nOp, c.nMin, c.nMax), c.nWant) << c.lpWhat;
        EXPECT_EQ(n8, c.nWant) << c.lpWhat;
    }
}

// A 32-bit product could wrap to a value that looks valid: 999999 x 4295 is 4294995705, which
// would wrap to 28409, inside 0..999999, so the range could not catch it. INT_MIN / -1 and INT_MIN
// % -1 are undefined in 32-bit arithmetic, which is why they have rows too.
TEST(StatusOps, WideOperationsNeverWrap)
{
    const OPCASE cases[] = {
        {"defence 999999 x 4295", 999999, 4295, STATUS_OP_MUL, 0, 999999, 999999},
        {"negative product held low", 999999, -4295, STATUS_OP_MUL, -999999, 999999, -999999},
        {"INT_MIN x -1", INT_MIN, -1, STATUS_OP_MUL, INT_MIN, INT_MAX, INT_MAX},
        {"INT_MIN / -1", INT_MIN, -1, STATUS_OP_DIV, INT_MIN, INT_MAX, INT_MAX},
        {"INT_MIN % -1", INT_MIN, -1, STATUS_OP_MOD, INT_MIN, INT_MAX, 0},
        {"INT_MAX + INT_MAX", INT_MAX, INT_MAX, STATUS_OP_ADD, -999999, 999999, 999999},
        {"INT_MIN - INT_MAX", INT_MIN, INT_MAX, STATUS_OP_SUB, -999999, 999999, -999999},
        {"maximum HP 999999 at 2148 %", 999999, 2148, STATUS_OP_PERCENT, 0, 999999, 999999},
        {"INT_MAX at INT_MAX %", INT_MAX, INT_MAX, STATUS_OP_PERCENT, INT_MIN, INT_MAX, INT_MAX},
    };
    // Only the 32-bit form runs here, because these fields do not fit the narrower types.
    for (const OPCASE& c : cases) {
        int32_t n = c.nField;
        EXPECT_EQ(ApplyIntOp(n, c.v, c.nOp, c.nMin, c.nMax), c.nWant) << c.lpWhat;
    }
    // A 16-bit field: 30000 x 3 stays at the range's top rather than wrapping negative.
    int16_t n16 = 30000;
    EXPECT_EQ(ApplyShortOp(n16, 3, STATUS_OP_MUL, 0, 200), 200);
}

TEST(StatusOps, PercentagesRoundHalfAwayFromZero)
{
    EXPECT_EQ(RoundPercent(3, 50), 2);
    EXPECT_EQ(RoundPercent(-3, 50), -2);
    EXPECT_EQ(RoundPercent(999999, 2148), 21479979);  // no 32-bit wrap of the product
    EXPECT_EQ(RoundPercent(INT_MAX, 100), INT_MAX);
    EXPECT_EQ(RoundPercent(INT_MIN, 100), INT_MIN);
    // -7.5 goes to -8.
    EXPECT_EQ(PercentOfChar(-15, 50), -8);
    EXPECT_EQ(PercentOfChar(-128, 1000), -1280);
    // The result is wider than the field it came from: 90000 does not fit in 16 bits, so it must
    // be returned as a larger type and held to a range before it is stored.
    EXPECT_EQ(PercentOfShort(30000, 300), 90000);
    EXPECT_EQ(PercentOfShort(-5, 10), -1);
}

TEST(StatusOps, ClampInPlace)
{
    int32_t n = 1200;
    EXPECT_EQ(ClampValue(n, 0, 999), 999);
    EXPECT_EQ(n, 999);
    n = -5;
    EXPECT_EQ(ClampValue(n, -480, 480), -5);
    int8_t c = -90;
    EXPECT_EQ(ClampChar(c, -20, 20), -20);
    EXPECT_EQ(c, -20);
    c = 100;
    // Bounds have to be compared before any narrowing: 300 cut to 8 bits is 44, which would pull
    // 100 down.
    EXPECT_EQ(ClampChar(c, 0, 300), 100);  // a range wider than the width keeps the value
}

// The rows pin code 0 as equal, 1 as not equal, 2 as at least, 4 as greater and 5 as less. Codes
// outside the known set, 6 and -1, are false even for equal values.
TEST(StatusOps, ComparisonCodesInEachWidth)
{
    struct CASE {
        int32_t a, b, nCode;
        bool bWant;
    } cases[] = {
        {5, 5, 0, true}, {5, 6, 0, false}, {5, 6, 1, true}, {5, 5, 1, false}, {6, 5, 2, true}, {5, 5, 2, true},
        {4, 5, 2, false}, {5, 6, 3, true}, {6, 5, 3, false}, {6, 5, 4, true}, {5, 5, 4, false}, {-5, 5, 5, true},
        {5, 5, 5, false}, {5, 5, 6, false}, {5, 5, -1, false},
    };
    cEdCondition cond;
    for (const CASE& c : cases) {
        EXPECT_EQ(CompareChar(static_cast<int8_t>(c.a), static_cast<int8_t>(c.b), c.nCode), c.bWant) << c.nCode;
        EXPECT_EQ(CompareShortValues(static_cast<int16_t>(c.a), static_cast<int16_t>(c.b), c.nCode), c.bWant)
            << c.nCode;
        cond.m_nCompare = static_cast<int8_t>(c.nCode);
        // The percent flag is left at its default, so the base of 1000 must play no part: 5 % of
        // it would be 50, and the row 5, 5 with code 0 would fail.
        EXPECT_EQ(CompareInt(c.a, c.b, 1000, cond, -1000, 1000), c.bWant) << c.nCode;
        EXPECT_EQ(CompareShort(static_cast<int16_t>(c.a), c.b, 1000, cond, -1000, 1000), c.bWant) << c.nCode;
    }
}

// Code 0 demands equality, so each true result fixes the computed threshold exactly.
TEST(StatusOps, PercentComparisonsTakeTheBaseAndTheRange)
{
    cEdCondition cond;
    cond.m_bPercent = 1;
    cond.m_nCompare = 0;
    EXPECT_TRUE(CompareInt(100, 50, 200, cond, 0, 999999));       // 50 % of 200
    EXPECT_TRUE(CompareInt(2, 75, 3, cond, 0, 999999));           // 2.25 rounds to 2
    EXPECT_TRUE(CompareInt(999999, 2148, 999999, cond, 0, 999999));  // held to the top, not wrapped
    // -50 % of 200 is -100, which the range raises to 0.
    EXPECT_TRUE(CompareInt(0, -50, 200, cond, 0, 999999));        // held to the bottom
    // 300 % of 100 is 300, which the range lowers to 200.
    EXPECT_TRUE(CompareShort(200, 300, 100, cond, 0, 200));
    cond.m_bPercent = 0;
    EXPECT_FALSE(CompareInt(100, 50, 200, cond, 0, 999999));      // without the flag: 50 as it is
    // The range applies to percentages only: held to 0..200, the operand would be 200 and could
    // not equal 4464.
    EXPECT_TRUE(CompareShort(4464, 70000, 0, cond, 0, 200));      // cut to 16 bits: 70000 is 4464
}

}  // namespace
