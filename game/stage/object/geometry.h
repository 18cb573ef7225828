// The rectangles of the runtime objects: a rectangle of stage dots with inclusive edges and a hit
// area that carries its offset and size from the object's position, at the current scale and at
// scale 1.
#pragma once
#include <cstdint>

// A rectangle of width w starting at x has right = x + w - 1.
struct DRECT {
    double dLeft;
    double dTop;
    double dRight;
    double dBottom;
};

// One hit area of an object: the area in stage coordinates, then its offset from the object's
// position and its size at the current scale, then the same at scale 1.
struct HITRECT {
    DRECT Rect;
    int32_t nOffsetX;
    int32_t nOffsetY;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nBaseOffsetX;
    int32_t nBaseOffsetY;
    int32_t nBaseWidth;
    int32_t nBaseHeight;
};

void CopyDRect(DRECT& dst, const DRECT& src);
void ClearDRect(DRECT& r);
// True when the two meet; rectangles that share only an edge overlap.
bool IsDRectOverlap(const DRECT& a, const DRECT& b);
// The whole hit area: rectangle, offsets and sizes.
void CopyDRect2(HITRECT& dst, const HITRECT& src);
void ClearDRect2(HITRECT& r);
// The area's current offset and size: its offset and size at scale 1 times n.
void ScaleArea(HITRECT& r, int32_t n);
