// The two averaging effects on locked pixels: the mosaic paints square cells with the mean colour
// of their source pixels, the blur replaces every pixel by the mean of a window around it. Both
// read the source and write a different destination; neither reads outside the source surface nor
// writes outside the destination.
//
// Means: 32-bit pixels are averaged per byte 0 (blue), 1 (green), 2 (red), each sum divided by the
// pixel count (truncating); byte 3 of the destination is never written. 16-bit pixels are averaged
// on their red, green and blue scaled to 0..255 and packed back.
#pragma once
#include "game/media/pixels/pixel_view.h"

// Cuts the w x h rectangle into square cells of nCell pixels from its top-left (cells on the right
// and bottom edges cut short) and paints each cell of destination (x, y) with the mean colour of
// the matching source pixels at (sx, sy). With bColorKey transparent source pixels are left out of
// the mean; a cell with no pixel counted, or whose mean equals the transparent value, stays
// unpainted. At 32 bits the mean used in that comparison carries as byte 3 the mean of the counted
// pixels' bytes 3 (Direct3D textures: 255 for opaque texels, so an opaque black cell is painted).
// At 8 bits the cell's colour is its top-left source pixel, and a transparent one leaves the cell
// unpainted. Only the part of each cell whose source pixels lie inside the source surface counts
// and is painted (the top-left of that part at 8 bits). A cell size below 1 does nothing. 32-bit
// pixels take the SSE2 path (mosaic_sse2.h) where it applies, everything else
// MosaicPixelsReference.
void MosaicPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, int nCell,
                  const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);
// The same mosaic one cell, one pixel and one channel at a time, for every depth: the reference
// that the SSE2 path of 32-bit pixels (mosaic_sse2.h) equals byte for byte.
void MosaicPixelsReference(const DDPIXELVIEW& dst, int x, int y, int w, int h, int nCell,
                           const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);

// Replaces every pixel (x + i, y + j) of the w x h rectangle by the mean of the source window
// rows j - ry .. j + ry - 1, columns i - rx .. i + rx - 1 (one more above and to the left than
// below and to the right), cut to the rectangle and to the source surface. With bColorKey a pixel
// whose own source is transparent is not written and transparent pixels are left out of every
// mean; a window with no pixel counted writes nothing. A radius of 0 or below, and an 8-bit view,
// draw nothing (the 8-bit screen uses the colour blend instead). The result equals the direct
// window sum; the sums are kept running per column and row. 32-bit pixels take the SSE2 path
// (blur_sse2.h) where it applies, everything else BlurPixelsReference.
void BlurPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, int rx, int ry,
                const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);
// The same blur one pixel and one channel at a time, for every depth and window size: the
// reference that the SSE2 path equals byte for byte.
void BlurPixelsReference(const DDPIXELVIEW& dst, int x, int y, int w, int h, int rx, int ry,
                         const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);
