#include "game/media/pixels/rotation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The factors of an angle already in radians.
DDROTATIONFACTORS FactorsOf(double dTheta) {
  return {static_cast<int>(std::sin(dTheta) * 1024), static_cast<int>(std::cos(dTheta) * 1024)};
}

// Arithmetic shift by 10: the quotient toward minus infinity (GCC and clang shift signed values
// arithmetically; C++20 defines it so).
inline int64_t Shift10(int64_t v) { return v >> 10; }

// What both versions of the rotation draw: destination rows y0 .. y1 - 1 and columns x0 .. x1 - 1
// in the coordinates of the source rectangle (row y lands on dcy + y - cy, column x on
// dcx + x - cx), each mapped back by the factors `back` to the point (u, v) of the rectangle,
// drawn when u0 <= u < u1 and v0 <= v < v1.
struct ROTATIONBOX {
  int64_t x0, x1, y0, y1;
  int64_t u0, u1, v0, v1;
  DDROTATIONFACTORS back;
};

// The box of one call; false when nothing is drawn.
bool RotationBox(const DDPIXELVIEW& dst, int dcx, int dcy, int w, int h, int cx, int cy, int nAngle,
                 const DDPIXELVIEW& src, int sx, int sy, ROTATIONBOX& box) {
  if (dst.m_nBitCount != src.m_nBitCount) return false;
  const double dTheta = nAngle * kDegToRad;
  const DDROTATIONFACTORS fwd = FactorsOf(dTheta);
  box.back = FactorsOf(-dTheta);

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
  box.x0 = std::max(minX - 2, cx64 - dcx);
  box.x1 = std::min(maxX + 2, cx64 - dcx + dst.m_nWidth);
  box.y0 = std::max(minY - 2, cy64 - dcy);
  box.y1 = std::min(maxY + 2, cy64 - dcy + dst.m_nHeight);
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return false;
  // Source points inside the rectangle and inside the source surface.
  box.u0 = std::max<int64_t>(0, -int64_t{sx});
  box.u1 = std::min<int64_t>(w, int64_t{src.m_nWidth} - sx);
  box.v0 = std::max<int64_t>(0, -int64_t{sy});
  box.v1 = std::min<int64_t>(h, int64_t{src.m_nHeight} - sy);
  return box.u0 < box.u1 && box.v0 < box.v1;
}

// The reference: every pixel of the box mapped back and tested on its own.
template <typename T>
void RotateRows(const DDPIXELVIEW& dst, int64_t dcx, int64_t dcy, int64_t cx, int64_t cy, const ROTATIONBOX& box,
                const DDPIXELVIEW& src, int64_t sx, int64_t sy, bool bColorKey) {
  const T key = static_cast<T>(src.m_dwTransColor);
  const bool bKey = bColorKey && static_cast<uint32_t>(key) == src.m_dwTransColor;
  const int64_t cB = box.back.nCos, sB = box.back.nSin;
  const T* sbase = reinterpret_cast<const T*>(src.m_lpBits);
  for (int64_t y = box.y0; y < box.y1; ++y) {
    const int64_t dy = y - cy;
    T* drow = reinterpret_cast<T*>(dst.m_lpBits) + (dcy + dy) * dst.m_nPitch;
    const int64_t col0 = dcx - cx;  // destination column of box column 0
    int64_t dx = box.x0 - cx;
    int64_t nu = cB * dx - sB * dy;  // grows by cB per column
    int64_t nv = sB * dx + cB * dy;  // grows by sB per column
    for (int64_t x = box.x0; x < box.x1; ++x, nu += cB, nv += sB) {
      const int64_t v = cy + Shift10(nv);
      if (v < box.v0 || v >= box.v1) continue;
      const int64_t u = cx + Shift10(nu);
      if (u < box.u0 || u >= box.u1) continue;
      const T p = sbase[(sy + v) * src.m_nPitch + sx + u];
      if (bKey && p == key) continue;
      drow[col0 + x] = p;
    }
  }
}

// Floor and ceiling of a / b for b > 0.
inline int64_t RotationFloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && a < 0); }
inline int64_t RotationCeilDiv(int64_t a, int64_t b) { return -RotationFloorDiv(-a, b); }

// Cuts [lo, hi) to the t with L <= a + b t < H.
inline void RotationCut(int64_t a, int64_t b, int64_t L, int64_t H, int64_t& lo, int64_t& hi) {
  if (b > 0) {
    lo = std::max(lo, RotationCeilDiv(L - a, b));  // b t >= L - a
    hi = std::min(hi, RotationCeilDiv(H - a, b));  // b t < H - a
  } else if (b < 0) {
    lo = std::max(lo, RotationFloorDiv(a - H, -b) + 1);  // -b t > a - H
    hi = std::min(hi, RotationFloorDiv(a - L, -b) + 1);  // -b t <= a - L
  } else if (a < L || a >= H) {
    hi = lo;
  }
}

