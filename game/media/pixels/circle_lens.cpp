/*
 * Draws discs in two ways. CircleBlits works out a clipped span for each row and hands it to the
 * blit interface, while the lens reads and writes pixel memory directly. LensPixels checks the
 * radius and the pixel depths, offers the work to the SSE2 path and falls back to
 * LensPixelsReference, which picks the LensRows instance for the pixel size.
 */
#include "game/media/pixels/circle_lens.h"

#include "game/media/pixels/lens_sse2.h"

#include <algorithm>
#include <cmath>

void CircleBlits(cEffectBlits& blits, int dcx, int dcy, int nHalfWidth, int nHalfHeight,
                 int nRadius, int scx, int scy, int nSourceWidth, int nFlags) {
  if (nRadius <= 0) return;
  const int64_t r = nRadius;
  const int64_t L = std::max<int64_t>(0, int64_t{scx} - nHalfWidth);
  const int64_t E = std::min<int64_t>(int64_t{scx} + nHalfWidth, nSourceWidth);
  const int64_t iTop = std::min<int64_t>(r, int64_t{nHalfHeight} - 1);
  const int64_t iBottom = std::max<int64_t>(-r + 1, -int64_t{nHalfHeight});
  for (int64_t i = iTop; i >= iBottom; --i) {
    int64_t half = static_cast<int64_t>(std::sqrt(static_cast<double>(r * r - i * i)));
    // This cuts only row 0, where the root equals r. For r = 5, rows 0 and 3 are both 8 pixels
    // wide, row 4 is 6, and row 5 has width 0 and is skipped below.
    if (half >= r) half = r - 1;
    int64_t sl = scx - half, dl = dcx - half, width = 2 * half;
    if (sl < L) {
      // The destination start moves by the same cut, so the remaining pixels keep their place in
      // the disc. A row wholly outside the limits ends with a width of 0 or less.
      const int64_t cut = L - sl;
      width -= cut;
      dl += cut;
      sl = L;
    }
    if (sl + width >= E) width = E - sl;
    if (width <= 0) continue;
    blits.BltFast(BLT_SOURCE, static_cast<int>(dl), static_cast<int>(dcy + i), static_cast<int>(width),
                  1, static_cast<int>(sl), static_cast<int>(scy + i), nFlags);
  }
}

bool LensOuterRadius(int nRadius, int nDepth, int64_t& nOuter) {
  if (nRadius < 0 || nDepth < 0) return false;
  // Squares of two non-negative ints sum to less than 2^63, so nothing overflows. r = 3, m = 4
  // gives R = 5; r = 1, m = 5 also gives 5, which is not above m and is refused.
  const uint64_t r = static_cast<uint64_t>(nRadius), m = static_cast<uint64_t>(nDepth);
  nOuter = static_cast<int64_t>(std::sqrt(static_cast<double>(r * r + m * m)));
  return nOuter > nDepth;
}

namespace {
template <typename T>
void LensRows(const DDPIXELVIEW& dst, int64_t cx, int64_t cy, int64_t r, int64_t m, int64_t R,
              const DDPIXELVIEW& src, int64_t scx, int64_t scy, int64_t nLimitW, int64_t nLimitH) {
  const T key = static_cast<T>(src.m_dwTransColor);
  // A key that does not fit in T matches no pixel; comparing its truncated value would drop pixels
  // of another colour.
  const bool bKey = static_cast<uint32_t>(key) == src.m_dwTransColor;
  // Clipping to the destination happens here, once, so the loops test only source points. The
  // pitch counts pixels, since it is added to T pointers.
  const int64_t i0 = std::max(-r, -cy), i1 = std::min(r, int64_t{dst.m_nHeight} - 1 - cy);
  const int64_t j0 = std::max(-r, -cx), j1 = std::min(r, int64_t{dst.m_nWidth} - 1 - cx);
  const T* sbase = reinterpret_cast<const T*>(src.m_lpBits);
  for (int64_t i = i0; i <= i1; ++i) {
    T* d = reinterpret_cast<T*>(dst.m_lpBits) + (cy + i) * dst.m_nPitch;
    const int64_t ii = i * i;
    const double im = static_cast<double>(i * m);
    for (int64_t j = j0; j <= j1; ++j) {
      if (ii + j * j > r * r) continue;
      const double U = std::sqrt(static_cast<double>(R * R - ii - j * j));
      int64_t ox, oy;
      // U is 0 only on the rim when R equals r, as with r = 5, m = 1; the division must be avoided
      // there.
      if (U != 0) {
        oy = static_cast<int64_t>(im / U + 0.5);
        // With r = 3, m = 4, R = 5 and i = 0, j = 2 gives 8 / 4.58 + 0.5, so 2, while j = -2 gives
        // -1.25, so -1.
        ox = static_cast<int64_t>(static_cast<double>(j * m) / U + 0.5);
      } else {
        ox = j;
        oy = i;
      }
      const int64_t px = scx + ox, py = scy + oy;
      if (px < 0 || py < 0 || px >= nLimitW || py >= nLimitH) continue;
      const T p = sbase[py * src.m_nPitch + px];
      if (bKey && p == key) continue;
      d[cx + j] = p;
    }
  }
}
}  // namespace

bool LensPixels(const DDPIXELVIEW& dst, int cx, int cy, int nRadius, int nDepth,
                const DDPIXELVIEW& src, int scx, int scy, int nScreenW, int nScreenH) {
  int64_t R = 0;
  if (!LensOuterRadius(nRadius, nDepth, R)) return false;
  // Differing depths draw nothing yet return true; false is kept for arguments that describe no
  // lens.
  if (dst.m_nBitCount != src.m_nBitCount) return true;
  const int64_t limitW = std::min(nScreenW, src.m_nWidth), limitH = std::min(nScreenH, src.m_nHeight);
  if (LensPixelsSse2(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, limitW, limitH)) return true;
  return LensPixelsReference(dst, cx, cy, nRadius, nDepth, src, scx, scy, nScreenW, nScreenH);
}

bool LensPixelsReference(const DDPIXELVIEW& dst, int cx, int cy, int nRadius, int nDepth,
                         const DDPIXELVIEW& src, int scx, int scy, int nScreenW, int nScreenH) {
  int64_t R = 0;
  if (!LensOuterRadius(nRadius, nDepth, R)) return false;
  if (dst.m_nBitCount != src.m_nBitCount) return true;
  // The screen size bounds the source points; the source surface bounds them too.
  const int64_t limitW = std::min(nScreenW, src.m_nWidth), limitH = std::min(nScreenH, src.m_nHeight);
  switch (dst.m_nBitCount) {
    case 8: LensRows<uint8_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, limitW, limitH); break;
    case 16: LensRows<uint16_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, limitW, limitH); break;
    case 32: LensRows<uint32_t>(dst, cx, cy, nRadius, nDepth, R, src, scx, scy, limitW, limitH); break;
    default: break;
  }
  return true;
}
