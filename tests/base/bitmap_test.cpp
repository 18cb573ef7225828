/*
 * Tests the BMP reader, the mirroring and mask operations on pixels, and the palette state used
 * for drawing. Most reader tests describe a small file with Spec, change a field or cut bytes off,
 * decode it through Read and compare the result code and the pixels. The mirror and mask tests
 * work on hand-made arrays whose padding holds a marker, so that a write outside the pixels shows.
 * The palette test changes global state, which makes the order of its steps matter.
 */
#include "base/bitmap.h"
#include "base/draw_colors.h"
#include "tests/base/bitmap/seeds.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

#include <cstring>

namespace {

// Pixel bytes that differ at every position, so that a shifted or swapped row shows.
std::vector<uint8_t> Pattern(int32_t w, int32_t h, int32_t nBytes)
{
    std::vector<uint8_t> v(static_cast<size_t>(w) * h * nBytes);
    // 251 is prime, so the values repeat only after 251 bytes, more than the widest row built here
    // (33 x 3 = 99 bytes).
    for (size_t i = 0; i < v.size(); i++) v[i] = static_cast<uint8_t>((i * 7 + 3) % 251);
    return v;
}

BMPBUILD Spec(int32_t w, int32_t h, uint16_t nBits)
{
    BMPBUILD b;
    b.nWidth = w;
    b.nHeight = h;
    b.nBitCount = nBits;
    // Depths below 8 give nBits / 8 = 0 and get one byte per pixel instead. The rows are kept
    // without padding, so row y starts at y * w * bytes per pixel.
    b.pixels = Pattern(w, h, nBits / 8 ? nBits / 8 : 1);
    if (nBits == 8) b.colors = BmpGreyTable();
    return b;
}

// Decodes from a buffer of exactly the file's size, so that any read past its end is caught.
int Read(const std::string& file, BMPIMAGE& image)
{
    std::vector<uint8_t> exact(file.begin(), file.end());
    return BmpRead(exact.data(), exact.size(), image);
}

// Byte c of the pixel at column x and row y, counted from the top; at 24 bits c is 0 for blue, 1
// for green and 2 for red.
uint8_t At(const BMPIMAGE& img, int32_t x, int32_t y, int32_t c = 0)
{
    return img.bits[static_cast<size_t>(y) * img.nStride + static_cast<size_t>(x) * (img.nBitCount / 8) + c];
}

TEST(BmpReader, AcceptedFormatsLoadWithTheirRowPadding)
{
    // The stride is the row's bytes rounded up to a multiple of 4: 5 pixels of 8 bits take 8
    // bytes, 33 pixels of 24 bits take 99 and so 100, and 4 pixels of 24 bits take 12 without
    // padding.
    struct CASE {
        int32_t w, h;
        uint16_t bits;
        int32_t stride;
    } cases[] = {
        {1, 1, 8, 4}, {3, 2, 8, 4}, {4, 3, 8, 4}, {5, 2, 8, 8}, {1, 1, 24, 4}, {33, 3, 24, 100}, {4, 2, 24, 12},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << c.bits);
        BMPBUILD b = Spec(c.w, c.h, c.bits);
        BMPIMAGE img;
        ASSERT_EQ(Read(BuildBmp(b), img), BMPREAD_OK);
        EXPECT_EQ(img.nWidth, c.w);
        EXPECT_EQ(img.nHeight, c.h);
        EXPECT_EQ(img.nBitCount, c.bits);
        EXPECT_EQ(img.nStride, c.stride);
        ASSERT_EQ(img.bits.size(), static_cast<size_t>(c.stride) * c.h);
        int32_t nBytes = c.bits / 8;
        // Row 0 of the image is the top row: the last row of the file.
        for (int32_t y = 0; y < c.h; y++)
            for (int32_t x = 0; x < c.w * nBytes; x++)
                ASSERT_EQ(img.bits[static_cast<size_t>(y) * c.stride + x], b.pixels[static_cast<size_t>(y) * c.w * nBytes + x])
                    << "x " << x << " y " << y;
        if (c.bits == 8) {
            EXPECT_EQ(img.colors[200].r, 200);
            EXPECT_EQ(img.colors[7].b, 7);
        }
    }
}

