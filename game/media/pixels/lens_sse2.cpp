#include "game/media/pixels/lens_sse2.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {
constexpr int64_t kMaxOuter = 46340;            // R^2 fits a 32-bit integer
constexpr int64_t kMaxProduct = int64_t{1} << 30;  // |i| x m and every rounded offset fit one too

// The offsets [lo, hi] of k, 0 <= k <= kMax, for which k or -k lies in [c0, c1]; empty when lo > hi.
void MirrorRange(int64_t c0, int64_t c1, int64_t kMax, int64_t& lo, int64_t& hi) {
  if (c0 > c1) {
    lo = 1;
    hi = 0;
    return;
  }
  lo = (c0 <= 0 && c1 >= 0) ? 0 : (c0 > 0 ? c0 : -c1);
  hi = std::min(kMax, std::max(c1, -c0));
}

// Copies source points at offsets (ox[k], oy[k]) from (scx, scy) to d[k x step], k < n; points
// outside the limits are not drawn, transparent ones (where the key fits the depth) leave the
// destination as it was, without a branch on the pixel.
template <typename T>
struct cLensCopy {
  const T* m_lpSrc;
  int64_t m_nPitch, m_nCx, m_nCy;
  uint64_t m_nLimitW, m_nLimitH;
  T m_Key, m_KeyMask;
  void Run(T* d, int64_t step, const int32_t* ox, const int32_t* oy, int64_t n) const {
    for (int64_t k = 0; k < n; ++k, d += step) {
      const int64_t px = m_nCx + ox[k], py = m_nCy + oy[k];
      if (static_cast<uint64_t>(px) >= m_nLimitW || static_cast<uint64_t>(py) >= m_nLimitH) continue;
      const T p = m_lpSrc[py * m_nPitch + px];
      const T keep = static_cast<T>(-static_cast<T>(p == m_Key)) & m_KeyMask;  // all ones: leave *d
      *d = static_cast<T>((p & ~keep) | (*d & keep));
    }
  }
};

