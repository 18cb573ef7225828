#include "game/media/pixels/blur_opaque_sse2.h"

#include "game/media/pixels/mean_sse2.h"

#include <algorithm>
#include <vector>

cShortDivider::cShortDivider(int64_t n) {
  if (n < 2) return;
  // Halving an even count and its sums together keeps every quotient (floor(floor(s / 2) / (n / 2))
  // is floor(s / n)); the halved sums must fit 16 bits. Of the exact choices the one with the
  // fewest steps wins: no shift before, none after, and for sums beyond 16 bits (which are shifted
  // anyway) halved sums below 2^15, which pack into 16-bit lanes directly.
  const bool bWide = 255 * n > 0xFFFF;
  int best = 1 << 30;
  for (int pre = 0; (n >> pre) >= 2 && ((n >> pre) << pre) == n; ++pre) {
    const uint64_t d = static_cast<uint64_t>(n >> pre), sMax = 255 * d;
    if (sMax > 0xFFFF) continue;
    for (int bits = 16; bits <= 31; ++bits) {
      // mul = 2^bits / d rounded up, too large by e / 2^bits per unit of s: s x mul / 2^bits stays
      // below the next integer while sMax x e < 2^bits.
      const uint64_t one = uint64_t{1} << bits;
      const uint64_t mul = (one + d - 1) / d;
      if (mul > 0xFFFF) break;
      if (sMax * (mul * d - one) >= one) continue;
      const int cost = (pre > 0 ? 1 : 0) + (bits > 16 ? 1 : 0) + (bWide && sMax > 0x7FFF ? 2 : 0);
      if (cost < best) {
        best = cost;
        m_bExact = true;
        m_nPre = pre;
        m_nPost = bits - 16;
        m_nMul = static_cast<uint32_t>(mul);
      }
      break;
    }
  }
}

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {
// Column sums of at most 128 rows stay below 2^15, so that the difference of two of them is a
// signed 16-bit value.
constexpr int64_t kOpaqueMaxRows = 128;

// Storage of 16-byte vectors: two columns of 16-bit sums, or four floats.
struct alignas(16) cPair {
  uint16_t m_n[8] = {};
};
struct alignas(16) cFloats {
  float m_f[4] = {};
};

// Columns c and c + 1 of the column sums (16-bit lanes: blue, green, red, byte 3 of each).
inline __m128i PairAt(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// The 16-bit differences of two columns, {d0, d1}, as two vectors of 32-bit lanes (the sign
// extended by interleaving with a comparison rather than by shifts, which share one unit).
inline void Widen(__m128i d, __m128i& d0, __m128i& d1) {
  const __m128i sign = _mm_cmpgt_epi16(_mm_setzero_si128(), d);
  d0 = _mm_unpacklo_epi16(d, sign);
  d1 = _mm_unpackhi_epi16(d, sign);
}

// Adds the pixels of row a to the column sums and takes those of row b away (bIn, bOut: the rows
// present), for n columns from s (aligned); byte 3 is summed like the others, its sums are never
// used.
template <bool bIn, bool bOut>
void MoveOpaqueRows(const uint32_t* a, const uint32_t* b, __m128i* s, int64_t n) {
  const __m128i zero = _mm_setzero_si128();
  int64_t c = 0;
  for (; c + 4 <= n; c += 4, s += 2) {
    __m128i lo = _mm_load_si128(s), hi = _mm_load_si128(s + 1);
    if (bIn) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + c));
      lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(v, zero));
      hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(v, zero));
    }
    if (bOut) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + c));
      lo = _mm_sub_epi16(lo, _mm_unpacklo_epi8(v, zero));
      hi = _mm_sub_epi16(hi, _mm_unpackhi_epi8(v, zero));
    }
    _mm_store_si128(s, lo);
    _mm_store_si128(s + 1, hi);
  }
  if (c + 2 <= n) {
    __m128i v = _mm_load_si128(s);
    if (bIn) v = _mm_add_epi16(v, _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + c)), zero));
    if (bOut) v = _mm_sub_epi16(v, _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + c)), zero));
    _mm_store_si128(s, v);
    c += 2;
    ++s;
  }
  if (c < n) {
    __m128i v = _mm_loadl_epi64(s);
    if (bIn) v = _mm_add_epi16(v, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(a[c])), zero));
    if (bOut) v = _mm_sub_epi16(v, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(b[c])), zero));
    _mm_storel_epi64(s, v);
  }
}

