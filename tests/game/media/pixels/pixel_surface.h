// Small surfaces for the pixel-effect tests: pixels in a buffer whose rows are longer than the
// surface (the padding holds a guard pattern that no effect may change), plus a blitter that
// records the blits an effect asks for.
#pragma once
#include <cstdint>
#include <ostream>
#include <tuple>
#include <vector>

#include "game/media/pixels/pixel_blits.h"
#include "game/media/pixels/pixel_view.h"

// Gives an effect a real buffer to draw into, or a recorder to send its blits to, so a test can
// check either pixels or calls. A test fills a cTestSurface, passes View() to the effect, then
// reads the result through Get or Pixels and the guard through PaddingIntact. cRecordedBlits draws
// nothing: it appends a BLITCALL for each request, in order, and a test can compare these with
// calls built by Fast.
class cTestSurface {
 public:
  static constexpr int kPad = 3;
  static constexpr uint32_t kGuard = 0xA5A5A5A5u;

  cTestSurface(int w, int h, int bits, uint32_t trans = 0,
               const DDPIXELFORMATDATA& format = kPixelFormat565)
      : m_nWidth(w), m_nHeight(h), m_nBits(bits), m_nPitch(w + kPad), m_dwTrans(trans), m_Format(format),
        m_vBytes(static_cast<size_t>(m_nPitch) * h * (bits / 8)) {
    // The guard covers whole rows first and Fill(0) then clears the visible part; in the other
    // order the guard would remain in the picture.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < m_nPitch; ++x) Raw(x, y, kGuard);
    Fill(0);
  }

  // The view points into m_vBytes, so it may be used only while this surface exists.
  DDPIXELVIEW View() {
    DDPIXELVIEW v;
    v.m_lpBits = m_vBytes.data();
    v.m_nPitch = m_nPitch;
    v.m_nWidth = m_nWidth;
    v.m_nHeight = m_nHeight;
    v.m_nBitCount = m_nBits;
    if (m_nBits == 16) v.m_Format = m_Format;
    v.m_dwTransColor = m_dwTrans;
    return v;
  }

  uint32_t Get(int x, int y) const { return RawGet(x, y); }
  void Set(int x, int y, uint32_t v) { Raw(x, y, v); }
  void Fill(uint32_t v) {
    for (int y = 0; y < m_nHeight; ++y)
      for (int x = 0; x < m_nWidth; ++x) Raw(x, y, v);
  }
  // Pixel (x, y) = f(x, y) for every pixel.
  template <typename F>
  void FillWith(F f) {
    for (int y = 0; y < m_nHeight; ++y)
      for (int x = 0; x < m_nWidth; ++x) Raw(x, y, f(x, y));
  }
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> v;
    for (int y = 0; y < m_nHeight; ++y)
      for (int x = 0; x < m_nWidth; ++x) v.push_back(RawGet(x, y));
    return v;
  }
  // True when no effect wrote into the row padding.
  bool PaddingIntact() const {
    // Raw cuts the guard to the pixel size, so the comparison value needs the same cut: 0xA5 at 8
    // bits, 0xA5A5 at 16.
    const uint32_t guard = m_nBits == 8 ? (kGuard & 0xFF) : m_nBits == 16 ? (kGuard & 0xFFFF) : kGuard;
    for (int y = 0; y < m_nHeight; ++y)
      for (int x = m_nWidth; x < m_nPitch; ++x)
        if (RawGet(x, y) != guard) return false;
    return true;
  }
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }

 private:
  void Raw(int x, int y, uint32_t v) {
    // The pitch counts pixels, not bytes: at width 10 it is 13, so (2, 1) is element 15, which at
    // 16 bits starts at byte 30.
    const size_t k = static_cast<size_t>(y) * m_nPitch + x;
    if (m_nBits == 8) m_vBytes[k] = static_cast<uint8_t>(v);
    else if (m_nBits == 16) reinterpret_cast<uint16_t*>(m_vBytes.data())[k] = static_cast<uint16_t>(v);
    else reinterpret_cast<uint32_t*>(m_vBytes.data())[k] = v;
  }
  uint32_t RawGet(int x, int y) const {
    const size_t k = static_cast<size_t>(y) * m_nPitch + x;
    if (m_nBits == 8) return m_vBytes[k];
    if (m_nBits == 16) return reinterpret_cast<const uint16_t*>(m_vBytes.data())[k];
    return reinterpret_cast<const uint32_t*>(m_vBytes.data())[k];
  }

  // Must stay declared before m_vBytes, whose size is computed from them: 10 x 8 at 16 bits takes
  // 13 * 8 * 2 = 208 bytes.
  int m_nWidth, m_nHeight, m_nBits, m_nPitch;
  uint32_t m_dwTrans;
  DDPIXELFORMATDATA m_Format;
  std::vector<uint8_t> m_vBytes;
};

// One blit an effect asked for.
struct BLITCALL {
  bool bScaled;
  int nSource, x, y, w, h, sx, sy, sw, sh, nFlags;
  bool operator==(const BLITCALL& o) const {
    return std::tie(bScaled, nSource, x, y, w, h, sx, sy, sw, sh, nFlags) ==
           std::tie(o.bScaled, o.nSource, o.x, o.y, o.w, o.h, o.sx, o.sy, o.sw, o.sh, o.nFlags);
  }
};

// GoogleTest finds this by its name and argument type and uses it to print a call when a
// comparison fails.
inline void PrintTo(const BLITCALL& c, std::ostream* os) {
  *os << (c.bScaled ? "Blt(" : "BltFast(") << c.nSource << ": " << c.x << "," << c.y << " " << c.w << "x"
      << c.h << " from " << c.sx << "," << c.sy;
  if (c.bScaled) *os << " " << c.sw << "x" << c.sh;
  *os << " flags " << c.nFlags << ")";
}

// sw and sh are 0 because BltFast records them that way, and operator== compares them too.
inline BLITCALL Fast(int x, int y, int w, int h, int sx, int sy, int nFlags = 1) {
  return {false, BLT_SOURCE, x, y, w, h, sx, sy, 0, 0, nFlags};
}

class cRecordedBlits : public cEffectBlits {
 public:
  int BltFast(int nSource, int x, int y, int w, int h, int sx, int sy, int nFlags) override {
    m_vCalls.push_back({false, nSource, x, y, w, h, sx, sy, 0, 0, nFlags});
    // The number of calls so far, so the first call returns 1.
    return static_cast<int>(m_vCalls.size());
  }
  int Blt(int nSource, int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nFlags) override {
    m_vCalls.push_back({true, nSource, x, y, w, h, sx, sy, sw, sh, nFlags});
    return static_cast<int>(m_vCalls.size());
  }
  std::vector<BLITCALL> m_vCalls;
};
