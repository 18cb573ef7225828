/*
 * Keeps the project palette and finds in it the indices for transparent and mask pixels.
 * SetTransparentRGB and SetMaskRGB search the palette at the moment of the call, so
 * LoadProjectPalette has to run before them; a later load leaves both indices as they were.
 */
#include "base/draw_colors.h"

BMPCOLOR g_ProjectPalette[256];
uint8_t g_nTransparentIndex = 0;
uint8_t g_nMaskIndex = 0;
uint8_t g_TransparentValue[3] = {0, 0, 0};

namespace {

uint8_t s_TransparentRGB[3] = {0, 0, 0};

// The first palette entry with the colour; -1 when none.
int FindColor(uint8_t b, uint8_t g, uint8_t r)
{
    for (int i = 0; i < 256; i++)
        if (g_ProjectPalette[i].b == b && g_ProjectPalette[i].g == g && g_ProjectPalette[i].r == r) return i;
    return -1;
}

}  // namespace

int LoadBmpPalette(BMPCOLOR palette[256], const char* lpPath) { return BmpReadPalette(lpPath, palette) ? 1 : 0; }

bool LoadProjectPalette(const char* lpPath) { return LoadBmpPalette(g_ProjectPalette, lpPath) != 0; }

void SetTransparentRGB(uint8_t b, uint8_t g, uint8_t r)
{
    // Kept as blue, green, red, while g_TransparentValue holds red, green, blue.
    s_TransparentRGB[0] = b;
    s_TransparentRGB[1] = g;
    s_TransparentRGB[2] = r;
    int n = FindColor(b, g, r);
    if (n >= 0) g_nTransparentIndex = static_cast<uint8_t>(n);
}

const uint8_t* GetTransparentRGB() { return s_TransparentRGB; }

void SetTransparentValue(uint8_t r, uint8_t g, uint8_t b)
{
    g_TransparentValue[0] = r;
    g_TransparentValue[1] = g;
    g_TransparentValue[2] = b;
}

void SetMaskRGB(uint8_t b, uint8_t g, uint8_t r)
{
    int n = FindColor(b, g, r);
    if (n >= 0) g_nMaskIndex = static_cast<uint8_t>(n);
}

void GetSurfaceColorTable(BMPCOLOR table[256])
{
    for (int i = 0; i < 256; i++) table[i] = g_ProjectPalette[i];
    // Only the copy gets black and white; colour searches still see the loaded entries 0 and 255.
    table[0] = BMPCOLOR{0, 0, 0, 0};
    table[255] = BMPCOLOR{255, 255, 255, 0};
}
