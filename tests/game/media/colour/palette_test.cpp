// Palette tables, palette colours and the transparent colour per pixel format, set-up code names.
#include "game/media/colour/palette_ops.h"
#include "game/media/colour/setup_codes.h"
#include "tests/game/media/pixels/pixel_surface.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Entry i = (i, 255 - i, i / 2), flags 7.
void Ramp(DDPALENTRY* t)
{
    // b0 rises while b1 falls, so swapped channels or shifted entries show up; b2 is shared by
    // pairs of neighbours.
    for (int i = 0; i < DDPAL_COUNT; i++)
        t[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2), 7};
}
}  // namespace

TEST(PaletteFlags, SystemEntriesAreExplicit)
{
    // These are the edges of the two system blocks, 0 to 9 and 246 to 255, where Windows keeps its
    // static colours; the next loop tests the entries just inside them.
    for (int i : {0, 9, 246, 255}) EXPECT_EQ(DDPaletteFlags(i), DDPAL_EXPLICIT) << i;
    for (int i : {10, 128, 245}) EXPECT_EQ(DDPaletteFlags(i), DDPAL_RESERVED) << i;
}

TEST(FadePalette, LevelsBlendTowardTheColour)
{
    DDPALENTRY src[DDPAL_COUNT];
    Ramp(src);
    struct CASE {
        int nLevel;
        uint8_t r, g, b;
    } cases[] = {{256, 10, 20, 30}, {0, 10, 20, 30}, {128, 0, 0, 0}, {128, 255, 255, 255}, {64, 200, 100, 0}};
    for (const CASE& c : cases) {
        DDPALENTRY out[DDPAL_COUNT];
        // 0xEE marks entries that the fade has not written, which the checks on entries 15 and 32
        // rely on.
        std::memset(out, 0xEE, sizeof(out));
        DDFadePalette(out, 16, 31, c.nLevel, c.r, c.g, c.b, src);
        for (int i = 16; i <= 31; i++) {
            // The weights of colour and source add up to 256, so the shift by 8 brings the sum
            // back to a byte. Level 64 with red 200 at entry 16 gives (200 x 192 + 64 x 16) >> 8 =
            // 154.
            EXPECT_EQ(out[i].b0, (c.r * (256 - c.nLevel) + c.nLevel * src[i].b0) >> 8) << c.nLevel << " " << i;
            EXPECT_EQ(out[i].b1, (c.g * (256 - c.nLevel) + c.nLevel * src[i].b1) >> 8);
            EXPECT_EQ(out[i].b2, (c.b * (256 - c.nLevel) + c.nLevel * src[i].b2) >> 8);
            // The flags are set by the fade, not carried over from the 7 in the ramp.
            EXPECT_EQ(out[i].flags, DDPAL_RESERVED);
        }
        EXPECT_EQ(out[15].b0, 0xEE) << "entries outside the range stay";
        EXPECT_EQ(out[32].b0, 0xEE);
    }
    // End points: level 256 is the source, level 0 the colour itself.
    DDPALENTRY out[DDPAL_COUNT];
    DDFadePalette(out, 0, 255, 256, 9, 9, 9, src);
    for (int i = 0; i < DDPAL_COUNT; i++) EXPECT_EQ(out[i].b1, src[i].b1);
    DDFadePalette(out, 0, 255, 0, 9, 8, 7, src);
    for (int i = 0; i < DDPAL_COUNT; i++) EXPECT_TRUE(out[i].b0 == 9 && out[i].b1 == 8 && out[i].b2 == 7);
    // Level 128 rounds (channel + colour) / 2 down.
    DDFadePalette(out, 3, 3, 128, 0, 0, 0, src);
    // First equal to last still fades that one entry: 252 becomes 126.
    EXPECT_EQ(out[3].b1, (255 - 3) / 2);
}

TEST(FadePalette, FirstAboveLastAndOutOfRangeEntries)
{
    DDPALENTRY src[DDPAL_COUNT], out[DDPAL_COUNT];
    Ramp(src);
    std::memset(out, 0xEE, sizeof(out));
    // With first above last the range is empty, so the whole table must keep its 0xEE fill.
    DDFadePalette(out, 40, 39, 0, 1, 2, 3, src);
    for (const DDPALENTRY& e : out) EXPECT_EQ(e.b0, 0xEE);
    // A range reaching past the table is cut to it.
    DDFadePalette(out, -5, 300, 0, 1, 2, 3, src);
    // Level 0 writes the plain colour, so the first and last table entries show that the cut range
    // still reaches both ends.
    EXPECT_EQ(out[0].b0, 1);
    EXPECT_EQ(out[255].b2, 3);
}

