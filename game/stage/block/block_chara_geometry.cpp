/*
 * Answers the yes-or-no and distance questions of block-character contact from the objects'
 * current edges and flags, changing nothing.
 */
#include "game/stage/block/block_chara_geometry.h"

OVERLAPMEASURES OverlapMeasures(const DRECT& p, const DRECT& q)
{
    if (!IsDRectOverlap(p, q)) return OVERLAPMEASURES{0, 0};
    OVERLAPMEASURES m;
    // With P from 0 to 9, Q from 6 to 20 gives 9 - 6 + 1 = 4; Q from 2 to 4, wholly inside, gives
    // 8, not 3.
    m.dWidth = q.dLeft > p.dLeft ? p.dRight - q.dLeft + 1 : q.dRight - p.dLeft + 1;
    m.dHeight = q.dTop > p.dTop ? p.dBottom - q.dTop + 1 : q.dBottom - p.dTop + 1;
    return m;
}

DRECT BoxOf(const cObject& obj) { return DRECT{obj.m_dX, obj.m_dY, obj.m_dRight, obj.m_dBottom}; }

bool SegmentMeets(const cObject& chara, double x1, double y1, double x2, double y2)
{
    return chara.OverlapsRect(x1, y1, x2, y2) != 0;
}

bool IsBlockCharaFor(const cChara& chara, const cObject& obj)
{
    return chara.m_Entry.m_bBlock != 0 && !chara.m_bDead && chara.m_bActive && chara.m_nId != obj.m_nId;
}

bool FliesThroughBlocks(const cObject& obj) { return obj.m_bNoGravity != 0 && obj.m_nContactMode == 0; }

bool IsPlayerKind(const cObject& obj) { return obj.m_nKind == 0; }
