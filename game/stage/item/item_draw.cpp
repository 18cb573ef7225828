// Drawing an item: its picture (the two cells of the item animation side by side on the sheet),
// stretched to the item's scale, and the mark over it.
#include "game/media/blit.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/item/item.h"

void cItem::Draw(DDSURFACEDATA* lpScreen, int32_t bNoAdvance)
{
    const cEdItem& entry = m_Entry;
    if (entry.m_bTransparent) return;
    // The animation's cell is the column beside the item's cell on the sheet.
    const int32_t nCell = bNoAdvance ? m_Anim.GetCell() : m_Anim.Step();
    const int32_t s = EntryScale();

    SPRITESOURCE src{};
    if (LocateSprite(src, SPRITE_DRAW_EXTRA, entry.m_nGraphicKind, m_nGraphicCell, entry.m_nFrame, this, nCell)) {
        // A giant bitmap is drawn as it is at its own cell size; any other picture at scale 1.
        const bool bStretch = src.bGiant ? s != src.nCellSize : s > 1;
        if (bStretch)
            DDBlt(lpScreen, m_nScreenLeft, m_nScreenTop, m_nDrawWidth, m_nDrawHeight, src.lpStretch, src.nSrcX,
                  src.nSrcY, m_nBaseDrawWidth * src.nCellSize, m_nBaseDrawHeight * src.nCellSize, BLT_TRANSPARENT);
        else
            DDBltFast(lpScreen, m_nScreenLeft, m_nScreenTop, m_nDrawWidth, m_nDrawHeight, src.lpSurface, src.nSrcX,
                      src.nSrcY, BLT_TRANSPARENT);
    }

    if (entry.m_nMarkShow != MARK_SHOWN) return;
    const int32_t nMarkX = entry.m_nMark / MARK_ROWS * MARK_DOTS;
    const int32_t nMarkY = entry.m_nMark % MARK_ROWS * MARK_DOTS;
    if (s <= 1)
        DDBltFast(lpScreen, m_nScreenLeft, m_nScreenTop, MARK_DOTS, MARK_DOTS, &g_StdSurfaces[STD_MARKS], nMarkX, nMarkY,
                  BLT_TRANSPARENT);
    else
        DDBlt(lpScreen, m_nScreenLeft, m_nScreenTop, m_nDrawWidth, m_nDrawHeight, &g_StdSurfaces[STD_MARKS_STRETCH],
              nMarkX, nMarkY, m_nBaseDrawWidth, m_nBaseDrawHeight, BLT_TRANSPARENT);
}
