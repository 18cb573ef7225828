#include "base/text_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shift-JIS double-byte characters (the sources' narrow literals are Shift-JIS): "あ" is 82 A0;
// "ゃ" is 82 E1, whose trail byte is itself a lead byte; "ソ" is 83 5C, whose trail byte is '\'.
std::string Rep(const char* lpText, int n)
{
    std::string s;
    for (int i = 0; i < n; i++) s += lpText;
    return s;
}

TEST(TextLimit, CountCharsAndCuts)
{
    EXPECT_EQ(CountChars(""), 0);
    EXPECT_EQ(CountChars("abc"), 3);
    EXPECT_EQ(CountChars("あいう"), 3);
    EXPECT_EQ(CountChars("ab\r\ncd"), 5);  // a carriage return counts, a line feed does not
    EXPECT_EQ(CountChars("aあ\x82"), 3);    // a lead byte before the end counts one
    EXPECT_EQ(CountChars("\x82\x7F"), 2);  // 0x7F is no trail byte
    EXPECT_EQ(CountChars("ソ"), 1);

    const std::string s = "aあいう";  // 7 bytes, characters start at 0, 1, 3 and 5
    EXPECT_EQ(SjisCutPos(s, 0), 0u);
    EXPECT_EQ(SjisCutPos(s, 1), 1u);
    EXPECT_EQ(SjisCutPos(s, 2), 1u);
    EXPECT_EQ(SjisCutPos(s, 4), 3u);
    EXPECT_EQ(SjisCutPos(s, 6), 5u);
    EXPECT_EQ(SjisCutPos(s, 7), 7u);
    EXPECT_EQ(SjisCutPos(s, 100), 7u);
    // Boundaries are counted from the start: a trail byte that looks like a lead byte is no start.
    const std::string t = Rep("ゃ", 3);
    EXPECT_EQ(SjisCutPos(t, 3), 2u);
    EXPECT_EQ(SjisCutPos(t, 5), 4u);

    // Positions of an edit box that counts wide characters.
    const std::string u = "aあ\r\nい";  // bytes 0, 1, 3, 4, 5 start the characters
    EXPECT_EQ(SjisCharCount(u), 5);
    const int32_t byteToChar[] = {0, 1, 1, 2, 3, 4, 4, 5, 5};
    for (int32_t b = 0; b < 9; b++) EXPECT_EQ(SjisByteToChar(u, b), byteToChar[b]) << b;
    const int32_t charToByte[] = {0, 1, 3, 4, 5, 7, 7};
    for (int32_t c = 0; c < 7; c++) EXPECT_EQ(SjisCharToByte(u, c), charToByte[c]) << c;

    EXPECT_EQ(EditLineCount(""), 0);
    EXPECT_EQ(EditLineCount("a"), 1);
    EXPECT_EQ(EditLineCount("a\r\n"), 2);
    EXPECT_EQ(EditLineCount("a\r\nb\r\nc"), 3);
}

TEST(TextLimit, StrFindFrom)
{
    std::string s = "ab\r\ncd\r\n";
    EXPECT_EQ(StrFindFrom(s, "\r", 0), 2);
    EXPECT_EQ(StrFindFrom(s, "\r", 3), 6);
    EXPECT_EQ(StrFindFrom(s, "\r", 7), -1);
    EXPECT_EQ(StrFindFrom(s, "\r", -1), -1);
    EXPECT_EQ(StrFindFrom(s, "\r", 9), -1);
    s = std::string("ab\0\rx", 5);  // the string is first cut at its first zero byte
    EXPECT_EQ(StrFindFrom(s, "\r", 0), -1);
    EXPECT_EQ(s, "ab");
}

TEST(TextLimit, LimitsOfDescriptors)
{
    const EDITLIMIT def = MakeEditLimit(0, 0, 0, 1);
    EXPECT_EQ(def.nBufSize, 4096);
    EXPECT_EQ(def.nLineChars, 1024);
    EXPECT_EQ(def.nLines, 32);
    // A name of 12 characters: 13 bytes, read up to 24 bytes; a path of 260 bytes: read up to 260.
    EXPECT_EQ(EditReadLimit(MakeEditLimit(13, 12, 1, 1)), 25);
    EXPECT_EQ(EditReadLimit(MakeEditLimit(261, 0, 1, 0)), 261);

    // A read never keeps half a double-byte character.
    const EDITLIMIT path = MakeEditLimit(261, 0, 1, 0);
    std::string s = "a" + Rep("あ", 150);  // 301 bytes; a lead byte stands at 259
    CutToReadLimit(s, path);
    EXPECT_EQ(s, "a" + Rep("あ", 129));
    s = Rep("a", 300);
    CutToReadLimit(s, path);
    EXPECT_EQ(s.size(), 260u);
}

