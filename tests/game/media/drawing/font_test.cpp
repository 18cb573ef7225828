// Fonts and text in both back ends with a Japanese font: the fixed layout (line breaks,
// double-byte characters advancing one cell, centring), symbol cells, text boxes measured from
// their text, and digit surfaces that survive a device reset. Checked by the bounding boxes of the
// text's pixels in the surfaces.
#include "tests/game/media/drawing/drawing_fixture.h"

#include "game/media/font.h"

#include <cstring>

namespace {

// Font 1 of the Game: character height 15, cells of 16 x 16, text colour 241, box row, frame 1 of
// colour 240, symbol row.
FONTLOADDATA FontRow(int nCellW = 16)
{
    FONTLOADDATA r = {};
    CopyInto(r.szFaceName, sizeof(r.szFaceName), "ＭＳ ゴシック");
    r.nCharW = 0;
    r.nCharH = 15;
    r.nCellW = nCellW;
    r.nLineH = 16;
    r.nColorNum = 241;
    r.nBoxImage = ROW_BOX;
    r.nFrameThick = 1;
    r.nFrameColor = 240;
    r.nSymbolImage = ROW_SYMBOLS;
    return r;
}

class cFontTest : public cDrawingTest {
protected:
    void SetUp() override
    {
        cDrawingTest::SetUp();
        if (HasFatalFailure()) return;
        m_row = FontRow();
        ASSERT_EQ(CreateFonts(&m_font, &m_row, 1), 1);
        m_font.m_bSymbols = 0;
    }
    void TearDown() override
    {
        m_font.Release();
        cDrawingTest::TearDown();
    }
    // The text drawn at (x, y) on the target cleared to the background; its pixels.
    std::vector<uint32_t> Draw(int x, int y, const char* lpText)
    {
        Paint(&m_table[ROW_TARGET], kBack);
        m_font.DrawText(&m_table[ROW_TARGET], x, y, lpText);
        return Read(&m_table[ROW_TARGET]);
    }
    // D3DX places its glyphs up to one pixel left of the GDI position (its smoothed glyphs); on
    // the same rows, though: nothing of a text drawn at y lies above y in either back end.
    int Slack() const { return Direct3D() ? 1 : 0; }
    INKBOX Ink(const std::vector<uint32_t>& v, int x0, int y0, int x1, int y1)
    {
        return InkBox(v, m_table[ROW_TARGET].nWidth, kBack, x0, y0, x1, y1);
    }
    FONTLOADDATA m_row;
    cFont m_font;
};

INSTANTIATE_TEST_SUITE_P(BothBackEnds, cFontTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

TEST_P(cFontTest, FontIsMadeFromItsRow)
{
    EXPECT_EQ(m_font.m_nCellW, 16);
    EXPECT_EQ(m_font.m_lpBoxSD, &m_table[ROW_BOX]);
    EXPECT_EQ(m_font.m_lpSymbolSD, &m_table[ROW_SYMBOLS]);
    EXPECT_EQ(m_font.m_bCentre, 0);
    if (Direct3D()) {
        EXPECT_EQ(m_font.m_dwColor, 0xFF000000u | Rgb(PaletteColor(241)));
        EXPECT_NE(m_font.m_lpD3DXFont, nullptr);
        EXPECT_NE(m_font.m_lpSprite, nullptr);
        EXPECT_EQ(DDFontList().size(), 1u);
        EXPECT_EQ(g_lpD3DData->nFontCount, 1);
    } else {
        EXPECT_EQ(m_font.m_dwColor, static_cast<uint32_t>(RGB(241, 14, 151)));
        ASSERT_NE(m_font.m_hFont, nullptr);
        // What the platform made of the face name (Wine substitutes a font it has).
        HDC hDC = CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = SelectObject(hDC, m_font.m_hFont);
        char szFace[LF_FACESIZE] = {};
        GetTextFaceA(hDC, sizeof(szFace), szFace);
        TEXTMETRICA tm = {};
        GetTextMetricsA(hDC, &tm);
        SelectObject(hDC, hOld);
        DeleteDC(hDC);
        RecordProperty("face", szFace);
        EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET) << "a Japanese font stands in for " << m_row.szFaceName << ": "
                                                  << szFace;
    }
    // Rows outside the surface table give no image.
    FONTLOADDATA bad = FontRow();
    bad.nBoxImage = 999;
    bad.nSymbolImage = -1;
    bad.nColorNum = 4000;
    cFont font;
    CreateFonts(&font, &bad, 1);
    EXPECT_EQ(font.m_lpBoxSD, nullptr);
    EXPECT_EQ(font.m_lpSymbolSD, nullptr);
    EXPECT_EQ(font.m_bSymbols, 0);
    font.DrawTextInBox(&m_table[ROW_TARGET], 10000, 10000, 0, 0, "abc", 0);
    font.Release();
}

TEST_P(cFontTest, LineBreaksAndCells)
{
    // X, a break, Y and Z at (100, 50): X in the cell at (100, 50), Y at (100, 66), Z at (116, 66).
    const std::vector<uint32_t> v = Draw(100, 50, "X\nYZ");
    const INKBOX x = Ink(v, 0, 0, 320, 66), y = Ink(v, 0, 66, 116, 120), z = Ink(v, 116, 66, 320, 120);
    ASSERT_FALSE(x.Empty());
    ASSERT_FALSE(y.Empty());
    ASSERT_FALSE(z.Empty());
    const int s = Slack();
    EXPECT_TRUE(x.l >= 102 - s && x.r <= 116 && x.t >= 50 && x.b <= 66) << x.Text();
    EXPECT_TRUE(y.l >= 102 - s && y.r <= 116 && y.t >= 66 && y.b <= 82) << y.Text();
    EXPECT_TRUE(z.l >= 118 - s && z.r <= 132 && z.t >= 66 && z.b <= 82) << z.Text();
    EXPECT_LE(x.l, 104) << "X starts 2 pixels into its cell";
    EXPECT_LE(z.l - y.l, 17);
    EXPECT_GE(z.l - y.l, 15) << "one cell apart";
    EXPECT_TRUE(Ink(v, 116, 0, 320, 66).Empty()) << "nothing right of X";
    // The text has the font's colour: the middle of a full square glyph shows it.
    const std::vector<uint32_t> sq = Draw(100, 50, "■");
    const uint32_t p = sq[57 * m_table[ROW_TARGET].nWidth + 107];
    const TESTRGB c = PaletteColor(241);
    EXPECT_NEAR(static_cast<int>(p >> 16), c.r, 2) << std::hex << p;
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), c.g, 2) << std::hex << p;
    EXPECT_NEAR(static_cast<int>(p & 0xFF), c.b, 2) << std::hex << p;
}

