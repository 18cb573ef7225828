// The graphic chooser without a window: which cell a point of the picture names (none off the
// sheet), where a cell lies, which sheet a graphic kind opens and which chip surface a sheet
// shows, and the picture drawn onto the memory canvas.
#include "editor/entries/graphic_chooser_rules.h"

#include "editor/shell/chip_draw.h"
#include "tests/editor/shell/core/memory_canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GraphicCellTest, PointsOnTheSheetNameTheirCellColumnByColumn)
{
    struct Case {
        int32_t x, y, nCell;
    };
    const Case cases[] = {
        {0, 0, 0},     {31, 31, 0},    {0, 32, 1},     {0, 479, 14},   {32, 0, 15},
        {70, 140, 34},  // third column, fifth row
        {224, 0, 105}, {255, 479, 119}, {63, 447, 28},
    };
    for (const Case& c : cases) EXPECT_EQ(GraphicCellAt(c.x, c.y), c.nCell) << c.x << "," << c.y;
}

TEST(GraphicCellTest, PointsOffTheSheetHaveNoCell)
{
    // Past any edge by one dot, and far off: with the old sum a point right of the sheet or below
    // it named a cell beyond 119 and one to the left a negative cell.
    const int32_t points[][2] = {{-1, 0},   {0, -1},   {256, 0},   {0, 480},   {256, 479},
                                 {255, 480}, {-32, 100}, {300, 20}, {100, 1000}, {-1, -1}};
    for (const auto& p : points) EXPECT_EQ(GraphicCellAt(p[0], p[1]), GRAPHIC_NO_CELL) << p[0] << "," << p[1];
}

TEST(GraphicCellTest, EveryPointLiesInTheSquareOfItsCell)
{
    std::vector<int> vHits(GRAPHIC_CELL_COUNT, 0);
    for (int32_t y = 0; y < CHIP_SHEET_HEIGHT; y++)
        for (int32_t x = 0; x < CHIP_SHEET_WIDTH; x++) {
            const int32_t nCell = GraphicCellAt(x, y);
            ASSERT_GE(nCell, 0);
            ASSERT_LT(nCell, GRAPHIC_CELL_COUNT);
            int32_t cx = -1, cy = -1;
            ASSERT_TRUE(GraphicCellCorner(nCell, cx, cy));
            ASSERT_TRUE(x >= cx && x < cx + 32 && y >= cy && y < cy + 32) << x << "," << y << " cell " << nCell;
            vHits[static_cast<size_t>(nCell)]++;
        }
    // Each of the 120 cells covers exactly its 32 x 32 dots.
    for (int32_t n = 0; n < GRAPHIC_CELL_COUNT; n++) EXPECT_EQ(vHits[static_cast<size_t>(n)], 32 * 32) << n;
}

TEST(GraphicCellTest, CornersOfCellsAndNumbersOutsideTheSheet)
{
    struct Case {
        int32_t nCell, x, y;
    };
    const Case cases[] = {{0, 0, 0}, {14, 0, 448}, {15, 32, 0}, {34, 64, 128}, {105, 224, 0}, {119, 224, 448}};
    for (const Case& c : cases) {
        int32_t x = -1, y = -1;
        EXPECT_TRUE(GraphicCellCorner(c.nCell, x, y)) << c.nCell;
        EXPECT_EQ(x, c.x) << c.nCell;
        EXPECT_EQ(y, c.y) << c.nCell;
    }
    for (int32_t nCell : {-1, 120, 32767}) {
        int32_t x = 7, y = 9;
        EXPECT_FALSE(GraphicCellCorner(nCell, x, y)) << nCell;
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 9);
    }
}

TEST(GraphicSheetTest, KindsOpenTheirSheetsAndTheSpecialBitmapNone)
{
    struct Case {
        int32_t nKind, nSheet;
    };
    const Case cases[] = {
        {CHIP_KIND_BLOCK, GRAPHIC_SHEET_BLOCK}, {CHIP_KIND_CHARA, GRAPHIC_SHEET_CHARA},
        {CHIP_KIND_ITEM, GRAPHIC_SHEET_ITEM},   {CHIP_KIND_SHOT, GRAPHIC_SHEET_SHOT},
        {CHIP_KIND_CHARA_EXC, GRAPHIC_NO_SHEET},
        // Any other kind shows the blocks.
        {5, GRAPHIC_SHEET_BLOCK}, {-1, GRAPHIC_SHEET_BLOCK}, {127, GRAPHIC_SHEET_BLOCK},
    };
    for (const Case& c : cases) EXPECT_EQ(GraphicKindSheet(c.nKind), c.nSheet) << c.nKind;
}

TEST(GraphicSheetTest, SheetsShowTheDerivedChipSurfaces)
{
    struct Case {
        int32_t nSheet, nSurface;
    };
    const Case cases[] = {{0, CHIP_BLOCK_COPY}, {1, CHIP_CHARA_STRIP}, {2, CHIP_ITEM_STRIP}, {3, CHIP_SHOT_CELLS},
                          {4, CHIP_MARK_COPY},  {-1, -1},             {5, -1},              {CHIP_BLOCK_COPY, -1}};
    for (const Case& c : cases) EXPECT_EQ(GraphicSheetSurface(c.nSheet), c.nSurface) << c.nSheet;
}

