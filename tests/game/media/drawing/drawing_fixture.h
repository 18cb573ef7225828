// A screen in a window in either back end with a small standard table of test bitmaps, and
// helpers that read surfaces back. Pixels are compared as 0x00RRGGBB.
#pragma once
#include "game/media/blit.h"
#include "game/media/fill.h"
#include "game/media/lock.h"
#include "game/media/palette.h"
#include "game/media/surface.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Rows of the test table.
enum {
    ROW_SHEET,    // 64 x 32, 24 bits, keyed: a gradient with one transparent pixel at (3, 3)
    ROW_DIGITS,   // 100 x 10, 24 bits: ten cells 10 wide, cell i filled with DigitColor(i)
    ROW_BOX,      // 200 x 100, 24 bits: the window box image, one colour
    ROW_SYMBOLS,  // 416 x 16, 24 bits, keyed: 26 cells 16 x 16, cell k filled with SymbolColor(k)
    ROW_TARGET,   // 320 x 120 blank, not keyed
    ROW_KEYED,    // 320 x 120 blank, keyed
    ROW_COUNT
};

// Palette entry i of the test palette (entry 0 is the transparent magenta).
TESTRGB PaletteColor(int i);
TESTRGB SheetColor(int x, int y);
TESTRGB DigitColor(int i);
TESTRGB SymbolColor(int k);
const TESTRGB kBoxColor = {30, 60, 90};
uint32_t Rgb(TESTRGB c);
// The background that the tests paint before they draw (0x00RRGGBB).
const uint32_t kBack = 0x102030;

class cDrawingTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    int Direct3D() const { return GetParam(); }
    // All pixels of a surface (row by row), and one of them; 0x00RRGGBB, or with bAlpha the texel.
    std::vector<uint32_t> Read(DDSURFACEDATA* lpSD, bool bAlpha = false);
    // Fills a whole surface with an opaque colour (0x00RRGGBB).
    void Paint(DDSURFACEDATA* lpSD, uint32_t dwRgb);
    // The colour value of 0x00RRGGBB in the screen's format (opaque in Direct3D).
    uint32_t Raw(uint32_t dwRgb) const { return dwRgb | (Direct3D() ? 0xFF000000u : 0u); }

    cHookRecorder m_hooks;
    bool m_bBoxesExpected = false;
    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = {};
    HWND m_hWnd = nullptr;
    DDSURFACEDATA m_table[ROW_COUNT];
    BMPLOADDATA m_rows[ROW_COUNT];
};

// The bounding box of the pixels of a w-wide image that differ from the background, inside the
// rectangle (x0, y0)-(x1, y1); empty when no pixel differs.
struct INKBOX {
    int l = 0, t = 0, r = 0, b = 0;
    bool Empty() const { return r <= l || b <= t; }
    std::string Text() const;
};
INKBOX InkBox(const std::vector<uint32_t>& v, int w, uint32_t dwBack, int x0, int y0, int x1, int y1);

void PumpMessages();
