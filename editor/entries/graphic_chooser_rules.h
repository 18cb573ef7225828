// The graphic chooser without a window: its five picture sheets of 8 columns by 15 rows of 32 x 32
// cells (numbered column by column), the sheet that a graphic kind opens, the chip surface behind
// each sheet, and the picture itself: the sheet with a white frame around the cell under the
// pointer. Points off the sheet have no cell, so a chosen number is always 0 to 119.
#pragma once
#include "editor/shell/view_canvas.h"
#include "model/flow/param_layout.h"

#include <cstdint>

// The sheets: 0 blocks, 1 characters, 2 items, 3 shots (GRAPHIC_SHEET_SHOT of param_layout.h, the
// sheet row that the graphic change command names), 4 marks.
enum {
    GRAPHIC_SHEET_BLOCK = 0,
    GRAPHIC_SHEET_CHARA = 1,
    GRAPHIC_SHEET_ITEM = 2,
    GRAPHIC_SHEET_MARK = 4,
    GRAPHIC_SHEET_COUNT = 5,
    GRAPHIC_NO_SHEET = -1,
};
enum {
    GRAPHIC_COLUMNS = CHIP_SHEET_WIDTH / CHIP_CELL,  // 8
    GRAPHIC_ROWS = CHIP_SHEET_HEIGHT / CHIP_CELL,    // 15
    GRAPHIC_CELL_COUNT = GRAPHIC_COLUMNS * GRAPHIC_ROWS,
    GRAPHIC_NO_CELL = -1,
};
// The frame around the cell under the pointer: white, 2 dots wide.
enum : uint32_t { GRAPHIC_FRAME_COLOR = 0x00FFFFFF };
enum { GRAPHIC_FRAME_WIDTH = 2 };

// The cell at the point (x, y) of the picture: (x div 32) * 15 + (y div 32); GRAPHIC_NO_CELL for a
// point off the 256 x 480 sheet.
int32_t GraphicCellAt(int32_t x, int32_t y);

// The top-left corner of a cell's 32 x 32 square: ((cell div 15) * 32, (cell mod 15) * 32). False
// for a number outside 0 to 119 (the corner is then left alone).
bool GraphicCellCorner(int32_t nCell, int32_t& x, int32_t& y);

// The sheet that the chooser shows for an entry's graphic kind (CHIP_KIND_...): characters, items
// and shots their own sheets, the special bitmap none (GRAPHIC_NO_SHEET: no chooser), every other
// kind the blocks.
int32_t GraphicKindSheet(int32_t nGraphicKind);

// The chip surface (CHIP_... of chip_sheets.h) that a sheet shows, or -1 for a number outside 0 to 4.
int32_t GraphicSheetSurface(int32_t nSheet);

// The chooser's picture: the canvas cleared, the sheet's surface copied to (0, 0) in its own size,
// then the frame around the cell (none for GRAPHIC_NO_CELL). False, with nothing drawn, for a sheet
// number outside 0 to 4.
bool DrawGraphicSheet(cViewCanvas& canvas, int32_t nSheet, int32_t nCell);