// The five derived sheets on a memory canvas of the picture's size: every dot of sheet s has colour
// index 1 + s (no sheet holds white), except one transparent dot per sheet at (100, 300).
class GraphicDrawTest : public ::testing::Test {
protected:
    static constexpr VIEWCOLOR kBefore = 0x00123456;
    static constexpr VIEWCOLOR kBlack = 0;

    static VIEWCOLOR SheetColor(int32_t nSheet) { return 0x00200000u * static_cast<VIEWCOLOR>(nSheet + 1) + 0x40; }

    void SetUp() override
    {
        for (int32_t s = 0; s < GRAPHIC_SHEET_COUNT; s++) {
            cMemorySheet& sheet = m_Canvas.AddSheet(GraphicSheetSurface(s), CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT);
            const uint8_t nIndex = static_cast<uint8_t>(1 + s);
            sheet.Paint([&](int32_t x, int32_t y) { return x == 100 && y == 300 ? uint8_t{0} : nIndex; });
            sheet.m_Colors[nIndex] = SheetColor(s);
        }
        m_Canvas.Fill(kBefore);
    }

    int32_t CountWhite() const
    {
        int32_t n = 0;
        for (int32_t y = 0; y < m_Canvas.Height(); y++)
            for (int32_t x = 0; x < m_Canvas.Width(); x++) n += m_Canvas.Pixel(x, y) == GRAPHIC_FRAME_COLOR;
        return n;
    }

    cMemoryCanvas m_Canvas{CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT};
};

TEST_F(GraphicDrawTest, EachSheetWithATwoDotWhiteFrameAroundTheCell)
{
    for (int32_t s = 0; s < GRAPHIC_SHEET_COUNT; s++) {
        for (int32_t nCell : {0, 34, 119}) {
            SCOPED_TRACE(testing::Message() << "sheet " << s << " cell " << nCell);
            m_Canvas.Fill(kBefore);
            ASSERT_TRUE(DrawGraphicSheet(m_Canvas, s, nCell));
            int32_t x = 0, y = 0;
            ASSERT_TRUE(GraphicCellCorner(nCell, x, y));
            // The frame lies on the square's edges, two dots wide (as the palette's selection):
            // the dots of [x - 1, x + 32] x [y - 1, y + 32] that are not inside [x + 1, x + 30] x
            // [y + 1, y + 30]; the part off the canvas is cut. Everything else shows the sheet.
            int32_t nFrame = 0;
            for (int32_t py = 0; py < CHIP_SHEET_HEIGHT; py++)
                for (int32_t px = 0; px < CHIP_SHEET_WIDTH; px++) {
                    const bool bRing = px >= x - 1 && px <= x + 32 && py >= y - 1 && py <= y + 32;
                    const bool bInside = px >= x + 1 && px <= x + 30 && py >= y + 1 && py <= y + 30;
                    const bool bFrame = bRing && !bInside;
                    nFrame += bFrame;
                    const VIEWCOLOR want = bFrame ? GRAPHIC_FRAME_COLOR
                                           : px == 100 && py == 300 ? kBlack
                                                                    : SheetColor(s);
                    ASSERT_EQ(m_Canvas.Pixel(px, py), want) << px << "," << py;
                }
            EXPECT_EQ(CountWhite(), nFrame);
            EXPECT_EQ(nFrame, nCell == 34 ? 34 * 34 - 30 * 30 : 33 * 33 - 30 * 30);
        }
    }
}

TEST_F(GraphicDrawTest, TheCanvasIsClearedUnderTheSheetAndNoCellDrawsNoFrame)
{
    ASSERT_TRUE(DrawGraphicSheet(m_Canvas, GRAPHIC_SHEET_SHOT, GRAPHIC_NO_CELL));
    EXPECT_EQ(CountWhite(), 0);
    EXPECT_EQ(m_Canvas.Pixel(100, 300), kBlack);  // the transparent dot over the cleared canvas
    EXPECT_EQ(m_Canvas.Pixel(0, 0), SheetColor(GRAPHIC_SHEET_SHOT));
    EXPECT_EQ(m_Canvas.Pixel(255, 479), SheetColor(GRAPHIC_SHEET_SHOT));

    // A sheet whose surface holds no image: the cleared canvas with the frame.
    cMemoryCanvas empty(CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT);
    empty.Fill(kBefore);
    ASSERT_TRUE(DrawGraphicSheet(empty, GRAPHIC_SHEET_MARK, 34));
    EXPECT_EQ(empty.Pixel(64, 140), GRAPHIC_FRAME_COLOR);
    EXPECT_EQ(empty.Pixel(80, 140), kBlack);
    EXPECT_EQ(empty.Pixel(200, 400), kBlack);
}

TEST_F(GraphicDrawTest, SheetNumbersOutsideTheFiveDrawNothing)
{
    const int32_t sheets[] = {-1, 5, CHIP_BLOCK_COPY};
    for (int32_t s : sheets) {
        EXPECT_FALSE(DrawGraphicSheet(m_Canvas, s, 34)) << s;
        for (int32_t y = 0; y < CHIP_SHEET_HEIGHT; y += 7)
            for (int32_t x = 0; x < CHIP_SHEET_WIDTH; x += 5) ASSERT_EQ(m_Canvas.Pixel(x, y), kBefore) << s;
    }
}

}  // namespace
