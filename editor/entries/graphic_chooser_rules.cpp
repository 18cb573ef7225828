#include "editor/entries/graphic_chooser_rules.h"

#include "editor/shell/chip_draw.h"

namespace {

const int32_t kSheetSurfaces[GRAPHIC_SHEET_COUNT] = {CHIP_BLOCK_COPY, CHIP_CHARA_STRIP, CHIP_ITEM_STRIP,
                                                     CHIP_SHOT_CELLS, CHIP_MARK_COPY};

}  // namespace

int32_t GraphicCellAt(int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= CHIP_SHEET_WIDTH || y >= CHIP_SHEET_HEIGHT) return GRAPHIC_NO_CELL;
    return (x / CHIP_CELL) * GRAPHIC_ROWS + y / CHIP_CELL;
}

bool GraphicCellCorner(int32_t nCell, int32_t& x, int32_t& y)
{
    if (nCell < 0 || nCell >= GRAPHIC_CELL_COUNT) return false;
    x = (nCell / GRAPHIC_ROWS) * CHIP_CELL;
    y = (nCell % GRAPHIC_ROWS) * CHIP_CELL;
    return true;
}

int32_t GraphicKindSheet(int32_t nGraphicKind)
{
    switch (nGraphicKind) {
    case CHIP_KIND_CHARA:
        return GRAPHIC_SHEET_CHARA;
    case CHIP_KIND_ITEM:
        return GRAPHIC_SHEET_ITEM;
    case CHIP_KIND_SHOT:
        return GRAPHIC_SHEET_SHOT;
    case CHIP_KIND_CHARA_EXC:
        return GRAPHIC_NO_SHEET;
    default:
        return GRAPHIC_SHEET_BLOCK;
    }
}

int32_t GraphicSheetSurface(int32_t nSheet)
{
    return nSheet >= 0 && nSheet < GRAPHIC_SHEET_COUNT ? kSheetSurfaces[nSheet] : -1;
}

bool DrawGraphicSheet(cViewCanvas& canvas, int32_t nSheet, int32_t nCell)
{
    const int32_t nSurface = GraphicSheetSurface(nSheet);
    if (nSurface < 0) return false;
    canvas.Clear();
    int32_t w = 0, h = 0;
    if (canvas.SheetSize(nSurface, w, h)) canvas.CopyChip(nSurface, 0, 0, w, h, 0, 0, w, h);
    int32_t x = 0, y = 0;
    if (GraphicCellCorner(nCell, x, y)) {
        canvas.SetPen(GRAPHIC_FRAME_WIDTH, GRAPHIC_FRAME_COLOR);
        canvas.Frame(x, y, CHIP_CELL, CHIP_CELL);
    }
    return true;
}
