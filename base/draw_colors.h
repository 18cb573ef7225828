// The process-wide colours of the Editor's drawing: the project palette that every 8-bit surface
// uses, the palette index that marks transparent pixels of 8-bit images, the index written for
// opaque pixels into 8-bit masks, and the colour that marks transparent pixels of 24-bit images.
// Set once per project load, on the user-interface thread.
#pragma once
#include "base/bitmap.h"

#include <cstdint>

extern BMPCOLOR g_ProjectPalette[256];
extern uint8_t g_nTransparentIndex;
extern uint8_t g_nMaskIndex;
// Red, green and blue of the transparent colour of 24-bit images.
extern uint8_t g_TransparentValue[3];

// Reads the project palette from the colour table of a BMP file; true on success.
bool LoadProjectPalette(const char* lpPath);
// Reads the 256 colour-table entries of a BMP file; 0 when it cannot be read.
int LoadBmpPalette(BMPCOLOR palette[256], const char* lpPath);
// Stores the colour and makes the first palette entry of that colour the transparent index
// (unchanged when no entry matches).
void SetTransparentRGB(uint8_t b, uint8_t g, uint8_t r);
// The colour last given to SetTransparentRGB (blue, green, red).
const uint8_t* GetTransparentRGB();
// Sets the transparent colour of 24-bit images.
void SetTransparentValue(uint8_t r, uint8_t g, uint8_t b);
// Makes the first palette entry of that colour the mask index (unchanged when none matches).
void SetMaskRGB(uint8_t b, uint8_t g, uint8_t r);
// The colour table of every 8-bit surface: the project palette with entry 0 black and 255 white.
void GetSurfaceColorTable(BMPCOLOR table[256]);
