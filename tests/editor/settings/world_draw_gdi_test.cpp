// The world map view and the chip palette drawn through the Editor's canvas on real GDI surfaces
// and through the memory canvas of the native tests from the same sheets: the pictures agree pixel
// for pixel (the filled background included), and a world number is written as glyphs where the
// memory canvas records it.
#include "editor/settings/world_draw.h"

#include "base/draw_colors.h"
#include "editor/settings/world_edit_state.h"
#include "editor/shell/gdi_canvas.h"
#include "model/worldmap/worldmap.h"
#include "tests/editor/shell/core/memory_canvas.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Index 0 is black and transparent, 255 white; every other colour distinct and not black.
std::vector<TESTRGB> Palette()
{
    std::vector<TESTRGB> colors(256);
    for (int i = 0; i < 256; i++)
        colors[i] = TESTRGB{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 7) & 255)};
    colors[0] = TESTRGB{0, 0, 0};
    colors[255] = TESTRGB{255, 255, 255};
    return colors;
}

// Sheet pixels: transparent dots here and there, otherwise varied within each 16-dot block. The
// event sheet, shown at half size, is made of 2 x 2 blocks: which dot of a block a shrinking copy
// keeps is the platform's choice (Wine keeps the second, the memory canvas the first).
uint8_t SheetIndex(int nSheet, int x, int y)
{
    if (nSheet == CHIP_WORLD_EVENT) {
        x = x / 2 * 2;
        y = y / 2 * 2;
    }
    if ((x + y) % 11 == 0) return 0;
    return static_cast<uint8_t>(1 + (nSheet * 29 + x / 16 * 7 + y / 16 * 3 + x % 5 + y % 3) % 250);
}

VIEWCOLOR GdiPixel(const cGdiSurface& s, int x, int y)
{
    const uint8_t* p = s.m_lpBits + static_cast<size_t>(y) * static_cast<size_t>(s.Stride()) + static_cast<size_t>(x) * 4;
    return static_cast<VIEWCOLOR>(p[2]) | static_cast<VIEWCOLOR>(p[1]) << 8 | static_cast<VIEWCOLOR>(p[0]) << 16;
}

class WorldDrawGdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof m_szOldDir, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        const std::vector<TESTRGB> colors = Palette();
        WriteBmp8("Palette.bmp", 16, 16, colors, [](int x, int y) { return static_cast<uint8_t>(y * 16 + x); });
        ASSERT_TRUE(LoadProjectPalette("Palette.bmp"));
        SetTransparentRGB(0, 0, 0);
        SetMaskRGB(0, 0, 0);
        // The sheets as the Editor loads them: chips and events masked, the background picture not.
        struct {
            int nSheet, w, h, bMask;
        } const sheets[] = {{CHIP_WORLD_BACK, 320, 256, 0}, {CHIP_WORLD_CHIP, 160, 64, 1}, {CHIP_WORLD_EVENT, 64, 64, 1}};
        for (const auto& s : sheets) {
            const std::string path = "Sheet" + std::to_string(s.nSheet) + ".bmp";
            const int nSheet = s.nSheet;
            WriteBmp8(path, s.w, s.h, colors, [nSheet](int x, int y) { return SheetIndex(nSheet, x, y); });
            BITMAPLOADDATA data = {};
            CopyInto(data.szPath, sizeof data.szPath, path.c_str());
            data.nMask = s.bMask;
            ASSERT_TRUE(m_Chips[s.nSheet].LoadBmp(data)) << path;
            for (cMemoryCanvas* lpMemory : {&m_Memory, &m_PaletteMemory}) {
                cMemorySheet& sheet = lpMemory->AddSheet(s.nSheet, s.w, s.h);
                sheet.Paint([nSheet](int32_t x, int32_t y) { return SheetIndex(nSheet, x, y); });
                // Unmasked, index 0 is black like any other colour.
                sheet.m_nTransparent = s.bMask ? 0 : 255;
                for (int n = 0; n < 256; n++)
                    sheet.m_Colors[n] = static_cast<VIEWCOLOR>(colors[n].r) | static_cast<VIEWCOLOR>(colors[n].g) << 8 |
                                        static_cast<VIEWCOLOR>(colors[n].b) << 16;
            }
        }
        ASSERT_TRUE(m_Target.Create(320, 224, 32, 0));
        ASSERT_TRUE(m_PaletteTarget.Create(160, 64, 32, 0));
        m_Map.SetDefault();
        m_Map.m_nBackColor = 77;
        for (int32_t y = 0; y < m_Map.m_nHeight; y++)
            for (int32_t x = 0; x < m_Map.m_nWidth; x++) m_Map.m_CellList[x + (y << m_Map.m_nPitchShift)] = (3 * x + y) % 10;
        m_State.m_nBrushWidth = 2;
        m_State.m_nBrushHeight = 1;
    }
    void TearDown() override { SetCurrentDirectoryA(m_szOldDir); }

    // The pixels that differ between two pictures, described (at most ten), outside the box.
    template <class G, class M>
    static std::vector<std::string> Differences(int w, int h, G gdi, M memory, RECT skip = {0, 0, 0, 0})
    {
        std::vector<std::string> differences;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                if (x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom) continue;
                const VIEWCOLOR g = gdi(x, y), m = memory(x, y);
                if (g != m && differences.size() < 10)
                    differences.push_back(std::to_string(x) + "," + std::to_string(y) + ": GDI " + std::to_string(g) +
                                          " memory " + std::to_string(m));
            }
        return differences;
    }
    std::vector<std::string> ViewDifferences(const WORLDVIEWDRAW& view, RECT skip = {0, 0, 0, 0})
    {
        {
            cGdiCanvas canvas(m_Target, m_Chips, m_vNoExc);
            DrawWorldMapView(canvas, m_Map, m_State, view);
        }
        GdiFlush();
        m_Memory.ForgetTexts();
        DrawWorldMapView(m_Memory, m_Map, m_State, view);
        return Differences(
            320, 224, [&](int x, int y) { return GdiPixel(m_Target, x, y); },
            [&](int x, int y) { return m_Memory.Pixel(x, y); }, skip);
    }
    void PlaceEvent(int32_t x, int32_t y, int32_t nType, int32_t nWorldNo, int32_t nGraphic)
    {
        cEdWorldEvent event;
        event.m_PageList[0].m_nType = nType;
        event.m_PageList[0].m_nWorldNo = nWorldNo;
        event.m_PageList[0].m_nGraphic = nGraphic;
        m_Map.PutEvent(event, x, y);
    }

    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = "";
    cGdiSurface m_Chips[CHIP_SURFACE_COUNT];
    std::vector<std::unique_ptr<cGdiSurface>> m_vNoExc;
    cGdiSurface m_Target;
    cGdiSurface m_PaletteTarget;
    cMemoryCanvas m_Memory{320, 224};
    cMemoryCanvas m_PaletteMemory{160, 64};
    cEdWorldMap m_Map;
    std::unique_ptr<cWorldMapEditState> m_lpState{new cWorldMapEditState};
    cWorldMapEditState& m_State = *m_lpState;
};

