// The comparisons and percentages of the status conditions and operations.
#include "game/stage/object/value_ops.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ValueOps, CompareByType)
{
    struct CASE {
        int32_t a, b;
        int32_t want[7];  // codes 0..6: =, !=, >=, <=, >, <, unknown
    } cases[] = {
        {5, 5, {1, 0, 1, 1, 0, 0, 0}},
        {4, 5, {0, 1, 0, 1, 0, 1, 0}},
        {6, 5, {0, 1, 1, 0, 1, 0, 0}},
        {INT_MIN, INT_MAX, {0, 1, 0, 1, 0, 1, 0}},
    };
    for (const CASE& c : cases)
        for (int32_t op = 0; op < 7; op++) EXPECT_EQ(CompareByType(c.a, c.b, op), c.want[op]) << c.a << " op " << op;
    EXPECT_EQ(CompareByType(5, 5, -1), 0);
    EXPECT_EQ(CompareByType(5, 5, 99), 0);
}

TEST(ValueOps, MulPercentRoundsHalfAwayFromZeroWithoutWrapping)
{
    struct CASE {
        int32_t a, b, want;
    } cases[] = {
        {3, 50, 2},     // 1.5
        {-3, 50, -2},   // -1.5
        {3, -50, -2},
        {1, 49, 0},
        {1, 50, 1},
        {-1, 50, -1},
        {200, 150, 300},
        {0, 999999, 0},
        // The product leaves the int32 range: 2147997852 x 0.01 = 21479978.52.
        {999999, 2148, 21479979},
        {-999999, 2148, -21479979},
        // Results beyond int32 are held to it.
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MAX, INT_MIN},
        {INT_MIN, INT_MIN, INT_MAX},
        {INT_MAX, 100, INT_MAX},
        {INT_MAX, 99, 2126008811},  // 2126008810.53: fits again
    };
    for (const CASE& c : cases) EXPECT_EQ(MulPercent(c.a, c.b), c.want) << c.a << " x " << c.b;
}

}  // namespace
