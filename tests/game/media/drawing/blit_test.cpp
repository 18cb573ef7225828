// Blits, fills, frames, boxes and numbers in both back ends, read back from the surfaces.
#include "tests/game/media/drawing/drawing_fixture.h"

#include "base/log/log.h"

#include <climits>

namespace {

TEST_P(cDrawingTest, BltFastClipsAtEveryEdge)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    DDSURFACEDATA* lpSheet = &m_table[ROW_SHEET];
    const int W = lpDest->nWidth, H = lpDest->nHeight;
    struct CASE {
        int x, y;
    } cases[] = {{-10, -5}, {W - 20, H - 7}, {-50, 100}, {300, -20}};
    for (const CASE& c : cases) {
        Paint(lpDest, kBack);
        ASSERT_EQ(DDBltFast(lpDest, c.x, c.y, 64, 32, lpSheet, 0, 0, 1), DD_OK) << c.x << "," << c.y;
        const std::vector<uint32_t> v = Read(lpDest);
        ASSERT_EQ(v.size(), static_cast<size_t>(W * H));
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                const int sx = x - c.x, sy = y - c.y;
                const bool bInside = sx >= 0 && sy >= 0 && sx < 64 && sy < 32 && !(sx == 3 && sy == 3);
                ASSERT_EQ(v[y * W + x], bInside ? Rgb(SheetColor(sx, sy)) : kBack)
                    << "blit at " << c.x << "," << c.y << ": pixel " << x << "," << y;
            }
    }
    // A copy wider than the destination on both sides keeps its middle, in both back ends.
    DDSURFACEDATA* lpNarrow = &m_table[ROW_DIGITS];
    ASSERT_EQ(DDBltFast(lpNarrow, -10, 0, 200, 10, &m_table[ROW_BOX], 0, 0, 0), DD_OK);
    EXPECT_EQ(Read(lpNarrow), std::vector<uint32_t>(100 * 10, Rgb(kBoxColor)));
    // Rectangles from nowhere draw nothing and touch nothing.
    Paint(lpDest, kBack);
    EXPECT_EQ(DDBltFast(lpDest, INT_MAX, INT_MAX, INT_MAX, INT_MAX, lpSheet, INT_MIN, INT_MIN, 1), DD_OK);
    EXPECT_EQ(DDBltFast(lpDest, 0, 0, 64, 32, lpSheet, 5000, 0, 1), DD_OK);
    EXPECT_EQ(DDBlt(lpDest, INT_MIN, INT_MIN, INT_MAX, INT_MAX, lpSheet, 0, 0, INT_MAX, INT_MAX, 1), DD_OK);
    EXPECT_EQ(DDBlt(lpDest, 0, 0, -5, 10, lpSheet, 0, 0, 10, 10, 1), DD_OK);
    if (!Direct3D()) {
        // Out of the source surface: nothing to copy (Direct3D's texture addressing wraps instead).
        EXPECT_EQ(Read(lpDest), std::vector<uint32_t>(static_cast<size_t>(W * H), kBack));
    }
    DDSURFACEDATA empty = {};
    EXPECT_NE(DDBltFast(lpDest, 0, 0, 8, 8, &empty, 0, 0, 0), DD_OK) << "a record without a surface is refused";
    EXPECT_NE(DDBltFast(nullptr, 0, 0, 8, 8, lpSheet, 0, 0, 0), DD_OK);
}

TEST_P(cDrawingTest, ScaledBlitAndTheDirect3DMirror)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    Paint(lpDest, kBack);
    // Doubled: the overhang of 10 at the left skips 5 source columns.
    ASSERT_EQ(DDBlt(lpDest, -10, 0, 128, 64, &m_table[ROW_SHEET], 0, 0, 64, 32, 0), DD_OK);
    std::vector<uint32_t> v = Read(lpDest);
    const int W = lpDest->nWidth;
    // (Wine's DirectDraw filters a stretched copy a little: each channel within a few steps.)
    const int nTolerance = Direct3D() ? 0 : 4;
    for (int x = 0; x < 100; x += 7) {
        const TESTRGB e = SheetColor((x + 10) / 2, 10);
        const uint32_t p = v[20 * W + x];
        ASSERT_NEAR(static_cast<int>(p >> 16), e.r, nTolerance) << x;
        ASSERT_NEAR(static_cast<int>((p >> 8) & 0xFF), e.g, nTolerance) << x;
        ASSERT_NEAR(static_cast<int>(p & 0xFF), e.b, nTolerance) << x;
    }
    // A negative source width mirrors in Direct3D; DirectDraw has no such copy.
    Paint(lpDest, kBack);
    ASSERT_EQ(DDBlt(lpDest, 0, 0, 64, 32, &m_table[ROW_SHEET], 64, 0, -64, 32, 0), DD_OK);
    v = Read(lpDest);
    if (Direct3D()) {
        EXPECT_EQ(v[5 * W + 0], Rgb(SheetColor(63, 5)));
        EXPECT_EQ(v[5 * W + 60], Rgb(SheetColor(3, 5)));
    } else {
        EXPECT_EQ(v[5 * W + 0], kBack);
    }
}

