// Layers and pens of the stage-edit state, the mouse routing of the stage view, the drag outside
// the view, the range keys and the opening of a placed entry.
#include "editor/shell/stage_tools.h"

#include "editor/shell/stage_tool_host.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <algorithm>
#include <new>

namespace {

enum { CELL_DOTS = 32, LAYER_COUNT = 3 };

// Any layer other than 0 and 1 counts as items, so FitBrush clamps its layer before asking.
int32_t BrushCount(const cStageEditState& state, int32_t nLayer)
{
    switch (nLayer) {
    case 0: return state.m_vBrushBlock.Count();
    case 1: return state.m_vBrushChara.Count();
    default: return state.m_vBrushItem.Count();
    }
}

// A cell past the end of a layer's list counts as empty. Negative indices are not tested here;
// EntryLayerAt checks the coordinates first.
bool Occupied(const cEdStage& stage, int32_t nLayer, int32_t nCell)
{
    switch (nLayer) {
    case 0: return nCell < stage.m_vBlock.Count() && stage.m_vBlock[nCell].m_nGraphic != 0;
    case 1: return nCell < stage.m_vChara.Count() && stage.m_vChara[nCell].m_nGraphic != 0;
    default: return nCell < stage.m_vItem.Count() && stage.m_vItem[nCell].m_nGraphic != 0;
    }
}

// An invalid layer becomes 0 rather than the nearest valid one: 3 gives 0, not 2.
int32_t ClampLayer(int32_t nLayer) { return nLayer < 0 || nLayer >= LAYER_COUNT ? 0 : nLayer; }

}  // namespace

// ---- layers and pens of the state ----

void cStageEditState::SetPen(int32_t nPen)
{
    if (nPen < PEN_NORMAL || nPen > PEN_EDIT) nPen = PEN_NORMAL;
    m_nPen = nPen;
    // Fill and edit share one drag class: pen 4 gives m_nPen 4 and m_nPenMode 3. The result is
    // never PEN_MODE_RANGE, so every call of SetPen also ends range mode.
    m_nPenMode = nPen >= PEN_FILL ? PEN_FILL : nPen;
}

void cStageEditState::SetLayer(int32_t nLayer, cStageToolHost& host)
{
    // An ordinary selection makes the previous layer equal to the new one, so nothing is left to
    // return to. SetLayerForEdit records the layer being left instead: going from 2 to 1 keeps 2
    // here.
    m_nPrevLayer = ClampLayer(nLayer);
    ApplyLayer(nLayer, host);
}

void cStageEditState::SetLayerForEdit(int32_t nLayer, cStageToolHost& host)
{
    m_nPrevLayer = m_nLayer;
    ApplyLayer(nLayer, host);
}

void cStageEditState::NextLayer(cStageToolHost& host) { SetLayer(m_nLayer >= 2 ? 0 : m_nLayer + 1, host); }

void cStageEditState::ApplyLayer(int32_t nLayer, cStageToolHost& host)
{
    nLayer = ClampLayer(nLayer);
    // Saving has to come before m_nLayer changes, since SaveLayerPen files the live values under
    // the current layer. For the same layer both calls are skipped; loading alone would replace
    // the live selection with an older record.
    if (m_nLayer != nLayer) {
        SaveLayerPen();
        LoadLayerPen(nLayer);
    }
    m_nLayer = nLayer;
    // The pen is shared by the layers; setting it again also leaves range mode.
    SetPen(m_nPen);
    host.OnLayerApplied();
    ClearClipboard();
}

// A layer's record keeps the selected palette index in nX and its source in nY.
void cStageEditState::SaveLayerPen()
{
    LayerPenRecord& pen = m_LayerPen[ClampLayer(m_nLayer)];
    pen.nX = m_nSelIndex;
    pen.nY = m_nSelSource;
    pen.nWidth = m_nBrushWidth;
    pen.nHeight = m_nBrushHeight;
}

