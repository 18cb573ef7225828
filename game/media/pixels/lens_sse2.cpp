#include "game/media/pixels/lens_sse2.h"

#include "game/media/pixels/lens_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)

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

// The run [first, last) of the n values of v from index 0 that lie in [lo, hi), v never falling
// (bRising) or never rising.
template <typename O>
void InsideRun(const O* v, int64_t n, int64_t lo, int64_t hi, bool bRising, int64_t& first, int64_t& last) {
  const O* end = v + n;
  if (bRising) {
    first = std::partition_point(v, end, [lo](O o) { return o < lo; }) - v;
    last = std::partition_point(v, end, [hi](O o) { return o < hi; }) - v;
  } else {
    first = std::partition_point(v, end, [hi](O o) { return o >= hi; }) - v;
    last = std::partition_point(v, end, [lo](O o) { return o >= lo; }) - v;
  }
}

// The rows of one lens: each drawn from the offsets of its quarter row, the points inside the
// source found as runs of b and copied without a test on the bounds; with bKey transparent source
// pixels leave the destination as it was.
template <typename T, bool bKey>
class cLensRows {
 public:
  cLensRows(const DDPIXELVIEW& dst, int64_t cx, int64_t cy, int64_t r, const DDPIXELVIEW& src, int64_t scx,
            int64_t scy, int64_t nLimitW, int64_t nLimitH)
      : m_lpDst(reinterpret_cast<T*>(dst.m_lpBits) + cx), m_nDstPitch(dst.m_nPitch), m_nCy(cy),
        m_lpSrc(reinterpret_cast<const T*>(src.m_lpBits)), m_nPitch(src.m_nPitch), m_nScx(scx), m_nScy(scy),
        m_nLimitW(nLimitW), m_nLimitH(nLimitH), m_Key(static_cast<T>(src.m_dwTransColor)),
        m_nI0(std::max(-r, -cy)), m_nI1(std::min(r, int64_t{dst.m_nHeight} - 1 - cy)),
        m_nJ0(std::max(-r, -cx)), m_nJ1(std::min(r, int64_t{dst.m_nWidth} - 1 - cx)) {}

  // The quarter rows a whose row +a or -a lies in the destination, and whether each does.
  void Quarters(int64_t r, int64_t& aLo, int64_t& aHi) const { MirrorRange(m_nI0, m_nI1, r, aLo, aHi); }
  bool Down(int64_t a) const { return a >= m_nI0 && a <= m_nI1; }
  bool Up(int64_t a) const { return a != 0 && -a >= m_nI0 && -a <= m_nI1; }
  // The b of quarter row a (widest b: bMax) whose points +b or -b lie in the destination.
  void Columns(int64_t bMax, int64_t& bLo, int64_t& bHi) const { MirrorRange(m_nJ0, m_nJ1, bMax, bLo, bHi); }

