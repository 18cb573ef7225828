// The result panel and a ranking list drawn by the real screen layer with the Game's standard font
// under Wine, in both back ends, read back by pixels: the window box covers exactly its size, the
// marker shows the cursor graphic of bmp\Accessory.bmp, and the values of a list end on one column.
#include "base/platform.h"
#include "game/media/blit.h"
#include "game/media/fill.h"
#include "game/media/font.h"
#include "game/media/lock.h"
#include "game/media/palette.h"
#include "game/media/screen.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/game_globals.h"
#include "game/stage/end/result_panel.h"
#include "game/stage/end/text_panel.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/game/stage/hidden_screen.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const int kW = 640, kH = 480;
const uint32_t kGrey = 0x404040;
const TESTRGB kBox = {30, 60, 90};
const TESTRGB kCursor = {200, 180, 20};
const TESTRGB kAround = {20, 200, 60};

uint32_t Rgb(TESTRGB c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

TESTRGB PaletteColor(int i)
{
    if (i == 0) return {255, 0, 255};
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 7) & 255)};
}

// Ink of a w-wide image that differs from the background inside (x0, y0)-(x1, y1): its bounds.
struct BOUNDS {
    int l = 1 << 30, t = 1 << 30, r = -1, b = -1;
    bool Empty() const { return r < l; }
};
BOUNDS InkBounds(const std::vector<uint32_t>& v, uint32_t dwBack, int x0, int y0, int x1, int y1)
{
    BOUNDS k;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            if (v[static_cast<size_t>(y) * kW + x] != dwBack) {
                k.l = std::min(k.l, x);
                k.t = std::min(k.t, y);
                k.r = std::max(k.r, x);
                k.b = std::max(k.b, y);
            }
    return k;
}

class RankingScreen : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof(m_szOldDir), m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        CreateDirectoryA("bmp", nullptr);
        std::vector<TESTRGB> colors;
        for (int i = 0; i < 256; i++) colors.push_back(PaletteColor(i));
        WriteBmp8("bmp\\Palette.bmp", 16, 24, colors,
                  [](int x, int y) { return static_cast<uint8_t>(y < 8 ? 0 : 16 * (y - 8) + x); });
        WriteBmp24("bmp\\Window.bmp", 320, 400, [](int, int) { return kBox; });
        WriteBmp24("bmp\\Accessory.bmp", 64, 64, [](int x, int y) {
            return x >= 16 && x < 32 && y >= 48 ? kCursor : kAround;
        });
        ASSERT_TRUE(m_screen.Open("TsRankingScreenTest", GetParam()));
        ASSERT_TRUE(DDLoadPaletteFromFile(g_Palette, "bmp\\Palette.bmp", 1));
        std::memcpy(g_PaletteWork, g_Palette, sizeof(g_Palette));
        ASSERT_EQ(DDSetTransmit("bmp\\Palette.bmp"), 1);
        const int rows[] = {45, 49};
        ASSERT_TRUE(DDLoadSurfaces(g_StdSurfaces, rows, 2));
        ASSERT_EQ(CreateFonts(g_Fonts, g_FontTable, GAME_FONT_COUNT), 1);
        ASSERT_EQ(DDFillSurface_UnPal(&BackBuffer, 0, 0, kW, kH, kGrey | (GetParam() ? 0xFF000000u : 0u)), DD_OK);
    }
    void TearDown() override
    {
        for (cFont& f : g_Fonts) f.Release();
        DDReleaseSurface(&g_StdSurfaces[45]);
        DDReleaseSurface(&g_StdSurfaces[49]);
        m_screen.Close();
        EXPECT_TRUE(m_hooks.boxes.empty()) << m_hooks.boxes[0].text;
        SetCurrentDirectoryA(m_szOldDir);
    }
    static uint32_t At(const std::vector<uint32_t>& v, int x, int y) { return v[static_cast<size_t>(y) * kW + x]; }

    cHookRecorder m_hooks;
    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = {};
    cHiddenScreen m_screen;
};