TEST(BmpReader, ReadsFromAFile)
{
    cTempDir dir;
    BMPBUILD b = Spec(33, 2, 24);
    WriteFileBytes(dir / "a.bmp", BuildBmp(b));
    BMPIMAGE img;
    ASSERT_EQ(BmpReadFile((dir / "a.bmp").c_str(), img), BMPREAD_OK);
    // The red byte of the last pixel: offset (33 + 32) * 3 + 2 = 197 in the unpadded pixels, but
    // 100 + 32 * 3 + 2 = 198 in the decoded rows.
    EXPECT_EQ(At(img, 32, 1, 2), b.pixels[(1 * 33 + 32) * 3 + 2]);
    // The same image is used again, so a failed read must empty it and not leave the picture of
    // a.bmp.
    EXPECT_EQ(BmpReadFile((dir / "missing.bmp").c_str(), img), BMPREAD_CANNOT_READ);
    EXPECT_EQ(img.nWidth, 0);
    EXPECT_TRUE(img.bits.empty());
}

TEST(BmpReader, OtherFormatsAreRefused)
{
    struct CASE {
        const char* name;
        BMPBUILD b;
    };
    // These files must give BMPREAD_UNSUPPORTED and not BMPREAD_CANNOT_READ, because the code
    // chooses the message the user gets.
    std::vector<CASE> cases;
    cases.push_back({"4-bit", Spec(4, 2, 4)});
    cases.push_back({"1-bit", Spec(8, 2, 1)});
    cases.push_back({"16-bit", Spec(2, 2, 16)});
    cases.push_back({"32-bit", Spec(2, 2, 32)});
    BMPBUILD rle = Spec(4, 2, 8);
    rle.nCompression = 1;
    cases.push_back({"8-bit RLE", rle});
    BMPBUILD fields = Spec(4, 2, 24);
    fields.nCompression = 3;
    cases.push_back({"bit fields", fields});
    BMPBUILD topDown = Spec(4, 2, 24);
    topDown.bTopDown = true;
    cases.push_back({"top-down 24-bit", topDown});
    BMPBUILD topDown8 = Spec(4, 2, 8);
    topDown8.bTopDown = true;
    cases.push_back({"top-down 8-bit", topDown8});
    BMPBUILD small = Spec(4, 2, 8);
    small.nClrUsed = 16;
    cases.push_back({"8-bit with 16 colours", small});
    BMPBUILD v5 = Spec(4, 2, 24);
    v5.nInfoSize = 124;
    cases.push_back({"124-byte header", v5});
    BMPBUILD zero = Spec(1, 1, 24);
    zero.nWidth = 0;
    cases.push_back({"zero width", zero});
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        BMPIMAGE img;
        EXPECT_EQ(Read(BuildBmp(c.b), img), BMPREAD_UNSUPPORTED);
        EXPECT_TRUE(img.bits.empty());
    }
    std::string notBmp = BuildBmp(Spec(2, 2, 24));
    // A bitmap begins with the letters BM; with the first one changed the file counts as another
    // format, not as a damaged one.
    notBmp[0] = 'X';
    BMPIMAGE img;
    EXPECT_EQ(Read(notBmp, img), BMPREAD_UNSUPPORTED);
}

