// The Editor's chip surfaces described portably: which bitmap file goes to which of the 32
// surfaces, and the composition of the five derived sheets over plain pixel rows, so that the
// sheets are built the same way from a cGdiSurface in the Editor and from a decoded BMP in tests.
#pragma once
#include "base/bitmap.h"
#include "model/database/chara_bitmap.h"

#include <cstdint>
#include <string>

class cEdStage;
class cEdWorldMap;

enum {
    CHIP_SURFACE_COUNT = 32,
    CHIP_BACK = 0,          // the open stage's first background layer ("bmp\Back.bmp")
    CHIP_BLOCK = 1,         // "bmp\Block.bmp"
    CHIP_CHARA = 2,         // 2 + 2j: "bmp\Character<j+1>.bmp" as stored, 3 + 2j mirrored per cell
    CHIP_ITEM = 18,         // "bmp\Item.bmp"
    CHIP_ITEM_MINI = 19,
    CHIP_SHOT = 20,         // "bmp\Shot.bmp"
    CHIP_MARK = 21,         // "bmp\Mark.bmp"
    CHIP_WORLD_BACK = 22,   // the world map's background ("bmp\WorldBack.bmp")
    CHIP_WORLD_CHIP = 23,
    CHIP_WORLD_EVENT = 24,
    CHIP_SYMBOL = 25,
    CHIP_ACCESSORY = 26,
    // The derived sheets (empty 8-bit masked surfaces of 256 x 480 until composed).
    CHIP_BLOCK_COPY = 27,
    CHIP_CHARA_STRIP = 28,
    CHIP_ITEM_STRIP = 29,
    CHIP_SHOT_CELLS = 30,
    CHIP_MARK_COPY = 31,
};
enum { CHIP_CELL = 32, CHIP_SHEET_WIDTH = 256, CHIP_SHEET_HEIGHT = 480, CHARA_SHEET_COUNT = 8 };

// The load description of chip surface n (0 .. 31) as the table gives it.
const BITMAPLOADDATA& ChipSurfaceTable(int32_t n);

// The description to load for surface n of this project: surface 0 takes the stage's first
// background layer's file and surface 22 the world map's background file in place of the table
// name. False when that name is empty (the surface then stays empty, without a message).
bool ChipSurfaceLoadData(int32_t n, const cEdStage& stage, const cEdWorldMap& worldMap, BITMAPLOADDATA& data);

// True for the surfaces whose failed load is not reported (0 and 22).
bool IsOptionalChipSurface(int32_t n);

// The Editor's world map background path: "bmp\WorldBack.bmp" until the world map settings name
// another image; the background sheet (CHIP_WORLD_BACK) is reloaded from it.
extern std::string g_strWorldBackPath;
// The load description of the background sheet from the path; false when the path is empty or
// longer than the path buffer holds.
bool WorldBackLoadData(const std::string& path, BITMAPLOADDATA& data);

// Rows of pixels: top row first, nStride bytes a row, nBytes bytes a pixel (1 or 3).
struct PIXELROWS {
    uint8_t* lpBits;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nStride;
    int32_t nBytes;
};

// Every pixel of the rows set to the byte value.
void FillPixelRows(PIXELROWS& dst, uint8_t nValue);
// Copies a w x h rectangle; the part outside either image is skipped. Nothing when the pixel
// sizes differ.
void CopyPixelRect(PIXELROWS& dst, int32_t dx, int32_t dy, const PIXELROWS& src, int32_t sx, int32_t sy, int32_t w,
                   int32_t h);

// The compositions into a cleared target (the caller clears it, and does the same for the mask):
// the first 32-dot column of each stored character sheet j (null: skipped) to x = 32j;
void ComposeCharaStrip(PIXELROWS& dst, const PIXELROWS* const lpCharas[CHARA_SHEET_COUNT]);
// the 32-dot columns at x = 64j of the item sheet (j = 0 .. 7) to x = 32j;
void ComposeItemStrip(PIXELROWS& dst, const PIXELROWS& item);
// the 16 x 16 shot cell (32j, 16k), j = 0 .. 3, k = 0 .. 29, to
// (32 (k / 15) + 64j + 8, 32 (k mod 15) + 8): each shot centred in a 32 x 32 cell.
void ComposeShotCells(PIXELROWS& dst, const PIXELROWS& shot);

// The mirroring cell width of a character-exception bitmap: 32 dots, or its giant size x 32.
int32_t CharaExcMirrorWidth(const cEdBmp_CharaExc& entry);
