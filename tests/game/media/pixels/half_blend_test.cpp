// Half blends and the colour blend on locked pixels, and the blend-table file.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/media/pixels/half_blend.h"
#include "tests/game/media/pixels/pixel_surface.h"
#include "tests/support/test_support.h"

namespace {
std::vector<uint8_t> MakeTable(uint8_t (*f)(int a, int b)) {
  std::vector<uint8_t> t(BLEND_TABLE_SIZE);
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) t[static_cast<size_t>(256 * a + b)] = f(a, b);
  return t;
}
}  // namespace

TEST(HalfBlendPixels, TwoColoursAndATransparentDestination) {
  const uint32_t kTrans32 = 0x00FF00FF;
  struct CASE {
    int bits;
    uint32_t trans, dst, src;
    bool bKey;
    uint32_t result;
  } cases[] = {
      // 32 bits: bytes 0..2 averaged, byte 3 of the destination kept.
      {32, kTrans32, 0x7F0A141E, 0x00FF001F, true, 0x7F840A1E},
      {32, kTrans32, 0x7F0A141E, 0x00FF001F, false, 0x7F840A1E},
      {32, kTrans32, 0x120A141F, 0x00000001, false, 0x12050A10},  // (31 + 1) >> 1, (20 + 0) >> 1 ...
      {32, kTrans32, 0x00FF00FF, 0xAA102030, true, 0x00102030},   // transparent destination: the source
      {32, kTrans32, 0x55FF00FF, 0xAA102030, true, 0x55871097},   // byte 3 differs: not transparent
      {32, kTrans32, 0x7F0A141E, kTrans32, true, 0x7F0A141E},     // transparent source left out
      {32, kTrans32, 0x000A141E, kTrans32, false, 0x00840A8E},    // ... or mixed without the key
      // 16 bits, 5-6-5: red over blue gives (127, 0, 127) -> fields 15, 0, 15.
      {16, 0xF81F, 0xF800, 0x001F, true, 0x780F},
      {16, 0xF81F, 0xF81F, 0x07E0, true, 0x07E0},   // transparent destination
      {16, 0xF81F, 0x07E0, 0xF81F, true, 0x07E0},   // transparent source left out
      {16, 0xF81F, 0xFFFF, 0xFFFF, false, 0xFFFF},  // white stays white through the scaling
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bits << " bits, " << std::hex << c.dst << " + " << c.src);
    cTestSurface dst(3, 2, c.bits, c.trans), src(3, 2, c.bits, c.trans);
    dst.Fill(c.dst);
    src.Fill(c.src);
    HalfBlendPixels(dst.View(), 1, 1, 1, 1, src.View(), 2, 0, c.bKey, nullptr);
    EXPECT_EQ(dst.Get(1, 1), c.result);
    EXPECT_EQ(dst.Get(0, 1), c.dst);  // outside the rectangle
  }
}

TEST(HalfBlendPixels, EightBitsLooksUpTheTableWithIndexZeroTransparent) {
  const std::vector<uint8_t> table = MakeTable([](int a, int b) { return static_cast<uint8_t>((a * 3 + b) % 251 + 1); });
  struct CASE {
    uint8_t dst, src;
    bool bKey;
    uint8_t result;
  } cases[] = {
      {10, 20, true, static_cast<uint8_t>((30 + 20) % 251 + 1)},
      {0, 20, true, 20},                                          // destination 0 takes the source
      {10, 0, true, 10},                                          // source 0 left out
      {10, 0, false, static_cast<uint8_t>(30 % 251 + 1)},         // ... or mixed without the key
      {0, 0, false, 0},
  };
  for (const CASE& c : cases) {
    cTestSurface dst(2, 2, 8, 5), src(2, 2, 8, 5);  // the transparent value 5 plays no part here
    dst.Fill(c.dst);
    src.Fill(c.src);
    HalfBlendPixels(dst.View(), 0, 0, 2, 2, src.View(), 0, 0, c.bKey, table.data());
    EXPECT_EQ(dst.Pixels(), std::vector<uint32_t>(4, c.result)) << int{c.dst} << " " << int{c.src};
  }
}

TEST(HalfBlendPixels, OpaqueFormMixesEveryPixelAndSetsAlpha) {
  cTestSurface dst(2, 1, 32, 0), src(2, 1, 32, 0);
  dst.Set(0, 0, 0x00000000);  // the transparent value is mixed too here
  dst.Set(1, 0, 0x00204060);
  src.Set(0, 0, 0xFF204060);
  src.Set(1, 0, 0x00000000);  // transparent source
  HalfBlendPixelsOpaque(dst.View(), 0, 0, 2, 1, src.View(), 0, 0, true);
  EXPECT_EQ(dst.Pixels(), (std::vector<uint32_t>{0xFF102030, 0x00204060}));
  HalfBlendPixelsOpaque(dst.View(), 0, 0, 2, 1, src.View(), 0, 0, false);
  EXPECT_EQ(dst.Get(1, 0), 0xFF102030u);
}