// 1 / n as the float division rounds it for blue, green and red, and 0 for byte 3 (whose mean
// then comes out 0).
inline __m128 ColourReciprocals(int64_t n) {
  return _mm_and_ps(_mm_div_ps(_mm_set1_ps(1.0f), _mm_set1_ps(static_cast<float>(n))),
                    _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0)));
}

// Writes four means (bytes 0-2 of each pixel, byte 3 zero) over four pixels, keeping their byte 3.
inline void PutFour(uint32_t* p, __m128i means) {
  __m128i* put = reinterpret_cast<__m128i*>(p);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  _mm_storeu_si128(put, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(put), alpha), means));
}

// The pixels of one row from the column sums of its window rows. Every span slides the window of
// pixel i to pixel i + 1 by the difference of column i + rx (in) and column i - rx (out), taken
// for two columns at a time.
class cOpaqueRow {
 public:
  cOpaqueRow(const uint16_t* lpCol, int64_t nBase, int64_t rx, const int32_t* lpCols, float* lpRcp, int64_t nFirst)
      : m_lpCol(lpCol), m_nBase(nBase), m_nRx(rx), m_lpCols(lpCols), m_lpRcp(lpRcp), m_nFirst(nFirst) {}

  // The reciprocals of the counts of pixels [a, b) for windows of nRows rows, for FloatSpan<false>
  // (blue, green and red; 0 for byte 3, whose mean then comes out 0).
  void SetReciprocals(int64_t a, int64_t b, int64_t nRows) {
    for (int64_t i = a; i < b; ++i)
      _mm_store_ps(m_lpRcp + 4 * (i - m_nFirst), ColourReciprocals(m_lpCols[i - m_nFirst] * nRows));
  }

