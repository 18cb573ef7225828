// The fast paths of the pixel effects (the SSE2 blur, lens and mosaic, the rotation by spans, the
// split by rows, the scaled blit with its column table) against the plain code they stand for,
// over random frames and random parameters from a table of seeds: odd widths, rectangles and discs
// over every edge, windows, cells and radii from 1 to far beyond the surfaces, angles of every
// quadrant. Every pixel, and the row padding, must come out alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>

#include "game/media/pixels/blur_opaque_sse2.h"
#include "game/media/pixels/char_effects.h"
#include "game/media/pixels/circle_lens.h"
#include "game/media/pixels/mean_sse2.h"
#include "game/media/pixels/mosaic_blur.h"
#include "game/media/pixels/rotation.h"
#include "game/media/pixels/split_pixels.h"
#include "tests/game/media/pixels/pixel_surface.h"

namespace {
const uint32_t kSeeds[] = {1, 2, 3, 17, 42, 1234, 99991, 271828, 314159, 4000000007u};

// The scaled blit as it was written first, one pixel at a time with a division for each: the
// reference for BltPixels.
int BltPixelsPlain(const DDPIXELVIEW& dst, int x, int y, int w, int h, const DDPIXELVIEW& src, int sx, int sy,
                   int sw, int sh, int nFlags) {
  if (w <= 0 || h <= 0) return BLT_DONE;
  if (dst.m_nBitCount != src.m_nBitCount ||
      (dst.m_nBitCount != 8 && dst.m_nBitCount != 16 && dst.m_nBitCount != 32))
    return BLT_REFUSED;
  const double hs = static_cast<double>(sw) / w;
  const double vs = static_cast<double>(sh) / h;
  int64_t dl = x, dt = y, dr = int64_t{x} + w, db = int64_t{y} + h;
  int64_t sl = sx, st = sy, sr = int64_t{sx} + sw, sb = int64_t{sy} + sh;
  if (sl < 0) sl = 0;
  if (st < 0) st = 0;
  if (sr > src.m_nWidth) sr = src.m_nWidth;
  if (sb > src.m_nHeight) sb = src.m_nHeight;
  if (dl < 0) {
    sl += static_cast<int64_t>(static_cast<double>(-dl) * hs);
    dl = 0;
  }
  if (dr > dst.m_nWidth) {
    sr -= static_cast<int64_t>(static_cast<double>(dr - dst.m_nWidth) * hs);
    dr = dst.m_nWidth;
  }
  if (dt < 0) {
    st += static_cast<int64_t>(static_cast<double>(-dt) * vs);
    dt = 0;
  }
  if (db > dst.m_nHeight) {
    sb -= static_cast<int64_t>(static_cast<double>(db - dst.m_nHeight) * vs);
    db = dst.m_nHeight;
  }
  if (dr <= dl || db <= dt || sr <= sl || sb <= st) return BLT_REFUSED;
  const bool bKey = nFlags == BLT_TRANSPARENT;
  const int64_t dw = dr - dl, dh = db - dt, cw = sr - sl, ch = sb - st;
  for (int64_t j = 0; j < dh; ++j) {
    const int py = static_cast<int>(st + j * ch / dh);
    for (int64_t i = 0; i < dw; ++i) {
      const int px = static_cast<int>(sl + i * cw / dw);
      const uint32_t v = ReadPixel(src, px, py);
      if (bKey && v == src.m_dwTransColor) continue;
      WritePixel(dst, static_cast<int>(dl + i), static_cast<int>(dt + j), v);
    }
  }
  return BLT_DONE;
}

// cPixelBlits with the plain scaled blit.
class cPlainBlits : public cEffectBlits {
 public:
  cPlainBlits(const DDPIXELVIEW& dst, const DDPIXELVIEW& src, const DDPIXELVIEW& back)
      : m_Dst(dst), m_Src(src), m_Back(back) {}
  int BltFast(int nSource, int x, int y, int w, int h, int sx, int sy, int nFlags) override {
    return BltFastPixels(m_Dst, x, y, w, h, nSource == BLT_BACK_SOURCE ? m_Back : m_Src, sx, sy, nFlags);
  }
  int Blt(int nSource, int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nFlags) override {
    return BltPixelsPlain(m_Dst, x, y, w, h, nSource == BLT_BACK_SOURCE ? m_Back : m_Src, sx, sy, sw, sh, nFlags);
  }

