// The program palette as plain tables: entry flags, fades and rotations, and how a palette colour
// or the transparent colour becomes a pixel value of each screen format.
#pragma once
#include "game/media/pixels/pixel_view.h"

#include <cstdint>

// One palette entry: three colour bytes whose meaning depends on the screen (8-bit DirectDraw and
// Direct3D: red, green, blue; 16-bit DirectDraw: red, green, blue field values; 32-bit DirectDraw:
// blue, green, red) and a flags byte. Same layout as the platform's palette entry.
struct DDPALENTRY {
    uint8_t b0;
    uint8_t b1;
    uint8_t b2;
    uint8_t flags;
};

enum {
    DDPAL_COUNT = 256,
    DDPAL_RESERVED = 1,  // an entry the program animates
    DDPAL_EXPLICIT = 2,  // in a window at 8 bits: stands for the system's own colour of that number
};

// Flags byte of entry i: explicit for the twenty system entries 0 to 9 and 246 to 255.
uint8_t DDPaletteFlags(int i);

// Copies source entries f to l into the output, then blends each of them toward (r, g, b):
// channel = (colour x (256 - level) + level x source) >> 8, flags 1. Level 256 keeps the source,
// 0 gives the colour. Output and source may be the same table. The range is cut to 0..255.
void DDFadePalette(DDPALENTRY* lpOut, int nFirst, int nLast, int nLevel, uint8_t r, uint8_t g, uint8_t b,
                   const DDPALENTRY* lpSrc);

// Copies all 256 source entries into the output, then rotates entries f to l by n places:
// direction 0 up (the top n wrap round to f), direction 1 down (the bottom n wrap round to the
// top); any other direction leaves the copy. Output and source may be the same table.
void DDRotatePaletteEntries(DDPALENTRY* lpOut, int nFirst, int nLast, int nSteps, int nDirection,
                            const DDPALENTRY* lpSrc);

// The 16-bit pixel of a 16-bit-mode entry (b0, b1, b2 = red, green, blue field values).
uint16_t DDEntryToPixel16(const DDPIXELFORMATDATA& fmt, const DDPALENTRY& e);

// The pixel value of palette colour n on a screen (mode: Direct3D flag and bits per pixel).
// Direct3D: n = 0 gives dwTransARGB; other entries 0xFF000000 | red << 16 | green << 8 | blue.
// DirectDraw: 8 bits n itself; 16 bits the entry's fields; 24 and 32 bits b2 << 16 | b1 << 8 | b0.
// n above 255 gives 0 (the caller reports it).
uint32_t DDPaletteNumberToPixel(const DDPALENTRY* lpPalette, uint32_t n, bool bDirect3D, int nBpp,
                                const DDPIXELFORMATDATA& fmt, uint32_t dwTransARGB);

// The transparent colour (r, g, b) as a pixel value: 16 bits with each channel scaled to its field
// (channel x max / 255, truncated); 24 and 32 bits r << 16 | g << 8 | b.
uint32_t DDTransColor16(const DDPIXELFORMATDATA& fmt, uint8_t r, uint8_t g, uint8_t b);
uint32_t DDTransColor32(uint8_t r, uint8_t g, uint8_t b);
// The opaque texel of the transparent colour that new Direct3D textures are cleared with.
uint32_t DDTransOpaque(uint8_t r, uint8_t g, uint8_t b);

// Reads how the 256 palette colours look on the screen from the palette bitmap's pixels: entry
// 16 r + c is pixel (c, 8 + r). Direct3D (32 bits): b0, b1, b2 = red, green, blue; DirectDraw
// 16 bits: the raw field values; DirectDraw 32 bits: the pixel's bytes 0, 1, 2. Other depths store
// nothing; flags bytes are kept; entries whose pixel lies outside the view are left unchanged.
void DDReadPaletteFromPixels(DDPALENTRY* lpTable, const DDPIXELVIEW& view, bool bDirect3D);

// The palette index map of a 16-bit surface: for every pixel of the view (width x height) the
// number of the first entry whose 16-bit value equals it, 0 when none does. The map has one byte
// per pixel, m_nPitch bytes per row.
void DDBuildIndexMap16(uint8_t* lpMap, const DDPIXELVIEW& view, const DDPALENTRY* lpPalette,
                       const DDPIXELFORMATDATA& fmt);

// The channel layout of a pixel from its red, green and blue masks: shift = zero bits below the
// first set bit (at most the bit count), max = mask >> shift. The alpha pair stays 0.
DDPIXELFORMATDATA DDPixelFormatFromMasks(uint32_t dwRed, uint32_t dwGreen, uint32_t dwBlue, int nBitCount);
