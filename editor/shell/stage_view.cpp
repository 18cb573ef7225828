/*
 * Paints the stage editor's picture from a stage and an edit state, both read only, and formats
 * the cursor text for the status bar. DrawStageView clears the canvas, then draws from back to
 * front: the three layers, the grid, the guide lines and last the tool outline, so later parts
 * cover earlier ones. Scroll positions count cells, and a cell becomes dots by subtracting the
 * scroll and multiplying by 32. The pen is state kept by the canvas: DrawToolFeedback sets it, and
 * the line, rectangle and range previews draw their frames with whatever pen is set. Only
 * DrawStageView checks for null pointers and an open stage, so the other functions need valid
 * ones.
 */
#include "editor/shell/stage_view.h"

#include "base/strings.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/line_walk.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum { CELL = 32, SCREEN_WIDTH = 640, SCREEN_HEIGHT = 480 };

// Each visible occupied cell of the layer drawn by draw (canvas, x, y, entry).
template <class T, class F>
void DrawLayer(const cEdStage& stage, const cVector<T>& layer, const STAGEVIEW& view, F draw)
{
    // The bound is inclusive so that a partly visible last row or column is drawn too: a view 650
    // dots wide runs j from 0 to 20, and column 20 shows its first 10 dots. The scroll may point
    // outside the stage, so each row and column is checked against the stage's size.
    for (int32_t i = 0; i <= view.nHeight / CELL; i++) {
        const int32_t y = view.nScrollY + i;
        if (y < 0 || y >= stage.m_nHeight) continue;
        for (int32_t j = 0; j <= view.nWidth / CELL; j++) {
            const int32_t x = view.nScrollX + j;
            if (x < 0 || x >= stage.m_nWidth) continue;
            const int32_t nCell = stage.CellIndex(x, y);
            // A layer's list may hold fewer cells than the stage's size asks for; the missing ones
            // count as empty.
            if (nCell >= layer.Count()) continue;
            const T& entry = layer[nCell];
            if (entry.m_nGraphic != 0) draw(CELL * j, CELL * i, entry);
        }
    }
}

// The view position of a stage cell.
int32_t ViewX(const STAGEVIEW& view, int32_t x) { return (x - view.nScrollX) * CELL; }
// A cell above the scroll position gives a negative value: row 3 with scroll 5 lies at -64.
int32_t ViewY(const STAGEVIEW& view, int32_t y) { return (y - view.nScrollY) * CELL; }

// The brush index of the cell (dx, dy) of a rectangle tiled with the brush from its top-left.
int32_t TiledBrushIndex(const cStageEditState& state, int32_t dx, int32_t dy)
{
    // At least 1 each, because an empty brush would otherwise divide by zero below.
    const int32_t w = std::max(1, state.m_nBrushWidth), h = std::max(1, state.m_nBrushHeight);
    // The brush is stored row by row. With a 3 x 2 brush, cell (4, 3) wraps to column 1, row 1 and
    // gives 1 + 1 * 3 = 4.
    return dx % w + dy % h * w;
}

}  // namespace

void DrawBlockLayer(cViewCanvas& canvas, const cEdStage& stage, const STAGEVIEW& view)
{
    DrawLayer(stage, stage.m_vBlock, view,
              [&](int32_t x, int32_t y, const cEdBlock& entry) { DrawBlockChip(canvas, x, y, entry, false); });
}

void DrawCharaLayer(cViewCanvas& canvas, const cEdStage& stage, const STAGEVIEW& view)
{
    DrawLayer(stage, stage.m_vChara, view,
              [&](int32_t x, int32_t y, const cEdChara& entry) { DrawCharaChip(canvas, x, y, entry, false); });
}

void DrawItemLayer(cViewCanvas& canvas, const cEdStage& stage, const STAGEVIEW& view)
{
    DrawLayer(stage, stage.m_vItem, view,
              [&](int32_t x, int32_t y, const cEdItem& entry) { DrawItemChip(canvas, x, y, entry, true); });
}

void DrawStageGrid(cViewCanvas& canvas, const STAGEVIEW& view)
{
    canvas.Grid(0, 0, view.nWidth, view.nHeight, CELL, CELL, VIEW_GRID_COLOR);
}

