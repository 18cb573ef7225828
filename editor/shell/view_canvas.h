// What the stage view and the entry chips are drawn onto: the Editor's off-screen surface
// (gdi_canvas.h) or, in tests and timings, a memory canvas of plain pixels. Colours are
// COLORREF values (0x00BBGGRR).
#pragma once
#include "editor/shell/chip_sheets.h"

#include <cstdint>

// Sheet numbers of the chip copies: 0 .. 31 the chip surfaces (CHIP_...), from
// CHARA_EXC_SHEET_BASE on the character-exception surfaces (2i stored, 2i + 1 mirrored).
enum { CHARA_EXC_SHEET_BASE = CHIP_SURFACE_COUNT };
inline int32_t CharaExcSheet(int32_t nSurface) { return CHARA_EXC_SHEET_BASE + nSurface; }

// A colour as COLORREF: red in the low byte.
using VIEWCOLOR = uint32_t;

class cViewCanvas {
public:
    virtual ~cViewCanvas() = default;

    // The whole target black.
    virtual void Clear() = 0;
    // The size of a sheet in dots; false when the sheet does not exist or holds no image.
    virtual bool SheetSize(int32_t nSheet, int32_t& nWidth, int32_t& nHeight) const = 0;
    // A masked copy of the sheet's rectangle (sx, sy, sw, sh) to the target's (dx, dy, dw, dh),
    // stretched when the sizes differ. The caller keeps the source inside the sheet.
    virtual void CopyChip(int32_t nSheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy,
                          int32_t dw, int32_t dh) = 0;
    // A solid pen of the width and colour for the lines and frames that follow.
    virtual void SetPen(int32_t nWidth, VIEWCOLOR color) = 0;
    // A line with the pen; the end point is not drawn.
    virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // The outline of the rectangle (x, y) to (x + w, y + h), both corners drawn.
    virtual void Frame(int32_t x, int32_t y, int32_t w, int32_t h) = 0;
    // Grid lines of the cell size in a 1-dot pen of the colour over the rectangle: every cell
    // edge from x (y) on and the last column (row) of the rectangle. Leaves no pen set.
    virtual void Grid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t nCellWidth, int32_t nCellHeight,
                      VIEWCOLOR color) = 0;
    // The rectangle (x, y, w, h) filled with the colour.
    virtual void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, VIEWCOLOR color) = 0;
    // A line of text in the colour with its top left at (x, y), the background left as it is.
    virtual void Text(int32_t x, int32_t y, const char* lpText, VIEWCOLOR color) = 0;
};
