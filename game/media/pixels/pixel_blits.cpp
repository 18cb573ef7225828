/*
 * Copies rectangles between pixel views of equal depth, either unscaled or scaled to the nearest
 * source pixel, and can leave out source pixels of the transparent value. Both paths clip first in
 * 64-bit integers and then run a row loop instantiated for 8, 16 or 32-bit pixels, so the loops do
 * no bounds checks and rely entirely on the clipped rectangle. The cPixelBlits methods only pick
 * the source view and pass on to the free functions.
 */
#include "game/media/pixels/pixel_blits.h"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// n bytes from s to d in different surfaces. The C library's copy of a few thousand bytes and more
// (a string move) slows down several times over when d and s differ in their alignment (as a row
// moved by a few pixels does); such rows are copied 16 bytes at a time.
void CopyBytes(uint8_t* d, const uint8_t* s, size_t n) {
#if defined(__SSE2__)
  // The XOR leaves the low four bits zero only when both addresses have the same offset within 16
  // bytes.
  if (n < 2048 || ((reinterpret_cast<uintptr_t>(d) ^ reinterpret_cast<uintptr_t>(s)) & 15) == 0) {
    std::memcpy(d, s, n);
    return;
  }
  size_t i = 0;
  for (; i + 16 <= n; i += 16)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
  // The tail is at most 15 bytes: for n = 2050 the loop stops at i = 2048 and 2 bytes are left.
  if (i < n) std::memcpy(d + i, s + i, n - i);
#else
  std::memcpy(d, s, n);
#endif
}

