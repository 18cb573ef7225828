#include "game/media/pixels/blur_sse2.h"

#include "game/media/pixels/blur_opaque_sse2.h"
#include "game/media/pixels/mean_sse2.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {
// The most pixels a window may hold here: the sums of a window then stay below 2^24 and are exact
// as floats, and a float quotient of two such sums, truncated, is the exact integer quotient (the
// quotient is below 256, so its rounding error stays below 1 / 65,536, less than the distance of
// a fraction with denominator n <= 65,535 from the next integer).
constexpr int64_t kVectorMaxCount = 65535;

// Four 32-bit pixels as four vectors of {blue, green, red, 1}; transparent pixels (with the key)
// as zero vectors, so that they add nothing and are not counted.
struct cExpand {
  __m128i m_Key, m_Zero;
  bool m_bKey;
  cExpand(uint32_t key, bool bKey)
      : m_Key(_mm_set1_epi32(static_cast<int>(key))), m_Zero(_mm_setzero_si128()), m_bKey(bKey) {}
  __m128i Counted(__m128i p) const { return PixelsCounted(p, m_Key, m_bKey); }
  void Four(const uint32_t* p, __m128i e[4]) const {
    const __m128i v = Counted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    const __m128i lo = _mm_unpacklo_epi8(v, m_Zero), hi = _mm_unpackhi_epi8(v, m_Zero);
    e[0] = _mm_unpacklo_epi16(lo, m_Zero);
    e[1] = _mm_unpackhi_epi16(lo, m_Zero);
    e[2] = _mm_unpacklo_epi16(hi, m_Zero);
    e[3] = _mm_unpackhi_epi16(hi, m_Zero);
  }
  __m128i One(uint32_t p) const {
    const __m128i v = Counted(_mm_cvtsi32_si128(static_cast<int>(p)));
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(v, m_Zero), m_Zero);
  }
};

inline __m128i Load(const int32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(int32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// {blue, green, red, n} / n, truncated: the three means and 1 (a count of 0 gives 0s).
inline __m128i Means(__m128i sum) {
  const __m128 f = _mm_cvtepi32_ps(sum);
  const __m128 n = _mm_max_ps(_mm_shuffle_ps(f, f, _MM_SHUFFLE(3, 3, 3, 3)), _mm_set1_ps(1.0f));
  return _mm_cvttps_epi32(_mm_div_ps(f, n));
}

// The same for four windows from the reciprocals of their counts (up to
// kPixelMeanReciprocalMaxCount pixels, mean_sse2.h).
template <int k>
inline __m128i MeansBy(__m128i sum, __m128 rcp) {
  return PixelMeansByReciprocal(sum, _mm_shuffle_ps(rcp, rcp, _MM_SHUFFLE(k, k, k, k)));
}

// Adds the n pixels of row a to the column sums s and takes those of row b away (bIn, bOut: the
// rows present).
template <bool bIn, bool bOut>
void MoveRows(const cExpand& expand, const uint32_t* a, const uint32_t* b, int32_t* s, int64_t n) {
  int64_t c = 0;
  for (; c + 4 <= n; c += 4) {
    __m128i ea[4], eb[4];
    if (bIn) expand.Four(a + c, ea);
    if (bOut) expand.Four(b + c, eb);
    for (int k = 0; k < 4; ++k) {
      int32_t* p = s + 4 * (c + k);
      __m128i v = Load(p);
      if (bIn) v = _mm_add_epi32(v, ea[k]);
      if (bOut) v = _mm_sub_epi32(v, eb[k]);
      Store(p, v);
    }
  }
  for (; c < n; ++c) {
    int32_t* p = s + 4 * c;
    __m128i v = Load(p);
    if (bIn) v = _mm_add_epi32(v, expand.One(a[c]));
    if (bOut) v = _mm_sub_epi32(v, expand.One(b[c]));
    Store(p, v);
  }
}

// The same on column sums of 16-bit lanes (for windows of at most 256 rows, whose column sums stay
// below 2^16; the lanes wrap in between, the sums they end at are exact).
template <bool bIn, bool bOut>
void MoveRowsNarrow(const cExpand& expand, const uint32_t* a, const uint32_t* b, uint16_t* s, int64_t n) {
  const __m128i zero = _mm_setzero_si128();
  int64_t c = 0;
  for (; c + 4 <= n; c += 4) {
    __m128i* p = reinterpret_cast<__m128i*>(s + 4 * c);
    __m128i lo = _mm_loadu_si128(p), hi = _mm_loadu_si128(p + 1);
    if (bIn) {
      const __m128i v = expand.Counted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + c)));
      lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(v, zero));
      hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(v, zero));
    }
    if (bOut) {
      const __m128i v = expand.Counted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + c)));
      lo = _mm_sub_epi16(lo, _mm_unpacklo_epi8(v, zero));
      hi = _mm_sub_epi16(hi, _mm_unpackhi_epi8(v, zero));
    }
    _mm_storeu_si128(p, lo);
    _mm_storeu_si128(p + 1, hi);
  }
  for (; c < n; ++c) {
    __m128i* p = reinterpret_cast<__m128i*>(s + 4 * c);
    __m128i v = _mm_loadl_epi64(p);
    if (bIn) v = _mm_add_epi16(v, _mm_unpacklo_epi8(expand.Counted(_mm_cvtsi32_si128(static_cast<int>(a[c]))), zero));
    if (bOut) v = _mm_sub_epi16(v, _mm_unpacklo_epi8(expand.Counted(_mm_cvtsi32_si128(static_cast<int>(b[c]))), zero));
    _mm_storel_epi64(p, v);
  }
}

