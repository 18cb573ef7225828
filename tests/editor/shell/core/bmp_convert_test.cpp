// The bitmap conversion: the nearest-colour search, the number mapping, the options, the output
// table, the headers it rejects before allocating, and the file side with its messages.
#include "editor/shell/bmp_convert.h"
#include "editor/shell/bmp_convert_file.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// A second palette of distinct colours (red = index) and a drawing palette unlike it.
struct PALETTES {
    BMPCOLOR second[256];
    BMPCOLOR drawing[256];
    // BMPCOLOR lists blue, green, red and reserved, so entry 1 of the second palette is red 1,
    // green 254, blue 37. No two entries share a red value, so a table colour taken from it has
    // exactly one entry at distance 0 and the search result is known in advance. The reserved byte
    // is 0 in one palette and 7 in the other, which shows where an output entry was copied from.
    PALETTES()
    {
        for (int n = 0; n < 256; n++) {
            second[n] = {static_cast<uint8_t>((n * 37) & 0xFF), static_cast<uint8_t>(255 - n), static_cast<uint8_t>(n), 0};
            drawing[n] = {static_cast<uint8_t>(n ^ 0x5A), static_cast<uint8_t>(n), static_cast<uint8_t>(255 - n), 7};
        }
    }
};

// An 8-bit file whose colour table entry i holds the second palette's colour tableIndex[i] (or
// black), with the given pixels (top row first).
std::string Build8(const PALETTES& pal, int32_t nWidth, int32_t nHeight, const std::vector<uint8_t>& pixels,
                   const std::vector<int>& tableIndex)
{
    BMPBUILD b;
    b.nWidth = nWidth;
    b.nHeight = nHeight;
    b.nBitCount = 8;
    b.pixels = pixels;
    for (int i = 0; i < 256; i++) {
        const BMPCOLOR c = i < static_cast<int>(tableIndex.size()) ? pal.second[tableIndex[i]] : BMPCOLOR{0, 0, 0, 0};
        b.colors.insert(b.colors.end(), {c.b, c.g, c.r, c.reserved});
    }
    return BuildBmp(b);
}

int Convert(const PALETTES& pal, const std::string& file, const BMPCONVERTOPTIONS& options, std::vector<uint8_t>& out)
{
    return ConvertBitmap(reinterpret_cast<const uint8_t*>(file.data()), file.size(), pal.drawing, pal.second, options,
                         out);
}

// Offset of the first pixel byte: 14 bytes of file header, 40 of info header and 256 table entries
// of 4 bytes, 1078 in all.
const size_t kPixels = 14 + 40 + 1024;

// In the tie of distances the colour red 5, blue 5 is 25 + 25 = 50 away from both entries, and 5
// wins over 9. In the near case entry 201 is at 1 + 1 + 0 = 2, so no exact match is needed.
TEST(NearestPaletteIndex, SmallestSumOfSquaresWithTiesToTheLowerIndex)
{
    struct CASE {
        const char* lpName;
        std::vector<std::pair<int, BMPCOLOR>> entries;  // over a white palette
        uint8_t r, g, b;
        int nExpected;
    };
    const CASE cases[] = {
        // squares 192 against 196, though the differences add up to 24 against 14
        {"squares", {{2, {8, 8, 8, 0}}, {4, {14, 0, 0, 0}}}, 0, 0, 0, 2},
        {"tie of distances", {{5, {0, 0, 10, 0}}, {9, {10, 0, 0, 0}}}, 5, 0, 5, 5},
        {"tie of colours", {{201, {1, 2, 3, 0}}, {200, {1, 2, 3, 0}}}, 3, 2, 1, 200},
        {"near, not equal", {{201, {1, 2, 3, 0}}, {7, {40, 40, 40, 0}}}, 4, 3, 1, 201},
        {"white", {{201, {1, 2, 3, 0}}}, 250, 255, 255, 0},
    };
    for (const CASE& c : cases) {
        BMPCOLOR pal[256];
        // White filler is far from the dark colours asked for, so the listed entries decide. In
        // the last case the other 255 entries are all at distance 25, and the lowest, 0, is
        // expected.
        for (auto& e : pal) e = {255, 255, 255, 0};
        for (const auto& e : c.entries) pal[e.first] = e.second;
        EXPECT_EQ(c.nExpected, NearestPaletteIndex(pal, c.r, c.g, c.b)) << c.lpName;
    }
}

