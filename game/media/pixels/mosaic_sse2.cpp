#include "game/media/pixels/mosaic_sse2.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

#include "game/media/pixels/mean_sse2.h"

namespace {
// The most rows a row of cells may have here: the column sums of 16-bit lanes stay below 2^16.
constexpr int64_t kMosaicMaxRows = 256;
// The most pixels a cell may have here: its sums stay below 2^32 in 32-bit lanes.
constexpr int64_t kMosaicMaxCount = int64_t{1} << 24;

// Column sums of rows 0 .. nRows - 1 of s (one row every `pitch` pixels), columns 0 .. nCols - 1:
// {blue, green, red, count} in four 16-bit lanes per column at sums + 4 c.
template <bool bKey>
void MosaicColumnSums(const uint32_t* s, int64_t pitch, int64_t nRows, int64_t nCols, uint32_t key,
                      uint16_t* sums) {
  const __m128i k = _mm_set1_epi32(static_cast<int>(key)), zero = _mm_setzero_si128();
  int64_t c = 0;
  for (; c + 4 <= nCols; c += 4) {
    __m128i lo = zero, hi = zero;
    for (int64_t j = 0; j < nRows; ++j) {
      const __m128i v = PixelsCounted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + j * pitch + c)), k, bKey);
      lo = _mm_add_epi16(lo, _mm_unpacklo_epi8(v, zero));
      hi = _mm_add_epi16(hi, _mm_unpackhi_epi8(v, zero));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 4 * c), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 4 * c + 8), hi);
  }
  for (; c < nCols; ++c) {
    __m128i a = zero;
    for (int64_t j = 0; j < nRows; ++j) {
      const __m128i v = _mm_cvtsi32_si128(static_cast<int>(s[j * pitch + c]));
      a = _mm_add_epi16(a, _mm_unpacklo_epi8(PixelsCounted(v, k, bKey), zero));
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(sums + 4 * c), a);
  }
}

// The sums {blue, green, red, count} of four cells, one vector per channel (lane k: cell k).
struct MOSAICSUMS4 {
  __m128i b, g, r, n;
};

// Cells of at most 257 pixels, whose sums stay below 2^16: the columns 0 .. n - 1 at s (from
// MosaicColumnSums) added two by two in 16-bit lanes (the cell's sum is the low half plus the high
// half of the result).
inline __m128i MosaicPairs(const uint16_t* s, int64_t n) {
  __m128i a = _mm_setzero_si128();
  int64_t k = 0;
  for (; k + 2 <= n; k += 2) a = _mm_add_epi16(a, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * k)));
  if (k < n) a = _mm_add_epi16(a, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + 4 * k)));
  return a;
}
// Four cells' sums from their MosaicPairs.
inline MOSAICSUMS4 MosaicFromPairs(__m128i p0, __m128i p1, __m128i p2, __m128i p3) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i a01 = _mm_add_epi16(_mm_unpacklo_epi64(p0, p1), _mm_unpackhi_epi64(p0, p1));  // b g r n of 0, 1
  const __m128i a23 = _mm_add_epi16(_mm_unpacklo_epi64(p2, p3), _mm_unpackhi_epi64(p2, p3));  // of 2, 3
  const __m128i t0 = _mm_unpacklo_epi16(a01, a23), t1 = _mm_unpackhi_epi16(a01, a23);  // b0 b2 g0 g2 .., b1 b3 ..
  const __m128i u0 = _mm_unpacklo_epi16(t0, t1), u1 = _mm_unpackhi_epi16(t0, t1);      // b0-3 g0-3, r0-3 n0-3
  return {_mm_unpacklo_epi16(u0, zero), _mm_unpackhi_epi16(u0, zero), _mm_unpacklo_epi16(u1, zero),
          _mm_unpackhi_epi16(u1, zero)};
}

// Larger cells: the sum of columns 0 .. n - 1 at s as {blue, green, red, count} in 32-bit lanes.
inline __m128i MosaicWideSum(const uint16_t* s, int64_t n) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a = zero;
  int64_t k = 0;
  for (; k + 2 <= n; k += 2) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * k));
    a = _mm_add_epi32(a, _mm_add_epi32(_mm_unpacklo_epi16(v, zero), _mm_unpackhi_epi16(v, zero)));
  }
  if (k < n) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + 4 * k));
    a = _mm_add_epi32(a, _mm_unpacklo_epi16(v, zero));
  }
  return a;
}
// Four cells' sums from their MosaicWideSum.
inline MOSAICSUMS4 MosaicFromWide(__m128i s0, __m128i s1, __m128i s2, __m128i s3) {
  const __m128i t0 = _mm_unpacklo_epi32(s0, s1), t1 = _mm_unpacklo_epi32(s2, s3);  // b b g g
  const __m128i t2 = _mm_unpackhi_epi32(s0, s1), t3 = _mm_unpackhi_epi32(s2, s3);  // r r n n
  return {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1), _mm_unpacklo_epi64(t2, t3),
          _mm_unpackhi_epi64(t2, t3)};
}

