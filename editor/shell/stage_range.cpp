// The range tool of the stage grid: a right drag picks up a rectangle of placed entries as the
// brush; while the range is held it can be cut, emptied or its characters turned.
#include "editor/shell/stage_tool_host.h"
#include "editor/shell/stage_tools.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// The range: from the range start to the cursor cell, either corner first.
struct RANGE {
    int32_t nLeft, nTop, nWidth, nHeight;
};

RANGE RangeOf(const cStageEditState& state)
{
    RANGE r;
    r.nLeft = std::min(state.m_nRangeStartX, state.m_nCursorX);
    r.nTop = std::min(state.m_nRangeStartY, state.m_nCursorY);
    r.nWidth = std::abs(state.m_nCursorX - state.m_nRangeStartX) + 1;
    r.nHeight = std::abs(state.m_nCursorY - state.m_nRangeStartY) + 1;
    return r;
}

// Calls fn(x, y, cell) for every cell of the range inside the stage.
template <class FN>
void ForRangeCells(const cEdStage& stage, const RANGE& r, FN fn)
{
    const int32_t nRight = std::min(r.nLeft + r.nWidth, stage.m_nWidth);
    const int32_t nBottom = std::min(r.nTop + r.nHeight, stage.m_nHeight);
    for (int32_t y = std::max(0, r.nTop); y < nBottom; y++)
        for (int32_t x = std::max(0, r.nLeft); x < nRight; x++) fn(x, y, stage.CellIndex(x, y));
}

template <class T>
void CopyLayerRange(cVector<T>& brush, const cVector<T>& layer, const cEdStage& stage, const RANGE& r)
{
    brush.assign(static_cast<size_t>(r.nWidth) * static_cast<size_t>(r.nHeight), T());
    ForRangeCells(stage, r, [&](int32_t x, int32_t y, int32_t nCell) {
        if (nCell < layer.Count()) brush[(x - r.nLeft) + (y - r.nTop) * r.nWidth] = layer[nCell];
    });
}

template <class T>
void ClearLayerRange(cVector<T>& layer, const cEdStage& stage, const RANGE& r)
{
    const T empty;
    ForRangeCells(stage, r, [&](int32_t, int32_t, int32_t nCell) {
        if (nCell < layer.Count()) layer[nCell] = empty;
    });
}

}  // namespace

void RangeTool(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent)
{
    switch (nEvent) {
    case STAGE_RBUTTON_DOWN:
        state.m_nRangeStartX = state.m_nCursorX;
        state.m_nRangeStartY = state.m_nCursorY;
        if (state.m_nPenMode != PEN_MODE_RANGE) {
            state.m_nRangePrevWidth = state.m_nBrushWidth;
            state.m_nRangePrevHeight = state.m_nBrushHeight;
        }
        state.m_nPenMode = PEN_MODE_RANGE;
        state.m_nSelIndex = -1;
        state.m_bDragging = 1;
        break;
    case STAGE_MOUSE_MOVE:
        if (state.m_nPenMode == PEN_MODE_RANGE && state.m_bDragging) {
            // The range's size shows as the brush's while the drag goes on.
            const RANGE r = RangeOf(state);
            state.m_nBrushWidth = r.nWidth;
            state.m_nBrushHeight = r.nHeight;
        }
        break;
    case STAGE_RBUTTON_UP:
        if (state.m_nPenMode == PEN_MODE_RANGE && state.m_bDragging) {
            CopyRange(host, state, stage);
            state.SetPen(state.m_nPen);
            host.RedrawPalettes();
            state.m_bDragging = 0;
        }
        break;
    default: break;
    }
}

int CopyRange(cStageToolHost& host, cStageEditState& state, const cEdStage& stage)
{
    if (state.m_nPenMode != PEN_MODE_RANGE) return 0;
    host.SetWaitCursor(true);
    const RANGE r = RangeOf(state);
    const bool bAll = host.IsAllLayersKey();
    const bool abLayer[3] = {bAll || state.m_nLayer == 0, bAll || state.m_nLayer == 1, bAll || state.m_nLayer == 2};
    // Picked up aside first: when the memory for a large range cannot be had, the brush stays.
    cEdBlockList block;
    cEdCharaList chara;
    cEdItemList item;
    try {
        if (abLayer[0]) CopyLayerRange(block, stage.m_vBlock, stage, r);
        if (abLayer[1]) CopyLayerRange(chara, stage.m_vChara, stage, r);
        if (abLayer[2]) CopyLayerRange(item, stage.m_vItem, stage, r);
    } catch (const std::bad_alloc&) {
        // The brush stays as it was before the range, its size too.
        state.m_nBrushWidth = state.m_nRangePrevWidth;
        state.m_nBrushHeight = state.m_nRangePrevHeight;
        state.FitBrush(state.m_nLayer);
        host.SetWaitCursor(false);
        return 0;
    }
    if (abLayer[0]) state.m_vBrushBlock.swap(block);
    if (abLayer[1]) state.m_vBrushChara.swap(chara);
    if (abLayer[2]) state.m_vBrushItem.swap(item);
    state.m_nBrushWidth = r.nWidth;
    state.m_nBrushHeight = r.nHeight;
    state.m_nSelIndex = -1;
    if (bAll) {
        // Every layer's brush is now the picked-up range: so are their records, so that a switch
        // of layers brings that brush with its own size back.
        for (int32_t nLayer = 0; nLayer < 3; nLayer++) {
            if (nLayer == state.m_nLayer) continue;
            state.m_LayerPen[nLayer].nX = -1;
            state.m_LayerPen[nLayer].nWidth = r.nWidth;
            state.m_LayerPen[nLayer].nHeight = r.nHeight;
        }
    }
    host.SetWaitCursor(false);
    return 1;
}

void ClearRange(cStageToolHost& host, cStageEditState& state, cEdStage& stage)
{
    if (state.m_nPenMode != PEN_MODE_RANGE) return;
    host.SetWaitCursor(true);
    const RANGE r = RangeOf(state);
    const bool bAll = host.IsAllLayersKey();
    if (bAll || state.m_nLayer == 0) ClearLayerRange(stage.m_vBlock, stage, r);
    if (bAll || state.m_nLayer == 1) ClearLayerRange(stage.m_vChara, stage, r);
    if (bAll || state.m_nLayer == 2) ClearLayerRange(stage.m_vItem, stage, r);
    host.SetWaitCursor(false);
}

void TurnRangeCharas(cStageToolHost& host, cStageEditState& state, cEdStage& stage)
{
    if (state.m_nPenMode != PEN_MODE_RANGE) return;
    if (!host.IsAllLayersKey() && state.m_nLayer != 1) return;
    host.SetWaitCursor(true);
    ForRangeCells(stage, RangeOf(state), [&](int32_t, int32_t, int32_t nCell) {
        if (nCell >= stage.m_vChara.Count()) return;
        cEdChara& chara = stage.m_vChara[nCell];
        if (chara.m_nGraphic == 0) return;
        // Flag 5 is the direction group: a character that inherits its direction keeps it.
        const bool bInherited = chara.m_bbInherit.Count() > 5 && chara.m_bbInherit[5] != 0;
        if (!bInherited) chara.m_bFaceRight = chara.m_bFaceRight ? 0 : 1;
    });
    host.SetWaitCursor(false);
}