// The cases sit at the edges of the ranges. 17, 100 and 207 are kept, while 1, 15, 16, 208 and 254
// become 16. The two ends have targets of their own: 0 becomes 52 and 255 becomes 31.
TEST(ConvertBitmap, MapsEachNearestIndexToAColourGraphicsMayUse)
{
    const PALETTES pal;
    struct CASE {
        int nNearest;
        uint8_t nExpected;
    };
    const CASE cases[] = {{0, 52},  {1, 16},   {15, 16},  {16, 16},  {17, 17}, {100, 100},
                          {207, 207}, {208, 16}, {254, 16}, {255, 31}};
    std::vector<int> table;
    std::vector<uint8_t> pixels;
    for (const CASE& c : cases) {
        // Pixel i gets the value i, and table entry i the colour of case i. Column 7, for example,
        // holds 7, entry 7 is the second palette's colour 208, and the output must be 16.
        pixels.push_back(static_cast<uint8_t>(table.size()));
        table.push_back(c.nNearest);
    }
    const int32_t nWidth = static_cast<int32_t>(pixels.size());
    std::vector<uint8_t> out;
    ASSERT_EQ(BMPCONVERT_OK, Convert(pal, Build8(pal, nWidth, 1, pixels, table), {}, out));
    for (size_t i = 0; i < pixels.size(); i++)
        EXPECT_EQ(cases[i].nExpected, out[kPixels + i]) << "nearest " << cases[i].nNearest;
}

// The options compare the pixel's own value, not the index found for its colour: 5 is the match,
// not 120. With both options on 5 the pixel becomes 0, so the transparent test has to come first.
// A line pixel gets the given number directly; 0x10C is 268, whose low byte is 12.
TEST(ConvertBitmap, TransparentComesBeforeTheLineColourAndTheLineColourSkipsTheSearch)
{
    const PALETTES pal;
    // Entries 3 and 5 hold colours whose search would give 100 and 120.
    std::vector<int> table(256, 50);
    table[3] = 100;
    table[5] = 120;
    const std::string file = Build8(pal, 4, 1, {3, 5, 7, 3}, table);
    struct CASE {
        const char* lpName;
        BMPCONVERTOPTIONS options;
        uint8_t expected[4];
    };
    const CASE cases[] = {
        {"none", {}, {100, 120, 50, 100}},
        {"transparent 5, line 5 -> 12", {1, 5, 1, 5, 12}, {100, 0, 50, 100}},
        {"line 3 -> 12", {0, 0, 1, 3, 12}, {12, 120, 50, 12}},
        {"line 3 -> 0x10C keeps the low 8 bits", {0, 0, 1, 3, 0x10C}, {12, 120, 50, 12}},
        {"line option off", {0, 0, 0, 3, 12}, {100, 120, 50, 100}},
        {"transparent 7", {1, 7, 0, 0, 0}, {100, 120, 0, 100}},
    };
    for (const CASE& c : cases) {
        std::vector<uint8_t> out;
        ASSERT_EQ(BMPCONVERT_OK, Convert(pal, file, c.options, out)) << c.lpName;
        for (int x = 0; x < 4; x++) EXPECT_EQ(c.expected[x], out[kPixels + x]) << c.lpName << " x " << x;
    }
}