 private:
  DDPIXELVIEW m_Dst, m_Src, m_Back;
};

class cRandom {
 public:
  explicit cRandom(uint32_t seed) : m_Rng(seed) {}
  int Range(int lo, int hi) { return lo + static_cast<int>(m_Rng() % static_cast<uint32_t>(hi - lo + 1)); }
  int Pick(std::initializer_list<int> v) { return *(v.begin() + Range(0, static_cast<int>(v.size()) - 1)); }
  bool Coin() { return (m_Rng() & 1) != 0; }
  // A position for a span of n on a surface of size s: inside, over either edge or far away.
  int Place(int s, int n) {
    n = std::max(n, 1);
    return Pick({0, Range(-n, s), Range(-n, s), Range(0, s / 2), -n - 3, s + 2, -1000000});
  }
  static uint32_t Trans(int bits) { return bits == 8 ? 0xE3 : bits == 16 ? 0xF81F : 0x00FF00FF; }
  // A surface of random pixels, about one in five of them transparent; with nColours, of that many
  // colours only (flat areas: means that come out whole, at every count a window can have).
  cTestSurface Surface(int w, int h, int bits, int nColours = 0) {
    const uint32_t trans = Trans(bits);
    cTestSurface s(w, h, bits, trans);
    const uint32_t mask = bits == 8 ? 0xFFu : bits == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    std::vector<uint32_t> colours;
    for (int k = 0; k < nColours; ++k) colours.push_back(static_cast<uint32_t>(m_Rng()) & mask);
    s.FillWith([&](int, int) {
      if (Range(0, 4) == 0) return trans;
      if (nColours > 0) return colours[static_cast<size_t>(Range(0, nColours - 1))];
      return static_cast<uint32_t>(m_Rng()) & mask;
    });
    return s;
  }

 private:
  std::mt19937 m_Rng;
};

// Both results alike, the padding of both untouched.
void ExpectSame(const cTestSurface& fast, const cTestSurface& plain) {
  EXPECT_EQ(fast.Pixels(), plain.Pixels());
  EXPECT_TRUE(fast.PaddingIntact());
  EXPECT_TRUE(plain.PaddingIntact());
}
}  // namespace

TEST(FastPaths, BlurEqualsTheReference) {
  for (uint32_t seed : kSeeds) {
    cRandom r(seed);
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
      const int bits = r.Pick({32, 32, 32, 16});
      // Mostly small frames; now and then one whose windows exceed 4,096 pixels (the division) or
      // 65,535 (the reference itself), or a narrow one of more than 256 rows.
      const int big = r.Pick({0, 0, 0, 1, 2, 3});
      const int sw = big == 2 ? 300 : big == 3 ? r.Range(1, 30) : r.Range(1, big ? 120 : 41);
      const int sh = big == 2 ? 260 : big == 3 ? r.Range(130, 300) : r.Range(1, big ? 110 : 37);
      const cTestSurface src = r.Surface(sw, sh, bits, r.Pick({0, 1, 2}));
      const cTestSurface before =
          big ? r.Surface(sw + r.Range(0, 3), sh + r.Range(0, 3), bits) : r.Surface(r.Range(1, 45), r.Range(1, 40), bits);
      const int w = big ? sw : r.Range(1, 50), h = big ? sh : r.Range(1, 45);
      const int x = big ? r.Range(-5, 5) : r.Place(before.Width(), w);
      const int y = big ? r.Range(-5, 5) : r.Place(before.Height(), h);
      const int sx = big ? 0 : r.Place(sw, w), sy = big ? 0 : r.Place(sh, h);
      const int rx = big == 3 ? r.Range(1, 20) : big ? r.Range(36, 200) : r.Pick({1, 2, 3, r.Range(1, 9), r.Range(1, 40), 64, 1000000});
      const int ry = big == 3 ? r.Range(129, 400)
                     : big ? r.Range(36, 200) : r.Pick({1, 2, 3, r.Range(1, 9), r.Range(1, 40), 64, 1000000});
      const bool bKey = r.Coin();
      cTestSurface fast = before, plain = before;
      cTestSurface s = src;
      BlurPixels(fast.View(), x, y, w, h, rx, ry, s.View(), sx, sy, bKey);
      BlurPixelsReference(plain.View(), x, y, w, h, rx, ry, s.View(), sx, sy, bKey);
      ExpectSame(fast, plain);
    }
  }
}

