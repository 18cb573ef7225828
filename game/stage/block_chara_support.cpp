// What lies around an object among the block characters: one under its feet (the ride goes on
// while there is), one over its box (a place it is put must be free of them), and whether it is
// shut in on all four corners (squeezed).
#include "game/stage/block_chara_geometry.h"
#include "game/stage/block_chara_index.h"
#include "game/stage/stage_scene.h"

namespace {

// The band from the bottom edge to 5 dots below it meets a block character; with bOnlyRidden only
// the one the object rides (moveState20) counts.
int32_t BlockCharaBelow(const cCharaBase& obj, const cList<cChara>& list, bool bOnlyRidden)
{
    return ForBlockEntries(list, [&](const cChara& c) {
        if (!IsBlockCharaFor(c, obj) || (bOnlyRidden && c.m_nId != obj.m_nMoveState20)) return false;
        return c.OverlapsRect(obj.m_dX, obj.m_dBottom, obj.m_dRight, obj.m_dBottom + 5) != 0;
    });
}

// The four corners of a box: top-left, top-right, bottom-left, bottom-right, the lower ones a dot
// above the bottom.
void Corners(const DRECT& r, double (&x)[4], double (&y)[4])
{
    x[0] = x[2] = r.dLeft;
    x[1] = x[3] = r.dRight;
    y[0] = y[1] = r.dTop;
    y[2] = y[3] = r.dBottom - 1;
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
    double xNow[4], yNow[4], xStart[4], yStart[4];
    Corners(BoxOf(obj), xNow, yNow);
    Corners(rStart, xStart, yStart);
    auto inside = [](const cChara& c, double x, double y) {
        return c.m_dX <= x && x <= c.m_dRight && c.m_dY <= y && y <= c.m_dBottom;
    };
    uint32_t nCovered = 0;
    return ForBlockEntries(list, [&](const cChara& c) {
        if (!IsBlockCharaFor(c, obj)) return false;
        for (int32_t i = 0; i < 4; i++)
            if (inside(c, xNow[i], yNow[i]) || inside(c, xStart[i], yStart[i])) nCovered |= 1u << i;
        return nCovered == 15;
    });
}

int32_t cStageScene::HitsBlockCharaAtFeet(const cObject& obj, const cList<cChara>& list, int32_t nExcludedId)
{
    if (FliesThroughBlocks(obj)) return 0;
    return ForBlockEntries(list, [&](const cChara& c) {
        if (c.m_nId == nExcludedId || !IsBlockCharaFor(c, obj)) return false;
        return c.OverlapsRect(obj.m_dX, obj.m_dY, obj.m_dRight, obj.m_dBottom) != 0;
    });
}
