// Rotation on locked pixels.
#include <gtest/gtest.h>

#include "game/media/pixels/rotation.h"
#include "tests/game/media/pixels/pixel_surface.h"

// Checks the rotation from its factors up to whole pictures: the scaled sine and cosine, an
// unturned copy pixel by pixel, and quarter and half turns against drawn-out results. The last
// test sweeps positions, sizes and angles far outside both surfaces and looks only at the row
// padding. In the picture tests the destination is filled with a background value first, so an
// undrawn pixel can be told from a drawn one.
TEST(RotationFactors, SineAndCosineTimes1024) {
  struct CASE {
    int nAngle, nSin, nCos;
  } cases[] = {{0, 0, 1024},   {30, 511, 886}, {45, 724, 724},   {60, 886, 512},
               {90, 1024, 0},  {180, 0, -1024}, {-30, -511, 886}, {-90, -1024, 0}};
  // The expected values are cut toward zero, not rounded: 1024 * cos 30 is 886.8 and gives 886.
  // For -30 the sine is -511, the mirror of 511, where rounding down would give -512.
  for (const CASE& c : cases) {
    const DDROTATIONFACTORS f = RotationFactors(c.nAngle);
    EXPECT_EQ(f.nSin, c.nSin) << c.nAngle;
    EXPECT_EQ(f.nCos, c.nCos) << c.nAngle;
  }
}

TEST(RotatePixels, AngleZeroCopiesWithTheTopLeftAtCentreMinusPivot) {
  for (int bits : {8, 16, 32}) {
    SCOPED_TRACE(bits);
    const uint32_t key = 7;
    cTestSurface src(10, 8, bits, key), dst(12, 12, bits, key);
    // Pixels other than the key are at least 8, so none equals 7 by chance, and at most 16 * 7 + 9
    // + 8 = 129, so they fit 8 bits. The background 1 is not among them either.
    src.FillWith([](int x, int y) { return (x + y) % 3 == 0 ? 7u : static_cast<uint32_t>(16 * y + x + 8); });
    for (bool bKey : {false, true}) {
      dst.Fill(1);
      // Rectangle 4 x 3 at (2, 3) of the source, pivot (2, 1), drawn at (5, 6): top-left at (3, 5).
      RotatePixels(dst.View(), 5, 6, 4, 3, 2, 1, 0, src.View(), 2, 3, bKey);
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
          uint32_t expect = 1;
          if (x >= 3 && x < 7 && y >= 5 && y < 8) {
            const uint32_t s = src.Get(2 + x - 3, 3 + y - 5);
            // With the key on, a key pixel leaves the background: (4, 5) comes from source (3, 3),
            // which is 7, so 1 stays. (3, 5) comes from (2, 3) and becomes 58.
            if (!(bKey && s == key)) expect = s;
          }
          EXPECT_EQ(dst.Get(x, y), expect) << x << "," << y;
        }
    }
    EXPECT_TRUE(dst.PaddingIntact());
  }
}

TEST(RotatePixels, QuarterAndHalfTurnsAreExact) {
  // Source A B C / D E F, pivot on E, drawn with E at (2, 2).
  cTestSurface src(3, 2, 32), dst(6, 6, 32);
  const uint32_t A = 0xA, B = 0xB, C = 0xC, D = 0xD, E = 0xE, F = 0xF, Z = 0x99;
  const uint32_t pic[2][3] = {{A, B, C}, {D, E, F}};
  src.FillWith([&](int x, int y) { return pic[y][x]; });
  struct CASE {
    int nAngle;
    std::vector<uint32_t> rows;  // the 6 x 6 destination
  } cases[] = {
      {90, {Z, Z, Z, Z, Z, Z,  //
            Z, Z, D, A, Z, Z,  //
            Z, Z, E, B, Z, Z,  //
            Z, Z, F, C, Z, Z,  //
            Z, Z, Z, Z, Z, Z,  //
            Z, Z, Z, Z, Z, Z}},
      {180, {Z, Z, Z, Z, Z, Z,  //
             Z, Z, Z, Z, Z, Z,  //
             Z, F, E, D, Z, Z,  //
             Z, C, B, A, Z, Z,  //
             Z, Z, Z, Z, Z, Z,  //
             Z, Z, Z, Z, Z, Z}},
      {-90, {Z, Z, Z, Z, Z, Z,  //
             Z, C, F, Z, Z, Z,  //
             Z, B, E, Z, Z, Z,  //
             Z, A, D, Z, Z, Z,  //
             Z, Z, Z, Z, Z, Z,  //
             Z, Z, Z, Z, Z, Z}},
  };
  // Positive angles turn clockwise on the screen: at 90, A moves from up-left of E to up-right of
  // it, at (3, 1).
  for (const CASE& c : cases) {
    dst.Fill(Z);
    RotatePixels(dst.View(), 2, 2, 3, 2, 1, 1, c.nAngle, src.View(), 0, 0, false);
    EXPECT_EQ(dst.Pixels(), c.rows) << c.nAngle;
  }
}

TEST(RotatePixels, RectanglesOutsideEitherSurfaceStayInside) {
  // The source rectangle reaching past the source's left and top: those pixels are not drawn.
  cTestSurface src(6, 6, 32), dst(10, 10, 32);
  src.Fill(5);
  dst.Fill(1);
  RotatePixels(dst.View(), 4, 4, 4, 4, 0, 0, 0, src.View(), -2, -1, false);
  EXPECT_EQ(dst.Get(5, 4), 1u);  // source column -1
  EXPECT_EQ(dst.Get(6, 4), 1u);  // source row -1
  EXPECT_EQ(dst.Get(6, 5), 5u);  // source (0, 0)

  // A sweep of pivots, positions, sizes and angles against small surfaces of every depth.
  for (int bits : {8, 16, 32}) {
    cTestSurface s(7, 5, bits), d(9, 6, bits);
    s.FillWith([](int x, int y) { return static_cast<uint32_t>(x * 7 + y); });
    // The extreme values put the rectangle, the pivot or the source wholly outside; size 0 below
    // adds empty rectangles.
    const int pos[] = {-1000, -9, -3, 0, 2, 6, 8, 20, 1000000};
    const int size[] = {0, 1, 5, 9, 40};
    // Runs from -45 to 399, so negative angles and angles past a full turn are covered.
    for (int angle = -45; angle < 400; angle += 37)
      for (int p : pos)
        for (int q : size) {
          RotatePixels(d.View(), p, 3, q, q, q / 2, q / 2, angle, s.View(), p / 2, -p, true);
          // Here the pivot itself moves with p and can lie far outside the rectangle it turns.
          RotatePixels(d.View(), 4, p, q, 3, -p, p, angle, s.View(), 1, p, false);
        }
    EXPECT_TRUE(d.PaddingIntact()) << bits;
    // The source must stay untouched as well, so its padding is checked too.
    EXPECT_TRUE(s.PaddingIntact()) << bits;
  }
}
