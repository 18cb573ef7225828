/*
 * Checks cGdiSurface by loading small generated bitmaps or creating blank surfaces, drawing on
 * them, and reading the result back through GetPixel or straight from the bit arrays. The fixture
 * first sets the palette, transparent colours and mask colour, which live outside the surfaces and
 * steer how files are loaded. Failed loads are judged by their return value and by the message
 * boxes the fixture records. Bitmap bytes run blue, green, red while COLORREF is written red,
 * green, blue, so expected values often look reversed.
 */
#include "base/draw_colors.h"
#include "base/ui/gdi_surface.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

namespace {

struct GdiSurfaceTest : ::testing::Test {
    void SetUp() override
    {
        // A palette whose entry 0 is not black and entry 255 not white; entry i of the rest is
        // (red i, green 255 - i, blue 7).
        std::vector<uint8_t> table;
        // An entry is four bytes: blue, green, red, unused. Entry 2 is stored as 7, 253, 2, 0 and
        // is read back as RGB(2, 253, 7).
        for (int i = 0; i < 256; i++) {
            table.push_back(7);
            table.push_back(static_cast<uint8_t>(255 - i));
            table.push_back(static_cast<uint8_t>(i));
            table.push_back(0);
        }
        // Grey 90 and grey 30 at the two ends let a test tell a forced black or white from a
        // colour taken out of this palette.
        table[0] = table[1] = table[2] = 90;
        table[255 * 4] = table[255 * 4 + 1] = table[255 * 4 + 2] = 30;
        BMPBUILD pal;
        pal.nWidth = pal.nHeight = 16;
        pal.nBitCount = 8;
        pal.colors = table;
        WriteFileBytes(dir / "Palette.bmp", BuildBmp(pal));
        ASSERT_TRUE(LoadProjectPalette((dir / "Palette.bmp").c_str()));
        SetTransparentRGB(90, 90, 90);  // entry 0
        // The arguments run blue, green, red: entry 15 has red 15, green 240, blue 7. The 8-bit
        // mask test expects index 15 because of this call.
        SetMaskRGB(7, 255 - 15, 15);    // entry 15
        // Used for 24-bit images, where there is no index to compare: pure green counts as
        // transparent.
        SetTransparentValue(0, 255, 0);
    }

    // Returns the path so that a test can write and load in one expression; the temporary string
    // behind c_str() lives until that whole expression ends.
    std::string Write(const char* name, const BMPBUILD& b)
    {
        std::string path = dir / name;
        WriteFileBytes(path, BuildBmp(b));
        return path;
    }

    // Goes through the device context, so an 8-bit pixel comes back as its colour. To check the
    // stored index, read m_lpBits instead.
    static COLORREF Pixel(const cGdiSurface& s, int x, int y) { return GetPixel(s.m_hDC, x, y); }