TEST(FastPaths, BlurOfAFlatWindowIsItsColour) {
  // Windows that cover the whole rectangle, so that every pixel's count is w x h: counts whose
  // reciprocal is rounded below the exact value (41), at the ends of the reciprocal's range
  // (4,096) and beyond it (the division), over up to 256 rows (16-bit column sums) and more.
  const struct {
    int w, h;
  } sizes[] = {{41, 1}, {1, 41}, {97, 1}, {40, 25}, {65, 63}, {64, 64}, {100, 50}, {1, 300}, {20, 200}, {60, 300}};
  for (uint32_t seed : kSeeds) {
    cRandom r(seed);
    for (const auto& size : sizes) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << size.w << " x " << size.h);
      cTestSurface src(size.w, size.h, 32), dst(size.w, size.h, 32);
      const uint32_t colour = static_cast<uint32_t>(r.Range(0, 0xFFFFFF));
      src.Fill(colour);
      dst.Fill(0x7F000000);
      BlurPixels(dst.View(), 0, 0, size.w, size.h, size.w, size.h, src.View(), 0, 0, r.Coin());
      EXPECT_EQ(dst.Pixels(), std::vector<uint32_t>(static_cast<size_t>(size.w * size.h), 0x7F000000 | colour));
    }
  }
}

TEST(FastPaths, BlurWindowsOfEveryKindOfCountEqualTheReference) {
  // Windows whose inner pixels' counts (2 rx x 2 ry) take each way of dividing without the key:
  // sums below 2^16 (with no shift, a shift after, a shift before), sums beyond (packed directly or
  // less 2^15), counts without a 16-bit multiplier (floats), and the cases the path refuses (more
  // than 128 window rows, more than 4,096 pixels); narrow rectangles with no inner pixels; the
  // rows near the top and bottom with smaller counts. Rectangles over the edges of both surfaces.
  const struct {
    int rx, ry, w, h;
  } cases[] = {{1, 1, 40, 12}, {4, 4, 37, 30},  {3, 5, 33, 21},   {2, 25, 30, 60},  {5, 27, 31, 70},
               {3, 22, 25, 50}, {7, 29, 40, 64}, {16, 16, 45, 40}, {2, 70, 20, 150}, {40, 40, 90, 90},
               {9, 1, 12, 5},   {1, 3, 2, 7},    {30, 2, 70, 9},   {1, 64, 9, 140}};
  for (const auto& c : cases) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << "rx " << c.rx << ", ry " << c.ry << ", seed " << seed);
      cRandom r(seed);
      const cTestSurface src = r.Surface(c.w + r.Range(0, 3), c.h + r.Range(0, 3), 32, r.Pick({0, 1, 2}));
      const cTestSurface before = r.Surface(c.w + r.Range(-2, 5), c.h + r.Range(-2, 3), 32);
      const int x = r.Range(-3, 3), y = r.Range(-3, 3), sx = r.Range(-2, 2), sy = r.Range(-2, 2);
      for (bool bKey : {false, true}) {
        cTestSurface fast = before, plain = before;
        cTestSurface s = src;
        BlurPixels(fast.View(), x, y, c.w, c.h, c.rx, c.ry, s.View(), sx, sy, bKey);
        BlurPixelsReference(plain.View(), x, y, c.w, c.h, c.rx, c.ry, s.View(), sx, sy, bKey);
        ExpectSame(fast, plain);
      }
    }
  }
}

TEST(FastPaths, ShortDividerQuotientsAreExact) {
  // Every count the blur can divide by: where a divider is found, the quotient of the sums with
  // the smallest and the largest remainder for every mean (the largest remainder leaves the least
  // room for the multiplier's error).
  for (int64_t n = 1; n <= 4096; ++n) {
    const cShortDivider div(n);
    if (!div.m_bExact) continue;
    for (uint32_t q = 0; q <= 255; ++q)
      for (uint32_t rest : {0u, static_cast<uint32_t>(n) - 1}) {
        const uint32_t s = q * static_cast<uint32_t>(n) + rest;
        if (q == 255 && rest > 0) continue;
        ASSERT_EQ(div.Divide(s), q) << "n " << n << ", s " << s;
      }
  }
}

