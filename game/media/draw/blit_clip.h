// How the DirectDraw paths of the blits and fills cut their rectangles to the two surfaces, so
// that no platform call is ever given a rectangle that reaches outside a surface.
#pragma once
#include <cstdint>

// A clipped copy: the destination rectangle (x, y, w, h) and the source rectangle
// (sl, st)-(sr, sb). Only meaningful when the clip function returned true.
struct DDBLTRECTS {
    int x, y, w, h;
    int sl, st, sr, sb;
};

// The unscaled copy of w x h from (sx, sy) of a srcW x srcH surface to (x, y) of a dstW x dstH
// surface. The source rectangle is cut to the source surface; a destination left or top below 0
// moves the source edge in by the overhang, and a right or bottom edge beyond the destination
// pulls the source edge in. False (nothing to draw) when the result is empty.
bool DDClipBltFast(int dstW, int dstH, int x, int y, int w, int h, int srcW, int srcH, int sx, int sy,
                   DDBLTRECTS* lpOut);

// The scaled copy of sw x sh at (sx, sy) into w x h at (x, y). Scale = source size / destination
// size, taken before any cut. The source rectangle is cut to the source surface; then each
// destination edge beyond its surface moves to the edge and the matching source edge moves in by
// the overhang x scale (truncated). False when a width or height is 0 or less, or when either
// rectangle is empty after the cuts (a negative source size, which only Direct3D mirrors, is empty
// here).
bool DDClipBlt(int dstW, int dstH, int x, int y, int w, int h, int srcW, int srcH, int sx, int sy, int sw, int sh,
               DDBLTRECTS* lpOut);

// A fill of (x, y, w, h) cut to a dstW x dstH surface on all four sides; false when nothing is
// left. Only x, y, w and h of the result are set.
bool DDClipFill(int dstW, int dstH, int x, int y, int w, int h, DDBLTRECTS* lpOut);
