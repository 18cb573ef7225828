// How a block entry meets an object, and how its cell is drawn.
#include "game/stage/block/block_hit.h"

#include "game/media/blit.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/object/conditions.h"
#include "model/stage/stage_tables.h"

int32_t cEdBlock::GetHitType(int32_t nGroup) const
{
    if (!m_CondList.empty() && !TestBlockConditions(*this)) return 0;
    // The byte is read signed: "無効勢力" 255 (none) is -1 and lets no group through.
    if (m_nIgnoreForce == nGroup) return 0;
    return m_nBlockType;
}

void DrawBlockEntry(const cEdBlock& block, DDSURFACEDATA* lpScreen, int32_t x, int32_t y)
{
    SPRITESOURCE src{};
    if (LocateSprite(src, SPRITE_DRAW_ENTRY, block.m_nGraphicKind, block.m_nGraphic, block.m_nFrame, nullptr, 0))
        DDBltFast(lpScreen, x, y, STAGE_CELL_DOTS, STAGE_CELL_DOTS, src.lpSurface, src.nSrcX, src.nSrcY,
                  BLT_TRANSPARENT);
    if (block.m_nMarkShow == MARK_SHOWN) {
        const int32_t nMark = block.m_nMark;
        DDBltFast(lpScreen, x, y, MARK_DOTS, MARK_DOTS, &g_StdSurfaces[STD_MARKS], nMark / MARK_ROWS * MARK_DOTS,
                  nMark % MARK_ROWS * MARK_DOTS, BLT_TRANSPARENT);
    }
}