    cTempDir dir;
    // Boxes add up over a test, so a test with several failing loads expects the count to grow by
    // one each time.
    cHookRecorder rec;
};

TEST_F(GdiSurfaceTest, EightBitImageKeepsItsIndicesWithBlackAndWhiteEnds)
{
    BMPBUILD b;
    b.nWidth = 5;
    b.nHeight = 2;
    b.nBitCount = 8;
    b.pixels = {0, 1, 2, 3, 255, 9, 10, 11, 12, 13};  // top row first
    b.colors = BmpGreyTable();  // the file's own table is not used
    cGdiSurface s;
    ASSERT_EQ(s.Load(Write("a.bmp", b).c_str(), 8, 0, 0, 0), 1);
    EXPECT_EQ(s.m_nWidth, 5);
    EXPECT_EQ(s.m_nHeight, 2);
    // Rows are padded to a multiple of four bytes: 5 one-byte pixels take 8, so the second row
    // begins at m_lpBits[8].
    EXPECT_EQ(s.Stride(), 8);
    EXPECT_EQ(s.m_lpBits[0], 0);
    EXPECT_EQ(s.m_lpBits[4], 255);
    EXPECT_EQ(s.m_lpBits[8], 9);  // the second row from the top
    EXPECT_EQ(Pixel(s, 0, 0), RGB(0, 0, 0));        // entry 0: black whatever the palette says
    EXPECT_EQ(Pixel(s, 4, 0), RGB(255, 255, 255));  // entry 255: white
    EXPECT_EQ(Pixel(s, 2, 0), RGB(2, 253, 7));      // the project palette, not the file's table
    // Column 3 of the second row holds index 12: red 12, green 255 - 12 = 243, blue 7.
    EXPECT_EQ(Pixel(s, 3, 1), RGB(12, 243, 7));
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(GdiSurfaceTest, TwentyFourBitRowsAreAligned)
{
    BMPBUILD b;
    // 33 pixels take 99 bytes, padded to 100. A loader that ignored the padding would slip one
    // byte further on each row.
    b.nWidth = 33;
    b.nHeight = 3;
    b.nBitCount = 24;
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 33; x++) {
            b.pixels.push_back(static_cast<uint8_t>(x));      // blue
            b.pixels.push_back(static_cast<uint8_t>(y * 50));  // green
            b.pixels.push_back(static_cast<uint8_t>(200));    // red
        }
    cGdiSurface s;
    ASSERT_EQ(s.Load(Write("wide.bmp", b).c_str(), 24, 0, 0, 0), 1);
    EXPECT_EQ(Pixel(s, 0, 0), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(s, 32, 0), RGB(200, 0, 32));
    EXPECT_EQ(Pixel(s, 32, 2), RGB(200, 100, 32));
    EXPECT_EQ(Pixel(s, 5, 1), RGB(200, 50, 5));
}

TEST_F(GdiSurfaceTest, MirrorCellsOfAWideImage)
{
    BMPBUILD b;
    b.nWidth = 64;
    b.nHeight = 32;
    b.nBitCount = 24;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 64; x++) {
            // Blue holds the source column and green the source row, so any pixel read later tells
            // where it came from.
            b.pixels.push_back(static_cast<uint8_t>(x));
            b.pixels.push_back(static_cast<uint8_t>(y));
            b.pixels.push_back(9);
        }
    std::string path = Write("cells.bmp", b);
    cGdiSurface s;
    // The 32 is the cell width. Columns are reversed inside each cell, not over the whole image: x
    // = 32 shows column 63, and x = 63 shows column 32.
    ASSERT_EQ(s.Load(path.c_str(), 24, 0, 32, 0), 1);
    EXPECT_EQ(Pixel(s, 0, 5), RGB(9, 5, 31));   // left cell, left to right
    EXPECT_EQ(Pixel(s, 31, 5), RGB(9, 5, 0));
    EXPECT_EQ(Pixel(s, 32, 7), RGB(9, 7, 63));  // right cell
    EXPECT_EQ(Pixel(s, 63, 7), RGB(9, 7, 32));
    cGdiSurface t;
    ASSERT_EQ(t.Load(path.c_str(), 24, 0, 32, 16), 1);  // both ways: cells of 32 x 16
    EXPECT_EQ(Pixel(t, 0, 0), RGB(9, 15, 31));
    // Column 40 is 8 into the right cell, so it shows 63 - 8 = 55; row 16 starts the lower cell,
    // so it shows row 31.
    EXPECT_EQ(Pixel(t, 40, 16), RGB(9, 31, 55));
}