struct CASE {
    const char* lpName;
    EDITLIMIT lim;
    std::string strPrev, strNew;
    int32_t nStart, nEnd;
    int32_t bBackspace, bProgrammatic;
    std::string strText;  // what the field then shows
    int32_t nSelStart, nSelEnd, bSetSel;
};

// The descriptors the Editor makes: n characters or bytes on one line.
EDITLIMIT Chars(int n) { return MakeEditLimit(n + 1, n, 1, 1); }
EDITLIMIT Bytes(int n) { return MakeEditLimit(n + 1, 0, 1, 0); }
// A multi-line field of n characters (or bytes) per line.
EDITLIMIT Box(int n, int nLines, int bCharMode) { return MakeEditLimit(0, n, nLines, bCharMode); }

TEST(TextLimit, ChangesTable)
{
    const std::string s12 = "abcdefghijkl";
    const CASE cases[] = {
        {"13th character refused, caret stays after it", Chars(12), s12, "abcdeXfghijkl", 6, 6, 0, 0, s12, 6, 6, 1},
        {"13th character at the end refused, caret held to the text", Chars(12), s12, s12 + "X", 13, 13, 0, 0, s12, 12, 12, 1},
        {"twelve double-byte characters fit", Chars(12), Rep("あ", 11), Rep("あ", 12), 24, 24, 0, 0, Rep("あ", 12), 24, 24, 1},
        {"a thirteenth double-byte character pushes the last one out", Chars(12), Rep("あ", 12),
         Rep("あ", 5) + "い" + Rep("あ", 7), 12, 12, 0, 0, Rep("あ", 5) + "い" + Rep("あ", 6), 12, 12, 1},
        {"the read keeps whole characters in character mode", Chars(12), Rep("あ", 11) + "a",
         Rep("あ", 11) + "aい", 25, 25, 0, 0, Rep("あ", 11) + "a", 23, 23, 1},
        {"paste of 300 bytes keeps 260", Bytes(260), "", Rep("a", 300), 300, 300, 0, 0, Rep("a", 260), 260, 260, 1},
        {"paste cut to 260 bytes never splits a character", Bytes(260), "", "a" + Rep("ソ", 150), 301, 301, 0, 0,
         "a" + Rep("ソ", 129), 259, 259, 1},
        {"two full lines of two: a flow into a third line is refused", Box(4, 2, 1), "abcd\r\nefgh", "abXcd\r\nefgh",
         3, 3, 0, 0, "abcd\r\nefgh", 3, 3, 1},
        {"two full lines of three: the text flows on", Box(4, 3, 1), "abcd\r\nefgh", "abXcd\r\nefgh", 3, 3, 0, 0,
         "abXc\r\ndefg\r\nh", 3, 3, 1},
        {"typing at the end of a full line moves the caret into the next line", Box(4, 3, 1), "abcd", "abcdX", 5, 5,
         0, 0, "abcd\r\nX", 7, 7, 1},
        {"double-byte characters flow whole in character mode", Box(2, 3, 1), "あい", "あいう", 6, 6, 0, 0,
         "あい\r\nう", 8, 8, 1},
        {"a byte-mode line is cut between characters", Box(5, 3, 0), "", "あいうえ", 8, 8, 0, 0, "あい\r\nうえ", 10,
         10, 1},
        {"Backspace joins a line to a short line above; the rest flows on", Box(4, 2, 1), "ab\r\ncdef", "abcdef", 2,
         2, 1, 0, "abcd\r\nef", 2, 2, 1},
        {"Backspace below a full line only moves the caret up", Box(4, 2, 1), "abcd\r\nef", "abcdef", 4, 4, 1, 0,
         "abcd\r\nef", 4, 4, 1},
        {"Delete at the end of a full line flows the join back", Box(4, 2, 1), "abcd\r\nef", "abcdef", 4, 4, 0, 0,
         "abcd\r\nef", 6, 6, 1},
        {"Backspace under a later line counts its break (byte mode)", Box(4, 3, 0), "ab\r\ncd\r\nef", "ab\r\ncdef", 6,
         6, 1, 0, "ab\r\ncd\r\nef", 6, 6, 1},
        {"a caret between carriage return and line feed moves past it", Box(4, 3, 1), "ab", "ab\r\ncd", 3, 3, 0, 0,
         "ab\r\ncd", 4, 4, 1},
        {"a pasted block keeps the caret after the paste", Box(4, 3, 0), "xy", "123456\r\nabxy", 10, 10, 0, 0,
         "1234\r\n56ab\r\nxy", 12, 12, 1},
        {"a given text with too many lines stays when it fits one line's length", Box(20, 1, 1), "", "ab\r\ncd", 0, 0,
         0, 1, "ab\r\ncd", 0, 0, 0},
        {"a given text with too many lines is shortened at its end", Box(20, 1, 1), "", Rep("A", 18) + "\r\nBBBBB", 0,
         0, 0, 1, Rep("A", 18) + "\r\nB", 0, 0, 0},
        {"a given text within the limits is kept", Chars(12), "", "abc", 0, 0, 0, 1, "abc", 0, 0, 0},
        {"no limits: only the read cut", MakeEditLimit(5, -1, -1, 0), "", "abcdef", 6, 6, 0, 0, "abcd", 4, 4, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        EDITCHANGE change;
        change.strPrev = c.strPrev;
        // A given text is the previous text as well.
        change.strNew = c.strNew;
        if (c.bProgrammatic) change.strPrev = c.strNew;
        change.nStart = c.nStart;
        change.nEnd = c.nEnd;
        change.bBackspace = c.bBackspace;
        change.bProgrammatic = c.bProgrammatic;
        const EDITRESULT r = LimitEditText(c.lim, change);
        EXPECT_EQ(r.strText, c.strText);
        EXPECT_EQ(r.nStart, c.nSelStart);
        EXPECT_EQ(r.nEnd, c.nSelEnd);
        EXPECT_EQ(r.bSetSel, c.bSetSel);
    }
}

TEST(TextLimit, SelectionGrowsWithInsertedBreaks)
{
    // A selection across the cut: only the end lies at or after the inserted break.
    EDITCHANGE change{"abcd", "abcdX", 3, 5, 0, 0};
    const EDITRESULT r = LimitEditText(Box(4, 2, 0), change);
    EXPECT_EQ(r.strText, "abcd\r\nX");
    EXPECT_EQ(r.nStart, 3);
    EXPECT_EQ(r.nEnd, 7);
}

TEST(TextLimit, LongPastesStayBounded)
{
    // Far more text than the lines hold: a line is cut by at most its length per pass (twice its
    // length in bytes in character mode), the cut-off part flows on, and nothing is split.
    EDITCHANGE change;
    change.strPrev = "";
    change.strNew = Rep("ゃ", 2000);
    change.nStart = change.nEnd = 4000;
    change.bBackspace = change.bProgrammatic = 0;
    EDITRESULT r = LimitEditText(Box(5, 4, 1), change);
    EXPECT_EQ(r.strText, Rep("ゃ", 1995) + "\r\n" + Rep("ゃ", 5));
    EXPECT_EQ(r.nStart, 4002);
    // On one line the change is refused; a text the program gives is shortened instead.
    EXPECT_EQ(LimitEditText(Box(5, 1, 1), change).strText, "");
    change.bProgrammatic = 1;
    change.strPrev = change.strNew;
    r = LimitEditText(Box(5, 1, 1), change);
    EXPECT_EQ(r.strText, Rep("ゃ", 1995));
    EXPECT_EQ(r.bSetSel, 0);
    // The default field: 4096 bytes, lines of 1024.
    change.bProgrammatic = 0;
    change.strPrev = "";
    change.strNew = Rep("a", 5000);
    r = LimitEditText(MakeEditLimit(0, 0, 0, 0), change);
    ASSERT_EQ(r.strText.size(), 4095u + 2u);
    EXPECT_EQ(r.strText.substr(3071, 2), "\r\n");
    EXPECT_EQ(EditLineCount(r.strText), 2);
}

}  // namespace
