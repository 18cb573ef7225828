// The 32-bit half blends with SSE2, four pixels at a time: the same pixels as the plain code of
// half_blend.cpp, byte for byte, without a branch on any pixel (the plain code's branches on the
// colour key cost more than the arithmetic on pictures with transparent pixels).
#pragma once
#include "game/media/pixels/pixel_view.h"

// The blend of HalfBlendPixels at 32 bits over the clipped range r; with bOpaque the blend of
// HalfBlendPixelsOpaque instead. False, drawing nothing, when the case is not one it takes: a
// depth other than 32 bits, a source in the destination's memory, or a build without SSE2.
bool HalfBlend32Sse2(const DDPIXELVIEW& dst, int x, int y, const DDPIXELVIEW& src, int sx, int sy,
                     const DDCLIPRANGE& r, bool bColorKey, bool bOpaque);

// The colour blend of HalfBlendColorPixels at 32 bits over r: nLevel (1 or more) halving steps of
// each of bytes 0, 1, 2 toward lpEntry[0], [1], [2]. False, drawing nothing, as above.
bool HalfBlendColor32Sse2(const DDPIXELVIEW& dst, int x, int y, const DDPIXELVIEW& src, int sx, int sy,
                          const DDCLIPRANGE& r, bool bColorKey, const uint8_t* lpEntry, int nLevel);