TEST(HalfBlendColorPixels, HalvesTowardTheColourLevelTimes) {
  // Palette entry 9: at 32 bits blue, green, red = 255, 0, 0; at 16 bits raw fields red 0, green 0,
  // blue 31.
  uint8_t palette32[1024] = {}, palette16[1024] = {};
  palette32[4 * 9 + 0] = 255;
  palette16[4 * 9 + 2] = 31;
  struct CASE {
    int bits, nLevel;
    uint32_t src, result;
  } cases[] = {
      {32, 1, 0x00FF0000, 0x007F007F},   // red toward blue: (127, 0, 127)
      {32, 2, 0x00FF0000, 0x003F00BF},
      {32, 1000000, 0x00FF0000, 0x000000FE},  // settles one short of 255 (rounding down)
      {32, -3, 0x00FF0000, 0x00FF0000},  // no halving step
      {32, 1, 0x00FF00FF, 0x00FF00FF},   // the key (magenta) left out: destination unchanged
      {16, 1, 0xF800, 0x780F},
      {16, -1, 0x0020, 0x0000},          // green field 1 of 63 scales to 4 and packs back to 0
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bits << " bits, level " << c.nLevel);
    const uint32_t trans = c.bits == 32 ? 0x00FF00FF : 0xF81F;
    const uint32_t initial = c.bits == 32 ? 0x44FF00FF : 0xF81F;
    cTestSurface dst(2, 2, c.bits, trans), src(2, 2, c.bits, trans);
    dst.Fill(initial);
    src.Fill(c.src);
    HalfBlendColorPixels(dst.View(), 0, 0, 2, 2, src.View(), 0, 0, true,
                         c.bits == 32 ? palette32 : palette16, nullptr, 0x109, c.nLevel);
    const uint32_t expect = c.bits == 32 ? (c.result | 0x44000000) : c.result;
    EXPECT_EQ(dst.Get(1, 1), c.src == trans ? initial : expect);
  }
  // Level 0 draws nothing.
  cTestSurface dst(1, 1, 32), src(1, 1, 32);
  dst.Fill(3);
  src.Fill(0x00FF0000);
  HalfBlendColorPixels(dst.View(), 0, 0, 1, 1, src.View(), 0, 0, false, palette32, nullptr, 9, 0);
  EXPECT_EQ(dst.Get(0, 0), 3u);
}

TEST(HalfBlendColorPixels, EightBitsRepeatsTheTableLookup) {
  // table[256 p + 31] = p + 1: n steps add n (mod 256); other colours map to 0.
  const std::vector<uint8_t> table = MakeTable([](int a, int b) { return static_cast<uint8_t>(b == 31 ? a + 1 : 0); });
  uint8_t palette[1024] = {};
  struct CASE {
    int nLevel;
    uint32_t src, result;
  } cases[] = {{1, 10, 11}, {3, 10, 13}, {1000, 10, (10 + 1000) % 256}, {-2, 10, 10}, {1, 255, 0}, {1, 5, 99}};
  for (const CASE& c : cases) {
    cTestSurface dst(2, 1, 8, 5), src(2, 1, 8, 5);  // 5 is transparent
    dst.Fill(99);
    src.Fill(c.src);
    HalfBlendColorPixels(dst.View(), 0, 0, 2, 1, src.View(), 0, 0, true, palette, table.data(), 31, c.nLevel);
    EXPECT_EQ(dst.Get(1, 0), c.result) << c.nLevel;
  }
}

TEST(HalfBlends, RectanglesOutsideEitherSurfaceStayInside) {
  const std::vector<uint8_t> table = MakeTable([](int a, int b) { return static_cast<uint8_t>(a ^ b); });
  uint8_t palette[1024] = {};
  for (int bits : {8, 16, 32}) {
    cTestSurface dst(6, 5, bits, 1), src(4, 3, bits, 1);
    src.FillWith([](int x, int y) { return static_cast<uint32_t>(x + 4 * y + 2); });
    const int pos[] = {-100000, -5, -1, 0, 3, 5, 7, 1000000};
    for (int p : pos)
      for (int q : {0, 2, 9, 200}) {
        HalfBlendPixels(dst.View(), p, 1, q, q, src.View(), -p, p, true, table.data());
        HalfBlendPixels(dst.View(), 1, p, q, 3, src.View(), p, 0, false, table.data());
        HalfBlendColorPixels(dst.View(), p, -p, q, q, src.View(), 1, p, true, palette, table.data(), 3, 2);
        if (bits == 32) HalfBlendPixelsOpaque(dst.View(), p, p, q, q, src.View(), -p, 0, false);
      }
    EXPECT_TRUE(dst.PaddingIntact()) << bits;
  }
  // Pixels whose source lies outside the source are skipped, the others blended.
  cTestSurface dst(4, 1, 32, 0xFFFFFFFF), src(2, 1, 32, 0xFFFFFFFF);
  dst.Fill(0x00000000);
  src.Fill(0x00000002);
  HalfBlendPixels(dst.View(), 0, 0, 4, 1, src.View(), -1, 0, false, nullptr);
  EXPECT_EQ(dst.Pixels(), (std::vector<uint32_t>{0, 1, 1, 0}));
}