  // Pixels [a, b) of d (pixel i at d[i]), means from float reciprocals: with bUniform all of
  // them `uniform` (windows wholly inside the source), else those SetReciprocals left. sum holds
  // the 32-bit sums of pixel a's window and is left with those of pixel b's.
  template <bool bUniform>
  void FloatSpan(uint32_t* d, int64_t a, int64_t b, __m128 uniform, __m128i& sum) const {
    if (a >= b) return;
    const uint16_t* in = Col(a + m_nRx);
    const uint16_t* out = Col(a - m_nRx);
    const float* rcp = m_lpRcp + 4 * (a - m_nFirst);
    auto mean = [&](__m128i s, int k) {
      return PixelMeansByReciprocal(s, bUniform ? uniform : _mm_load_ps(rcp + 4 * k));
    };
    int64_t i = a;
    uint32_t* p = d + a;
    for (; i + 4 <= b; i += 4, p += 4, in += 16, out += 16, rcp += 16) {
      __m128i d0, d1, d2, d3;
      Widen(_mm_sub_epi16(PairAt(in), PairAt(out)), d0, d1);
      Widen(_mm_sub_epi16(PairAt(in + 8), PairAt(out + 8)), d2, d3);
      const __m128i s0 = sum, s1 = _mm_add_epi32(s0, d0), s2 = _mm_add_epi32(s1, d1), s3 = _mm_add_epi32(s2, d2);
      sum = _mm_add_epi32(s3, d3);
      PutFour(p, _mm_packus_epi16(_mm_packs_epi32(mean(s0, 0), mean(s1, 1)), _mm_packs_epi32(mean(s2, 2), mean(s3, 3))));
    }
    for (; i < b; ++i, ++p, in += 4, out += 4, rcp += 4) {
      const __m128i q = mean(sum, 0);
      *p = (*p & 0xFF000000u) | static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(q, q), q)));
      __m128i d0, d1;
      Widen(_mm_sub_epi16(PairAt(in), PairAt(out)), d0, d1);
      sum = _mm_add_epi32(sum, d0);
    }
  }

  // Pixels [a, a + 4k) of d, whose windows lie wholly inside the source and whose sums stay below
  // 2^16: the sums of pixels i and i + 1 in one vector of 16-bit lanes, the means by div. Columns
  // a + rx and a - rx must start aligned pairs. sum as for FloatSpan.
  template <bool bPre, bool bPost>
  void ShortSpan(uint32_t* d, int64_t a, int64_t k, const cShortDivider& div, __m128i& sum) const {
    const short m = static_cast<short>(div.m_nMul);
    const __m128i mul = _mm_setr_epi16(m, m, m, 0, m, m, m, 0);
    const __m128i pre = _mm_cvtsi32_si128(div.m_nPre), post = _mm_cvtsi32_si128(div.m_nPost);
    auto means = [&](__m128i s) {
      if (bPre) s = _mm_srl_epi16(s, pre);
      s = _mm_mulhi_epu16(s, mul);
      return bPost ? _mm_srl_epi16(s, post) : s;
    };
    // Pixels i + 2 and i + 3 from i and i + 1 take in columns (i + rx, i + rx + 1) and
    // (i + rx + 1, i + rx + 2) and give out the same from i - rx: with the column differences
    // {D0, D1}, {D2, D3} of the aligned pairs, {D0 + D1, D1 + D2}.
    const __m128i* in = reinterpret_cast<const __m128i*>(Col(a + m_nRx));
    const __m128i* out = reinterpret_cast<const __m128i*>(Col(a - m_nRx));
    __m128i dA = _mm_sub_epi16(_mm_load_si128(in), _mm_load_si128(out));
    // The sums of pixels a and a + 1 (below 2^16: packed from the sums less 2^15, 2^15 added back).
    __m128i d0, d1;
    Widen(dA, d0, d1);
    const __m128i half32 = _mm_set1_epi32(0x8000), half16 = _mm_set1_epi16(static_cast<short>(0x8000));
    __m128i pair = _mm_xor_si128(
        _mm_packs_epi32(_mm_sub_epi32(sum, half32), _mm_sub_epi32(_mm_add_epi32(sum, d0), half32)), half16);
    auto join = [](__m128i x, __m128i y) {
      return _mm_add_epi16(x, _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(x), _mm_castsi128_pd(y), 1)));
    };
    uint32_t* p = d + a;
    for (int64_t g = 0; g < k; ++g, p += 4, in += 2, out += 2) {
      const __m128i dB = _mm_sub_epi16(_mm_load_si128(in + 1), _mm_load_si128(out + 1));
      const __m128i dC = _mm_sub_epi16(_mm_load_si128(in + 2), _mm_load_si128(out + 2));
      const __m128i pair1 = _mm_add_epi16(pair, join(dA, dB));
      PutFour(p, _mm_packus_epi16(means(pair), means(pair1)));
      pair = _mm_add_epi16(pair1, join(dB, dC));
      dA = dC;
    }
    sum = _mm_unpacklo_epi16(pair, _mm_setzero_si128());
  }

  // The same for sums beyond 16 bits: 32-bit sums of one pixel at a time, shifted down by the
  // divider's m_nPre (below 2^16 then, below 2^15 unless bBias) and packed into 16-bit lanes.
  template <bool bBias, bool bPost>
  void WideSpan(uint32_t* d, int64_t a, int64_t k, const cShortDivider& div, __m128i& sum) const {
    const short m = static_cast<short>(div.m_nMul);
    const __m128i mul = _mm_setr_epi16(m, m, m, 0, m, m, m, 0);
    const __m128i pre = _mm_cvtsi32_si128(div.m_nPre), post = _mm_cvtsi32_si128(div.m_nPost);
    const __m128i half32 = _mm_set1_epi32(0x8000), half16 = _mm_set1_epi16(static_cast<short>(0x8000));
    // Two pixels' shifted sums as 16-bit lanes (with bBias packed with signed saturation from the
    // sums less 2^15, and 2^15 added back), then their means.
    auto means = [&](__m128i s0, __m128i s1) {
      s0 = _mm_srl_epi32(s0, pre);
      s1 = _mm_srl_epi32(s1, pre);
      __m128i s;
      if (bBias) s = _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(s0, half32), _mm_sub_epi32(s1, half32)), half16);
      else s = _mm_packs_epi32(s0, s1);
      s = _mm_mulhi_epu16(s, mul);
      return bPost ? _mm_srl_epi16(s, post) : s;
    };
    const __m128i* in = reinterpret_cast<const __m128i*>(Col(a + m_nRx));
    const __m128i* out = reinterpret_cast<const __m128i*>(Col(a - m_nRx));
    uint32_t* p = d + a;
    for (int64_t g = 0; g < k; ++g, p += 4, in += 2, out += 2) {
      __m128i d0, d1, d2, d3;
      Widen(_mm_sub_epi16(_mm_load_si128(in), _mm_load_si128(out)), d0, d1);
      Widen(_mm_sub_epi16(_mm_load_si128(in + 1), _mm_load_si128(out + 1)), d2, d3);
      const __m128i s0 = sum, s1 = _mm_add_epi32(s0, d0), s2 = _mm_add_epi32(s1, d1), s3 = _mm_add_epi32(s2, d2);
      sum = _mm_add_epi32(s3, d3);
      PutFour(p, _mm_packus_epi16(means(s0, s1), means(s2, s3)));
    }
  }

  // The 32-bit sums of pixel i's window.
  __m128i Window32(int64_t i) const {
    __m128i sum = _mm_setzero_si128();
    for (int64_t c = i - m_nRx; c < i + m_nRx; ++c)
      sum = _mm_add_epi32(sum, _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(Col(c))),
                                                  _mm_setzero_si128()));
    return sum;
  }

 private:
  const uint16_t* Col(int64_t c) const { return m_lpCol + 4 * (c - m_nBase); }

  const uint16_t* m_lpCol;
  int64_t m_nBase, m_nRx;
  const int32_t* m_lpCols;  // window columns inside the source, by pixel from m_nFirst
  float* m_lpRcp;           // reciprocals of the counts, four floats by pixel from m_nFirst
  int64_t m_nFirst;
};
}  // namespace

