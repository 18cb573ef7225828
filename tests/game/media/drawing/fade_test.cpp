// The screen fades in both back ends, step by step, read back from the back buffer.
#include "tests/game/media/drawing/drawing_fixture.h"

#include "game/media/fade.h"

#include <cmath>

namespace {

const uint32_t kWhite = 0xFFFFFF;

uint32_t Grey(int v) { return (static_cast<uint32_t>(v) << 16) | (static_cast<uint32_t>(v) << 8) | static_cast<uint32_t>(v); }

// Each frame draws white and then calls the fade: the back buffer shows the fade's brightness.
TEST_P(cDrawingTest, FadeInAndOutStepByStep)
{
    const int kIn[] = {255, 211, 168, 128, 92, 60, 35, 16, 4, 0};      // Direct3D alphas
    const int kLevels[] = {0, 44, 87, 127, 164, 196, 221, 240, 252, 256};  // DirectDraw levels
    for (int bIn = 1; bIn >= 0; bIn--) {
        for (int i = 0; i < 10; i++) {
            Paint(&BackBuffer, kWhite);
            const uint8_t bDone = bIn ? DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, 10.0, g_Palette, 0)
                                      : DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, 10.0, g_Palette, 0);
            EXPECT_EQ(bDone, i == 9 ? 1 : 0) << (bIn ? "in " : "out ") << i;
            const int k = bIn ? i : 9 - i;
            const uint32_t p = Read(&BackBuffer)[240 * 640 + 320];
            const int nRed = static_cast<int>((p >> 16) & 0xFF);
            if (Direct3D()) {
                // White under black of alpha a: 255 x (255 - a) / 255.
                EXPECT_NEAR(nRed, 255 - kIn[k], 1) << (bIn ? "in " : "out ") << i;
            } else {
                EXPECT_EQ(p, Grey((255 * kLevels[k]) >> 8)) << (bIn ? "in " : "out ") << i;
            }
        }
    }
    // The skip flag draws the end state and completes on the same call.
    Paint(&BackBuffer, kWhite);
    EXPECT_EQ(DDFadeOut(g_PaletteWork, 0, 255, 0, 0, 0, 10.0, g_Palette, 1), 1);
    EXPECT_EQ(Read(&BackBuffer)[0], 0u);
    Paint(&BackBuffer, kWhite);
    EXPECT_EQ(DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, 10.0, g_Palette, 1), 1);
    EXPECT_EQ(Read(&BackBuffer)[0], kWhite);
}

// DirectDraw at 32 bits fades the frame it found on the first call: later drawing is not shown.
TEST_P(cDrawingTest, DirectDrawFadeWorksFromItsSnapshot)
{
    if (Direct3D()) GTEST_SKIP() << "DirectDraw only";
    Paint(&BackBuffer, kWhite);
    ASSERT_EQ(DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, 30.0, g_Palette, 0), 0);
    EXPECT_EQ(Read(&BackBuffer)[0], 0u) << "angle 0: black";
    Paint(&BackBuffer, 0x0000FF);
    ASSERT_EQ(DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, 30.0, g_Palette, 0), 0);
    EXPECT_EQ(Read(&BackBuffer)[0], Grey((255 * 127) >> 8)) << "30 degrees (level 127) of the white snapshot";
    // A fade toward another colour: level 0 shows the colour.
    EXPECT_EQ(DDFadeIn(g_PaletteWork, 0, 255, 0, 0, 0, 30.0, g_Palette, 1), 1);
    Paint(&BackBuffer, kWhite);
    ASSERT_EQ(DDFadeOut(g_PaletteWork, 0, 255, 200, 100, 50, 90.0, g_Palette, 0), 0);
    EXPECT_EQ(Read(&BackBuffer)[0], kWhite) << "90 degrees: the frame itself";
    ASSERT_EQ(DDFadeOut(g_PaletteWork, 0, 255, 200, 100, 50, 90.0, g_Palette, 0), 1);
    EXPECT_EQ(Read(&BackBuffer)[0], 0xC86432u) << "0 degrees: the fade colour";
}

}  // namespace