TEST(BmpReader, TruncatedFilesAreRefusedWithoutReadingPastTheEnd)
{
    for (uint16_t bits : {8, 24}) {
        std::string file = BuildBmp(Spec(5, 3, bits));
        // Tries each shorter length, from the empty file on. At 24 bits the whole file has 54 + 3
        // * 16 = 102 bytes, so 101 bytes, which lack only one byte of padding, are refused as
        // well.
        for (size_t n = 0; n < file.size(); n++) {
            BMPIMAGE img;
            ASSERT_EQ(Read(file.substr(0, n), img), BMPREAD_CANNOT_READ) << bits << " bits cut at " << n;
        }
        BMPIMAGE img;
        EXPECT_EQ(Read(file, img), BMPREAD_OK);
        // Bytes after the last row do not matter.
        EXPECT_EQ(Read(file + "tail", img), BMPREAD_OK);
    }
}

// The rows start at the offset of the file header, wherever the writer put them.
TEST(BmpReader, RowsAreTakenFromTheHeaderOffset)
{
    // Rows can start no earlier than the end of the headers (54) or of the 8-bit table (54 + 256 *
    // 4 = 1078); offsets 53 and 1077 are one byte too early. A 300-entry table moves the rows to
    // 1254, a gap of 22 to 1100.
    struct CASE {
        const char* name;
        uint16_t bits;
        int32_t nTableEntries;  // -1: the format's own table
        uint32_t nGap;
        int64_t nOffset;        // -1: where the rows are written
        uint32_t nCut;          // bytes cut off the end
        int nResult;
        uint32_t nRowsAt;       // the offset the rows are written at (a check of the fixture)
    } cases[] = {
        {"plain 24-bit", 24, -1, 0, -1, 0, BMPREAD_OK, 54},
        {"24-bit with a 256-entry table", 24, 256, 0, -1, 0, BMPREAD_OK, 1078},
        {"24-bit with a 300-entry table", 24, 300, 0, -1, 0, BMPREAD_OK, 1254},
        {"plain 8-bit", 8, -1, 0, -1, 0, BMPREAD_OK, 1078},
        {"8-bit with a gap after the table", 8, -1, 22, -1, 0, BMPREAD_OK, 1100},
        {"24-bit offset inside the headers", 24, -1, 0, 53, 0, BMPREAD_CANNOT_READ, 54},
        {"24-bit offset 0", 24, -1, 0, 0, 0, BMPREAD_CANNOT_READ, 54},
        {"8-bit offset inside the table", 8, -1, 0, 1077, 0, BMPREAD_CANNOT_READ, 1078},
        {"24-bit offset past the end", 24, 256, 0, 0x7FFFFFF0, 0, BMPREAD_CANNOT_READ, 1078},
        {"24-bit offset 0xFFFFFFFF", 24, 256, 0, 0xFFFFFFFF, 0, BMPREAD_CANNOT_READ, 1078},
        {"24-bit offset one byte late", 24, 256, 0, 1079, 0, BMPREAD_CANNOT_READ, 1078},
        {"24-bit table, rows one byte short", 24, 256, 0, -1, 1, BMPREAD_CANNOT_READ, 1078},
        {"8-bit gap, rows one byte short", 8, -1, 22, -1, 1, BMPREAD_CANNOT_READ, 1100},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        BMPBUILD plain = Spec(5, 3, c.bits);
        BMPBUILD b = plain;
        b.nTableEntries = c.nTableEntries;
        b.nGap = c.nGap;
        // The largest offset tests the sum: 0xFFFFFFFF plus 48 bytes of rows is 47 in 32 bits,
        // which would seem to lie inside the file.
        b.nOffset = c.nOffset;
        std::string file = BuildBmp(b);
        size_t nRows = static_cast<size_t>(BmpStride(5, c.bits)) * 3;
        // Checked before the cut, so that a wrongly built file is not taken for a fault of the
        // reader.
        ASSERT_EQ(file.size(), c.nRowsAt + nRows);
        file.resize(file.size() - c.nCut);
        BMPIMAGE img, expected;
        ASSERT_EQ(Read(file, img), c.nResult);
        if (c.nResult != BMPREAD_OK) {
            EXPECT_TRUE(img.bits.empty());
            continue;
        }
        // The same picture as the plain file of today.
        ASSERT_EQ(Read(BuildBmp(plain), expected), BMPREAD_OK);
        EXPECT_EQ(img.bits, expected.bits);
        EXPECT_EQ(img.nStride, expected.nStride);
        if (c.bits == 8) {
            EXPECT_EQ(img.colors[200].g, 200);
        }
    }
}