bool BlurOpaqueSse2(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t rx, int64_t ry, const DDPIXELVIEW& src,
                    int64_t sx, int64_t sy, const DDCLIPRANGE& rs, const DDCLIPRANGE& rd) {
  // A radius beyond the clipped rectangle reaches no further pixel.
  rx = std::min<int64_t>(rx, rs.i1 - rs.i0 + 1);
  ry = std::min<int64_t>(ry, rs.j1 - rs.j0 + 1);
  const int64_t maxRows = std::min<int64_t>(2 * ry, rs.j1 - rs.j0);
  if (maxRows > kOpaqueMaxRows || std::min<int64_t>(2 * rx, rs.i1 - rs.i0) * maxRows > kPixelMeanReciprocalMaxCount) return false;
  // The pixels whose windows lie wholly inside the source, in groups of four from iA.
  const int64_t iA = std::max<int64_t>(rd.i0, rs.i0 + rx);
  const int64_t nGroups = std::max<int64_t>(0, std::min<int64_t>(rd.i1, rs.i1 - rx + 1) - iA) / 4;
  // Column sums for the columns nBase (rd.i0 - rx - 2 or - 1) to rd.i1 + rx + 1, those outside
  // the source zero; nBase is chosen so that columns iA + rx and iA - rx start aligned pairs.
  const int64_t nBase = rd.i0 - rx - 2 + ((iA + rx - (rd.i0 - rx - 2)) & 1);
  std::vector<cPair> store(static_cast<size_t>((rd.i1 + rx + 2 - nBase) / 2 + 1));
  uint16_t* col = reinterpret_cast<uint16_t*>(store.data());
  // Columns the rows are added to: those of any window, inside the source.
  const int64_t cA = std::max<int64_t>(rd.i0 - rx, rs.i0), cB = std::min<int64_t>(rd.i1 + rx - 1, rs.i1);
  const uint32_t* srcBase = reinterpret_cast<const uint32_t*>(src.m_lpBits);
  // Source row `row` of the rectangle from column cA on.
  auto rowOf = [&](int64_t row) -> const uint32_t* {
    if (row < rs.j0 || row >= rs.j1) return nullptr;
    return srcBase + (sy + row) * src.m_nPitch + sx + cA;
  };
  // Adds source row `in` to the column sums and takes row `out` away (either may be absent): a
  // column alone first when cA starts no pair, then pairs.
  auto moveRows = [&](int64_t in, int64_t out) {
    const uint32_t* a = rowOf(in);
    const uint32_t* b = rowOf(out);
    if (!a && !b) return;
    int64_t c = 0;
    if ((cA - nBase) & 1) {
      const __m128i zero = _mm_setzero_si128();
      __m128i* p = reinterpret_cast<__m128i*>(col + 4 * (cA - nBase));
      __m128i v = _mm_loadl_epi64(p);
      if (a) v = _mm_add_epi16(v, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(a[0])), zero));
      if (b) v = _mm_sub_epi16(v, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(b[0])), zero));
      _mm_storel_epi64(p, v);
      c = 1;
    }
    __m128i* s = reinterpret_cast<__m128i*>(col + 4 * (cA + c - nBase));
    if (a && b) MoveOpaqueRows<true, true>(a + c, b + c, s, cB - cA - c);
    else if (a) MoveOpaqueRows<true, false>(a + c, b, s, cB - cA - c);
    else MoveOpaqueRows<false, true>(a, b + c, s, cB - cA - c);
  };
  for (int64_t row = rd.j0 - ry; row < rd.j0 + ry; ++row) moveRows(row, rs.j0 - 1);

  // The window columns inside the source of every written pixel, and room for the reciprocals of
  // their counts.
  std::vector<int32_t> cols(static_cast<size_t>(rd.i1 - rd.i0));
  for (int64_t i = rd.i0; i < rd.i1; ++i)
    cols[static_cast<size_t>(i - rd.i0)] =
        static_cast<int32_t>(std::min<int64_t>(i + rx, rs.i1) - std::max<int64_t>(i - rx, rs.i0));
  std::vector<cFloats> rcp(static_cast<size_t>(rd.i1 - rd.i0));
  cOpaqueRow line(col, nBase, rx, cols.data(), reinterpret_cast<float*>(rcp.data()), rd.i0);
  // The pixels the uniform spans leave: all of them without groups, else those on either side.
  const int64_t iB = nGroups > 0 ? iA + 4 * nGroups : rd.i0;
  int64_t lastRows = -1;
  cShortDivider div(0);
  __m128 uniform = _mm_setzero_ps();
  for (int64_t j = rd.j0; j < rd.j1; ++j) {
    if (j > rd.j0) moveRows(j + ry - 1, j - 1 - ry);
    const int64_t rows = std::min<int64_t>(j + ry, rs.j1) - std::max<int64_t>(j - ry, rs.j0);
    const int64_t n = 2 * rx * rows;
    if (rows != lastRows) {
      lastRows = rows;
      line.SetReciprocals(rd.i0, nGroups > 0 ? iA : rd.i1, rows);
      line.SetReciprocals(iB, rd.i1, rows);
      if (nGroups > 0) {
        div = cShortDivider(n);
        uniform = ColourReciprocals(n);
      }
    }
    uint32_t* d = reinterpret_cast<uint32_t*>(dst.m_lpBits) + (y + j) * dst.m_nPitch + x;
    __m128i sum = line.Window32(rd.i0);
    if (nGroups == 0) {
      line.FloatSpan<false>(d, rd.i0, rd.i1, uniform, sum);
      continue;
    }
    line.FloatSpan<false>(d, rd.i0, iA, uniform, sum);
    if (!div.m_bExact) {
      line.FloatSpan<true>(d, iA, iB, uniform, sum);
    } else if (n <= kPixelSumShortMaxCount) {
      if (div.m_nPre > 0) {
        if (div.m_nPost > 0) line.ShortSpan<true, true>(d, iA, nGroups, div, sum);
        else line.ShortSpan<true, false>(d, iA, nGroups, div, sum);
      } else {
        if (div.m_nPost > 0) line.ShortSpan<false, true>(d, iA, nGroups, div, sum);
        else line.ShortSpan<false, false>(d, iA, nGroups, div, sum);
      }
    } else {
      const bool bBias = 255 * (n >> div.m_nPre) > 0x7FFF;
      if (bBias) {
        if (div.m_nPost > 0) line.WideSpan<true, true>(d, iA, nGroups, div, sum);
        else line.WideSpan<true, false>(d, iA, nGroups, div, sum);
      } else {
        if (div.m_nPost > 0) line.WideSpan<false, true>(d, iA, nGroups, div, sum);
        else line.WideSpan<false, false>(d, iA, nGroups, div, sum);
      }
    }
    line.FloatSpan<false>(d, iB, rd.i1, uniform, sum);
  }
  return true;
}

#else

bool BlurOpaqueSse2(const DDPIXELVIEW&, int64_t, int64_t, int64_t, int64_t, const DDPIXELVIEW&, int64_t, int64_t,
                    const DDCLIPRANGE&, const DDCLIPRANGE&) {
  return false;
}

#endif
