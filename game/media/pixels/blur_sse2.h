// The blur of 32-bit pixels with SSE2: the same means as BlurPixelsReference, byte for byte, four
// channel sums (blue, green, red and the pixel count) held in one vector per column and per window.
// Without the colour key the blur of blur_opaque_sse2.h draws it where it applies.
#pragma once
#include "game/media/pixels/pixel_view.h"

// Draws the blur as BlurPixels describes it and returns true, or draws nothing and returns false
// when the case is not one it takes: other depths than 32 bits, windows of more than 65,535
// pixels, a source in the destination's memory, or a build without SSE2. The caller has already
// refused radii below 1.
bool BlurPixelsSse2(const DDPIXELVIEW& dst, int x, int y, int w, int h, int rx, int ry,
                    const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);
