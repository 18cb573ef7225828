// Placement of the digit cells of DDDrawNumber.
#include "game/media/draw/number_layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::string Digits(int nValue)
{
    int d[DDNUMBER_MAX_DIGITS];
    const int n = DDSplitDigits(nValue, d);
    std::string s;
    for (int i = 0; i < n; i++) {
        EXPECT_TRUE(d[i] >= 0 && d[i] <= 9) << nValue;
        s += static_cast<char>('0' + d[i]);
    }
    return s;
}

TEST(NumberLayout, DigitsMostSignificantFirst)
{
    EXPECT_EQ(Digits(0), "0");
    EXPECT_EQ(Digits(7), "7");
    EXPECT_EQ(Digits(10), "10");
    EXPECT_EQ(Digits(12345), "12345");
    EXPECT_EQ(Digits(999999), "999999");
    EXPECT_EQ(Digits(INT_MAX), "2147483647");
    // No caller passes a negative value; one still gives only digit cells.
    EXPECT_EQ(Digits(-45), "45");
    EXPECT_EQ(Digits(INT_MIN), "2147483648");
}

struct PLACECASE {
    int nValue, nMinDigits, bCentre;
    int nStartX;  // x of the first cell with x = 100 and cells 16 wide
};

const PLACECASE kPlaceCases[] = {
    {0, 3, 0, 132},      // one "0" two cells to the right
    {0, 3, 1, 116},      // one cell with the centre flag
    {12345, 3, 0, 100},  // five cells from x
    {12345, 3, 1, 100},
    {42, 2, 0, 100},
    {42, 5, 0, 148},
    {42, 5, 1, 124},     // three missing cells, half of 48
    {5, 0, 0, 100},
    {5, -3, 1, 100},
};

TEST(NumberLayout, StartOfTheCells)
{
    for (const PLACECASE& c : kPlaceCases) {
        int d[DDNUMBER_MAX_DIGITS];
        const int n = DDSplitDigits(c.nValue, d);
        EXPECT_EQ(DDNumberStartX(100, n, c.nMinDigits, 16, c.bCentre), c.nStartX)
            << c.nValue << " m=" << c.nMinDigits << " centre=" << c.bCentre;
    }
    // Half of an odd shift is rounded toward 0; huge fields stay within the int range.
    EXPECT_EQ(DDNumberStartX(0, 1, 2, 5, 1), 2);
    EXPECT_EQ(DDNumberStartX(0, 1, 2, -5, 1), -2);
    EXPECT_EQ(DDNumberStartX(INT_MAX, 1, INT_MAX, INT_MAX, 0), INT_MAX);
    EXPECT_EQ(DDNumberStartX(INT_MIN, 1, INT_MAX, INT_MIN, 0), INT_MIN);
}

}  // namespace
