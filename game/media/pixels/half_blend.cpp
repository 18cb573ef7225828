/*
 * Blends a clipped source rectangle into a destination of the same bit depth, pixel by pixel. The
 * public draw functions turn away unequal depths, clip, and try the SSE2 path; when that returns
 * false they hand the unclipped arguments to their reference version, which clips again and picks
 * a loop by depth. The range r holds offsets within the rectangle, so a loop adds x and y on the
 * destination side and sx and sy on the source side. The two-surface blends work out a result per
 * pixel, while the colour blend first folds its halving steps into 256-entry maps and then does
 * plain lookups.
 */
#include "game/media/pixels/half_blend.h"

#include <cstdio>
#include <cstring>

#include "base/fs.h"
#include "game/media/pixels/half_blend_pixel.h"
#include "game/media/pixels/half_blend_sse2.h"

namespace {
// out = f applied n times (n <= 0: identity), for a map of the 256 byte values.
void PowerMap(const uint8_t* f, int n, uint8_t* out) {
  // Repeated squaring: base holds f applied 1, 2, 4... times, and out gathers the powers named by
  // the set bits of n. For n = 5 (binary 101) out becomes f, base grows to f^2 and then f^4, and
  // out ends as f^4 after f, which is f^5.
  uint8_t base[256], next[256];
  std::memcpy(base, f, 256);
  for (int p = 0; p < 256; ++p) out[p] = static_cast<uint8_t>(p);
  while (n > 0) {
    if (n & 1)
      for (int p = 0; p < 256; ++p) out[p] = base[out[p]];
    n >>= 1;
    if (n > 0) {
      // The squares go to next first, because base[base[p]] may read any entry and writing in
      // place would mix old and new values. The update of out reads only its own entry, so it
      // needs no copy.
      for (int p = 0; p < 256; ++p) next[p] = base[base[p]];
      std::memcpy(base, next, 256);
    }
  }
}

// The map of nLevel steps of channel = (channel + colour) >> 1.
void HalvingMap(int nColour, int nLevel, uint8_t* out) {
  uint8_t step[256];
  // Truncation makes the end value depend on the side: with colour 200, 201 steps to 200, but 199
  // gives 399 >> 1 = 199 and stays one below. nColour must be 0..255 for the result to fit a byte.
  for (int v = 0; v < 256; ++v) step[v] = static_cast<uint8_t>((v + nColour) >> 1);
  PowerMap(step, nLevel, out);
}

void HalfBlend8(const DDPIXELVIEW& dst, int x, int y, const DDPIXELVIEW& src, int sx, int sy,
                const DDCLIPRANGE& r, bool bColorKey, const uint8_t* lpTable) {
  for (int j = r.j0; j < r.j1; ++j) {
    uint8_t* d = PixelRow8(dst, y + j);
    const uint8_t* s = PixelRow8(src, sy + j);
    for (int i = r.i0; i < r.i1; ++i) {
      const uint8_t sp = s[sx + i];
      // The key at this depth is the fixed index 0; m_dwTransColor is not consulted.
      if (bColorKey && sp == 0) continue;
      // The destination picks the row and the source the column: destination 2 and source 5 read
      // entry 517.
      d[x + i] = d[x + i] == 0 ? sp : lpTable[256 * d[x + i] + sp];
    }
  }
}

void HalfBlend16(const DDPIXELVIEW& dst, int x, int y, const DDPIXELVIEW& src, int sx, int sy,
                 const DDCLIPRANGE& r, bool bColorKey) {
  const DDPIXELFORMATDATA& f = dst.m_Format;
  for (int j = r.j0; j < r.j1; ++j) {
    uint16_t* d = PixelRow16(dst, y + j);
    const uint16_t* s = PixelRow16(src, sy + j);
    for (int i = r.i0; i < r.i1; ++i) {
      const uint16_t sp = s[sx + i];
      if (bColorKey && sp == src.m_dwTransColor) continue;
      // This test does not depend on bColorKey, so a transparent destination takes the source
      // unmixed even when the key is off.
      if (d[x + i] == dst.m_dwTransColor) {
        d[x + i] = sp;
        continue;
      }
      // Averaging the packed words would let carries and low bits run from one field into the
      // next, hence the unpacking.
      const DDRGB8 a = Unpack16(f, d[x + i]), b = Unpack16(f, sp);
      d[x + i] = Pack16(f, (a.nRed + b.nRed) >> 1, (a.nGreen + b.nGreen) >> 1, (a.nBlue + b.nBlue) >> 1);
    }
  }
}

void HalfBlend32(const DDPIXELVIEW& dst, int x, int y, const DDPIXELVIEW& src, int sx, int sy,
                 const DDCLIPRANGE& r, bool bColorKey) {
  const uint32_t dkey = dst.m_dwTransColor, skey = src.m_dwTransColor;
  for (int j = r.j0; j < r.j1; ++j) {
    uint32_t* d = PixelRow32(dst, y + j);
    const uint32_t* s = PixelRow32(src, sy + j);
    // The transparent values are compared over the whole 32 bits: with dkey 0, a destination of
    // 0xFF000000 does not match and is averaged.
    for (int i = r.i0; i < r.i1; ++i) d[x + i] = HalfBlendPixel32(d[x + i], s[sx + i], dkey, skey, bColorKey);
  }
}
}  // namespace