TEST(RotatePalette, BothDirectionsInPlaceAndCopied)
{
    DDPALENTRY src[DDPAL_COUNT];
    Ramp(src);
    struct CASE {
        // Range f to l inclusive, moved by n places; dir 0 moves entries to higher indices, dir 1
        // to lower ones. The shift wraps at the range length: 0..3 has four entries, so n = 5 with
        // dir 0 acts as 1 and entry 1 holds old entry 0, while n = 6 with dir 1 acts as 2 and
        // entry 0 holds old entry 2.
        int f, l, n, dir;
        int nAt, nOld;  // new entry nAt holds old entry nOld
    } cases[] = {
        {208, 239, 4, 0, 208, 236}, {208, 239, 4, 0, 211, 239}, {208, 239, 4, 0, 212, 208},
        {208, 211, 1, 1, 208, 209}, {208, 211, 1, 1, 209, 210}, {208, 211, 1, 1, 210, 211},
        {208, 211, 1, 1, 211, 208}, {16, 207, 32, 1, 16, 48},  {16, 207, 32, 1, 207 - 31, 16},
        {0, 3, 5, 0, 1, 0},         {0, 3, 6, 1, 0, 2},         {5, 5, 3, 0, 5, 5},
    };
    for (const CASE& c : cases) {
        DDPALENTRY out[DDPAL_COUNT];
        DDRotatePaletteEntries(out, c.f, c.l, c.n, c.dir, src);
        EXPECT_EQ(out[c.nAt].b0, src[c.nOld].b0) << c.f << ".." << c.l << " n " << c.n << " dir " << c.dir;
        // The entry just before the range must be copied unchanged; a range starting at 0 has
        // none, so entry 255 is checked instead.
        EXPECT_EQ(out[c.f - 1 < 0 ? 255 : c.f - 1].b0, src[c.f - 1 < 0 ? 255 : c.f - 1].b0);
        // In place gives the same table.
        DDPALENTRY inplace[DDPAL_COUNT];
        std::memcpy(inplace, src, sizeof(src));
        // Source and destination are the same array here, so the rotation must not read an entry
        // it has already overwritten.
        DDRotatePaletteEntries(inplace, c.f, c.l, c.n, c.dir, inplace);
        EXPECT_EQ(0, std::memcmp(inplace, out, sizeof(out)));
    }
    // Other directions copy only.
    DDPALENTRY out[DDPAL_COUNT];
    // The shift of 3 must have no effect, since 2 is neither of the two directions.
    DDRotatePaletteEntries(out, 0, 255, 3, 2, src);
    EXPECT_EQ(0, std::memcmp(out, src, sizeof(out)));
}

