/*
 * Clips a rectangle against one or two pixel views by narrowing a half-open offset range per axis,
 * so that callers can loop without testing pixels.
 */
#include "game/media/pixels/pixel_view.h"

#include <algorithm>

namespace {
// [0, n) cut to the offsets whose position lies inside [0, size): 0 <= pos + i < size.
void CutRange(int64_t pos, int64_t size, int64_t& lo, int64_t& hi) {
  // With pos -3, size 10 and [0, 8) this leaves [3, 8); with pos 6 it leaves [0, 4).
  lo = std::max(lo, -pos);
  hi = std::min(hi, size - pos);
}

DDCLIPRANGE ToRange(int64_t i0, int64_t i1, int64_t j0, int64_t j1) {
  // A rectangle wholly outside leaves the end below the start; raising it keeps i1 - i0 from going
  // negative.
  if (i1 < i0) i1 = i0;
  if (j1 < j0) j1 = j0;
  return {static_cast<int>(i0), static_cast<int>(i1), static_cast<int>(j0), static_cast<int>(j1)};
}
}  // namespace

DDCLIPRANGE ClipRectRange(int w, int h, const DDPIXELVIEW& v, int px, int py) {
  int64_t i0 = 0, i1 = std::max(w, 0), j0 = 0, j1 = std::max(h, 0);
  CutRange(px, v.m_nWidth, i0, i1);
  CutRange(py, v.m_nHeight, j0, j1);
  return ToRange(i0, i1, j0, j1);
}

DDCLIPRANGE ClipCopyRange(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                          const DDPIXELVIEW& src, int sx, int sy) {
  int64_t i0 = 0, i1 = std::max(w, 0), j0 = 0, j1 = std::max(h, 0);
  CutRange(x, dst.m_nWidth, i0, i1);
  CutRange(y, dst.m_nHeight, j0, j1);
  CutRange(sx, src.m_nWidth, i0, i1);
  CutRange(sy, src.m_nHeight, j0, j1);
  return ToRange(i0, i1, j0, j1);
}
