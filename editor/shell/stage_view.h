// The stage editor's view: the visible cells of the three layers, the grid, the centre and
// scroll-limit lines and the outline of the current tool, drawn onto a canvas (the window's
// surface, or plain pixels in tests). The window and the tests call the same functions.
#pragma once
#include "editor/shell/stage_tools.h"
#include "editor/shell/view_canvas.h"

#include <cstdint>
#include <string>

class cEdStage;
class cStageEditState;

// Colours of the view (COLORREF).
enum : uint32_t {
    VIEW_GRID_COLOR = 0xFFFFFF,
    VIEW_CENTRE_COLOR = 0x2040FF,
    VIEW_LIMIT_COLOR = 0x40FF20,
    VIEW_RANGE_COLOR = 0x8000FF,  // the tool outline in range mode
    VIEW_PEN_COLOR = 0xFF0080,    // the tool outline of the pens
};

// What a redraw of the view needs: the stage (null, or a state without an open stage: the view
// is black), the edit state (layer, pen, brush, anchors, cursor cell), the view's size and
// scroll position, and whether the all-layers key (Shift) is held.
struct STAGEVIEWDRAW {
    const cEdStage* lpStage;
    const cStageEditState* lpState;
    STAGEVIEW view;
    bool bAllLayers;
};

// The whole view: black; with an open stage the block, character and item layers, the grid,
// the centre lines, the scroll limits and the tool outline.
void DrawStageView(cViewCanvas& canvas, const STAGEVIEWDRAW& draw);
// The status bar's text for the cursor cell: "座標 (x,y)".
std::string StageStatusText(const cStageEditState& state);

// The occupied cells of a layer that the view shows, one more column and row than fit whole.
// Blocks and characters full size, items half size in the upper right quarter of their cell.
void DrawBlockLayer(cViewCanvas& canvas, const cEdStage& stage, const STAGEVIEW& view);
void DrawCharaLayer(cViewCanvas& canvas, const cEdStage& stage, const STAGEVIEW& view);
void DrawItemLayer(cViewCanvas& canvas, const cEdStage& stage, const STAGEVIEW& view);
// White grid lines of 32 x 32 cells over the whole view.
void DrawStageGrid(cViewCanvas& canvas, const STAGEVIEW& view);
// The outline of the centre cell of a 640 x 480 screen: x 304 and 336, y 224 and 256.
void DrawCentreLines(cViewCanvas& canvas);
// The stage's scroll limits that are switched on, just outside the cells they keep in view.
void DrawScrollLimitLines(cViewCanvas& canvas, const cEdStage& stage, const STAGEVIEW& view);
// The outline of the current tool at the cursor by the pen mode (brush frame, line and
// rectangle previews while dragging, the range frame in range mode).
void DrawToolFeedback(cViewCanvas& canvas, const STAGEVIEWDRAW& draw);
// Brush cell n at the view position (x, y): the current layer's (items half size), or with the
// all-layers key the block and character cells full size and the item cell half size. A brush
// without cell n draws nothing.
void DrawBrush(cViewCanvas& canvas, const cStageEditState& state, bool bAllLayers, int32_t x, int32_t y, int32_t n);
// The line pen's cells from its start to the cursor, each with its brush cell and a frame.
void DrawLinePreview(cViewCanvas& canvas, const STAGEVIEWDRAW& draw);
// The brush tiled over the rectangle from its top-left cell as the rectangle pen places it, then
// one frame around the whole rectangle.
void DrawRectPreview(cViewCanvas& canvas, const STAGEVIEWDRAW& draw);
// A frame around the range from its start to the cursor.
void DrawRangeFrame(cViewCanvas& canvas, const STAGEVIEWDRAW& draw);