TEST(BmpReader, EveryCutOfAFileWithATableBeforeItsRowsIsRefused)
{
    BMPBUILD b = Spec(5, 3, 24);
    b.nTableEntries = 256;
    std::string file = BuildBmp(b);
    // From 102 bytes on, a cut file has room for 54 + 48 bytes, enough if the rows were looked for
    // right behind the headers. Only the offset 1078 shows that they are missing.
    for (size_t n = 0; n < file.size(); n++) {
        BMPIMAGE img;
        ASSERT_EQ(Read(file.substr(0, n), img), BMPREAD_CANNOT_READ) << "cut at " << n;
    }
}

TEST(BmpReader, HugeSizesInASmallFileAreRefusedBeforeAnyAllocation)
{
    BMPBUILD b = Spec(1, 1, 24);
    std::string file = BuildBmp(b);
    // At 24 bits 0x10000 x 0x10000 needs 3 * 2^32 bytes, which is 0 in 32 bits, and a width of
    // 0x7FFFFFFF overflows 32 bits in the stride already. Neither may pass as fitting this small
    // file.
    struct SIZE {
        uint32_t w, h;
    } sizes[] = {{0x7FFFFFFF, 1}, {1, 0x7FFFFFFF}, {0x10000, 0x10000}, {0x7FFFFFFF, 0x7FFFFFFF}};
    for (const SIZE& s : sizes) {
        std::string f = file;
        // The header keeps the width at byte 18 and the height at byte 22, low byte first.
        for (int i = 0; i < 4; i++) {
            f[18 + i] = static_cast<char>((s.w >> (8 * i)) & 0xFF);
            f[22 + i] = static_cast<char>((s.h >> (8 * i)) & 0xFF);
        }
        BMPIMAGE img;
        EXPECT_EQ(Read(f, img), BMPREAD_CANNOT_READ) << s.w << "x" << s.h;
    }
}

TEST(BmpReader, FailureTextsNameTheFile)
{
    std::string text;
    EXPECT_STREQ(BmpFailureText(BMPREAD_UNSUPPORTED, "bmp\\a.bmp", text),
                 "bmp\\a.bmp の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。");
    EXPECT_STREQ(BmpFailureText(BMPREAD_CANNOT_READ, "bmp\\b.bmp", text), "bmp\\b.bmp が読み込めません！");
    EXPECT_STREQ(BmpFailureText(BMPREAD_OK, "x", text), "");
}

// The pixel bytes of a w x h image (nBytes per pixel) with stride padding, value = index + 1.
std::vector<uint8_t> Numbered(int32_t w, int32_t h, int32_t nBytes, int32_t& nStride)
{
    nStride = (w * nBytes + 3) / 4 * 4;
    // The padding keeps 0xEE as a marker; the pixel bytes count up from 0 and wrap after 255.
    std::vector<uint8_t> v(static_cast<size_t>(nStride) * h, 0xEE);
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++)
            for (int32_t c = 0; c < nBytes; c++)
                v[static_cast<size_t>(y) * nStride + x * nBytes + c] = static_cast<uint8_t>((y * w + x) * nBytes + c);
    return v;
}

