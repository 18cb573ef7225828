#include "editor/settings/world_draw.h"

#include "base/draw_colors.h"
#include "base/strings.h"
#include "editor/settings/world_edit_state.h"
#include "editor/shell/stage_view.h"
#include "model/worldmap/worldmap.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum {
    CELL = 32,
    EVENT_ICON = 16,            // an event is shown at half size ...
    EVENT_ICON_X = 15,          // ... at these dots of its cell
    EVENT_ICON_Y = 1,
    CHIP_IMAGES_PER_ROW = 5,    // images of the chip sheet, and chips of a palette row
    PALETTE_ROWS = 2,
};

// Whether the sheet holds the whole rectangle (in 64 bits: image numbers come from the files).
bool SheetHolds(const cViewCanvas& canvas, int32_t nSheet, int64_t sx, int64_t sy, int64_t w, int64_t h)
{
    int32_t nWidth = 0, nHeight = 0;
    if (!canvas.SheetSize(nSheet, nWidth, nHeight)) return false;
    return sx >= 0 && sy >= 0 && sx + w <= nWidth && sy + h <= nHeight;
}

// A project palette colour number as COLORREF; black for a number outside the palette.
VIEWCOLOR PaletteColor(int32_t n)
{
    if (n < 0 || n > 255) return 0;
    const BMPCOLOR& c = g_ProjectPalette[n];
    return static_cast<VIEWCOLOR>(c.r) | static_cast<VIEWCOLOR>(c.g) << 8 | static_cast<VIEWCOLOR>(c.b) << 16;
}

// The chip of a chip number, or null outside the chip list.
const cEdWorldChip* ChipOf(const cEdWorldMap& map, int32_t nChip)
{
    return nChip >= 0 && nChip < map.m_ChipList.Count() ? &map.m_ChipList[nChip] : nullptr;
}

// The chip's image at (dx, dy), when the chip sheet holds it.
void DrawChipImage(cViewCanvas& canvas, const cEdWorldChip& chip, int32_t dx, int32_t dy)
{
    const int32_t n = chip.m_nGraphic;
    if (n < 0) return;
    const int32_t sx = n % CHIP_IMAGES_PER_ROW * CELL;
    const int64_t sy = int64_t{n / CHIP_IMAGES_PER_ROW} * CELL;
    if (!SheetHolds(canvas, CHIP_WORLD_CHIP, sx, sy, CELL, CELL)) return;
    canvas.CopyChip(CHIP_WORLD_CHIP, sx, static_cast<int32_t>(sy), CELL, CELL, dx, dy, CELL, CELL);
}

// The chip number of map cell (x, y), or -1 outside the map or its cell vector.
int32_t CellChip(const cEdWorldMap& map, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight) return -1;
    if (map.m_nPitchShift < 0 || map.m_nPitchShift > 30) return -1;
    const int64_t nIndex = x + (static_cast<int64_t>(y) << map.m_nPitchShift);
    return nIndex < map.m_CellList.Count() ? map.m_CellList[static_cast<int32_t>(nIndex)] : -1;
}

}  // namespace

void DrawWorldBackground(cViewCanvas& canvas, const cEdWorldMap& map, const WORLDVIEWDRAW& view)
{
    canvas.FillRect(0, 0, view.nViewWidth, view.nViewHeight, PaletteColor(map.m_nBackColor));
    if (!map.m_bBackPicture) return;
    int32_t nWidth = 0, nHeight = 0;
    if (!canvas.SheetSize(CHIP_WORLD_BACK, nWidth, nHeight)) return;
    const int64_t sx = int64_t{view.nScrollX} * CELL, sy = int64_t{view.nScrollY} * CELL;
    if (sx < 0 || sy < 0) return;
    const int64_t w = std::min<int64_t>(view.nViewWidth, nWidth - sx);
    const int64_t h = std::min<int64_t>(view.nViewHeight, nHeight - sy);
    if (w <= 0 || h <= 0) return;
    const int32_t nW = static_cast<int32_t>(w), nH = static_cast<int32_t>(h);
    canvas.CopyChip(CHIP_WORLD_BACK, static_cast<int32_t>(sx), static_cast<int32_t>(sy), nW, nH, 0, 0, nW, nH);
}

void DrawWorldCells(cViewCanvas& canvas, const cEdWorldMap& map, const WORLDVIEWDRAW& view)
{
    for (int32_t i = 0; i <= view.nViewHeight / CELL; i++) {
        for (int32_t j = 0; j <= view.nViewWidth / CELL; j++) {
            const cEdWorldChip* lpChip = ChipOf(map, CellChip(map, view.nScrollX + j, view.nScrollY + i));
            if (lpChip) DrawChipImage(canvas, *lpChip, j * CELL, i * CELL);
        }
    }
}

