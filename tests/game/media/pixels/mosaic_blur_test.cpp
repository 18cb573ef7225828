// Mosaic and blur on locked pixels.
#include <gtest/gtest.h>

#include <random>

#include "game/media/pixels/mosaic_blur.h"
#include "tests/game/media/pixels/pixel_surface.h"

namespace {
uint32_t Bgr(uint32_t b, uint32_t g, uint32_t r, uint32_t x = 0) { return x << 24 | r << 16 | g << 8 | b; }

// The blur of one pixel as the rule reads: the window cut to the rectangle, transparent pixels left
// out; -1 when nothing is written.
int64_t ReferenceBlur(cTestSurface& src, int sx, int sy, int w, int h, int i, int j, int rx, int ry, bool bKey,
                      int bits) {
  const DDPIXELVIEW v = src.View();
  if (bKey && src.Get(sx + i, sy + j) == v.m_dwTransColor) return -1;
  uint64_t sum[3] = {0, 0, 0}, n = 0;
  for (int row = j - ry; row <= j + ry - 1; ++row)
    for (int col = i - rx; col <= i + rx - 1; ++col) {
      if (row < 0 || row >= h || col < 0 || col >= w) continue;
      const uint32_t p = src.Get(sx + col, sy + row);
      if (bKey && p == v.m_dwTransColor) continue;
      if (bits == 32) {
        sum[0] += p & 0xFF;
        sum[1] += (p >> 8) & 0xFF;
        sum[2] += (p >> 16) & 0xFF;
      } else {
        const DDRGB8 c = Unpack16(v.m_Format, p);
        sum[0] += c.nRed;
        sum[1] += c.nGreen;
        sum[2] += c.nBlue;
      }
      ++n;
    }
  if (n == 0) return -1;
  if (bits == 32) return static_cast<int64_t>(sum[2] / n << 16 | sum[1] / n << 8 | sum[0] / n);
  return Pack16(v.m_Format, static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n));
}
}  // namespace

TEST(MosaicPixels, EdgeCellsAverageOnlyTheirOwnPixels) {
  // 5 x 3 rectangle in cells of 2: cell columns 0-1, 2-3, 4; cell rows 0-1, 2.
  cTestSurface src(8, 6, 32), dst(8, 6, 32);
  src.FillWith([](int x, int y) { return Bgr(10 * x + 40 * y, x, 100, 0x33); });
  dst.Fill(0xEE000000);
  MosaicPixels(dst.View(), 1, 2, 5, 3, 2, src.View(), 2, 1, false);
  // Source columns 2..6, rows 1..3.
  struct CASE {
    int x, y;
    uint32_t colour;
  } cases[] = {
      {1, 2, Bgr((60 + 70 + 100 + 110) / 4, 2, 100, 0xEE)},  // cell (0, 0): source (2..3, 1..2)
      {2, 3, Bgr((60 + 70 + 100 + 110) / 4, 2, 100, 0xEE)},
      {5, 2, Bgr((100 + 140) / 2, 6, 100, 0xEE)},            // right edge cell, one column wide
      {5, 3, Bgr((100 + 140) / 2, 6, 100, 0xEE)},
      {3, 4, Bgr((160 + 170) / 2, 4, 100, 0xEE)},            // bottom edge cell: source (4..5, 3)
      {5, 4, Bgr(180, 6, 100, 0xEE)},                        // corner cell: one pixel
      {0, 2, 0xEE000000}, {6, 2, 0xEE000000}, {1, 5, 0xEE000000}, {1, 1, 0xEE000000},  // outside
  };
  for (const CASE& c : cases) EXPECT_EQ(dst.Get(c.x, c.y), c.colour) << c.x << "," << c.y;

  // 16 bits: red and black average to red 127 (field 15).
  cTestSurface s16(2, 1, 16), d16(2, 1, 16);
  s16.Set(0, 0, 0xF800);
  MosaicPixels(d16.View(), 0, 0, 2, 1, 4, s16.View(), 0, 0, false);
  EXPECT_EQ(d16.Pixels(), (std::vector<uint32_t>{0x7800, 0x7800}));
}