TEST(ConvertBitmap, KeepsTheHeadersWritesTheProjectTableAndCopiesThePadding)
{
    const PALETTES pal;
    std::vector<int> table(256, 0);  // every entry nearest to 0 -> 52
    table[1] = 30;
    std::vector<uint8_t> pixels(13 * 3);
    // The width is odd, so the pattern of 0 and 1 runs on across the rows and the second row
    // starts with 1. Value 1 leads to index 30, which maps to itself, so the two kinds of pixel
    // differ in the output.
    for (size_t i = 0; i < pixels.size(); i++) pixels[i] = static_cast<uint8_t>(i % 2);
    const std::string file = Build8(pal, 13, 3, pixels, table);
    std::vector<uint8_t> out;
    ASSERT_EQ(BMPCONVERT_OK, Convert(pal, file, {}, out));
    ASSERT_EQ(file.size(), out.size());
    EXPECT_EQ(0, std::memcmp(file.data(), out.data(), 54));
    for (int n = 0; n < 256; n++) {
        const bool bDrawing = (n >= 10 && n <= 15) || (n >= 208 && n <= 239);
        const BMPCOLOR& want = bDrawing ? pal.drawing[n] : pal.second[n];
        const uint8_t* lpGot = out.data() + 54 + 4 * n;
        EXPECT_TRUE(lpGot[0] == want.b && lpGot[1] == want.g && lpGot[2] == want.r && lpGot[3] == want.reserved)
            << "entry " << n;
    }
    // Stride 16: columns 13 to 15 of each row are the input's padding (0xEE, itself mapped to 52).
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 16; x++) {
            const size_t i = kPixels + static_cast<size_t>(y) * 16 + static_cast<size_t>(x);
            const uint8_t nIn = static_cast<uint8_t>(file[i]);
            // Input and output are read at the same offset, so the row order of the file plays no
            // part. A padding byte must come out as it went in, at 0xEE, although a pixel of that
            // value would become 52.
            EXPECT_EQ(x < 13 ? (nIn == 1 ? 30 : 52) : nIn, out[i]) << "row " << y << " column " << x;
        }
}

// A depth or table size other than 256 colours has a result of its own; the other unreadable files
// here give BMPCONVERT_CANNOT_LOAD. The file side shows a different message for each, so a case
// must not slip from one to the other.
TEST(ConvertBitmap, RejectsBeforeAllocatingWhatItCannotRead)
{
    const PALETTES pal;
    auto base = [] {
        BMPBUILD b;
        b.nWidth = 5;
        b.nHeight = 2;
        b.nBitCount = 8;
        return b;
    };
    // Writes v with its low byte first, as the format stores it. The width is at offset 14 + 4 =
    // 18 and the height at 22.
    auto patch32 = [](std::string s, size_t at, uint32_t v) {
        char bytes[4];
        for (int i = 0; i < 4; i++) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return s.replace(at, 4, bytes, 4);
    };
    // Rows of 5 pixels are padded to 8 bytes, so this file has 1078 + 16 = 1094 bytes. The cut and
    // patched cases start from it.
    const std::string good = BuildBmp(base());
    struct CASE {
        const char* lpName;
        std::string file;
        int nExpected;
    };
    std::vector<CASE> cases;
    {
        BMPBUILD b = base();
        b.nBitCount = 24;
        cases.push_back({"24 bits", BuildBmp(b), BMPCONVERT_NOT_256});
        b.nBitCount = 4;
        cases.push_back({"4 bits", BuildBmp(b), BMPCONVERT_NOT_256});
    }
    {
        BMPBUILD b = base();
        b.nClrUsed = 16;
        cases.push_back({"16-entry table", BuildBmp(b), BMPCONVERT_NOT_256});
        b = base();
        b.nCompression = 1;
        cases.push_back({"RLE8", BuildBmp(b), BMPCONVERT_CANNOT_LOAD});
        b = base();
        b.bTopDown = true;
        cases.push_back({"top-down", BuildBmp(b), BMPCONVERT_CANNOT_LOAD});
        b = base();
        b.nInfoSize = 108;
        cases.push_back({"108-byte header", BuildBmp(b), BMPCONVERT_CANNOT_LOAD});
        b = base();
        b.nGap = 4;
        cases.push_back({"gap before the rows", BuildBmp(b), BMPCONVERT_CANNOT_LOAD});
    }
    cases.push_back({"not BM", "XM" + good.substr(2), BMPCONVERT_CANNOT_LOAD});
    cases.push_back({"empty", "", BMPCONVERT_CANNOT_LOAD});
    cases.push_back({"headers cut", good.substr(0, 53), BMPCONVERT_CANNOT_LOAD});
    cases.push_back({"table cut", good.substr(0, 54 + 1000), BMPCONVERT_CANNOT_LOAD});
    cases.push_back({"last byte missing", good.substr(0, good.size() - 1), BMPCONVERT_CANNOT_LOAD});
    cases.push_back({"width 0", patch32(good, 18, 0), BMPCONVERT_CANNOT_LOAD});
    cases.push_back({"height 0", patch32(good, 22, 0), BMPCONVERT_CANNOT_LOAD});
    cases.push_back({"huge size", patch32(patch32(good, 18, 0x7FFFFFFF), 22, 0x7FFFFFFF), BMPCONVERT_CANNOT_LOAD});
    // A row of 8 bytes times 0x40000000 is 2 to the 33rd, which is 0 in 32 bits, so a size worked
    // out in 32 bits would seem to fit the file.
    cases.push_back({"huge height", patch32(good, 22, 0x40000000), BMPCONVERT_CANNOT_LOAD});
    for (const CASE& c : cases) {
        // Starts out filled, so an empty vector afterwards shows that the rejection cleared it.
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_EQ(c.nExpected, Convert(pal, c.file, {}, out)) << c.lpName;
        EXPECT_TRUE(out.empty()) << c.lpName;
    }
    std::vector<uint8_t> out;
    EXPECT_EQ(BMPCONVERT_OK, Convert(pal, good, {}, out));
    EXPECT_EQ(good.size(), out.size());
    // Bytes after the last row are accepted and left out of the output. The vector still holds the
    // previous result, so the size also shows that old contents are replaced, not added to.
    EXPECT_EQ(BMPCONVERT_OK, Convert(pal, good + "tail", {}, out));
    EXPECT_EQ(good.size(), out.size());
}

