// The player held inside the 640 x 480 view while the view scrolls by itself or the player flies:
// an edge of its box that left the view is put back on the view's edge, with that side's contact
// flag. The box's edges on screen come from the player's screen rectangle without the picture's
// offset. A walking player whom the view pushed back at its bottom edge has been scrolled off the
// view and dies.
#include "game/stage/scene/stage_scene.h"

namespace {

enum { PLAYER_DIES = 2 };

}  // namespace

void cStageScene::KeepInViewX(cPlayer& player)
{
    if (!m_ScrollX.m_bAutoOn && !player.m_bNoGravity) return;
    player.CalcScreenRectCamera();
    const int64_t nLeft = static_cast<int64_t>(player.m_nScreenLeft) + player.m_nPicOffsetX;
    if (nLeft < 0) {
        player.m_bContactLeft = 1;
        player.m_dX = m_ScrollX.m_dPos;
        player.OnMovedX();
    } else if (nLeft + player.m_nWidth >= STAGE_VIEW_WIDTH) {
        // The right edge reached the view's last dot: back to the dot before it.
        player.m_bContactRight = 1;
        player.m_dX = m_ScrollX.m_dPos + STAGE_VIEW_WIDTH - player.m_nWidth - 1;
        player.OnMovedX();
    }
}

int32_t cStageScene::KeepInViewY(cPlayer& player)
{
    if (!m_ScrollY.m_bAutoOn && !player.m_bNoGravity) return 0;
    player.CalcScreenRectCamera();
    const int64_t nTop = static_cast<int64_t>(player.m_nScreenTop) + player.m_nPicOffsetY;
    if (nTop < 0) {
        player.m_bContactUp = 1;
        player.m_dY = m_ScrollY.m_dPos;
        player.OnMovedY();
    } else if (nTop + player.m_nHeight >= STAGE_VIEW_HEIGHT) {
        player.m_bContactDown = 1;
        player.m_dY = m_ScrollY.m_dPos + STAGE_VIEW_HEIGHT - player.m_nHeight - 1;
        player.OnMovedY();
        if (!player.m_bNoGravity) return PLAYER_DIES;
    }
    return 0;
}
