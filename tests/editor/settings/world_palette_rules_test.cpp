// What the world map palettes decide without a window: the chip under a click of the chip palette
// with its scroll row, the rows its scroll bar covers, and what picking a chip or a template leaves
// in the edit state.
#include "editor/settings/world_edit_state.h"
#include "editor/settings/world_palette_rules.h"

#include <gtest/gtest.h>

#include <memory>

TEST(WorldPaletteRules, ChipUnderAClickAddsTheScrollRow)
{
    struct CASE {
        int32_t x, y, nScrollRow, nChip;
    } cases[] = {
        {40, 40, 0, 6},   {0, 0, 0, 0},     {159, 63, 0, 9},  {100, 40, 0, 8}, {40, 40, 2, 16},
        {31, 31, 1, 5},   {160, 0, 0, -1},  {-1, 5, 0, -1},   {5, -1, 0, -1},  {40, 40, -3, 6},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(ChipAtPoint(c.x, c.y, c.nScrollRow), c.nChip) << c.x << "," << c.y << " row " << c.nScrollRow;
}

TEST(WorldPaletteRules, ScrollBarRowsAndPage)
{
    const int32_t rows[][2] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {7, 2}, {10, 2}, {11, 3}, {17, 4}};
    for (const auto& r : rows) EXPECT_EQ(ChipPaletteRows(r[0]), r[1]) << r[0] << " chips";
    const int32_t pages[][2] = {{64, 2}, {63, 1}, {32, 1}, {20, 1}, {0, 1}};
    for (const auto& p : pages) EXPECT_EQ(ChipPalettePageRows(p[0]), p[1]) << p[0] << " dots";
}

TEST(WorldPaletteRules, PickingAChipMakesItTheOnlyBrushCell)
{
    auto state = std::make_unique<cWorldMapEditState>();
    state->m_nBrush[0][1] = 4;
    state->m_nBrush[1][0] = 4;
    state->m_nBrushWidth = 2;
    state->m_nBrushHeight = 3;
    PickWorldChip(*state, 7);
    EXPECT_EQ(state->m_nSelected, 7);
    EXPECT_EQ(state->m_nBrush[0][0], 7);
    EXPECT_EQ(state->m_nBrushWidth, 1);
    EXPECT_EQ(state->m_nBrushHeight, 1);
    EXPECT_EQ(state->m_nBrush[0][1], 4) << "the rest of a picked range stays, outside the brush";
}

// A template row copies the template and brushes 1 x 1; no template (none, the append row, an
// index the palette lacks) brushes 0 x 0 and keeps the last copy. The map counts as modified.
TEST(WorldPaletteRules, SelectingATemplate)
{
    cVector<cEdWorldEvent> palette(2);
    palette[0].m_strName = "森";
    palette[1].m_strName = "城";
    palette[1].m_nX = 3;
    auto state = std::make_unique<cWorldMapEditState>();
    struct CASE {
        int32_t nRow, nIndex, nSelected, nBrush;
        const char* lpTemplate;
    } cases[] = {{1, 1, 1, 1, "城"}, {2, -1, -1, 0, "城"}, {-1, -1, -1, 0, "城"}, {0, 0, 0, 1, "森"}, {5, 5, -1, 0, "森"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nRow);
        int32_t bModified = 0;
        SelectWorldTemplate(*state, palette, c.nRow, c.nIndex, bModified);
        EXPECT_EQ(bModified, 1);
        EXPECT_EQ(state->m_nListRow, c.nRow);
        EXPECT_EQ(state->m_nSelected, c.nSelected);
        EXPECT_EQ(state->m_nBrushWidth, c.nBrush);
        EXPECT_EQ(state->m_nBrushHeight, c.nBrush);
        EXPECT_EQ(state->m_Template.m_strName, c.lpTemplate);
    }
    palette[0].m_strName = "変更";
    EXPECT_EQ(state->m_Template.m_strName, "森") << "a copy, not the palette's entry";
}

TEST(WorldPaletteRules, RowTextIsTheTemplateName)
{
    cEdWorldEvent e;
    e.m_strName = "ワールド１";
    std::string s;
    WorldTemplateRowText(s, 0, e);
    EXPECT_EQ(s, "ワールド１");
}
