// Clipping of the DirectDraw blits and fills: every rectangle handed to the platform lies inside
// both surfaces, whatever the caller passes.
#include "game/media/draw/blit_clip.h"
#include "game/media/pixels/pixel_blits.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace {

// One unscaled copy: destination rectangle, source position, and whether anything is left to draw.
// There is no source size because it equals w x h. The expected rectangle lists x, y, w, h and
// then the source's left, top, right and bottom, the last two exclusive, so sr - sl = w. A cut on
// the left moves both sides: x = -10 with w = 32 becomes x = 0, w = 22, sl = 10. A negative source
// position shortens the copy without moving the destination: sx = -4 with w = 16 leaves x = 0, w =
// 12, sl = 0.
struct BLTFASTCASE {
    const char* lpName;
    int x, y, w, h, sx, sy;
    bool bDrawn;
    DDBLTRECTS expected;
};

// Destination 100 x 80, source 64 x 32.
const BLTFASTCASE kBltFastCases[] = {
    {"inside", 10, 20, 16, 8, 4, 2, true, {10, 20, 16, 8, 4, 2, 20, 10}},
    {"left of 0 skips the first source columns", -10, 0, 32, 32, 0, 0, true, {0, 0, 22, 32, 10, 0, 32, 32}},
    {"above 0 skips the first source rows", 0, -5, 32, 32, 0, 0, true, {0, 0, 32, 27, 0, 5, 32, 32}},
    {"past the right edge", 90, 0, 32, 8, 0, 0, true, {90, 0, 10, 8, 0, 0, 10, 8}},
    {"past the bottom edge", 0, 70, 8, 32, 0, 0, true, {0, 70, 8, 10, 0, 0, 8, 10}},
    {"past both sides keeps the middle", -10, 0, 200, 8, 0, 0, true, {0, 0, 54, 8, 10, 0, 64, 8}},
    {"source cut to the source surface", 0, 0, 100, 100, 40, 20, true, {0, 0, 24, 12, 40, 20, 64, 32}},
    {"negative source position", 0, 0, 16, 16, -4, -4, true, {0, 0, 12, 12, 0, 0, 12, 12}},
    {"right of the destination", 100, 0, 8, 8, 0, 0, false, {}},
    {"below the destination", 0, 80, 8, 8, 0, 0, false, {}},
    {"left of the destination", -8, 0, 8, 8, 0, 0, false, {}},
    {"beyond the source", 0, 0, 8, 8, 64, 0, false, {}},
    {"zero width", 0, 0, 0, 8, 0, 0, false, {}},
    {"negative height", 0, 0, 8, -8, 0, 0, false, {}},
    {"huge position", INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0, false, {}},
    {"huge size from the far left", INT_MIN, 0, INT_MAX, 8, 0, 0, false, {}},
    {"huge source position", 0, 0, 8, 8, INT_MIN, INT_MAX, false, {}},
};

TEST(BlitClip, BltFastTable)
{
    for (const BLTFASTCASE& c : kBltFastCases) {
        DDBLTRECTS r = {};
        ASSERT_EQ(DDClipBltFast(100, 80, c.x, c.y, c.w, c.h, 64, 32, c.sx, c.sy, &r), c.bDrawn) << c.lpName;
        // For a rejected copy only the return value matters; the table gives no rectangle to
        // compare.
        if (!c.bDrawn) continue;
        const DDBLTRECTS& e = c.expected;
        EXPECT_EQ(r.x, e.x) << c.lpName;
        EXPECT_EQ(r.y, e.y) << c.lpName;
        EXPECT_EQ(r.w, e.w) << c.lpName;
        EXPECT_EQ(r.h, e.h) << c.lpName;
        EXPECT_EQ(r.sl, e.sl) << c.lpName;
        EXPECT_EQ(r.st, e.st) << c.lpName;
        EXPECT_EQ(r.sr, e.sr) << c.lpName;
        EXPECT_EQ(r.sb, e.sb) << c.lpName;
    }
}