template <typename T>
void CopyRows(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx,
              int sy, bool bKey) {
  const T key = static_cast<T>(src.m_dwTransColor);
  // A transparent value wider than T can match no pixel, so it must switch the key off; the
  // truncated key would wrongly drop pixels. With 16-bit pixels, 0x10000 would truncate to 0.
  const bool bKeyFits = static_cast<uint32_t>(key) == src.m_dwTransColor;
  for (int j = 0; j < h; ++j) {
    // The pitch is added after the cast to T*, so it counts pixels, not bytes.
    T* d = reinterpret_cast<T*>(dst.m_lpBits) + static_cast<intptr_t>(y + j) * dst.m_nPitch + x;
    const T* s = reinterpret_cast<const T*>(src.m_lpBits) + static_cast<intptr_t>(sy + j) * src.m_nPitch + sx;
    if ((!bKey || !bKeyFits) && dst.m_lpBits != src.m_lpBits) {
      CopyBytes(reinterpret_cast<uint8_t*>(d), reinterpret_cast<const uint8_t*>(s), sizeof(T) * static_cast<size_t>(w));
    } else if (!bKey || !bKeyFits) {
      // Within one surface the source and destination spans of a row may overlap, which memcpy
      // does not allow.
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

// A scaled copy after clipping: destination dw x dh at (dl, dt) from source cw x ch at (sl, st).
struct SCALEDCOPY {
  int64_t dl, dt, dw, dh, sl, st, cw, ch;
};

// Each destination pixel (i, j) takes source pixel (sl + i x cw / dw, st + j x ch / dh): the
// source columns are worked out once per call, the source row once per row.
template <typename T>
void ScaleRows(const DDPIXELVIEW& dst, const DDPIXELVIEW& src, const SCALEDCOPY& c, bool bKey) {
  const T key = static_cast<T>(src.m_dwTransColor);
  const bool bSkip = bKey && static_cast<uint32_t>(key) == src.m_dwTransColor;
  std::vector<int64_t> cols;
  const bool bSameWidth = c.cw == c.dw;
  if (!bSameWidth) {
    cols.resize(static_cast<size_t>(c.dw));
    // Since i < dw, the index stays below sl + cw. For cw = 3, dw = 6 and sl = 0 the columns are
    // 0, 0, 1, 1, 2, 2.
    for (int64_t i = 0; i < c.dw; ++i) cols[static_cast<size_t>(i)] = c.sl + i * c.cw / c.dw;
  }
  for (int64_t j = 0; j < c.dh; ++j) {
    const T* s = reinterpret_cast<const T*>(src.m_lpBits) + (c.st + j * c.ch / c.dh) * src.m_nPitch;
    T* d = reinterpret_cast<T*>(dst.m_lpBits) + (c.dt + j) * dst.m_nPitch + c.dl;
    if (bSameWidth) {
      // cols is empty at equal widths, so the source pointer is moved to the left edge instead.
      s += c.sl;
      if (bSkip) {
        // Each destination pixel is stored, with its own value where the source holds the key, so
        // the store is unconditional.
        for (int64_t i = 0; i < c.dw; ++i) d[i] = s[i] == key ? d[i] : s[i];
      } else {
        for (int64_t i = 0; i < c.dw; ++i) d[i] = s[i];
      }
    } else if (bSkip) {
      for (int64_t i = 0; i < c.dw; ++i) {
        const T v = s[cols[static_cast<size_t>(i)]];
        d[i] = v == key ? d[i] : v;
      }
    } else {
      for (int64_t i = 0; i < c.dw; ++i) d[i] = s[cols[static_cast<size_t>(i)]];
    }
  }
}

bool SameDepth(const DDPIXELVIEW& dst, const DDPIXELVIEW& src) {
  return dst.m_nBitCount == src.m_nBitCount &&
         (dst.m_nBitCount == 8 || dst.m_nBitCount == 16 || dst.m_nBitCount == 32);
}
}  // namespace

namespace {
// ClipBltFast, inline in the blit (it costs as much as the copy of a short row).
inline bool ClipCopy(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx, int sy,
                     DDCOPYRECT& r) {
  int64_t l = sx, t = sy, rr = int64_t{sx} + w, b = int64_t{sy} + h;
  int64_t dx = x, dy = y;
  // Cutting the source's left or top does not shift the destination: sx = -5, w = 20, x = 10
  // copies 15 columns starting at x = 10.
  if (l < 0) l = 0;
  if (t < 0) t = 0;
  if (rr > src.m_nWidth) rr = src.m_nWidth;
  if (b > src.m_nHeight) b = src.m_nHeight;
  if (dx < 0) {
    l -= dx;
    dx = 0;
  } else if (dx + (rr - l) > dst.m_nWidth) {
    // With dx at or beyond the destination width this makes rr <= l, which the empty test below
    // refuses.
    rr = dst.m_nWidth - dx + l;
  }
  if (dy < 0) {
    t -= dy;
    dy = 0;
  } else if (dy + (b - t) > dst.m_nHeight) {
    b = dst.m_nHeight - dy + t;
  }
  if (rr <= l || b <= t) return false;
  // The right and bottom edges were not cut if the left or top was negative. With x = -10, w = 700
  // and a 700-wide source, 690 columns remain, which a 640-wide destination refuses.
  if (dx + (rr - l) > dst.m_nWidth || dy + (b - t) > dst.m_nHeight) return false;
  r = {static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(rr - l), static_cast<int>(b - t),
       static_cast<int>(l), static_cast<int>(t)};
  return true;
}
}  // namespace

// r is written only on success; after false it keeps its old contents.
bool ClipBltFast(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx, int sy,
                 DDCOPYRECT& r) {
  return ClipCopy(dst, x, y, w, h, src, sx, sy, r);
}

int BltFastPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src,
                  int sx, int sy, int nFlags) {
  if (!SameDepth(dst, src)) return BLT_REFUSED;
  DDCOPYRECT r;
  if (!ClipCopy(dst, x, y, w, h, src, sx, sy, r)) return BLT_REFUSED;
  CopyRect(dst, r.x, r.y, r.w, r.h, src, r.sx, r.sy, nFlags == BLT_TRANSPARENT);
  return BLT_DONE;
}

int BltPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx,
              int sy, int sw, int sh, int nFlags) {
  // This must precede the divisions by w and h, and it reports success even for differing depths,
  // unlike BltFastPixels, which refuses an empty rectangle.
  if (w <= 0 || h <= 0) return BLT_DONE;
  if (!SameDepth(dst, src)) return BLT_REFUSED;
  // The scale comes from the requested sizes, before any clipping.
  const double hs = static_cast<double>(sw) / w;
  const double vs = static_cast<double>(sh) / h;
  int64_t dl = x, dt = y, dr = int64_t{x} + w, db = int64_t{y} + h;
  int64_t sl = sx, st = sy, sr = int64_t{sx} + sw, sb = int64_t{sy} + sh;
  if (sl < 0) sl = 0;
  if (st < 0) st = 0;
  if (sr > src.m_nWidth) sr = src.m_nWidth;
  if (sb > src.m_nHeight) sb = src.m_nHeight;
  if (dl < 0) {
    // For example, x = -10 with w = 100 and sw = 50 gives a scale of 0.5, so the source edge moves
    // in by 5.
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
  // A zero or negative sw or sh also ends here, as do rectangles wholly outside either surface.
  if (dr <= dl || db <= dt || sr <= sl || sb <= st) return BLT_REFUSED;
  const bool bKey = nFlags == BLT_TRANSPARENT;
  const SCALEDCOPY c = {dl, dt, dr - dl, db - dt, sl, st, sr - sl, sb - st};
  switch (dst.m_nBitCount) {
    case 8: ScaleRows<uint8_t>(dst, src, c, bKey); break;
    case 16: ScaleRows<uint16_t>(dst, src, c, bKey); break;
    // SameDepth has let through only 8, 16 and 32, so the default is 32 bits.
    default: ScaleRows<uint32_t>(dst, src, c, bKey); break;
  }
  return BLT_DONE;
}

// Any source number other than BLT_BACK_SOURCE reads the main source.
int cPixelBlits::BltFast(int nSource, int x, int y, int w, int h, int sx, int sy, int nFlags) {
  return BltFastPixels(m_Dst, x, y, w, h, Source(nSource), sx, sy, nFlags);
}

int cPixelBlits::Blt(int nSource, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                     int nFlags) {
  return BltPixels(m_Dst, x, y, w, h, Source(nSource), sx, sy, sw, sh, nFlags);
}
