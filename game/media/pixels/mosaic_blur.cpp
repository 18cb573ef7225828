/*
 * Averages pixels into mosaic cells or blur windows with plain integer code, after giving the SSE2
 * routines the first try. MosaicPixels and BlurPixels fall back to their reference functions when
 * the fast path returns false. A reference function clips the rectangle twice and picks a routine
 * by depth: range rs says which source pixels may be averaged, range rd which destination pixels
 * may be written, both counted from the rectangle's corner. The blur keeps a sum per column, moves
 * these down a row at a time and slides a window sum along each row. Colour means come from
 * cCountDivider.
 */
#include "game/media/pixels/mosaic_blur.h"

#include "game/media/pixels/blur_sse2.h"
#include "game/media/pixels/mosaic_sse2.h"

#include <algorithm>
#include <vector>

namespace {
// Channel access per depth: three colour channels scaled to 0..255, and the write of a mean that
// keeps byte 3 of a 32-bit destination.
struct cPixels32 {
  using T = uint32_t;
  static T* Row(const DDPIXELVIEW& v, int64_t y) { return PixelRow32(v, static_cast<int>(y)); }
  static void Split(const DDPIXELFORMATDATA&, T p, uint32_t* c) {
    c[0] = p & 0xFF;
    c[1] = (p >> 8) & 0xFF;
    c[2] = (p >> 16) & 0xFF;
  }
  // The means are not masked, so each must be at most 255 or it would spill into the next channel.
  static T Join(const DDPIXELFORMATDATA&, T old, const uint32_t* m) {
    return (old & 0xFF000000u) | (m[2] << 16) | (m[1] << 8) | m[0];
  }
};

// Channels run red, green, blue here but blue, green, red in cPixels32; the order only has to
// agree between Split and Join of the same struct. Callers split with the source's format and join
// with the destination's, so the two may differ.
struct cPixels16 {
  using T = uint16_t;
  static T* Row(const DDPIXELVIEW& v, int64_t y) { return PixelRow16(v, static_cast<int>(y)); }
  static void Split(const DDPIXELFORMATDATA& f, T p, uint32_t* c) {
    const DDRGB8 rgb = Unpack16(f, p);
    c[0] = static_cast<uint32_t>(rgb.nRed);
    c[1] = static_cast<uint32_t>(rgb.nGreen);
    c[2] = static_cast<uint32_t>(rgb.nBlue);
  }
  static T Join(const DDPIXELFORMATDATA& f, T, const uint32_t* m) {
    return Pack16(f, static_cast<int>(m[0]), static_cast<int>(m[1]), static_cast<int>(m[2]));
  }
};

// Exact quotients sum / n for the counts of one effect call: a multiply and a shift for counts up
// to kMaxTable (exact while sum * (error of the reciprocal) < 2^42, and sum <= 255 n), a division
// beyond.
class cCountDivider {
 public:
  explicit cCountDivider(int64_t nMaxCount) {
    if (nMaxCount <= kMaxTable) {
      // One entry more than the largest count, so that the count itself is an index. Entry 0 stays
      // 0, which gives a mean of 0 for an empty window instead of a division by zero.
      m_vInv.resize(static_cast<size_t>(nMaxCount) + 1, 0);
      // The reciprocal is rounded up, as one rounded down falls short at exact multiples: for sum
      // = 3, n = 3 it would give (2^42 - 1) >> 42 = 0, while rounded up it gives (2^42 + 2) >> 42
      // = 1.
      for (int64_t n = 1; n <= nMaxCount; ++n)
        m_vInv[static_cast<size_t>(n)] = ((uint64_t{1} << 42) + static_cast<uint64_t>(n) - 1) / static_cast<uint64_t>(n);
    }
  }
  // The reciprocals by count (entry 0 is 0); present when the largest count fits the table.
  const uint64_t* Table() const { return m_vInv.empty() ? nullptr : m_vInv.data(); }
  uint32_t Divide(uint64_t sum, uint64_t n) const {
    // With sum <= 255 n the product stays below 2^50 and fits 64 bits. Without a table the size is
    // 0, so every count goes to the division below.
    if (n < m_vInv.size()) return static_cast<uint32_t>((sum * m_vInv[n]) >> 42);
    return static_cast<uint32_t>(sum / n);
  }

