/*
 * Copies, clears, compares and scales the rectangles and hit areas of objects.
 */
#include "game/stage/object/geometry.h"

void CopyDRect(DRECT& dst, const DRECT& src) { dst = src; }

void ClearDRect(DRECT& r) { r = DRECT{0, 0, 0, 0}; }

bool IsDRectOverlap(const DRECT& a, const DRECT& b)
{
    // Edges are inclusive: 0..31 meets 31..62 but not 32..63.
    return a.dLeft <= b.dRight && a.dRight >= b.dLeft && a.dTop <= b.dBottom && a.dBottom >= b.dTop;
}

void CopyDRect2(HITRECT& dst, const HITRECT& src) { dst = src; }

void ClearDRect2(HITRECT& r) { r = HITRECT{}; }

void ScaleArea(HITRECT& r, int32_t n)
{
    // Worked from the base values, so repeated scaling never accumulates; Rect is left as it was.
    r.nOffsetX = r.nBaseOffsetX * n;
    r.nOffsetY = r.nBaseOffsetY * n;
    r.nWidth = r.nBaseWidth * n;
    r.nHeight = r.nBaseHeight * n;
}