// The name test is case-sensitive and looks at the end of the path.
TEST(BmpConvertFiles, TakesOnlyBmpAndPlacesOutputs)
{
    struct NAME {
        const char* lpPath;
        bool bTaken;
    };
    for (const NAME& n : {NAME{"bmp\\a.bmp", true}, NAME{"A.BMP", false}, NAME{"a.Bmp", false},
                          NAME{"x.png", false}, NAME{"bmp.d\\x", false}, NAME{"a.bmp.txt", false}})
        EXPECT_EQ(n.bTaken, IsConvertibleName(n.lpPath)) << n.lpPath;

    // With overwrite on, the input path comes back and the folder is ignored, even an empty one.
    // Otherwise the part of the input from its last backslash on is put after the folder.
    struct OUT {
        const char* lpInput;
        const char* lpFolder;
        int bOverwrite;
        const char* lpExpected;
    };
    const OUT outs[] = {
        {"bmp\\chara_sp\\a.bmp", "bmp\\convert", 0, "bmp\\convert\\a.bmp"},
        {"a.bmp", "bmp\\convert", 0, "bmp\\converta.bmp"},
        {"bmp\\chara_sp\\a.bmp", "bmp\\convert", 1, "bmp\\chara_sp\\a.bmp"},
        {"bmp\\chara_sp\\a.bmp", "", 1, "bmp\\chara_sp\\a.bmp"},
    };
    for (const OUT& o : outs) EXPECT_EQ(o.lpExpected, ConvertOutputPath(o.lpInput, o.lpFolder, o.bOverwrite)) << o.lpInput;
}

class BmpConvertFileTest : public ::testing::Test {
protected:
    cTempDir m_Dir;
    cHookRecorder m_Hooks;
    PALETTES m_Pal;
    BMPCONVERTOPTIONS m_Options;

