/*
 * Turns mouse events into edits of the world map: painting the chip brush, placing event templates
 * and picking a range of cells as the new brush. CellFromPoint comes first, as the other calls
 * take the cell it finds. PaintWorldMap serves the left button and has the host push an undo step
 * when a stroke begins; RangeSelect serves the right button and fills the brush that PaintChips
 * later reads. Map, state and host are passed in, so nothing is kept here between calls.
 */
#include "editor/settings/world_paint.h"

#include "editor/settings/world_edit_state.h"
#include "model/editor/stage_edit_state.h"
#include "model/worldmap/worldmap.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum { WORLD_CELL_DOTS = 32 };

// The index of cell (x, y) in the map's cell vector, or -1 outside the map or the vector.
int32_t CellIndex(const cEdWorldMap& map, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight) return -1;
    if (map.m_nPitchShift < 0 || map.m_nPitchShift > 30) return -1;
    // Rows lie a power of two apart: with a shift of 6, cell (3, 2) is 3 + (2 << 6) = 131. The sum
    // is made in 64 bits so that a large shift cannot overflow before the range test.
    const int64_t nIndex = x + (static_cast<int64_t>(y) << map.m_nPitchShift);
    return nIndex < map.m_CellList.Count() ? static_cast<int32_t>(nIndex) : -1;
}

void PaintChips(const cWorldMapEditState& state, cEdWorldMap& map, int32_t nCursorX, int32_t nCursorY)
{
    const int32_t nChips = map.m_ChipList.Count();
    const int32_t nRows = std::min<int32_t>(state.m_nBrushHeight, WORLDMAP_MAX_HEIGHT);
    const int32_t nColumns = std::min<int32_t>(state.m_nBrushWidth, WORLDMAP_MAX_WIDTH);
    for (int32_t i = 0; i < nRows && nCursorY + i < map.m_nHeight; i++) {
        for (int32_t j = 0; j < nColumns && nCursorX + j < map.m_nWidth; j++) {
            const int32_t nChip = state.m_nBrush[i][j];
            // Skips the -1 that RangeSelect stores for cells off the map, and numbers beyond the
            // chip list. The cell keeps its chip.
            if (nChip < 0 || nChip >= nChips) continue;
            const int32_t nIndex = CellIndex(map, nCursorX + j, nCursorY + i);
            if (nIndex >= 0) map.m_CellList[nIndex] = nChip;
        }
    }
}

void PlaceTemplate(cWorldPaintHost& host, const cWorldMapEditState& state, cEdWorldMap& map,
                   const WORLDPLACEFLAGS& flags, cEdWorldEvent& buffer, int32_t x, int32_t y)
{
    switch (WorldPlaceCase(flags, map.IsEventAt(x, y))) {
    case WORLDPLACE_EDIT_PLACED:
        // The dereference relies on WorldPlaceCase choosing this case only when IsEventAt found an
        // event on the cell.
        host.RunEventDialog(*map.GetEventAt(x, y));
        break;
    case WORLDPLACE_EDIT_NEW:
        buffer = state.m_Template;
        if (flags.bAutoWorldNumber) AssignWorldNumbersAt(map, buffer, x, y);
        // When the dialog returns 0 the map is left alone; the buffer is overwritten by the next
        // placement.
        if (host.RunEventDialog(buffer)) map.PutEvent(buffer, x, y);
        break;
    case WORLDPLACE_PUT:
        buffer = state.m_Template;
        if (flags.bAutoWorldNumber) AssignWorldNumbersAt(map, buffer, x, y);
        map.PutEvent(buffer, x, y);
        break;
    }
}

}  // namespace

WORLDPLACECASE WorldPlaceCase(const WORLDPLACEFLAGS& flags, int bEventOnCell)
{
    // Editing a placed event goes first: with both flags set, an occupied cell opens its own event
    // and an empty cell opens a new one.
    if (flags.bEditIfPlaced && bEventOnCell) return WORLDPLACE_EDIT_PLACED;
    if (flags.bEditBeforePlacing) return WORLDPLACE_EDIT_NEW;
    return WORLDPLACE_PUT;
}

int WorldPressPushesUndo(int32_t nPaletteMode, const WORLDPLACEFLAGS& flags, int bEventOnCursor)
{
    if (nPaletteMode != WORLD_PALETTE_EVENT) return 1;
    // In event mode only a direct placement pushes at the press. The dialog cases leave the step
    // to the dialog's OK, so that a cancelled dialog adds nothing to the history.
    return WorldPlaceCase(flags, bEventOnCursor) == WORLDPLACE_PUT;
}

void AssignWorldNumbersAt(cEdWorldMap& map, cEdWorldEvent& event, int32_t x, int32_t y)
{
    // One number is looked up and shared by the event's EVENT_WORLD pages; pages of other types
    // keep their value.
    const int32_t nNumber = map.GetFreeWorldNumber(map.GetEventAt(x, y));
    for (cEdWorldEventPage& page : event.m_PageList)
        if (page.m_nType == EVENT_WORLD) page.m_nWorldNo = nNumber;
}

