// The blit-built effects: the blits each asks for, and their result on pixels.
#include <gtest/gtest.h>

#include "game/media/pixels/char_effects.h"
#include "game/media/pixels/circle_lens.h"
#include "tests/game/media/pixels/pixel_surface.h"

namespace {
// A source whose pixels name their own position.
void Number(cTestSurface& s) {
  s.FillWith([](int x, int y) { return 0x01000000u | static_cast<uint32_t>(y << 8 | x); });
}
}  // namespace

TEST(PixelBlits, BltFastClipsAsDirectDraw) {
  cTestSurface src(16, 8, 32), dst(12, 6, 32);
  Number(src);
  struct CASE {
    int x, y, w, h, sx, sy;
    int nResult;
    int dx0, dy0, cw, ch, sx0, sy0;  // expected: copied cw x ch to (dx0, dy0) from (sx0, sy0)
  } cases[] = {
      {2, 1, 4, 3, 5, 2, BLT_DONE, 2, 1, 4, 3, 5, 2},      // inside
      {-10, 0, 12, 2, 0, 0, BLT_DONE, 0, 0, 2, 2, 10, 0},  // the first 10 source columns skipped
      {9, 4, 8, 8, 0, 0, BLT_DONE, 9, 4, 3, 2, 0, 0},      // cut at the destination's right and bottom
      {0, 0, 5, 2, -3, 0, BLT_DONE, 0, 0, 2, 2, 0, 0},     // source left below 0 becomes 0
      {0, 0, 30, 2, 14, 0, BLT_DONE, 0, 0, 2, 2, 14, 0},   // cut at the source's right
      {12, 0, 2, 2, 0, 0, BLT_REFUSED, 0, 0, 0, 0, 0, 0},  // right of the destination
      {-5, 0, 3, 2, 0, 0, BLT_REFUSED, 0, 0, 0, 0, 0, 0},  // left of the destination
      {0, -20, 4, 4, 0, 0, BLT_REFUSED, 0, 0, 0, 0, 0, 0}, // above it
      {0, 0, 0, 4, 0, 0, BLT_REFUSED, 0, 0, 0, 0, 0, 0},   // empty
      {-2, 0, 16, 2, 0, 0, BLT_REFUSED, 0, 0, 0, 0, 0, 0}, // still wider than the destination
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "blit at " << c.x << "," << c.y);
    dst.Fill(0);
    EXPECT_EQ(BltFastPixels(dst.View(), c.x, c.y, c.w, c.h, src.View(), c.sx, c.sy, BLT_OPAQUE), c.nResult);
    for (int y = 0; y < dst.Height(); ++y)
      for (int x = 0; x < dst.Width(); ++x) {
        const bool in = c.nResult == BLT_DONE && x >= c.dx0 && x < c.dx0 + c.cw && y >= c.dy0 && y < c.dy0 + c.ch;
        EXPECT_EQ(dst.Get(x, y), in ? src.Get(c.sx0 + x - c.dx0, c.sy0 + y - c.dy0) : 0u) << x << "," << y;
      }
    EXPECT_TRUE(dst.PaddingIntact());
  }
}