TEST_P(cFontTest, DoubleByteCharactersAdvanceOneCell)
{
    const std::vector<uint32_t> v = Draw(100, 20, "漢X字");
    // Kept beside the test program for a look when a check fails.
    WriteDump(std::string(m_szOldDir) + "\\font_" + (Direct3D() ? "d3d" : "ddraw") + ".bmp", 320, 120, v);
    const INKBOX a = Ink(v, 0, 0, 116, 120), x = Ink(v, 116, 0, 132, 120), b = Ink(v, 132, 0, 320, 120);
    ASSERT_FALSE(a.Empty());
    ASSERT_FALSE(x.Empty());
    ASSERT_FALSE(b.Empty());
    const int s = Slack();
    EXPECT_TRUE(a.l >= 100 - s && a.r <= 116 && a.t >= 20 && a.b <= 36) << a.Text();
    EXPECT_GE(x.l, 118 - s) << x.Text();
    EXPECT_TRUE(b.l >= 132 - s && b.r <= 148) << b.Text();
    EXPECT_GE(a.r - a.l, 10) << "a full-width glyph: " << a.Text();
}

TEST_P(cFontTest, CentredCharactersSitInTheMiddleOfTheirCells)
{
    m_row.nCellW = 32;
    m_row.nLineH = 32;
    cFont font;
    CreateFonts(&font, &m_row, 1);
    font.m_bCentre = 1;
    font.m_bSymbols = 0;
    Paint(&m_table[ROW_TARGET], kBack);
    font.DrawText(&m_table[ROW_TARGET], 10, 10, "I漢");
    const std::vector<uint32_t> v = Read(&m_table[ROW_TARGET]);
    font.Release();
    const INKBOX i = Ink(v, 0, 0, 42, 120), k = Ink(v, 42, 0, 320, 120);
    ASSERT_FALSE(i.Empty());
    ASSERT_FALSE(k.Empty());
    EXPECT_NEAR((i.l + i.r) / 2.0, 26.0, 3.0) << i.Text();
    EXPECT_NEAR((i.t + i.b) / 2.0, 26.0, 4.0) << i.Text();
    EXPECT_NEAR((k.l + k.r) / 2.0, 58.0, 3.0) << k.Text();
}