void DrawCentreLines(cViewCanvas& canvas)
{
    // These positions ignore the scroll: (640 - 32) / 2 = 304 and (480 - 32) / 2 = 224, each plus
    // 32 for the far edge.
    canvas.SetPen(1, VIEW_CENTRE_COLOR);
    canvas.Line(304, 0, 304, SCREEN_HEIGHT);
    canvas.Line(336, 0, 336, SCREEN_HEIGHT);
    canvas.Line(0, 224, SCREEN_WIDTH, 224);
    canvas.Line(0, 256, SCREEN_WIDTH, 256);
}

void DrawScrollLimitLines(cViewCanvas& canvas, const cEdStage& stage, const STAGEVIEW& view)
{
    canvas.SetPen(1, VIEW_LIMIT_COLOR);
    // In 64 bits: the limits come from the stage file; a line far off the view is left out.
    auto at = [](int64_t nCell, int32_t nScroll, int32_t nAdjust) { return (nCell - nScroll) * CELL + nAdjust; };
    // The range test comes before the casts, so the 64-bit position fits in 32 bits when it is
    // narrowed.
    auto vertical = [&](int64_t x) {
        if (x >= -CELL && x <= SCREEN_WIDTH) canvas.Line(static_cast<int32_t>(x), 0, static_cast<int32_t>(x), SCREEN_HEIGHT);
    };
    auto horizontal = [&](int64_t y) {
        if (y >= -CELL && y <= SCREEN_HEIGHT) canvas.Line(0, static_cast<int32_t>(y), SCREEN_WIDTH, static_cast<int32_t>(y));
    };
    if (stage.m_bLimitLeft) vertical(at(stage.m_nLimitLeft, view.nScrollX, -1));
    // The limit names the last cell kept in view, so its far edge is one cell further: limit 9 at
    // scroll 0 gives 10 * 32 + 1 = 321. Widening before the + 1 keeps the largest limit from
    // overflowing.
    if (stage.m_bLimitRight) vertical(at(int64_t{stage.m_nLimitRight} + 1, view.nScrollX, 1));
    if (stage.m_bLimitTop) horizontal(at(stage.m_nLimitTop, view.nScrollY, -1));
    if (stage.m_bLimitBottom) horizontal(at(int64_t{stage.m_nLimitBottom} + 1, view.nScrollY, 1));
}

void DrawBrush(cViewCanvas& canvas, const cStageEditState& state, bool bAllLayers, int32_t x, int32_t y, int32_t n)
{
    if (n < 0) return;
    // Each list is tested against its own count, so a short list in one layer doesn't stop the
    // others from drawing.
    if (bAllLayers || state.m_nLayer == 0)
        if (n < state.m_vBrushBlock.Count()) DrawBlockChip(canvas, x, y, state.m_vBrushBlock[n], false);
    if (bAllLayers || state.m_nLayer == 1)
        if (n < state.m_vBrushChara.Count()) DrawCharaChip(canvas, x, y, state.m_vBrushChara[n], false);
    if (bAllLayers || state.m_nLayer == 2)
        if (n < state.m_vBrushItem.Count()) DrawItemChip(canvas, x, y, state.m_vBrushItem[n], true);
}

void DrawLinePreview(cViewCanvas& canvas, const STAGEVIEWDRAW& draw)
{
    const cStageEditState& state = *draw.lpState;
    const cEdStage& stage = *draw.lpStage;
    const STAGEVIEW& view = draw.view;
    const int32_t nWidth = std::max(1, state.m_nBrushWidth);
    // The step number wraps on the brush width alone, so only the brush's first row is used: width
    // 3 gives cells 0, 1, 2, 0, 1.
    WalkLineCells(state.m_nLineStartX, state.m_nLineStartY, state.m_nCursorX, state.m_nCursorY, PEN_LINE_MAX_CELLS,
                  [&](int32_t x, int32_t y, int32_t nStep) {
                      // A cell off the stage is skipped but its step still counts, which keeps the
                      // pattern in phase where the line comes back in.
                      if (!IsStageCell(stage, x, y)) return;
                      DrawBrush(canvas, state, draw.bAllLayers, ViewX(view, x), ViewY(view, y), nStep % nWidth);
                      canvas.Frame(ViewX(view, x), ViewY(view, y), CELL, CELL);
                  });
}