TEST(MosaicPixels, TransparentPixelsAndCells) {
  const uint32_t trans = 0x00102030;
  cTestSurface src(4, 2, 32, trans), dst(4, 2, 32, trans);
  // Cell 0: a transparent pixel and three opaque ones; cell 1: all transparent.
  src.Set(0, 0, trans);
  src.Set(1, 0, Bgr(30, 0, 0));
  src.Set(0, 1, Bgr(60, 0, 0));
  src.Set(1, 1, Bgr(91, 0, 0));
  src.Set(2, 0, trans);
  src.Set(3, 0, trans);
  src.Set(2, 1, trans);
  src.Set(3, 1, trans);
  dst.Fill(7);
  MosaicPixels(dst.View(), 0, 0, 4, 2, 2, src.View(), 0, 0, true);
  EXPECT_EQ(dst.Pixels(), (std::vector<uint32_t>{Bgr(60, 0, 0), Bgr(60, 0, 0), 7, 7, Bgr(60, 0, 0), Bgr(60, 0, 0), 7, 7}));

  // A mean that equals the transparent value stays unpainted (only with the key).
  src.Fill(0);
  src.Set(0, 0, 0x00102020);
  src.Set(1, 0, 0x00102040);
  dst.Fill(7);
  MosaicPixels(dst.View(), 0, 0, 2, 1, 2, src.View(), 0, 0, true);
  EXPECT_EQ(dst.Get(0, 0), 7u);
  MosaicPixels(dst.View(), 0, 0, 2, 1, 2, src.View(), 0, 0, false);
  EXPECT_EQ(dst.Get(0, 0), trans);

  // Direct3D textures: transparent texels are 0, opaque black has alpha 255 and is painted.
  cTestSurface tex(2, 1, 32, 0), screen(2, 1, 32, 0);
  tex.Set(0, 0, 0xFF000000);
  tex.Set(1, 0, 0x00000000);
  screen.Fill(0xFF808080);
  MosaicPixels(screen.View(), 0, 0, 2, 1, 2, tex.View(), 0, 0, true);
  EXPECT_EQ(screen.Pixels(), (std::vector<uint32_t>{0xFF000000, 0xFF000000}));
}

TEST(MosaicPixels, EightBitsPaintsTheTopLeftPixel) {
  cTestSurface src(4, 2, 8, 0), dst(5, 3, 8, 0);
  src.FillWith([](int x, int y) { return static_cast<uint32_t>(10 + x + 4 * y); });
  src.Set(2, 0, 0);  // the second cell's top-left is transparent
  dst.Fill(99);
  MosaicPixels(dst.View(), 1, 1, 4, 2, 2, src.View(), 0, 0, true);
  EXPECT_EQ(dst.Pixels(), (std::vector<uint32_t>{99, 99, 99, 99, 99,  //
                                                 99, 10, 10, 99, 99,  //
                                                 99, 10, 10, 99, 99}));
  MosaicPixels(dst.View(), 0, 0, 4, 2, 0, src.View(), 0, 0, false);  // cell size 0: nothing
  EXPECT_EQ(dst.Get(0, 0), 99u);
}

