// An object against the view, the stage, the map and the erase areas: its picture's rectangle on
// screen, the view tests, the stage test, the erase test and the overlap with a rectangle.
#include "game/stage/object/int_clamp.h"
#include "game/stage/object/object.h"
#include "game/stage/scene/stage_scene.h"
#include "model/stage/stage_parts.h"

#include <cmath>

void cObject::CalcScreenRect()
{
    const cStageScene* lpScene = StageScene();
    m_nScreenLeft = TruncToInt32(m_dX - m_nPicOffsetX - std::trunc(lpScene->m_ScrollX.m_dPos));
    // The right edge is inclusive, so left 100 and width 32 give 131. The sum is made in 64 bits
    // so that it is clamped instead of wrapping.
    m_nScreenRight = ClampToInt32(static_cast<int64_t>(m_nScreenLeft) + m_nDrawWidth - 1);
    m_nScreenTop = TruncToInt32(m_dY - m_nPicOffsetY - std::trunc(lpScene->m_ScrollY.m_dPos));
    m_nScreenBottom = ClampToInt32(static_cast<int64_t>(m_nScreenTop) + m_nDrawHeight - 1);
}

int32_t cObject::IsOnScreen() const { return IsOnScreenAxes(0, 0); }

// Tests the box, not the picture, against the unrounded scroll. A right edge exactly on the view's
// left counts as visible; a left edge exactly at the view's far end does not.
int32_t cObject::IsOnScreenAxes(int32_t bIgnoreX, int32_t bIgnoreY) const
{
    const cStageScene* lpScene = StageScene();
    const double px = lpScene->m_ScrollX.m_dPos;
    const double py = lpScene->m_ScrollY.m_dPos;
    if (!bIgnoreX && !(m_dRight >= px && px + STAGE_VIEW_WIDTH > m_dX)) return 0;
    if (!bIgnoreY && !(m_dBottom >= py && py + STAGE_VIEW_HEIGHT > m_dY)) return 0;
    return 1;
}

// The whole box must fit: mode 0 uses the scroll's base range, other modes the full map from 0 to
// its extent. Lower limits are inclusive, upper ones exclusive.
int32_t cObject::IsInStage(int32_t nMode) const
{
    const cScroll& sx = StageScene()->m_ScrollX;
    const cScroll& sy = StageScene()->m_ScrollY;
    if (nMode != 0) return m_dX >= 0 && m_dRight < sx.m_nExtent && m_dY >= 0 && m_dBottom < sy.m_nExtent;
    return m_dX >= sx.m_nBaseMin && m_dRight < sx.m_nBaseMax && m_dY >= sy.m_nBaseMin && m_dBottom < sy.m_nBaseMax;
}

int32_t cObject::IsOutsideArea(const cEdDirSet& area) const
{
    // This reads the stored flag and does not test the view again, so the flag must be current.
    if (m_bOnScreen) return 0;
    const cScroll& sx = StageScene()->m_ScrollX;
    const cScroll& sy = StageScene()->m_ScrollY;
    const int32_t* abSide = area.m_abSide;
    const int32_t* anDist = area.m_anDist;
    // Distances count 32-dot cells outward from the view: scroll 100 and distance 2 give 36, and a
    // box whose right edge is at 36 or less is out. One enabled side is enough.
    if (abSide[DIR_SET_LEFT] && TruncToInt32(sx.m_dPos - anDist[DIR_SET_LEFT] * 32.0) >= m_dRight) return 1;
    if (abSide[DIR_SET_RIGHT] && m_dX >= TruncToInt32(sx.m_dPos + STAGE_VIEW_WIDTH + anDist[DIR_SET_RIGHT] * 32.0))
        return 1;
    if (abSide[DIR_SET_BOTTOM] && m_dY >= TruncToInt32(sy.m_dPos + STAGE_VIEW_HEIGHT + anDist[DIR_SET_BOTTOM] * 32.0))
        return 1;
    if (abSide[DIR_SET_TOP] && TruncToInt32(sy.m_dPos - anDist[DIR_SET_TOP] * 32.0) >= m_dBottom) return 1;
    // Whatever the area, an object that reaches the map's edge goes.
    if (m_dX <= 0) return 1;
    // Stricter than IsInStage: with an extent of 640, a right edge of 639 is still inside there
    // but already goes here.
    if (m_dRight >= sx.m_nExtent - 1.0) return 1;
    if (m_dY <= 0) return 1;
    if (m_dBottom >= sy.m_nExtent - 1.0) return 1;
    return 0;
}

// Edges are inclusive, so rectangles that share just one edge coordinate overlap.
int32_t cObject::OverlapsRect(double dLeft, double dTop, double dRight, double dBottom) const
{
    return m_dX <= dRight && m_dRight >= dLeft && m_dY <= dBottom && m_dBottom >= dTop;
}

int32_t cObject::FacingSign() const { return m_nFacing != 0 ? 1 : -1; }
