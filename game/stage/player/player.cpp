// The player's hit areas as the position and the scale move them, what it keeps from one logic
// step for the next, and the items it is touching.
#include "game/stage/player/player.h"

#include "game/stage/object/int_clamp.h"

#include <algorithm>

cPlayer::~cPlayer() = default;

namespace {

// The area's rectangle on one axis from the position in whole dots.
void PlaceAreaX(HITRECT& r, int32_t x)
{
    r.Rect.dLeft = static_cast<double>(x) + r.nOffsetX;
    r.Rect.dRight = r.Rect.dLeft + r.nWidth - 1;
}

void PlaceAreaY(HITRECT& r, int32_t y)
{
    r.Rect.dTop = static_cast<double>(y) + r.nOffsetY;
    r.Rect.dBottom = r.Rect.dTop + r.nHeight - 1;
}

}  // namespace

void cPlayer::OnScaleChanged(int32_t nNew)
{
    ScaleArea(m_BodyHit, nNew);
    ScaleArea(m_ShotHit, nNew);
    ScaleArea(m_ItemHit, nNew);
}

void cPlayer::UpdateBoundsX()
{
    const int32_t x = TruncToInt32(m_dX);
    PlaceAreaX(m_BodyHit, x);
    PlaceAreaX(m_ShotHit, x);
    PlaceAreaX(m_ItemHit, x);
}

void cPlayer::UpdateBoundsY()
{
    const int32_t y = TruncToInt32(m_dY);
    PlaceAreaY(m_BodyHit, y);
    PlaceAreaY(m_ShotHit, y);
    PlaceAreaY(m_ItemHit, y);
}

void cPlayer::RememberBlock() { m_lpMoveState10 = m_lpMoveState9; }

void cPlayer::RememberFacing() { m_nPrevFacing = m_nFacing; }

int32_t cPlayer::IsNewTouch(int32_t nItemId) const
{
    return std::find(m_lTouchedItems.begin(), m_lTouchedItems.end(), nItemId) == m_lTouchedItems.end() ? 1 : 0;
}

void cPlayer::ForgetTouch(int32_t nItemId) { m_lTouchedItems.remove(nItemId); }
