// One 32-bit pixel of the half blends (half_blend.h), shared by the plain code and the tails of
// the SSE2 rows.
#pragma once
#include <cstdint>

// Per byte floor((a + b) / 2) of two packed pixels.
inline uint32_t HalfMean32(uint32_t a, uint32_t b) { return (a & b) + (((a ^ b) & 0xFEFEFEFEu) >> 1); }

// HalfBlendPixels: a transparent destination takes the source, any other the mean; byte 3 kept;
// a transparent source with the key leaves the destination.
inline uint32_t HalfBlendPixel32(uint32_t dp, uint32_t sp, uint32_t dkey, uint32_t skey, bool bColorKey) {
  const uint32_t mixed = dp == dkey ? sp : HalfMean32(dp, sp);
  const uint32_t out = (mixed & 0x00FFFFFFu) | (dp & 0xFF000000u);
  return bColorKey && sp == skey ? dp : out;
}

// HalfBlendPixelsOpaque: the mean with byte 3 = 255, the destination never taken as transparent.
inline uint32_t HalfBlendOpaquePixel32(uint32_t dp, uint32_t sp, uint32_t skey, bool bColorKey) {
  const uint32_t out = (HalfMean32(sp, dp) & 0x00FFFFFFu) | 0xFF000000u;
  return bColorKey && sp == skey ? dp : out;
}
