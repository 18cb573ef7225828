// The lens with SSE2: the same pixels as LensPixelsReference, byte for byte. The disc is walked by
// quarters: a point (|i|, |j|) and its mirror images share the square root and the two quotients,
// which are taken for two points at a time, or come from the offsets kept from the frames before
// (lens_table.h) when the same lens is drawn again. The points of a row that lie inside the source
// are one run, found by halving; they are copied without a test on the bounds.
#pragma once
#include "game/media/pixels/pixel_view.h"

// Draws the lens of LensPixels for an outer radius R (from LensOuterRadius) and returns true, or
// draws nothing and returns false when the case is not one it takes: different depths, a source in
// the destination's memory, R above 46,340 (R^2 beyond 31 bits), radius x depth from 2^30 on, or a
// build without SSE2.
bool LensPixelsSse2(const DDPIXELVIEW& dst, int cx, int cy, int nRadius, int nDepth, int64_t R,
                    const DDPIXELVIEW& src, int scx, int scy, int64_t nLimitW, int64_t nLimitH);