// Colour, picture, chips, shrunk events with their frames, grid and both cursor frames, scrolled
// so that the picture and the map end inside the view.
TEST_F(WorldDrawGdiTest, ViewMatchesTheMemoryCanvas)
{
    PlaceEvent(9, 8, EVENT_WORLD, 0, 1);
    PlaceEvent(11, 9, EVENT_ROAD, 4, 0);
    PlaceEvent(13, 10, EVENT_WALL, 0, 5);  // a graphic row beyond the sheet: frame only
    m_Map.m_CellList[12 + (9 << m_Map.m_nPitchShift)] = 40;  // outside the chip list
    m_Map.m_ChipList[6].m_nGraphic = 12;                      // beyond the chip sheet
    for (int32_t bPicture : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "picture " << bPicture);
        m_Map.m_bBackPicture = bPicture;
        EXPECT_EQ(ViewDifferences({320, 224, 8, 7, 10, 9}), std::vector<std::string>());
        ASSERT_EQ(m_Map.SetSize(12, 10), 1);  // the map ends inside the view
        EXPECT_EQ(ViewDifferences({320, 224, 5, 4, 6, 5}), std::vector<std::string>());
        ASSERT_EQ(m_Map.SetSize(20, 15), 1);
    }
    m_State.m_bRangeMode = 1;
    m_State.m_bRangeDragging = 1;
    m_State.m_nRangeStartX = 14;
    m_State.m_nRangeStartY = 12;
    EXPECT_EQ(ViewDifferences({320, 224, 8, 7, 10, 9}), std::vector<std::string>());
}

// A world number is drawn as white glyphs at the place the memory canvas records; the rest of the
// view is the same on both.
TEST_F(WorldDrawGdiTest, WorldNumberIsWrittenWhereRecorded)
{
    PlaceEvent(2, 1, EVENT_WORLD, 23, 0);
    const RECT text = {2 * 32 + 15 - 8, 32 + 1, 3 * 32, 32 + 1 + 20};
    EXPECT_EQ(ViewDifferences({320, 224, 0, 0, 0, 0}, text), std::vector<std::string>());
    ASSERT_EQ(m_Memory.Texts().size(), 1u);
    EXPECT_EQ(m_Memory.Texts()[0].x, 2 * 32 + 15);
    int32_t nGlyphDots = 0;
    for (int y = text.top; y < text.bottom; y++)
        for (int x = text.left; x < text.right; x++)
            nGlyphDots += GdiPixel(m_Target, x, y) == 0xFFFFFF && m_Memory.Pixel(x, y) != 0xFFFFFF;
    EXPECT_GT(nGlyphDots, 0);
}

// Colour 53, the chips from the scroll row and the selection frame.
TEST_F(WorldDrawGdiTest, ChipPaletteMatchesTheMemoryCanvas)
{
    m_Map.m_ChipList.resize(8);
    m_Map.m_ChipList[2].m_nGraphic = 11;  // beyond the sheet
    for (int32_t nScrollRow : {0, 1}) {
        for (int32_t nSelected : {-1, 0, 7}) {
            SCOPED_TRACE(testing::Message() << "scroll row " << nScrollRow << " selected " << nSelected);
            {
                cGdiCanvas canvas(m_PaletteTarget, m_Chips, m_vNoExc);
                DrawChipPalette(canvas, m_Map, nScrollRow, nSelected);
            }
            GdiFlush();
            DrawChipPalette(m_PaletteMemory, m_Map, nScrollRow, nSelected);
            EXPECT_EQ(Differences(
                          160, 64, [&](int x, int y) { return GdiPixel(m_PaletteTarget, x, y); },
                          [&](int x, int y) { return m_PaletteMemory.Pixel(x, y); }),
                      std::vector<std::string>());
        }
    }
}

}  // namespace
