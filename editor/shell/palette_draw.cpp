/*
 * Paints one palette window's canvas from a PALETTEDRAW. DrawPalette picks the list and the chip
 * routine by kind and hands both to DrawChips, which places each chip through PaletteCellOrigin.
 * The selection's and the clipboard's frames come last, so they lie on top of the chips. The edit
 * state is only read.
 */
#include "editor/shell/palette_draw.h"

#include "editor/shell/chip_draw.h"
#include "editor/shell/palette_layout.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"

namespace {

template <class T, class F>
void DrawChips(cViewCanvas& canvas, const cVector<T>* lpList, int32_t nFirstRow, F drawChip)
{
    if (!lpList) return;
    const int32_t nFirst = nFirstRow * PALETTE_COLUMNS;
    const int32_t nEnd = nFirst + PALETTE_DRAW_ROWS * PALETTE_COLUMNS;
    // With first row 2 the range is entries 16 to 255; a list of 20 entries ends it after 19 and
    // the rest stays cleared.
    for (int32_t n = nFirst; n < nEnd && n < lpList->Count(); n++) {
        int32_t x = 0, y = 0;
        PaletteCellOrigin(n, nFirstRow, x, y);
        drawChip(canvas, x, y, (*lpList)[n], false);
    }
}

// Every other dot of the cell's outline.
void DottedFrame(cViewCanvas& canvas, int32_t x, int32_t y)
{
    canvas.SetPen(1, PALETTE_FRAME_COLOR);
    // Offset 31 is the last dot of the 32-dot cell, so the right and bottom edges stay off the
    // neighbouring chips.
    const int32_t nLast = PALETTE_CHIP_SIZE - 1;
    for (int32_t i = 0; i < PALETTE_CHIP_SIZE; i += 2) {
        canvas.Line(x + i, y, x + i + 1, y);
        canvas.Line(x + i, y + nLast, x + i + 1, y + nLast);
        canvas.Line(x, y + i, x + 1, y + i);
        canvas.Line(x + nLast, y + i, x + nLast + 1, y + i);
    }
}

}  // namespace

void DrawPalette(cViewCanvas& canvas, const PALETTEDRAW& draw)
{
    canvas.Clear();
    switch (draw.nKind) {
    case PALETTE_BLOCK: DrawChips(canvas, draw.lists.lpBlocks, draw.nFirstRow, DrawBlockChip); break;
    case PALETTE_CHARA: DrawChips(canvas, draw.lists.lpCharas, draw.nFirstRow, DrawCharaChip); break;
    case PALETTE_ITEM: DrawChips(canvas, draw.lists.lpItems, draw.nFirstRow, DrawItemChip); break;
    default: break;
    }
    if (!draw.lpState) return;
    const cStageEditState& state = *draw.lpState;
    int32_t x = 0, y = 0;
    // The source alone is compared, not the kind; -1 means no selection.
    if (state.m_nSelSource == draw.nSource && state.m_nSelIndex != -1) {
        PaletteCellOrigin(state.m_nSelIndex, draw.nFirstRow, x, y);
        canvas.SetPen(2, PALETTE_FRAME_COLOR);
        canvas.Frame(x, y, PALETTE_CHIP_SIZE, PALETTE_CHIP_SIZE);
    }
    if (state.m_bClipValid && state.m_nClipSource == draw.nSource) {
        PaletteCellOrigin(state.m_nClipIndex, draw.nFirstRow, x, y);
        DottedFrame(canvas, x, y);
    }
}
