// Exact integer means of pixel channel sums with SSE2, shared by the averaging effects that take
// them from the reciprocal of the pixel count instead of a division (the mosaic and the blurs), and
// the limit of sums in 16-bit lanes.
#pragma once
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>

// Up to this many pixels a mean is taken with the reciprocal of the count: with r = 1 / n rounded
// to a float and the product s x r rounded as floats, s x r lies within 2^-15 of s / n (below
// 256), so s x r + 2^-13, rounded once more and truncated, is the integer quotient of s / n as long
// as 1 / n exceeds 2^-15 + 2^-13 + 2^-17 (n <= 6,240). Checked one by one for every count up to
// 4,096 and every sum up to 255 times the count (FastPaths.MeansByReciprocalAreExact checks the
// sums at every step of the quotient, which is enough since the result never falls as s grows).
constexpr int64_t kPixelMeanReciprocalMaxCount = 4096;

// The most pixels whose channel sums (and count) stay below 2^16 and so fit 16-bit lanes:
// 255 x 257 = 65,535.
constexpr int64_t kPixelSumShortMaxCount = 257;

// s / n truncated in each lane of `sums` (0 <= s <= 255 n, 1 <= n <= kPixelMeanReciprocalMaxCount),
// given r = 1.0f / n as the float division rounds it (in every lane of r that is used).
inline __m128i PixelMeansByReciprocal(__m128i sums, __m128 r) {
  return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(sums), r), _mm_set1_ps(1.0f / 8192)));
}

// Four 32-bit pixels as {blue, green, red, 1} bytes each, so that summing them sums the channels
// and counts the pixels; with bKey those equal to the key as zero (they add nothing and are not
// counted).
inline __m128i PixelsCounted(__m128i p, __m128i key, bool bKey) {
  const __m128i v = _mm_or_si128(_mm_and_si128(p, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(0x01000000));
  return bKey ? _mm_andnot_si128(_mm_cmpeq_epi32(p, key), v) : v;
}
#endif