TEST_F(GdiSurfaceTest, TransparentPixelsLeaveTheBackgroundThroughTheMask)
{
    // 24 bits: green is transparent.
    BMPBUILD b;
    b.nWidth = 2;
    b.nHeight = 1;
    b.nBitCount = 24;
    b.pixels = {0, 255, 0, 50, 60, 70};
    cGdiSurface src;
    ASSERT_EQ(src.Load(Write("t24.bmp", b).c_str(), 24, 1, 0, 0), 1);
    EXPECT_EQ(Pixel(src, 0, 0), RGB(0, 0, 0));  // blackened
    // White in the mask marks where the background stays, black where the image covers it.
    EXPECT_EQ(GetPixel(src.m_hMaskDC, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(src.m_hMaskDC, 1, 0), RGB(0, 0, 0));

    cGdiSurface dst;
    ASSERT_EQ(dst.Create(4, 4, 24, 0), 1);
    dst.FillRGB(200, 100, 0);  // blue 200, green 100
    dst.Blt(1, 1, 2, 1, src, 0, 0, 0);
    EXPECT_EQ(Pixel(dst, 1, 1), RGB(0, 100, 200));  // background kept
    EXPECT_EQ(Pixel(dst, 2, 1), RGB(70, 60, 50));
    // The last argument bypasses the mask, so the blackened pixel itself lands on the background.
    dst.Blt(1, 2, 2, 1, src, 0, 0, 1);  // opaque: a plain copy
    EXPECT_EQ(Pixel(dst, 1, 2), RGB(0, 0, 0));

    // Without a mask the transparent colour is still blackened.
    cGdiSurface plain;
    ASSERT_EQ(plain.Load(Write("t24b.bmp", b).c_str(), 24, 0, 0, 0), 1);
    EXPECT_EQ(plain.m_hMaskDC, nullptr);
    EXPECT_EQ(Pixel(plain, 0, 0), RGB(0, 0, 0));

    // 8 bits: the transparent index (entry 0) is 255 in the mask, others the mask index.
    BMPBUILD e;
    e.nWidth = 3;
    e.nHeight = 1;
    e.nBitCount = 8;
    e.pixels = {0, 20, 0};
    cGdiSurface s8;
    ASSERT_EQ(s8.Load(Write("t8.bmp", e).c_str(), 8, 1, 0, 0), 1);
    EXPECT_EQ(s8.m_lpMaskBits[0], 255);
    // Index 20 is not kept in the mask: a pixel that is not transparent gets the index of the
    // colour given to SetMaskRGB.
    EXPECT_EQ(s8.m_lpMaskBits[1], 15);
    EXPECT_EQ(s8.m_lpMaskBits[2], 255);
}

TEST_F(GdiSurfaceTest, RefusedAndMissingFilesShowTheirBox)
{
    BMPBUILD four;
    four.nWidth = 4;
    four.nHeight = 2;
    four.nBitCount = 4;
    std::string path = Write("four.bmp", four);
    cGdiSurface s;
    EXPECT_EQ(s.Load(path.c_str(), 8, 0, 0, 0), 0);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, path + " の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。");
    EXPECT_EQ(rec.boxes[0].caption, "エラー");
    EXPECT_EQ(s.m_hDC, nullptr);

    EXPECT_EQ(s.Load((dir / "none.bmp").c_str(), 8, 0, 0, 0), 0);
    ASSERT_EQ(rec.boxes.size(), 2u);
    // The slash binds tighter than the plus, so the path is built first and the message appended
    // to it.
    EXPECT_EQ(rec.boxes[1].text, dir / "none.bmp" + " が読み込めません！");

    BMPBUILD cut;
    cut.nWidth = 8;
    cut.nHeight = 8;
    cut.nBitCount = 24;
    // The pixels alone need 8 x 8 x 3 = 192 bytes, so 100 bytes end the file inside its pixel
    // data.
    WriteFileBytes(dir / "cut.bmp", BuildBmp(cut).substr(0, 100));
    EXPECT_EQ(s.Load((dir / "cut.bmp").c_str(), 8, 0, 0, 0), 0);
    ASSERT_EQ(rec.boxes.size(), 3u);
    EXPECT_EQ(rec.boxes[2].text, dir / "cut.bmp" + " が読み込めません！");
}

TEST_F(GdiSurfaceTest, EmptySurfacesAreWhite)
{
    BITMAPLOADDATA data = {};
    // With "E" as the path, a blank surface of the given size is made and no image file is needed.
    strcpy(data.szPath, "E");
    data.nBitCount = 24;
    data.nMask = 1;
    data.nWidth = 10;
    data.nHeight = 6;
    cGdiSurface s;
    ASSERT_EQ(s.LoadBmp(data), 1);
    EXPECT_EQ(s.m_nWidth, 10);
    EXPECT_NE(s.m_hMaskDC, nullptr);
    EXPECT_EQ(Pixel(s, 9, 5), RGB(255, 255, 255));
    cGdiSurface e;
    ASSERT_EQ(e.Create(3, 3, 8, 0), 1);
    // White is index 255 at 8 bits. Rows of 3 pixels are padded to 4 bytes, so byte 4 is the first
    // pixel of the second row.
    EXPECT_EQ(e.m_lpBits[4], 255);
    data.nWidth = 0;  // cannot be made
    EXPECT_EQ(e.LoadBmp(data), 0);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, "E が読み込めません！");
    s.Release();
    EXPECT_EQ(s.m_hDC, nullptr);
    s.Release();  // twice is harmless
}

// The rows holding pixels of the colour, as [first, last] ranges.
std::vector<std::pair<int, int>> RowBands(const cGdiSurface& s, COLORREF c)
{
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < s.m_nHeight; y++) {
        bool bHit = false;
        for (int x = 0; x < s.m_nWidth && !bHit; x++) bHit = GetPixel(s.m_hDC, x, y) == c;
        if (!bHit) continue;
        // A hit directly below the last band extends it, any other opens a new one: hits in rows
        // 12, 13 and 32 give [12, 13] and [32, 32].
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    return bands;
}

