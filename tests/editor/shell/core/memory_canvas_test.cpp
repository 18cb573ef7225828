#include "tests/editor/shell/core/memory_canvas.h"
#include "tests/support/test_support.h"

namespace {

// The canvas the view tests read: masked copies, nearest-neighbour shrinking, lines without
// their end point, frames with both corners, the grid's closing lines.
TEST(MemoryCanvas, CopiesMaskedAndShrinksNearestNeighbour)
{
    cMemoryCanvas canvas(64, 64);
    cMemorySheet& sheet = canvas.AddSheet(3, 64, 32);
    // Cell (32, 0): index 1 + column where (x + y) is even, transparent elsewhere.
    sheet.Paint([](int32_t x, int32_t y) { return static_cast<uint8_t>((x + y) % 2 == 0 ? 1 + x % 32 : 0); });
    for (int32_t n = 0; n < 256; n++) sheet.m_Colors[n] = 0x1000u + static_cast<VIEWCOLOR>(n);
    canvas.Fill(0xABCDEF);
    canvas.CopyChip(3, 32, 0, 32, 32, 0, 0, 32, 32);
    EXPECT_EQ(canvas.Pixel(0, 0), 0x1001u);
    EXPECT_EQ(canvas.Pixel(1, 0), 0xABCDEFu);  // transparent keeps the target
    EXPECT_EQ(canvas.Pixel(5, 1), 0x1006u);
    // Shrunk to 16 x 16: target (i, j) takes source (2i, 2j), all even sums.
    canvas.CopyChip(3, 32, 0, 32, 32, 40, 40, 16, 16);
    EXPECT_EQ(canvas.Pixel(40, 40), 0x1001u);
    EXPECT_EQ(canvas.Pixel(43, 41), 0x1007u);
    EXPECT_EQ(canvas.Pixel(55, 55), 0x101Fu);
    EXPECT_EQ(canvas.Pixel(56, 56), 0xABCDEFu);
    // Clipped at the canvas edges, a missing sheet draws nothing.
    canvas.CopyChip(3, 0, 0, 32, 32, 50, -10, 32, 32);
    canvas.CopyChip(4, 0, 0, 32, 32, 0, 0, 32, 32);
    int32_t w = 0, h = 0;
    EXPECT_TRUE(canvas.SheetSize(3, w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_FALSE(canvas.SheetSize(4, w, h));
}

TEST(MemoryCanvas, LinesFramesAndGrid)
{
    cMemoryCanvas canvas(40, 40);
    canvas.Line(0, 0, 10, 0);  // no pen yet
    EXPECT_EQ(canvas.Pixel(0, 0), 0u);
    canvas.SetPen(1, 0xFF);
    canvas.Line(2, 3, 6, 3);
    EXPECT_EQ(canvas.Pixel(2, 3), 0xFFu);
    EXPECT_EQ(canvas.Pixel(5, 3), 0xFFu);
    EXPECT_EQ(canvas.Pixel(6, 3), 0u);  // the end point
    canvas.Line(8, 9, 8, -100);         // upward, clipped
    EXPECT_EQ(canvas.Pixel(8, 9), 0xFFu);
    EXPECT_EQ(canvas.Pixel(8, 0), 0xFFu);
    canvas.Frame(10, 10, 5, 4);
    for (int32_t x = 10; x <= 15; x++) EXPECT_EQ(canvas.Pixel(x, 10) & canvas.Pixel(x, 14), 0xFFu) << x;
    for (int32_t y = 10; y <= 14; y++) EXPECT_EQ(canvas.Pixel(10, y) & canvas.Pixel(15, y), 0xFFu) << y;
    EXPECT_EQ(canvas.Pixel(12, 12), 0u);
    // A 2-dot pen covers the line and the row before it.
    canvas.Fill(0);
    canvas.SetPen(2, 0xFF00);
    canvas.Line(0, 20, 5, 20);
    EXPECT_EQ(canvas.Pixel(2, 19), 0xFF00u);
    EXPECT_EQ(canvas.Pixel(2, 20), 0xFF00u);
    EXPECT_EQ(canvas.Pixel(2, 21), 0u);
    // The grid: cell edges and the last column and row.
    canvas.Fill(0);
    canvas.Grid(0, 0, 40, 40, 16, 16, 0xFFFFFF);
    for (int32_t x : {0, 16, 32, 39}) EXPECT_EQ(canvas.Pixel(x, 5), 0xFFFFFFu) << x;
    for (int32_t y : {0, 16, 32, 39}) EXPECT_EQ(canvas.Pixel(5, y), 0xFFFFFFu) << y;
    EXPECT_EQ(canvas.Pixel(20, 20), 0u);
    canvas.Line(1, 1, 5, 1);  // the grid leaves no pen
    EXPECT_EQ(canvas.Pixel(2, 1), 0u);
}

}  // namespace
