#include "game/media/pixels/split_pixels.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "game/media/pixels/char_effects.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The blits of the split taken down after DirectDraw's clipping, drawn later.
class cSplitCopies : public cEffectBlits {
 public:
  cSplitCopies(const DDPIXELVIEW& dst, const DDPIXELVIEW& src) : m_Dst(dst), m_Src(src) {}
  int BltFast(int, int x, int y, int w, int h, int sx, int sy, int) override {
    DDCOPYRECT r;
    if (!ClipBltFast(m_Dst, x, y, w, h, m_Src, sx, sy, r)) return BLT_REFUSED;
    m_vCopies.push_back(r);
    return BLT_DONE;
  }
  int Blt(int, int, int, int, int, int, int, int, int, int) override { return BLT_REFUSED; }
  std::vector<DDCOPYRECT> m_vCopies;

 private:
  const DDPIXELVIEW& m_Dst;
  const DDPIXELVIEW& m_Src;
};

template <typename T>
void CopyRun(T* d, const T* s, int n, bool bSkip, T key) {
  if (bSkip) {
    for (int i = 0; i < n; ++i) d[i] = s[i] == key ? d[i] : s[i];
  } else {
    for (int i = 0; i < n; ++i) d[i] = s[i];
  }
}

#if defined(__SSE2__)
// 32-bit runs four pixels at a time (the strips are often only a few pixels wide).
template <>
void CopyRun<uint32_t>(uint32_t* d, const uint32_t* s, int n, bool bSkip, uint32_t key) {
  int i = 0;
  const __m128i k = _mm_set1_epi32(static_cast<int>(key));
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i* out = reinterpret_cast<__m128i*>(d + i);
    if (bSkip) {
      const __m128i m = _mm_cmpeq_epi32(v, k);
      _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(m, _mm_loadu_si128(out)), _mm_andnot_si128(m, v)));
    } else {
      _mm_storeu_si128(out, v);
    }
  }
  for (; i < n; ++i) d[i] = (bSkip && s[i] == key) ? d[i] : s[i];
}
#endif

// The copies row by row: in each destination row the pieces of the copies that cover it, in the
// order of the blits (a pixel that two of them cover ends as the later one left it).
template <typename T>
void CopyByRows(const DDPIXELVIEW& dst, const DDPIXELVIEW& src, const std::vector<DDCOPYRECT>& copies, bool bKey) {
  const T key = static_cast<T>(src.m_dwTransColor);
  const bool bSkip = bKey && static_cast<uint32_t>(key) == src.m_dwTransColor;
  int top = INT_MAX, bottom = INT_MIN;
  for (const DDCOPYRECT& r : copies) {
    top = std::min(top, r.y);
    bottom = std::max(bottom, r.y + r.h);
  }
  for (int row = top; row < bottom; ++row) {
    T* d = reinterpret_cast<T*>(dst.m_lpBits) + static_cast<intptr_t>(row) * dst.m_nPitch;
    for (const DDCOPYRECT& r : copies) {
      if (row < r.y || row >= r.y + r.h) continue;
      const T* s = reinterpret_cast<const T*>(src.m_lpBits) + static_cast<intptr_t>(r.sy + row - r.y) * src.m_nPitch;
      CopyRun<T>(d + r.x, s + r.sx, r.w, bSkip, key);
    }
  }
}
}  // namespace

int SplitPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, int nStrip, int nOffset,
                const DDPIXELVIEW& src, int sx, int sy, int nFlags, bool bColumns) {
  // Strips of rows are whole rows already; a source in the destination's memory keeps the blits'
  // order, which decides what the later strips read.
  const bool bSameDepth = dst.m_nBitCount == src.m_nBitCount;
  if (!bColumns || dst.m_lpBits == src.m_lpBits || !bSameDepth ||
      (dst.m_nBitCount != 8 && dst.m_nBitCount != 16 && dst.m_nBitCount != 32)) {
    cPixelBlits blits(dst, src);
    return SplitBlits(blits, x, y, w, h, nStrip, nOffset, sx, sy, nFlags, bColumns);
  }
  cSplitCopies copies(dst, src);
  const int nResult = SplitBlits(copies, x, y, w, h, nStrip, nOffset, sx, sy, nFlags, bColumns);
  const bool bKey = nFlags == BLT_TRANSPARENT;
  switch (dst.m_nBitCount) {
    case 8: CopyByRows<uint8_t>(dst, src, copies.m_vCopies, bKey); break;
    case 16: CopyByRows<uint16_t>(dst, src, copies.m_vCopies, bKey); break;
    default: CopyByRows<uint32_t>(dst, src, copies.m_vCopies, bKey); break;
  }
  return nResult;
}
