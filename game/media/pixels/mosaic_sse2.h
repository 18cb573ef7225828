// The mosaic of 32-bit pixels with SSE2: the same cells and means as MosaicPixelsReference, byte
// for byte. Each row of cells is summed column by column first ({blue, green, red, count} in
// 16-bit lanes per column), then cell by cell from the column sums; the means come from the float
// reciprocal of the count (mean_sse2.h) and every painted row is written from one row of colours.
#pragma once
#include "game/media/pixels/pixel_view.h"

// Draws the mosaic as MosaicPixels describes it and returns true, or draws nothing and returns
// false when the case is not one it takes: other depths than 32 bits, cells of more than 256 rows
// (cut to the source), of more than 2^24 pixels, a source that shares memory with the destination
// other than the very same pixels (same memory, pitch and position), or a build without SSE2. The
// caller has already refused cell sizes below 1.
bool MosaicPixelsSse2(const DDPIXELVIEW& dst, int x, int y, int w, int h, int nCell,
                      const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);