// The 32-bit blends as drawn (four pixels at a time where they can) against the plain code, over
// random pictures with transparent pixels on both sides, odd sizes, rectangles over every edge,
// the colour key on and off, and every colour level from below 0 to far beyond 8.
TEST(HalfBlends, TheFastPathsGiveThePlainPixels) {
  const uint32_t kTrans = 0x00FF00FF;
  for (uint32_t nSeed : {1u, 2u, 3u, 17u, 42u, 1234u, 99991u, 271828u}) {
    std::mt19937 gen(nSeed);
    auto Int = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    auto Pixel = [&]() {
      if (Int(0, 5) == 0) return kTrans;
      return static_cast<uint32_t>(Int(0, 0x7FFFFFFF)) * 2u + static_cast<uint32_t>(Int(0, 1));
    };
    uint8_t palette[1024];
    for (uint8_t& b : palette) b = static_cast<uint8_t>(Int(0, 255));
    for (int nCase = 0; nCase < 40; ++nCase) {
      const int dw = Int(1, 37), dh = Int(1, 9), sw = Int(1, 37), sh = Int(1, 9);
      cTestSurface fast(dw, dh, 32, kTrans), plain(dw, dh, 32, kTrans), src(sw, sh, 32, kTrans);
      fast.FillWith([&](int, int) { return Pixel(); });
      for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) plain.Set(x, y, fast.Get(x, y));
      src.FillWith([&](int, int) { return Pixel(); });
      const int x = Int(-6, dw), y = Int(-3, dh), w = Int(0, dw + 8), h = Int(0, dh + 4);
      const int sx = Int(-6, sw), sy = Int(-3, sh);
      const bool bKey = Int(0, 1) == 1;
      const int nKind = nCase % 3, nLevel = Int(-2, 20);
      const uint32_t dwColour = static_cast<uint32_t>(Int(0, 0xFFFF));
      SCOPED_TRACE(testing::Message() << "seed " << nSeed << " case " << nCase << " kind " << nKind << " level "
                                      << nLevel);
      if (nKind == 0) {
        HalfBlendPixels(fast.View(), x, y, w, h, src.View(), sx, sy, bKey, nullptr);
        HalfBlendPixelsReference(plain.View(), x, y, w, h, src.View(), sx, sy, bKey, nullptr);
      } else if (nKind == 1) {
        HalfBlendPixelsOpaque(fast.View(), x, y, w, h, src.View(), sx, sy, bKey);
        HalfBlendPixelsOpaqueReference(plain.View(), x, y, w, h, src.View(), sx, sy, bKey);
      } else {
        HalfBlendColorPixels(fast.View(), x, y, w, h, src.View(), sx, sy, bKey, palette, nullptr, dwColour, nLevel);
        HalfBlendColorPixelsReference(plain.View(), x, y, w, h, src.View(), sx, sy, bKey, palette, nullptr, dwColour,
                                      nLevel);
      }
      ASSERT_EQ(fast.Pixels(), plain.Pixels());
      ASSERT_TRUE(fast.PaddingIntact());
    }
  }
}

TEST(LoadBlendTable, ReadsUpToTheTableSize) {
  cTempDir dir;
  std::vector<uint8_t> table(BLEND_TABLE_SIZE, 0x77);
  EXPECT_FALSE(LoadBlendTable(table.data(), (dir / "missing.dat").c_str()));
  EXPECT_EQ(table[0], 0x77);

  WriteFileBytes(dir / "short.dat", std::string("\x01\x02\x03", 3));
  EXPECT_TRUE(LoadBlendTable(table.data(), (dir / "short.dat").c_str()));
  EXPECT_EQ(table[0], 1);
  EXPECT_EQ(table[2], 3);
  EXPECT_EQ(table[3], 0x77);  // the rest kept

  std::string full(BLEND_TABLE_SIZE + 10, '\x05');
  full[BLEND_TABLE_SIZE - 1] = '\x09';
  WriteFileBytes(dir / "full.dat", full);
  std::vector<uint8_t> guarded(BLEND_TABLE_SIZE + 10, 0x77);
  EXPECT_TRUE(LoadBlendTable(guarded.data(), (dir / "full.dat").c_str()));
  EXPECT_EQ(guarded[BLEND_TABLE_SIZE - 1], 9);
  EXPECT_EQ(guarded[BLEND_TABLE_SIZE], 0x77);  // no byte beyond the table
}