TEST(BmpMirror, CellsAreMirroredAndTheRestStays)
{
    struct CASE {
        int32_t w, h, bytes, cw, ch;
    } cases[] = {
        {64, 4, 1, 32, 0},   // two columns of cells, each left to right
        {70, 3, 3, 32, 0},   // 6 columns beyond the last cell stay
        {5, 9, 1, 0, 4},     // rows of cells top to bottom; the last row stays
        {10, 7, 3, 4, 3},    // cells both ways; a right strip and a bottom row stay
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " cell " << c.cw << "x" << c.ch);
        int32_t nStride;
        std::vector<uint8_t> before = Numbered(c.w, c.h, c.bytes, nStride);
        std::vector<uint8_t> after = before;
        BmpMirrorCells(after.data(), c.w, c.h, nStride, c.bytes, c.cw, c.ch);
        // A cell size of 0 means no mirroring in that direction; the whole width or height stands
        // in, so that the test for a whole cell still works.
        int32_t cw = c.cw ? c.cw : c.w, ch = c.ch ? c.ch : c.h;
        for (int32_t y = 0; y < c.h; y++) {
            for (int32_t x = 0; x < c.w; x++) {
                int32_t sx = x, sy = y;
                // Only pixels of a cell that is whole both ways move. With width 10 and cells of
                // 4, column 5 comes from 4 + (3 - 1) = 6, while columns 8 and 9 stay.
                bool bInCell = x < c.w / cw * cw && y < c.h / ch * ch;
                if (bInCell) {
                    if (c.cw) sx = x / cw * cw + (cw - 1 - x % cw);
                    if (c.ch) sy = y / ch * ch + (ch - 1 - y % ch);
                }
                for (int32_t b = 0; b < c.bytes; b++)
                    ASSERT_EQ(after[static_cast<size_t>(y) * nStride + x * c.bytes + b],
                              before[static_cast<size_t>(sy) * nStride + sx * c.bytes + b])
                        << "x " << x << " y " << y;
            }
            // Padding is never touched.
            for (int32_t i = c.w * c.bytes; i < nStride; i++) ASSERT_EQ(after[static_cast<size_t>(y) * nStride + i], 0xEE);
        }
    }
}

TEST(BmpMirror, NoCellSizeChangesNothing)
{
    int32_t nStride;
    std::vector<uint8_t> before = Numbered(8, 4, 1, nStride), after = before;
    // Two zero sizes mean no mirroring, not one cell as large as the image.
    BmpMirrorCells(after.data(), 8, 4, nStride, 1, 0, 0);
    EXPECT_EQ(after, before);
    // Cells larger than the image: no whole cell, nothing changes.
    BmpMirrorCells(after.data(), 8, 4, nStride, 1, 16, 0);
    EXPECT_EQ(after, before);
}

TEST(BmpMask, EightBitMaskMarksTheTransparentIndex)
{
    // 3 x 2 pixels, stride 4.
    uint8_t img[8] = {5, 9, 5, 0xEE, 0, 255, 5, 0xEE};
    uint8_t mask[8] = {};
    // Index 5 becomes 255 and the other pixels get 15, indices 0 and 255 included. The padding is
    // skipped, so its mask bytes keep their 0.
    BmpBuildMask8(img, mask, 3, 2, 4, 5, 15);
    const uint8_t expect[8] = {255, 15, 255, 0, 15, 15, 255, 0};
    EXPECT_EQ(0, memcmp(mask, expect, 8));
}

TEST(BmpMask, TwentyFourBitMaskAndBlackening)
{
    // 2 x 2 pixels (blue, green, red), stride 8; the transparent colour is red 10, green 20, blue 30.
    uint8_t img[16] = {30, 20, 10, 1, 2, 3, 0xEE, 0xEE, 30, 20, 11, 30, 20, 10, 0xEE, 0xEE};
    uint8_t mask[16] = {};
    // The colour is passed as red, green, blue although the bytes lie blue first. The first pixel
    // of the second row differs only in its red 11, and that is enough for 0 in all three mask
    // bytes.
    BmpBuildMask24(img, mask, 2, 2, 8, 10, 20, 30);
    const uint8_t expectMask[16] = {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0};
    EXPECT_EQ(0, memcmp(mask, expectMask, 16));
    // Blackening removes the very colour the mask looks for, so the mask has to be built first.
    BmpBlackenColor24(img, 2, 2, 8, 10, 20, 30);
    const uint8_t expectImg[16] = {0, 0, 0, 1, 2, 3, 0xEE, 0xEE, 30, 20, 11, 0, 0, 0, 0xEE, 0xEE};
    EXPECT_EQ(0, memcmp(img, expectImg, 16));
}