TEST(PixelBlits, TransparentCopySkipsTheKeyAndScaledBlitStretches) {
  cTestSurface src(4, 2, 16, 0xF81F), dst(8, 2, 16);
  src.FillWith([](int x, int y) { return x == 1 ? 0xF81Fu : static_cast<uint32_t>(10 * y + x + 1); });
  dst.Fill(7);
  BltFastPixels(dst.View(), 0, 0, 4, 2, src.View(), 0, 0, BLT_TRANSPARENT);
  EXPECT_EQ(dst.Get(0, 0), 1u);
  EXPECT_EQ(dst.Get(1, 0), 7u);  // the key left out
  EXPECT_EQ(dst.Get(3, 1), 14u);

  // 4 columns scaled into 8: each source column twice; half of it off the left edge moves the
  // source left edge by 2 x 0.5 = 1 column.
  dst.Fill(0);
  EXPECT_EQ(BltPixels(dst.View(), 0, 0, 8, 1, src.View(), 0, 0, 4, 1, BLT_OPAQUE), BLT_DONE);
  EXPECT_EQ(dst.Pixels(), (std::vector<uint32_t>{1, 1, 0xF81F, 0xF81F, 3, 3, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
  dst.Fill(0);
  BltPixels(dst.View(), -2, 0, 8, 1, src.View(), 0, 0, 4, 1, BLT_OPAQUE);
  EXPECT_EQ(dst.Get(0, 0), 0xF81Fu);
  EXPECT_EQ(dst.Get(5, 0), 4u);
  EXPECT_EQ(dst.Get(6, 0), 0u);
  EXPECT_EQ(BltPixels(dst.View(), 0, 0, 0, 1, src.View(), 0, 0, 4, 1, BLT_OPAQUE), BLT_DONE);
  EXPECT_EQ(BltPixels(dst.View(), 9, 0, 4, 1, src.View(), 0, 0, 4, 1, BLT_OPAQUE), BLT_REFUSED);
  EXPECT_TRUE(dst.PaddingIntact());
}

TEST(WaveBlits, AmplitudeZeroIsTheIdentity) {
  for (bool bColumns : {false, true}) {
    cTestSurface src(20, 12, 32), dst(20, 12, 32), plain(20, 12, 32);
    Number(src);
    cPixelBlits blits(dst.View(), src.View());
    WaveBlits(blits, 3, 2, 10, 8, 3, 0.0, 45, 4, 1, BLT_OPAQUE, bColumns);
    BltFastPixels(plain.View(), 3, 2, 10, 8, src.View(), 4, 1, BLT_OPAQUE);
    EXPECT_EQ(dst.Pixels(), plain.Pixels());
  }
}

TEST(WaveBlits, ShiftsEachLineByTheSineOfItsPosition) {
  // Four rows, one wave, amplitude 10.5: angles 90, 180, 270, 360 degrees.
  cRecordedBlits rows;
  WaveBlits(rows, 100, 50, 8, 4, 1, 10.5, 0, 5, 6, 1, false);
  EXPECT_EQ(rows.m_vCalls, (std::vector<BLITCALL>{Fast(110, 50, 8, 1, 5, 6), Fast(100, 51, 8, 1, 5, 7),
                                                  Fast(90, 52, 8, 1, 5, 8), Fast(100, 53, 8, 1, 5, 9)}));
  // Columns with two waves and phase 45: angles (45 + 90 (k + 1)) x 2 = 270, 450, 630, 810 degrees.
  cRecordedBlits cols;
  WaveBlits(cols, 0, 0, 4, 3, 2, 5.9, 45, 0, 0, 0, true);
  EXPECT_EQ(cols.m_vCalls, (std::vector<BLITCALL>{Fast(0, -5, 1, 3, 0, 0, 0), Fast(1, 5, 1, 3, 1, 0, 0),
                                                  Fast(2, -5, 1, 3, 2, 0, 0), Fast(3, 5, 1, 3, 3, 0, 0)}));
  cRecordedBlits none;
  WaveBlits(none, 0, 0, 4, 0, 1, 5.0, 0, 0, 0, 0, false);
  EXPECT_TRUE(none.m_vCalls.empty());
}

TEST(SplitBlits, MovesEveryOtherStripTheOtherWay) {
  struct CASE {
    int w, h, nStrip;
    bool bColumns;
    std::vector<BLITCALL> calls;
  } cases[] = {
      {8, 4, 0, true, {Fast(10, 20, 8, 4, 1, 2)}},                       // strip 0: one plain copy
      {8, 4, 8, true, {Fast(10, 23, 8, 4, 1, 2)}},                       // one strip: +offset only
      {8, 4, 3, true, {Fast(13, 17, 3, 4, 4, 2), Fast(10, 23, 3, 4, 1, 2)}},  // columns 6, 7 not drawn
      {4, 9, 3, false,
       {Fast(7, 23, 4, 3, 1, 5), Fast(13, 20, 4, 3, 1, 2), Fast(13, 26, 4, 3, 1, 8)}},  // rows
      {2, 4, 3, true, {}},                                               // narrower than a strip
  };
  for (const CASE& c : cases) {
    cRecordedBlits blits;
    const int nResult = SplitBlits(blits, 10, 20, c.w, c.h, c.nStrip, 3, 1, 2, 1, c.bColumns);
    EXPECT_EQ(blits.m_vCalls, c.calls);
    EXPECT_EQ(nResult, static_cast<int>(c.calls.size()));  // the last blit's result
  }
}

TEST(TurnBlits, NarrowsTheFrontAndWidensTheBack) {
  // Width 32: insets and images over a period and a half.
  struct CASE {
    int nStep, nInset;
    bool bBack;
  } cases[] = {{0, 0, false},  {1, 1, false},  {15, 15, false}, {16, 15, true}, {17, 14, true},
               {31, 0, true},  {32, 0, true},  {47, 15, true},  {48, 15, false}, {63, 0, false},
               {64, 0, false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.nStep);
    EXPECT_EQ(TurnInset(c.nStep, 16), c.nInset);
    EXPECT_EQ(TurnShowsBack(c.nStep, 32), c.bBack);
    cRecordedBlits blits;
    TurnBlits(blits, 100, 10, 32, 20, 1, 2, 3, 4, 30, 18, 1, c.nStep, 0);
    const BLITCALL expect = {true, c.bBack ? BLT_BACK_SOURCE : BLT_SOURCE, 100 + c.nInset, 10, 32 - 2 * c.nInset,
                             20, c.bBack ? 3 : 1, c.bBack ? 4 : 2, 30, 18, 1};
    ASSERT_EQ(blits.m_vCalls.size(), 1u);
    EXPECT_EQ(blits.m_vCalls[0], expect);
  }
  cRecordedBlits vertical;
  TurnBlits(vertical, 0, 0, 32, 20, 1, 2, 3, 4, 32, 20, 0, 12, 1);  // u = 10: step 12 is the back at inset 7
  EXPECT_EQ(vertical.m_vCalls, (std::vector<BLITCALL>{{true, BLT_BACK_SOURCE, 0, 7, 32, 6, 3, 4, 32, 20, 0}}));
  cRecordedBlits none;
  TurnBlits(none, 0, 0, 1, 20, 0, 0, 0, 0, 1, 20, 0, 5, 0);  // width below 2
  TurnBlits(none, 0, 0, 32, 20, 0, 0, 0, 0, 32, 20, 0, 5, 2);  // no such axis
  EXPECT_TRUE(none.m_vCalls.empty());
}

TEST(BurstBlits, RadiusZeroDrawsTheImageWholeAndHeightOneNothing) {
  cTestSurface src(8, 8, 32), dst(20, 20, 32), plain(20, 20, 32);
  Number(src);
  cPixelBlits blits(dst.View(), src.View());
  BurstBlits(blits, 6, 5, 8, 8, 0, 0, 0, BLT_OPAQUE);
  BltFastPixels(plain.View(), 6, 5, 8, 8, src.View(), 0, 0, BLT_OPAQUE);
  EXPECT_EQ(dst.Pixels(), plain.Pixels());

  cRecordedBlits none;
  BurstBlits(none, 0, 0, 8, 1, 0, 0, 10, 1);
  EXPECT_TRUE(none.m_vCalls.empty());
}

TEST(BurstBlits, EightTrianglesFlyOutward) {
  // Radius 10: a = 8 (10 cos 30 = 8.66), b = 4 (10 sin 30 comes out as 4.999..., truncated),
  // c = 8. Image 4 x 4, half 2.
  cRecordedBlits blits;
  BurstBlits(blits, 100, 200, 4, 4, 40, 50, 10, 1);
  const int b = 4;
  const std::vector<BLITCALL> expect = {
      // row 0: pieces 2 and 3 (pieces 1 and 4 are empty), then the lower half's row 2: 5 and 8
      Fast(100 - b, 200 - 8, 2, 1, 40, 50), Fast(102 + b, 200 - 8, 2, 1, 42, 50),
      Fast(100 - 8, 202 + b, 2, 1, 40, 52), Fast(102 + 8, 202 + b, 2, 1, 42, 52),
      // row 1: all eight one pixel wide
      Fast(100 - 8, 201 - b, 1, 1, 40, 51), Fast(101 - b, 201 - 8, 1, 1, 41, 51),
      Fast(102 + b, 201 - 8, 1, 1, 42, 51), Fast(103 + 8, 201 - b, 1, 1, 43, 51),
      Fast(100 - 8, 203 + b, 1, 1, 40, 53), Fast(101 - b, 203 + 8, 1, 1, 41, 53),
      Fast(102 + b, 203 + 8, 1, 1, 42, 53), Fast(103 + 8, 203 + b, 1, 1, 43, 53)};
  EXPECT_EQ(blits.m_vCalls, expect);
}

TEST(CircleBlits, RowWidths) {
  // Radius 5, large bounds: rows 4 .. -4 with widths 6, 8, 8, 8, 8 (row 0 cut from 10 to 8), 8, 8, 8, 6.
  cRecordedBlits blits;
  CircleBlits(blits, 50, 60, 100, 100, 5, 200, 100, 640, 1);
  std::vector<BLITCALL> expect;
  for (int i = 4; i >= -4; --i) {
    const int half = (i == 4 || i == -4) ? 3 : 4;
    expect.push_back(Fast(50 - half, 60 + i, 2 * half, 1, 200 - half, 100 + i));
  }
  EXPECT_EQ(blits.m_vCalls, expect);

  cRecordedBlits none;
  CircleBlits(none, 50, 60, 100, 100, 1, 200, 100, 640, 1);  // radius 1: nothing
  CircleBlits(none, 50, 60, 100, 100, 0, 200, 100, 640, 1);
  CircleBlits(none, 50, 60, 100, 100, -3, 200, 100, 640, 1);
  EXPECT_TRUE(none.m_vCalls.empty());
}

TEST(CircleBlits, CutAtTheSourceEdgesAndTheHalfSize) {
  // Centre 2 columns from the source's left edge: the row is cut at column 0 and shifted right.
  cRecordedBlits left;
  CircleBlits(left, 50, 60, 100, 1, 5, 2, 100, 640, 0);  // half height 1: rows 0 and -1 only
  EXPECT_EQ(left.m_vCalls, (std::vector<BLITCALL>{Fast(48, 60, 6, 1, 0, 100, 0), Fast(48, 59, 6, 1, 0, 99, 0)}));
  // Near the right edge of a 10-wide source: the row ends at column 10.
  cRecordedBlits right;
  CircleBlits(right, 50, 60, 100, 1, 5, 8, 0, 10, 0);
  EXPECT_EQ(right.m_vCalls[0], Fast(46, 60, 6, 1, 4, 0, 0));
  // Half width 2 around column 20: columns 18 .. 21.
  cRecordedBlits narrow;
  CircleBlits(narrow, 50, 60, 2, 1, 5, 20, 0, 640, 0);
  EXPECT_EQ(narrow.m_vCalls[0], Fast(48, 60, 4, 1, 18, 0, 0));

  // On pixels, a disc reaching past every edge of both surfaces stays inside them.
  cTestSurface src(12, 10, 8), dst(9, 7, 8);
  src.Fill(3);
  cPixelBlits blits(dst.View(), src.View());
  CircleBlits(blits, 1, 6, 100, 100, 40, 11, 0, src.Width(), 0);
  EXPECT_TRUE(dst.PaddingIntact());
  EXPECT_EQ(dst.Get(0, 6), 3u);
}

TEST(PixelBlits, EffectsReachingPastEitherSurfaceStayInside) {
  for (int bits : {8, 16, 32}) {
    cTestSurface src(7, 6, bits, 1), back(5, 9, bits, 1), dst(9, 8, bits, 1);
    src.FillWith([](int x, int y) { return static_cast<uint32_t>(2 + x + 7 * y); });
    back.Fill(3);
    cPixelBlits blits(dst.View(), src.View(), back.View());
    const int pos[] = {-100000, -8, -1, 0, 3, 8, 12, 1000000};
    for (int p : pos)
      for (int q : {1, 2, 7, 30}) {
        WaveBlits(blits, p, 2, q, q, 3, 25.0, p, -p, 1, 1, p % 2 != 0);
        SplitBlits(blits, 1, p, q, q + 3, 2, q, p, 0, 0, p % 2 == 0);
        TurnBlits(blits, p, -p, q, q, p, 1, -p, 2, q + 4, q, 1, q + p, p & 1);
        BurstBlits(blits, p, 3, q, q, -p, p, q * 3, 0);
        CircleBlits(blits, p, 4, q, q, q, p, 2, src.Width(), 1);
        BltPixels(dst.View(), p, 1, q * 3, q, src.View(), -p, 0, q, q * 2, 1);
      }
    EXPECT_TRUE(dst.PaddingIntact()) << bits;
  }
}
