// A walking object's scan of the block characters that overlap its box, in list order. Each
// character is met by the object's upper half, by its lower third or by its sides:
// - over the upper half, a fast fall from above lands on it, a character above (or one the
//   object rose into) bumps the head, and anything else pushes the upper half's side it meets;
// - below the upper half, a flat overlap that the lower third meets is something to land on, a
//   tall one pushes the side of the whole box it meets.
// Nothing moves yet: the proposals are acted on afterwards (block_chara_settle.cpp).
#include "game/stage/block/block_chara_index.h"
#include "game/stage/block/block_chara_pass.h"
#include "game/stage/start/play_stage.h"

namespace {

// The object lands on the character: its top less the object's height, the highest kept. The
// character becomes the one being landed on.
void ProposeLanding(cCharaBase& obj, cChara& c, WALKINGCONTACTS& w)
{
    if (c.m_dVy < 0) obj.m_bContactDown = 1;
    if (!w.land.Offer(c.m_dY - obj.m_nHeight, c.m_dVy, c, false)) return;
    obj.m_nMoveState20 = c.m_nId;
    obj.m_ContactRect = BoxOf(c);
}

// The object goes under the character: a dot below its bottom, the lowest kept.
void ProposeHeadBump(cCharaBase& obj, cChara& c, WALKINGCONTACTS& w)
{
    if (c.m_dVy > 0) obj.m_bContactUp = 1;
    w.head.Offer(c.m_dBottom + 1, c.m_dVy, c, true);
    if (obj.m_bOnBlockChara && obj.m_dVy < 0) obj.m_bContactDown = 1;
}

// The side edges from y1 to y2: the first one tested that meets the character pushes the object
// away from it, with half a dot more room on the left and half a dot on the right.
void ProposeSide(cCharaBase& obj, cChara& c, WALKINGCONTACTS& w, double y1, double y2, bool bLeftFirst)
{
    auto left = [&] {
        if (!SegmentMeets(c, obj.m_dX, y1, obj.m_dX, y2)) return false;
        obj.m_bContactLeft = 1;
        w.left.Offer(c.m_dRight + 1.5, c.m_dVx, c, true);
        return true;
    };
    auto right = [&] {
        if (!SegmentMeets(c, obj.m_dRight, y1, obj.m_dRight, y2)) return false;
        obj.m_bContactRight = 1;
        w.right.Offer(c.m_dX - obj.m_nWidth - 0.5, c.m_dVx, c, false);
        return true;
    };
    if (bLeftFirst) {
        if (!left()) right();
    } else {
        if (!right()) left();
    }
}

}  // namespace

WALKINGCONTACTS ScanWalkingContacts(cCharaBase& obj, cList<cChara>& list)
{
    WALKINGCONTACTS w;
    const DRECT rBox = BoxOf(obj);
    const int32_t nHalf = obj.m_nHeight / 2;
    w.rStart = rBox;
    w.rUpper = DRECT{obj.m_dX, obj.m_dY, obj.m_dRight, obj.m_dY + nHalf};
    const DRECT rLower{obj.m_dX + 1, obj.m_dBottom - obj.m_nHeight / 3, obj.m_dRight - 1, obj.m_dBottom};
    const DRECT rSweep{obj.m_PrevRect.dLeft, obj.m_dY, obj.m_PrevRect.dRight, obj.m_dBottom};
    const double dFall = 2 / g_PlayStage.m_dSubSteps;
    const double dSlant = 0.4 / g_PlayStage.m_dSubSteps;

    ForBlockEntriesNear(list, rBox, [&](cChara& c) {
        if (!IsBlockCharaFor(c, obj)) return false;
        const DRECT rChara = BoxOf(c);
        if (!IsDRectOverlap(rBox, rChara)) return false;
        w.bMet = true;
        const OVERLAPMEASURES upper = OverlapMeasures(w.rUpper, rChara);
        if (upper.dWidth != 0) {
            const bool bSwept = IsDRectOverlap(rSweep, c.m_PrevRect);
            if (obj.m_dVy > dFall && bSwept && obj.m_PrevRect.dTop < c.m_PrevRect.dTop) {
                ProposeLanding(obj, c, w);
            } else if ((upper.dWidth - upper.dHeight > dSlant && obj.m_dBottom > c.m_dBottom) ||
                       (bSwept && obj.m_PrevRect.dTop > c.m_PrevRect.dTop && !IsDRectOverlap(obj.m_PrevRect, rChara))) {
                ProposeHeadBump(obj, c, w);
            } else {
                ProposeSide(obj, c, w, obj.m_dY, obj.m_dY + nHalf, obj.m_dVx < 0);
            }
            return false;
        }
        const OVERLAPMEASURES whole = OverlapMeasures(rBox, rChara);
        if (whole.dHeight <= whole.dWidth) {
            if (IsDRectOverlap(rLower, rChara)) ProposeLanding(obj, c, w);
        } else {
            ProposeSide(obj, c, w, obj.m_dY, obj.m_dBottom, false);
        }
        return false;
    });
    return w;
}