void CellFromPoint(cStageEditState& cursor, const STAGEVIEW& view, int32_t x, int32_t y)
{
    const bool bInside = x >= 0 && y >= 0 && x < view.nWidth && y < view.nHeight;
    if (!bInside) {
        // A point outside goes to the nearest edge: in a view 640 wide, x = 700 becomes 639, which
        // is column 19 of the view, and with a scroll of 5 the map column is 24.
        x = std::max(0, std::min(x, view.nWidth - 1));
        y = std::max(0, std::min(y, view.nHeight - 1));
    }
    const int32_t cx = x / WORLD_CELL_DOTS, cy = y / WORLD_CELL_DOTS;
    cursor.m_nCursorX = view.nScrollX + cx;
    cursor.m_nCursorY = view.nScrollY + cy;
    cursor.m_nCursorViewX = cx * WORLD_CELL_DOTS;
    cursor.m_nCursorViewY = cy * WORLD_CELL_DOTS;
}

int PaintWorldMap(cWorldPaintHost& host, cWorldMapEditState& state, cEdWorldMap& map, const WORLDPLACEFLAGS& flags,
                  cEdWorldEvent& buffer, int32_t nCursorX, int32_t nCursorY, int32_t nEvent)
{
    if (nEvent == STAGE_LBUTTON_UP) state.m_bLeftStroke = 0;
    if (nEvent != STAGE_LBUTTON_DOWN && nEvent != STAGE_MOUSE_MOVE) return 0;
    const bool bEventMode = state.m_nPaletteMode == WORLD_PALETTE_EVENT;
    const bool bHeld = nEvent == STAGE_LBUTTON_DOWN || host.IsLeftButtonHeld();
    // A stroke begins with a press on the map, or with a held move that a drag from another
    // window brings onto it: either way its first step is pushed as a press pushes it.
    const bool bBegins = bHeld && (nEvent == STAGE_LBUTTON_DOWN || !state.m_bLeftStroke);
    // A move without the button also ends the stroke, so a release that never arrived here does
    // not join two strokes into one undo step.
    state.m_bLeftStroke = bHeld ? 1 : 0;
    if (bBegins && WorldPressPushesUndo(state.m_nPaletteMode, flags, map.IsEventAt(nCursorX, nCursorY)))
        host.PushUndo();
    if (bHeld) {
        if (!bEventMode) {
            PaintChips(state, map, nCursorX, nCursorY);
        } else if (state.m_nSelected != -1) {
            for (int32_t i = 0; i < state.m_nBrushHeight && nCursorY + i < map.m_nHeight; i++)
                for (int32_t j = 0; j < state.m_nBrushWidth && nCursorX + j < map.m_nWidth; j++)
                    PlaceTemplate(host, state, map, flags, buffer, nCursorX + j, nCursorY + i);
        }
    }
    host.RedrawPalette();
    return bBegins ? 1 : 0;
}

void RangeSelect(cWorldMapEditState& state, const cEdWorldMap& map, int32_t nCursorX, int32_t nCursorY, int32_t nEvent)
{
    if (nEvent == STAGE_RBUTTON_DOWN) {
        state.m_nRangeStartX = nCursorX;
        state.m_nRangeStartY = nCursorY;
        state.m_bRangeMode = 1;
        state.m_nSelected = -1;
        state.m_bRangeDragging = 1;
        return;
    }
    // A release without a running drag is ignored, such as one after the drag was cancelled.
    if (nEvent != STAGE_RBUTTON_UP || !state.m_bRangeDragging) return;
    // The drag may run in either direction: from (5, 4) to (2, 6) the corner is (2, 4) and the
    // brush is 4 wide and 3 high, as both end cells count.
    const int32_t x0 = std::min(state.m_nRangeStartX, nCursorX), y0 = std::min(state.m_nRangeStartY, nCursorY);
    const int32_t nWidth = std::min<int32_t>(std::abs(nCursorX - state.m_nRangeStartX) + 1, WORLDMAP_MAX_WIDTH);
    const int32_t nHeight = std::min<int32_t>(std::abs(nCursorY - state.m_nRangeStartY) + 1, WORLDMAP_MAX_HEIGHT);
    state.m_nBrushWidth = nWidth;
    state.m_nBrushHeight = nHeight;
    for (int32_t i = 0; i < nHeight; i++) {
        for (int32_t j = 0; j < nWidth; j++) {
            const int32_t nIndex = CellIndex(map, x0 + j, y0 + i);
            state.m_nBrush[i][j] = nIndex >= 0 ? map.m_CellList[nIndex] : -1;
        }
    }
    state.SetDrag(state.m_nTool);
    state.m_bRangeDragging = 0;
}
