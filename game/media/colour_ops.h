// Colour operations of the screen that are not blits: the fade of a non-palette screen, the
// Direct3D screen tint and the read-back of the palette colours.
#pragma once
#include "game/media/colour/palette_ops.h"
#include "game/media/surface_data.h"

#include <cstdint>

// 16- and 32-bit DirectDraw: fades the destination toward (r, g, b) from the source by the level
// (0..256); 1 done or refused in Direct3D mode, 0 when a lock fails.
int DDFade_UnPal(DDSURFACEDATA* lpDest, int nLevel, uint8_t bRed, uint8_t bGreen, uint8_t bBlue, DDSURFACEDATA* lpSrc);
// Direct3D: lays the colour over the whole surface at opacity (255 - nAlpha) / 255; always 1.
int DDChangeColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nAlpha, uint8_t bRed,
                  uint8_t bGreen, uint8_t bBlue);
// Reads the 256 palette colours from the palette bitmap loaded as a surface; always 1.
int DDReadPaletteColors(DDPALENTRY* lpTable, DDSURFACEDATA* lpSD);