INSTANTIATE_TEST_SUITE_P(BothBackEnds, RankingScreen, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

TEST_P(RankingScreen, ResultPanelBoxTextAndMarker)
{
    RESULTLINES lines = {{0, 0, 8345, 0, 0}, {0, 0, 1, 0, 0}, {"スコア", "残り時間", "クリア時間", "残りHP", "残りSP"}};
    TEXTPANEL panel;
    ResultPanelLayout(336, 224, lines, cVector<int32_t>{-1, -1, 0, -1, -1}, panel);
    DrawTextPanel(panel);
    const std::vector<uint32_t> v = ShownPixels();
    ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
    // The box image covers (336, 224) 256 x 16, its one-dot frame lies around it, nothing else is
    // drawn.
    const BOUNDS all = InkBounds(v, kGrey, 0, 0, kW, kH);
    EXPECT_EQ(all.l, 336 - 1);
    EXPECT_EQ(all.t, 224 - 1);
    EXPECT_EQ(all.r, 336 + 256);
    EXPECT_EQ(all.b, 224 + 16);
    EXPECT_EQ(At(v, 336 + 255, 224 + 15), Rgb(kBox));
    EXPECT_EQ(At(v, 336 + 256, 224 + 15), Rgb(PaletteColor(240)));
    EXPECT_EQ(At(v, 336 + 255, 224 + 16), Rgb(PaletteColor(240)));
    // The marker: the cursor graphic at the line's left edge (inside the frame).
    EXPECT_EQ(At(v, 336 + 8, 224 + 8), Rgb(kCursor));
    EXPECT_EQ(At(v, 336 + 14, 224 + 14), Rgb(kCursor));
    // The name after the marker and the time at x + 32 + 16 x 5 are written over the box.
    const BOUNDS name = InkBounds(v, Rgb(kBox), 352, 226, 352 + 80, 238);
    EXPECT_FALSE(name.Empty());
    const BOUNDS time = InkBounds(v, Rgb(kBox), 336 + 112, 226, 336 + 250, 238);
    ASSERT_FALSE(time.Empty());
    EXPECT_GE(time.l, 336 + 112);
    EXPECT_LE(time.r, 336 + 112 + 8 * 16);
}

TEST_P(RankingScreen, ListBoxAndValuesEndOnOneColumn)
{
    cRanking list;
    list.Insert("aaa", 1234);
    list.Insert("bb", 56);
    TEXTPANEL panel;
    RankingListLayout(list, 20, 10, 0, "スコア", nullptr, 1, panel);
    DrawTextPanel(panel);
    const std::vector<uint32_t> v = ShownPixels();
    ASSERT_EQ(v.size(), static_cast<size_t>(kW * kH));
    const BOUNDS all = InkBounds(v, kGrey, 0, 0, kW, kH);
    // The box at (21, 11) 270 x 350 with its frame around it; the title starts at (20, 10).
    EXPECT_EQ(all.r, 21 + 270);
    EXPECT_EQ(all.b, 11 + 350);
    EXPECT_EQ(At(v, 21 + 269, 11 + 349), Rgb(kBox));
    EXPECT_EQ(At(v, 21 + 270, 11 + 349), Rgb(PaletteColor(240)));
    EXPECT_EQ(At(v, 21 + 269, 11 + 350), Rgb(PaletteColor(240)));
    // The marker beside place 1 (second row).
    EXPECT_EQ(At(v, 20 + 8, 10 + 32 + 8), Rgb(kCursor));
    // Values of place 0 and place 1 (rows at y + 16 and y + 32) end on one column, the shorter
    // one starting two cells later.
    const BOUNDS a = InkBounds(v, Rgb(kBox), 20 + 130, 10 + 16 + 1, 20 + 260, 10 + 32 - 1);
    const BOUNDS b = InkBounds(v, Rgb(kBox), 20 + 130, 10 + 32 + 1, 20 + 260, 10 + 48 - 1);
    ASSERT_FALSE(a.Empty());
    ASSERT_FALSE(b.Empty());
    EXPECT_NEAR(a.r, b.r, 3);
    EXPECT_NEAR(b.l - a.l, 32, 4);
    EXPECT_LE(a.r, 20 + 16 * 13);
    EXPECT_GT(a.r, 20 + 16 * 12);
}

}  // namespace
