// The stage's own pictures besides the standard surfaces: the 32-dot shot cell sheets, the
// surfaces of the database's character bitmaps, sword types and effects, and player 1's sight
// mask. The loaders and builders are members of cStageScene (stage_scene.h); this header holds
// the surface containers they fill and the standard surface numbers they use.
//
// Each container keeps its surfaces with a parallel vector of load rows (the row a surface was
// loaded from). The surfaces of one container never move after they are loaded (room for all of
// them is reserved first), so the companion records may link to them.
#pragma once
#include "base/containers.h"
#include "game/media/surface_data.h"

#include <cstdint>

enum {
    STD_SHOT = 20,              // "bmp\Shot.bmp" and its copy mirrored cell by cell (21)
    STD_SHOT_SECOND = 38,       // the second pair of the same file (38, 39)
    STD_SHOT_SECOND_OFFSET = 18,
    STD_SHOT_CELL_SHEET = 63,   // the 32-dot shot cell sheets, normal and mirrored (64); 256 x 960
    STD_SIGHT_MASK = 65,        // player 1's sight mask
    STD_SIGHT_HOLE = 66,        // the circle hole of a round sight
};

// The standard surfaces that the stage's drawing reads besides its own.
enum {
    STD_MARKS = 43,             // "bmp\Mark.bmp": the marks over characters, items and blocks
    STD_MARKS_STRETCH = 44,     // its copy for scaled blits
    STD_ACCESSORY = 49,         // "bmp\Accessory.bmp": the cursor, the icons and the gauges
    STD_WORDS = 51,             // "bmp\Word.bmp": "STAGE", "READY", "CLEAR！", "GAMEOVER" and the digits
};

// The marks: mark m is the 32-dot cell in column m / 15 and row m % 15 of the mark sheet. An entry
// whose mark setting is MARK_SHOWN draws its mark over its picture.
enum { MARK_DOTS = 32, MARK_ROWS = 15, MARK_SHOWN = 1 };

enum {
    SHOT_CELL_ROWS = 30,        // rows of the shot sheet, each two 16-dot cells high on the cell sheets
    SHOT_CELL_PAIRS = 4,        // column pairs of 16-dot cells in a row
    SHOT_TILE = 16,
    SHOT_CELL = 32,
    SIGHT_DARK_COLOUR = 16,     // palette colour of the darkness around the sight
};

// The database character bitmaps, four surfaces per bitmap from bitmap 1 on (bitmap i owns
// 4 (i - 1) .. 4 (i - 1) + 3: plain, mirrored, and the companions of both for stretching blits).
// g_vCharaBmpSurfaces is declared with LocateSprite (sprite.h).
extern cVector<BMPLOADDATA> g_vCharaBmpRows;
// The sword types, four surfaces per type from type 0 on: 4 t + facing (0 the left-facing
// picture, 1 the right-facing one) and 4 t + 2 + facing their companions for stretching blits.
extern cVector<DDSURFACEDATA> g_vSwordSurfaces;
extern cVector<BMPLOADDATA> g_vSwordRows;
// The effects, two surfaces per effect from effect 1 on: 2 e - 2 plain, 2 e - 1 its companion.
extern cVector<DDSURFACEDATA> g_vEffectSurfaces;
extern cVector<BMPLOADDATA> g_vEffectRows;

// Releases the surfaces of the three containers and empties them with their rows.
void ReleaseStageBitmaps();

// The standard surface that a shot is drawn from, for sheet 20 or 21 (bMirrored: the shot is
// stretched and drawn from the companion). DirectDraw: unstretched, sheet + 18 when surface sheet
// has no DirectDraw surface; stretched, sheet + 18 when that surface has one. Otherwise, and
// always in Direct3D mode, sheet itself.
int32_t SelectShotSheet(int32_t nSheet, int32_t bMirrored);
