// Pictures drawn through the Editor's canvas on real GDI surfaces set beside the memory canvas of
// the native tests: a temporary current folder holding the project palette, chip sheets written
// there and loaded as the Editor loads them, the same sheets painted into memory canvases, and the
// pixels on which the two pictures differ.
#pragma once
#include "base/draw_colors.h"
#include "base/ui/gdi_surface.h"
#include "editor/shell/gdi_canvas.h"
#include "tests/editor/shell/core/memory_canvas.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Index 0 is black and transparent, 255 white; every other colour distinct and not black.
inline std::vector<TESTRGB> SheetTestPalette()
{
    std::vector<TESTRGB> colors(256);
    for (int i = 0; i < 256; i++)
        colors[i] = TESTRGB{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 7) & 255)};
    colors[0] = TESTRGB{0, 0, 0};
    colors[255] = TESTRGB{255, 255, 255};
    return colors;
}

// A pixel of a 32-bit GDI surface as a COLORREF value.
inline VIEWCOLOR GdiPixel(const cGdiSurface& s, int x, int y)
{
    const uint8_t* p = s.m_lpBits + static_cast<size_t>(y) * static_cast<size_t>(s.Stride()) + static_cast<size_t>(x) * 4;
    return static_cast<VIEWCOLOR>(p[2]) | static_cast<VIEWCOLOR>(p[1]) << 8 | static_cast<VIEWCOLOR>(p[0]) << 16;
}

// The pixels of the w x h corner on which the GDI surface and the memory canvas differ, described
// (at most ten), outside the box skipped.
inline std::vector<std::string> PixelDifferences(const cGdiSurface& gdi, const cMemoryCanvas& memory, int w, int h,
                                                 RECT skip = {0, 0, 0, 0})
{
    std::vector<std::string> differences;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            if (x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom) continue;
            const VIEWCOLOR g = GdiPixel(gdi, x, y), m = memory.Pixel(x, y);
            if (g != m && differences.size() < 10)
                differences.push_back(std::to_string(x) + "," + std::to_string(y) + ": GDI " + std::to_string(g) +
                                      " memory " + std::to_string(m));
        }
    return differences;
}

class GdiSheetTest : public ::testing::Test {
protected:
    using SHEETINDEX = std::function<uint8_t(int, int)>;

    // The temporary folder becomes the current one; its "Palette.bmp" (the colours of
    // SheetTestPalette) is the project palette, black the transparent and the mask colour.
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof m_szOldDir, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        WriteBmp8("Palette.bmp", 16, 16, m_Colors, [](int x, int y) { return static_cast<uint8_t>(y * 16 + x); });
        ASSERT_TRUE(LoadProjectPalette("Palette.bmp"));
        SetTransparentRGB(0, 0, 0);
        SetMaskRGB(0, 0, 0);
    }
    void TearDown() override { SetCurrentDirectoryA(m_szOldDir); }

    // Writes chip sheet nSheet as "Sheet<n>.bmp" and loads it into its chip surface, masked or not.
    void LoadChipSheet(int nSheet, int w, int h, bool bMask, const SHEETINDEX& index)
    {
        const std::string path = "Sheet" + std::to_string(nSheet) + ".bmp";
        WriteBmp8(path, w, h, m_Colors, index);
        BITMAPLOADDATA data = {};
        CopyInto(data.szPath, sizeof data.szPath, path.c_str());
        data.nMask = bMask ? 1 : 0;
        ASSERT_TRUE(m_Chips[nSheet].LoadBmp(data)) << path;
    }

    // The same pixels as a sheet of a memory canvas, in the palette's colours.
    cMemorySheet& PaintMemorySheet(cMemoryCanvas& memory, int32_t nSheet, int w, int h, const SHEETINDEX& index)
    {
        cMemorySheet& sheet = memory.AddSheet(nSheet, w, h);
        sheet.Paint(index);
        for (int n = 0; n < 256; n++)
            sheet.m_Colors[n] = static_cast<VIEWCOLOR>(m_Colors[n].r) | static_cast<VIEWCOLOR>(m_Colors[n].g) << 8 |
                                static_cast<VIEWCOLOR>(m_Colors[n].b) << 16;
        return sheet;
    }

    const std::vector<TESTRGB> m_Colors = SheetTestPalette();
    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = "";
    cGdiSurface m_Chips[CHIP_SURFACE_COUNT];
    std::vector<std::unique_ptr<cGdiSurface>> m_vNoExc;
};