TEST(FastPaths, LensEqualsTheReference) {
  for (uint32_t seed : kSeeds) {
    cRandom r(seed);
    for (int round = 0; round < 16; ++round) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
      const int bits = r.Pick({8, 16, 32, 32});
      cTestSurface src = r.Surface(r.Range(1, 71), r.Range(1, 63), bits);
      const cTestSurface before = r.Surface(r.Range(1, 67), r.Range(1, 59), bits);
      // Radii and depths from none to beyond the fast path's limits; the rim of an outer radius
      // equal to the radius (depth 0, or r = 5 and m = 1) samples itself.
      const int rad = r.Pick({0, 1, 2, 5, r.Range(1, 12), r.Range(1, 45), 300, 50000});
      const int m = r.Pick({0, 0, 1, r.Range(1, 9), r.Range(1, 80), 2000, 46000});
      const int cx = r.Place(before.Width(), 1), cy = r.Place(before.Height(), 1);
      const int scx = r.Place(src.Width(), 1), scy = r.Place(src.Height(), 1);
      const int limW = r.Pick({640, r.Range(1, 80), 1 << 30, -5}), limH = r.Pick({480, r.Range(1, 80), 1 << 30, -1});
      cTestSurface plain = before;
      const bool bPlain = LensPixelsReference(plain.View(), cx, cy, rad, m, src.View(), scx, scy, limW, limH);
      // Twice: the second time the offsets may come from those kept from the first.
      for (int k = 0; k < 2; ++k) {
        cTestSurface fast = before;
        EXPECT_EQ(LensPixels(fast.View(), cx, cy, rad, m, src.View(), scx, scy, limW, limH), bPlain);
        ExpectSame(fast, plain);
      }
    }
  }
}

TEST(FastPaths, LensOffsetsKeptBetweenCallsFollowRadiusDepthAndRowLength) {
  // A run of calls as frames make them: the same lens again and again (its offsets kept from the
  // second call on), then a changed depth, radius or source row length (the source surface one
  // pixel wider), and back. Depth 0 and the lenses of radius 5 and depth 1 and of radius 50 and
  // depth 7 put points on the rim; in the last one the point before the rim on quarter row 48
  // samples further out (oy 65, ox 18) than the rim point itself (48, 14). Every call on its own
  // is compared with the reference.
  const struct {
    int rad, m, extra;  // radius, depth, source columns beyond 90
  } steps[] = {{30, 10, 0}, {30, 10, 0}, {30, 10, 0}, {30, 11, 0}, {30, 11, 0}, {31, 11, 0}, {31, 11, 0},
               {31, 11, 1}, {31, 11, 1}, {31, 11, 0}, {5, 0, 0},   {5, 0, 0},   {25, 0, 0},  {25, 0, 0},
               {5, 1, 0},   {5, 1, 0},   {0, 0, 0},   {45, 3, 0},  {45, 3, 0},  {45, 3, 2},  {45, 3, 2},
               {50, 7, 0},  {50, 7, 0},  {50, 7, 0},  {50, 7, 0},  {50, 7, 0},  {50, 7, 0}};
  for (int bits : {8, 16, 32}) {
    cRandom r(static_cast<uint32_t>(bits));
    const cTestSurface wide[3] = {r.Surface(90, 70, bits), r.Surface(91, 70, bits), r.Surface(92, 70, bits)};
    const cTestSurface before = r.Surface(80, 75, bits);
    for (size_t k = 0; k < sizeof(steps) / sizeof(steps[0]); ++k) {
      SCOPED_TRACE(testing::Message() << bits << " bits, step " << k);
      cTestSurface src = wide[steps[k].extra];
      // Discs over the edges of both surfaces, the source centre now and then far outside.
      const int cx = r.Range(-10, 90), cy = r.Range(-10, 85);
      const int scx = r.Pick({r.Range(-10, 100), r.Range(20, 60), -40000}), scy = r.Range(-10, 80);
      const int limW = r.Pick({640, r.Range(1, 90)}), limH = r.Pick({480, r.Range(1, 75)});
      cTestSurface fast = before, plain = before;
      const bool bPlain =
          LensPixelsReference(plain.View(), cx, cy, steps[k].rad, steps[k].m, src.View(), scx, scy, limW, limH);
      EXPECT_EQ(LensPixels(fast.View(), cx, cy, steps[k].rad, steps[k].m, src.View(), scx, scy, limW, limH), bPlain);
      ExpectSame(fast, plain);
    }
  }
}