// The mean colours of four cells (bytes 0 to 2, byte 3 zero; 0 for a cell without pixels counted).
inline __m128i MosaicMeans(const MOSAICSUMS4& s) {
  __m128i mb, mg, mr;
  if (_mm_movemask_epi8(_mm_cmpgt_epi32(s.n, _mm_set1_epi32(static_cast<int>(kPixelMeanReciprocalMaxCount)))) == 0) {
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 rcp = _mm_div_ps(one, _mm_max_ps(_mm_cvtepi32_ps(s.n), one));
    mb = PixelMeansByReciprocal(s.b, rcp);
    mg = PixelMeansByReciprocal(s.g, rcp);
    mr = PixelMeansByReciprocal(s.r, rcp);
  } else {
    // Counts beyond the reciprocal's range (cells of more than 64 x 64 pixels): divided.
    alignas(16) uint32_t vb[4], vg[4], vr[4], vn[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(vb), s.b);
    _mm_store_si128(reinterpret_cast<__m128i*>(vg), s.g);
    _mm_store_si128(reinterpret_cast<__m128i*>(vr), s.r);
    _mm_store_si128(reinterpret_cast<__m128i*>(vn), s.n);
    for (int k = 0; k < 4; ++k) {
      const uint32_t c = std::max<uint32_t>(vn[k], 1);
      vb[k] /= c;
      vg[k] /= c;
      vr[k] /= c;
    }
    mb = _mm_load_si128(reinterpret_cast<const __m128i*>(vb));
    mg = _mm_load_si128(reinterpret_cast<const __m128i*>(vg));
    mr = _mm_load_si128(reinterpret_cast<const __m128i*>(vr));
  }
  return _mm_or_si128(_mm_or_si128(mb, _mm_slli_epi32(mg, 8)), _mm_slli_epi32(mr, 16));
}