// Column sums {blue, green, red, count} of 32-bit lanes, or of 16-bit lanes (bNarrow).
template <bool bNarrow>
struct cColumnSums {
  using T = typename std::conditional<bNarrow, uint16_t, int32_t>::type;
  std::vector<T> m_v;
  explicit cColumnSums(int64_t n) : m_v(static_cast<size_t>(n) * 4, 0) {}
  // Column c widened to 32-bit lanes.
  __m128i Get(int64_t c) const {
    if constexpr (bNarrow)
      return _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(m_v.data() + 4 * c)),
                                _mm_setzero_si128());
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_v.data() + 4 * c));
  }
  template <bool bIn, bool bOut>
  void Move(const cExpand& expand, const uint32_t* a, const uint32_t* b, int64_t c, int64_t n) {
    T* s = m_v.data() + 4 * c;
    if constexpr (bNarrow) MoveRowsNarrow<bIn, bOut>(expand, a, b, s, n);
    else MoveRows<bIn, bOut>(expand, a, b, s, n);
  }
};

template <bool bColorKey, bool bNarrow>
void BlurRect32(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t rx, int64_t ry, const DDPIXELVIEW& src,
                int64_t sx, int64_t sy, const DDCLIPRANGE& rs, const DDCLIPRANGE& rd) {
  // A radius beyond the clipped rectangle reaches no further pixel.
  rx = std::min<int64_t>(rx, rs.i1 - rs.i0 + 1);
  ry = std::min<int64_t>(ry, rs.j1 - rs.j0 + 1);
  const cExpand expand(src.m_dwTransColor, bColorKey);
  // Column sums for the columns rd.i0 - rx - 1 .. rd.i1 + rx - 2 (the first one, and those outside
  // the source, stay zero), so that every window moves by adding one column and taking one away.
  const int64_t lo = rd.i0 - rx - 1, nCols = (rd.i1 + rx - 1) - lo;
  cColumnSums<bNarrow> col(nCols);
  const int64_t cA = std::max<int64_t>(lo + 1, rs.i0), cB = std::min<int64_t>(lo + nCols, rs.i1);
  const uint32_t* srcBase = reinterpret_cast<const uint32_t*>(src.m_lpBits);
  auto rowOf = [&](int64_t row) -> const uint32_t* {
    if (row < rs.j0 || row >= rs.j1) return nullptr;
    return srcBase + (sy + row) * src.m_nPitch + sx;
  };
  // Adds source row `in` to the column sums and takes row `out` away (either may be absent).
  auto moveRows = [&](int64_t in, int64_t out) {
    const uint32_t* a = rowOf(in);
    const uint32_t* b = rowOf(out);
    if (a && b) col.template Move<true, true>(expand, a + cA, b + cA, cA - lo, cB - cA);
    else if (a) col.template Move<true, false>(expand, a + cA, b, cA - lo, cB - cA);
    else if (b) col.template Move<false, true>(expand, a, b + cA, cA - lo, cB - cA);
  };
  for (int64_t row = rd.j0 - ry; row < rd.j0 + ry; ++row) moveRows(row, rs.j0 - 1);

  const __m128i key = _mm_set1_epi32(static_cast<int>(src.m_dwTransColor));
  const __m128i colour = _mm_set1_epi32(0x00FFFFFF), zero = _mm_setzero_si128();
  const bool bReciprocal =
      std::min<int64_t>(2 * rx, rs.i1 - rs.i0) * std::min<int64_t>(2 * ry, rs.j1 - rs.j0) <= kPixelMeanReciprocalMaxCount;
  for (int64_t j = rd.j0; j < rd.j1; ++j) {
    if (j > rd.j0) moveRows(j + ry - 1, j - 1 - ry);
    // The window of the first pixel: columns rd.i0 - rx .. rd.i0 + rx - 1.
    __m128i sum = zero;
    for (int64_t c = 1; c <= 2 * rx; ++c) sum = _mm_add_epi32(sum, col.Get(c));
    const uint32_t* s = srcBase + (sy + j) * src.m_nPitch + sx;
    uint32_t* d = reinterpret_cast<uint32_t*>(dst.m_lpBits) + (y + j) * dst.m_nPitch + x;
    // The sum of pixel i's window from pixel i - 1's (the first pixel's is there).
    sum = _mm_sub_epi32(sum, _mm_sub_epi32(col.Get(2 * rx), col.Get(0)));
    const int64_t in = rd.i0 + rx - 1 - lo, out = rd.i0 - 1 - rx - lo;
    auto next = [&](int64_t i) {
      const int64_t k = i - rd.i0;
      sum = _mm_add_epi32(sum, _mm_sub_epi32(col.Get(in + k), col.Get(out + k)));
      return sum;
    };
    int64_t i = rd.i0;
    for (; i + 4 <= rd.i1; i += 4) {
      const __m128i s0 = next(i), s1 = next(i + 1), s2 = next(i + 2), s3 = next(i + 3);
      const __m128i n = _mm_unpackhi_epi64(_mm_unpackhi_epi32(s0, s1), _mm_unpackhi_epi32(s2, s3));
      __m128i means;
      if (bReciprocal) {
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 rcp = _mm_div_ps(one, _mm_max_ps(_mm_cvtepi32_ps(n), one));
        means = _mm_packus_epi16(_mm_packs_epi32(MeansBy<0>(s0, rcp), MeansBy<1>(s1, rcp)),
                                 _mm_packs_epi32(MeansBy<2>(s2, rcp), MeansBy<3>(s3, rcp)));
      } else {
        means = _mm_packus_epi16(_mm_packs_epi32(Means(s0), Means(s1)), _mm_packs_epi32(Means(s2), Means(s3)));
      }
      __m128i* put = reinterpret_cast<__m128i*>(d + i);
      const __m128i old = _mm_loadu_si128(put);
      const __m128i mixed = _mm_or_si128(_mm_andnot_si128(colour, old), _mm_and_si128(colour, means));
      if (bColorKey) {
        // Windows with no pixel counted, and transparent pixels of the source, stay.
        const __m128i skip = _mm_or_si128(
            _mm_cmpeq_epi32(n, zero), _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), key));
        _mm_storeu_si128(put, _mm_or_si128(_mm_and_si128(skip, old), _mm_andnot_si128(skip, mixed)));
      } else {
        _mm_storeu_si128(put, mixed);  // every window holds its own pixel
      }
    }
    for (; i < rd.i1; ++i) {
      const __m128i s0 = next(i);
      if (_mm_cvtsi128_si32(_mm_shuffle_epi32(s0, _MM_SHUFFLE(3, 3, 3, 3))) == 0) continue;
      if (bColorKey && s[i] == src.m_dwTransColor) continue;
      const __m128i q = Means(s0);
      const uint32_t mean = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(q, q), q)));
      d[i] = (d[i] & 0xFF000000u) | (mean & 0x00FFFFFFu);
    }
  }
}
}  // namespace

