// Entry chips: the picture of a block, character or item entry (and its mark) as the stage view,
// the palette windows and the entry pages show it, copied from the chip surfaces of the project.
// Graphic numbers, sheet kinds, facings, marks and exception bitmaps that lie outside their
// sheets draw nothing.
#pragma once
#include "editor/shell/view_canvas.h"

#include <cstdint>

class cEdBlock;
class cEdChara;
class cEdItem;

// Entry kinds of DrawChip.
enum { CHIP_ENTRY_BLOCK = 0, CHIP_ENTRY_CHARA = 1, CHIP_ENTRY_ITEM = 2 };
// Sheet kinds of an entry's graphic (m_nGraphicKind).
enum {
    CHIP_KIND_BLOCK = 0,
    CHIP_KIND_CHARA = 1,
    CHIP_KIND_ITEM = 2,
    CHIP_KIND_SHOT = 3,
    CHIP_KIND_CHARA_EXC = 4,
};

// One copy from a sheet to the target.
struct CHIPCOPY {
    int32_t nSheet;
    int32_t sx, sy, sw, sh;  // source rectangle on the sheet
    int32_t dx, dy, dw, dh;  // target rectangle
};

// Where the graphic of a chip at (x, y) comes from and goes to; false when nothing is drawn
// (graphic 0, a sheet kind, number, facing or exception bitmap outside the sheets, a source cell
// not wholly on its sheet). lpChara: the character entry whose facing and animation-set
// offsets apply, or null.
bool LocateChip(const cViewCanvas& canvas, int32_t x, int32_t y, int32_t nEntryKind, int32_t nSheetKind,
                int32_t nGraphic, int32_t nSecond, const cEdChara* lpChara, bool bHalf, CHIPCOPY& copy);
// The same for mark m: cell (32 (m / 15), 32 (m mod 15)) of the mark sheet.
bool LocateMarkChip(const cViewCanvas& canvas, int32_t x, int32_t y, int32_t nMark, bool bHalf, CHIPCOPY& copy);

// A chip of 32 x 32 dots at (x, y), or at half size 16 x 16 at (x + 16, y); then the mark when
// bMark is set. Graphic 0 draws nothing, not even the mark.
void DrawChip(cViewCanvas& canvas, int32_t x, int32_t y, int32_t nEntryKind, int32_t nSheetKind, int32_t nGraphic,
              int32_t nSecond, const cEdChara* lpChara, int32_t bMark, int32_t nMark, bool bHalf);
void DrawMarkChip(cViewCanvas& canvas, int32_t x, int32_t y, int32_t nMark, bool bHalf);
// DrawChip with the entry's fields.
void DrawBlockChip(cViewCanvas& canvas, int32_t x, int32_t y, const cEdBlock& entry, bool bHalf);
void DrawCharaChip(cViewCanvas& canvas, int32_t x, int32_t y, const cEdChara& entry, bool bHalf);
void DrawItemChip(cViewCanvas& canvas, int32_t x, int32_t y, const cEdItem& entry, bool bHalf);

// The cells a character entry's animation set adds to its column: the flying offset while it
// flies, the blocking offset for a block character, the invincible offset while invincible
// (0 for a set outside the database's list).
int32_t CharaColumnOffset(const cEdChara& entry);
