// The 16 x 16 icons of graphics (message icons, the carried-item icon over a character).
#include "game/media/blit.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "model/database/database.h"

namespace {

// A 32 x 32 (or s x 32 square) cell shrunk to the icon.
int32_t Shrink(DDSURFACEDATA* lpScreen, int32_t x, int32_t y, DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy,
               int32_t nSize)
{
    // The blit scales the nSize square down to 16 x 16, so callers pass the full side of the cell,
    // also for giant ones. The result is 1 whatever the blit does.
    DDBlt(lpScreen, x, y, GRAPHIC_ICON_SIZE, GRAPHIC_ICON_SIZE, lpSrc, sx, sy, nSize, nSize, BLT_TRANSPARENT);
    return 1;
}

}  // namespace

int32_t DrawGraphicIcon(DDSURFACEDATA* lpScreen, int32_t x, int32_t y, int32_t nSourceKind, int32_t nCell,
                        int32_t nFrame)
{
    if (nCell < 0) return 0;
    switch (nSourceKind) {
    case SPRITE_BLOCK:
        // The block sheet's stretch copy, at the block cell.
        return Shrink(lpScreen, x, y, &g_StdSurfaces[3], nCell / 15 * 32, nCell % 15 * 32, 32);
    case SPRITE_CHARA:
        if (nCell >= 120) return 0;
        // 22 is the first character sheet (4) plus the stretch offset of 18. Cell 37 reads surface
        // 26 at y 224, the unmirrored copy.
        return Shrink(lpScreen, x, y, &g_StdSurfaces[22 + 2 * (nCell / 15)], nFrame * 32, nCell % 15 * 32, 32);
    // Already at icon size, so it is copied unscaled: columns are 32 dots apart and rows 16. Cell
    // 20 lies at x 32, y 80, and nFrame plays no part.
    case SPRITE_ITEM:
        // "bmp\Item_Mini.bmp" holds the half-size item pictures.
        DDBltFast(lpScreen, x, y, GRAPHIC_ICON_SIZE, GRAPHIC_ICON_SIZE, &g_StdSurfaces[42], nCell / 15 * 32,
                  nCell % 15 * 16, BLT_TRANSPARENT);
        return 1;
    case SPRITE_SHOT:
        if (nCell >= 120) return 0;
        return Shrink(lpScreen, x, y, &g_StdSurfaces[63], nCell / 30 * 64, nCell % 30 * 32, 32);
    case SPRITE_CHARA_BMP: {
        // The stretch companion of the unmirrored sheet, third of the bitmap's four surfaces:
        // bitmap 3 gives 10.
        const int64_t nSurface = 4 * static_cast<int64_t>(nCell) - 2;
        if (nCell < 1 || nCell >= g_EdDatabase.m_vBmp_CharaExc.Count() || nSurface >= g_vCharaBmpSurfaces.Count())
            return 0;
        DDSURFACEDATA* lpSrc = &g_vCharaBmpSurfaces[static_cast<int32_t>(nSurface)];
        const cEdBmp_CharaExc& bmp = g_EdDatabase.m_vBmp_CharaExc[nCell];
        if (bmp.m_bGiant) {
            // Must match the clamp in LocateSprite, or icon and sprite would show different cells.
            // With size 3, frame 7 is the 96-dot square at x 192, y 96.
            const int32_t s = bmp.m_nGiantSize < 1 ? 1 : bmp.m_nGiantSize > 16 ? 16 : bmp.m_nGiantSize;
            const int32_t nPerRow = 16 / s;
            return Shrink(lpScreen, x, y, lpSrc, nFrame % nPerRow * s * 32, nFrame / nPerRow * s * 32, s * 32);
        }
        return Shrink(lpScreen, x, y, lpSrc, nFrame % 16 * 32, nFrame / 16 * 32, 32);
    }
    default: return 0;
    }
}
