// The split of char_effects.h drawn straight on pixel views: the same pixels as SplitBlits through
// a cPixelBlits, byte for byte, with the column strips copied row by row (every destination row
// once, left to right) instead of strip by strip down the whole height.
#pragma once
#include "game/media/pixels/pixel_blits.h"

// SplitBlits(cPixelBlits(dst, src), ...) and its result.
int SplitPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, int nStrip, int nOffset,
                const DDPIXELVIEW& src, int sx, int sy, int nFlags, bool bColumns);
