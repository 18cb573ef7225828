#include "editor/shell/line_walk.h"
#include "editor/shell/stage_tool_host.h"
#include "editor/shell/stage_view.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/core/memory_canvas.h"
#include "tests/support/test_support.h"

#include <vector>

namespace {

// Sheet colours: block cell d is 0x200000 + d, a small item cell 0x300000 + d, a full item cell
// 0x400000 + d, a mark 0x500000 + m (index 0 transparent everywhere).
VIEWCOLOR BlockColor(int32_t d) { return 0x200000u + static_cast<VIEWCOLOR>(d); }
VIEWCOLOR MiniItemColor(int32_t d) { return 0x300000u + static_cast<VIEWCOLOR>(d); }
VIEWCOLOR FullItemColor(int32_t d) { return 0x400000u + static_cast<VIEWCOLOR>(d); }

// A sheet of 32 x 32 cells, 15 a column, cell d of index d and colour base + d.
void PaintCells(cMemorySheet& sheet, VIEWCOLOR base)
{
    sheet.Paint([&](int32_t x, int32_t y) { return static_cast<uint8_t>(x / 32 * 15 + y / 32); });
    for (int32_t n = 0; n < 256; n++) sheet.m_Colors[n] = base + static_cast<VIEWCOLOR>(n);
}

class cNoHost : public cStageToolHost {
public:
    void PushUndo(int32_t) override {}
    bool IsAllLayersKey() const override { return false; }
};

class StageViewTest : public ::testing::Test {
protected:
    StageViewTest() : m_Canvas(640, 480)
    {
        PaintCells(m_Canvas.AddSheet(CHIP_BLOCK, 256, 480), 0x200000);
        // The item sheet's cells are 64 dots apart, the small sheet's 16 x 16 cells 32 apart.
        cMemorySheet& item = m_Canvas.AddSheet(CHIP_ITEM, 512, 480);
        item.Paint([](int32_t x, int32_t y) { return static_cast<uint8_t>(x / 64 * 15 + y / 32); });
        for (int32_t n = 0; n < 256; n++) item.m_Colors[n] = FullItemColor(n);
        cMemorySheet& mini = m_Canvas.AddSheet(CHIP_ITEM_MINI, 256, 240);
        mini.Paint([](int32_t x, int32_t y) { return static_cast<uint8_t>(x % 32 < 16 ? x / 32 * 15 + y / 16 : 0); });
        for (int32_t n = 0; n < 256; n++) mini.m_Colors[n] = MiniItemColor(n);
        m_Stage.SetDefault();
        m_Stage.m_bLimitLeft = m_Stage.m_bLimitRight = m_Stage.m_bLimitTop = m_Stage.m_bLimitBottom = 0;
        m_State.Reset();
        m_State.m_bStageOpen = 1;
        m_State.m_nPenMode = PEN_FILL;  // a 32 x 32 frame at the cursor
        m_State.m_nCursorX = m_State.m_nCursorY = 0;
    }
    void SetSize(int32_t w, int32_t h) { ASSERT_EQ(m_Stage.SetSize(w, h, 0, 0), 1); }
    void PutBlock(int32_t x, int32_t y, int32_t d) { m_Stage.m_vBlock[m_Stage.CellIndex(x, y)].m_nGraphic = static_cast<int16_t>(d); }
    void PutItem(int32_t x, int32_t y, int32_t d)
    {
        cEdItem& item = m_Stage.m_vItem[m_Stage.CellIndex(x, y)];
        item.m_nGraphicKind = 2;
        item.m_nGraphic = static_cast<int16_t>(d);
    }
    void Draw(int32_t nScrollX = 0, int32_t nScrollY = 0, bool bAllLayers = false)
    {
        m_View = {640, 480, nScrollX, nScrollY};
        DrawStageView(m_Canvas, {&m_Stage, &m_State, m_View, bAllLayers});
    }
    int32_t Count(VIEWCOLOR color) const
    {
        int32_t n = 0;
        for (int32_t y = 0; y < m_Canvas.Height(); y++)
            for (int32_t x = 0; x < m_Canvas.Width(); x++) n += m_Canvas.Pixel(x, y) == color;
        return n;
    }
    // A pixel inside the cell at the view cell (j, i), clear of grid, frames and the item quarter.
    VIEWCOLOR CellPixel(int32_t j, int32_t i) const { return m_Canvas.Pixel(32 * j + 8, 32 * i + 22); }