void cStageEditState::LoadLayerPen(int32_t nLayer)
{
    nLayer = ClampLayer(nLayer);
    const LayerPenRecord& pen = m_LayerPen[nLayer];
    m_nSelIndex = pen.nX;
    m_nSelSource = pen.nY;
    m_nBrushWidth = pen.nWidth;
    m_nBrushHeight = pen.nHeight;
    // The brush may have changed since the record was saved, so the loaded size is fitted to what
    // the brush holds now.
    FitBrush(nLayer);
}

void cStageEditState::FitBrush(int32_t nLayer)
{
    nLayer = ClampLayer(nLayer);
    // An empty brush gets one default entry, so the count below is at least 1 and a 1 x 1 brush
    // always has a cell behind it.
    if (BrushCount(*this, nLayer) == 0) {
        if (nLayer == 0) m_vBrushBlock.assign(1, cEdBlock());
        if (nLayer == 1) m_vBrushChara.assign(1, cEdChara());
        if (nLayer == 2) m_vBrushItem.assign(1, cEdItem());
    }
    const int32_t nCount = BrushCount(*this, nLayer);
    m_nBrushWidth = std::max(1, std::min(m_nBrushWidth, nCount));
    // Width is fitted first and is at least 1, so the division is valid and width times height
    // never exceeds the count. With 6 entries, a 4 x 3 brush becomes 4 x 1, because 6 / 4 is 1.
    m_nBrushHeight = std::max(1, std::min(m_nBrushHeight, nCount / m_nBrushWidth));
}

void cStageEditState::SetRightClickMode(int32_t nMode)
{
    m_nRightClickMode = nMode;
    ClearClipboard();
}

void cStageEditState::ClearClipboard()
{
    m_spClipBlock.reset();
    m_spClipChara.reset();
    m_spClipItem.reset();
    m_bClipValid = 0;
    m_bClipCut = 0;
}

// ---- cells ----

bool IsStageCell(const cEdStage& stage, int32_t x, int32_t y)
{
    return x >= 0 && y >= 0 && x < stage.m_nWidth && y < stage.m_nHeight;
}

// ---- mouse ----

int CellFromPoint(cStageEditState& state, const cEdStage& stage, const STAGEVIEW& view, int32_t x, int32_t y)
{
    const bool bInside = x >= 0 && y >= 0 && x < view.nWidth && y < view.nHeight;
    if (!bInside) {
        // A drag that leaves the view sticks to its edge: in a view 640 dots wide, x = 700 becomes
        // 639, which is column 19, or stage column 24 with a scroll of 5.
        x = std::max(0, std::min(x, view.nWidth - 1));
        y = std::max(0, std::min(y, view.nHeight - 1));
    }
    const int32_t cx = x / CELL_DOTS, cy = y / CELL_DOTS;
    if (bInside && (view.nScrollX + cx >= stage.m_nWidth || view.nScrollY + cy >= stage.m_nHeight)) return 0;
    state.m_nCursorX = view.nScrollX + cx;
    state.m_nCursorY = view.nScrollY + cy;
    // The view position is the cell's top left corner in dots, not the mouse point: x = 70 gives
    // cell 2 and 64.
    state.m_nCursorViewX = cx * CELL_DOTS;
    state.m_nCursorViewY = cy * CELL_DOTS;
    return 1;
}