void DrawRectPreview(cViewCanvas& canvas, const STAGEVIEWDRAW& draw)
{
    const cStageEditState& state = *draw.lpState;
    const cEdStage& stage = *draw.lpStage;
    const STAGEVIEW& view = draw.view;
    const int32_t nLeft = std::min(state.m_nRectX, state.m_nCursorX);
    const int32_t nTop = std::min(state.m_nRectY, state.m_nCursorY);
    // Both corner cells belong to the rectangle, hence the + 1: a drag from column 5 back to 2
    // starts at 2 and is 4 wide.
    const int32_t nWidth = std::abs(state.m_nCursorX - state.m_nRectX) + 1;
    const int32_t nHeight = std::abs(state.m_nCursorY - state.m_nRectY) + 1;
    for (int32_t i = 0; i < nHeight; i++) {
        const int32_t y = nTop + i;
        const int32_t vy = ViewY(view, y);
        // Only the rows and columns the view shows can be seen.
        if (vy <= -CELL || vy >= view.nHeight) continue;
        for (int32_t j = 0; j < nWidth; j++) {
            const int32_t x = nLeft + j;
            const int32_t vx = ViewX(view, x);
            if (vx <= -CELL || vx >= view.nWidth || !IsStageCell(stage, x, y)) continue;
            // The offsets count from the rectangle's own corner, not from the view's edge, so
            // scrolling doesn't shift the tiling.
            DrawBrush(canvas, state, draw.bAllLayers, vx, vy, TiledBrushIndex(state, j, i));
        }
    }
    canvas.Frame(ViewX(view, nLeft), ViewY(view, nTop), nWidth * CELL, nHeight * CELL);
}

void DrawRangeFrame(cViewCanvas& canvas, const STAGEVIEWDRAW& draw)
{
    const cStageEditState& state = *draw.lpState;
    const int32_t nLeft = std::min(state.m_nRangeStartX, state.m_nCursorX);
    const int32_t nTop = std::min(state.m_nRangeStartY, state.m_nCursorY);
    const int32_t nWidth = std::abs(state.m_nCursorX - state.m_nRangeStartX) + 1;
    const int32_t nHeight = std::abs(state.m_nCursorY - state.m_nRangeStartY) + 1;
    canvas.Frame(ViewX(draw.view, nLeft), ViewY(draw.view, nTop), nWidth * CELL, nHeight * CELL);
}

void DrawToolFeedback(cViewCanvas& canvas, const STAGEVIEWDRAW& draw)
{
    const cStageEditState& state = *draw.lpState;
    const int32_t nMode = state.m_nPenMode;
    // Must come before the switch, since the previews called from it set no pen themselves.
    canvas.SetPen(2, nMode == PEN_MODE_RANGE ? VIEW_RANGE_COLOR : VIEW_PEN_COLOR);
    const int32_t x = ViewX(draw.view, state.m_nCursorX), y = ViewY(draw.view, state.m_nCursorY);
    switch (nMode) {
    case PEN_NORMAL: canvas.Frame(x, y, CELL * state.m_nBrushWidth, CELL * state.m_nBrushHeight); break;
    case PEN_LINE:
        if (state.m_bDragging)
            DrawLinePreview(canvas, draw);
        else
            canvas.Frame(x, y, CELL, CELL);
        break;
    case PEN_RECT:
        if (state.m_bDragging)
            DrawRectPreview(canvas, draw);
        else
            canvas.Frame(x, y, CELL, CELL);
        break;
    case PEN_FILL: canvas.Frame(x, y, CELL, CELL); break;
    case PEN_MODE_RANGE:
        if (state.m_bDragging) DrawRangeFrame(canvas, draw);
        break;
    default: break;
    }
}

void DrawStageView(cViewCanvas& canvas, const STAGEVIEWDRAW& draw)
{
    // Clearing comes before the check, so a closed stage leaves a black view instead of the last
    // picture.
    canvas.Clear();
    if (!draw.lpStage || !draw.lpState || !draw.lpState->m_bStageOpen) return;
    const cEdStage& stage = *draw.lpStage;
    DrawBlockLayer(canvas, stage, draw.view);
    DrawCharaLayer(canvas, stage, draw.view);
    DrawItemLayer(canvas, stage, draw.view);
    DrawStageGrid(canvas, draw.view);
    DrawCentreLines(canvas);
    DrawScrollLimitLines(canvas, stage, draw.view);
    DrawToolFeedback(canvas, draw);
}

std::string StageStatusText(const cStageEditState& state)
{
    // The cursor cell is shown as the state holds it, without a check against the stage's bounds.
    std::string text;
    StrFormat(text, "座標 (%d,%d)", state.m_nCursorX, state.m_nCursorY);
    return text;
}
