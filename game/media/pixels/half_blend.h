// Half-strength blends on locked pixels: a source laid half over the destination, and a source
// pulled toward one palette colour. On 8-bit screens both look their result up in the blend table.
#pragma once
#include "game/media/pixels/pixel_view.h"

// The blend table: the byte at 256 x a + b is the palette index that shows colour b laid at half
// strength over colour a.
enum { BLEND_TABLE_SIZE = 65536 };

// Reads up to BLEND_TABLE_SIZE bytes of a blend-table file (no header) into the table; a shorter
// file fills only its length. False when the file cannot be opened (the table is left as it was).
bool LoadBlendTable(uint8_t* lpTable, const char* lpPath);

// Lays the w x h source rectangle at (sx, sy) half over the destination at (x, y) (the DirectDraw
// blend). Per depth:
//   8 bits:  a source index 0 is left out with bColorKey; a destination index 0 takes the source
//            index; otherwise destination = table[256 x destination + source].
//   16 bits: a source equal to the transparent value is left out with bColorKey; a transparent
//            destination takes the source; otherwise each channel (scaled to 0..255) becomes
//            (destination + source) >> 1, packed back.
//   32 bits: as 16 bits on bytes 0, 1, 2; byte 3 of the destination is never written.
// Only pixels inside both surfaces are touched. lpBlendTable is read at 8 bits only.
void HalfBlendPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src,
                     int sx, int sy, bool bColorKey, const uint8_t* lpBlendTable);

// The blend on a Direct3D virtual back buffer (32 bits): with bColorKey a source equal to the
// transparent value is left out; every other destination pixel gets bytes 0, 1, 2 =
// (source + destination) >> 1 and byte 3 = 255. The destination is not tested for transparency.
void HalfBlendPixelsOpaque(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                           const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);

// Draws the source rectangle pulled toward palette colour dwColor (low byte) by nLevel halving
// steps: each step moves every channel half the remaining way to the colour, so level n leaves
// 1/2^n of the source colour. Level 0 draws nothing; a negative level draws the source without any
// step. With bColorKey source pixels equal to the transparent value are left out.
//   8 bits:  p = table[256 x p + colour] per step (the callers pass g_HalfBlendTable).
//   16 bits: the colour's channels are palette entry bytes 0, 1, 2 (raw red, green, blue field
//            values) scaled to 0..255; per step channel = (channel + colour channel) >> 1.
//   32 bits: per step each of bytes 0, 1, 2 = (byte + entry byte of the same position) >> 1 (the
//            entry holds blue, green, red); byte 3 is not written.
// lpPalette is the palette table: 256 entries of 4 bytes (b0, b1, b2, flags).
void HalfBlendColorPixels(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                          const DDPIXELVIEW& src, int sx, int sy, bool bColorKey,
                          const uint8_t* lpPalette, const uint8_t* lpBlendTable, uint32_t dwColor,
                          int nLevel);

// The three blends one pixel at a time: the references that the SSE2 paths of 32-bit pixels
// (half_blend_sse2.h) equal byte for byte. The functions above take those paths where they apply.
void HalfBlendPixelsReference(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src,
                              int sx, int sy, bool bColorKey, const uint8_t* lpBlendTable);
void HalfBlendPixelsOpaqueReference(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                                    const DDPIXELVIEW& src, int sx, int sy, bool bColorKey);
void HalfBlendColorPixelsReference(const DDPIXELVIEW& dst, int x, int y, int w, int h,
                                   const DDPIXELVIEW& src, int sx, int sy, bool bColorKey,
                                   const uint8_t* lpPalette, const uint8_t* lpBlendTable, uint32_t dwColor,
                                   int nLevel);