TEST(FastPaths, SplitByRowsEqualsTheBlits) {
  for (uint32_t seed : kSeeds) {
    cRandom r(seed);
    for (int round = 0; round < 16; ++round) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
      const int bits = r.Pick({8, 16, 32, 32});
      cTestSurface src = r.Surface(r.Range(1, 61), r.Range(1, 47), bits);
      const cTestSurface before = r.Surface(r.Range(1, 55), r.Range(1, 43), bits);
      const int w = r.Range(1, 60), h = r.Range(1, 50);
      const int x = r.Place(before.Width(), w), y = r.Place(before.Height(), h);
      const int sx = r.Place(src.Width(), w), sy = r.Place(src.Height(), h);
      const int nStrip = r.Pick({0, 1, 2, 3, 4, r.Range(1, 9), w + 1, -3});
      const int nOffset = r.Pick({0, 1, 3, -5, r.Range(-20, 20), 100000});
      const int nFlags = r.Pick({BLT_OPAQUE, BLT_TRANSPARENT});
      const bool bColumns = r.Pick({1, 1, 0}) != 0;
      cTestSurface fast = before, plain = before;
      cPixelBlits blits(plain.View(), src.View());
      const int nPlain = SplitBlits(blits, x, y, w, h, nStrip, nOffset, sx, sy, nFlags, bColumns);
      EXPECT_EQ(SplitPixels(fast.View(), x, y, w, h, nStrip, nOffset, src.View(), sx, sy, nFlags, bColumns), nPlain);
      ExpectSame(fast, plain);

      // The source in the destination's memory: the strips read what the earlier ones drew.
      cTestSurface same = before, sameBlits = before;
      cPixelBlits own(sameBlits.View(), sameBlits.View());
      SplitBlits(own, 1, 2, w, h, nStrip, nOffset, 0, 0, nFlags, bColumns);
      SplitPixels(same.View(), 1, 2, w, h, nStrip, nOffset, same.View(), 0, 0, nFlags, bColumns);
      ExpectSame(same, sameBlits);
    }
  }
}

TEST(FastPaths, ScaledBlitAndTurnEqualThePlainBlit) {
  for (uint32_t seed : kSeeds) {
    cRandom r(seed);
    for (int round = 0; round < 16; ++round) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
      const int bits = r.Pick({8, 16, 32, 32});
      cTestSurface src = r.Surface(r.Range(1, 61), r.Range(1, 47), bits);
      cTestSurface back = r.Surface(r.Range(1, 33), r.Range(1, 29), bits);
      const cTestSurface before = r.Surface(r.Range(1, 55), r.Range(1, 43), bits);
      const int w = r.Pick({r.Range(-2, 70), r.Range(1, 9)}), h = r.Pick({r.Range(-2, 60), r.Range(1, 9)});
      const int sw = r.Pick({w, r.Range(-1, 80), 1}), sh = r.Pick({h, r.Range(-1, 70), 1});
      const int x = r.Place(before.Width(), w), y = r.Place(before.Height(), h);
      const int sx = r.Place(src.Width(), sw), sy = r.Place(src.Height(), sh);
      const int nFlags = r.Pick({BLT_OPAQUE, BLT_TRANSPARENT});
      cTestSurface fast = before, plain = before;
      EXPECT_EQ(BltPixels(fast.View(), x, y, w, h, src.View(), sx, sy, sw, sh, nFlags),
                BltPixelsPlain(plain.View(), x, y, w, h, src.View(), sx, sy, sw, sh, nFlags));
      ExpectSame(fast, plain);

      // The turn at a random step about either axis (and one that is none).
      const int nStep = r.Pick({0, 1, r.Range(0, 200), 1000001}), nAxis = r.Pick({0, 1, 0, 1, 2});
      cTestSurface turned = before, turnedPlain = before;
      cPixelBlits blits(turned.View(), src.View(), back.View());
      cPlainBlits plainBlits(turnedPlain.View(), src.View(), back.View());
      const int bx = r.Range(-3, 10), by = r.Range(-3, 10);
      EXPECT_EQ(TurnBlits(blits, x, y, w, h, sx, sy, bx, by, sw, sh, nFlags, nStep, nAxis),
                TurnBlits(plainBlits, x, y, w, h, sx, sy, bx, by, sw, sh, nFlags, nStep, nAxis));
      ExpectSame(turned, turnedPlain);

      // The destination's own pixels as the source, overlapping.
      cTestSurface same = before, samePlain = before;
      BltPixels(same.View(), x, y, w, h, same.View(), 1, 0, sw, sh, nFlags);
      BltPixelsPlain(samePlain.View(), x, y, w, h, samePlain.View(), 1, 0, sw, sh, nFlags);
      ExpectSame(same, samePlain);
    }
  }
}