TEST(DrawColors, PaletteTransparentAndMaskIndices)
{
    cTempDir dir;
    BMPBUILD b = Spec(2, 2, 8);
    b.colors = BmpGreyTable();
    // Entry 3 and entry 9 share a colour; entry 0 is not black in this file.
    for (int i : {3, 9}) {
        b.colors[i * 4] = 1;
        b.colors[i * 4 + 1] = 2;
        b.colors[i * 4 + 2] = 3;
    }
    b.colors[0] = b.colors[1] = b.colors[2] = 77;
    WriteFileBytes(dir / "Palette.bmp", BuildBmp(b));
    ASSERT_TRUE(LoadProjectPalette((dir / "Palette.bmp").c_str()));
    EXPECT_EQ(g_ProjectPalette[200].g, 200);

    SetTransparentRGB(1, 2, 3);  // blue, green, red
    // Entries 3 and 9 both match; the lower index is taken.
    EXPECT_EQ(g_nTransparentIndex, 3);
    // Without a match the index stays as it was, but the colour itself is stored.
    SetTransparentRGB(250, 0, 0);  // no such entry
    EXPECT_EQ(g_nTransparentIndex, 3);
    EXPECT_EQ(GetTransparentRGB()[0], 250);
    SetMaskRGB(15, 15, 15);
    EXPECT_EQ(g_nMaskIndex, 15);
    // Close to the colour of entry 3, but only an exact match counts, so the index 15 from the
    // call before stays.
    SetMaskRGB(1, 2, 4);
    EXPECT_EQ(g_nMaskIndex, 15);
    SetTransparentValue(10, 20, 30);
    EXPECT_EQ(g_TransparentValue[0], 10);
    EXPECT_EQ(g_TransparentValue[2], 30);

    BMPCOLOR table[256];
    // Entry 0 was loaded as 77 and must still come out black here, while entries 3 and 100 keep
    // the palette's colours.
    GetSurfaceColorTable(table);
    EXPECT_EQ(table[0].r + table[0].g + table[0].b, 0);
    EXPECT_EQ(table[255].r & table[255].g & table[255].b, 255);
    EXPECT_EQ(table[3].r, 3);
    EXPECT_EQ(table[100].b, 100);

    BMPCOLOR other[256];
    EXPECT_EQ(LoadBmpPalette(other, (dir / "missing.bmp").c_str()), 0);
    // Headers and table need 54 + 1024 bytes; this file is one byte short.
    WriteFileBytes(dir / "short.bmp", BuildBmp(b).substr(0, 54 + 1023));
    EXPECT_EQ(LoadBmpPalette(other, (dir / "short.bmp").c_str()), 0);
}

TEST(BmpReader, TheSeedCorpusIsWhatItsWriterWritesAndLoads)
{
    for (const BMPSEED& seed : BmpSeedFiles()) {
        SCOPED_TRACE(seed.lpName);
        // The stored files must equal what BmpSeedFiles builds now, so a change to the seeds or to
        // BuildBmp that alters their bytes means running make_bmp_seeds again.
        std::string file = ReadFileBytes(std::string(TS_BMP_CORPUS_DIR) + "/" + seed.lpName);
        EXPECT_EQ(file, seed.bytes);
        BMPIMAGE img;
        EXPECT_EQ(Read(file, img), BMPREAD_OK);
    }
}

}  // namespace
