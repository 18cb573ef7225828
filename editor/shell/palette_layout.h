// The geometry of a palette window: its entries as a grid of 32x32-dot chips, eight to a row,
// drawn from a first row on; the window's client height limited to the rows its entries take
// plus its toolbar and status bar; the scroll range and page of the rows. Plain values; the
// window applies them.
#pragma once
#include <cstdint>

enum { PALETTE_CHIP_SIZE = 32, PALETTE_COLUMNS = 8, PALETTE_DRAW_ROWS = 30 };
// The drawing width (eight chips) and the sizes the window is made with.
enum { PALETTE_DRAW_WIDTH = PALETTE_COLUMNS * PALETTE_CHIP_SIZE, PALETTE_MIN_DRAW_HEIGHT = 32,
       PALETTE_MAX_DRAW_HEIGHT = PALETTE_DRAW_ROWS * PALETTE_CHIP_SIZE };

// Grid rows of a list of that many entries (at least one).
int32_t PaletteRows(int32_t nCount);
// The entry index at a point of the drawing area with that first row shown (it may lie past the
// last entry; a point left of or above the area gives a negative index).
int32_t PaletteEntryFromPoint(int32_t x, int32_t y, int32_t nFirstRow);
// The top-left corner of an entry's chip in the drawing area.
void PaletteCellOrigin(int32_t nIndex, int32_t nFirstRow, int32_t& x, int32_t& y);

struct PALETTELAYOUT {
    int32_t nMaxClientHeight;  // every row of the entries plus toolbar and status bar
    int32_t nClientHeight;     // the client height given, no taller than the maximum
    int32_t nDrawHeight;       // the chips' area of that client height
    int32_t nFirstRow;         // the first row given, moved up when the rows below would not fill
    int32_t nScrollMax;        // the scroll range is 0 .. nScrollMax (the last row)
    int32_t nPage;             // whole rows the drawing area shows
};
// The layout of a window of nCount entries whose client is nClientHeight high and shows rows from
// nFirstRow, with a toolbar and a status bar of those heights.
PALETTELAYOUT CalcPaletteLayout(int32_t nCount, int32_t nClientHeight, int32_t nFirstRow, int32_t nToolbarHeight,
                                int32_t nStatusHeight);
