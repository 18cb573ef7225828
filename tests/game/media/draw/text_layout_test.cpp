// Layout of Shift-JIS text in a fixed character cell, and the measuring of text boxes.
#include "game/media/draw/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shift-JIS bytes: "あ" and "漢".
#define SJ_A "\x82\xA0"
// The bytes are string literals so that neighbours can be joined to them. An escape ends with its
// own literal, so SJ_KAN "a" stays three bytes although 'a' is a hex digit.
#define SJ_KAN "\x8A\xBF"

// Collects the cells in the order the walk reports them. A test reads a cell's lpText after the
// walk has returned, so pass text that lives as long as the vector, as literals do.
std::vector<DDTEXTCELL> Walk(const char* lpText, bool bSymbols, int nCellW = 16, int nLineH = 16)
{
    std::vector<DDTEXTCELL> v;
    DDWalkFixedText(lpText, nCellW, nLineH, bSymbols, [&](const DDTEXTCELL& c) { v.push_back(c); });
    return v;
}

TEST(TextLayout, CharacterBytes)
{
    EXPECT_EQ(DDCharBytes("A"), 1);
    EXPECT_EQ(DDCharBytes(SJ_A), 2);
    EXPECT_EQ(DDCharBytes("\x82"), 1) << "a lead byte at the end never takes the terminator";
    EXPECT_EQ(DDCharBytes("\x82\n"), 1) << "nor a line break";
    EXPECT_EQ(DDCharBytes("\xB1"), 1) << "half-width katakana is one byte";
    // 0xE0 opens the second range of lead bytes and 0x40 is the lowest trail byte; 0xFC below ends
    // both ranges, so 0xFD leads nothing.
    EXPECT_EQ(DDCharBytes("\xE0\x40"), 2);
    EXPECT_EQ(DDCharBytes("\xFC\xFC"), 2);
    EXPECT_EQ(DDCharBytes("\xFD\x40"), 1);
}

TEST(TextLayout, EveryCharacterAdvancesOneCell)
{
    // The lone 0x82 at the end must still come out as a one-byte cell, which makes six cells with
    // the break.
    const std::vector<DDTEXTCELL> v = Walk(SJ_A "X" SJ_KAN "\n" "Y" "\x82", false);
    ASSERT_EQ(v.size(), 6u);
    const int kinds[] = {DDTEXT_DOUBLE, DDTEXT_OTHER, DDTEXT_DOUBLE, DDTEXT_BREAK, DDTEXT_OTHER, DDTEXT_OTHER};
    const int columns[] = {0, 16, 32, 48, 0, 16};
    const int lines[] = {0, 0, 0, 0, 16, 16};
    const int bytes[] = {2, 1, 2, 1, 1, 1};
    for (size_t i = 0; i < v.size(); i++) {
        EXPECT_EQ(v[i].nKind, kinds[i]) << i;
        EXPECT_EQ(v[i].nColumn, columns[i]) << i;
        EXPECT_EQ(v[i].nLine, lines[i]) << i;
        EXPECT_EQ(v[i].nBytes, bytes[i]) << i;
    }
}

TEST(TextLayout, SymbolCellsReplaceLowerCaseLetters)
{
    std::vector<DDTEXTCELL> v = Walk("xaZ{", true);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].nKind, DDTEXT_SYMBOL);
    EXPECT_EQ(v[0].lpText[0], 'x');
    EXPECT_EQ(v[1].nKind, DDTEXT_SYMBOL);
    EXPECT_EQ(v[1].nColumn, 16);
    EXPECT_EQ(v[2].nKind, DDTEXT_OTHER) << "upper case stays a letter";
    EXPECT_EQ(v[3].nKind, DDTEXT_OTHER) << "'{' follows 'z' and is no symbol";
    v = Walk("xa", false);
    EXPECT_EQ(v[0].nKind, DDTEXT_OTHER);
    // A trail byte in the letter range belongs to its double-byte character.
    v = Walk("\x82\x61", true);
    // 0x61 is 'a': a walk that tested single bytes would report a symbol here as a second cell.
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].nKind, DDTEXT_DOUBLE);
}

