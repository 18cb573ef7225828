// Where the picture of a graphic number lies: the surfaces of the standard table (or the database
// character bitmaps) for both facings and the top-left of the 32 x 32 cell, and the 16 x 16 icons
// of graphics drawn in messages and over characters.
//
// Source kinds: 0 the block sheet, 1 the eight character sheets (15 rows each, 120 cells), 2 the
// 64-dot-wide item sheet, 3 the 64-dot-wide shot cell sheets (30 rows, 4 columns), 4 a database
// character bitmap (1-based). A number outside the sheets of its kind locates nothing.
#pragma once
#include "base/containers.h"
#include "game/media/surface_data.h"

#include <cstdint>

class cObject;

enum {
    SPRITE_BLOCK = 0,
    SPRITE_CHARA = 1,
    SPRITE_ITEM = 2,
    SPRITE_SHOT = 3,
    SPRITE_CHARA_BMP = 4,
};

// Draw kinds of LocateSprite.
enum {
    SPRITE_DRAW_ENTRY = 0,   // a palette entry
    SPRITE_DRAW_OBJECT = 1,  // a runtime object: its facing decides
    SPRITE_DRAW_EXTRA = 2,   // with an extra column offset
};

struct SPRITESOURCE {
    DDSURFACEDATA* lpSurface;     // the current facing, for unscaled blits
    DDSURFACEDATA* lpStretch;     // the same sheet for stretching blits
    DDSURFACEDATA* lpOppSurface;  // the same two for the opposite facing
    DDSURFACEDATA* lpOppStretch;
    int32_t bBlend;               // draw with the blend colour and operation that follow
    uint32_t dwBlendColor;
    int32_t nBlendOp;
    int32_t bGiant;               // a database character bitmap marked giant
    uint8_t nCellSize;            // giant cell size in 32-dot units, 1 otherwise
    int32_t nSrcX;                // top-left of the cell on the surface
    int32_t nSrcY;
};

// The database character bitmaps' surfaces, four per bitmap (bitmap i from 1 owns 4(i-1) ..
// 4(i-1)+3: plain, mirrored, and their companions for stretching); empty until the stage graphics
// load them.
extern cVector<DDSURFACEDATA> g_vCharaBmpSurfaces;

// Fills the surfaces, giant flag, cell size and source cell of a graphic (the blend fields are
// left as they are). 1 when located; 0 when the number lies outside its sheets or the kind is
// unknown (the surfaces are then null and nothing may be drawn).
int32_t LocateSprite(SPRITESOURCE& src, int32_t nDrawKind, int32_t nSourceKind, int32_t nCell, int32_t nFrame,
                     const cObject* lpObject, int32_t nExtra);

// The side of the icons of graphics (the message icons, the extra-life icon, the carried-item icon).
enum { GRAPHIC_ICON_SIZE = 16 };

// Draws one cell of a graphic as a transparent 16 x 16 icon at (x, y) of the screen, unmirrored.
// 1 when drawn, 0 when the number lies outside its sheets or the kind draws nothing.
int32_t DrawGraphicIcon(DDSURFACEDATA* lpScreen, int32_t x, int32_t y, int32_t nSourceKind, int32_t nCell,
                        int32_t nFrame);