    cMemoryCanvas m_Canvas;
    cEdStage m_Stage;
    cStageEditState m_State;
    STAGEVIEW m_View{};
};

TEST_F(StageViewTest, CentreLinesOutlineTheMiddleCellOfTheScreen)
{
    SetSize(40, 30);
    m_State.m_nCursorX = 2;  // the cursor frame far from the lines
    Draw();
    for (int32_t y = 0; y < 480; y++) {
        ASSERT_EQ(m_Canvas.Pixel(304, y), VIEW_CENTRE_COLOR) << y;
        ASSERT_EQ(m_Canvas.Pixel(336, y), VIEW_CENTRE_COLOR) << y;
    }
    for (int32_t x = 0; x < 640; x++) {
        ASSERT_EQ(m_Canvas.Pixel(x, 224), VIEW_CENTRE_COLOR) << x;
        ASSERT_EQ(m_Canvas.Pixel(x, 256), VIEW_CENTRE_COLOR) << x;
    }
    // One dot wide: nothing else has the colour.
    EXPECT_EQ(Count(VIEW_CENTRE_COLOR), 2 * 480 + 2 * 640 - 4);
}

TEST_F(StageViewTest, ScrollLimitLinesLieJustOutsideTheirCells)
{
    struct {
        const char* lpName;
        int32_t nSide;  // 0 left, 1 right, 2 top, 3 bottom
        int32_t nCell;
        int32_t nAt;    // the line's x or y; -1: off the view
    } const cases[] = {
        {"left one cell in", 0, 6, 31},  {"left at the view's edge", 0, 5, -1}, {"right", 1, 8, 32 * 4 + 1},
        {"top", 2, 5, 63},               {"bottom", 3, 6, 32 * 4 + 1},          {"top at the view's edge", 2, 3, -1},
        // Damaged stage data: far off the view, nothing drawn and nothing overflows.
        {"right at the largest number", 1, INT32_MAX, -1}, {"top at the smallest number", 2, INT32_MIN, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        SetSize(40, 30);
        m_Stage.m_bLimitLeft = c.nSide == 0;
        m_Stage.m_bLimitRight = c.nSide == 1;
        m_Stage.m_bLimitTop = c.nSide == 2;
        m_Stage.m_bLimitBottom = c.nSide == 3;
        m_Stage.m_nLimitLeft = m_Stage.m_nLimitRight = m_Stage.m_nLimitTop = m_Stage.m_nLimitBottom = c.nCell;
        m_State.m_nCursorX = 30;  // the cursor frame off the view
        Draw(5, 3);
        if (c.nAt < 0) {
            EXPECT_EQ(Count(VIEW_LIMIT_COLOR), 0);
            continue;
        }
        const bool bVertical = c.nSide < 2;
        EXPECT_EQ(Count(VIEW_LIMIT_COLOR), bVertical ? 480 : 640);
        for (int32_t t = 0; t < (bVertical ? 480 : 640); t++)
            ASSERT_EQ(bVertical ? m_Canvas.Pixel(c.nAt, t) : m_Canvas.Pixel(t, c.nAt), VIEW_LIMIT_COLOR) << t;
    }
    // Switched off: no line.
    m_Stage.m_bLimitLeft = m_Stage.m_bLimitRight = m_Stage.m_bLimitTop = m_Stage.m_bLimitBottom = 0;
    Draw(5, 3);
    EXPECT_EQ(Count(VIEW_LIMIT_COLOR), 0);
}

TEST_F(StageViewTest, AnItemOverABlockShowsHalfSizeInTheUpperRightQuarter)
{
    SetSize(40, 30);
    PutBlock(3, 2, 17);
    PutItem(3, 2, 31);
    m_State.m_nCursorX = 30;
    Draw(1, 1);
    // View cell (2, 1): dots 64 .. 95, 32 .. 63; the grid on x 64 and y 32.
    for (int32_t y = 33; y < 64; y++)
        for (int32_t x = 65; x < 96; x++) {
            const bool bQuarter = x >= 80 && y < 48;
            ASSERT_EQ(m_Canvas.Pixel(x, y), bQuarter ? MiniItemColor(31) : BlockColor(17)) << x << "," << y;
        }
    EXPECT_EQ(Count(FullItemColor(31)), 0);
    // An item alone leaves the rest of its cell black.
    m_Stage.m_vBlock[m_Stage.CellIndex(3, 2)].m_nGraphic = 0;
    Draw(1, 1);
    EXPECT_EQ(m_Canvas.Pixel(85, 40), MiniItemColor(31));
    EXPECT_EQ(m_Canvas.Pixel(70, 40), 0u);
    EXPECT_EQ(m_Canvas.Pixel(85, 55), 0u);
}

TEST_F(StageViewTest, AStageSmallerThanTheViewIsBlackAroundItWithTheGrid)
{
    SetSize(5, 4);
    for (int32_t y = 0; y < 4; y++)
        for (int32_t x = 0; x < 5; x++) PutBlock(x, y, 1 + x + 5 * y);
    Draw();  // the cursor frame on cell (0, 0)
    for (int32_t i = 0; i < 15; i++)
        for (int32_t j = 0; j < 20; j++) {
            SCOPED_TRACE(testing::Message() << "view cell " << j << "," << i);
            if (j < 5 && i < 4) {
                EXPECT_EQ(CellPixel(j, i), BlockColor(1 + j + 5 * i));
                continue;
            }
            // Outside the stage: black inside the cell, white on its grid lines (away from the
            // centre lines on y 224 and 256).
            if (i == 7 || i == 8) continue;
            EXPECT_EQ(CellPixel(j, i), 0u);
            EXPECT_EQ(m_Canvas.Pixel(32 * j, 32 * i + 20), VIEW_GRID_COLOR);
            EXPECT_EQ(m_Canvas.Pixel(32 * j + 20, 32 * i), VIEW_GRID_COLOR);
        }
    // The grid's closing lines on the view's last column and row.
    EXPECT_EQ(m_Canvas.Pixel(639, 100), VIEW_GRID_COLOR);
    EXPECT_EQ(m_Canvas.Pixel(100, 479), VIEW_GRID_COLOR);
}

TEST_F(StageViewTest, WithoutAnOpenStageTheViewIsBlack)
{
    SetSize(5, 4);
    PutBlock(0, 0, 1);
    m_Canvas.Fill(0xFFFFFF);
    m_State.m_bStageOpen = 0;
    Draw();
    EXPECT_EQ(Count(0), 640 * 480);
    m_Canvas.Fill(0xFFFFFF);
    DrawStageView(m_Canvas, {nullptr, &m_State, {640, 480, 0, 0}, false});
    EXPECT_EQ(Count(0), 640 * 480);
}

TEST_F(StageViewTest, LayersShowTheScrolledCellsAndThePartlyVisibleOnes)
{
    SetSize(512, 512);
    PutBlock(483, 300, 5);   // view cell (3, 2) at scroll (480, 298)
    PutBlock(479, 298, 7);   // left of the view
    m_State.m_nCursorX = 0;
    m_View = {630, 470, 480, 298};
    DrawStageView(m_Canvas, {&m_Stage, &m_State, m_View, false});
    EXPECT_EQ(CellPixel(3, 2), BlockColor(5));
    EXPECT_EQ(Count(BlockColor(7)), 0);
    // A 630-dot view shows 19 whole columns and the 20th in part (drawn; the canvas clips it).
    PutBlock(499, 299, 8);
    PutBlock(500, 299, 10);  // past the view's last column
    DrawStageView(m_Canvas, {&m_Stage, &m_State, m_View, false});
    EXPECT_EQ(m_Canvas.Pixel(19 * 32 + 8, 32 + 22), BlockColor(8));
    EXPECT_EQ(Count(BlockColor(10)), 0);
    // The last cells of the stage at the end of the scroll range.
    PutBlock(511, 511, 9);
    m_View = {640, 480, 492, 497};
    DrawStageView(m_Canvas, {&m_Stage, &m_State, m_View, false});
    EXPECT_EQ(CellPixel(19, 14), BlockColor(9));
}

TEST_F(StageViewTest, ToolOutlinesTakeThePenModesColourAndSize)
{
    SetSize(40, 30);
    m_State.m_nCursorX = 3;
    m_State.m_nCursorY = 2;
    // Point pen: a frame of the brush's size at the cursor, 2 dots wide.
    m_State.m_nPenMode = PEN_NORMAL;
    m_State.m_nBrushWidth = 2;
    m_State.m_nBrushHeight = 3;
    Draw(1, 0);
    EXPECT_EQ(m_Canvas.Pixel(64 + 10, 64), VIEW_PEN_COLOR);
    EXPECT_EQ(m_Canvas.Pixel(64 + 10, 63), VIEW_PEN_COLOR);
    EXPECT_EQ(m_Canvas.Pixel(64 + 64, 64 + 50), VIEW_PEN_COLOR);       // right edge 2 cells on
    EXPECT_EQ(m_Canvas.Pixel(64 + 50, 64 + 96), VIEW_PEN_COLOR);       // bottom edge 3 cells down
    EXPECT_EQ(m_Canvas.Pixel(64 + 32, 64 + 50), VIEW_GRID_COLOR);      // no frame inside
    // Range mode while dragging: a frame from the range start to the cursor in the range colour.
    m_State.m_nPenMode = PEN_MODE_RANGE;
    m_State.m_bDragging = 1;
    m_State.m_nRangeStartX = 6;
    m_State.m_nRangeStartY = 4;
    Draw(1, 0);
    EXPECT_EQ(Count(VIEW_PEN_COLOR), 0);
    EXPECT_EQ(m_Canvas.Pixel(64 + 10, 64), VIEW_RANGE_COLOR);          // top-left corner (3, 2)
    EXPECT_EQ(m_Canvas.Pixel(192, 64 + 40), VIEW_RANGE_COLOR);         // right edge after cell 6
    EXPECT_EQ(m_Canvas.Pixel(100, 160), VIEW_RANGE_COLOR);             // bottom edge after row 4
    EXPECT_EQ(m_Canvas.Pixel(160, 64 + 40), VIEW_GRID_COLOR);
    // Range mode without a drag: no outline.
    m_State.m_bDragging = 0;
    Draw(1, 0);
    EXPECT_EQ(Count(VIEW_RANGE_COLOR), 0);
}

TEST_F(StageViewTest, TheLinePreviewShowsTheCellsTheLinePenPlaces)
{
    SetSize(40, 30);
    m_State.m_nPenMode = PEN_LINE;
    m_State.m_nPen = PEN_LINE;
    m_State.m_nBrushWidth = 2;
    m_State.m_nBrushHeight = 1;
    m_State.m_vBrushBlock.assign(2, cEdBlock());
    m_State.m_vBrushBlock[0].m_nGraphic = 40;
    m_State.m_vBrushBlock[1].m_nGraphic = 41;
    m_State.m_nCursorX = 2;
    m_State.m_nCursorY = 3;
    cNoHost host;
    cEdStage placed;
    placed.SetDefault();
    ASSERT_EQ(placed.SetSize(40, 30, 0, 0), 1);
    PenLine(host, m_State, placed, STAGE_LBUTTON_DOWN, STAGE_BUTTON_LEFT);
    m_State.m_nCursorX = 15;
    m_State.m_nCursorY = 9;
    Draw();
    PenLine(host, m_State, placed, STAGE_LBUTTON_UP, 0);
    int32_t nPlaced = 0;
    for (int32_t y = 0; y < 15; y++)
        for (int32_t x = 0; x < 20; x++) {
            const int32_t d = placed.m_vBlock[placed.CellIndex(x, y)].m_nGraphic;
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(CellPixel(x, y), d ? BlockColor(d) : 0u);
            // Each placed cell framed in the pen colour.
            if (d) {
                EXPECT_EQ(m_Canvas.Pixel(32 * x + 16, 32 * y), VIEW_PEN_COLOR);
            }
            nPlaced += d != 0;
        }
    EXPECT_GT(nPlaced, 8);
    // Without the drag only the cursor cell's frame.
    m_State.m_bDragging = 0;
    Draw();
    EXPECT_EQ(Count(BlockColor(40)) + Count(BlockColor(41)), 0);
}

TEST_F(StageViewTest, TheRectanglePreviewTilesTheBrushFromItsTopLeft)
{
    SetSize(40, 30);
    m_State.m_nPenMode = PEN_RECT;
    m_State.m_bDragging = 1;
    m_State.m_nLayer = 0;
    m_State.m_nBrushWidth = 2;
    m_State.m_nBrushHeight = 2;
    m_State.m_vBrushBlock.assign(4, cEdBlock());
    for (int32_t n = 0; n < 4; n++) m_State.m_vBrushBlock[n].m_nGraphic = static_cast<int16_t>(50 + n);
    // Dragged from (6, 5) up and left to (2, 1): the rectangle (2, 1) .. (6, 5).
    m_State.m_nRectX = 6;
    m_State.m_nRectY = 5;
    m_State.m_nCursorX = 2;
    m_State.m_nCursorY = 1;
    Draw();
    for (int32_t y = 0; y < 8; y++)
        for (int32_t x = 0; x < 9; x++) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool bInside = x >= 2 && x <= 6 && y >= 1 && y <= 5;
            EXPECT_EQ(CellPixel(x, y), bInside ? BlockColor(50 + (x - 2) % 2 + (y - 1) % 2 * 2) : 0u);
        }
    // One frame around the whole rectangle, none between its cells.
    EXPECT_EQ(m_Canvas.Pixel(64 + 10, 32), VIEW_PEN_COLOR);
    EXPECT_EQ(m_Canvas.Pixel(224, 100), VIEW_PEN_COLOR);
    EXPECT_EQ(m_Canvas.Pixel(100, 192), VIEW_PEN_COLOR);
    EXPECT_NE(m_Canvas.Pixel(96, 100), VIEW_PEN_COLOR);
    EXPECT_NE(m_Canvas.Pixel(100, 96), VIEW_PEN_COLOR);
}

TEST_F(StageViewTest, ABrushSmallerThanItsSizeDrawsOnlyTheCellsItHas)
{
    // A brush size restored for a layer whose brush holds fewer cells.
    SetSize(40, 30);
    m_State.m_nPenMode = PEN_RECT;
    m_State.m_bDragging = 1;
    m_State.m_nLayer = 2;
    m_State.m_nBrushWidth = 3;
    m_State.m_nBrushHeight = 3;
    m_State.m_vBrushItem.assign(1, cEdItem());
    m_State.m_vBrushItem[0].m_nGraphicKind = 2;
    m_State.m_vBrushItem[0].m_nGraphic = 3;
    m_State.m_nRectX = m_State.m_nRectY = 0;
    m_State.m_nCursorX = m_State.m_nCursorY = 2;
    Draw();
    // Only cell (0, 0) takes brush index 0; its top row lies under the rectangle's frame.
    EXPECT_EQ(Count(MiniItemColor(3)), 15 * 16);
    // With the all-layers key every layer's brush is asked for its cell n, items half size.
    m_State.m_vBrushBlock.assign(1, cEdBlock());
    m_State.m_vBrushBlock[0].m_nGraphic = 9;
    Draw(0, 0, true);
    EXPECT_EQ(Count(MiniItemColor(3)), 15 * 16);
    EXPECT_EQ(CellPixel(0, 0), BlockColor(9));
    EXPECT_EQ(CellPixel(1, 1), 0u);
}

TEST(StageStatusText, NamesTheCursorCell)
{
    cStageEditState state;
    state.m_nCursorX = 12;
    state.m_nCursorY = 345;
    EXPECT_EQ(StageStatusText(state), "座標 (12,345)");
}

TEST(WalkLineCells, VisitsTheLinePensCells)
{
    std::vector<std::pair<int32_t, int32_t>> cells;
    auto collect = [&](int32_t x, int32_t y, int32_t nStep) {
        EXPECT_EQ(nStep, static_cast<int32_t>(cells.size()));
        cells.emplace_back(x, y);
    };
    // A long line stops after its 200th cell.
    EXPECT_EQ(WalkLineCells(0, 0, 300, 0, 200, collect), 200);
    ASSERT_EQ(cells.size(), 200u);
    for (int32_t i = 0; i < 200; i++) EXPECT_EQ(cells[i], std::make_pair(i, 0));
    // One cell for a click without a drag.
    cells.clear();
    EXPECT_EQ(WalkLineCells(4, 5, 4, 5, 200, collect), 1);
    EXPECT_EQ(cells, (std::vector<std::pair<int32_t, int32_t>>{{4, 5}}));
    // Up and left: one cell a step along the longer axis, both ends included.
    cells.clear();
    WalkLineCells(6, 4, 0, 1, 200, collect);
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells.front(), std::make_pair(6, 4));
    EXPECT_EQ(cells.back(), std::make_pair(0, 1));
    for (size_t i = 1; i < cells.size(); i++) {
        EXPECT_EQ(cells[i].first, cells[i - 1].first - 1);
        EXPECT_LE(cells[i - 1].second - cells[i].second, 1);
    }
}

}  // namespace
