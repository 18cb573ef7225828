#include "game/media/pixels/rotation.h"

#include <algorithm>
#include <cmath>

namespace {
// The factors of an angle already in radians.
DDROTATIONFACTORS FactorsOf(double dTheta) {
  return {static_cast<int>(std::sin(dTheta) * 1024), static_cast<int>(std::cos(dTheta) * 1024)};
}

// Arithmetic shift by 10: the quotient toward minus infinity (GCC and clang shift signed values
// arithmetically; C++20 defines it so).
inline int64_t Shift10(int64_t v) { return v >> 10; }

template <typename T>
void RotateRows(const DDPIXELVIEW& dst, int64_t dcx, int64_t dcy, int64_t cx, int64_t cy,
                int64_t x0, int64_t x1, int64_t y0, int64_t y1, DDROTATIONFACTORS back,
                const DDPIXELVIEW& src, int64_t sx, int64_t sy, int64_t u0, int64_t u1,
                int64_t v0, int64_t v1, bool bColorKey) {
  const T key = static_cast<T>(src.m_dwTransColor);
  const bool bKey = bColorKey && static_cast<uint32_t>(key) == src.m_dwTransColor;
  const int64_t cB = back.nCos, sB = back.nSin;
  const T* sbase = reinterpret_cast<const T*>(src.m_lpBits);
  for (int64_t y = y0; y < y1; ++y) {
    const int64_t dy = y - cy;
    T* drow = reinterpret_cast<T*>(dst.m_lpBits) + (dcy + dy) * dst.m_nPitch;
    const int64_t col0 = dcx - cx;  // destination column of box column 0
    int64_t dx = x0 - cx;
    int64_t nu = cB * dx - sB * dy;  // grows by cB per column
    int64_t nv = sB * dx + cB * dy;  // grows by sB per column
    for (int64_t x = x0; x < x1; ++x, nu += cB, nv += sB) {
      const int64_t v = cy + Shift10(nv);
      if (v < v0 || v >= v1) continue;
      const int64_t u = cx + Shift10(nu);
      if (u < u0 || u >= u1) continue;
      const T p = sbase[(sy + v) * src.m_nPitch + sx + u];
      if (bKey && p == key) continue;
      drow[col0 + x] = p;
    }
  }
}
}  // namespace

DDROTATIONFACTORS RotationFactors(int nAngle) { return FactorsOf(nAngle * kDegToRad); }

void RotatePixels(const DDPIXELVIEW& dst, int dcx, int dcy, int w, int h, int cx, int cy,
                  int nAngle, const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  if (dst.m_nBitCount != src.m_nBitCount) return;
  const double dTheta = nAngle * kDegToRad;
  const DDROTATIONFACTORS fwd = FactorsOf(dTheta);
  const DDROTATIONFACTORS back = FactorsOf(-dTheta);

  // Bounding box of the rotated corner pixels, widened by 2 on every side.
  const int64_t cx64 = cx, cy64 = cy;
  const int64_t cornersX[4] = {-cx64, int64_t{w} - 1 - cx64, -cx64, int64_t{w} - 1 - cx64};
  const int64_t cornersY[4] = {-cy64, -cy64, int64_t{h} - 1 - cy64, int64_t{h} - 1 - cy64};
  int64_t minX = INT64_MAX, maxX = INT64_MIN, minY = INT64_MAX, maxY = INT64_MIN;
  for (int k = 0; k < 4; ++k) {
    const int64_t X = cx64 + Shift10(cornersX[k] * fwd.nCos - cornersY[k] * fwd.nSin);
    const int64_t Y = cy64 + Shift10(cornersX[k] * fwd.nSin + cornersY[k] * fwd.nCos);
    minX = std::min(minX, X);
    maxX = std::max(maxX, X);
    minY = std::min(minY, Y);
    maxY = std::max(maxY, Y);
  }
  // Only the part of the box that lands inside the destination: column dcx + x - cx, row
  // dcy + y - cy.
  const int64_t x0 = std::max(minX - 2, cx64 - dcx), x1 = std::min(maxX + 2, cx64 - dcx + dst.m_nWidth);
  const int64_t y0 = std::max(minY - 2, cy64 - dcy), y1 = std::min(maxY + 2, cy64 - dcy + dst.m_nHeight);
  if (x0 >= x1 || y0 >= y1) return;
  // Source points inside the rectangle and inside the source surface.
  const int64_t u0 = std::max<int64_t>(0, -int64_t{sx}), u1 = std::min<int64_t>(w, int64_t{src.m_nWidth} - sx);
  const int64_t v0 = std::max<int64_t>(0, -int64_t{sy}), v1 = std::min<int64_t>(h, int64_t{src.m_nHeight} - sy);
  if (u0 >= u1 || v0 >= v1) return;
  switch (dst.m_nBitCount) {
    case 8:
      RotateRows<uint8_t>(dst, dcx, dcy, cx, cy, x0, x1, y0, y1, back, src, sx, sy, u0, u1, v0, v1, bColorKey);
      break;
    case 16:
      RotateRows<uint16_t>(dst, dcx, dcy, cx, cy, x0, x1, y0, y1, back, src, sx, sy, u0, u1, v0, v1, bColorKey);
      break;
    case 32:
      RotateRows<uint32_t>(dst, dcx, dcy, cx, cy, x0, x1, y0, y1, back, src, sx, sy, u0, u1, v0, v1, bColorKey);
      break;
    default:
      break;
  }
}
