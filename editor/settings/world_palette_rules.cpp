/*
 * Integer arithmetic for the chip palette's rows and hit test, and the two writers of the edit
 * state's selection: index and brush size change together, so painting never meets a new index
 * with an old size.
 */
#include "editor/settings/world_palette_rules.h"

#include "editor/settings/world_edit_state.h"

int32_t ChipPaletteRows(int32_t nChips)
{
    if (nChips <= 0) return 0;
    // Rounds up so that a part-filled last row counts: 11 chips give (11 + 4) / 5 = 3 rows.
    return (nChips + CHIP_PALETTE_COLUMNS - 1) / CHIP_PALETTE_COLUMNS;
}

int32_t ChipPalettePageRows(int32_t nViewHeight)
{
    const int32_t nRows = nViewHeight / CHIP_PALETTE_CELL;
    return nRows > 0 ? nRows : 1;
}

int32_t ChipAtPoint(int32_t x, int32_t y, int32_t nScrollRow)
{
    if (x < 0 || y < 0 || x >= CHIP_PALETTE_WIDTH) return -1;
    const int32_t nRow = y / CHIP_PALETTE_CELL + (nScrollRow > 0 ? nScrollRow : 0);
    // With x 70, y 40 and scroll row 2 the row is 1 + 2 = 3 and the column 2, giving chip 2 + 5 *
    // 3 = 17.
    return x / CHIP_PALETTE_CELL + CHIP_PALETTE_COLUMNS * nRow;
}

void PickWorldChip(cWorldMapEditState& state, int32_t nChip)
{
    state.m_nSelected = nChip;
    state.m_nBrush[0][0] = nChip;
    state.m_nBrushWidth = 1;
    state.m_nBrushHeight = 1;
}

void WorldTemplateRowText(std::string& strText, int32_t, const cEdWorldEvent& event) { strText = event.m_strName; }

void SelectWorldTemplate(cWorldMapEditState& state, const cVector<cEdWorldEvent>& palette, int32_t nListRow,
                         int32_t nIndex, int32_t& bWorldMapModified)
{
    state.m_nListRow = nListRow;
    if (nIndex < 0 || nIndex >= palette.Count()) {
        state.m_nSelected = -1;
        state.m_nBrushWidth = 0;
        state.m_nBrushHeight = 0;
    } else {
        state.m_nSelected = nIndex;
        state.m_Template = palette[nIndex];
        state.m_nBrushWidth = 1;
        state.m_nBrushHeight = 1;
    }
    bWorldMapModified = 1;
}