    // Indexes 20 to 25 map to themselves. Each row of 3 pixels is padded to 4, so the file has
    // 1078 + 8 = 1086 bytes.
    std::string Good() const { return Build8(m_Pal, 3, 2, {0, 1, 2, 3, 4, 5}, {20, 21, 22, 23, 24, 25}); }
    int Run(const std::string& out, const std::string& in)
    {
        return ConvertBitmapFile(nullptr, out.c_str(), in.c_str(), m_Pal.drawing, m_Pal.second, m_Options);
    }
    size_t FilesIn(const std::string& folder) const
    {
        size_t n = 0;
        // Counts the files directly in the folder. A subfolder adds nothing, which the test of the
        // failed replace relies on.
        for (auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
        return n;
    }
};

TEST_F(BmpConvertFileTest, WritesTheConvertedFileAndOverwritesInPlace)
{
    const std::string in = m_Dir / "a.bmp", out = m_Dir / "b.bmp";
    WriteFileBytes(in, Good());
    ASSERT_EQ(1, Run(out, in));
    std::vector<uint8_t> expected;
    ASSERT_EQ(BMPCONVERT_OK, Convert(m_Pal, Good(), m_Options, expected));
    EXPECT_EQ(std::string(expected.begin(), expected.end()), ReadFileBytes(out));
    EXPECT_EQ(Good(), ReadFileBytes(in));
    // With one path for both, the input has to be read completely before the output replaces it.
    // The expected bytes are those of the first run because a.bmp is still the original.
    ASSERT_EQ(1, Run(in, in));
    EXPECT_EQ(std::string(expected.begin(), expected.end()), ReadFileBytes(in));
    EXPECT_TRUE(m_Hooks.boxes.empty());
    EXPECT_EQ(2u, FilesIn(m_Dir.Path()));  // no temporary file left
}

TEST_F(BmpConvertFileTest, ReportsEachFailureAndWritesNothing)
{
    BMPBUILD b24;
    b24.nWidth = 2;
    // A loadable 8-bit picture, so its case gets as far as opening the output.
    WriteFileBytes(m_Dir / "true.bmp", Build8(m_Pal, 2, 1, {}, {}));
    WriteFileBytes(m_Dir / "rgb.bmp", BuildBmp(b24));
    // Cuts the 1086 bytes after the second pixel byte, so the headers and the table are whole and
    // the rows are short.
    WriteFileBytes(m_Dir / "cut.bmp", Good().substr(0, 1080));
    const std::string previous = "previous contents";
    WriteFileBytes(m_Dir / "out.bmp", previous);
    struct CASE {
        std::string in, out, text;
    };
    const CASE cases[] = {
        {m_Dir / "rgb.bmp", m_Dir / "out.bmp", m_Dir / "rgb.bmp" + " は256色ではありません！"},
        {m_Dir / "cut.bmp", m_Dir / "out.bmp", m_Dir / "cut.bmp" + " のロードに失敗！"},
        {m_Dir / "missing.bmp", m_Dir / "out.bmp", m_Dir / "missing.bmp" + " のロードに失敗！"},
        {m_Dir / "true.bmp", m_Dir / "no_folder\\x.bmp", m_Dir / "no_folder\\x.bmp" + " のオープンに失敗！"},
    };
    for (const CASE& c : cases) {
        // The recorder keeps its boxes from case to case; without this the expected count of one
        // would fail from the second case on.
        m_Hooks.boxes.clear();
        EXPECT_EQ(0, Run(c.out, c.in)) << c.text;
        ASSERT_EQ(1u, m_Hooks.boxes.size()) << c.text;
        EXPECT_EQ(c.text, m_Hooks.boxes[0].text);
        EXPECT_EQ("エラー", m_Hooks.boxes[0].caption);
    }
    EXPECT_EQ(previous, ReadFileBytes(m_Dir / "out.bmp"));
    EXPECT_EQ(4u, FilesIn(m_Dir.Path()));
}

TEST_F(BmpConvertFileTest, AFailedReplaceNamesTheFileAndLeavesTheTarget)
{
    // A folder in the output's place: the complete temporary file cannot replace it.
    const std::string in = m_Dir / "a.bmp", out = m_Dir / "taken.bmp";
    WriteFileBytes(in, Good());
    std::filesystem::create_directory(std::filesystem::path(m_Dir.Path()) / "taken.bmp");
    // Gives the folder some content, so the check at the end can show that it was left alone.
    std::filesystem::create_directory(std::filesystem::path(m_Dir.Path()) / "taken.bmp" / "inside");
    EXPECT_EQ(0, Run(out, in));
    ASSERT_EQ(1u, m_Hooks.boxes.size());
    EXPECT_NE(std::string::npos, m_Hooks.boxes[0].text.find(out));
    EXPECT_NE(std::string::npos, m_Hooks.boxes[0].text.find("書き込みに失敗"));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(m_Dir.Path()) / "taken.bmp" / "inside"));
    // The one regular file left is a.bmp, so the temporary file is gone after the failed replace.
    EXPECT_EQ(1u, FilesIn(m_Dir.Path()));
}

}  // namespace
