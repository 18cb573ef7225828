// The stage view drawn through the Editor's canvas on real GDI surfaces and through the memory
// canvas of the native tests from the same sheets: the two pictures agree pixel for pixel, so
// the native view tests read what the Editor shows.
#include "editor/shell/gdi_canvas.h"

#include "base/draw_colors.h"
#include "editor/shell/stage_view.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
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

uint8_t SheetIndex(int nSheet, int x, int y)
{
    if ((x + y) % 13 == 0) return 0;
    return static_cast<uint8_t>(1 + (nSheet * 31 + x / 16 * 7 + y / 16 * 3 + x % 5) % 250);
}

VIEWCOLOR GdiPixel(const cGdiSurface& s, int x, int y)
{
    const uint8_t* p = s.m_lpBits + static_cast<size_t>(y) * static_cast<size_t>(s.Stride()) + static_cast<size_t>(x) * 4;
    return static_cast<VIEWCOLOR>(p[2]) | static_cast<VIEWCOLOR>(p[1]) << 8 | static_cast<VIEWCOLOR>(p[0]) << 16;
}

class GdiCanvasTest : public ::testing::Test {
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
        struct {
            int nSheet, w, h, bMask;
        } const sheets[] = {{CHIP_BLOCK, 256, 480, 0}, {CHIP_ITEM_MINI, 256, 240, 1}, {CHIP_MARK, 256, 480, 1}};
        for (const auto& s : sheets) {
            const std::string path = "Sheet" + std::to_string(s.nSheet) + ".bmp";
            const int nSheet = s.nSheet;
            WriteBmp8(path, s.w, s.h, colors, [nSheet](int x, int y) { return SheetIndex(nSheet, x, y); });
            BITMAPLOADDATA data = {};
            CopyInto(data.szPath, sizeof data.szPath, path.c_str());
            data.nMask = s.bMask;
            ASSERT_TRUE(m_Chips[s.nSheet].LoadBmp(data)) << path;
            cMemorySheet& sheet = m_Memory.AddSheet(s.nSheet, s.w, s.h);
            sheet.Paint([nSheet](int32_t x, int32_t y) { return SheetIndex(nSheet, x, y); });
            for (int n = 0; n < 256; n++)
                sheet.m_Colors[n] = static_cast<VIEWCOLOR>(colors[n].r) | static_cast<VIEWCOLOR>(colors[n].g) << 8 |
                                    static_cast<VIEWCOLOR>(colors[n].b) << 16;
        }
        ASSERT_TRUE(m_Target.Create(640, 480, 32, 0));
        m_Stage.SetDefault();
        ASSERT_EQ(m_Stage.SetSize(40, 30, 0, 0), 1);
        m_State.Reset();
        m_State.m_bStageOpen = 1;
    }
    void TearDown() override
    {
        g_EdDatabase.m_vBmp_CharaExc = m_vSavedExc;
        SetCurrentDirectoryA(m_szOldDir);
    }

    // Both canvases draw the view; the pixels that differ, described (at most ten).
    std::vector<std::string> Differences(const STAGEVIEWDRAW& draw)
    {
        {
            cGdiCanvas canvas(m_Target, m_Chips, m_vNoExc);
            DrawStageView(canvas, draw);
        }
        GdiFlush();
        DrawStageView(m_Memory, draw);
        std::vector<std::string> differences;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                const VIEWCOLOR g = GdiPixel(m_Target, x, y), m = m_Memory.Pixel(x, y);
                if (g != m && differences.size() < 10)
                    differences.push_back(std::to_string(x) + "," + std::to_string(y) + ": GDI " + std::to_string(g) +
                                          " memory " + std::to_string(m));
            }
        return differences;
    }

    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = "";
    cGdiSurface m_Chips[CHIP_SURFACE_COUNT];
    std::vector<std::unique_ptr<cGdiSurface>> m_vNoExc;
    cGdiSurface m_Target;
    cMemoryCanvas m_Memory{640, 480};
    cEdStage m_Stage;
    cStageEditState m_State;
    cVector<cEdBmp_CharaExc> m_vSavedExc = g_EdDatabase.m_vBmp_CharaExc;
};