namespace {

// The choice goes by m_nPen, because m_nPenMode cannot tell the fill pen from the edit pen.
void RunPen(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t nButtons)
{
    switch (state.m_nPen) {
    case PEN_NORMAL: PenNormal(host, state, stage, nEvent, nButtons); break;
    case PEN_LINE: PenLine(host, state, stage, nEvent, nButtons); break;
    case PEN_RECT: PenRect(host, state, stage, nEvent, nButtons); break;
    case PEN_FILL: PenFill(host, state, stage, nEvent, nButtons); break;
    case PEN_EDIT: PenEdit(host, state, stage, nEvent, nButtons); break;
    default: break;
    }
}

// The tools back to idle: no drag, no range mode (the brush size from before the range), a brush
// size the brush holds.
void BackToIdle(cStageEditState& state)
{
    state.m_bDragging = 0;
    // This test must precede SetPen, which overwrites the mode. FitBrush comes last because the
    // size from before the range may not suit the present brush.
    if (state.m_nPenMode == PEN_MODE_RANGE) {
        state.m_nBrushWidth = state.m_nRangePrevWidth;
        state.m_nBrushHeight = state.m_nRangePrevHeight;
    }
    state.SetPen(state.m_nPen);
    state.FitBrush(state.m_nLayer);
}

// Runs one tool operation. When memory runs out inside it, the operation stops where it was (its
// undo step came before its first change) and the tools go back to idle with the arrow cursor.
template <class FN>
void Guarded(cStageToolHost& host, cStageEditState& state, FN fn)
{
    // Only std::bad_alloc is handled; any other exception passes through. Cells already changed by
    // fn are not restored here.
    try {
        fn();
    } catch (const std::bad_alloc&) {
        BackToIdle(state);
        host.SetWaitCursor(false);
    }
}

void DragOutside(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nButtons, int32_t nPressed,
                 int32_t nReleased)
{
    if (state.m_nPenMode == PEN_MODE_RANGE) {
        // The press is tested before the held state, since a button pressed this tick can also be
        // reported as held and would otherwise continue the old drag.
        if (nPressed & STAGE_BUTTON_RIGHT) {
            // A new press outside the view ends the range drag without a pick-up.
            BackToIdle(state);
        } else if (nButtons & STAGE_BUTTON_RIGHT) {
            RangeTool(host, state, stage, STAGE_MOUSE_MOVE);
        } else if (nReleased & STAGE_BUTTON_RIGHT) {
            RangeTool(host, state, stage, STAGE_RBUTTON_UP);
        }
    } else if (state.m_nPen == PEN_LINE || state.m_nPen == PEN_RECT) {
        if (nPressed & STAGE_BUTTON_LEFT)
            state.m_bDragging = 0;
        else if (nButtons & STAGE_BUTTON_LEFT)
            RunPen(host, state, stage, STAGE_MOUSE_MOVE, nButtons);
        else if (nReleased & STAGE_BUTTON_LEFT)
            RunPen(host, state, stage, STAGE_LBUTTON_UP, nButtons);
    }
}

void RangeKey(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nKey)
{
    switch (nKey) {
    case 'D':
    case 100:  // numeric keypad 4
        // The undo step precedes the first change. CopyRange works only in range mode, so SetPen,
        // which ends that mode, has to follow it.
        PushUndoCurrent(host, state);
        // Cut only what reached the brush.
        if (CopyRange(host, state, stage)) ClearRange(host, state, stage);
        // The range is now the brush: the drag is over, its release picks up nothing more.
        state.SetPen(state.m_nPen);
        state.m_bDragging = 0;
        host.RedrawPalettes();
        break;
    case 'Q':
    case 113:  // F2
        PushUndoCurrent(host, state);
        ClearRange(host, state, stage);
        break;
    case 'R':
    case 114:  // F3
        PushUndoCurrent(host, state);
        TurnRangeCharas(host, state, stage);
        break;
    default: break;
    }
}

}  // namespace

void ForgetRange(cStageEditState& state)
{
    BackToIdle(state);
    // -1 is no stage cell, so it marks that no range has been started.
    state.m_nRangeStartX = -1;
    state.m_nRangeStartY = -1;
}