TEST_P(cFontTest, SymbolCellsReplaceLetters)
{
    m_font.m_bSymbols = 1;
    std::vector<uint32_t> v = Draw(20, 30, "xa!");
    const int W = m_table[ROW_TARGET].nWidth;
    for (int y = 30; y < 46; y += 3) {
        for (int x = 20; x < 36; x += 3) EXPECT_EQ(v[y * W + x], Rgb(SymbolColor('x' - 'a'))) << x << "," << y;
        for (int x = 36; x < 52; x += 3) EXPECT_EQ(v[y * W + x], Rgb(SymbolColor(0))) << x << "," << y;
    }
    EXPECT_FALSE(Ink(v, 52, 30, 68, 46).Empty()) << "'!' stays a character";
    EXPECT_TRUE(Ink(v, 68, 0, 320, 120).Empty());
    // The no-symbols flag draws the letters, and the symbol cells over them all the same.
    Paint(&m_table[ROW_TARGET], kBack);
    m_font.DrawText(&m_table[ROW_TARGET], 20, 30, "a", 1);
    v = Read(&m_table[ROW_TARGET]);
    EXPECT_EQ(v[30 * W + 20], Rgb(SymbolColor(0)));
    // With symbols off the letters are text.
    m_font.m_bSymbols = 0;
    v = Draw(20, 30, "a");
    EXPECT_NE(v[30 * W + 20], Rgb(SymbolColor(0)));
    EXPECT_FALSE(Ink(v, 20, 30, 36, 46).Empty());
}

// A box measured from two lines of 5 and 3 characters with indent 8 is 88 x 32; x = 10000 centres
// it on the box image (200 wide), not on the destination.
TEST_P(cFontTest, TextBoxMeasuredAndCentred)
{
    DDSURFACEDATA* lpDest = &m_table[ROW_TARGET];
    const int W = lpDest->nWidth;
    Paint(lpDest, kBack);
    m_font.DrawTextInBoxColor(lpDest, 10000, 20, 0, 0, "ABCDE\nFGH", 8);
    const std::vector<uint32_t> v = Read(lpDest);
    const int x = 100 - 44;
    const uint32_t box = Rgb(kBoxColor), frame = Rgb(PaletteColor(240));
    EXPECT_EQ(v[20 * W + x], box);
    EXPECT_EQ(v[51 * W + x + 87], box);
    EXPECT_EQ(v[19 * W + x - 1], frame);
    EXPECT_EQ(v[52 * W + x + 88], frame);
    EXPECT_EQ(v[30 * W + x + 89], kBack);
    EXPECT_EQ(v[53 * W + x], kBack);
    // The text starts at the indent: its ink lies inside the box from x + 8 on.
    const INKBOX ink = InkBox(v, W, box, x, 20, x + 88, 52);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.l, x + 8 + 2 - Slack()) << ink.Text();
    EXPECT_LE(ink.r, x + 8 + 80) << ink.Text();
    // y = 10000 centres on the box image's height (100).
    Paint(lpDest, kBack);
    m_font.DrawBox(lpDest, 0, 10000, 40, 20);
    EXPECT_EQ(Read(lpDest)[40 * W + 0], box);
    EXPECT_EQ(Read(lpDest)[39 * W + 0], frame);
    // A formatted box keeps the text of its argument as text.
    Paint(lpDest, kBack);
    DrawTextInBoxF(&m_font, lpDest, 0, 0, 0, 0, "%s", "%d%n%s");
    const INKBOX text = InkBox(Read(lpDest), W, box, 0, 0, 120, 16);
    EXPECT_GE(text.r, 16 * 5) << "six characters drawn: " << text.Text();
}

// Proportional layout: every line at x, one line height apart.
TEST_P(cFontTest, ProportionalLines)
{
    m_row.nCellW = 0;
    cFont font;
    CreateFonts(&font, &m_row, 1);
    Paint(&m_table[ROW_TARGET], kBack);
    font.DrawText(&m_table[ROW_TARGET], 30, 10, "WW\nW");
    const std::vector<uint32_t> v = Read(&m_table[ROW_TARGET]);
    const INKBOX a = Ink(v, 0, 0, 320, 26), b = Ink(v, 0, 26, 320, 120);
    ASSERT_FALSE(a.Empty());
    ASSERT_FALSE(b.Empty());
    EXPECT_NEAR(a.l, b.l, 1);
    EXPECT_GT(a.r - a.l, b.r - b.l);
    if (!Direct3D()) {
        int w = 0, h = 0;
        font.MeasureText("WW\n\nW", &w, &h);
        EXPECT_EQ(h, 16 + 20 + 16);
        EXPECT_GE(w, a.r - a.l);
    }
    font.Release();
}

