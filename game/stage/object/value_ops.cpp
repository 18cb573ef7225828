/*
 * Compares integers by operator code and takes rounded percentages.
 */
#include "game/stage/object/value_ops.h"

#include "game/stage/object/int_clamp.h"

int32_t CompareByType(int32_t a, int32_t b, int32_t nOp)
{
    switch (nOp) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a >= b;
    case 3: return a <= b;
    case 4: return a > b;
    case 5: return a < b;
    default: return 0;
    }
}

int32_t MulPercent(int32_t a, int32_t b)
{
    const double p = static_cast<double>(static_cast<int64_t>(a) * b) * 0.01;
    // Half is added away from zero before truncating: 50 percent of 5 becomes 3, of -5 becomes -3.
    return TruncToInt32(p < 0 ? p - 0.5 : p + 0.5);
}
