/*
 * Turns a graphic number into the surfaces and the top-left dot of its cell, so that callers can
 * blit it without knowing how each sheet is laid out. LocateSprite picks the sheet by source kind,
 * checks that the number lies on it, and gets column and row by division and remainder. A number
 * that fails goes through Nothing, so the return value must be tested before drawing. Surfaces
 * have to be loaded first, because some checks read a sheet's width or the count of bitmap
 * surfaces.
 */
#include "game/stage/draw/sprite.h"

#include "game/play/std_bitmaps.h"
#include "game/stage/object/object.h"
#include "model/database/database.h"

cVector<DDSURFACEDATA> g_vCharaBmpSurfaces;

namespace {

enum {
    CHARA_SHEET_CELLS = 120,  // eight sheets of 15 rows
    SHOT_SHEET_CELLS = 120,   // 4 columns of 30 rows on the 256 x 960 cell sheets
    STD_BLOCK = 2,
    STD_CHARA = 4,
    STD_STRETCH_OFFSET = 18,  // the copies for stretching blits
    STD_ITEM = 40,
    STD_SHOT_CELLS = 63,
};

DDSURFACEDATA* Std(int32_t n) { return &g_StdSurfaces[n]; }

void SetSurfaces(SPRITESOURCE& src, DDSURFACEDATA* lpSurface, DDSURFACEDATA* lpStretch, DDSURFACEDATA* lpOpp,
                 DDSURFACEDATA* lpOppStretch)
{
    src.lpSurface = lpSurface;
    src.lpStretch = lpStretch;
    src.lpOppSurface = lpOpp;
    src.lpOppStretch = lpOppStretch;
}

// Overwrites the source completely apart from the blend fields, so a reused record keeps no
// surface of an earlier lookup.
int32_t Nothing(SPRITESOURCE& src)
{
    SetSurfaces(src, nullptr, nullptr, nullptr, nullptr);
    src.bGiant = 0;
    src.nCellSize = 1;
    src.nSrcX = src.nSrcY = 0;
    return 0;
}

// A loaded sheet holds the column that starts at x.
bool SheetHolds(int32_t nSurface, int32_t x) { return x >= 0 && x < g_StdSurfaces[nSurface].nWidth; }

}  // namespace

