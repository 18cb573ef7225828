// The program palette and the transparent colour of the screen.
#pragma once
#include "game/media/colour/palette_ops.h"

#include <cstdint>

extern DDPALENTRY g_Palette[DDPAL_COUNT];      // the palette as loaded
extern DDPALENTRY g_PaletteWork[DDPAL_COUNT];  // the palette shown (fades write it)
// The transparent colour as a pixel value of the screen (DirectDraw source colour key); 0 in Direct3D.
extern uint32_t g_dwTransColor;

// Loads the palette from a bitmap's colour table; on non-palette screens the colours are read
// back from the bitmap's pixels. False when the bitmap cannot be read.
bool DDLoadPaletteFromFile(DDPALENTRY* lpTable, const char* lpFile, int bWindowed);
// The transparent colour is the top-left pixel of the bitmap; 0 on failure.
int DDSetTransmit(const char* lpFile);
void DDSetTransmitColor(uint8_t r, uint8_t g, uint8_t b);
// The 16-bit pixel of a 16-bit-mode entry (DirectDraw); 0 in Direct3D mode.
uint32_t DDRGBToPixel(const DDPALENTRY& e);
// At 8 or 16 bits: rotates entries f to l (see DDRotatePaletteEntries); otherwise nothing.
void DDRotatePalette(DDPALENTRY* lpOut, int nFirst, int nLast, int nSteps, int nDirection, const DDPALENTRY* lpSrc);
// Palette colour number to a pixel value of the screen format; above 255 logs and gives 0.
uint32_t PalNumToRGB(uint32_t dwPalNum);
// Puts entries f to l of a table on the hardware palette (8-bit DirectDraw screens).
bool DDApplyPalette(const DDPALENTRY* lpTable, int nFirst, int nCount);
