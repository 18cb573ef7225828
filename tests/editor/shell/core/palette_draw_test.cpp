#include "editor/shell/palette_draw.h"

#include "model/editor/stage_edit_state.h"
#include "model/palette/block.h"
#include "tests/editor/shell/core/memory_canvas.h"

#include <gtest/gtest.h>

namespace {

constexpr VIEWCOLOR kChip = 0x0000FF;
constexpr VIEWCOLOR kWhite = PALETTE_FRAME_COLOR;

// 20 blocks of a one-colour sheet (entry 5 has no graphic) in a window showing rows from 1 on.
class PaletteDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cMemorySheet& sheet = m_Canvas.AddSheet(CHIP_BLOCK, 256, 480);
        sheet.Paint([](int32_t, int32_t) { return uint8_t{1}; });
        sheet.m_Colors[1] = kChip;
        for (int32_t n = 0; n < 20; n++) {
            cEdBlock block;
            block.m_nGraphic = n == 13 ? 0 : 1;
            m_vBlocks.push_back(block);
        }
        m_draw.lists.lpBlocks = &m_vBlocks;
        m_draw.nSource = 0;
        m_draw.nKind = PALETTE_BLOCK;
        m_draw.nFirstRow = 1;
        m_draw.lpState = &m_state;
        m_state.m_nSelIndex = -1;
    }

    cMemoryCanvas m_Canvas{256, 96};
    cEdBlockList m_vBlocks;
    cStageEditState m_state;
    PALETTEDRAW m_draw = {};
};

TEST_F(PaletteDrawTest, ChipsFromTheFirstRowToTheEndOfTheList)
{
    m_Canvas.Fill(0x123456);
    DrawPalette(m_Canvas, m_draw);
    struct Case {
        int32_t x, y;
        VIEWCOLOR color;
    };
    const Case cases[] = {
        {0, 0, kChip},      // entry 8
        {255, 31, kChip},   // entry 15
        {5 * 32 + 4, 4, 0}, // entry 13: no graphic
        {3 * 32 + 4, 36, kChip},  // entry 19, the last
        {4 * 32 + 4, 36, 0},      // past the end
        {4, 70, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(m_Canvas.Pixel(c.x, c.y), c.color) << c.x << "," << c.y;
}

TEST_F(PaletteDrawTest, FramesOfSelectionAndClipboardOnlyInTheirSourcesWindow)
{
    m_state.m_nSelSource = 0;
    m_state.m_nSelIndex = 9;   // second chip of the top row shown
    m_state.m_bClipValid = 1;
    m_state.m_nClipSource = 0;
    m_state.m_nClipIndex = 10;
    DrawPalette(m_Canvas, m_draw);
    EXPECT_EQ(m_Canvas.Pixel(32, 16), kWhite);
    EXPECT_EQ(m_Canvas.Pixel(48, 16), kChip);
    EXPECT_EQ(m_Canvas.Pixel(64, 0), kWhite);  // dotted: every other dot
    EXPECT_EQ(m_Canvas.Pixel(65, 0), kChip);
    EXPECT_EQ(m_Canvas.Pixel(66, 0), kWhite);
    EXPECT_EQ(m_Canvas.Pixel(95, 30), kWhite);
    EXPECT_EQ(m_Canvas.Pixel(95, 31), kChip);

    m_draw.nSource = 1;  // the twin of the other source draws neither
    DrawPalette(m_Canvas, m_draw);
    EXPECT_EQ(m_Canvas.Pixel(32, 16), kChip);
    EXPECT_EQ(m_Canvas.Pixel(64, 0), kChip);

    m_draw.nSource = 0;
    m_state.m_nSelIndex = -1;  // after a range pick-up
    m_state.m_bClipValid = 0;
    DrawPalette(m_Canvas, m_draw);
    EXPECT_EQ(m_Canvas.Pixel(32, 16), kChip);
    EXPECT_EQ(m_Canvas.Pixel(64, 0), kChip);
}

}  // namespace
