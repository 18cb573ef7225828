// The effect blits of both back ends over the portable pixel effects: the blit-built effects go
// through DDBltFast / DDBlt, the pixel effects through locked surfaces.
#include "tests/game/media/drawing/drawing_fixture.h"

#include "game/media/effects.h"

namespace {

TEST_P(cDrawingTest, WaveWithoutAmplitudeAndWholeSplitAreThePlainCopy)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    Paint(lpDest, kBack);
    ASSERT_EQ(DDBltFast(lpDest, 5, 7, 64, 32, &m_table[ROW_SHEET], 0, 0, 1), DD_OK);
    const std::vector<uint32_t> plain = Read(lpDest);
    Paint(lpDest, kBack);
    DDWaveBlt(lpDest, 5, 7, 64, 32, 3, 0.0, 45, &m_table[ROW_SHEET], 0, 0, 1, 0);
    EXPECT_EQ(Read(lpDest), plain);
    Paint(lpDest, kBack);
    DDWaveBlt(lpDest, 5, 7, 64, 32, 1, 0.0, 10, &m_table[ROW_SHEET], 0, 0, 1, 1);
    EXPECT_EQ(Read(lpDest), plain);
    Paint(lpDest, kBack);
    DDSplitBlt(lpDest, 5, 7, 64, 32, 0, 9, &m_table[ROW_SHEET], 0, 0, 1, 0);
    EXPECT_EQ(Read(lpDest), plain);
    // A burst of radius 0 and a turn at step 0 also draw the image whole.
    Paint(lpDest, kBack);
    DDBurstBlt(lpDest, 5, 7, 32, 32, &m_table[ROW_SHEET], 0, 0, 0, 1);
    const std::vector<uint32_t> burst = Read(lpDest);
    const int W = lpDest->nWidth;
    EXPECT_EQ(burst[(7 + 20) * W + 5 + 20], Rgb(SheetColor(20, 20)));
    // The turn at step 0 shows the front image at full width; at step 8 (inset 8) it is narrowed.
    Paint(lpDest, kBack);
    EXPECT_EQ(DDTurnBlt(lpDest, 5, 7, 64, 32, &m_table[ROW_SHEET], 0, 0, &m_table[ROW_BOX], 0, 0, 64, 32, 1, 0, 0),
              DD_OK);
    EXPECT_EQ(Read(lpDest), plain);
    Paint(lpDest, kBack);
    DDTurnBlt(lpDest, 5, 7, 64, 32, &m_table[ROW_SHEET], 0, 0, &m_table[ROW_BOX], 0, 0, 64, 32, 1, 8, 0);
    EXPECT_EQ(InkBox(Read(lpDest), W, kBack, 0, 0, W, lpDest->nHeight).Text(), "(13,7)-(61,39)");
    // A wave with an amplitude moves the rows.
    Paint(lpDest, kBack);
    DDWaveBlt(lpDest, 20, 7, 64, 32, 1, 10.0, 0, &m_table[ROW_SHEET], 0, 0, 1, 0);
    EXPECT_NE(Read(lpDest), plain);
}

TEST_P(cDrawingTest, CircleRowsAndRotationAtZero)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    const int W = lpDest->nWidth;
    Paint(lpDest, kBack);
    DDCircleBlt(lpDest, 50, 50, 100, 100, 1, &m_table[ROW_BOX], 50, 50, 0);
    EXPECT_EQ(Read(lpDest), std::vector<uint32_t>(static_cast<size_t>(W * lpDest->nHeight), kBack))
        << "radius 1 draws nothing";
    DDCircleBlt(lpDest, 50, 50, 100, 100, 5, &m_table[ROW_BOX], 50, 50, 0);
    std::vector<uint32_t> v = Read(lpDest);
    EXPECT_EQ(InkBox(v, W, kBack, 0, 0, W, lpDest->nHeight).Text(), "(46,46)-(54,55)");

    // Angle 0 with the pivot at the centre puts the rectangle's top-left at (dcx - cx, dcy - cy).
    Paint(lpDest, kBack);
    ASSERT_TRUE(DDRotationBlt(lpDest, 100, 60, 64, 32, 32, 16, 0, &m_table[ROW_SHEET], 0, 0, 1));
    v = Read(lpDest);
    EXPECT_EQ(v[44 * W + 68], Rgb(SheetColor(0, 0)));
    EXPECT_EQ(v[(44 + 20) * W + 68 + 30], Rgb(SheetColor(30, 20)));
    EXPECT_EQ(v[(44 + 3) * W + 68 + 3], kBack) << "transparent pixel";
    // 180 degrees turns it about the pivot.
    Paint(lpDest, kBack);
    ASSERT_TRUE(DDRotationBlt(lpDest, 100, 60, 64, 32, 32, 16, 180, &m_table[ROW_SHEET], 0, 0, 1));
    v = Read(lpDest);
    const INKBOX box = InkBox(v, W, kBack, 0, 0, W, lpDest->nHeight);
    EXPECT_NEAR(box.l, 68, 1) << box.Text();
    EXPECT_NEAR(box.r, 132, 1) << box.Text();
}