// Transparent copies skip the transparent colour; an opaque copy of a keyed image leaves the
// transparent colour (Direct3D: a transparent texel off screen, the colour itself on BackBuffer).
TEST_P(cDrawingTest, KeyedAndOpaqueCopies)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    const int W = lpDest->nWidth;
    Paint(lpDest, kBack);
    ASSERT_EQ(DDBltFast(lpDest, 0, 0, 64, 32, &m_table[ROW_SHEET], 0, 0, 1), DD_OK);
    // Direct3D texels with their alpha; DirectDraw leaves the unused top byte to the platform.
    auto ReadTexels = [&](DDSURFACEDATA* lpSD) {
        std::vector<uint32_t> t = Read(lpSD, true);
        if (!Direct3D())
            for (uint32_t& p : t) p &= 0xFFFFFF;
        return t;
    };
    std::vector<uint32_t> v = ReadTexels(lpDest);
    EXPECT_EQ(v[3 * W + 3], Raw(kBack)) << "transparent pixel skipped";
    EXPECT_EQ(v[3 * W + 4], Raw(Rgb(SheetColor(4, 3))));
    ASSERT_EQ(DDBltFast(lpDest, 0, 0, 64, 32, &m_table[ROW_SHEET], 0, 0, 0), DD_OK);
    v = ReadTexels(lpDest);
    if (Direct3D()) {
        EXPECT_EQ(v[3 * W + 3], 0u) << "fully transparent texel";
        EXPECT_EQ(v[64], Raw(kBack)) << "only the copied rectangle was cleared";
    } else {
        EXPECT_EQ(v[3 * W + 3] & 0xFFFFFF, 0xFF00FFu) << "the transparent colour itself";
    }
    EXPECT_EQ(v[3 * W + 4], Raw(Rgb(SheetColor(4, 3))));

    Paint(&BackBuffer, kBack);
    ASSERT_EQ(DDBltFast(&BackBuffer, 100, 100, 64, 32, &m_table[ROW_SHEET], 0, 0, 0), DD_OK);
    v = Read(&BackBuffer);
    EXPECT_EQ(v[103 * 640 + 103], 0xFF00FFu) << "BackBuffer shows the transparent colour";

    // Colour 0 clears a Direct3D texture to transparent texels, a DirectDraw surface to the colour.
    ASSERT_EQ(DDClearSurface(lpDest, 0), DD_OK);
    v = ReadTexels(lpDest);
    if (Direct3D())
        EXPECT_EQ(v[77], 0u);
    else
        EXPECT_EQ(v[77] & 0xFFFFFF, 0xFF00FFu);
}

TEST_P(cDrawingTest, FillsFramesAndBoxes)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    const int W = lpDest->nWidth, H = lpDest->nHeight;
    Paint(lpDest, kBack);
    ASSERT_EQ(DDFillSurface(lpDest, -5, -5, 1000, 1000, 7), DD_OK) << "cut on every side, never refused";
    std::vector<uint32_t> v = Read(lpDest);
    EXPECT_EQ(v[0], Rgb(PaletteColor(7)));
    EXPECT_EQ(v[W * H - 1], Rgb(PaletteColor(7)));

    Paint(lpDest, kBack);
    DDFrameRect(lpDest, 10, 10, 50, 30, 0, 7);
    EXPECT_EQ(Read(lpDest), std::vector<uint32_t>(static_cast<size_t>(W * H), kBack)) << "thickness 0 draws nothing";
    DDFrameRect(lpDest, 10, 10, 50, 30, 2, 7);
    v = Read(lpDest);
    const uint32_t c7 = Rgb(PaletteColor(7));
    EXPECT_EQ(v[10 * W + 10], c7);
    EXPECT_EQ(v[11 * W + 30], c7);
    EXPECT_EQ(v[12 * W + 30], kBack) << "inside the frame";
    EXPECT_EQ(v[39 * W + 59], c7);
    EXPECT_EQ(v[38 * W + 30], c7);
    EXPECT_EQ(v[40 * W + 30], kBack);
    EXPECT_EQ(v[20 * W + 11], c7);
    EXPECT_EQ(v[20 * W + 12], kBack);
    EXPECT_EQ(v[20 * W + 58], c7);
    EXPECT_EQ(v[20 * W + 60], kBack);

    // The box: the top-left of the box image with the frame around it.
    Paint(lpDest, kBack);
    DDDrawBox(lpDest, 20, 30, 40, 20, &m_table[ROW_BOX], 1, 240);
    v = Read(lpDest);
    const uint32_t c240 = Rgb(PaletteColor(240));
    EXPECT_EQ(v[30 * W + 20], Rgb(kBoxColor));
    EXPECT_EQ(v[49 * W + 59], Rgb(kBoxColor));
    EXPECT_EQ(v[29 * W + 19], c240);
    EXPECT_EQ(v[50 * W + 60], c240);
    EXPECT_EQ(v[40 * W + 61], kBack);

    // A palette number beyond the palette is logged and taken as colour 0.
    const std::string log = m_dir / "EC_Game.txt";
    InitErrorLog(1, log.c_str());
    EXPECT_EQ(DDFillSurface(lpDest, 0, 0, 4, 4, 300), DD_OK);
    InitErrorLog(0, log.c_str());
    EXPECT_NE(ReadFileBytes(log).find("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = 300"), std::string::npos);
}