// One pixel of a span: p drawn unless it is transparent (bKey), without a branch.
template <typename T, bool bKey>
inline void RotatePut(T* d, T p, T key) {
  if (bKey) {
    const T keep = static_cast<T>(static_cast<T>(0) - static_cast<T>(p == key));  // all ones where transparent
    *d = static_cast<T>((*d & keep) | (p & ~keep));
  } else {
    *d = p;
  }
}

// Columns lo .. hi - 1 of one row: d at column 0, the point (cx + a, cy + b) at
// s[origin + b pitch + a], nu and nv at column lo.
template <typename T, bool bKey>
void RotateSpan(T* d, const T* s, int64_t origin, int64_t pitch, int64_t lo, int64_t hi, int64_t nu, int64_t nv,
                int64_t cB, int64_t sB, T key) {
  for (int64_t t = lo; t < hi; ++t, nu += cB, nv += sB)
    RotatePut<T, bKey>(d + t, s[origin + Shift10(nv) * pitch + Shift10(nu)], key);
}

#if defined(__SSE2__)
// The same four columns at a time, nu and nv in 32-bit lanes and the four source indices from one
// multiply-add of 16-bit lanes (floor(nv / 1024) x pitch + floor(nu / 1024)): for points within
// 2^15 of the pivot and a pitch below 2^15 (bNarrow of RotateSpans). The pixels are still read and
// written one after the other.
template <typename T, bool bKey>
void RotateSpanSse2(T* d, const T* s, int64_t origin, int64_t pitch, int64_t lo, int64_t hi, int64_t nu, int64_t nv,
                    int64_t cB, int64_t sB, T key) {
  const int32_t u = static_cast<int32_t>(nu), v = static_cast<int32_t>(nv);
  const int32_t c = static_cast<int32_t>(cB), n = static_cast<int32_t>(sB);
  __m128i vu = _mm_setr_epi32(u, u + c, u + 2 * c, u + 3 * c);
  __m128i vv = _mm_setr_epi32(v, v + n, v + 2 * n, v + 3 * n);
  const __m128i stepU = _mm_set1_epi32(4 * c), stepV = _mm_set1_epi32(4 * n);
  const __m128i low = _mm_set1_epi32(0xFFFF), mul = _mm_set1_epi32(static_cast<int32_t>(pitch << 16 | 1));
  int64_t t = lo;
  for (; t + 4 <= hi; t += 4) {
    // Lanes of {floor(nu / 1024), floor(nv / 1024)} as 16-bit pairs.
    const __m128i pair =
        _mm_or_si128(_mm_and_si128(_mm_srai_epi32(vu, 10), low), _mm_slli_epi32(_mm_srai_epi32(vv, 10), 16));
    const __m128i idx = _mm_madd_epi16(pair, mul);
#if defined(__x86_64__)
    // Two lanes at a time through a 64-bit register.
    const int64_t i01 = _mm_cvtsi128_si64(idx), i23 = _mm_cvtsi128_si64(_mm_unpackhi_epi64(idx, idx));
    const int64_t i0 = static_cast<int32_t>(i01), i1 = i01 >> 32, i2 = static_cast<int32_t>(i23), i3 = i23 >> 32;
#else
    const int64_t i0 = _mm_cvtsi128_si32(idx), i1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(idx, 0x55));
    const int64_t i2 = _mm_cvtsi128_si32(_mm_shuffle_epi32(idx, 0xAA));
    const int64_t i3 = _mm_cvtsi128_si32(_mm_shuffle_epi32(idx, 0xFF));
#endif
    RotatePut<T, bKey>(d + t, s[origin + i0], key);
    RotatePut<T, bKey>(d + t + 1, s[origin + i1], key);
    RotatePut<T, bKey>(d + t + 2, s[origin + i2], key);
    RotatePut<T, bKey>(d + t + 3, s[origin + i3], key);
    vu = _mm_add_epi32(vu, stepU);
    vv = _mm_add_epi32(vv, stepV);
  }
  const int64_t k = t - lo;
  RotateSpan<T, bKey>(d, s, origin, pitch, t, hi, nu + k * cB, nv + k * sB, cB, sB, key);
}
#endif