// The rectangle's mosaic, one row of cells after the other: column sums of the row, the cells' sums
// from them four cells at a time, their means, a row of colours, then the painted rows from it.
// kN = 2 for cells of two pixels (whose whole cells are summed straight from the source and painted
// at once), 0 for any size.
template <bool bKey, bool bWide, int kN>
void MosaicRect32(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t n, const DDPIXELVIEW& src, int64_t sx,
                  int64_t sy, const DDCLIPRANGE& rs, const DDCLIPRANGE& rd) {
  if (kN > 0) n = kN;
  const uint32_t key = src.m_dwTransColor;
  // The painted columns and rows: inside both surfaces.
  const int64_t p0 = std::max(rs.i0, rd.i0), p1 = std::min(rs.i1, rd.i1);
  const int64_t q0 = std::max(rs.j0, rd.j0), q1 = std::min(rs.j1, rd.j1);
  if (p0 >= p1 || q0 >= q1) return;
  // The cells that hold painted columns, from column c0, and the columns summed for them (cut to
  // the source). Cells kIn0 .. kIn1 - 1 lie wholly inside the painted columns.
  const int64_t c0 = p0 / n * n, nCells = (p1 - c0 + n - 1) / n;
  const int64_t kIn0 = (p0 - c0 + n - 1) / n, kIn1 = (p1 - c0) / n;
  const int64_t cA = std::max<int64_t>(rs.i0, c0), cB = std::min<int64_t>(rs.i1, c0 + nCells * n);
  std::vector<uint16_t> sums(static_cast<size_t>(cB - cA) * 4);
  // Per painted column of the current row of cells (and three more, written over by a wider
  // store): what it keeps of a destination pixel (0xFF000000 where its cell is painted, all of it
  // where not) and the colour it adds (the cell's mean, or 0).
  const int64_t nPut = p1 - p0;
  std::vector<uint32_t> keep(static_cast<size_t>(nPut + 3)), colour(static_cast<size_t>(nPut + 3));
  // Pixel (i, j) of the rectangle at sBase[sAt(j) + i] and dBase[dAt(j) + i].
  const uint32_t* sBase = reinterpret_cast<const uint32_t*>(src.m_lpBits);
  uint32_t* dBase = reinterpret_cast<uint32_t*>(dst.m_lpBits);
  auto sAt = [&](int64_t j) { return (sy + j) * src.m_nPitch + sx; };
  auto dAt = [&](int64_t j) { return (y + j) * dst.m_nPitch + x; };
  // Cell k's summed columns.
  auto cellI0 = [&](int64_t k) { return std::max<int64_t>(c0 + k * n, rs.i0); };
  auto cellI1 = [&](int64_t k) { return std::min<int64_t>(c0 + k * n + n, rs.i1); };
  const __m128i key24 = _mm_set1_epi32(static_cast<int>(key & 0x00FFFFFFu));
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u)), ones = _mm_set1_epi32(-1);
  for (int64_t cj = q0 / n * n; cj < q1; cj += n) {
    const int64_t j0 = std::max<int64_t>(cj, rs.j0), j1 = std::min<int64_t>(cj + n, rs.j1);
    const int64_t nRows = j1 - j0;
    // Cells of two columns, four at a time: kIn0 .. kF - 1, columns fA .. fB - 1, summed straight
    // from the source and painted at once; column sums for the others.
    const int64_t kF = kN == 2 ? kIn0 + (kIn1 - kIn0) / 4 * 4 : kIn0;
    const int64_t fA = kF > kIn0 ? c0 + kIn0 * n : p1, fB = kF > kIn0 ? c0 + kF * n : p1;
    if (fA >= fB) {
      MosaicColumnSums<bKey>(sBase + sAt(j0) + cA, src.m_nPitch, nRows, cB - cA, key, sums.data());
    } else {
      MosaicColumnSums<bKey>(sBase + sAt(j0) + cA, src.m_nPitch, nRows, fA - cA, key, sums.data());
      MosaicColumnSums<bKey>(sBase + sAt(j0) + fB, src.m_nPitch, nRows, cB - fB, key, sums.data() + 4 * (fB - cA));
    }
    // The colours c and what is kept k of cells k0 .. k0 + 3 (lanes of cells from nCells on: none
    // counted) from their sums.
    auto colours = [&](int64_t k0, const MOSAICSUMS4& s, __m128i& c, __m128i& k) {
      const __m128i empty = _mm_cmpeq_epi32(s.n, _mm_setzero_si128());
      c = MosaicMeans(s);
      k = _mm_or_si128(alpha, empty);
      if (!bKey) return;
      // A mean equal to the transparent colour: compared as a whole pixel, byte 3 the mean of the
      // counted bytes 3 (summed here from the source once more, seldom needed).
      const int nCheck = _mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(empty, _mm_cmpeq_epi32(c, key24))));
      if (nCheck != 0) {
        alignas(16) uint32_t vk[4], vn[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(vk), k);
        _mm_store_si128(reinterpret_cast<__m128i*>(vn), s.n);
        for (int lane = 0; lane < 4; ++lane) {
          if (!(nCheck >> lane & 1)) continue;
          const int64_t i0 = cellI0(k0 + lane), i1 = cellI1(k0 + lane);
          uint64_t a = 0;
          for (int64_t j = j0; j < j1; ++j)
            for (int64_t i = i0; i < i1; ++i) {
              const uint32_t p = sBase[sAt(j) + i];
              if (p != key) a += p >> 24;
            }
          if (((key & 0x00FFFFFFu) | static_cast<uint32_t>(a / vn[lane]) << 24) == key) vk[lane] = 0xFFFFFFFFu;
        }
        k = _mm_load_si128(reinterpret_cast<const __m128i*>(vk));
      }
      c = _mm_andnot_si128(_mm_cmpeq_epi32(k, ones), c);
    };
    // Cells k0 .. min(k0 + 4, k1) - 1 of any extent, their painted columns written one by one.
    auto anyCells = [&](int64_t k0, int64_t k1) {
      __m128i v[4];
      for (int64_t l = 0; l < 4; ++l) {
        const int64_t i0 = cellI0(k0 + l), w = k0 + l < k1 ? cellI1(k0 + l) - i0 : 0;
        const uint16_t* s = sums.data() + 4 * (i0 - cA);
        v[l] = w <= 0 ? _mm_setzero_si128() : bWide ? MosaicWideSum(s, w) : MosaicPairs(s, w);
      }
      __m128i c, k;
      colours(k0, bWide ? MosaicFromWide(v[0], v[1], v[2], v[3]) : MosaicFromPairs(v[0], v[1], v[2], v[3]), c, k);
      alignas(16) uint32_t vc[4], vk[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(vc), c);
      _mm_store_si128(reinterpret_cast<__m128i*>(vk), k);
      for (int64_t l = 0; l < 4 && k0 + l < k1; ++l) {
        const int64_t e = std::min(cellI1(k0 + l), p1) - p0;
        for (int64_t i = std::max(cellI0(k0 + l), p0) - p0; i < e; ++i) {
          colour[static_cast<size_t>(i)] = vc[l];
          keep[static_cast<size_t>(i)] = vk[l];
        }
      }
    };
    // Pixels a .. b - 1 of the painted rows: kept as `keep` says, `colour` added.
    auto paint = [&](int64_t a, int64_t b) {
      for (int64_t j = std::max(j0, q0); j < std::min(j1, q1); ++j) {
        uint32_t* d = dBase + dAt(j);
        int64_t i = a;
        for (; i + 4 <= b; i += 4) {
          __m128i* put = reinterpret_cast<__m128i*>(d + i);
          const __m128i kv = bKey ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep.data() + (i - p0))) : alpha;
          const __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour.data() + (i - p0)));
          _mm_storeu_si128(put, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(put), kv), cv));
        }
        for (; i < b; ++i) d[i] = (d[i] & keep[static_cast<size_t>(i - p0)]) | colour[static_cast<size_t>(i - p0)];
      }
    };
    if (kN == 2 && fA < fB) {
      const __m128i key4 = _mm_set1_epi32(static_cast<int>(key)), zero = _mm_setzero_si128();
      const __m128i shift = _mm_cvtsi32_si128(nRows == 2 ? 2 : 1);  // the count of a cell, 2 x nRows, as a shift
      const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
      for (int64_t i = fA, k0 = kIn0; i < fB; i += 8, k0 += 4) {
        const uint32_t* p = sBase + sAt(j0) + i;
        __m128i a = PixelsCounted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), key4, bKey);
        __m128i b = PixelsCounted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4)), key4, bKey);
        // Columns 0, 1 (cell 0) | 2, 3 (cell 1) and 4, 5 | 6, 7 in 16-bit lanes.
        __m128i lo0 = _mm_unpacklo_epi8(a, zero), hi0 = _mm_unpackhi_epi8(a, zero);
        __m128i lo1 = _mm_unpacklo_epi8(b, zero), hi1 = _mm_unpackhi_epi8(b, zero);
        if (nRows == 2) {
          a = PixelsCounted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + src.m_nPitch)), key4, bKey);
          b = PixelsCounted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + src.m_nPitch + 4)), key4, bKey);
          lo0 = _mm_add_epi16(lo0, _mm_unpacklo_epi8(a, zero));
          hi0 = _mm_add_epi16(hi0, _mm_unpackhi_epi8(a, zero));
          lo1 = _mm_add_epi16(lo1, _mm_unpacklo_epi8(b, zero));
          hi1 = _mm_add_epi16(hi1, _mm_unpackhi_epi8(b, zero));
        }
        __m128i c, k = alpha;
        if (bKey) {
          colours(k0, MosaicFromPairs(lo0, hi0, lo1, hi1), c, k);
        } else {
          // Every cell counts 2 x nRows pixels: the means are shifts; byte 3 (the count) cleared.
          const __m128i a01 = _mm_add_epi16(_mm_unpacklo_epi64(lo0, hi0), _mm_unpackhi_epi64(lo0, hi0));
          const __m128i a23 = _mm_add_epi16(_mm_unpacklo_epi64(lo1, hi1), _mm_unpackhi_epi64(lo1, hi1));
          c = _mm_and_si128(_mm_packus_epi16(_mm_srl_epi16(a01, shift), _mm_srl_epi16(a23, shift)), rgb);
        }
        const __m128i c0v = _mm_unpacklo_epi32(c, c), c1v = _mm_unpackhi_epi32(c, c);
        const __m128i k0v = _mm_unpacklo_epi32(k, k), k1v = _mm_unpackhi_epi32(k, k);
        for (int64_t j = std::max(j0, q0); j < std::min(j1, q1); ++j) {
          __m128i* put = reinterpret_cast<__m128i*>(dBase + dAt(j) + i);
          _mm_storeu_si128(put, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(put), k0v), c0v));
          _mm_storeu_si128(put + 1, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(put + 1), k1v), c1v));
        }
      }
    }
    // The cells before the whole ones, the whole ones four at a time, then the rest.
    int64_t k0 = 0;
    if (kIn0 > 0) anyCells(0, std::min(kIn0, nCells));
    for (k0 = kF; k0 + 4 <= kIn1; k0 += 4) {
      const int64_t i0 = c0 + k0 * n;  // cells of n columns from i0, all painted
      const uint16_t* s = sums.data() + 4 * (i0 - cA);
      __m128i c, k;
      if (bWide) {
        colours(k0, MosaicFromWide(MosaicWideSum(s, n), MosaicWideSum(s + 4 * n, n), MosaicWideSum(s + 8 * n, n),
                                   MosaicWideSum(s + 12 * n, n)),
                c, k);
      } else {
        colours(k0, MosaicFromPairs(MosaicPairs(s, n), MosaicPairs(s + 4 * n, n),
                                    MosaicPairs(s + 8 * n, n), MosaicPairs(s + 12 * n, n)),
                c, k);
      }
      uint32_t* pc = colour.data() + (i0 - p0);
      uint32_t* pk = keep.data() + (i0 - p0);
      // Each cell's colour four columns at a time; the last store of a cell may reach into the next
      // cells, written after it (or into the three spare columns).
      const __m128i cs[4] = {_mm_shuffle_epi32(c, 0x00), _mm_shuffle_epi32(c, 0x55), _mm_shuffle_epi32(c, 0xAA),
                             _mm_shuffle_epi32(c, 0xFF)};
      const __m128i ks[4] = {_mm_shuffle_epi32(k, 0x00), _mm_shuffle_epi32(k, 0x55), _mm_shuffle_epi32(k, 0xAA),
                             _mm_shuffle_epi32(k, 0xFF)};
      for (int l = 0; l < 4; ++l)
        for (int64_t e = 0; e < n; e += 4) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(pc + l * n + e), cs[l]);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(pk + l * n + e), ks[l]);
        }
    }
    for (k0 = std::max(k0, kIn0); k0 < nCells; k0 += 4) anyCells(k0, nCells);
    paint(p0, fA);
    paint(fB, p1);
  }
}