 private:
  static constexpr int64_t kMaxTable = 65535;
  std::vector<uint64_t> m_vInv;
};

// ---------------------------------------------------------------------------------------------
// Mosaic

// The 16-bit mosaic: channel sums of the scaled fields.
void MosaicCells16(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t n, const DDPIXELVIEW& src,
                   int64_t sx, int64_t sy, bool bColorKey, const DDCLIPRANGE& rs,
                   const DDCLIPRANGE& rd) {
  const uint32_t key = src.m_dwTransColor;
  // A cell size of 255 needs 65,025 counts and gets a table; 256 needs 65,536 and divides.
  const cCountDivider divider(n * n);
  // Cells are counted from the rectangle's corner, not from the clipped edge, so the grid stays
  // put when the source cuts the rectangle. With n = 4 and rs.j0 = 10 the first cell starts at row
  // 8 and averages rows 10 and 11.
  for (int64_t cj = (rs.j0 / n) * n; cj < rs.j1; cj += n) {
    const int64_t j0 = std::max<int64_t>(cj, rs.j0), j1 = std::min<int64_t>(cj + n, rs.j1);
    for (int64_t ci = (rs.i0 / n) * n; ci < rs.i1; ci += n) {
      const int64_t i0 = std::max<int64_t>(ci, rs.i0), i1 = std::min<int64_t>(ci + n, rs.i1);
      uint64_t sum[3] = {0, 0, 0}, count = 0;
      for (int64_t j = j0; j < j1; ++j) {
        const uint16_t* s = PixelRow16(src, static_cast<int>(sy + j));
        for (int64_t i = i0; i < i1; ++i) {
          const uint16_t p = s[sx + i];
          // The key is compared at its full 32 bits, so one with bits set above the low 16 matches
          // no pixel here.
          if (bColorKey && p == key) continue;
          uint32_t c[3];
          cPixels16::Split(src.m_Format, p, c);
          sum[0] += c[0];
          sum[1] += c[1];
          sum[2] += c[2];
          ++count;
        }
      }
      if (count == 0) continue;
      const uint32_t mean[3] = {divider.Divide(sum[0], count), divider.Divide(sum[1], count),
                                divider.Divide(sum[2], count)};
      const uint16_t colour = cPixels16::Join(dst.m_Format, 0, mean);
      if (bColorKey && colour == key) continue;
      // The destination's bounds are applied only after the mean is taken: pixels whose own target
      // is off the surface still count, so a cell keeps its colour while it slides over an edge.
      const int64_t pj0 = std::max<int64_t>(j0, rd.j0), pj1 = std::min<int64_t>(j1, rd.j1);
      const int64_t pi0 = std::max<int64_t>(i0, rd.i0), pi1 = std::min<int64_t>(i1, rd.i1);
      for (int64_t j = pj0; j < pj1; ++j) {
        uint16_t* d = PixelRow16(dst, static_cast<int>(y + j));
        for (int64_t i = pi0; i < pi1; ++i) d[x + i] = colour;
      }
    }
  }
}

// The 32-bit mosaic: the four bytes summed without branches on the pixels (transparent pixels
// add nothing and are not counted).
void MosaicCells32(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t n, const DDPIXELVIEW& src,
                   int64_t sx, int64_t sy, bool bColorKey, const DDCLIPRANGE& rs,
                   const DDCLIPRANGE& rd) {
  const uint32_t key = src.m_dwTransColor;
  const cCountDivider divider(n * n);
  for (int64_t cj = (rs.j0 / n) * n; cj < rs.j1; cj += n) {
    const int64_t j0 = std::max<int64_t>(cj, rs.j0), j1 = std::min<int64_t>(cj + n, rs.j1);
    for (int64_t ci = (rs.i0 / n) * n; ci < rs.i1; ci += n) {
      const int64_t i0 = std::max<int64_t>(ci, rs.i0), i1 = std::min<int64_t>(ci + n, rs.i1);
      uint64_t sum[4] = {0, 0, 0, 0}, count = 0;
      for (int64_t j = j0; j < j1; ++j) {
        const uint32_t* s = PixelRow32(src, static_cast<int>(sy + j));
        for (int64_t i = i0; i < i1; ++i) {
          const uint32_t p = s[sx + i];
          // The mask is 0 for a transparent pixel and all ones otherwise; it clears the pixel's
          // four bytes and its low bit is what the pixel adds to the count.
          const uint32_t keep = (bColorKey && p == key) ? 0 : 0xFFFFFFFFu;
          const uint32_t q = p & keep;
          sum[0] += q & 0xFF;
          sum[1] += (q >> 8) & 0xFF;
          sum[2] += (q >> 16) & 0xFF;
          // Byte 3 is summed for the comparison with the key; it is not painted.
          sum[3] += q >> 24;
          count += keep & 1;
        }
      }
      if (count == 0) continue;
      const uint32_t mean[4] = {divider.Divide(sum[0], count), divider.Divide(sum[1], count),
                                divider.Divide(sum[2], count), divider.Divide(sum[3], count)};
      const uint32_t colour = mean[2] << 16 | mean[1] << 8 | mean[0];
      // With the key, the mean as a whole pixel (byte 3: the mean of the counted bytes 3).
      if (bColorKey && (colour | mean[3] << 24) == key) continue;
      const int64_t pj0 = std::max<int64_t>(j0, rd.j0), pj1 = std::min<int64_t>(j1, rd.j1);
      const int64_t pi0 = std::max<int64_t>(i0, rd.i0), pi1 = std::min<int64_t>(i1, rd.i1);
      for (int64_t j = pj0; j < pj1; ++j) {
        uint32_t* d = PixelRow32(dst, static_cast<int>(y + j));
        for (int64_t i = pi0; i < pi1; ++i) d[x + i] = (d[x + i] & 0xFF000000u) | colour;
      }
    }
  }
}

void MosaicCells8(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t n, const DDPIXELVIEW& src,
                  int64_t sx, int64_t sy, bool bColorKey, const DDCLIPRANGE& rs,
                  const DDCLIPRANGE& rd) {
  for (int64_t cj = (rs.j0 / n) * n; cj < rs.j1; cj += n) {
    const int64_t j0 = std::max<int64_t>(cj, rs.j0), j1 = std::min<int64_t>(cj + n, rs.j1);
    for (int64_t ci = (rs.i0 / n) * n; ci < rs.i1; ci += n) {
      const int64_t i0 = std::max<int64_t>(ci, rs.i0), i1 = std::min<int64_t>(ci + n, rs.i1);
      // Read at the clipped corner (i0, j0), as the cell's own corner (ci, cj) may lie outside the
      // source.
      const uint8_t colour = PixelRow8(src, static_cast<int>(sy + j0))[sx + i0];
      if (bColorKey && colour == src.m_dwTransColor) continue;
      const int64_t pj0 = std::max<int64_t>(j0, rd.j0), pj1 = std::min<int64_t>(j1, rd.j1);
      const int64_t pi0 = std::max<int64_t>(i0, rd.i0), pi1 = std::min<int64_t>(i1, rd.i1);
      for (int64_t j = pj0; j < pj1; ++j) {
        uint8_t* d = PixelRow8(dst, static_cast<int>(y + j));
        for (int64_t i = pi0; i < pi1; ++i) d[x + i] = colour;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Blur

// The most pixels a window of the (source-clipped) rectangle holds.
int64_t BlurMaxCount(int64_t rx, int64_t ry, const DDCLIPRANGE& rs) {
  // Radii of 3 and 3 give at most 6 x 6 = 36 pixels; in a rectangle only 4 columns wide, 4 x 6 =
  // 24.
  return std::min<int64_t>(2 * rx, rs.i1 - rs.i0) * std::min<int64_t>(2 * ry, rs.j1 - rs.j0);
}

// The blur with 64-bit sums per channel, for any window size.
template <typename P>
void BlurRect(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t rx, int64_t ry,
              const DDPIXELVIEW& src, int64_t sx, int64_t sy, bool bColorKey,
              const DDCLIPRANGE& rs, const DDCLIPRANGE& rd, int64_t maxCount) {
  using T = typename P::T;
  const uint32_t key = src.m_dwTransColor;
  // Columns that any window of the written pixels reaches.
  const int64_t cA = std::max<int64_t>(rd.i0 - rx, rs.i0), cB = std::min<int64_t>(rd.i1 - 1 + rx, rs.i1);
  // cB is one past the last column: with rd.i1 = 20 and rx = 3 the last pixel, 19, reaches columns
  // 16 to 21, and cB is 22 unless the source ends sooner.
  const int64_t nCols = cB - cA;
  // What one source column adds to the window of the current row: its channel sums and its number
  // of counted pixels.
  struct COLSUM {
    uint64_t c[3];
    uint64_t n;
  };
  std::vector<COLSUM> col(static_cast<size_t>(nCols), COLSUM{{0, 0, 0}, 0});
  // Adds a source row to the column sums, or takes it away when sign is negative. Transparent
  // pixels are skipped both ways, so a row takes away just what it added, provided the source does
  // not change during the call.
  auto addRow = [&](int64_t row, int sign) {
    const T* s = P::Row(src, sy + row);
    for (int64_t c = cA; c < cB; ++c) {
      const T p = s[sx + c];
      if (bColorKey && p == key) continue;
      uint32_t ch[3];
      P::Split(src.m_Format, p, ch);
      COLSUM& cs = col[static_cast<size_t>(c - cA)];
      if (sign > 0) {
        cs.c[0] += ch[0];
        cs.c[1] += ch[1];
        cs.c[2] += ch[2];
        ++cs.n;
      } else {
        cs.c[0] -= ch[0];
        cs.c[1] -= ch[1];
        cs.c[2] -= ch[2];
        --cs.n;
      }
    }
  };
  const cCountDivider divider(maxCount);

  // Fills the columns with the window of the first written row, rd.j0 - ry to rd.j0 + ry - 1;
  // later rows only correct it at its two ends.
  for (int64_t row = std::max<int64_t>(rd.j0 - ry, rs.j0); row < std::min<int64_t>(rd.j0 + ry, rs.j1); ++row)
    addRow(row, 1);
  for (int64_t j = rd.j0; j < rd.j1; ++j) {
    if (j > rd.j0) {
      // For j = 5 and ry = 2, row 6 comes in and row 2 goes out, which leaves rows 3 to 6.
      const int64_t in = j + ry - 1, out = j - 1 - ry;
      if (in >= rs.j0 && in < rs.j1) addRow(in, 1);
      if (out >= rs.j0 && out < rs.j1) addRow(out, -1);
    }
    uint64_t sum[3] = {0, 0, 0}, n = 0;
    // The window sum starts afresh in each row from the columns of the first written pixel.
    for (int64_t c = std::max<int64_t>(rd.i0 - rx, rs.i0); c < std::min<int64_t>(rd.i0 + rx, rs.i1); ++c) {
      const COLSUM& cs = col[static_cast<size_t>(c - cA)];
      sum[0] += cs.c[0];
      sum[1] += cs.c[1];
      sum[2] += cs.c[2];
      n += cs.n;
    }
    const T* s = P::Row(src, sy + j);
    T* d = P::Row(dst, y + j);
    for (int64_t i = rd.i0; i < rd.i1; ++i) {
      if (i > rd.i0) {
        const int64_t in = i + rx - 1, out = i - 1 - rx;
        if (in >= rs.i0 && in < rs.i1) {
          const COLSUM& cs = col[static_cast<size_t>(in - cA)];
          sum[0] += cs.c[0];
          sum[1] += cs.c[1];
          sum[2] += cs.c[2];
          n += cs.n;
        }
        if (out >= rs.i0 && out < rs.i1) {
          const COLSUM& cs = col[static_cast<size_t>(out - cA)];
          sum[0] -= cs.c[0];
          sum[1] -= cs.c[1];
          sum[2] -= cs.c[2];
          n -= cs.n;
        }
      }
      // Must come before the means: beyond the table Divide is a plain division, and n = 0 would
      // fault.
      if (n == 0) continue;
      if (bColorKey && s[sx + i] == key) continue;
      const uint32_t mean[3] = {divider.Divide(sum[0], n), divider.Divide(sum[1], n), divider.Divide(sum[2], n)};
      d[x + i] = P::Join(dst.m_Format, d[x + i], mean);
    }
  }
}

// The blur with the three channel sums packed into 21-bit lanes of one 64-bit value: exact while
// every sum stays below 2^21, that is for windows of at most kPackedMaxCount pixels.
constexpr int64_t kPackedMaxCount = ((int64_t{1} << 21) - 1) / 255;

// Spreads a pixel's channels to bits 0, 21 and 42, so that one addition sums all three. At the
// limit, 8,224 pixels of 255 sum to 2,097,120, still below 2^21 = 2,097,152.
template <typename P>
inline uint64_t Expand(const DDPIXELFORMATDATA& f, typename P::T p) {
  uint32_t ch[3];
  P::Split(f, p, ch);
  return uint64_t{ch[0]} | uint64_t{ch[1]} << 21 | uint64_t{ch[2]} << 42;
}
// The same lanes as Split would give, by moving the bytes in place: green goes from bit 8 to 21
// and red from bit 16 to 42.
template <>
inline uint64_t Expand<cPixels32>(const DDPIXELFORMATDATA&, uint32_t p) {
  const uint64_t v = p;
  return (v & 0xFF) | (v & 0xFF00) << 13 | (v & 0xFF0000) << 26;
}

// The blur of BlurRect with one packed value per column and a separate count. Needs maxCount of at
// most kPackedMaxCount, both for the lanes to hold the sums and for the table of reciprocals to
// exist.
template <typename P>
void BlurRectPacked(const DDPIXELVIEW& dst, int64_t x, int64_t y, int64_t rx, int64_t ry,
                    const DDPIXELVIEW& src, int64_t sx, int64_t sy, bool bColorKey,
                    const DDCLIPRANGE& rs, const DDCLIPRANGE& rd, int64_t maxCount) {
  using T = typename P::T;
  const uint32_t key = src.m_dwTransColor;
  const uint64_t kLane = (uint64_t{1} << 21) - 1;
  const int64_t cA = std::max<int64_t>(rd.i0 - rx, rs.i0), cB = std::min<int64_t>(rd.i1 - 1 + rx, rs.i1);
  const size_t nCols = static_cast<size_t>(cB - cA);
  std::vector<uint64_t> colSum(nCols, 0);
  std::vector<uint32_t> colCount(nCols, 0);
  const cCountDivider divider(maxCount);  // maxCount <= kPackedMaxCount: the table is there
  const uint64_t* inv = divider.Table();
  // Adds source row `in` to the column sums and takes row `out` away (either may be absent).
  // Adds source row `in` to the column sums and takes row `out` away (either may be absent);
  // without branches on the pixels, so that scattered transparent pixels cost nothing extra.
  auto moveRows = [&](int64_t in, int64_t out) {
    if (in >= rs.j0 && in < rs.j1) {
      const T* a = P::Row(src, sy + in) + sx + cA;
      for (size_t c = 0; c < nCols; ++c) {
        // bSkip - 1 is all ones for a counted pixel and 0 for a transparent one, so the latter
        // adds nothing to the sum or the count.
        const uint64_t bSkip = bColorKey && a[c] == key;
        colSum[c] += Expand<P>(src.m_Format, a[c]) & (bSkip - 1);
        colCount[c] += static_cast<uint32_t>(1 - bSkip);
      }
    }
    if (out >= rs.j0 && out < rs.j1) {
      const T* b = P::Row(src, sy + out) + sx + cA;
      for (size_t c = 0; c < nCols; ++c) {
        const uint64_t bSkip = bColorKey && b[c] == key;
        colSum[c] -= Expand<P>(src.m_Format, b[c]) & (bSkip - 1);
        colCount[c] -= static_cast<uint32_t>(1 - bSkip);
      }
    }
  };
  // Row -1 lies above the rectangle, so nothing is taken away while the first window fills.
  for (int64_t row = std::max<int64_t>(rd.j0 - ry, rs.j0); row < std::min<int64_t>(rd.j0 + ry, rs.j1); ++row)
    moveRows(row, -1);
  for (int64_t j = rd.j0; j < rd.j1; ++j) {
    if (j > rd.j0) moveRows(j + ry - 1, j - 1 - ry);
    uint64_t sum = 0;
    uint32_t n = 0;
    for (int64_t c = std::max<int64_t>(rd.i0 - rx, rs.i0); c < std::min<int64_t>(rd.i0 + rx, rs.i1); ++c) {
      sum += colSum[static_cast<size_t>(c - cA)];
      n += colCount[static_cast<size_t>(c - cA)];
    }
    const T* s = P::Row(src, sy + j);
    T* d = P::Row(dst, y + j);
    for (int64_t i = rd.i0; i < rd.i1; ++i) {
      if (i > rd.i0) {
        const int64_t in = i + rx - 1, out = i - 1 - rx;
        // One bound is enough on each side: rx is at least 1, so the column coming in is never
        // left of pixel i and the one going out always is, and i itself lies inside rs.
        if (in < rs.i1) {
          sum += colSum[static_cast<size_t>(in - cA)];
          n += colCount[static_cast<size_t>(in - cA)];
        }
        if (out >= rs.i0) {
          // Adding before taking away may briefly push a lane past 21 bits. The carry does no
          // harm, because the whole 64-bit value is exact again after the subtraction.
          sum -= colSum[static_cast<size_t>(out - cA)];
          n -= colCount[static_cast<size_t>(out - cA)];
        }
      }
      // Computed for every pixel and written only where the rule writes, without branches.
      const uint64_t m = inv[n];
      // A lane of 1,000 over 6 pixels gives 166. The top lane needs no mask, as bit 63 is clear in
      // a finished sum; with n = 0 the reciprocal is 0 and the means are not used.
      const uint32_t mean[3] = {static_cast<uint32_t>(((sum & kLane) * m) >> 42),
                                static_cast<uint32_t>((((sum >> 21) & kLane) * m) >> 42),
                                static_cast<uint32_t>(((sum >> 42) * m) >> 42)};
      const T cur = d[x + i];
      const T mixed = P::Join(dst.m_Format, cur, mean);
      const bool bWrite = n != 0 && !(bColorKey && s[sx + i] == key);
      // Each pixel in the range is stored, an unwritten one with the value just read from it.
      d[x + i] = bWrite ? mixed : cur;
    }
  }
}
}  // namespace

void MosaicPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, int nCell,
                  const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  // Tested before the SSE2 call, which divides by the cell size.
  if (nCell < 1) return;
  // True also covers a rectangle with nothing to draw; false means that nothing was painted yet,
  // so the reference starts from an untouched destination.
  if (MosaicPixelsSse2(dst, x, y, w, h, nCell, src, sx, sy, bColorKey)) return;
  MosaicPixelsReference(dst, x, y, w, h, nCell, src, sx, sy, bColorKey);
}

void MosaicPixelsReference(const DDPIXELVIEW& dst, int x, int y, int w, int h, int nCell,
                           const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  if (nCell < 1 || dst.m_nBitCount != src.m_nBitCount) return;
  // The two clips stay separate, since a source pixel may count in a mean although its own target
  // is outside the destination.
  const DDCLIPRANGE rs = ClipRectRange(w, h, src, sx, sy);
  const DDCLIPRANGE rd = ClipRectRange(w, h, dst, x, y);
  if (rs.Empty() || rd.Empty()) return;
  switch (dst.m_nBitCount) {
    case 8: MosaicCells8(dst, x, y, nCell, src, sx, sy, bColorKey, rs, rd); break;
    case 16: MosaicCells16(dst, x, y, nCell, src, sx, sy, bColorKey, rs, rd); break;
    case 32: MosaicCells32(dst, x, y, nCell, src, sx, sy, bColorKey, rs, rd); break;
    default: break;
  }
}

void BlurPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, int rx, int ry,
                const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  if (rx <= 0 || ry <= 0) return;
  if (BlurPixelsSse2(dst, x, y, w, h, rx, ry, src, sx, sy, bColorKey)) return;
  BlurPixelsReference(dst, x, y, w, h, rx, ry, src, sx, sy, bColorKey);
}

void BlurPixelsReference(const DDPIXELVIEW& dst, int x, int y, int w, int h, int rx, int ry,
                         const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  if (rx <= 0 || ry <= 0 || dst.m_nBitCount != src.m_nBitCount) return;
  // Only pixels whose own source lies inside the source surface are written; the windows are cut
  // to the same part of the rectangle.
  const DDCLIPRANGE rs = ClipRectRange(w, h, src, sx, sy);
  // Unlike the mosaic's, this range is cut to both surfaces, which the sliding windows rely on:
  // every written pixel has its own source pixel inside rs.
  const DDCLIPRANGE rd = ClipCopyRange(dst, x, y, w, h, src, sx, sy);
  if (rs.Empty() || rd.Empty()) return;
  const int64_t maxCount = BlurMaxCount(rx, ry, rs);
  // Radii of 45 give at most 90 x 90 = 8,100 pixels and take the packed sums; radii of 46 can give
  // 8,464 and need the wide ones, unless clipping makes the windows smaller.
  const bool bPacked = maxCount <= kPackedMaxCount;
  switch (dst.m_nBitCount) {
    case 16:
      if (bPacked) BlurRectPacked<cPixels16>(dst, x, y, rx, ry, src, sx, sy, bColorKey, rs, rd, maxCount);
      else BlurRect<cPixels16>(dst, x, y, rx, ry, src, sx, sy, bColorKey, rs, rd, maxCount);
      break;
    case 32:
      if (bPacked) BlurRectPacked<cPixels32>(dst, x, y, rx, ry, src, sx, sy, bColorKey, rs, rd, maxCount);
      else BlurRect<cPixels32>(dst, x, y, rx, ry, src, sx, sy, bColorKey, rs, rd, maxCount);
      break;
    default:
      break;
  }
}
