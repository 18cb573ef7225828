// The blur of 32-bit pixels without the colour key, with SSE2: the same means as
// BlurPixelsReference, byte for byte. Without the key every window counts all of its pixels that
// lie inside the source, so a pixel's count is (its window's columns there) x (its window's rows
// there), and the pixels of a row whose windows lie wholly inside the source share one count.
// Those take their means with one 16-bit multiply (cShortDivider): two pixels at a time from
// 16-bit window sums where the sums stay below 2^16, else from 32-bit sums shifted down. The pixels
// near the left and right edges, and rows whose count has no such multiplier, take theirs from
// float reciprocals. The column sums are 16-bit and slide from row to row; a window slides from
// pixel to pixel by the difference of two columns.
#pragma once
#include "game/media/pixels/pixel_view.h"

// floor(s / n) for every s from 0 to 255 n as ((s >> m_nPre) x m_nMul) >> (16 + m_nPost), with
// s >> m_nPre below 2^16 and the multiplier below 2^16: what a 16-bit lane's high product and two
// shifts can do. m_bExact is false for counts below 2 and for those that have no such multiplier
// (the odd part of the count above 257, and a few below).
struct cShortDivider {
  explicit cShortDivider(int64_t n);
  uint32_t Divide(uint32_t s) const { return ((s >> m_nPre) * m_nMul) >> (16 + m_nPost); }
  bool m_bExact = false;
  int m_nPre = 0;
  int m_nPost = 0;
  uint32_t m_nMul = 0;
};

// Draws the blur of BlurPixels without the colour key for the source range rs and the written
// range rd (as BlurPixelsReference clips them) and returns true, or draws nothing and returns
// false when the case is not one it takes: windows of more than 4,096 pixels or more than 128
// rows, or a build without SSE2. rx and ry are at least 1.
bool BlurOpaqueSse2(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t rx, int64_t ry, const DDPIXELVIEW& src,
                    int64_t sx, int64_t sy, const DDCLIPRANGE& rs, const DDCLIPRANGE& rd);