// The bytes a view's pixels occupy, [begin, end); false when it cannot tell.
bool MosaicSpan(const DDPIXELVIEW& v, uintptr_t& begin, uintptr_t& end) {
  if (v.m_nPitch < v.m_nWidth || v.m_nWidth <= 0 || v.m_nHeight <= 0) return false;
  begin = reinterpret_cast<uintptr_t>(v.m_lpBits);
  end = begin + (static_cast<uintptr_t>(v.m_nPitch) * static_cast<uintptr_t>(v.m_nHeight - 1) +
                 static_cast<uintptr_t>(v.m_nWidth)) * 4;
  return true;
}
}  // namespace

bool MosaicPixelsSse2(const DDPIXELVIEW& dst, int x, int y, int w, int h, int nCell,
                      const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  if (dst.m_nBitCount != 32 || src.m_nBitCount != 32) return false;
  const DDCLIPRANGE rs = ClipRectRange(w, h, src, sx, sy);
  const DDCLIPRANGE rd = ClipRectRange(w, h, dst, x, y);
  if (rs.Empty() || rd.Empty()) return true;
  const int64_t n = nCell;
  const int64_t nRows = std::min<int64_t>(n, rs.j1 - rs.j0);
  const int64_t maxCount = std::min<int64_t>(n, rs.i1 - rs.i0) * nRows;
  if (nRows > kMosaicMaxRows || maxCount > kMosaicMaxCount) return false;
  // A source in the destination's memory only as the very pixels painted over: every cell is
  // summed before it is painted, and no cell reads another's pixels.
  const bool bSame = dst.m_lpBits == src.m_lpBits && dst.m_nPitch == src.m_nPitch && x == sx && y == sy;
  if (!bSame) {
    uintptr_t db, de, sb, se;
    if (!MosaicSpan(dst, db, de) || !MosaicSpan(src, sb, se)) return false;
    if (db < se && sb < de) return false;
  }
  // Sums of 16-bit lanes for cells whose sums fit them, of 32-bit lanes beyond.
  if (maxCount > kPixelSumShortMaxCount) {
    if (bColorKey) MosaicRect32<true, true, 0>(dst, x, y, n, src, sx, sy, rs, rd);
    else MosaicRect32<false, true, 0>(dst, x, y, n, src, sx, sy, rs, rd);
  } else if (n == 2) {
    if (bColorKey) MosaicRect32<true, false, 2>(dst, x, y, n, src, sx, sy, rs, rd);
    else MosaicRect32<false, false, 2>(dst, x, y, n, src, sx, sy, rs, rd);
  } else {
    if (bColorKey) MosaicRect32<true, false, 0>(dst, x, y, n, src, sx, sy, rs, rd);
    else MosaicRect32<false, false, 0>(dst, x, y, n, src, sx, sy, rs, rd);
  }
  return true;
}

#else

bool MosaicPixelsSse2(const DDPIXELVIEW&, int, int, int, int, int, const DDPIXELVIEW&, int, int, bool) {
  return false;
}

#endif