void DrawWorldEvents(cViewCanvas& canvas, const cEdWorldMap& map, const WORLDVIEWDRAW& view)
{
    for (const cEdWorldEvent& event : map.m_EventList) {
        if (event.m_PageList.empty()) continue;
        // Only cells the view shows (in 64 bits: positions come from the file).
        const int64_t vx = (int64_t{event.m_nX} - view.nScrollX) * CELL;
        const int64_t vy = (int64_t{event.m_nY} - view.nScrollY) * CELL;
        if (vx < 0 || vy < 0 || vx >= view.nViewWidth || vy >= view.nViewHeight) continue;
        const cEdWorldEventPage& page = event.m_PageList[0];
        const int32_t dx = static_cast<int32_t>(vx) + EVENT_ICON_X, dy = static_cast<int32_t>(vy) + EVENT_ICON_Y;
        const int32_t sx = page.m_nWorldNo != 0 ? 0 : CELL;
        const int64_t sy = int64_t{page.m_nGraphic} * CELL;
        if (SheetHolds(canvas, CHIP_WORLD_EVENT, sx, sy, CELL, CELL))
            canvas.CopyChip(CHIP_WORLD_EVENT, sx, static_cast<int32_t>(sy), CELL, CELL, dx, dy, EVENT_ICON, EVENT_ICON);
        // The frame's outline covers the 16 x 16 dots of the picture.
        canvas.SetPen(1, WORLD_EVENT_FRAME_COLOR);
        canvas.Frame(dx, dy, EVENT_ICON - 1, EVENT_ICON - 1);
        if (page.m_nType != EVENT_WORLD || page.m_nWorldNo == 0) continue;
        const std::string number = std::to_string(page.m_nWorldNo);
        const int32_t nShift = number.size() == 1 ? 4 : number.size() == 2 ? 0 : -8;
        canvas.Text(dx + nShift, dy, number.c_str(), WORLD_EVENT_NUMBER_COLOR);
    }
}

void DrawWorldCursorFrame(cViewCanvas& canvas, const cWorldMapEditState& state, const WORLDVIEWDRAW& view)
{
    int32_t nLeft = view.nCursorX, nTop = view.nCursorY, nWidth = state.m_nBrushWidth, nHeight = state.m_nBrushHeight;
    if (state.m_bRangeMode) {
        if (!state.m_bRangeDragging) return;
        nLeft = std::min(state.m_nRangeStartX, view.nCursorX);
        nTop = std::min(state.m_nRangeStartY, view.nCursorY);
        nWidth = std::abs(view.nCursorX - state.m_nRangeStartX) + 1;
        nHeight = std::abs(view.nCursorY - state.m_nRangeStartY) + 1;
    }
    if (nWidth <= 0 || nHeight <= 0) return;
    canvas.SetPen(2, state.m_bRangeMode ? VIEW_RANGE_COLOR : VIEW_PEN_COLOR);
    canvas.Frame((nLeft - view.nScrollX) * CELL, (nTop - view.nScrollY) * CELL, nWidth * CELL, nHeight * CELL);
}

void DrawWorldMapView(cViewCanvas& canvas, const cEdWorldMap& map, const cWorldMapEditState& state,
                      const WORLDVIEWDRAW& view)
{
    DrawWorldBackground(canvas, map, view);
    DrawWorldCells(canvas, map, view);
    DrawWorldEvents(canvas, map, view);
    canvas.Grid(0, 0, view.nViewWidth, view.nViewHeight, CELL, CELL, WORLD_GRID_COLOR);
    DrawWorldCursorFrame(canvas, state, view);
}

std::string WorldCursorStatus(int32_t nCursorX, int32_t nCursorY)
{
    std::string text;
    StrFormat(text, "座標 (%d,%d)", nCursorX, nCursorY);
    return text;
}

void DrawChipPalette(cViewCanvas& canvas, const cEdWorldMap& map, int32_t nScrollRow, int32_t nSelected)
{
    canvas.FillRect(0, 0, CHIP_IMAGES_PER_ROW * CELL, PALETTE_ROWS * CELL, PaletteColor(WORLD_PALETTE_BACK_COLOR));
    for (int32_t i = 0; i < PALETTE_ROWS; i++) {
        for (int32_t j = 0; j < CHIP_IMAGES_PER_ROW; j++) {
            const int64_t c = (int64_t{i} + nScrollRow) * CHIP_IMAGES_PER_ROW + j;
            if (c >= map.m_ChipList.Count()) break;
            if (c >= 0) DrawChipImage(canvas, map.m_ChipList[static_cast<int32_t>(c)], j * CELL, i * CELL);
        }
    }
    // -1 is no chip; a chip on a row scrolled out of the palette has no frame to show (a click
    // picks the chip of its view row plus the scroll row, so the frame stands where it was picked).
    if (nSelected < 0) return;
    const int64_t nRow = int64_t{nSelected / CHIP_IMAGES_PER_ROW} - nScrollRow;
    if (nRow < 0 || nRow >= PALETTE_ROWS) return;
    canvas.SetPen(2, WORLD_PALETTE_FRAME_COLOR);
    canvas.Frame(nSelected % CHIP_IMAGES_PER_ROW * CELL, static_cast<int32_t>(nRow) * CELL, CELL, CELL);
}

std::string ChipPaletteStatus(const cEdWorldMap& map, int32_t nSelected)
{
    std::string text;
    if (const cEdWorldChip* lpChip = ChipOf(map, nSelected)) StrFormat(text, "%d : %s", nSelected, lpChip->m_strName.c_str());
    return text;
}
