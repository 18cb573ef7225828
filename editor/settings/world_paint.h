// What the world map editor's mouse does on the map: the cursor cell under a view point, the
// paint routine (chips from the brush, or the event template placed by the event palette's
// three options) and the range pick of chip mode. They work on the edit state and the map and
// reach the window through cWorldPaintHost; the window converts its messages and redraws
// afterwards.
#pragma once
#include "editor/shell/stage_tools.h"

#include <cstdint>

class cEdWorldEvent;
class cEdWorldMap;
class cStageEditState;
class cWorldMapEditState;

// The event palette's options for placing a template.
struct WORLDPLACEFLAGS {
    int32_t bEditIfPlaced;       // "配置済みなら編集": a press on a placed event opens it
    int32_t bEditBeforePlacing;  // "配置直前に編集": the new event is edited before it is placed
    int32_t bAutoWorldNumber;    // the new event's world pages get a free world number
};

// What placing the template does on one cell.
enum WORLDPLACECASE {
    WORLDPLACE_EDIT_PLACED = 0,  // the event dialog runs on the event on the cell
    WORLDPLACE_EDIT_NEW = 1,     // the dialog runs on the new event, placed on OK
    WORLDPLACE_PUT = 2,          // the new event is placed at once
};

// The window's side of the paint routine.
class cWorldPaintHost {
public:
    virtual ~cWorldPaintHost() = default;
    // The editor's undo step of the cells and placed events (and its undo buttons).
    virtual void PushUndo() = 0;
    // The event dialog, modal, on that event; 1 on OK (its OK pushes the undo step itself).
    virtual int RunEventDialog(cEdWorldEvent& event) = 0;
    // The left button's real state: after a dialog a move with the button up paints nothing.
    virtual int IsLeftButtonHeld() = 0;
    // Redraws the open palette.
    virtual void RedrawPalette() = 0;
};

// The case that runs for a cell, by the options and whether an event lies on the cell.
WORLDPLACECASE WorldPlaceCase(const WORLDPLACEFLAGS& flags, int bEventOnCell);
// Whether a left press pushes the undo step before painting: always in chip mode; in event mode
// unless the event dialog will (an event on the cursor cell with bEditIfPlaced, or
// bEditBeforePlacing), since its OK pushes the step.
int WorldPressPushesUndo(int32_t nPaletteMode, const WORLDPLACEFLAGS& flags, int bEventOnCursor);

// The world pages of an event about to be placed on (x, y) get the smallest world number no
// other placed event uses, the event now on that cell not counted (it is replaced).
void AssignWorldNumbersAt(cEdWorldMap& map, cEdWorldEvent& event, int32_t x, int32_t y);

// The cursor cell under a view point (32 dots a cell): a point outside the view is clamped into
// it first. The cursor gets the cell (scroll added) and the cell's corner in the view.
void CellFromPoint(cStageEditState& cursor, const STAGEVIEW& view, int32_t x, int32_t y);

// The paint routine for one mouse event (STAGE_LBUTTON_DOWN, STAGE_MOUSE_MOVE; others do nothing
// but a release ends the stroke) at the cursor cell. The event that begins a stroke (a press, or a
// move with the left button held that came from another window) pushes the undo step
// (WorldPressPushesUndo); while the left button is held the brush goes onto the map from the
// cursor, clipped to it: in chip mode each brush value from 0 to the chip count - 1 into its cell
// (others leave the cell), in event mode, with a template selected, the template by
// WorldPlaceCase, new events going through buffer. Then the palette is redrawn. 1 when the event
// began a stroke (the map is then modified).
int PaintWorldMap(cWorldPaintHost& host, cWorldMapEditState& state, cEdWorldMap& map, const WORLDPLACEFLAGS& flags,
                  cEdWorldEvent& buffer, int32_t nCursorX, int32_t nCursorY, int32_t nEvent);

// The range pick of chip mode. A right press starts the range at the cursor (range mode, no chip
// selected, dragging). A right release while dragging makes the brush the cells between the start
// and the cursor, either corner first, at most WORLDMAP_MAX_WIDTH x WORLDMAP_MAX_HEIGHT; a brush
// cell beyond the map gets -1, so it leaves its cell. Then the tool is set again (range mode
// ends) and the drag is over. Other events do nothing.
void RangeSelect(cWorldMapEditState& state, const cEdWorldMap& map, int32_t nCursorX, int32_t nCursorY,
                 int32_t nEvent);
