// Pixel loops of the screen layer over locked surfaces: the colour fade of non-palette screens
// and the copy of an 8-bit bitmap into an 8-bit surface with mirrored cells.
#pragma once
#include "game/media/pixels/pixel_view.h"

#include <cstdint>

// Every pixel of the destination (within both views) becomes, per channel,
// (colour x (256 - level) + level x source) >> 8. 32 bits: bytes 2, 1, 0 are red, green, blue and
// byte 3 is not written; 16 bits: fields scaled to 0..255 first and packed back, except that level
// 256 copies the source pixel exactly (the double truncation would darken it). Other depths: nothing.
void DDFadePixels(const DDPIXELVIEW& dst, const DDPIXELVIEW& src, int nLevel, uint8_t r, uint8_t g, uint8_t b);

// The surface column (or row) that bitmap column x lands on within its run of n mirrored columns.
inline int DDMirrorIndex(int x, int n) { return n * (x / n + 1) - x % n - 1; }

// Copies the palette indices of a bottom-up 8-bit bitmap (w x h, nStride bytes per row) into an
// 8-bit view: bitmap row h - 1 - y goes to surface row y. With a cell width, column x goes to
// DDMirrorIndex(x, mw) and a target column at or beyond the bitmap width ends that row; with a
// cell height the same for rows and a target row beyond the height ends the copy. Nothing is
// written outside the view.
void DDCopyIndexedBitmap(const DDPIXELVIEW& dst, const uint8_t* lpBits, int nStride, int nWidth, int nHeight,
                         int nMirrorW, int nMirrorH);
