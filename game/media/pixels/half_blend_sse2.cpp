#include "game/media/pixels/half_blend_sse2.h"

#include "game/media/pixels/half_blend_pixel.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {
// Per byte floor((a + b) / 2) of four pixels: the rounded-up mean less the carry of odd sums.
inline __m128i HalfMean16(__m128i a, __m128i b) {
  return _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
}

// Where the mask is all ones, a; elsewhere b.
inline __m128i SelectBlend(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

bool BlendDepths32(const DDPIXELVIEW& dst, const DDPIXELVIEW& src) {
  return dst.m_nBitCount == 32 && src.m_nBitCount == 32 && dst.m_lpBits != src.m_lpBits;
}

// Walks the rows of r: vec(d, s, i) for each four pixels from column i, one(d, s, i) for the last
// pixels of a row; d and s point at destination column x and source column sx of the row.
template <typename VEC, typename ONE>
void ForEachBlendRow(const DDPIXELVIEW& dst, int x, int y, const DDPIXELVIEW& src, int sx, int sy, const DDCLIPRANGE& r,
                VEC vec, ONE one) {
  for (int j = r.j0; j < r.j1; ++j) {
    uint32_t* d = PixelRow32(dst, y + j) + x;
    const uint32_t* s = PixelRow32(src, sy + j) + sx;
    int i = r.i0;
    for (; i + 4 <= r.i1; i += 4) vec(d, s, i);
    for (; i < r.i1; ++i) one(d, s, i);
  }
}

inline __m128i LoadBlend4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void StoreBlend4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// n steps of v = (v + c) >> 1 in one: (v + c x (2^n - 1)) >> n, which is exact because each step's
// truncation can be taken at the end. From 8 steps on the result no longer changes (c, or c - 1
// below c), so more steps are taken as 8, and the sum stays below 2^16.
inline int HalvingStepsTaken(int nLevel) { return nLevel < 8 ? nLevel : 8; }
}  // namespace

bool HalfBlend32Sse2(const DDPIXELVIEW& dst, int x, int y, const DDPIXELVIEW& src, int sx, int sy,
                     const DDCLIPRANGE& r, bool bColorKey, bool bOpaque) {
  if (!BlendDepths32(dst, src)) return false;
  const uint32_t dkey = dst.m_dwTransColor, skey = src.m_dwTransColor;
  const __m128i vDKey = _mm_set1_epi32(static_cast<int>(dkey)), vSKey = _mm_set1_epi32(static_cast<int>(skey));
  const __m128i vColour = _mm_set1_epi32(0x00FFFFFF);
  const __m128i vAlpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i vKeyOn = bColorKey ? _mm_set1_epi32(-1) : _mm_setzero_si128();
  ForEachBlendRow(
      dst, x, y, src, sx, sy, r,
      [&](uint32_t* d, const uint32_t* s, int i) {
        const __m128i sp = LoadBlend4(s + i), dp = LoadBlend4(d + i);
        const __m128i mean = HalfMean16(dp, sp);
        __m128i out;
        if (bOpaque) {
          out = _mm_or_si128(_mm_and_si128(mean, vColour), vAlpha);
        } else {
          const __m128i mixed = SelectBlend(_mm_cmpeq_epi32(dp, vDKey), sp, mean);
          out = _mm_or_si128(_mm_and_si128(mixed, vColour), _mm_and_si128(dp, vAlpha));
        }
        const __m128i keep = _mm_and_si128(_mm_cmpeq_epi32(sp, vSKey), vKeyOn);
        StoreBlend4(d + i, SelectBlend(keep, dp, out));
      },
      [&](uint32_t* d, const uint32_t* s, int i) {
        d[i] = bOpaque ? HalfBlendOpaquePixel32(d[i], s[i], skey, bColorKey)
                       : HalfBlendPixel32(d[i], s[i], dkey, skey, bColorKey);
      });
  return true;
}

bool HalfBlendColor32Sse2(const DDPIXELVIEW& dst, int x, int y, const DDPIXELVIEW& src, int sx, int sy,
                          const DDCLIPRANGE& r, bool bColorKey, const uint8_t* lpEntry, int nLevel) {
  if (!BlendDepths32(dst, src) || nLevel < 1) return false;
  const int n = HalvingStepsTaken(nLevel);
  const int add0 = lpEntry[0] * ((1 << n) - 1), add1 = lpEntry[1] * ((1 << n) - 1),
            add2 = lpEntry[2] * ((1 << n) - 1);
  // Two pixels per half, each as the 16-bit lanes bytes 0, 1, 2, 3.
  const __m128i vAdd = _mm_set_epi16(0, static_cast<short>(add2), static_cast<short>(add1), static_cast<short>(add0), 0,
                                     static_cast<short>(add2), static_cast<short>(add1), static_cast<short>(add0));
  const __m128i vShift = _mm_cvtsi32_si128(n);
  const __m128i vZero = _mm_setzero_si128();
  const __m128i vColour = _mm_set1_epi32(0x00FFFFFF);
  const uint32_t skey = src.m_dwTransColor;
  const __m128i vSKey = _mm_set1_epi32(static_cast<int>(skey));
  const __m128i vKeyOn = bColorKey ? _mm_set1_epi32(-1) : _mm_setzero_si128();
  const uint32_t add[3] = {static_cast<uint32_t>(add0), static_cast<uint32_t>(add1), static_cast<uint32_t>(add2)};
  ForEachBlendRow(
      dst, x, y, src, sx, sy, r,
      [&](uint32_t* d, const uint32_t* s, int i) {
        const __m128i sp = LoadBlend4(s + i), dp = LoadBlend4(d + i);
        const __m128i lo = _mm_srl_epi16(_mm_add_epi16(_mm_unpacklo_epi8(sp, vZero), vAdd), vShift);
        const __m128i hi = _mm_srl_epi16(_mm_add_epi16(_mm_unpackhi_epi8(sp, vZero), vAdd), vShift);
        const __m128i out = SelectBlend(vColour, _mm_packus_epi16(lo, hi), dp);
        const __m128i keep = _mm_and_si128(_mm_cmpeq_epi32(sp, vSKey), vKeyOn);
        StoreBlend4(d + i, SelectBlend(keep, dp, out));
      },
      [&](uint32_t* d, const uint32_t* s, int i) {
        const uint32_t sp = s[i];
        if (bColorKey && sp == skey) return;
        uint32_t out = d[i] & 0xFF000000u;
        for (int c = 0; c < 3; ++c) out |= ((((sp >> (8 * c)) & 0xFFu) + add[c]) >> n) << (8 * c);
        d[i] = out;
      });
  return true;
}

#else

bool HalfBlend32Sse2(const DDPIXELVIEW&, int, int, const DDPIXELVIEW&, int, int, const DDCLIPRANGE&, bool, bool) {
  return false;
}
bool HalfBlendColor32Sse2(const DDPIXELVIEW&, int, int, const DDPIXELVIEW&, int, int, const DDCLIPRANGE&, bool,
                          const uint8_t*, int) {
  return false;
}

#endif