bool BlurPixelsSse2(const DDPIXELVIEW& dst, int x, int y, int w, int h, int rx, int ry,
                    const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  if (dst.m_nBitCount != 32 || src.m_nBitCount != 32 || dst.m_lpBits == src.m_lpBits) return false;
  const DDCLIPRANGE rs = ClipRectRange(w, h, src, sx, sy);
  const DDCLIPRANGE rd = ClipCopyRange(dst, x, y, w, h, src, sx, sy);
  if (rs.Empty() || rd.Empty()) return true;
  const int64_t maxCount =
      std::min<int64_t>(2 * int64_t{rx}, rs.i1 - rs.i0) * std::min<int64_t>(2 * int64_t{ry}, rs.j1 - rs.j0);
  if (maxCount > kVectorMaxCount) return false;
  if (!bColorKey && BlurOpaqueSse2(dst, x, y, rx, ry, src, sx, sy, rs, rd)) return true;
  // Column sums of at most 2 x 128 pixels stay below 2^16 (the radius as BlurRect32 cuts it).
  const bool bNarrow = std::min<int64_t>(ry, rs.j1 - rs.j0 + 1) <= 128;
  if (bColorKey) {
    if (bNarrow) BlurRect32<true, true>(dst, x, y, rx, ry, src, sx, sy, rs, rd);
    else BlurRect32<true, false>(dst, x, y, rx, ry, src, sx, sy, rs, rd);
  } else {
    if (bNarrow) BlurRect32<false, true>(dst, x, y, rx, ry, src, sx, sy, rs, rd);
    else BlurRect32<false, false>(dst, x, y, rx, ry, src, sx, sy, rs, rd);
  }
  return true;
}

#else

bool BlurPixelsSse2(const DDPIXELVIEW&, int, int, int, int, int, int, const DDPIXELVIEW&, int, int, bool) {
  return false;
}

#endif