// A scaled copy, with its own source size sw x sh. An overhang in the destination is converted to
// source pixels by sw / w and truncated: 30 wide from 20 at x = 90 overhangs by 20, which is 20 x
// 20 / 30 = 13 source columns, leaving 7. Cutting to the source surface does not shrink the
// destination, so that case still fills 50 x 50 and its scale changes.
struct BLTCASE {
    const char* lpName;
    int x, y, w, h, sx, sy, sw, sh;
    bool bDrawn;
    DDBLTRECTS expected;
};

// Destination 100 x 80, source 64 x 32; the scaled copies.
const BLTCASE kBltCases[] = {
    {"one to one", 10, 10, 32, 16, 0, 0, 32, 16, true, {10, 10, 32, 16, 0, 0, 32, 16}},
    {"doubled: an overhang of 10 skips 5 source columns", -10, 0, 64, 32, 0, 0, 32, 16, true,
     {0, 0, 54, 32, 5, 0, 32, 16}},
    {"halved: an overhang of 10 skips 20 source columns", -10, 0, 32, 16, 0, 0, 64, 32, true,
     {0, 0, 22, 16, 20, 0, 64, 32}},
    {"right overhang times the scale (truncated)", 90, 0, 30, 8, 0, 0, 20, 8, true, {90, 0, 10, 8, 0, 0, 7, 8}},
    {"bottom overhang", 0, 70, 8, 20, 0, 0, 8, 10, true, {0, 70, 8, 10, 0, 0, 8, 5}},
    {"source cut to the source surface", 0, 0, 50, 50, 32, 16, 64, 32, true, {0, 0, 50, 50, 32, 16, 64, 32}},
    {"zero destination width", 0, 0, 0, 8, 0, 0, 8, 8, false, {}},
    {"negative source width (mirror) is not a DirectDraw copy", 0, 0, 8, 8, 8, 0, -8, 8, false, {}},
    {"outside the destination", 200, 0, 8, 8, 0, 0, 8, 8, false, {}},
    {"huge values", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, false, {}},
};

TEST(BlitClip, BltTable)
{
    for (const BLTCASE& c : kBltCases) {
        DDBLTRECTS r = {};
        ASSERT_EQ(DDClipBlt(100, 80, c.x, c.y, c.w, c.h, 64, 32, c.sx, c.sy, c.sw, c.sh, &r), c.bDrawn) << c.lpName;
        if (!c.bDrawn) continue;
        const DDBLTRECTS& e = c.expected;
        // The whole rectangle is checked in one expression, so the actual numbers are printed to
        // show which part is off.
        EXPECT_TRUE(r.x == e.x && r.y == e.y && r.w == e.w && r.h == e.h) << c.lpName << " " << r.x << "," << r.y
                                                                          << " " << r.w << "x" << r.h;
        EXPECT_TRUE(r.sl == e.sl && r.st == e.st && r.sr == e.sr && r.sb == e.sb)
            << c.lpName << " " << r.sl << "," << r.st << "-" << r.sr << "," << r.sb;
    }
}

TEST(BlitClip, FillIsCutOnEverySide)
{
    DDBLTRECTS r = {};
    // A fill has no source, so just x, y, w and h are checked.
    ASSERT_TRUE(DDClipFill(100, 80, -5, -5, 300, 300, &r));
    EXPECT_TRUE(r.x == 0 && r.y == 0 && r.w == 100 && r.h == 80);
    ASSERT_TRUE(DDClipFill(100, 80, 95, 75, 10, 10, &r));
    EXPECT_TRUE(r.x == 95 && r.y == 75 && r.w == 5 && r.h == 5);
    EXPECT_FALSE(DDClipFill(100, 80, 0, 0, 0, 10, &r)) << "a zero-thickness bar draws nothing";
    // Column 100 is the first one outside, and the next fill ends exactly at row 0; touching an
    // edge from outside draws nothing.
    EXPECT_FALSE(DDClipFill(100, 80, 100, 0, 10, 10, &r));
    EXPECT_FALSE(DDClipFill(100, 80, 0, -10, 10, 10, &r));
    // Position plus size exceeds the int range here, so the clip must not depend on a plain int
    // sum.
    EXPECT_FALSE(DDClipFill(100, 80, INT_MAX, INT_MAX, INT_MAX, INT_MAX, &r));
}

