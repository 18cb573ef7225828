#include "game/media/pixels/pixel_blits.h"

#include <cstring>

namespace {
template <typename T>
void CopyRows(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx,
              int sy, bool bKey) {
  const T key = static_cast<T>(src.m_dwTransColor);
  const bool bKeyFits = static_cast<uint32_t>(key) == src.m_dwTransColor;
  for (int j = 0; j < h; ++j) {
    T* d = reinterpret_cast<T*>(dst.m_lpBits) + static_cast<intptr_t>(y + j) * dst.m_nPitch + x;
    const T* s = reinterpret_cast<const T*>(src.m_lpBits) + static_cast<intptr_t>(sy + j) * src.m_nPitch + sx;
    if (!bKey || !bKeyFits) {
      std::memmove(d, s, sizeof(T) * static_cast<size_t>(w));
    } else {
      for (int i = 0; i < w; ++i)
        if (s[i] != key) d[i] = s[i];
    }
  }
}

void CopyRect(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx,
              int sy, bool bKey) {
  switch (dst.m_nBitCount) {
    case 8: CopyRows<uint8_t>(dst, x, y, w, h, src, sx, sy, bKey); break;
    case 16: CopyRows<uint16_t>(dst, x, y, w, h, src, sx, sy, bKey); break;
    case 32: CopyRows<uint32_t>(dst, x, y, w, h, src, sx, sy, bKey); break;
    default: break;
  }
}

bool SameDepth(const DDPIXELVIEW& dst, const DDPIXELVIEW& src) {
  return dst.m_nBitCount == src.m_nBitCount &&
         (dst.m_nBitCount == 8 || dst.m_nBitCount == 16 || dst.m_nBitCount == 32);
}
}  // namespace

int BltFastPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src,
                  int sx, int sy, int nFlags) {
  if (!SameDepth(dst, src)) return BLT_REFUSED;
  int64_t l = sx, t = sy, r = int64_t{sx} + w, b = int64_t{sy} + h;
  int64_t dx = x, dy = y;
  if (l < 0) l = 0;
  if (t < 0) t = 0;
  if (r > src.m_nWidth) r = src.m_nWidth;
  if (b > src.m_nHeight) b = src.m_nHeight;
  if (dx < 0) {
    l -= dx;
    dx = 0;
  } else if (dx + (r - l) > dst.m_nWidth) {
    r = dst.m_nWidth - dx + l;
  }
  if (dy < 0) {
    t -= dy;
    dy = 0;
  } else if (dy + (b - t) > dst.m_nHeight) {
    b = dst.m_nHeight - dy + t;
  }
  if (r <= l || b <= t) return BLT_REFUSED;
  if (dx + (r - l) > dst.m_nWidth || dy + (b - t) > dst.m_nHeight) return BLT_REFUSED;
  CopyRect(dst, static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(r - l),
           static_cast<int>(b - t), src, static_cast<int>(l), static_cast<int>(t),
           nFlags == BLT_TRANSPARENT);
  return BLT_DONE;
}

int BltPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx,
              int sy, int sw, int sh, int nFlags) {
  if (w <= 0 || h <= 0) return BLT_DONE;
  if (!SameDepth(dst, src)) return BLT_REFUSED;
  const double hs = static_cast<double>(sw) / w;
  const double vs = static_cast<double>(sh) / h;
  int64_t dl = x, dt = y, dr = int64_t{x} + w, db = int64_t{y} + h;
  int64_t sl = sx, st = sy, sr = int64_t{sx} + sw, sb = int64_t{sy} + sh;
  if (sl < 0) sl = 0;
  if (st < 0) st = 0;
  if (sr > src.m_nWidth) sr = src.m_nWidth;
  if (sb > src.m_nHeight) sb = src.m_nHeight;
  if (dl < 0) {
    sl += static_cast<int64_t>(static_cast<double>(-dl) * hs);
    dl = 0;
  }
  if (dr > dst.m_nWidth) {
    sr -= static_cast<int64_t>(static_cast<double>(dr - dst.m_nWidth) * hs);
    dr = dst.m_nWidth;
  }
  if (dt < 0) {
    st += static_cast<int64_t>(static_cast<double>(-dt) * vs);
    dt = 0;
  }
  if (db > dst.m_nHeight) {
    sb -= static_cast<int64_t>(static_cast<double>(db - dst.m_nHeight) * vs);
    db = dst.m_nHeight;
  }
  if (dr <= dl || db <= dt || sr <= sl || sb <= st) return BLT_REFUSED;
  const bool bKey = nFlags == BLT_TRANSPARENT;
  const int64_t dw = dr - dl, dh = db - dt, cw = sr - sl, ch = sb - st;
  for (int64_t j = 0; j < dh; ++j) {
    const int py = static_cast<int>(st + j * ch / dh);
    for (int64_t i = 0; i < dw; ++i) {
      const int px = static_cast<int>(sl + i * cw / dw);
      const uint32_t v = ReadPixel(src, px, py);
      if (bKey && v == src.m_dwTransColor) continue;
      WritePixel(dst, static_cast<int>(dl + i), static_cast<int>(dt + j), v);
    }
  }
  return BLT_DONE;
}

int cPixelBlits::BltFast(int nSource, int x, int y, int w, int h, int sx, int sy, int nFlags) {
  return BltFastPixels(m_Dst, x, y, w, h, Source(nSource), sx, sy, nFlags);
}

int cPixelBlits::Blt(int nSource, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                     int nFlags) {
  return BltPixels(m_Dst, x, y, w, h, Source(nSource), sx, sy, sw, sh, nFlags);
}