TEST(TextLayout, PositionsInTheCell)
{
    // Font 1: cell 16, line 16, centre off. X, a break, Y and Z at (100, 50).
    const std::vector<DDTEXTCELL> v = Walk("X\nYZ", false);
    ASSERT_EQ(v.size(), 4u);
    // Gives both coordinates as one string, so a failure shows the whole position. When centring,
    // the halves are truncated separately: 16/2 - 7/2 = 8 - 3 = 5 gives x = 105, where (16 - 7)/2
    // would give 104.
    auto at = [&](size_t i, int bCentre = 0, int mw = 0, int mh = 0) {
        const DDTEXTPOS p = DDFixedCharPos(v[i], 100, 50, 16, 16, bCentre, mw, mh);
        return std::to_string(p.x) + "," + std::to_string(p.y);
    };
    // Without centring a single-byte character stands 2 pixels right of its cell: Z is at 100 + 16
    // + 2 = 118.
    EXPECT_EQ(at(0), "102,50");
    EXPECT_EQ(at(2), "102,66");
    EXPECT_EQ(at(3), "118,66");
    // Centred: half the cell less half the measured size.
    EXPECT_EQ(at(0, 1, 7, 15), "105,51");
    const std::vector<DDTEXTCELL> d = Walk(SJ_A, false);
    EXPECT_EQ(DDFixedCharPos(d[0], 100, 50, 16, 16, 0, 0, 0).x, 100) << "double-byte at the cell's corner";
    EXPECT_EQ(DDFixedCharPos(d[0], 100, 50, 16, 16, 0, 0, 0).y, 50);
    // 100 + 32/2 - 30/2 = 101.
    EXPECT_EQ(DDFixedCharPos(d[0], 100, 50, 32, 32, 1, 30, 30).x, 101);
}

TEST(TextLayout, BoxMeasurement)
{
    // Two lines of 5 and 3 characters in font 1.
    DDTEXTSIZE s = DDMeasureFixedText("abcde\nfgh", 16, 16);
    // The widest line counts: 5 x 16 = 80.
    EXPECT_EQ(s.nWidth, 80);
    EXPECT_EQ(s.nHeight, 32);
    s = DDMeasureFixedText(SJ_A SJ_KAN "a\nb", 16, 16);
    EXPECT_EQ(s.nWidth, 48) << "double-byte characters count once";
    s = DDMeasureFixedText("ab\n", 10, 12);
    EXPECT_EQ(s.nHeight, 24) << "a final break starts an empty line";
    s = DDMeasureFixedText("", 10, 12);
    EXPECT_EQ(s.nWidth, 0);
    EXPECT_EQ(s.nHeight, 12);
    // The second argument is a length in bytes; a lead byte cut off by it counts as one character.
    EXPECT_EQ(DDCountChars("\x82", 1), 1);
    EXPECT_EQ(DDCountChars(SJ_A "\x82", 3), 2);

    // Records the runs handed to the callback, which measures 7 pixels a byte. The empty line must
    // not reach it, and "longer" sets the width with 6 x 7 = 42.
    std::vector<std::string> measured;
    s = DDMeasureProportionalText("abc\n\nlonger", 16, [&](const char* p, int n) {
        measured.emplace_back(p, static_cast<size_t>(n));
        return n * 7;
    });
    EXPECT_EQ(measured, (std::vector<std::string>{"abc", "longer"}));
    EXPECT_EQ(s.nWidth, 42);
    EXPECT_EQ(s.nHeight, 16 + 20 + 16) << "an empty line adds 20";
}

TEST(TextLayout, CentringOnTheBoxImage)
{
    // 10000 asks for centring, here 640/2 - 100/2 = 270; other values, negative ones too, come
    // back unchanged.
    EXPECT_EQ(DDCentreBoxPos(10000, 640, 100), 270);
    EXPECT_EQ(DDCentreBoxPos(10000, 101, 51), 25);
    EXPECT_EQ(DDCentreBoxPos(9999, 640, 100), 9999);
    EXPECT_EQ(DDCentreBoxPos(-3, 640, 100), -3);
}

}  // namespace

#undef SJ_A
#undef SJ_KAN
