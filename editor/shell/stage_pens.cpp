// The pens of the stage grid: the brush put into cells point by point, along a line, over a
// rectangle or by a flood fill; the edit pen opens a placed entry.
#include "editor/shell/line_walk.h"
#include "editor/shell/stage_tool_host.h"
#include "editor/shell/stage_tools.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// A placed character keeps its own control (who plays it), as cEdStage::PutChara does.
void KeepOwnControl(cEdChara& chara)
{
    if (chara.m_bbInherit.Count() > 1) chara.m_bbInherit[1] = 0;
}

// The brush index of the cell at (dx, dy) from the brush's anchor: the brush tiled from there.
int32_t TiledIndex(const cStageEditState& state, int32_t dx, int32_t dy)
{
    const int32_t w = std::max(1, state.m_nBrushWidth), h = std::max(1, state.m_nBrushHeight);
    int32_t bx = dx % w, by = dy % h;
    if (bx < 0) bx += w;
    if (by < 0) by += h;
    return bx + by * w;
}

// The flood fill of one layer: an explicit stack, each cell pushed once (marked when pushed), so
// that the region fills completely whatever its shape and size.
template <class T, class PUT>
int FloodLayer(cStageEditState& state, cEdStage& stage, cVector<T>& layer, const cVector<T>& brush, int32_t x0,
               int32_t y0, cStageToolHost* lpUndoHost, int32_t nUndoFlag, PUT fnPut)
{
    const int32_t nCells = stage.m_nPitch * stage.m_nHeight;
    if (layer.Count() < nCells || brush.empty()) return 0;
    const int32_t nMask = stage.m_nPitch - 1;
    const int32_t nShift = stage.m_nPitchShift;
    const int32_t nStart = stage.CellIndex(x0, y0);
    try {
        std::vector<uint8_t> visited(static_cast<size_t>(nCells), 0);
        std::vector<int32_t> stack;
        stack.reserve(static_cast<size_t>(std::min<int32_t>(nCells, 1 << 16)));
        const T target = layer[nStart];
        // The work memory is there: from here on the layer changes.
        if (lpUndoHost) lpUndoHost->PushUndo(nUndoFlag);
        visited[static_cast<size_t>(nStart)] = 1;
        stack.push_back(nStart);
        while (!stack.empty()) {
            const int32_t nCell = stack.back();
            stack.pop_back();
            const int32_t x = nCell & nMask, y = nCell >> nShift;
            const int32_t n = TiledIndex(state, x - x0, y - y0);
            if (n < brush.Count()) fnPut(layer[nCell], brush[n]);
            const int32_t anX[4] = {x - 1, x + 1, x, x};
            const int32_t anY[4] = {y, y, y - 1, y + 1};
            for (int i = 0; i < 4; i++) {
                if (!IsStageCell(stage, anX[i], anY[i])) continue;
                const int32_t nNext = stage.CellIndex(anX[i], anY[i]);
                if (visited[static_cast<size_t>(nNext)] || layer[nNext] != target) continue;
                visited[static_cast<size_t>(nNext)] = 1;
                stack.push_back(nNext);
            }
        }
    } catch (const std::bad_alloc&) {
        // Without its work memory the fill does not start; when memory runs out midway it stops
        // where it is (the undo step recorded before the first change gives the layer back).
        return 0;
    }
    return 1;
}

}  // namespace

void PushUndoCurrent(cStageToolHost& host, const cStageEditState& state)
{
    if (host.IsAllLayersKey())
        host.PushUndo(LAYER_FLAG_ALL);
    else
        host.PushUndo(1 << std::max(0, std::min(state.m_nLayer, 2)));
}

void PutEntry(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t x, int32_t y, int32_t n)
{
    if (!IsStageCell(stage, x, y) || n < 0) return;
    const int32_t nCell = stage.CellIndex(x, y);
    const bool bAll = host.IsAllLayersKey();
    if ((bAll || state.m_nLayer == 0) && n < state.m_vBrushBlock.Count() && nCell < stage.m_vBlock.Count())
        stage.m_vBlock[nCell] = state.m_vBrushBlock[n];
    if ((bAll || state.m_nLayer == 1) && n < state.m_vBrushChara.Count() && nCell < stage.m_vChara.Count())
        stage.PutChara(nCell, state.m_vBrushChara[n]);
    if ((bAll || state.m_nLayer == 2) && n < state.m_vBrushItem.Count() && nCell < stage.m_vItem.Count())
        stage.m_vItem[nCell] = state.m_vBrushItem[n];
}