TEST_P(cDrawingTest, PixelEffectsThroughLockedSurfaces)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    const int W = lpDest->nWidth;
    // Mosaic of cell 1 copies the colours.
    Paint(lpDest, kBack);
    ASSERT_TRUE(DDMosaic(lpDest, 0, 0, 64, 32, 1, &m_table[ROW_BOX], 0, 0, 0));
    std::vector<uint32_t> v = Read(lpDest);
    EXPECT_EQ(v[10 * W + 10], Rgb(kBoxColor));
    EXPECT_EQ(v[10 * W + 64], kBack);
    EXPECT_TRUE(DDMosaic(lpDest, 0, 0, 64, 32, 0, &m_table[ROW_BOX], 0, 0, 0)) << "cell 0: nothing to do";
    // A blur of a single colour keeps the colour.
    Paint(lpDest, kBack);
    ASSERT_TRUE(DDBlur(lpDest, 0, 0, 40, 40, 2, 2, &m_table[ROW_BOX], 0, 0, 0));
    EXPECT_EQ(Read(lpDest)[20 * W + 20], Rgb(kBoxColor));
    // Half over white.
    Paint(lpDest, 0xFFFFFF);
    ASSERT_TRUE(DDHalfBlend(lpDest, 0, 0, 20, 20, &m_table[ROW_BOX], 0, 0, 1, g_HalfBlendTable));
    const uint32_t p = Read(lpDest)[5 * W + 5];
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), (255 + kBoxColor.r) / 2, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), (255 + kBoxColor.b) / 2, 1);
    // One halving step toward palette colour 5 (5, 250, 35); Direct3D's factor 128 of 255 comes
    // within a step of it, and from level 5 on it draws the colour itself.
    Paint(lpDest, kBack);
    ASSERT_TRUE(DDHalfBlend_SimpleColor(lpDest, 0, 0, 20, 20, &m_table[ROW_BOX], 0, 0, 1, g_PaletteWork,
                                        g_HalfBlendTable, 5, 1));
    const uint32_t q = Read(lpDest)[5 * W + 5];
    EXPECT_NEAR(static_cast<int>(q >> 16), (kBoxColor.r + 5) / 2, 1) << std::hex << q;
    EXPECT_NEAR(static_cast<int>((q >> 8) & 0xFF), (kBoxColor.g + 250) / 2, 1) << std::hex << q;
    EXPECT_NEAR(static_cast<int>(q & 0xFF), (kBoxColor.b + 35) / 2, 1) << std::hex << q;
    EXPECT_EQ(Read(lpDest)[5 * W + 25], kBack);
    if (Direct3D()) {
        ASSERT_TRUE(DDHalfBlend_SimpleColor(lpDest, 0, 0, 20, 20, &m_table[ROW_BOX], 0, 0, 1, g_PaletteWork,
                                            g_HalfBlendTable, 5, 6));
        EXPECT_EQ(Read(lpDest)[5 * W + 5], Rgb(PaletteColor(5)));
    }
    // A lens of depth 0 repeats the pixel at its centre; a radius of 0 is no lens.
    Paint(lpDest, kBack);
    ASSERT_TRUE(DDLensBlt(lpDest, 50, 50, 10, 0, &m_table[ROW_SHEET], 20, 20, 0));
    EXPECT_EQ(Read(lpDest)[52 * W + 53], Rgb(SheetColor(20, 20)));
    EXPECT_FALSE(DDLensBlt(lpDest, 50, 50, 0, 0, &m_table[ROW_SHEET], 20, 20, 0));
    // The blend table is read only by 8-bit DirectDraw screens.
    EXPECT_EQ(DDLoadBlendTable(g_HalfBlendTable, "bmp\\hbt\\hbt0.dat"), Direct3D() == 1);
}

}  // namespace