// Random rectangles: every rectangle the clip returns lies inside both surfaces, keeps the source
// and destination sizes equal, and copies what the pixel form of the blit copies wherever that form
// draws (it refuses copies that overhang both sides, which the clip keeps the middle of).
TEST(BlitClip, RandomRectanglesStayInsideAndMatchThePixelBlit)
{
    // The fixed seed repeats the same sequence of numbers on each run, so the k printed by a
    // failure leads back to its rectangle.
    std::mt19937 rng(7);
    // Positions reach beyond both surfaces on every side, and sizes include zero and negative
    // values.
    std::uniform_int_distribution<int> pos(-80, 160), size(-10, 200);
    const int dw = 100, dh = 80, swd = 64, shd = 32;
    std::vector<uint8_t> src(swd * shd), dst(dw * dh), ref(dw * dh);
    // Horizontal and vertical neighbours get different values, so a copy that is off by one row or
    // column changes the result.
    for (size_t i = 0; i < src.size(); i++) src[i] = static_cast<uint8_t>(i * 7 + 1);
    for (int k = 0; k < 3000; k++) {
        // The declarators are evaluated from left to right; adding, removing or reordering a draw
        // changes all later cases.
        const int x = pos(rng), y = pos(rng), w = size(rng), h = size(rng), sx = pos(rng), sy = pos(rng);
        DDBLTRECTS r = {};
        const bool bDrawn = DDClipBltFast(dw, dh, x, y, w, h, swd, shd, sx, sy, &r);
        std::fill(dst.begin(), dst.end(), 0);
        std::fill(ref.begin(), ref.end(), 0);
        if (bDrawn) {
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= dw && r.y + r.h <= dh) << k;
            ASSERT_TRUE(r.sl >= 0 && r.st >= 0 && r.sr <= swd && r.sb <= shd) << k;
            // BltFast cannot scale, so the clipped source must be exactly as large as the clipped
            // destination.
            ASSERT_EQ(r.sr - r.sl, r.w) << k;
            ASSERT_EQ(r.sb - r.st, r.h) << k;
            // Performs the copy the platform would make from the clipped rectangles, to be
            // compared with the pixel form's result in ref.
            for (int j = 0; j < r.h; j++)
                for (int i = 0; i < r.w; i++) dst[(r.y + j) * dw + r.x + i] = src[(r.st + j) * swd + r.sl + i];
        }
        DDPIXELVIEW sv, dv;
        sv.m_lpBits = src.data();
        sv.m_nPitch = swd;
        sv.m_nWidth = swd;
        sv.m_nHeight = shd;
        sv.m_nBitCount = 8;
        // Copies the bit depth along with the rest; bits, pitch and size must then be replaced by
        // the destination's.
        dv = sv;
        dv.m_lpBits = ref.data();
        dv.m_nPitch = dw;
        dv.m_nWidth = dw;
        dv.m_nHeight = dh;
        // The comparison goes one way: whatever the pixel form draws the clip must draw too, but a
        // copy it refuses may still be accepted by the clip.
        if (BltFastPixels(dv, x, y, w, h, sv, sx, sy, BLT_OPAQUE) == BLT_DONE) {
            ASSERT_TRUE(bDrawn) << k;
            ASSERT_EQ(dst, ref) << k << ": " << x << "," << y << " " << w << "x" << h << " from " << sx << "," << sy;
        }

        // The scaled clip reuses the position and destination size with a random source size. Only
        // its bounds are checked, as there is no pixel reference for it.
        DDBLTRECTS s = {};
        const int sw = size(rng), sh = size(rng);
        if (DDClipBlt(dw, dh, x, y, w, h, swd, shd, sx, sy, sw, sh, &s)) {
            ASSERT_TRUE(s.x >= 0 && s.y >= 0 && s.x + s.w <= dw && s.y + s.h <= dh) << k;
            // The source must also keep at least one row and column after the truncated scaling.
            ASSERT_TRUE(s.sl >= 0 && s.st >= 0 && s.sr <= swd && s.sb <= shd && s.sl < s.sr && s.st < s.sb) << k;
        }
    }
}

}  // namespace