void PenNormal(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t nButtons)
{
    const bool bPress = nEvent == STAGE_LBUTTON_DOWN;
    if (!bPress && !(nEvent == STAGE_MOUSE_MOVE && (nButtons & STAGE_BUTTON_LEFT))) return;
    // A stroke's first cells are one undo step, whether its press was in the view or in another
    // window it was dragged from.
    if (bPress || !state.m_bLeftStroke) {
        host.PushUndo(LAYER_FLAG_ALL);
        state.m_bStageModified = 1;
    }
    state.m_bLeftStroke = 1;
    for (int32_t i = 0; i < state.m_nBrushHeight && state.m_nCursorY + i < stage.m_nHeight; i++)
        for (int32_t j = 0; j < state.m_nBrushWidth && state.m_nCursorX + j < stage.m_nWidth; j++)
            PutEntry(host, state, stage, state.m_nCursorX + j, state.m_nCursorY + i, j + i * state.m_nBrushWidth);
    host.RedrawPalettes();
}

void PenLine(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t)
{
    if (nEvent == STAGE_LBUTTON_DOWN) {
        state.m_nLineStartX = state.m_nCursorX;
        state.m_nLineStartY = state.m_nCursorY;
        state.m_bDragging = 1;
        return;
    }
    if (nEvent != STAGE_LBUTTON_UP || !state.m_bDragging) return;
    host.SetWaitCursor(true);
    PushUndoCurrent(host, state);
    // Only the brush's first row: brush column k = step mod brush width.
    const int32_t nWidth = std::max(1, state.m_nBrushWidth);
    WalkLineCells(state.m_nLineStartX, state.m_nLineStartY, state.m_nCursorX, state.m_nCursorY, PEN_LINE_MAX_CELLS,
                  [&](int32_t x, int32_t y, int32_t nStep) { PutEntry(host, state, stage, x, y, nStep % nWidth); });
    host.RedrawPalettes();
    state.m_bDragging = 0;
    host.SetWaitCursor(false);
}

void PenRect(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t nButtons)
{
    if (nEvent == STAGE_LBUTTON_DOWN) {
        state.m_nRectX = state.m_nCursorX;
        state.m_nRectY = state.m_nCursorY;
        state.m_bDragging = 1;
    }
    const bool bSizing = nEvent == STAGE_LBUTTON_DOWN || (nEvent == STAGE_MOUSE_MOVE && (nButtons & STAGE_BUTTON_LEFT));
    if (bSizing || nEvent == STAGE_LBUTTON_UP) {
        state.m_nRectWidth = std::abs(state.m_nCursorX - state.m_nRectX) + 1;
        state.m_nRectHeight = std::abs(state.m_nCursorY - state.m_nRectY) + 1;
    }
    if (nEvent != STAGE_LBUTTON_UP || !state.m_bDragging) return;
    host.SetWaitCursor(true);
    PushUndoCurrent(host, state);
    const int32_t nLeft = std::min(state.m_nRectX, state.m_nCursorX);
    const int32_t nTop = std::min(state.m_nRectY, state.m_nCursorY);
    for (int32_t i = 0; i < state.m_nRectHeight; i++)
        for (int32_t j = 0; j < state.m_nRectWidth; j++)
            PutEntry(host, state, stage, nLeft + j, nTop + i, TiledIndex(state, j, i));
    host.RedrawPalettes();
    state.m_bDragging = 0;
    host.SetWaitCursor(false);
}

int FloodFill(cStageEditState& state, cEdStage& stage, int32_t x, int32_t y, cStageToolHost* lpUndoHost)
{
    if (!IsStageCell(stage, x, y)) return 0;
    switch (state.m_nLayer) {
    case 0:
        return FloodLayer(state, stage, stage.m_vBlock, state.m_vBrushBlock, x, y, lpUndoHost, LAYER_FLAG_BLOCK,
                          [](cEdBlock& cell, const cEdBlock& entry) { cell = entry; });
    case 1: {
        const int nDone = FloodLayer(state, stage, stage.m_vChara, state.m_vBrushChara, x, y, lpUndoHost, LAYER_FLAG_CHARA,
                                     [](cEdChara& cell, const cEdChara& entry) {
                                         cell = entry;
                                         KeepOwnControl(cell);
                                     });
        // A brush holding the player fills it into many cells: one stays.
        try {
            stage.RemoveExtraPlayers();
        } catch (const std::bad_alloc&) {
            return 0;
        }
        return nDone;
    }
    case 2:
        return FloodLayer(state, stage, stage.m_vItem, state.m_vBrushItem, x, y, lpUndoHost, LAYER_FLAG_ITEM,
                          [](cEdItem& cell, const cEdItem& entry) { cell = entry; });
    default: return 0;
    }
}

void PenFill(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t)
{
    if (nEvent != STAGE_LBUTTON_DOWN || !IsStageCell(stage, state.m_nCursorX, state.m_nCursorY)) return;
    host.SetWaitCursor(true);
    FloodFill(state, stage, state.m_nCursorX, state.m_nCursorY, &host);
    host.RedrawPalettes();
    host.SetWaitCursor(false);
}

void PenEdit(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t)
{
    if (nEvent == STAGE_LBUTTON_DOWN) EditEntryAt(host, state, stage);
}