TEST(FastPaths, MeansByReciprocalAreExact) {
#if defined(__SSE2__)
  // The quotient the formula gives never falls as the sum grows, so it is exact for every sum up to
  // 255 n when it is at every step of the exact one: at least q at s = q n, below q at q n - 1.
  for (int n = 1; n <= kPixelMeanReciprocalMaxCount; ++n) {
    const __m128 r = _mm_div_ps(_mm_set1_ps(1.0f), _mm_set1_ps(static_cast<float>(n)));
    for (int q = 0; q <= 255; q += 2) {
      // Lanes: (q n - 1, q n, (q + 1) n - 1, (q + 1) n), the first and last only where they count.
      const __m128i s = _mm_setr_epi32(q * n - 1, q * n, (q + 1) * n - 1, (q + 1) * n);
      alignas(16) int32_t m[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(m), PixelMeansByReciprocal(s, r));
      if (q > 0) {
        ASSERT_EQ(m[0], q - 1) << n << " " << q;
      }
      ASSERT_EQ(m[1], q) << n << " " << q;
      ASSERT_EQ(m[2], q) << n << " " << q;
      if (q < 255) {
        ASSERT_EQ(m[3], q + 1) << n << " " << q;
      }
    }
  }
#else
  GTEST_SKIP() << "a build without SSE2 has no reciprocal means";
#endif
}

namespace {
// A 32-bit surface for the mosaic whose colours lie near a transparent value: the key itself, the
// key with one channel one higher (cells of such pixels have means whose bytes 0 to 2 are the
// key's, and whose byte 3 is too), and with bAlpha the key's colour with any byte 3.
cTestSurface NearKeySurface(cRandom& r, int w, int h, uint32_t key, bool bAlpha) {
  cTestSurface s(w, h, 32, key);
  s.FillWith([&](int, int) -> uint32_t {
    const int k = r.Range(0, 5);
    if (k <= 1) return key;
    if (k == 5 && bAlpha) return (key & 0x00FFFFFFu) | static_cast<uint32_t>(r.Range(0, 255)) << 24;
    return key + (1u << (8 * r.Range(0, 2)));
  });
  return s;
}
}  // namespace

