// Blits limited to a disc: the circle copies a disc row by row with unscaled blits, the lens
// fetches the pixels of a disc from the source as through a spherical lens.
#pragma once
#include "game/media/pixels/pixel_blits.h"

// Copies the disc of radius r around (scx, scy) of the source to the disc around (dcx, dcy) of the
// destination, one BltFast per row i from r down to -r + 1 (rows below -half height or from half
// height on are skipped): the row is 2 x floor(sqrt(r^2 - i^2)) pixels wide (radius - 1 at the
// widest), cut on the source to the columns max(0, scx - half width) .. min(scx + half width,
// source width). A radius of 0 or less draws nothing. The screen code's DDCircleBlt passes its
// source record's width as nSourceWidth and forwards the blits to DDBltFast.
void CircleBlits(cEffectBlits& blits, int dcx, int dcy, int nHalfWidth, int nHalfHeight,
                 int nRadius, int scx, int scy, int nSourceWidth, int nFlags);

// The outer radius R = floor(sqrt(r^2 + m^2)) of a lens of radius r and depth m; false when the
// arguments describe no lens (a negative radius or depth, or R <= m, which includes r = 0).
bool LensOuterRadius(int nRadius, int nDepth, int64_t& nOuter);

// Draws the lens of radius r and depth m centred on (cx, cy) of the destination from the source
// around (scx, scy): the point at offset (j, i) inside the disc samples the source at offset
// (j, i) x m / sqrt(R^2 - i^2 - j^2), each rounded by adding one half and truncating (the rim at
// exactly distance R samples itself). Source points must lie inside the screen size
// (nScreenW x nScreenH) and inside the source surface; transparent source pixels are never drawn.
// Pixels are copied whole. False when LensOuterRadius says there is no lens. The SSE2 path
// (lens_sse2.h) draws it where it applies, LensPixelsReference everything else.
bool LensPixels(const DDPIXELVIEW& dst, int cx, int cy, int nRadius, int nDepth,
                const DDPIXELVIEW& src, int scx, int scy, int nScreenW, int nScreenH);
// The same lens one point at a time, row by row: the reference that the SSE2 path equals byte
// for byte.
bool LensPixelsReference(const DDPIXELVIEW& dst, int cx, int cy, int nRadius, int nDepth,
                         const DDPIXELVIEW& src, int scx, int scy, int nScreenW, int nScreenH);
