// What lies around an object among the block characters: one under its feet (the ride goes on
// while there is), one over its box (a place it is put must be free of them), and whether it is
// shut in on all four corners (squeezed).
#include "game/stage/block/block_chara_geometry.h"
#include "game/stage/block/block_chara_index.h"
#include "game/stage/scene/stage_scene.h"

#include <algorithm>
#include <cmath>

namespace {

// The band from the bottom edge to 5 dots below it meets a block character; with bOnlyRidden only
// the one the object rides (moveState20) counts.
int32_t BlockCharaBelow(const cCharaBase& obj, const cList<cChara>& list, bool bOnlyRidden)
{
    const DRECT rBand{obj.m_dX, obj.m_dBottom, obj.m_dRight, obj.m_dBottom + 5};
    return ForBlockEntriesNear(list, rBand, [&](const cChara& c) {
        if (!IsBlockCharaFor(c, obj) || (bOnlyRidden && c.m_nId != obj.m_nMoveState20)) return false;
        return c.OverlapsRect(rBand.dLeft, rBand.dTop, rBand.dRight, rBand.dBottom) != 0;
    });
}

// The four corners of a box: top-left, top-right, bottom-left, bottom-right, the lower ones a dot
// above the bottom.
void Corners(const DRECT& r, double* x, double* y)
{
    x[0] = x[2] = r.dLeft;
    x[1] = x[3] = r.dRight;
    y[0] = y[1] = r.dTop;
    y[2] = y[3] = r.dBottom - 1;
}

// The smallest rectangle holding the points; its edges are not numbers when a point's are not.
DRECT PointsBounds(const double* x, const double* y, int32_t nCount)
{
    DRECT r{x[0], y[0], x[0], y[0]};
    for (int32_t i = 0; i < nCount; i++) {
        if (std::isnan(x[i]) || std::isnan(y[i])) return DRECT{NAN, NAN, NAN, NAN};
        r.dLeft = std::min(r.dLeft, x[i]);
        r.dRight = std::max(r.dRight, x[i]);
        r.dTop = std::min(r.dTop, y[i]);
        r.dBottom = std::max(r.dBottom, y[i]);
    }
    return r;
}

}  // namespace

int32_t cStageScene::StandsOnBlockChara(const cCharaBase& obj, const cList<cChara>& list)
{
    return BlockCharaBelow(obj, list, true);
}

int32_t cStageScene::TouchesBlockCharaBelow(const cCharaBase& obj, const cList<cChara>& list)
{
    return BlockCharaBelow(obj, list, false);
}

int32_t cStageScene::IsEnclosed(const cCharaBase& obj, const DRECT& rStart, const cList<cChara>& list)
{
    if (FliesThroughBlocks(obj)) return 0;
    // Each corner counts when it lies in a block character (inclusive edges) where it is now or
    // where it was at the start. One walk over the block characters marks the corners that are covered.
    // The corners now are 0-3, those at the start 4-7.
    double x[8], y[8];
    Corners(BoxOf(obj), x, y);
    Corners(rStart, x + 4, y + 4);
    auto inside = [](const cChara& c, double px, double py) {
        return c.m_dX <= px && px <= c.m_dRight && c.m_dY <= py && py <= c.m_dBottom;
    };
    uint32_t nCovered = 0;
    // Only a block character that meets the rectangle holding the eight corners covers one.
    return ForBlockEntriesNear(list, PointsBounds(x, y, 8), [&](const cChara& c) {
        if (!IsBlockCharaFor(c, obj)) return false;
        for (int32_t i = 0; i < 4; i++)
            if (inside(c, x[i], y[i]) || inside(c, x[i + 4], y[i + 4])) nCovered |= 1u << i;
        return nCovered == 15;
    });
}

int32_t cStageScene::HitsBlockCharaAtFeet(const cObject& obj, const cList<cChara>& list, int32_t nExcludedId)
{
    if (FliesThroughBlocks(obj)) return 0;
    return ForBlockEntriesNear(list, BoxOf(obj), [&](const cChara& c) {
        if (c.m_nId == nExcludedId || !IsBlockCharaFor(c, obj)) return false;
        return c.OverlapsRect(obj.m_dX, obj.m_dY, obj.m_dRight, obj.m_dBottom) != 0;
    });
}