TEST(MosaicPixels, ReadsOnlyInsideTheSourceSurface) {
  // A 4-wide cell whose source reaches 2 columns past the source's right edge: the mean covers the
  // 2 columns inside, and only the pixels with a source are painted.
  cTestSurface src(4, 1, 32), dst(8, 1, 32);
  src.FillWith([](int x, int) { return Bgr(10 * x, 0, 0); });
  dst.Fill(1);
  MosaicPixels(dst.View(), 0, 0, 4, 1, 4, src.View(), 2, 0, false);
  EXPECT_EQ(dst.Pixels(), (std::vector<uint32_t>{Bgr(25, 0, 0), Bgr(25, 0, 0), 1, 1, 1, 1, 1, 1}));
  // Left of the source: the cell's part inside starts at source column 0 (8 bits: its top-left).
  cTestSurface s8(4, 2, 8), d8(6, 2, 8);
  s8.FillWith([](int x, int y) { return static_cast<uint32_t>(20 + x + 4 * y); });
  d8.Fill(1);
  MosaicPixels(d8.View(), 0, 0, 6, 2, 3, s8.View(), -1, 0, false);
  EXPECT_EQ(d8.Pixels(), (std::vector<uint32_t>{1, 20, 20, 22, 22, 1, 1, 20, 20, 22, 22, 1}));

  for (int bits : {8, 16, 32}) {
    cTestSurface s(5, 4, bits, 3), d(6, 5, bits, 3);
    s.FillWith([](int x, int y) { return static_cast<uint32_t>(x * 5 + y * 3); });
    const int pos[] = {-100000, -7, -2, 0, 1, 4, 6, 9, 1000000};
    for (int p : pos)
      for (int q : {1, 2, 3, 40})
        for (int n : {1, 2, 3, 7, 1000000}) {
          MosaicPixels(d.View(), p, 1, q, q, n, s.View(), -p, p, true);
          MosaicPixels(d.View(), 2, p, q, 2 * q, n, s.View(), p, 1, false);
        }
    EXPECT_TRUE(d.PaddingIntact()) << bits;
  }
}

TEST(BlurPixels, WindowOfThePixelAndItsUpperLeftNeighbours) {
  // rx = ry = 1: the 2 x 2 window of the pixel, its left, upper and upper-left neighbours, cut to
  // the rectangle (source values outside it are large and must not count).
  cTestSurface src(5, 5, 32), dst(3, 3, 32);
  src.Fill(Bgr(250, 250, 250));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.Set(1 + x, 1 + y, Bgr(4 * x + 12 * y, 0, 0, 0x77));
  dst.Fill(0x55000000);
  BlurPixels(dst.View(), 0, 0, 3, 3, 1, 1, src.View(), 1, 1, false);
  const uint32_t means[9] = {0, 2, 6, 6, 8, 12, 18, 20, 24};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(dst.Get(k % 3, k / 3), 0x55000000u | means[k]) << k;

  // Radius 0 or negative, or 8 bits: nothing written.
  dst.Fill(5);
  BlurPixels(dst.View(), 0, 0, 3, 3, 0, 1, src.View(), 1, 1, false);
  BlurPixels(dst.View(), 0, 0, 3, 3, 2, -1, src.View(), 1, 1, false);
  cTestSurface s8(3, 3, 8), d8(3, 3, 8);
  s8.Fill(9);
  BlurPixels(d8.View(), 0, 0, 3, 3, 1, 1, s8.View(), 0, 0, false);
  EXPECT_EQ(dst.Pixels(), std::vector<uint32_t>(9, 5));
  EXPECT_EQ(d8.Pixels(), std::vector<uint32_t>(9, 0));
}

TEST(BlurPixels, TransparentPixelsStayAndDoNotDarkenNeighbours) {
  const uint32_t trans = 0x00FF00FF;
  cTestSurface src(3, 1, 32, trans), dst(3, 1, 32, trans);
  src.Set(0, 0, trans);
  src.Set(1, 0, Bgr(100, 100, 100));
  src.Set(2, 0, Bgr(50, 50, 50));
  dst.Fill(3);
  BlurPixels(dst.View(), 0, 0, 3, 1, 1, 1, src.View(), 0, 0, true);
  EXPECT_EQ(dst.Pixels(), (std::vector<uint32_t>{3, Bgr(100, 100, 100), Bgr(75, 75, 75)}));
  // Without the key the transparent colour is an ordinary colour.
  BlurPixels(dst.View(), 0, 0, 3, 1, 1, 1, src.View(), 0, 0, false);
  EXPECT_EQ(dst.Get(1, 0), Bgr((255 + 100) / 2, 50, (255 + 100) / 2));
}