TEST(FastPaths, MosaicEqualsTheReference) {
  for (uint32_t seed : kSeeds) {
    cRandom r(seed);
    for (int round = 0; round < 24; ++round) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
      const int bits = r.Pick({32, 32, 32, 32, 16, 8});
      // Mostly small frames; now and then a large one (cells of more than 257 or 4,096 pixels,
      // rows of cells of more than 256 rows).
      const bool big = bits == 32 && r.Range(0, 5) == 0;
      const int sw = big ? r.Range(60, 300) : r.Range(1, 50), sh = big ? r.Range(60, 300) : r.Range(1, 45);
      const int kind = bits == 32 ? r.Range(0, 3) : 0;
      const uint32_t keys[] = {0x80808080u, 0x00FE00FEu, 0xFF102030u, 0x01010101u};
      cTestSurface src = kind == 3 ? NearKeySurface(r, sw, sh, keys[r.Range(0, 3)], r.Coin())
                                   : r.Surface(sw, sh, bits, r.Pick({0, 0, 1, 2}));
      const cTestSurface before = big ? r.Surface(sw + r.Range(-3, 3), sh + r.Range(-3, 3), bits)
                                      : r.Surface(r.Range(1, 50), r.Range(1, 45), bits);
      const int w = big ? sw + r.Range(-4, 4) : r.Range(-2, 55), h = big ? sh + r.Range(-4, 4) : r.Range(-2, 50);
      const int x = big ? r.Range(-5, 5) : r.Place(before.Width(), w);
      const int y = big ? r.Range(-5, 5) : r.Place(before.Height(), h);
      const int sx = big ? r.Range(-5, 5) : r.Place(sw, w), sy = big ? r.Range(-5, 5) : r.Place(sh, h);
      const int n = big ? r.Pick({2, 17, 65, 100, 257, 300, 1000000})
                        : r.Pick({1, 2, 2, 3, 4, r.Range(1, 9), r.Range(1, 40), r.Range(1, 40), 64, 1000000, -1, 0});
      const bool bKey = r.Coin();
      cTestSurface fast = before, plain = before;
      MosaicPixels(fast.View(), x, y, w, h, n, src.View(), sx, sy, bKey);
      MosaicPixelsReference(plain.View(), x, y, w, h, n, src.View(), sx, sy, bKey);
      ExpectSame(fast, plain);

      // The source in the destination's memory: the very pixels painted over, and shifted.
      for (int shift : {0, 1}) {
        cTestSurface same = before, samePlain = before;
        const int ox = shift ? r.Range(-3, 3) : 0, oy = shift ? r.Range(-3, 3) : 0;
        MosaicPixels(same.View(), x, y, w, h, n, same.View(), x + ox, y + oy, bKey);
        MosaicPixelsReference(samePlain.View(), x, y, w, h, n, samePlain.View(), x + ox, y + oy, bKey);
        ExpectSame(same, samePlain);
      }
    }
  }
}

TEST(FastPaths, MosaicMeansMeetingTheKeyEqualTheReference) {
  // Cells whose means are the transparent colour in bytes 0 to 2: left unpainted when byte 3's
  // mean is the key's too, painted otherwise.
  const uint32_t keys[] = {0x80808080u, 0x00FE00FEu, 0xFF102030u, 0x01010101u};
  for (uint32_t seed : kSeeds) {
    cRandom r(seed);
    for (int round = 0; round < 8; ++round) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
      const cTestSurface src = NearKeySurface(r, r.Range(20, 40), r.Range(10, 30), keys[r.Range(0, 3)], r.Coin());
      const cTestSurface before = r.Surface(src.Width(), src.Height(), 32);
      const int n = r.Pick({2, 2, 3, 4, r.Range(1, 12), 70});
      cTestSurface s = src, fast = before, plain = before;
      MosaicPixels(fast.View(), 0, 0, src.Width(), src.Height(), n, s.View(), 0, 0, true);
      MosaicPixelsReference(plain.View(), 0, 0, src.Width(), src.Height(), n, s.View(), 0, 0, true);
      ExpectSame(fast, plain);
    }
  }
}

TEST(FastPaths, MosaicOfALargerFrameEqualsTheReference) {
  // A larger frame (whole cells of two pixels and more, many to a row) at every cell size from 1 to
  // 40, with and without the key.
  cRandom r(7);
  const cTestSurface src = r.Surface(160, 120, 32);
  const cTestSurface before = r.Surface(160, 120, 32);
  for (int n = 1; n <= 40; ++n)
    for (bool bKey : {false, true}) {
      SCOPED_TRACE(testing::Message() << "cell " << n << (bKey ? ", key" : ""));
      cTestSurface s = src, fast = before, plain = before;
      MosaicPixels(fast.View(), 0, 0, 160, 120, n, s.View(), 0, 0, bKey);
      MosaicPixelsReference(plain.View(), 0, 0, 160, 120, n, s.View(), 0, 0, bKey);
      ExpectSame(fast, plain);
    }
}