TEST_F(GdiSurfaceTest, TextLinesAreTwentyPixelsApart)
{
    cGdiSurface s;
    ASSERT_EQ(s.Create(120, 80, 24, 0), 1);
    ASSERT_TRUE(s.CreateFont("ＭＳ ゴシック", 0, 14));
    // An H has ink in each of its rows, so each text line yields a single unbroken band.
    s.TextOut(10, 10, "HH\nHH", RGB(0, 0, 0), TRANSPARENT);
    auto bands = RowBands(s, RGB(0, 0, 0));
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_GE(bands[0].first, 10);
    EXPECT_LT(bands[0].second, 30);
    EXPECT_EQ(bands[1].first - bands[0].first, 20);
    EXPECT_EQ(LineLength("ab\ncd"), 2);
    EXPECT_EQ(LineLength("abc"), 3);

    // The formatted form draws white on a transparent background.
    cGdiSurface f, g;
    ASSERT_EQ(f.Create(200, 40, 24, 0), 1);
    ASSERT_EQ(g.Create(200, 40, 24, 0), 1);
    f.Fill(RGB(0, 0, 90));
    g.Fill(RGB(0, 0, 90));
    f.TextOutF(5, 5, "%d-%s", 42, "x");
    g.TextOut(5, 5, "42-x", RGB(255, 255, 255), TRANSPARENT);
    // GDI may hold drawing calls back in a batch; they must be finished before memcmp reads the
    // bits directly.
    GdiFlush();
    // Without this check, two surfaces on which nothing was drawn would also compare equal.
    EXPECT_FALSE(RowBands(f, RGB(255, 255, 255)).empty());
    EXPECT_EQ(0, memcmp(f.m_lpBits, g.m_lpBits, static_cast<size_t>(f.Stride()) * 40));
    EXPECT_EQ(Pixel(f, 199, 39), RGB(0, 0, 90));
}

TEST_F(GdiSurfaceTest, LinesFramesAndGrid)
{
    cGdiSurface s;
    ASSERT_EQ(s.Create(96, 64, 24, 0), 1);
    s.Fill(RGB(0, 0, 0));
    for (int y : {0, 63})
        for (int x : {0, 95}) EXPECT_EQ(Pixel(s, x, y), RGB(0, 0, 0));
    // Lines fall at 0, 32 and 64; the closing ones are at 95 and 63, the last column and row
    // inside the area, since 96 and 64 would lie outside.
    s.Grid(0, 0, 96, 64, 32, 32, RGB(255, 255, 255));
    EXPECT_EQ(s.m_hPen, nullptr);  // the grid's pen is gone again
    const COLORREF W = RGB(255, 255, 255), K = RGB(0, 0, 0);
    struct P {
        int x, y;
        COLORREF c;
    } points[] = {{0, 10, W}, {32, 10, W}, {64, 10, W}, {95, 10, W}, {31, 10, K}, {33, 10, K},
                  {10, 0, W}, {10, 32, W}, {10, 63, W}, {10, 31, K}, {10, 33, K}, {50, 50, K}};
    for (const P& p : points) EXPECT_EQ(Pixel(s, p.x, p.y), p.c) << p.x << "," << p.y;

    cGdiSurface t;
    ASSERT_EQ(t.Create(20, 20, 24, 0), 1);
    EXPECT_EQ(t.DeletePen(), 0);
    ASSERT_EQ(t.SetPen(PS_SOLID, 1, RGB(255, 0, 0)), 1);
    t.Line(0, 0, 5, 0);
    EXPECT_EQ(Pixel(t, 4, 0), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(t, 5, 0), RGB(255, 255, 255));  // the end point is not drawn
    // The far corner is at 2 + 10 = 12 and 2 + 8 = 10, both drawn, so the outline spans 11 x 9
    // pixels. The inside is not filled.
    t.Frame(2, 2, 10, 8);
    EXPECT_EQ(Pixel(t, 12, 2), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(t, 12, 10), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(t, 2, 10), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(t, 7, 6), RGB(255, 255, 255));
    EXPECT_EQ(t.DeletePen(), 1);
    EXPECT_EQ(t.DeletePen(), 0);

    // Stretching a masked source keeps the background in the transparent parts.
    cGdiSurface big;
    ASSERT_EQ(big.Create(8, 8, 24, 0), 1);
    big.FillRGB(0, 0, 255);
    cGdiSurface src;
    ASSERT_EQ(src.Create(2, 1, 24, 1), 1);
    // Six bytes are the two 24-bit pixels of the single row; the mask has the same layout here, so
    // its first three bytes are the left pixel.
    memset(src.m_lpBits, 0, 6);      // black image
    memset(src.m_lpMaskBits, 0, 6);  // opaque
    memset(src.m_lpMaskBits, 0xFF, 3);  // left pixel transparent
    // Each source pixel becomes 4 x 4: the transparent left one covers x 0 to 3, the black right
    // one x 4 to 7. Row 6 lies below the target, whose bottom edge 4 is exclusive.
    RECT d = {0, 0, 8, 4}, r = {0, 0, 2, 1};
    big.StretchBlt(d, src, r, 0);
    EXPECT_EQ(Pixel(big, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(big, 6, 1), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(big, 6, 6), RGB(255, 0, 0));
}

}  // namespace
