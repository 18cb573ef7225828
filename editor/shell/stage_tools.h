// The stage tools: what the author's mouse and range keys do on the stage grid. The pens put the
// brush into cells of the current layer (of all three while the host's all-layers key is held),
// the fill floods a region of equal entries, the range tool picks up, cuts, empties or turns a
// rectangle of cells, and a placed entry is opened for editing. They work on a stage-edit state
// and a stage and reach the window through cStageToolHost; the window converts its messages and
// redraws afterwards.
//
// Cells are the stage's: (x, y) inside 0 .. width - 1 and 0 .. height - 1, a cell outside is
// skipped by every tool. A cell is empty when its entry's graphic number is 0.
//
// Memory. An operation that cannot get its memory is cancelled, or stops where it is after its
// undo step was recorded; the tools then go back to idle (no drag, no range mode). The Editor
// goes on either way.
#pragma once
#include <cstdint>

class cEdStage;
class cStageEditState;
class cStageToolHost;

// Mouse events of the stage view (their values are those of the platform's mouse messages).
enum STAGEMOUSE {
    STAGE_MOUSE_MOVE = 0x200,
    STAGE_LBUTTON_DOWN = 0x201,
    STAGE_LBUTTON_UP = 0x202,
    STAGE_LBUTTON_DBLCLK = 0x203,
    STAGE_RBUTTON_DOWN = 0x204,
    STAGE_RBUTTON_UP = 0x205,
    STAGE_RBUTTON_DBLCLK = 0x206,
};
// Buttons held (the platform's key-state bits of the mouse messages).
enum { STAGE_BUTTON_LEFT = 1, STAGE_BUTTON_RIGHT = 2 };

// Pens (m_nPen) and the drag class of range mode (m_nPenMode).
enum { PEN_NORMAL = 0, PEN_LINE = 1, PEN_RECT = 2, PEN_FILL = 3, PEN_EDIT = 4, PEN_MODE_RANGE = 5 };
// The longest line the line pen draws, in cells.
enum { PEN_LINE_MAX_CELLS = 200 };
// Undo flags of the layers.
enum { LAYER_FLAG_BLOCK = 1, LAYER_FLAG_CHARA = 2, LAYER_FLAG_ITEM = 4, LAYER_FLAG_ALL = 7 };

// The view: its size in dots and its scroll position in cells.
struct STAGEVIEW {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nScrollX;
    int32_t nScrollY;
};

// ---- cells (stage_tools.cpp) ----
// Whether the cell (x, y) is one of the stage's.
bool IsStageCell(const cEdStage& stage, int32_t x, int32_t y);

// ---- mouse (stage_tools.cpp) ----
// The cursor cell under a view point (32 dots a cell). Inside the view a point past the stage's
// last column or row leaves the cursor as it was; a point outside the view (a drag) is clamped
// into the view first and converted without that check. 1 when the cursor was set.
int CellFromPoint(cStageEditState& state, const cEdStage& stage, const STAGEVIEW& view, int32_t x, int32_t y);
// One mouse event of the view at (x, y) with the buttons held: nothing without an open stage;
// a left press marks the stage modified; outside range mode the selected pen gets the event; a
// right double click opens the entry under the cursor, every other event goes to the range tool;
// a left or right press focuses the stage editor. The window redraws afterwards.
void OnStageMouse(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent,
                  const STAGEVIEW& view, int32_t x, int32_t y, int32_t nButtons);
// The drag going on while the mouse is outside the view, once a tick: with the point (outside
// the view, clamped here) and the buttons held, pressed this tick and released this tick. In
// range mode a new right press cancels the drag, the right button held moves the range, its
// release picks it up; with the line or rectangle pen the same with the left button. 1 while a
// drag goes on afterwards (the window auto-scrolls while a button is held). Nothing for a point
// inside the view (its own messages drive the tools).
int ContinueStageDrag(cStageToolHost& host, cStageEditState& state, cEdStage& stage, const STAGEVIEW& view,
                      int32_t x, int32_t y, int32_t nButtons, int32_t nPressed, int32_t nReleased);
// The range keys while the right button holds a range (range mode): D (or numeric 4) cuts it
// into the brush, Q (or F2) empties it, R (or F3) turns its characters; each records an undo
// step first and marks the stage modified. 1 when the key did that, 0 for any other key or
// outside range mode.
int OnStageRangeKey(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nKey);

// The layer whose entry at the cursor cell opens for editing: the current layer when its cell is
// occupied, else the first occupied of the others (blocks: characters, items; characters: items,
// blocks; items: characters, blocks); -1 when the cell is outside the stage or empty everywhere.
int32_t EntryLayerAt(const cStageEditState& state, const cEdStage& stage, int32_t x, int32_t y);
// Opens the entry at the cursor cell: its layer chosen by EntryLayerAt (selected for the edit,
// SetLayerForEdit, when it is another), the entry editors' cell set, then the host opens the
// editor. The layer, or -1 when nothing opened.
int32_t EditEntryAt(cStageToolHost& host, cStageEditState& state, cEdStage& stage);

// ---- pens (stage_pens.cpp) ----
// The undo step for an edit of the current layer, of all three with the all-layers key.
void PushUndoCurrent(cStageToolHost& host, const cStageEditState& state);
// Brush cell n into the cell (x, y) of the current layer, or of every layer whose brush holds
// cell n with the all-layers key; characters keep one player on the stage. Nothing outside the
// stage.
void PutEntry(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t x, int32_t y, int32_t n);
// The five pens, each given every mouse event (the cursor cell already set).
void PenNormal(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t nButtons);
void PenLine(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t nButtons);
void PenRect(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t nButtons);
void PenFill(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t nButtons);
void PenEdit(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent, int32_t nButtons);
// Floods the current layer from (x, y): every cell 4-connected to it through cells equal to its
// entry gets the brush, tiled from (x, y); for characters one player stays. With a host, its undo
// step of the layer is recorded once the work memory is had, just before the layer changes. 1
// done, 0 when (x, y) is outside the stage or the work memory could not be had (then nothing
// changed and no step was recorded).
int FloodFill(cStageEditState& state, cEdStage& stage, int32_t x, int32_t y, cStageToolHost* lpUndoHost = nullptr);

// ---- range (stage_range.cpp) ----
// The range tool (right button): a press starts range mode at the cursor, moves size the range,
// the release picks it up as the brush and leaves range mode.
void RangeTool(cStageToolHost& host, cStageEditState& state, cEdStage& stage, int32_t nEvent);
// The range's cells (from the range start to the cursor) into the brush of the current layer, of
// all three with the all-layers key; cells outside the stage stay default entries. 1 done; 0
// outside range mode or when the memory for the brush could not be had (the brush unchanged).
int CopyRange(cStageToolHost& host, cStageEditState& state, const cEdStage& stage);
// The range selection forgotten, no cell touched: the tools back to idle (the brush size from
// before a range drag) and no range start.
void ForgetRange(cStageEditState& state);
// The range's cells emptied (default entries) in the current layer, in all three with the key.
void ClearRange(cStageToolHost& host, cStageEditState& state, cEdStage& stage);
// The facing of the range's characters turned, except where the character inherits its direction.
void TurnRangeCharas(cStageToolHost& host, cStageEditState& state, cEdStage& stage);
