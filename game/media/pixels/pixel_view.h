// Locked pixels as the software effects see them, and the colour conventions they share.
//
// The screen code locks a surface (DDLockSurface) and describes the locked memory with a
// DDPIXELVIEW: first byte of row 0, row length in pixels, the surface's size, the bits per pixel
// of the screen, the 16-bit field layout (g_PixelFormat) and the transparent value of the mode
// (DirectDraw: g_dwTransColor; Direct3D: dwTransARGB of D3DDATA). The effect functions of this
// folder work on such views only; they never touch a pixel outside 0 <= x < m_nWidth,
// 0 <= y < m_nHeight of any view they are given.
#pragma once
#include <cstdint>

// The colour fields of a screen pixel: bit position and mask (shifted down) of each channel.
// g_PixelFormat of the screen code has this layout.
struct DDPIXELFORMATDATA {
  int nRedShift;
  int nGreenShift;
  int nBlueShift;
  int nAlphaShift;
  int nRedMax;
  int nGreenMax;
  int nBlueMax;
  int nAlphaMax;
};

// The 5-6-5 layout of 16-bit screens (the other one in use is 5-5-5).
constexpr DDPIXELFORMATDATA kPixelFormat565 = {11, 5, 0, 0, 31, 63, 31, 0};
constexpr DDPIXELFORMATDATA kPixelFormat555 = {10, 5, 0, 0, 31, 31, 31, 0};

// One locked surface.
struct DDPIXELVIEW {
  uint8_t* m_lpBits = nullptr;  // first byte of pixel row 0
  int m_nPitch = 0;             // row length in pixels (bytes of a row / bytes per pixel)
  int m_nWidth = 0;             // the surface's width and height in pixels
  int m_nHeight = 0;
  int m_nBitCount = 32;         // 8 (palette index), 16 (fields of m_Format) or 32 (bytes B, G, R, X/A)
  DDPIXELFORMATDATA m_Format = {16, 8, 0, 24, 255, 255, 255, 255};
  uint32_t m_dwTransColor = 0;  // the transparent pixel value, widened without sign
};

inline uint8_t* PixelRow8(const DDPIXELVIEW& v, int y) {
  return v.m_lpBits + static_cast<intptr_t>(y) * v.m_nPitch;
}
inline uint16_t* PixelRow16(const DDPIXELVIEW& v, int y) {
  return reinterpret_cast<uint16_t*>(v.m_lpBits) + static_cast<intptr_t>(y) * v.m_nPitch;
}
inline uint32_t* PixelRow32(const DDPIXELVIEW& v, int y) {
  return reinterpret_cast<uint32_t*>(v.m_lpBits) + static_cast<intptr_t>(y) * v.m_nPitch;
}

inline bool PixelInside(const DDPIXELVIEW& v, int x, int y) {
  return x >= 0 && y >= 0 && x < v.m_nWidth && y < v.m_nHeight;
}

// Reads and writes one whole pixel value of any depth (8, 16 or 32 bits).
inline uint32_t ReadPixel(const DDPIXELVIEW& v, int x, int y) {
  switch (v.m_nBitCount) {
    case 8: return PixelRow8(v, y)[x];
    case 16: return PixelRow16(v, y)[x];
    default: return PixelRow32(v, y)[x];
  }
}
inline void WritePixel(const DDPIXELVIEW& v, int x, int y, uint32_t value) {
  switch (v.m_nBitCount) {
    case 8: PixelRow8(v, y)[x] = static_cast<uint8_t>(value); break;
    case 16: PixelRow16(v, y)[x] = static_cast<uint16_t>(value); break;
    default: PixelRow32(v, y)[x] = value; break;
  }
}

// A colour with channels 0..255.
struct DDRGB8 {
  int nRed;
  int nGreen;
  int nBlue;
};

// Field value scaled to 0..255: field x 255 / maximum, truncated.
inline int ScaleField(int field, int max) { return max > 0 ? field * 255 / max : 0; }
// 0..255 back to a field value: maximum x a / 255, truncated.
inline int PackField(int a, int max) { return max * a / 255; }

// The red, green and blue of a 16-bit pixel, scaled to 0..255.
inline DDRGB8 Unpack16(const DDPIXELFORMATDATA& f, uint32_t v) {
  return {ScaleField(static_cast<int>((v >> f.nRedShift) & static_cast<uint32_t>(f.nRedMax)), f.nRedMax),
          ScaleField(static_cast<int>((v >> f.nGreenShift) & static_cast<uint32_t>(f.nGreenMax)), f.nGreenMax),
          ScaleField(static_cast<int>((v >> f.nBlueShift) & static_cast<uint32_t>(f.nBlueMax)), f.nBlueMax)};
}
// Channels 0..255 packed into a 16-bit pixel.
inline uint16_t Pack16(const DDPIXELFORMATDATA& f, int r, int g, int b) {
  uint32_t v = (static_cast<uint32_t>(PackField(r, f.nRedMax)) << f.nRedShift) |
               (static_cast<uint32_t>(PackField(g, f.nGreenMax)) << f.nGreenShift) |
               (static_cast<uint32_t>(PackField(b, f.nBlueMax)) << f.nBlueShift);
  return static_cast<uint16_t>(v);
}

// The rectangle that both a destination (x, y) and a source (sx, sy) of one w x h copy keep
// inside their surfaces: destination pixel (x + i, y + j) comes from source pixel (sx + i, sy + j),
// and only the i in [i0, i1), j in [j0, j1) lie inside both. Empty when i0 >= i1 or j0 >= j1.
struct DDCLIPRANGE {
  int i0, i1, j0, j1;
  bool Empty() const { return i0 >= i1 || j0 >= j1; }
};
DDCLIPRANGE ClipCopyRange(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                          const DDPIXELVIEW& src, int sx, int sy);
// The offsets i in [0, w), j in [0, h) whose pixel (px + i, py + j) lies inside one view.
DDCLIPRANGE ClipRectRange(int w, int h, const DDPIXELVIEW& v, int px, int py);

// Degrees to radians as the graphics layer computes it (pi written with 15 digits, / 180).
constexpr double kDegToRad = 0.017453292519943278;