TEST(PaletteNumberToPixel, EveryMode)
{
    DDPALENTRY pal[DDPAL_COUNT] = {};
    // Entry 0 is deliberately not black, so the 0 expected for Direct3D colour 0 cannot come from
    // the entry's own channels.
    pal[0] = {1, 2, 3, 1};
    pal[5] = {0x12, 0x34, 0x56, 1};
    pal[6] = {31, 63, 31, 1};   // 16-bit entry: white in 5-6-5
    pal[7] = {40, 70, 40, 1};   // fields above their maxima are cut
    // The first four numbers are the shifts of red, green, blue and alpha, the last four their
    // maxima.
    const DDPIXELFORMATDATA f32 = {16, 8, 0, 24, 255, 255, 255, 255};
    struct CASE {
        // At 8 bits the result is the number itself. At 16 bits the entry's bytes are masked to
        // the field, not clamped: 40 & 31 = 8 and 70 & 63 = 6 for entry 7, and 0x34 & 31 = 0x14
        // for entry 5 in 5-5-5. Numbers from 256 up lie outside the table and give 0.
        uint32_t n;
        bool bD3D;
        int nBpp;
        DDPIXELFORMATDATA fmt;
        uint32_t dwExpected;
    } cases[] = {
        {0, true, 32, f32, 0x0},                // Direct3D: colour 0 is the transparent texel
        {5, true, 32, f32, 0xFF123456},
        {5, false, 8, f32, 5},
        {5, false, 32, f32, 0x563412},         // DirectDraw 32: entries hold blue, green, red
        {5, false, 24, f32, 0x563412},
        {6, false, 16, kPixelFormat565, 0xFFFF},
        {7, false, 16, kPixelFormat565, (8u << 11) | (6u << 5) | 8u},
        {5, false, 16, kPixelFormat555, (0x12u << 10) | (0x14u << 5) | 0x16u},
        {256, true, 32, f32, 0},
        {300, false, 16, kPixelFormat565, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(DDPaletteNumberToPixel(pal, c.n, c.bD3D, c.nBpp, c.fmt, 0), c.dwExpected)
            << c.n << " d3d " << c.bD3D << " bpp " << c.nBpp;
    EXPECT_EQ(DDEntryToPixel16(kPixelFormat565, pal[6]), 0xFFFF);
}

TEST(TransparentColour, PerPixelFormat)
{
    // The 32-bit transparent colour has a zero top byte, while DDTransOpaque below gives the same
    // channel layout with 0xFF there.
    EXPECT_EQ(DDTransColor32(255, 0, 255), 0x00FF00FFu);
    EXPECT_EQ(DDTransColor16(kPixelFormat565, 255, 0, 255), 0xF81Fu);
    EXPECT_EQ(DDTransColor16(kPixelFormat555, 255, 0, 255), 0x7C1Fu);
    // Each channel is scaled down with truncation: 200 x 31 / 255 = 24, 100 x 63 / 255 = 24.
    EXPECT_EQ(DDTransColor16(kPixelFormat565, 200, 100, 0), (24u << 11) | (24u << 5));
    EXPECT_EQ(DDTransOpaque(0, 0, 0), 0xFF000000u);
    EXPECT_EQ(DDTransOpaque(1, 2, 3), 0xFF010203u);
}

TEST(PixelFormatFromMasks, CommonLayouts)
{
    // A shift is the position of the lowest set bit and a maximum is the mask moved down by it:
    // 0x07E0 gives shift 5 and maximum 63. For an empty mask the search runs through all nBits,
    // which leaves shift 32 and maximum 0.
    struct CASE {
        uint32_t r, g, b;
        int nBits;
        DDPIXELFORMATDATA expected;
    } cases[] = {
        {0xF800, 0x07E0, 0x001F, 16, {11, 5, 0, 0, 31, 63, 31, 0}},
        {0x7C00, 0x03E0, 0x001F, 16, {10, 5, 0, 0, 31, 31, 31, 0}},
        {0xFF0000, 0xFF00, 0xFF, 32, {16, 8, 0, 0, 255, 255, 255, 0}},
        {0, 0xFF00, 0xFF, 32, {32, 8, 0, 0, 0, 255, 255, 0}},  // an empty mask: no bit found
    };
    for (const CASE& c : cases) {
        const DDPIXELFORMATDATA f = DDPixelFormatFromMasks(c.r, c.g, c.b, c.nBits);
        EXPECT_EQ(0, std::memcmp(&f, &c.expected, sizeof(f))) << std::hex << c.r;
    }
}

TEST(ReadPaletteColors, ByteOrderPerModeAndFlagsKept)
{
    // The palette occupies the 16 x 16 block starting at row 8, so 24 rows are just enough for all
    // 256 entries.
    cTestSurface surface(16, 24, 32);
    // Red carries the column and green the row, so an entry tells which pixel it was read from;
    // blue is a constant that reveals the byte order.
    surface.FillWith([](int x, int y) { return 0xFF000000u | (uint32_t(x) << 16) | (uint32_t(y) << 8) | 0x40u; });
    DDPALENTRY d3d[DDPAL_COUNT], dd[DDPAL_COUNT];
    // Each entry starts with its own index as flags, so the loop further down can prove that
    // reading colours leaves the flags alone.
    for (int i = 0; i < DDPAL_COUNT; i++) d3d[i] = dd[i] = {0, 0, 0, static_cast<uint8_t>(i)};
    DDReadPaletteFromPixels(d3d, surface.View(), true);
    DDReadPaletteFromPixels(dd, surface.View(), false);
    // Entry 16 r + c comes from pixel (c, 8 + r).
    const int r = 3, c = 5, i = 16 * r + c;
    EXPECT_EQ(d3d[i].b0, c) << "Direct3D: red first";
    EXPECT_EQ(d3d[i].b1, 8 + r);
    EXPECT_EQ(d3d[i].b2, 0x40);
    EXPECT_EQ(dd[i].b0, 0x40) << "DirectDraw 32 bits: blue first";
    EXPECT_EQ(dd[i].b2, c);
    for (int k = 0; k < DDPAL_COUNT; k++) EXPECT_EQ(d3d[k].flags, k);

    cTestSurface s16(16, 24, 16, 0, kPixelFormat565);
    // Pixel (2, 9) is in the second palette row, so it becomes entry 16 x 1 + 2 = 18. Its fields
    // are not scaled up to 8 bits.
    s16.Set(2, 9, (17u << 11) | (40u << 5) | 3u);
    DDPALENTRY t16[DDPAL_COUNT] = {};
    DDReadPaletteFromPixels(t16, s16.View(), false);
    EXPECT_EQ(t16[18].b0, 17) << "raw field values";
    EXPECT_EQ(t16[18].b1, 40);
    EXPECT_EQ(t16[18].b2, 3);
}

TEST(ReadPaletteColors, SmallBitmapReadsOnlyItsPixels)
{
    // Only rows 8 and 9 and columns 0 to 3 exist, which covers entries 0 to 3 and 16 to 19; entry
    // 19 is the last one read.
    cTestSurface surface(4, 10, 32);
    surface.Fill(0x00ABCDEF);
    DDPALENTRY t[DDPAL_COUNT];
    for (DDPALENTRY& e : t) e = {1, 1, 1, 1};
    DDReadPaletteFromPixels(t, surface.View(), true);
    EXPECT_EQ(t[0].b0, 0xAB);
    EXPECT_EQ(t[19].b0, 0xAB);
    EXPECT_EQ(t[4].b0, 1) << "column 4 lies outside";
    EXPECT_EQ(t[32].b0, 1) << "row 10 lies outside";
}

TEST(IndexMap16, FirstMatchingEntry)
{
    DDPALENTRY pal[DDPAL_COUNT] = {};
    // Red repeats every 32 entries, so red 5 sits at 5, 37, 69 and so on; the map must give the
    // lowest of them.
    for (int i = 0; i < DDPAL_COUNT; i++) pal[i] = {static_cast<uint8_t>(i % 32), 0, 0, 1};
    cTestSurface s(3, 2, 16, 0, kPixelFormat565);
    s.Set(0, 0, 5u << 11);
    s.Set(1, 0, 31u << 11);
    s.Set(2, 1, 1u);  // blue 1: no entry has it
    std::vector<uint8_t> map(2 * (3 + cTestSurface::kPad), 0xEE);
    DDBuildIndexMap16(map.data(), s.View(), pal, kPixelFormat565);
    // Map rows are spaced like the surface's pixels, padding included, so row 1 starts at 3 +
    // kPad.
    const int pitch = 3 + cTestSurface::kPad;
    EXPECT_EQ(map[0], 5);
    EXPECT_EQ(map[1], 31);
    EXPECT_EQ(map[0 + pitch], 0) << "black is entry 0";
    // A result of 0 is therefore ambiguous: it stands for a match with entry 0 as well as for no
    // match.
    EXPECT_EQ(map[2 + pitch], 0) << "no match gives 0";
    EXPECT_EQ(map[3], 0xEE) << "the row padding is not written";
}

TEST(SetupCodes, NamesAndResults)
{
    struct CASE {
        int nCode;
        const char* lpName;
    } cases[] = {{1, "CREATEEX_ERR"},       {2, "SETCOOPLEVEL_ERR"},  {3, "SETDISPLAYMODE_ERR"},
                 {4, "CREATESURFACE_ERR"},  {5, "GETATTACHEDSURFACE_ERR"}, {6, "CREATEPALETTE_ERR"},
                 {7, "SETPALETTE_ERR"},     {10, "CLIPPER_ERR"},      {11, "SETHWND_ERR"},
                 {12, "SETCLIPPER_ERR"}};
    for (const CASE& c : cases) {
        // ASSERT stops here on a missing name, before the string comparison needs it.
        ASSERT_NE(DDSetupCodeName(c.nCode), nullptr) << c.nCode;
        EXPECT_STREQ(DDSetupCodeName(c.nCode), c.lpName);
        EXPECT_FALSE(DDErrorText(c.nCode));
    }
    // The functions return true when the code is not one of their failures. 8 and 9 belong to
    // surface loading, so they pass here but fail in DDSurfaceErrorText below; 4 is a failure in
    // both.
    for (int nCode : {0, 8, 9, 13, -1}) EXPECT_TRUE(DDErrorText(nCode)) << nCode;
    EXPECT_STREQ(DDLoadCodeName(4), "CREATESURFACE_ERR");
    EXPECT_STREQ(DDLoadCodeName(8), "LOADIMAGE_ERR");
    EXPECT_STREQ(DDLoadCodeName(9), "SETCOLORKEY_ERR");
    for (int nCode : {4, 8, 9}) EXPECT_FALSE(DDSurfaceErrorText(nCode));
    for (int nCode : {0, 1, 5}) EXPECT_TRUE(DDSurfaceErrorText(nCode));
}
