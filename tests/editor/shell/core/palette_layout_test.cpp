/*
 * Checks the palette window's arithmetic: its height, page and scroll range from the entry count,
 * and the mapping between entries and points in both directions. The expected values rest on rows
 * of eight cells, 32 pixels square, with the two bars' heights added to the client area.
 */
#include "editor/shell/palette_layout.h"

#include <gtest/gtest.h>

namespace {

enum { kToolbar = 28, kStatus = 20 };

TEST(PaletteLayout, SizesFollowTheEntryCount)
{
    struct Case {
        int32_t nCount, nClient, nFirst;
        // With 48 for the bars, 100 entries take 13 rows, so the tallest client is 13 * 32 + 48 =
        // 464. A client of 208 leaves 160 to draw in, a page of 5 rows, and the first row can be
        // at most 13 - 5 = 8. nScrollMax is the last row's index, 12, not that limit.
        int32_t nMax, nClientOut, nDraw, nFirstOut, nScrollMax, nPage;
    };
    const Case cases[] = {
        // 9 entries take two rows: the window never grows past them, rows 0..1 scroll
        {9, 1000, 0, 112, 112, 64, 0, 1, 2},
        {9, 80, 5, 112, 80, 32, 1, 1, 1},
        {8, 500, 0, 80, 80, 32, 0, 0, 1},
        {1, 500, 0, 80, 80, 32, 0, 0, 1},
        {0, 500, 0, 80, 80, 32, 0, 0, 1},
        {17, 112, 0, 144, 112, 64, 0, 2, 2},
        // a first row whose rows fill the area stays; past the end it comes up to the last page
        {100, 208, 3, 464, 208, 160, 3, 12, 5},
        {100, 208, 12, 464, 208, 160, 8, 12, 5},
        {100, 208, -2, 464, 208, 160, 0, 12, 5},
        // a client smaller than the bars: no drawing area
        {9, 30, 0, 112, 30, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.nCount << " client " << c.nClient << " first " << c.nFirst);
        PALETTELAYOUT l = CalcPaletteLayout(c.nCount, c.nClient, c.nFirst, kToolbar, kStatus);
        EXPECT_EQ(l.nMaxClientHeight, c.nMax);
        EXPECT_EQ(l.nClientHeight, c.nClientOut);
        EXPECT_EQ(l.nDrawHeight, c.nDraw);
        EXPECT_EQ(l.nFirstRow, c.nFirstOut);
        EXPECT_EQ(l.nScrollMax, c.nScrollMax);
        EXPECT_EQ(l.nPage, c.nPage);
    }
}

TEST(PaletteLayout, EntryUnderAPointCountsRowsFromTheFirstShown)
{
    struct Case {
        int32_t x, y, nFirst, nIndex;
    };
    // Point (40, 70) is column 1 of row 2, entry 17. An x outside the eight columns gives -1, but
    // y is not limited: one pixel above the top counts as row -1, entry -8.
    const Case cases[] = {
        {0, 0, 0, 0},     {31, 31, 0, 0},   {32, 0, 0, 1},    {255, 0, 0, 7},   {0, 32, 0, 8},
        {40, 70, 0, 17},  {31, 31, 2, 16},  {0, 0, 1, 8},     {255, 959, 0, 239},
        {-1, 0, 0, -1},   {256, 0, 0, -1},  {0, -1, 0, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " first " << c.nFirst);
        EXPECT_EQ(PaletteEntryFromPoint(c.x, c.y, c.nFirst), c.nIndex);
    }
}

TEST(PaletteLayout, CellOriginIsTheInverseOfTheEntryUnderAPoint)
{
    for (int32_t nFirst : {0, 3}) {
        // A step of 7 shares no factor with the 8 columns, so the entries tried fall in every
        // column.
        for (int32_t n = nFirst * 8; n < nFirst * 8 + 240; n += 7) {
            int32_t x = -1, y = -1;
            PaletteCellOrigin(n, nFirst, x, y);
            EXPECT_EQ(x, (n % 8) * 32);
            EXPECT_EQ(PaletteEntryFromPoint(x, y, nFirst), n);
            EXPECT_EQ(PaletteEntryFromPoint(x + 31, y + 31, nFirst), n);
        }
    }
    EXPECT_EQ(PaletteRows(8), 1);
    EXPECT_EQ(PaletteRows(9), 2);
    EXPECT_EQ(PaletteRows(0), 1);
}

}  // namespace