TEST(FastPaths, RotationEqualsTheReference) {
  for (uint32_t seed : kSeeds) {
    cRandom r(seed);
    for (int round = 0; round < 24; ++round) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
      const int bits = r.Pick({8, 16, 32, 32});
      cTestSurface src = r.Surface(r.Range(1, 60), r.Range(1, 50), bits);
      const cTestSurface before = r.Surface(r.Range(1, 64), r.Range(1, 56), bits);
      // Rectangles smaller than the source, larger, and over its edges; pivots inside and out.
      const int w = r.Pick({r.Range(1, 70), r.Range(1, 9), src.Width(), 0, -3}),
                h = r.Pick({r.Range(1, 60), r.Range(1, 9), src.Height(), 0});
      const int sx = r.Pick({0, r.Range(-20, 60), -5}), sy = r.Pick({0, r.Range(-20, 50), -4});
      const int cx = r.Pick({w / 2, r.Range(-30, 80), 0, -1000, 1000000}),
                cy = r.Pick({h / 2, r.Range(-30, 80), 0, -900, -1000000});
      const int dcx = r.Place(before.Width(), 1), dcy = r.Place(before.Height(), 1);
      const int angle =
          r.Pick({0, 90, 180, 270, -90, 360, 390, 725, -45, -3600, r.Range(-1000, 1000), r.Range(0, 359)});
      const bool bKey = r.Coin();
      cTestSurface fast = before, plain = before;
      RotatePixels(fast.View(), dcx, dcy, w, h, cx, cy, angle, src.View(), sx, sy, bKey);
      RotatePixelsReference(plain.View(), dcx, dcy, w, h, cx, cy, angle, src.View(), sx, sy, bKey);
      ExpectSame(fast, plain);

      // The destination's own pixels as the source: read where the reference reads them.
      cTestSurface same = before, samePlain = before;
      RotatePixels(same.View(), dcx, dcy, w, h, cx, cy, angle, same.View(), sx, sy, bKey);
      RotatePixelsReference(samePlain.View(), dcx, dcy, w, h, cx, cy, angle, samePlain.View(), sx, sy, bKey);
      ExpectSame(same, samePlain);
    }
  }
}

TEST(FastPaths, RotationOfLongSourcesEqualsTheReference) {
  // Sources of 32,764 x 8 pixels and 8 x 32,764: points up to 2^15 from the pivot and beyond it
  // (the 16-bit lanes of the fast path's indices, and the plain steps past them), the far ends
  // drawn; and a row longer than 32,767 pixels (no 16-bit multiply-add of its indices).
  cRandom r(11);
  const int kLong = 32764;
  for (bool bRow : {true, false}) {
    const cTestSurface src = bRow ? r.Surface(kLong, 8, 32) : r.Surface(8, kLong, 32);
    const cTestSurface before = r.Surface(70, 40, 32);
    for (int pivot : {0, kLong - 1, -4, -5, kLong + 4, kLong + 5, kLong / 2})
      for (int angle : {0, 180, 1, 359, 90})
        for (int end : {0, kLong - 1}) {
          SCOPED_TRACE(testing::Message() << (bRow ? "row" : "column") << ", pivot " << pivot << ", angle " << angle
                                          << ", end " << end);
          // The pivot placed so that the point `end` of the long side lands in the destination
          // (exactly at 0 degrees, nearby at 1 and 359, mirrored at 180).
          const int reach = angle == 180 ? pivot - end : end - pivot;
          const int dcx = bRow ? 35 - reach : 35, dcy = bRow ? 20 : 20 - reach;
          const int cx = bRow ? pivot : 0, cy = bRow ? 0 : pivot;
          cTestSurface s = src, fast = before, plain = before;
          RotatePixels(fast.View(), dcx, dcy, src.Width(), src.Height(), cx, cy, angle, s.View(), 0, 0, end == 0);
          RotatePixelsReference(plain.View(), dcx, dcy, src.Width(), src.Height(), cx, cy, angle, s.View(), 0, 0,
                                end == 0);
          ExpectSame(fast, plain);
        }
  }
  const cTestSurface wide = r.Surface(33000, 3, 32);
  const cTestSurface before = r.Surface(70, 40, 32);
  for (int angle : {0, 10, 90, 135, 200, 359}) {
    SCOPED_TRACE(angle);
    cTestSurface s = wide, fast = before, plain = before;
    RotatePixels(fast.View(), 35, 20, 33000, 3, 16500, 1, angle, s.View(), 0, 0, true);
    RotatePixelsReference(plain.View(), 35, 20, 33000, 3, 16500, 1, angle, s.View(), 0, 0, true);
    ExpectSame(fast, plain);
  }
}
