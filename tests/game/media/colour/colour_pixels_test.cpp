// Colour fade of non-palette screens and the 8-bit bitmap copy with mirrored cells.
#include "game/media/colour/colour_pixels.h"
#include "tests/game/media/pixels/pixel_surface.h"

#include <gtest/gtest.h>

// Runs the level-based colour fade and the 8-bit bitmap copy on small in-memory surfaces and
// compares the resulting pixels with values worked out by hand. A test fills a source, passes the
// View() of its surfaces to the routine, then reads pixels back with Get or Pixels. Backgrounds
// get recognisable fill values so that a pixel that must stay untouched can be told from a written
// one, and PaddingIntact catches writes past the end of a row. Bitmap supplies the bottom-up input
// for the copy tests.
TEST(FadePixels, EndPointsAndMiddle32)
{
    cTestSurface src(5, 3, 32), dst(5, 3, 32);
    // The top bytes differ, 0x7F here and 0xAB in the destination, so the checks can tell a kept
    // destination byte from a copied source byte.
    src.FillWith([](int x, int y) { return 0x7F000000u | (uint32_t(x * 40) << 16) | (uint32_t(y * 50) << 8) | 200u; });
    dst.Fill(0xAB000000u);
    DDFadePixels(dst.View(), src.View(), 256, 10, 20, 30);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 5; x++) EXPECT_EQ(dst.Get(x, y), (src.Get(x, y) & 0xFFFFFF) | 0xAB000000u) << "byte 3 kept";
    DDFadePixels(dst.View(), src.View(), 0, 10, 20, 30);
    for (uint32_t v : dst.Pixels()) EXPECT_EQ(v, 0xAB0A141Eu);
    DDFadePixels(dst.View(), src.View(), 128, 0, 0, 0);
    // Source pixel (4, 2) is red 160, green 100, blue 200; level 128 toward black halves it to 80,
    // 50, 100.
    EXPECT_EQ(dst.Get(4, 2), 0xAB000000u | (80u << 16) | (50u << 8) | 100u);
    EXPECT_TRUE(dst.PaddingIntact());
}

TEST(FadePixels, EndPoints16)
{
    // Green has 6 bits in one format and 5 in the other, so both field widths are exercised.
    for (const DDPIXELFORMATDATA& f : {kPixelFormat565, kPixelFormat555}) {
        cTestSurface src(4, 2, 16, 0, f), dst(4, 2, 16, 0, f);
        src.FillWith([&](int x, int y) { return Pack16(f, x * 60, y * 200, 255); });
        DDFadePixels(dst.View(), src.View(), 256, 0, 0, 0);
        EXPECT_EQ(dst.Pixels(), src.Pixels()) << "level 256 keeps the snapshot";
        DDFadePixels(dst.View(), src.View(), 0, 255, 0, 255);
        for (uint32_t v : dst.Pixels()) EXPECT_EQ(v, Pack16(f, 255, 0, 255));
        EXPECT_TRUE(dst.PaddingIntact());
    }
}

TEST(FadePixels, SmallerSourceAndOtherDepths)
{
    cTestSurface src(2, 2, 32), dst(4, 4, 32);
    src.Fill(0x00FFFFFF);
    dst.Fill(0x11111111);
    DDFadePixels(dst.View(), src.View(), 256, 0, 0, 0);
    EXPECT_EQ(dst.Get(1, 1), 0x11FFFFFFu);
    EXPECT_EQ(dst.Get(2, 2), 0x11111111u) << "pixels without a source stay";
    cTestSurface s8(3, 3, 8), d8(3, 3, 8);
    d8.Fill(7);
    DDFadePixels(d8.View(), s8.View(), 0, 1, 2, 3);
    for (uint32_t v : d8.Pixels()) EXPECT_EQ(v, 7u) << "8 bits: nothing written";
}