int32_t LocateSprite(SPRITESOURCE& src, int32_t nDrawKind, int32_t nSourceKind, int32_t nCell, int32_t nFrame,
                     const cObject* lpObject, int32_t nExtra)
{
    // Quotient and remainder of a negative number would give negative coordinates, so it is turned
    // away before any case divides.
    if (nCell < 0) return Nothing(src);
    // Facing counts only for a runtime object; other draw kinds, or a null object, get 0 and so
    // the unmirrored sheet.
    const int32_t nFacing = nDrawKind == SPRITE_DRAW_OBJECT && lpObject && lpObject->m_nFacing ? 1 : 0;
    src.bGiant = 0;
    src.nCellSize = 1;
    switch (nSourceKind) {
    case SPRITE_BLOCK:
        if (!SheetHolds(STD_BLOCK, nCell / 15 * 32)) return Nothing(src);
        SetSurfaces(src, Std(2), Std(3), Std(2), Std(3));
        src.nSrcX = nCell / 15 * 32;
        src.nSrcY = nCell % 15 * 32;
        return 1;
    case SPRITE_CHARA: {
        if (nCell >= CHARA_SHEET_CELLS) return Nothing(src);
        const int32_t nSheet = STD_CHARA + 2 * (nCell / 15);
        src.nSrcY = nCell % 15 * 32;
        if (nDrawKind == SPRITE_DRAW_OBJECT) {
            // Even surfaces are unmirrored, odd ones mirrored. Cell 37 with facing 1: nSheet is 4
            // + 2 * 2 = 8, k is 9 with stretch copy 27, the opposite pair is 8 and 26, and the row
            // is 7 (y 224).
            const int32_t k = nSheet + nFacing;
            const int32_t nOpp = nFacing ? k - 1 : k + 1;
            SetSurfaces(src, Std(k), Std(k + STD_STRETCH_OFFSET), Std(nOpp), Std(nOpp + STD_STRETCH_OFFSET));
            src.nSrcX = (nFrame + nExtra) * 32;
            return 1;
        }
        // Columns from 20 on lie on the sheet's second (mirrored) copy.
        const int32_t k = nFrame < 20 ? nSheet : nSheet + 1;
        // Frame 23 becomes column 3 of the mirrored sheet, x 96.
        const int32_t nColumn = nFrame < 20 ? nFrame : nFrame - 20;
        SetSurfaces(src, Std(k), Std(k + STD_STRETCH_OFFSET), Std(k), Std(k + STD_STRETCH_OFFSET));
        src.nSrcX = nColumn * 32;
        return 1;
    }
    case SPRITE_ITEM:
        if (!SheetHolds(STD_ITEM, nCell / 15 * 64)) return Nothing(src);
        SetSurfaces(src, Std(40), Std(41), Std(40), Std(41));
        src.nSrcX = nCell / 15 * 64 + (nDrawKind == SPRITE_DRAW_EXTRA ? nExtra * 32 : 0);
        src.nSrcY = nCell % 15 * 32;
        return 1;
    case SPRITE_SHOT:
        if (nCell >= SHOT_SHEET_CELLS) return Nothing(src);
        if (nDrawKind == SPRITE_DRAW_OBJECT) {
            DDSURFACEDATA* lpNow = Std(STD_SHOT_CELLS + nFacing);
            DDSURFACEDATA* lpOpp = Std(STD_SHOT_CELLS + 1 - nFacing);
            SetSurfaces(src, lpNow, lpNow, lpOpp, lpOpp);
        } else {
            SetSurfaces(src, Std(63), Std(63), Std(63), Std(63));
        }
        // Each column is 64 dots wide, and the frame is not added here: x is that of the column's
        // left cell.
        src.nSrcX = nCell / 30 * 64;
        src.nSrcY = nCell % 30 * 32;
        return 1;
    case SPRITE_CHARA_BMP: {
        // Bitmap numbers are 1-based; bitmap n owns surfaces 4n - 4 .. 4n - 1.
        const int64_t nFirst = 4 * static_cast<int64_t>(nCell) - 4;
        // Both counts are checked before anything is indexed, as the database may list bitmaps
        // while the surface vector is still empty. Bitmap 3 needs surfaces 8 to 11.
        if (nCell < 1 || nCell >= g_EdDatabase.m_vBmp_CharaExc.Count() || nFirst + 3 >= g_vCharaBmpSurfaces.Count())
            return Nothing(src);
        const int32_t k = static_cast<int32_t>(nFirst) + nFacing;
        const int32_t nOpp = static_cast<int32_t>(nFirst) + 1 - nFacing;
        SetSurfaces(src, &g_vCharaBmpSurfaces[k], &g_vCharaBmpSurfaces[k + 2], &g_vCharaBmpSurfaces[nOpp],
                    &g_vCharaBmpSurfaces[nOpp + 2]);
        const int32_t nColumn = nDrawKind == SPRITE_DRAW_OBJECT ? nFrame + nExtra : nFrame;
        const cEdBmp_CharaExc& bmp = g_EdDatabase.m_vBmp_CharaExc[nCell];
        if (bmp.m_bGiant) {
            // Holding the size to 1 .. 16 keeps nPerRow at 1 or more, so the divisions below
            // cannot be by zero. Size 3 gives 5 cells per row; column 7 then lies at x 192, y 96.
            const int32_t s = bmp.m_nGiantSize < 1 ? 1 : bmp.m_nGiantSize > 16 ? 16 : bmp.m_nGiantSize;
            const int32_t nPerRow = 16 / s;
            src.nSrcX = nColumn % nPerRow * s * 32;
            src.nSrcY = nColumn / nPerRow * s * 32;
            src.bGiant = 1;
            src.nCellSize = static_cast<uint8_t>(s);
        } else {
            src.nSrcX = nColumn % 16 * 32;
            src.nSrcY = nColumn / 16 * 32;
        }
        return 1;
    }
    default: return Nothing(src);
    }
}
