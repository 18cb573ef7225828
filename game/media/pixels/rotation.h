// The rotation of a source rectangle about a pivot on locked pixels (DirectDraw path of
// DDRotationBlt): every destination pixel is mapped back into the source in 10-bit fixed point.
#pragma once
#include "game/media/pixels/pixel_view.h"

// sin and cos of an angle in degrees times 1024, truncated toward zero.
struct DDROTATIONFACTORS {
  int nSin;
  int nCos;
};
DDROTATIONFACTORS RotationFactors(int nAngle);

// Draws the w x h rectangle at (sx, sy) of the source rotated by nAngle degrees (clockwise on the
// screen) about its pivot (cx, cy), relative to the rectangle, so that the pivot lands on (dcx, dcy)
// of the destination. With bColorKey source pixels equal to the source's transparent value are not
// drawn. Pixels whose source point lies outside the rectangle or the source surface, and pixels
// outside the destination, are left as they are. Pixels are copied whole, never mixed; both views
// have the same depth (8, 16 or 32 bits), another depth draws nothing.
void RotatePixels(const DDPIXELVIEW& dst, int dcx, int dcy, int w, int h, int cx, int cy,
                  int nAngle, const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);
// The same rotation testing every pixel of the bounding box on its own: the reference that
// RotatePixels (each row's drawn columns found first, no test per pixel) equals pixel for pixel.
void RotatePixelsReference(const DDPIXELVIEW& dst, int dcx, int dcy, int w, int h, int cx, int cy,
                           int nAngle, const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);