void OnStageMouse(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent,
                  const STAGEVIEW& view, int32_t x, int32_t y, int32_t nButtons)
{
    if (!state.m_bStageOpen || nEvent < STAGE_MOUSE_MOVE || nEvent > STAGE_RBUTTON_DBLCLK) return;
    // The result is not used: for a point in the view but past the stage's last cell, the tools
    // still get the event, with the cursor at its former cell.
    CellFromPoint(state, stage, view, x, y);
    if (nEvent == STAGE_LBUTTON_DOWN) state.m_bStageModified = 1;
    Guarded(host, state, [&] {
        // The mode is read before RangeTool runs, so the release that ends a range does not reach
        // the pen. RangeTool is called outside range mode too, because its right press is what
        // starts that mode.
        if (state.m_nPenMode != PEN_MODE_RANGE) RunPen(host, state, stage, nEvent, nButtons);
        if (nEvent == STAGE_RBUTTON_DBLCLK)
            EditEntryAt(host, state, stage);
        else
            RangeTool(host, state, stage, nEvent);
    });
    // The left stroke ends with the first event that finds the left button up. The press itself is
    // excluded, so a stroke begun by the pen survives its own event.
    if (nEvent != STAGE_LBUTTON_DOWN && !(nButtons & STAGE_BUTTON_LEFT)) state.m_bLeftStroke = 0;
    if (nEvent == STAGE_LBUTTON_DOWN || nEvent == STAGE_RBUTTON_DOWN) host.FocusStageEditor();
}

int ContinueStageDrag(cStageToolHost& host, cStageEditState& state, cEdStage& stage, const STAGEVIEW& view,
                      int32_t x, int32_t y, int32_t nButtons, int32_t nPressed, int32_t nReleased)
{
    const bool bInside = x >= 0 && y >= 0 && x < view.nWidth && y < view.nHeight;
    // Inside the view only the drag state is reported, so a move is not run twice, here and
    // through OnStageMouse.
    if (!state.m_bStageOpen || !state.m_bDragging || bInside) return state.m_bDragging ? 1 : 0;
    CellFromPoint(state, stage, view, x, y);
    Guarded(host, state, [&] { DragOutside(host, state, stage, nButtons, nPressed, nReleased); });
    // The flag is read again because the operation, or running out of memory in it, may have ended
    // the drag.
    return state.m_bDragging ? 1 : 0;
}

int OnStageRangeKey(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nKey)
{
    if (!state.m_bStageOpen || state.m_nPenMode != PEN_MODE_RANGE) return 0;
    // This list must match the cases of RangeKey: a key missing there would still mark the stage
    // modified and return 1.
    if (nKey != 'D' && nKey != 100 && nKey != 'Q' && nKey != 113 && nKey != 'R' && nKey != 114) return 0;
    Guarded(host, state, [&] { RangeKey(host, state, stage, nKey); });
    state.m_bStageModified = 1;
    return 1;
}


// ---- editing a placed entry ----

int32_t EntryLayerAt(const cStageEditState& state, const cEdStage& stage, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= stage.m_nWidth || y >= stage.m_nHeight) return -1;
    const int32_t nCell = stage.CellIndex(x, y);
    // Each row starts with the current layer itself, so another layer is chosen only when the
    // current one is empty at this cell. With layer 1 current, the order is 1, 2, 0.
    static const int32_t s_anOrder[LAYER_COUNT][LAYER_COUNT] = {{0, 1, 2}, {1, 2, 0}, {2, 1, 0}};
    for (int32_t nLayer : s_anOrder[ClampLayer(state.m_nLayer)])
        if (Occupied(stage, nLayer, nCell)) return nLayer;
    return -1;
}

int32_t EditEntryAt(cStageToolHost& host, cStageEditState& state, cEdStage& stage)
{
    const int32_t nLayer = EntryLayerAt(state, stage, state.m_nCursorX, state.m_nCursorY);
    if (nLayer < 0) return -1;
    // The switch is made only for a different layer, because applying a layer also clears the
    // clipboard.
    if (nLayer != state.m_nLayer) state.SetLayerForEdit(nLayer, host);
    const int32_t nCell = stage.CellIndex(state.m_nCursorX, state.m_nCursorY);
    state.m_nOpenFrom = 0;  // a stage cell
    // Only the chosen layer's edit cell changes, and it is set before the host opens the editor.
    if (nLayer == 0) state.m_nEditBlock = nCell;
    if (nLayer == 1) state.m_nEditChara = nCell;
    if (nLayer == 2) state.m_nEditItem = nCell;
    host.OpenEntryEditor(nLayer, nCell);
    return nLayer;
}