// The fast path: the same points as RotateRows, stepped the same way (nu += cB, nv += sB from the
// same start, so the same integers), but each row's columns whose point lies inside the source
// found first from the two linear inequalities (u0 <= cx + floor(nu / 1024) < u1 is
// 1024 (u0 - cx) <= nu < 1024 (u1 - cx), the same for v), so that the loop over them tests nothing
// but the key, and that without a branch. The pixels are read and written one by one in the
// reference's order, so a source in the destination's memory reads what the reference reads.
template <typename T, bool bKey>
void RotateSpans(const DDPIXELVIEW& dst, int64_t dcx, int64_t dcy, int64_t cx, int64_t cy, const ROTATIONBOX& box,
                 const DDPIXELVIEW& src, int64_t sx, int64_t sy) {
  const T key = static_cast<T>(src.m_dwTransColor);
  const int64_t cB = box.back.nCos, sB = box.back.nSin;
  const int64_t pitch = src.m_nPitch;
  // The point (u, v) = (cx + a, cy + b) at s[origin + b pitch + a].
  const T* s = reinterpret_cast<const T*>(src.m_lpBits);
  const int64_t origin = (sy + cy) * pitch + sx + cx;
  const int64_t uLo = 1024 * (box.u0 - cx), uHi = 1024 * (box.u1 - cx);
  const int64_t vLo = 1024 * (box.v0 - cy), vHi = 1024 * (box.v1 - cy);
#if defined(__SSE2__)
  // Points within 2^15 of the pivot: nu and nv of the drawn columns (and three steps beyond) stay
  // within 2^26 of 0.
  const bool bNarrow = box.u0 - cx >= INT16_MIN && box.v0 - cy >= INT16_MIN && box.u1 - cx <= INT16_MAX + 1 &&
                       box.v1 - cy <= INT16_MAX + 1 && pitch >= 0 && pitch <= INT16_MAX;
#endif
  for (int64_t y = box.y0; y < box.y1; ++y) {
    const int64_t dy = y - cy, dx = box.x0 - cx;
    const int64_t nu = cB * dx - sB * dy, nv = sB * dx + cB * dy;
    int64_t lo = 0, hi = box.x1 - box.x0;
    RotationCut(nu, cB, uLo, uHi, lo, hi);
    RotationCut(nv, sB, vLo, vHi, lo, hi);
    if (lo >= hi) continue;
    T* d = reinterpret_cast<T*>(dst.m_lpBits) + (dcy + dy) * dst.m_nPitch + (dcx - cx) + box.x0;
#if defined(__SSE2__)
    if (bNarrow) {
      RotateSpanSse2<T, bKey>(d, s, origin, pitch, lo, hi, nu + cB * lo, nv + sB * lo, cB, sB, key);
      continue;
    }
#endif
    RotateSpan<T, bKey>(d, s, origin, pitch, lo, hi, nu + cB * lo, nv + sB * lo, cB, sB, key);
  }
}

template <typename T>
void RotateFast(const DDPIXELVIEW& dst, int64_t dcx, int64_t dcy, int64_t cx, int64_t cy, const ROTATIONBOX& box,
                const DDPIXELVIEW& src, int64_t sx, int64_t sy, bool bColorKey) {
  const bool bKey = bColorKey && static_cast<uint32_t>(static_cast<T>(src.m_dwTransColor)) == src.m_dwTransColor;
  if (bKey) RotateSpans<T, true>(dst, dcx, dcy, cx, cy, box, src, sx, sy);
  else RotateSpans<T, false>(dst, dcx, dcy, cx, cy, box, src, sx, sy);
}
}  // namespace

DDROTATIONFACTORS RotationFactors(int nAngle) { return FactorsOf(nAngle * kDegToRad); }

void RotatePixels(const DDPIXELVIEW& dst, int dcx, int dcy, int w, int h, int cx, int cy,
                  int nAngle, const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  ROTATIONBOX box;
  if (!RotationBox(dst, dcx, dcy, w, h, cx, cy, nAngle, src, sx, sy, box)) return;
  switch (dst.m_nBitCount) {
    case 8: RotateFast<uint8_t>(dst, dcx, dcy, cx, cy, box, src, sx, sy, bColorKey); break;
    case 16: RotateFast<uint16_t>(dst, dcx, dcy, cx, cy, box, src, sx, sy, bColorKey); break;
    case 32: RotateFast<uint32_t>(dst, dcx, dcy, cx, cy, box, src, sx, sy, bColorKey); break;
    default: break;
  }
}

void RotatePixelsReference(const DDPIXELVIEW& dst, int dcx, int dcy, int w, int h, int cx, int cy,
                           int nAngle, const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  ROTATIONBOX box;
  if (!RotationBox(dst, dcx, dcy, w, h, cx, cy, nAngle, src, sx, sy, box)) return;
  switch (dst.m_nBitCount) {
    case 8: RotateRows<uint8_t>(dst, dcx, dcy, cx, cy, box, src, sx, sy, bColorKey); break;
    case 16: RotateRows<uint16_t>(dst, dcx, dcy, cx, cy, box, src, sx, sy, bColorKey); break;
    case 32: RotateRows<uint32_t>(dst, dcx, dcy, cx, cy, box, src, sx, sy, bColorKey); break;
    default: break;
  }
}