// The two measures of a message window: GDI on a device context (each line's extent, an empty line
// 20 dots; 0 x 0 with Direct3D) and the cells (a double-byte character is one cell).
TEST_P(cFontTest, MessageMeasures)
{
    m_row.nCellW = 0;
    cFont font;
    CreateFonts(&font, &m_row, 1);
    HDC hDC = CreateCompatibleDC(nullptr);
    ASSERT_NE(hDC, nullptr);
    int w1 = -1, h1 = -1, w2 = -1, h2 = -1;
    font.MeasureGdi(hDC, "WW", &w1, &h1);
    font.MeasureGdi(hDC, "WW\n", &w2, &h2);
    DeleteDC(hDC);
    font.Release();
    if (Direct3D()) {
        EXPECT_EQ(w1, 0);
        EXPECT_EQ(h2, 0);
    } else {
        EXPECT_GT(w1, 0);
        EXPECT_EQ(h1, 16);
        EXPECT_EQ(w2, w1);
        EXPECT_EQ(h2, h1 + 20) << "an empty second line";
    }
    int w = 0, h = 0;
    m_font.MeasureCells("\x82\xa0\x82\xa2x\nab", &w, &h);
    EXPECT_EQ(w, 3 * 16);
    EXPECT_EQ(h, 2 * 16);
}

// Digit surfaces: ten cells with one digit each, drawn again after a Direct3D device reset.
TEST_P(cFontTest, DigitSurfacesSurviveADeviceReset)
{
    DDSURFACEDATA digits = {};
    BMPLOADDATA row = {};
    row.bColorKey = 1;
    row.nMemType = DDMEM_VIDEO;
    ASSERT_EQ(CreateDigitSurfaces(&digits, &row, 1, &m_font, &m_row), 1);
    ASSERT_EQ(digits.nWidth, 160);
    ASSERT_EQ(digits.nHeight, 16);
    const std::vector<uint32_t> before = Read(&digits, true);
    // DirectDraw leaves the unused top byte of its pixels to the platform.
    std::vector<uint32_t> rgb = before;
    if (!Direct3D())
        for (uint32_t& p : rgb) p &= 0xFFFFFF;
    const uint32_t dwTrans = Direct3D() ? 0u : (g_dwTransColor & 0xFFFFFF);
    for (int k = 0; k < 10; k++) {
        const INKBOX ink = InkBox(rgb, 160, dwTrans, 16 * k, 0, 16 * k + 16, 16);
        EXPECT_FALSE(ink.Empty()) << k;
        EXPECT_GE(ink.l, 16 * k + 1) << k << " " << ink.Text();
    }
    // The digit cells work with DDDrawNumber.
    Paint(&m_table[ROW_TARGET], kBack);
    DDDrawNumber(&m_table[ROW_TARGET], 0, 0, 16, 16, &digits, 0, 0, 1, 70, 3, 0);
    const std::vector<uint32_t> v = Read(&m_table[ROW_TARGET]);
    EXPECT_TRUE(Ink(v, 0, 0, 16, 16).Empty());
    EXPECT_FALSE(Ink(v, 16, 0, 32, 16).Empty());
    EXPECT_FALSE(Ink(v, 32, 0, 48, 16).Empty());
    if (Direct3D()) {
        ASSERT_EQ(DDRestoreSurface(), 1);
        EXPECT_EQ(digits.lpDT->bContentsLost, 1);
        EXPECT_NE(Read(&digits, true), before) << "the reset left the surface blank";
        EXPECT_EQ(RestoreDigitSurfaces(&digits, 1, &m_font), 1);
        EXPECT_EQ(digits.lpDT->bContentsLost, 0);
        EXPECT_EQ(Read(&digits, true), before) << "the fonts work after the reset and draw the same digits";
    } else {
        EXPECT_EQ(RestoreDigitSurfaces(&digits, 1, &m_font), 1) << "nothing lost in a window";
        EXPECT_EQ(Read(&digits, true), before);
    }
    DDReleaseSurface(&digits);
}

}  // namespace
