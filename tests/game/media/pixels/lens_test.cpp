// The lens on locked pixels.
#include <gtest/gtest.h>

#include "game/media/pixels/circle_lens.h"
#include "tests/game/media/pixels/pixel_surface.h"

namespace {
// A source whose pixels name their own position (never 0, the transparent value).
uint32_t Where(int x, int y) { return 0x10000u | static_cast<uint32_t>(y << 8 | x); }
}  // namespace

TEST(LensPixels, DepthZeroFillsTheDiscWithTheCentre) {
  cTestSurface src(20, 20, 32), dst(20, 20, 32);
  src.FillWith(Where);
  dst.Fill(1);
  ASSERT_TRUE(LensPixels(dst.View(), 10, 10, 3, 0, src.View(), 8, 9, 640, 480));
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j) {
      uint32_t expect = 1;
      if (i * i + j * j == 9) expect = Where(8 + j, 9 + i);  // the rim copies itself
      else if (i * i + j * j < 9) expect = Where(8, 9);
      EXPECT_EQ(dst.Get(10 + j, 10 + i), expect) << j << "," << i;
    }
}

TEST(LensPixels, OffsetsRoundByAddingAHalfAndTruncatingTowardZero) {
  // Radius 4, depth 3: R = 5. Along the centre row the offsets j x 3 / sqrt(25 - j^2) + 0.5 are
  // -3.5, -1.75, -0.81, -0.11, 0.5, 1.11, 1.81, 2.75, 4.5, which truncate toward zero.
  cTestSurface src(20, 20, 16), dst(20, 20, 16);
  src.FillWith([](int x, int) { return static_cast<uint32_t>(100 + x); });
  ASSERT_TRUE(LensPixels(dst.View(), 10, 5, 4, 3, src.View(), 10, 5, 640, 480));
  const int offsets[9] = {-3, -1, 0, 0, 0, 1, 1, 2, 4};
  for (int j = -4; j <= 4; ++j) EXPECT_EQ(dst.Get(10 + j, 5), 110u + offsets[j + 4]) << j;
}

TEST(LensPixels, NoLensAndTransparentAndFarSourcePoints) {
  int64_t R = 0;
  EXPECT_FALSE(LensOuterRadius(-1, 3, R));
  EXPECT_FALSE(LensOuterRadius(3, -1, R));
  EXPECT_FALSE(LensOuterRadius(0, 0, R));
  EXPECT_FALSE(LensOuterRadius(1, 10, R));  // sqrt(101) truncates to 10, not above the depth
  EXPECT_FALSE(LensOuterRadius(2, 10, R));  // sqrt(104) also truncates to 10
  ASSERT_TRUE(LensOuterRadius(5, 10, R));   // sqrt(125)
  EXPECT_EQ(R, 11);

  cTestSurface src(8, 8, 8, 4), dst(8, 8, 8, 4);
  EXPECT_FALSE(LensPixels(dst.View(), 4, 4, 1, 10, src.View(), 4, 4, 640, 480));
  // Transparent source pixels are never drawn.
  src.Fill(4);
  dst.Fill(9);
  EXPECT_TRUE(LensPixels(dst.View(), 4, 4, 3, 1, src.View(), 4, 4, 640, 480));
  EXPECT_EQ(dst.Pixels(), std::vector<uint32_t>(64, 9));

  // Source points beyond the screen size are left undrawn although the source is larger; beyond
  // the source surface likewise although the screen is larger.
  src.Fill(6);
  EXPECT_TRUE(LensPixels(dst.View(), 4, 4, 3, 0, src.View(), 5, 5, 5, 5));
  EXPECT_EQ(dst.Get(4, 4), 9u);  // the centre samples (5, 5), outside a 5 x 5 screen
  EXPECT_EQ(dst.Get(1, 4), 9u);  // the rim point (-3, 0) samples (2, 5), outside it too
  EXPECT_TRUE(LensPixels(dst.View(), 4, 4, 3, 0, src.View(), 7, 5, 640, 480));
  EXPECT_EQ(dst.Get(4, 4), 6u);  // (7, 5)
  EXPECT_EQ(dst.Get(1, 4), 6u);  // (4, 5)
  EXPECT_EQ(dst.Get(7, 4), 9u);  // (10, 5): beyond the 8-wide source
}

TEST(LensPixels, DiscsOutsideEitherSurfaceStayInside) {
  for (int bits : {8, 16, 32}) {
    cTestSurface s(6, 5, bits, 1), d(7, 6, bits, 1);
    s.FillWith([](int x, int y) { return static_cast<uint32_t>(2 + x + 6 * y); });
    const int pos[] = {-100000, -9, -2, 0, 3, 6, 8, 1000000};
    for (int p : pos)
      for (int r : {1, 3, 10, 50})
        for (int m : {0, 1, 4, 60}) {
          LensPixels(d.View(), p, 3, r, m, s.View(), -p, p, 640, 480);
          LensPixels(d.View(), 2, p, r, m, s.View(), p, 2, 1 << 30, 1 << 30);
        }
    EXPECT_TRUE(d.PaddingIntact()) << bits;
  }
}