  // Destination row i (+a or -a) from the n offsets of quarter row a for b from bFirst (the arrays
  // start there): oy of the row (never falling for i >= 0, never rising above), ox of the columns
  // to the right (never falling) and to the left (never rising); the last point lies on the rim
  // when bRim. index(bLeft, k) is the source index offset oy x pitch + ox of point k.
  template <typename O, typename F>
  void Row(int64_t i, int64_t bFirst, int64_t n, bool bRim, const O* oy, const O* oxRight, const O* oxLeft,
           F index) const {
    T* d = m_lpDst + (m_nCy + i) * m_nDstPitch;
    const int64_t base = m_nScy * m_nPitch + m_nScx;
    auto copy = [&](T* to, int64_t step, int64_t k0, int64_t k1, bool bLeft) {
      for (int64_t k = k0; k < k1; ++k, to += step) {
        const T p = m_lpSrc[base + index(bLeft, k)];
        const T old = *to;
        *to = bKey && p == m_Key ? old : p;
      }
    };
    // The points in order (the rim point, which samples itself, apart).
    const int64_t m = n - (bRim ? 1 : 0);
    int64_t yFirst, yLast, xFirst, xLast;
    InsideRun(oy, m, -m_nScy, m_nLimitH - m_nScy, i >= 0, yFirst, yLast);
    // To the right: b >= 0 and b in [j0, j1].
    InsideRun(oxRight, m, -m_nScx, m_nLimitW - m_nScx, true, xFirst, xLast);
    int64_t k0 = std::max({yFirst, xFirst, std::max<int64_t>(0, m_nJ0) - bFirst});
    int64_t k1 = std::min({yLast, xLast, m_nJ1 - bFirst + 1});
    if (k0 < k1) copy(d + bFirst + k0, 1, k0, k1, false);
    // To the left: b >= 1 and -b in [j0, j1].
    InsideRun(oxLeft, m, -m_nScx, m_nLimitW - m_nScx, false, xFirst, xLast);
    k0 = std::max({yFirst, xFirst, std::max<int64_t>(1, -m_nJ1) - bFirst});
    k1 = std::min({yLast, xLast, -m_nJ0 - bFirst + 1});
    if (k0 < k1) copy(d - bFirst - k0, -1, k0, k1, true);
    if (!bRim) return;
    // The rim point (i, b) and, unless it is the same, (i, -b).
    const int64_t b = bFirst + n - 1;
    for (int side = 0; side < (b > 0 ? 2 : 1); ++side) {
      const int64_t j = side == 0 ? b : -b;
      if (j < m_nJ0 || j > m_nJ1) continue;
      const int64_t px = m_nScx + j, py = m_nScy + i;
      if (px < 0 || py < 0 || px >= m_nLimitW || py >= m_nLimitH) continue;
      const T p = m_lpSrc[py * m_nPitch + px];
      if (!(bKey && p == m_Key)) d[j] = p;
    }
  }

  int64_t Pitch() const { return m_nPitch; }

 private:
  T* m_lpDst;  // column cx of row 0
  int64_t m_nDstPitch, m_nCy;
  const T* m_lpSrc;
  int64_t m_nPitch, m_nScx, m_nScy, m_nLimitW, m_nLimitH;
  T m_Key;
  int64_t m_nI0, m_nI1, m_nJ0, m_nJ1;  // the rows i and columns j of the disc inside the destination
};

// The lens with the offsets of each quarter row worked out as it is drawn: first all of them (the
// square roots and quotients of neighbouring points overlap), then the points copied.
template <typename T, bool bKey>
void LensQuarters(const cLensRows<T, bKey>& rows, int64_t r, int64_t m, int64_t R) {
  int64_t aLo, aHi;
  rows.Quarters(r, aLo, aHi);
  const size_t nMost = static_cast<size_t>(r) + 3;
  std::vector<int32_t> oyDown(nMost), oyUp(nMost), oxRight(nMost), oxLeft(nMost);
  const int64_t pitch = rows.Pitch();
  for (int64_t a = aLo; a <= aHi; ++a) {
    const bool bDown = rows.Down(a), bUp = rows.Up(a);
    if (!bDown && !bUp) continue;
    // The widest b with a^2 + b^2 <= r^2.
    const int64_t room = r * r - a * a;
    int64_t bMax = static_cast<int64_t>(std::sqrt(static_cast<double>(room)));
    while (bMax * bMax > room) --bMax;
    while ((bMax + 1) * (bMax + 1) <= room) ++bMax;
    int64_t bLo, bHi;
    rows.Columns(bMax, bLo, bHi);
    if (bLo > bHi) continue;
    LensQuarterOffsets(a, m, R, bLo, bHi, oyDown.data(), oyUp.data(), oxRight.data(), oxLeft.data());
    // Only the widest point can lie on the rim (a^2 + b^2 = R^2 >= r^2).
    const bool bRim = bHi == bMax && a * a + bMax * bMax == R * R;
    const int64_t n = bHi - bLo + 1;
    auto row = [&](int64_t i, const int32_t* oy) {
      rows.Row(i, bLo, n, bRim, oy, oxRight.data(), oxLeft.data(), [&](bool bLeft, int64_t k) {
        return oy[k] * pitch + (bLeft ? oxLeft : oxRight)[static_cast<size_t>(k)];
      });
    };
    if (bDown) row(a, oyDown.data());
    if (bUp) row(-a, oyUp.data());
  }
}