TEST(BlurPixels, RunningSumsEqualTheWindowRule) {
  std::mt19937 rng(11);
  for (int bits : {16, 32}) {
    for (int round = 0; round < 40; ++round) {
      const int w = 1 + static_cast<int>(rng() % 13), h = 1 + static_cast<int>(rng() % 11);
      const int rx = 1 + static_cast<int>(rng() % 6), ry = 1 + static_cast<int>(rng() % 6);
      const bool bKey = rng() % 2 != 0;
      const uint32_t trans = bits == 32 ? 0x00FF00FF : 0xF81F;
      cTestSurface src(w + 2, h + 1, bits, trans), dst(w + 3, h + 2, bits, trans);
      src.FillWith([&](int, int) {
        if (rng() % 4 == 0) return trans;
        return bits == 32 ? static_cast<uint32_t>(rng()) : static_cast<uint32_t>(rng() & 0xFFFF);
      });
      dst.FillWith([&](int, int) { return static_cast<uint32_t>(rng()) & (bits == 32 ? 0xFFFFFFFFu : 0xFFFFu); });
      cTestSurface before = dst;
      BlurPixels(dst.View(), 2, 1, w, h, rx, ry, src.View(), 1, 0, bKey);
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
          const int64_t mean = ReferenceBlur(src, 1, 0, w, h, i, j, rx, ry, bKey, bits);
          const uint32_t old = before.Get(2 + i, 1 + j);
          const uint32_t expect = mean < 0 ? old : bits == 32 ? ((old & 0xFF000000u) | static_cast<uint32_t>(mean))
                                                              : static_cast<uint32_t>(mean);
          ASSERT_EQ(dst.Get(2 + i, 1 + j), expect) << bits << " bits, round " << round << " at " << i << "," << j;
        }
    }
  }
}

TEST(BlurPixels, LargeWindowsEqualTheWindowRule) {
  // Windows of up to 90 x 100 pixels (beyond what the packed sums hold), checked at sample pixels.
  std::mt19937 rng(5);
  for (int bits : {16, 32}) {
    const uint32_t trans = bits == 32 ? 0x00FF00FF : 0xF81F;
    cTestSurface src(100, 100, bits, trans), dst(100, 100, bits, trans);
    src.FillWith([&](int, int) {
      if (rng() % 5 == 0) return trans;
      return bits == 32 ? static_cast<uint32_t>(rng()) : static_cast<uint32_t>(rng() & 0xFFFF);
    });
    for (bool bKey : {false, true}) {
      BlurPixels(dst.View(), 0, 0, 100, 100, 45, 50, src.View(), 0, 0, bKey);
      for (int k = 0; k < 12; ++k) {
        const int i = static_cast<int>(rng() % 100), j = static_cast<int>(rng() % 100);
        const int64_t mean = ReferenceBlur(src, 0, 0, 100, 100, i, j, 45, 50, bKey, bits);
        if (mean < 0) continue;
        const uint32_t got = dst.Get(i, j);
        EXPECT_EQ(bits == 32 ? (got & 0x00FFFFFF) : got, static_cast<uint32_t>(mean)) << bits << " " << i << "," << j;
      }
    }
  }
}

TEST(BlurPixels, ReadsOnlyInsideTheSourceSurface) {
  // The rectangle starts 1 column left of the source: that column is not written, and the windows
  // count only source pixels.
  cTestSurface src(3, 1, 32), dst(4, 1, 32);
  src.FillWith([](int x, int) { return Bgr(10 + 10 * x, 0, 0); });
  dst.Fill(1);
  BlurPixels(dst.View(), 0, 0, 4, 1, 1, 1, src.View(), -1, 0, false);
  EXPECT_EQ(dst.Pixels(), (std::vector<uint32_t>{1, Bgr(10, 0, 0), Bgr(15, 0, 0), Bgr(25, 0, 0)}));

  for (int bits : {16, 32}) {
    cTestSurface s(5, 4, bits, 3), d(6, 5, bits, 3);
    s.FillWith([](int x, int y) { return static_cast<uint32_t>(x * 5 + y * 3); });
    const int pos[] = {-100000, -7, -2, 0, 1, 4, 6, 9, 1000000};
    for (int p : pos)
      for (int q : {1, 2, 3, 40})
        for (int r : {1, 2, 5, 1000000}) {
          BlurPixels(d.View(), p, 1, q, q, r, 1, s.View(), -p, p, true);
          BlurPixels(d.View(), 2, p, q, 2 * q, 1, r, s.View(), p, 1, false);
        }
    EXPECT_TRUE(d.PaddingIntact()) << bits;
  }
}