struct NUMBERCASE {
    int nValue, nMinDigits, bCentre;
    const char* lpCells;  // what the ten cells from x = 0 show: a digit or '.' for untouched
};

const NUMBERCASE kNumberCases[] = {
    {0, 3, 0, "..0......."},
    {0, 3, 1, ".0........"},
    {12345, 3, 0, "12345....."},
    {12345, 3, 1, "12345....."},
    {907, 6, 0, "...907...."},
    {907, 6, 1, ".907......"},
    {2147483647, 1, 0, "2147483647"},
};

TEST_P(cDrawingTest, DrawNumberPlacementTable)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    const int W = lpDest->nWidth;
    for (const NUMBERCASE& c : kNumberCases) {
        Paint(lpDest, kBack);
        EXPECT_EQ(DDDrawNumber(lpDest, 0, 5, 10, 10, &m_table[ROW_DIGITS], 0, 0, 0, c.nValue, c.nMinDigits, c.bCentre),
                  DD_OK);
        const std::vector<uint32_t> v = Read(lpDest);
        std::string cells;
        for (int k = 0; k < 10; k++) {
            const uint32_t p = v[(5 + 5) * W + k * 10 + 5];
            char ch = '?';
            if (p == kBack) ch = '.';
            for (int d = 0; d < 10; d++)
                if (p == Rgb(DigitColor(d))) ch = static_cast<char>('0' + d);
            cells += ch;
        }
        EXPECT_EQ(cells, c.lpCells) << c.nValue << " m=" << c.nMinDigits << " centre=" << c.bCentre;
        EXPECT_EQ(v[4 * W + 5], kBack) << "nothing above the cells";
    }
    // A digit row placed outside the digit image copies nothing in DirectDraw and reads nothing
    // outside it in either back end.
    Paint(lpDest, kBack);
    DDDrawNumber(lpDest, 0, 0, 10, 10, &m_table[ROW_DIGITS], 5000, -5000, 0, 88, 0, 0);
    DDDrawNumber(lpDest, INT_MAX - 5, 0, INT_MAX, 10, &m_table[ROW_DIGITS], INT_MAX, 0, 0, 99, 0, 0);
    if (!Direct3D()) {
        EXPECT_EQ(Read(lpDest)[0], kBack);
    }
}

// Direct3D refuses to draw into a record that is not a render target, with its message.
TEST_P(cDrawingTest, Direct3DRefusesNonTargets)
{
    if (!Direct3D()) GTEST_SKIP() << "Direct3D only";
    const std::string log = m_dir / "EC_Game.txt";
    InitErrorLog(1, log.c_str());
    DDSURFACEDATA fake = m_table[ROW_TARGET];
    D3DTEXTUREDATA dt = *fake.lpDT;
    dt.bRenderTarget = 0;
    fake.lpDT = &dt;
    EXPECT_EQ(DDBltFast(&fake, 0, 0, 8, 8, &m_table[ROW_SHEET], 0, 0, 0), DD_OK);
    EXPECT_EQ(DDFillSurface(&fake, 0, 0, 8, 8, 5), DD_OK);
    InitErrorLog(0, log.c_str());
    const std::string text = ReadFileBytes(log);
    EXPECT_NE(text.find("DDBlt レンダリングターゲットではないサーフェスに描画しようとしました！"), std::string::npos)
        << text;
    EXPECT_NE(text.find("DDFillSurface_UnPal レンダリングターゲットではないサーフェスに描画しようとしました！"),
              std::string::npos);
}

// The Direct3D blend state: DDBltEx tints one blit and resets the state.
TEST_P(cDrawingTest, BlendStateOfOneBlit)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    Paint(lpDest, 0);
    DDBLTEXDATA ex = {0xFF808080, 4};
    ASSERT_EQ(DDBltFastEx(lpDest, 0, 0, 64, 32, &m_table[ROW_BOX], 0, 0, 0, ex), DD_OK);
    const uint32_t p = Read(lpDest)[0];
    if (Direct3D()) {
        EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), kBoxColor.r / 2, 1) << "modulated by grey";
        EXPECT_EQ(g_lpD3DData->dwBltColor, 0xFFFFFFFFu);
        EXPECT_EQ(g_lpD3DData->dwColorOp, 4);
        DDSetBltColor(0x12345678);
        DDSetBltColorOp(7);
        EXPECT_EQ(g_lpD3DData->dwBltColor, 0x12345678u);
        DDResetBltColor();
        DDResetBltColorOp();
        DDResetBltAlphaOp();
        EXPECT_EQ(g_lpD3DData->dwBltColor, 0xFFFFFFFFu);
        EXPECT_EQ(g_lpD3DData->dwColorOp, 4);
        EXPECT_EQ(g_lpD3DData->dwAlphaOp, 2);
    } else {
        EXPECT_EQ(p, Rgb(kBoxColor)) << "DirectDraw ignores the blend";
    }
}

}  // namespace
