// A stage character's hit areas follow its scale and position, and its position stays in the map.
#include "game/stage/chara/chara.h"

#include "game/stage/block/block_chara_index.h"
#include "game/stage/object/int_clamp.h"

namespace {

void AreaTakesBox(HITRECT& r, int32_t nWidth, int32_t nHeight)
{
    r.nOffsetX = 0;
    r.nOffsetY = 0;
    r.nWidth = nWidth;
    r.nHeight = nHeight;
}

// One axis of an area's rectangle: from the whole-dot position plus the offset over the size.
void AreaSpan(double& dLow, double& dHigh, int32_t nPos, int32_t nOffset, int32_t nSize)
{
    dLow = static_cast<double>(nPos) + nOffset;
    dHigh = dLow + nSize - 1;
}

}  // namespace

void cChara::OnScaleChanged(int32_t nNew)
{
    if (m_Entry.m_bBlock) {
        AreaTakesBox(m_BodyHit, m_nWidth, m_nHeight);
        AreaTakesBox(m_ShotHit, m_nWidth, m_nHeight);
        return;
    }
    ScaleArea(m_BodyHit, nNew);
    ScaleArea(m_ShotHit, nNew);
}

void cChara::UpdateBoundsX()
{
    const int32_t xi = TruncToInt32(m_dX);
    AreaSpan(m_BodyHit.Rect.dLeft, m_BodyHit.Rect.dRight, xi, m_BodyHit.nOffsetX, m_BodyHit.nWidth);
    AreaSpan(m_ShotHit.Rect.dLeft, m_ShotHit.Rect.dRight, xi, m_ShotHit.nOffsetX, m_ShotHit.nWidth);
}

void cChara::UpdateBoundsY()
{
    const int32_t yi = TruncToInt32(m_dY);
    AreaSpan(m_BodyHit.Rect.dTop, m_BodyHit.Rect.dBottom, yi, m_BodyHit.nOffsetY, m_BodyHit.nHeight);
    AreaSpan(m_ShotHit.Rect.dTop, m_ShotHit.Rect.dBottom, yi, m_ShotHit.nOffsetY, m_ShotHit.nHeight);
}

// A block character that moves has the pictures of the block characters' boxes taken anew (so
// does one that is scaled, which ends in OnMovedY).
int32_t cChara::OnMovedX()
{
    if (m_Entry.m_bBlock != 0) cBlockCharaIndex::BoxesMoved();
    return ClampX(2);
}

int32_t cChara::OnMovedY()
{
    if (m_Entry.m_bBlock != 0) cBlockCharaIndex::BoxesMoved();
    return ClampY(2);
}
