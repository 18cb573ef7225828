// Real-number texts: exact fractions with a fixed number of decimals, the same in every build.
#include "editor/commands/decimal_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// One rounding in every build: half away from zero on the exact fraction.
TEST(DecimalTextTest, RoundsHalfAwayFromZero)
{
    struct {
        DECIMALFRACTION value;
        int nDecimals;
        const char* lpText;
    } cases[] = {
        {{1, 4}, 1, "0.3"},      {{-1, 4}, 1, "-0.3"},   {{1, -4}, 1, "-0.3"},   {{-1, -4}, 1, "0.3"},
        {{35, 100}, 1, "0.4"},   {{349, 1000}, 1, "0.3"}, {{1, 8}, 2, "0.13"},  {{5, 2}, 0, "3"},
        {{-5, 2}, 0, "-3"},      {{996, 100}, 1, "10.0"}, {{-4, 100}, 1, "0.0"}, {{0, 1}, 1, "0.0"},
        {{7, 0}, 1, "0.0"},      {{480, 120}, 1, "4.0"},  {{12345, 1}, 2, "12345.00"}, {{1, 3}, 6, "0.333333"},
        {{2, 3}, 9, "0.666667"}, {{1, 3}, -1, "0"},
        {{INT64_MIN, 1}, 0, "-9223372036854775808"}, {{INT64_MAX, INT64_MAX}, 1, "1.0"},
    };
    for (const auto& c : cases) {
        std::string strText = "t=";
        AppendDecimal(strText, c.value, c.nDecimals);
        EXPECT_EQ(strText, std::string("t=") + c.lpText) << c.value.nNum << "/" << c.value.nDen;
    }
}

}  // namespace