bool LoadBlendTable(uint8_t* lpTable, const char* lpPath) {
  FILE* fp = FileOpen(lpPath, "rb");
  if (!fp) return false;
  std::fread(lpTable, 1, BLEND_TABLE_SIZE, fp);
  std::fclose(fp);
  return true;
}

void HalfBlendPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src,
                     int sx, int sy, bool bColorKey, const uint8_t* lpBlendTable) {
  if (dst.m_nBitCount != src.m_nBitCount) return;
  const DDCLIPRANGE r = ClipCopyRange(dst, x, y, w, h, src, sx, sy);
  if (r.Empty()) return;
  // A false return has drawn nothing, so the reference can do the whole rectangle. After a true
  // one it must not run, or the source would be blended in twice.
  if (HalfBlend32Sse2(dst, x, y, src, sx, sy, r, bColorKey, false)) return;
  HalfBlendPixelsReference(dst, x, y, w, h, src, sx, sy, bColorKey, lpBlendTable);
}

void HalfBlendPixelsReference(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src,
                              int sx, int sy, bool bColorKey, const uint8_t* lpBlendTable) {
  if (dst.m_nBitCount != src.m_nBitCount) return;
  const DDCLIPRANGE r = ClipCopyRange(dst, x, y, w, h, src, sx, sy);
  if (r.Empty()) return;
  switch (dst.m_nBitCount) {
    case 8: HalfBlend8(dst, x, y, src, sx, sy, r, bColorKey, lpBlendTable); break;
    case 16: HalfBlend16(dst, x, y, src, sx, sy, r, bColorKey); break;
    case 32: HalfBlend32(dst, x, y, src, sx, sy, r, bColorKey); break;
    default: break;
  }
}

void HalfBlendPixelsOpaque(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                           const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  if (dst.m_nBitCount != 32 || src.m_nBitCount != 32) return;
  const DDCLIPRANGE r = ClipCopyRange(dst, x, y, w, h, src, sx, sy);
  if (r.Empty() || HalfBlend32Sse2(dst, x, y, src, sx, sy, r, bColorKey, true)) return;
  HalfBlendPixelsOpaqueReference(dst, x, y, w, h, src, sx, sy, bColorKey);
}

void HalfBlendPixelsOpaqueReference(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                                    const DDPIXELVIEW& src, int sx, int sy, bool bColorKey) {
  if (dst.m_nBitCount != 32 || src.m_nBitCount != 32) return;
  const DDCLIPRANGE r = ClipCopyRange(dst, x, y, w, h, src, sx, sy);
  const uint32_t skey = src.m_dwTransColor;
  for (int j = r.j0; j < r.j1; ++j) {
    uint32_t* d = PixelRow32(dst, y + j);
    const uint32_t* s = PixelRow32(src, sy + j);
    for (int i = r.i0; i < r.i1; ++i) d[x + i] = HalfBlendOpaquePixel32(d[x + i], s[sx + i], skey, bColorKey);
  }
}

void HalfBlendColorPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                          const DDPIXELVIEW& src, int sx, int sy, bool bColorKey,
                          const uint8_t* lpPalette, const uint8_t* lpBlendTable, uint32_t dwColor,
                          int nLevel) {
  // A negative level passes this test, is refused by the SSE2 path, and reaches the reference,
  // where PowerMap yields the identity and the source is copied.
  if (nLevel == 0 || dst.m_nBitCount != src.m_nBitCount) return;
  const DDCLIPRANGE r = ClipCopyRange(dst, x, y, w, h, src, sx, sy);
  if (r.Empty()) return;
  if (HalfBlendColor32Sse2(dst, x, y, src, sx, sy, r, bColorKey, lpPalette + 4 * (dwColor & 0xFF), nLevel)) return;
  HalfBlendColorPixelsReference(dst, x, y, w, h, src, sx, sy, bColorKey, lpPalette, lpBlendTable, dwColor, nLevel);
}

void HalfBlendColorPixelsReference(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                                   const DDPIXELVIEW& src, int sx, int sy, bool bColorKey,
                                   const uint8_t* lpPalette, const uint8_t* lpBlendTable, uint32_t dwColor,
                                   int nLevel) {
  if (nLevel == 0 || dst.m_nBitCount != src.m_nBitCount) return;
  const DDCLIPRANGE r = ClipCopyRange(dst, x, y, w, h, src, sx, sy);
  if (r.Empty()) return;
  const int nColour = static_cast<int>(dwColor & 0xFF);
  const uint8_t* entry = lpPalette + 4 * nColour;
  const uint32_t skey = src.m_dwTransColor;
  switch (dst.m_nBitCount) {
    case 8: {
      uint8_t step[256], map[256];
      // Fixing the colour reduces the blend table to one column, a 256-entry map that PowerMap can
      // repeat, so the cost per pixel does not grow with nLevel.
      for (int p = 0; p < 256; ++p) step[p] = lpBlendTable[256 * p + nColour];
      PowerMap(step, nLevel, map);
      for (int j = r.j0; j < r.j1; ++j) {
        uint8_t* d = PixelRow8(dst, y + j);
        const uint8_t* s = PixelRow8(src, sy + j);
        for (int i = r.i0; i < r.i1; ++i) {
          // Unlike HalfBlend8, the key here is the source's transparent value, not index 0.
          if (bColorKey && s[sx + i] == skey) continue;
          d[x + i] = map[s[sx + i]];
        }
      }
      break;
    }
    case 16: {
      const DDPIXELFORMATDATA& f = dst.m_Format;
      uint8_t mr[256], mg[256], mb[256];
      // The colour is brought to the same scale as the unpacked channels, since the halving steps
      // average the two directly.
      HalvingMap(ScaleField(entry[0], f.nRedMax), nLevel, mr);
      HalvingMap(ScaleField(entry[1], f.nGreenMax), nLevel, mg);
      HalvingMap(ScaleField(entry[2], f.nBlueMax), nLevel, mb);
      for (int j = r.j0; j < r.j1; ++j) {
        uint16_t* d = PixelRow16(dst, y + j);
        const uint16_t* s = PixelRow16(src, sy + j);
        for (int i = r.i0; i < r.i1; ++i) {
          if (bColorKey && s[sx + i] == skey) continue;
          const DDRGB8 c = Unpack16(f, s[sx + i]);
          d[x + i] = Pack16(f, mr[c.nRed & 0xFF], mg[c.nGreen & 0xFF], mb[c.nBlue & 0xFF]);
        }
      }
      break;
    }
    case 32: {
      uint8_t m0[256], m1[256], m2[256];
      // With entry byte 200 and level 3, a source byte of 100 maps through 150 and 175 to 187, the
      // same as the single step (100 + 200 x 7) >> 3 of the SSE2 path.
      HalvingMap(entry[0], nLevel, m0);
      HalvingMap(entry[1], nLevel, m1);
      HalvingMap(entry[2], nLevel, m2);
      for (int j = r.j0; j < r.j1; ++j) {
        uint32_t* d = PixelRow32(dst, y + j);
        const uint32_t* s = PixelRow32(src, sy + j);
        for (int i = r.i0; i < r.i1; ++i) {
          const uint32_t sp = s[sx + i];
          if (bColorKey && sp == skey) continue;
          // The destination gives only its byte 3; its colour has no part in the result.
          d[x + i] = (d[x + i] & 0xFF000000u) | (uint32_t{m2[(sp >> 16) & 0xFF]} << 16) |
                 (uint32_t{m1[(sp >> 8) & 0xFF]} << 8) | m0[sp & 0xFF];
        }
      }
      break;
    }
    default:
      break;
  }
}