// The lens from the offsets kept in the table.
template <typename T, bool bKey>
void LensFromTable(const cLensRows<T, bKey>& rows, const cLensTable& table, int64_t r) {
  int64_t aLo, aHi;
  rows.Quarters(r, aLo, aHi);
  for (int64_t a = aLo; a <= aHi; ++a) {
    const int64_t n = table.Widest(a) + 1;
    auto row = [&](int64_t i, bool bUp) {
      const int32_t* right = table.Index(a, bUp, false);
      const int32_t* left = table.Index(a, bUp, true);
      rows.Row(i, 0, n, table.Rim(a), table.Oy(a, bUp), table.Ox(a, false), table.Ox(a, true),
               [&](bool bLeft, int64_t k) { return int64_t{(bLeft ? left : right)[k]}; });
    };
    if (rows.Down(a)) row(a, false);
    if (rows.Up(a)) row(-a, true);
  }
}

// The offsets kept from the frames before (the Game draws its effects from one thread).
cLensTable g_LensTable;

template <typename T, bool bKey>
void DrawLens(const DDPIXELVIEW& dst, int64_t cx, int64_t cy, int64_t r, int64_t m, int64_t R, const DDPIXELVIEW& src,
              int64_t scx, int64_t scy, int64_t nLimitW, int64_t nLimitH) {
  const cLensRows<T, bKey> rows(dst, cx, cy, r, src, scx, scy, nLimitW, nLimitH);
  // The table serves when it takes the radius and the row length, and the source's bounds in
  // offsets from (scx, scy) lie strictly within its limit (offsets beyond it are kept as it).
  const int64_t pitch = src.m_nPitch, limit = cLensTable::kLimit;
  const bool bTable = r <= cLensTable::kMaxRadius && pitch > 0 && pitch <= cLensTable::kMaxPitch &&
                      -scx > -limit && nLimitW - scx <= limit && -scy > -limit && nLimitH - scy <= limit;
  if (bTable && g_LensTable.Ready(r, m, R, pitch)) LensFromTable(rows, g_LensTable, r);
  else LensQuarters(rows, r, m, R);
}

template <typename T>
void DrawLens(const DDPIXELVIEW& dst, int64_t cx, int64_t cy, int64_t r, int64_t m, int64_t R, const DDPIXELVIEW& src,
              int64_t scx, int64_t scy, int64_t nLimitW, int64_t nLimitH) {
  // The key where it fits the depth.
  if (static_cast<uint32_t>(static_cast<T>(src.m_dwTransColor)) == src.m_dwTransColor)
    DrawLens<T, true>(dst, cx, cy, r, m, R, src, scx, scy, nLimitW, nLimitH);
  else
    DrawLens<T, false>(dst, cx, cy, r, m, R, src, scx, scy, nLimitW, nLimitH);
}
}  // namespace

bool LensPixelsSse2(const DDPIXELVIEW& dst, int cx, int cy, int nRadius, int nDepth, int64_t R,
                    const DDPIXELVIEW& src, int scx, int scy, int64_t nLimitW, int64_t nLimitH) {
  if (dst.m_nBitCount != src.m_nBitCount || dst.m_lpBits == src.m_lpBits) return false;
  if (R > kMaxOuter || int64_t{nRadius} * nDepth >= kMaxProduct) return false;
  const int64_t limitW = std::max<int64_t>(0, nLimitW), limitH = std::max<int64_t>(0, nLimitH);
  switch (dst.m_nBitCount) {
    case 8: DrawLens<uint8_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, limitW, limitH); return true;
    case 16: DrawLens<uint16_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, limitW, limitH); return true;
    case 32: DrawLens<uint32_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, limitW, limitH); return true;
    default: return false;
  }
}

#else

bool LensPixelsSse2(const DDPIXELVIEW&, int, int, int, int, int64_t, const DDPIXELVIEW&, int, int, int64_t,
                    int64_t) {
  return false;
}

#endif
