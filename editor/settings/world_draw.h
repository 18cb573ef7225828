// What the world map editor and its chip palette draw, over a view canvas (the window's
// off-screen surface, or a memory canvas in tests): the map's background, chips, events, grid and
// cursor frame, and the palette's chips with the picked one framed. The sheets are the Editor's
// world bitmaps (CHIP_WORLD_BACK, CHIP_WORLD_CHIP, CHIP_WORLD_EVENT); an image a sheet does not
// hold is not drawn.
#pragma once
#include "editor/shell/view_canvas.h"

#include <cstdint>
#include <string>

class cEdWorldMap;
class cWorldMapEditState;

// The part of the map the view shows and where its cursor stands.
struct WORLDVIEWDRAW {
    int32_t nViewWidth = 0;   // the view's size in dots
    int32_t nViewHeight = 0;
    int32_t nScrollX = 0;     // the map cell at the view's top left
    int32_t nScrollY = 0;
    int32_t nCursorX = 0;     // the cursor cell on the map
    int32_t nCursorY = 0;
};

// The whole view of the map (background colour and image, chips, events, grid, cursor frame by the
// state's brush and range).
void DrawWorldMapView(cViewCanvas& canvas, const cEdWorldMap& map, const cWorldMapEditState& state,
                      const WORLDVIEWDRAW& view);
// The status text of the view: "座標 (x,y)".
std::string WorldCursorStatus(int32_t nCursorX, int32_t nCursorY);

// The chip palette's view: two rows of five chips from the scroll row over colour 53, the
// selected chip framed.
void DrawChipPalette(cViewCanvas& canvas, const cEdWorldMap& map, int32_t nScrollRow, int32_t nSelected);
// The chip palette's status: "%d : %s" of a selected chip in the list, else empty.
std::string ChipPaletteStatus(const cEdWorldMap& map, int32_t nSelected);

// Colours of the world map's view and palette (COLORREF); the cursor frame takes the stage
// view's range and pen colours.
enum : uint32_t {
    WORLD_EVENT_FRAME_COLOR = 0x00FFFF,     // RGB(255, 255, 0)
    WORLD_EVENT_NUMBER_COLOR = 0xFFFFFF,
    WORLD_GRID_COLOR = 0xFFFFFF,
    WORLD_PALETTE_FRAME_COLOR = 0xFF007F,   // RGB(127, 0, 255)
};
// The project palette's colour number that fills the chip palette.
enum { WORLD_PALETTE_BACK_COLOR = 53 };

// The steps of DrawWorldMapView, in its order.
// The whole view in the map's background colour, then, when the map uses its picture, the
// background sheet from the scroll position's dots, as far as the sheet reaches.
void DrawWorldBackground(cViewCanvas& canvas, const cEdWorldMap& map, const WORLDVIEWDRAW& view);
// Each map cell the view shows (one more column and row than fit whole) as its chip's image.
// A cell outside the chip list, or a chip image beyond the chip sheet, is left out.
void DrawWorldCells(cViewCanvas& canvas, const cEdWorldMap& map, const WORLDVIEWDRAW& view);
// Each placed event with a page, by its first page: the event sheet's cell of its graphic row
// (left half with a world number, right half without) shrunk to 16 x 16 at dots (15, 1) of its
// cell in a yellow frame, and a "ワールド" page's non-zero number in white. A graphic row beyond
// the event sheet leaves the picture out; frame and number still show where the event is.
void DrawWorldEvents(cViewCanvas& canvas, const cEdWorldMap& map, const WORLDVIEWDRAW& view);
// The 2-dot cursor frame: in range mode the range from its start to the cursor while it is being
// dragged (nothing otherwise), else the brush's size at the cursor (nothing for a 0 x 0 brush).
void DrawWorldCursorFrame(cViewCanvas& canvas, const cWorldMapEditState& state, const WORLDVIEWDRAW& view);
