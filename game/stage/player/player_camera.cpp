// The camera follows the player, and the player stays inside the scroll area (flying) or the
// stage area (walking).
#include "game/stage/object/int_clamp.h"
#include "game/stage/player/player.h"
#include "game/stage/scene/stage_scene.h"

#include <cmath>

namespace {

// Unless the axis scrolls by itself, the view is put so that the box's centre is at the centre of
// the view, held to the scroll limits.
void FollowOnAxis(cScroll& axis, double dPos, int32_t nSize, int32_t nView)
{
    if (axis.m_bAutoOn) return;
    axis.m_dPos = dPos - ((nView >> 1) - (nSize >> 1));
    if (axis.m_dPos < axis.m_nMin)
        axis.m_dPos = axis.m_nMin;
    else if (axis.m_dPos + nView >= axis.m_nMax)
        axis.m_dPos = static_cast<double>(axis.m_nMax) - nView;
}

// The picture's first dot on screen: while the axis scrolls by itself the position and the view
// are taken in whole dots each, otherwise their difference is truncated.
int32_t ScreenStart(const cScroll& axis, double dPos, int32_t nPicOffset)
{
    if (axis.m_bAutoOn)
        return ClampToInt32(static_cast<int64_t>(TruncToInt32(dPos)) - TruncToInt32(axis.m_dPos) - nPicOffset);
    return TruncToInt32(dPos - axis.m_dPos - nPicOffset);
}

}  // namespace

int32_t cPlayer::OnMovedX()
{
    FollowOnAxis(StageScene()->m_ScrollX, m_dX, m_nWidth, STAGE_VIEW_WIDTH);
    return ClampX(m_bNoGravity ? 0 : 1);
}

int32_t cPlayer::OnMovedY()
{
    FollowOnAxis(StageScene()->m_ScrollY, m_dY, m_nHeight, STAGE_VIEW_HEIGHT);
    return ClampY(m_bNoGravity ? 0 : 1);
}

void cPlayer::CalcScreenRectCamera()
{
    const cStageScene* lpScene = StageScene();
    m_nScreenLeft = ScreenStart(lpScene->m_ScrollX, m_dX, m_nPicOffsetX);
    m_nScreenRight = ClampToInt32(static_cast<int64_t>(m_nScreenLeft) + m_nDrawWidth - 1);
    m_nScreenTop = ScreenStart(lpScene->m_ScrollY, m_dY, m_nPicOffsetY);
    m_nScreenBottom = ClampToInt32(static_cast<int64_t>(m_nScreenTop) + m_nDrawHeight - 1);
}
