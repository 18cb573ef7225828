/*
 * Turns a lens into tables of source offsets, one quarter row of the disc at a time, and keeps
 * them while the same lens is asked for. Ready only notes a new lens and returns false; the next
 * request for the noted lens lays out the rows, fills the tables through LensQuarterOffsets and
 * returns true. After a false answer the tables still hold an earlier lens or nothing, so they
 * must not be read for the new one.
 */
#include "game/media/pixels/lens_table.h"

#include <algorithm>
#include <climits>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>

void LensQuarterOffsets(int64_t a, int64_t m, int64_t R, int64_t bLo, int64_t bHi, int32_t* oyDown, int32_t* oyUp,
                        int32_t* oxRight, int32_t* oxLeft) {
  const __m128d half = _mm_set1_pd(0.5);
  const __m128d am = _mm_set1_pd(static_cast<double>(a * m));
  const int64_t rest = R * R - a * a;
  for (int64_t b = bLo; b <= bHi; b += 2) {
    // Two points: b and b + 1 (the second one only kept when it is in range).
    const int32_t d0 = static_cast<int32_t>(rest - b * b), d1 = static_cast<int32_t>(rest - (b + 1) * (b + 1));
    // When the second point lies past bHi, d1 may be negative and its root not a number; the
    // result lands in the spare entry of each array.
    const __m128d U = _mm_sqrt_pd(_mm_cvtepi32_pd(_mm_setr_epi32(d0, d1, 0, 0)));
    const __m128d bm =
        _mm_cvtepi32_pd(_mm_setr_epi32(static_cast<int32_t>(b * m), static_cast<int32_t>((b + 1) * m), 0, 0));
    const __m128d ta = _mm_div_pd(am, U), tb = _mm_div_pd(bm, U);
    const size_t k = static_cast<size_t>(b - bLo);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&oyDown[k]), _mm_cvttpd_epi32(_mm_add_pd(ta, half)));
    // Not the negated oyDown: a quotient of 1.75 gives trunc(2.25) = 2 down but trunc(-1.25) = -1
    // up.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&oyUp[k]), _mm_cvttpd_epi32(_mm_sub_pd(half, ta)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&oxRight[k]), _mm_cvttpd_epi32(_mm_add_pd(tb, half)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&oxLeft[k]), _mm_cvttpd_epi32(_mm_sub_pd(half, tb)));
    // The rim at distance R samples itself.
    for (int q = 0; q < 2; ++q) {
      // With d = 0 the divisions above were by zero, so their results are replaced: a = 3, b = 4,
      // R = 5 gives 25 - 9 - 16 = 0.
      if ((q == 0 ? d0 : d1) != 0) continue;
      oyDown[k + q] = static_cast<int32_t>(a);
      oyUp[k + q] = static_cast<int32_t>(-a);
      oxRight[k + q] = static_cast<int32_t>(b + q);
      oxLeft[k + q] = static_cast<int32_t>(-(b + q));
    }
  }
}

bool cLensTable::Ready(int64_t r, int64_t m, int64_t R, int64_t nPitch) {
  const LENS lens = {r, m, R, nPitch};
  if (lens == m_Held) return true;
  if (!(lens == m_Asked)) {
    // The table held so far stays as it is, so a return to its lens is answered at once.
    m_Asked = lens;
    return false;
  }
  m_Held = lens;
  m_vRows.assign(static_cast<size_t>(r) + 1, ROW{});
  size_t total = 0;
  for (int64_t a = 0; a <= r; ++a) {
    // The widest b with a^2 + b^2 <= r^2.
    const int64_t room = r * r - a * a;
    // A first guess from a rounded root; the loops below settle it in whole numbers.
    int64_t widest = static_cast<int64_t>(std::sqrt(static_cast<double>(room)));
    while (widest * widest > room) --widest;
    while ((widest + 1) * (widest + 1) <= room) ++widest;
    // Only the last point of a row can lie at distance R: a^2 + b^2 = R^2 >= r^2.
    m_vRows[static_cast<size_t>(a)] = ROW{widest, a * a + widest * widest == R * R, total};
    total += 4 * static_cast<size_t>(widest + 1);
  }
  m_vOffsets.resize(total);
  m_vIndex.resize(total);
  std::vector<int32_t> oy[2], ox[2];
  // Row 0 has r + 1 points, and writing in pairs may need one more.
  for (auto* v : {&oy[0], &oy[1], &ox[0], &ox[1]}) v->resize(static_cast<size_t>(r) + 2);
  for (int64_t a = 0; a <= r; ++a) {
    const int64_t widest = Widest(a);
    LensQuarterOffsets(a, m, R, 0, widest, oy[0].data(), oy[1].data(), ox[0].data(), ox[1].data());
    for (int k = 0; k < 4; ++k) {
      const std::vector<int32_t>& from = k < 2 ? oy[k] : ox[k - 2];
      int16_t* to = m_vOffsets.data() + At(a, k);
      for (int64_t b = 0; b <= widest; ++b)
        to[b] = static_cast<int16_t>(std::clamp<int64_t>(from[static_cast<size_t>(b)], -kLimit, kLimit));
    }
    for (int k = 0; k < 4; ++k) {
      // Bit 1 of k picks up or down and bit 0 left or right, the order Index expects.
      const std::vector<int32_t>& y = oy[k >> 1];
      const std::vector<int32_t>& x = ox[k & 1];
      int32_t* to = m_vIndex.data() + At(a, k);
      for (int64_t b = 0; b <= widest; ++b) {
        // Taken from the offsets before they were cut to kLimit, in 64 bits so that the product
        // cannot overflow.
        const int64_t index = int64_t{y[static_cast<size_t>(b)]} * nPitch + x[static_cast<size_t>(b)];
        to[b] = static_cast<int32_t>(std::clamp<int64_t>(index, int64_t{INT_MIN}, int64_t{INT_MAX}));
      }
    }
  }
  return true;
}

#endif
