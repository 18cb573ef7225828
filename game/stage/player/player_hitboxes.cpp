// The player's hit boxes drawn over it, for authors who check their ranges in play.
#include "game/media/fill.h"
#include "game/media/screen_query.h"
#include "game/stage/player/player.h"

void cPlayer::DrawHitBoxes(DDSURFACEDATA* lpScreen, int32_t bNoAdvance)
{
    DrawChara(lpScreen, bNoAdvance);
    for (int32_t i = 0; i < m_vHitBoxes.Count(); i++) {
        HITBOX& box = m_vHitBoxes[i];
        if (box.nMode == HITBOX_HIDDEN) continue;
        box.nX = m_nScreenLeft + m_nPicOffsetX;
        box.nY = m_nScreenTop + m_nPicOffsetY;
        const HITRECT* lpArea = box.nKind == HITBOX_BODY ? &m_BodyHit
                              : box.nKind == HITBOX_ITEM ? &m_ItemHit
                              : box.nKind == HITBOX_SHOT ? &m_ShotHit
                                                         : nullptr;
        if (lpArea) {
            box.nX += lpArea->nOffsetX;
            box.nY += lpArea->nOffsetY;
        }
        // Outside 8-bit screens the colour runs through its four neighbouring palette colours.
        const uint32_t c = static_cast<uint32_t>(DDScreenBpp() == 8 ? box.nColor : box.nColor + (box.nCounter >> 3));
        if (box.nMode == HITBOX_FILLED)
            DDFillSurface(lpScreen, box.nX, box.nY, box.nWidth, box.nHeight, c);
        else if (box.nMode == HITBOX_OUTLINE)
            DDFrameRect(lpScreen, box.nX, box.nY, box.nWidth, box.nHeight, 1, c);
        if (++box.nCounter >= 32) box.nCounter = 0;
    }
}