namespace {
// A bottom-up 8-bit bitmap whose pixel (x, y from the top) holds x + 16 y + 1.
std::vector<uint8_t> Bitmap(int w, int h, int& nStride)
{
    // Rows are padded to a multiple of 4 bytes: width 7 gives a stride of 8, width 9 gives 12.
    nStride = (w + 3) & ~3;
    // Padding bytes hold 0xCC, so a copy that ignores the stride brings in wrong values.
    std::vector<uint8_t> bits(static_cast<size_t>(nStride) * h, 0xCC);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) bits[static_cast<size_t>(h - 1 - y) * nStride + x] = static_cast<uint8_t>(x + 16 * y + 1);
    return bits;
}
}  // namespace

TEST(CopyIndexedBitmap, PlainAndMirroredCells)
{
    int nStride;
    const int w = 7, h = 4;
    std::vector<uint8_t> bits = Bitmap(w, h, nStride);
    cTestSurface plain(w, h, 8);
    DDCopyIndexedBitmap(plain.View(), bits.data(), nStride, w, h, 0, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) EXPECT_EQ(plain.Get(x, y), uint32_t(x + 16 * y + 1));

    // Cells of 3 columns: 0 1 2 | 3 4 5 | 6 -> 2 1 0 | 5 4 3 | (6 would land beyond the width)
    cTestSurface mirrored(w, h, 8);
    DDCopyIndexedBitmap(mirrored.View(), bits.data(), nStride, w, h, 3, 0);
    // Column 0 shows source column 2, whose value is 3. Source column 6 would mirror to column 8,
    // so nothing lands in column 6 and it reads 0.
    const int expected[w] = {3, 2, 1, 6, 5, 4, 0};
    for (int x = 0; x < w; x++) EXPECT_EQ(mirrored.Get(x, 1), uint32_t(expected[x] ? expected[x] + 16 : 0)) << x;

    // Cells of 2 rows mirror vertically.
    cTestSurface vertical(w, h, 8);
    DDCopyIndexedBitmap(vertical.View(), bits.data(), nStride, w, h, 0, 2);
    // Rows 0 and 1 swap, as do rows 2 and 3: the top row shows source row 1 (1 + 16), row 2 shows
    // source row 3 (1 + 48).
    EXPECT_EQ(vertical.Get(0, 0), uint32_t(1 + 16));
    EXPECT_EQ(vertical.Get(0, 1), 1u);
    EXPECT_EQ(vertical.Get(0, 2), uint32_t(1 + 48));
    EXPECT_TRUE(mirrored.PaddingIntact());
}

TEST(CopyIndexedBitmap, SixtyFourByThirtyTwoWithCellWidth32)
{
    int nStride;
    std::vector<uint8_t> bits = Bitmap(64, 2, nStride);
    cTestSurface s(64, 2, 8);
    DDCopyIndexedBitmap(s.View(), bits.data(), nStride, 64, 2, 32, 0);
    for (int x = 0; x < 64; x++) {
        // The cell start plus the mirrored offset: x = 40 lies in the second cell at offset 8, so
        // it reads column 32 + 31 - 8 = 55.
        const int from = (x / 32) * 32 + 31 - x % 32;
        EXPECT_EQ(s.Get(x, 0), uint32_t((from + 1) & 0xFF)) << x;
    }
}

TEST(CopyIndexedBitmap, SurfaceSmallerThanBitmap)
{
    int nStride;
    std::vector<uint8_t> bits = Bitmap(9, 6, nStride);
    cTestSurface s(4, 3, 8);
    // The 9 x 6 bitmap overhangs the 4 x 3 surface on both axes while mirroring; the check is that
    // nothing spills into the padding.
    DDCopyIndexedBitmap(s.View(), bits.data(), nStride, 9, 6, 3, 2);
    EXPECT_TRUE(s.PaddingIntact());
    cTestSurface wide(4, 3, 32);
    wide.Fill(5);
    DDCopyIndexedBitmap(wide.View(), bits.data(), nStride, 9, 6, 0, 0);
    for (uint32_t v : wide.Pixels()) EXPECT_EQ(v, 5u) << "only 8-bit surfaces take palette indices";
}
