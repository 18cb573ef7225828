// The distance condition "距離条件" of a character: how far player 1 is, in one of seven ranges.
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/object/waves.h"
#include "game/stage/scene/stage_scene.h"

#include <cmath>

namespace {

enum {
    RANGE_SIDES = 0,     // "横"
    RANGE_FRONT = 1,     // "前"
    RANGE_BACK = 2,      // "後"
    RANGE_VERTICAL = 3,  // "縦"
    RANGE_FRONT_Y = 4,   // "前Y"
    RANGE_BACK_Y = 5,    // "後Y"
    RANGE_CIRCLE = 6,    // "円"
};
enum { DIST_WITHIN = 0, DIST_OUTSIDE = 1 };  // "以内", "外"

}  // namespace

bool cCharaBase::TestDistanceCondition(const cEdCondition& cond)
{
    const cCharaBase& p1 = StageScene()->m_vPlayers[0];
    const int32_t r = ClampToInt32(static_cast<int64_t>(cond.m_nValue) * 16);
    const int32_t nKind = cond.m_nDirection;
    bool bInside = false;
    if (nKind >= RANGE_SIDES && nKind <= RANGE_BACK_Y) {
        // The range reaches r beyond the picture on the sides the kind names: both for "横" and
        // "縦"; ahead of the facing for the front kinds, behind it for the back kinds. A one-sided
        // range starts at the picture's centre.
        const bool bRight = m_nFacing != 0;
        const int32_t nSide = nKind % 3;  // the x kinds 0..2 and the y kinds 3..5 alike
        const bool bBoth = nSide == RANGE_SIDES;
        const bool bAhead = nSide == RANGE_FRONT;
        const int32_t nBack = (bBoth || (bAhead ? !bRight : bRight)) ? r : 0;
        const int32_t nFront = (bBoth || (bAhead ? bRight : !bRight)) ? r : 0;
        CalcScreenRect();
        if (nKind < RANGE_VERTICAL)
            bInside = RangeOverlap(m_nScreenLeft, m_nDrawWidth, p1.m_nScreenLeft, p1.m_nScreenRight, p1.m_nPicOffsetX,
                                   nBack, nFront, bBoth) != 0;
        else
            bInside = RangeOverlap(m_nScreenTop, m_nDrawHeight, p1.m_nScreenTop, p1.m_nScreenBottom, p1.m_nPicOffsetY,
                                   nBack, nFront, bBoth) != 0;
    } else if (nKind == RANGE_CIRCLE) {
        const double dx = (p1.m_dX + (p1.m_nWidth >> 1)) - (m_dX + (m_nWidth >> 1));
        const double dy = (p1.m_dY + (p1.m_nHeight >> 1)) - (m_dY + (m_nHeight >> 1));
        bInside = std::sqrt(dx * dx + dy * dy) <= r;
    }
    if (cond.m_nCompare == DIST_WITHIN) return bInside;
    if (cond.m_nCompare == DIST_OUTSIDE) return !bInside;
    return false;
}