TEST_F(GdiCanvasTest, LayersLinesAndGridMatchTheMemoryCanvas)
{
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 40; x++) {
            cEdBlock& block = m_Stage.m_vBlock[m_Stage.CellIndex(x, y)];
            block.m_nGraphic = static_cast<int16_t>((x * 3 + y) % 120);
            block.m_nMarkShow = (x + y) % 3 == 0;
            block.m_nMark = static_cast<int16_t>(x % 7);
            cEdItem& item = m_Stage.m_vItem[m_Stage.CellIndex(x, y)];
            item.m_nGraphicKind = 2;
            item.m_nGraphic = static_cast<int16_t>((x + y) % 5 == 0 ? 1 + x : 0);
        }
    m_Stage.m_bLimitLeft = m_Stage.m_bLimitTop = 1;
    m_Stage.m_nLimitLeft = 3;
    m_Stage.m_nLimitTop = 4;
    m_State.m_nCursorX = 39;  // the tool outline off the view
    EXPECT_EQ(Differences({&m_Stage, &m_State, {640, 480, 2, 1}, false}), std::vector<std::string>());
}

TEST_F(GdiCanvasTest, ToolOutlinesMatchTheMemoryCanvas)
{
    m_State.m_nCursorX = 5;
    m_State.m_nCursorY = 4;
    m_State.m_nPenMode = PEN_NORMAL;
    m_State.m_nBrushWidth = 2;
    m_State.m_nBrushHeight = 3;
    EXPECT_EQ(Differences({&m_Stage, &m_State, {640, 480, 1, 1}, false}), std::vector<std::string>());
    m_State.m_nPenMode = PEN_MODE_RANGE;
    m_State.m_bDragging = 1;
    m_State.m_nRangeStartX = 9;
    m_State.m_nRangeStartY = 1;
    EXPECT_EQ(Differences({&m_Stage, &m_State, {640, 480, 1, 1}, false}), std::vector<std::string>());
}

TEST_F(GdiCanvasTest, CharacterExceptionSurfacesMatchTheMemoryCanvas)
{
    // Entry 1 loaded (stored and mirrored surfaces), entry 2 without a bitmap.
    g_EdDatabase.m_vBmp_CharaExc.assign(3, cEdBmp_CharaExc());
    const std::vector<TESTRGB> colors = Palette();
    WriteBmp8("Exc.bmp", 512, 64, colors, [](int x, int y) { return SheetIndex(40, x, y); });
    for (int i = 0; i < 6; i++) m_vNoExc.emplace_back(new cGdiSurface);
    for (int k : {2, 3}) {
        BITMAPLOADDATA data = {};
        CopyInto(data.szPath, sizeof data.szPath, "Exc.bmp");
        data.nBitCount = 8;
        data.nMask = 1;
        data.nMirrorWidth = k == 3 ? 32 : 0;
        ASSERT_TRUE(m_vNoExc[k]->LoadBmp(data));
        cMemorySheet& sheet = m_Memory.AddSheet(CharaExcSheet(k), 512, 64);
        // The mirrored surface turns each 32-dot cell around.
        sheet.Paint([k](int32_t x, int32_t y) { return SheetIndex(40, k == 3 ? x / 32 * 32 + 31 - x % 32 : x, y); });
        for (int n = 0; n < 256; n++)
            sheet.m_Colors[n] = static_cast<VIEWCOLOR>(colors[n].r) | static_cast<VIEWCOLOR>(colors[n].g) << 8 |
                                static_cast<VIEWCOLOR>(colors[n].b) << 16;
    }
    for (int x = 0; x < 8; x++) {
        cEdChara& chara = m_Stage.m_vChara[m_Stage.CellIndex(x, 1)];
        chara.m_nGraphicKind = 4;
        chara.m_nGraphic = static_cast<int16_t>(x < 6 ? 1 : 2);
        chara.m_nGraphicShift = static_cast<int16_t>(x % 3 + 17);  // cells 17 .. 19, on the second row
        chara.m_bFaceRight = static_cast<int8_t>(x % 2);
    }
    m_State.m_nCursorX = 39;
    EXPECT_EQ(Differences({&m_Stage, &m_State, {640, 480, 0, 0}, false}), std::vector<std::string>());
    // Both facings drew something; the entry without a bitmap nothing.
    EXPECT_NE(GdiPixel(m_Target, 8, 32 + 22), 0u);
    EXPECT_NE(GdiPixel(m_Target, 32 + 8, 32 + 22), 0u);
    EXPECT_EQ(GdiPixel(m_Target, 6 * 32 + 8, 32 + 22), 0u);
}

}  // namespace