template <typename T>
void LensQuarters(const DDPIXELVIEW& dst, int64_t cx, int64_t cy, int64_t r, int64_t m, int64_t R,
                  const DDPIXELVIEW& src, int64_t scx, int64_t scy, int64_t nLimitW, int64_t nLimitH) {
  const T key = static_cast<T>(src.m_dwTransColor);
  const bool bKey = static_cast<uint32_t>(key) == src.m_dwTransColor;
  const int64_t i0 = std::max(-r, -cy), i1 = std::min(r, int64_t{dst.m_nHeight} - 1 - cy);
  const int64_t j0 = std::max(-r, -cx), j1 = std::min(r, int64_t{dst.m_nWidth} - 1 - cx);
  const T* sbase = reinterpret_cast<const T*>(src.m_lpBits);
  T* dbase = reinterpret_cast<T*>(dst.m_lpBits);
  cLensCopy<T> copy{sbase, src.m_nPitch, scx, scy, static_cast<uint64_t>(std::max<int64_t>(0, nLimitW)),
                    static_cast<uint64_t>(std::max<int64_t>(0, nLimitH)), key, bKey ? T(~T(0)) : T(0)};
  int64_t aLo, aHi;
  MirrorRange(i0, i1, r, aLo, aHi);
  // The offsets of one pair of rows, by b: first all worked out (the square roots and quotients
  // of neighbouring points overlap), then the points copied.
  const size_t nMost = static_cast<size_t>(std::max<int64_t>(0, std::min(r, std::max(j1, -j0))) + 3);
  std::vector<int32_t> oyDown(nMost), oyUp(nMost), oxRight(nMost), oxLeft(nMost);
  const __m128d half = _mm_set1_pd(0.5);
  for (int64_t a = aLo; a <= aHi; ++a) {
    const bool bDown = a >= i0 && a <= i1, bUp = a != 0 && -a >= i0 && -a <= i1;
    if (!bDown && !bUp) continue;
    // The widest b with a^2 + b^2 <= r^2.
    const int64_t room = r * r - a * a;
    int64_t bMax = static_cast<int64_t>(std::sqrt(static_cast<double>(room)));
    while (bMax * bMax > room) --bMax;
    while ((bMax + 1) * (bMax + 1) <= room) ++bMax;
    int64_t bLo, bHi;
    MirrorRange(j0, j1, bMax, bLo, bHi);
    if (bLo > bHi) continue;
    const __m128d am = _mm_set1_pd(static_cast<double>(a * m));
    const int64_t rest = R * R - a * a;
    for (int64_t b = bLo; b <= bHi; b += 2) {
      // Two points: b and b + 1 (the second one only kept when it is in range).
      const int32_t d0 = static_cast<int32_t>(rest - b * b), d1 = static_cast<int32_t>(rest - (b + 1) * (b + 1));
      const __m128d U = _mm_sqrt_pd(_mm_cvtepi32_pd(_mm_setr_epi32(d0, d1, 0, 0)));
      const __m128d bm = _mm_cvtepi32_pd(
          _mm_setr_epi32(static_cast<int32_t>(b * m), static_cast<int32_t>((b + 1) * m), 0, 0));
      const __m128d ta = _mm_div_pd(am, U), tb = _mm_div_pd(bm, U);
      const size_t k = static_cast<size_t>(b - bLo);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(&oyDown[k]), _mm_cvttpd_epi32(_mm_add_pd(ta, half)));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(&oyUp[k]), _mm_cvttpd_epi32(_mm_sub_pd(half, ta)));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(&oxRight[k]), _mm_cvttpd_epi32(_mm_add_pd(tb, half)));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(&oxLeft[k]), _mm_cvttpd_epi32(_mm_sub_pd(half, tb)));
      // The rim at distance R samples itself.
      for (int q = 0; q < 2; ++q) {
        if ((q == 0 ? d0 : d1) != 0) continue;
        oyDown[k + q] = static_cast<int32_t>(a);
        oyUp[k + q] = static_cast<int32_t>(-a);
        oxRight[k + q] = static_cast<int32_t>(b + q);
        oxLeft[k + q] = static_cast<int32_t>(-(b + q));
      }
    }
    // Points (a or -a, b) for b in [max(bLo, j0), min(bHi, j1)], (a or -a, -b) for b in
    // [max(bLo, 1, -j1), min(bHi, -j0)].
    const int64_t rLo = std::max(bLo, j0), rHi = std::min(bHi, j1);
    const int64_t lLo = std::max({bLo, int64_t{1}, -j1}), lHi = std::min(bHi, -j0);
    auto row = [&](T* d, const std::vector<int32_t>& oy) {
      if (rLo <= rHi) copy.Run(d + rLo, 1, &oxRight[static_cast<size_t>(rLo - bLo)], &oy[static_cast<size_t>(rLo - bLo)], rHi - rLo + 1);
      if (lLo <= lHi) copy.Run(d - lLo, -1, &oxLeft[static_cast<size_t>(lLo - bLo)], &oy[static_cast<size_t>(lLo - bLo)], lHi - lLo + 1);
    };
    if (bDown) row(dbase + (cy + a) * dst.m_nPitch + cx, oyDown);
    if (bUp) row(dbase + (cy - a) * dst.m_nPitch + cx, oyUp);
  }
}
}  // namespace

bool LensPixelsSse2(const DDPIXELVIEW& dst, int cx, int cy, int nRadius, int nDepth, int64_t R,
                    const DDPIXELVIEW& src, int scx, int scy, int64_t nLimitW, int64_t nLimitH) {
  if (dst.m_nBitCount != src.m_nBitCount || dst.m_lpBits == src.m_lpBits) return false;
  if (R > kMaxOuter || int64_t{nRadius} * nDepth >= kMaxProduct) return false;
  switch (dst.m_nBitCount) {
    case 8: LensQuarters<uint8_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, nLimitW, nLimitH); return true;
    case 16: LensQuarters<uint16_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, nLimitW, nLimitH); return true;
    case 32: LensQuarters<uint32_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, nLimitW, nLimitH); return true;
    default: return false;
  }
}

#else

bool LensPixelsSse2(const DDPIXELVIEW&, int, int, int, int, int64_t, const DDPIXELVIEW&, int, int, int64_t,
                    int64_t) {
  return false;
}

#endif
