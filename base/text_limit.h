// The limits of a line-limited text field and the check that keeps an edited text inside them:
// a total size in bytes, a number of characters per line and a number of lines. Lines that grow
// too long flow on into the next line, as text fills a fixed-width box; a change that would need
// more lines than allowed is taken back. Texts are Shift-JIS; the edit box writes a line break as
// carriage return and line feed.
//
// In character mode lengths count characters (a double-byte character is one, a line feed none);
// in byte mode they count bytes. Every cut of a text, whether to the total size, to a line or to
// a line's length, falls between characters: a double-byte character is never split.
#pragma once
#include <cstdint>
#include <string>

// A Shift-JIS lead byte: 0x81 to 0x9F and 0xE0 to 0xFC.
inline bool IsSjisLead(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// A Shift-JIS trail byte: 0x40 to 0xFC except 0x7F.
inline bool IsSjisTrail(uint8_t c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Characters of a zero-terminated text: a lead byte followed by a valid trail byte counts one and
// both are consumed, a line feed counts none, any other byte one (a lead byte before the
// terminating zero counts one).
int32_t CountChars(const char* lpText);

// The position of the first occurrence of the text at or after the start position; -1 when there
// is none or the start lies outside the string. The string is first cut at its first zero byte.
int32_t StrFindFrom(std::string& str, const char* lpText, int32_t nStart);

// The largest character boundary at or below nMax bytes, counting characters from the start of
// the text.
size_t SjisCutPos(const std::string& str, size_t nMax);
// Cuts the text to at most nMax bytes at a character boundary.
void SjisCut(std::string& str, size_t nMax);

// Character index of a byte position (a position inside a double-byte character counts as its
// start), and byte position of a character index; both held to the text. Characters here are
// what an edit box that keeps wide characters counts: a double-byte character is one, and a
// carriage return and a line feed one each.
int32_t SjisByteToChar(const std::string& str, int32_t nByte);
int32_t SjisCharToByte(const std::string& str, int32_t nChar);
// Number of such characters in the text.
int32_t SjisCharCount(const std::string& str);

// Line count of an edit text: 0 for an empty text, else 1 + the number of line feeds.
int32_t EditLineCount(const std::string& str);

// The limits of one field, zeros already replaced by the defaults.
struct EDITLIMIT {
    int32_t nBufSize;    // bytes the text may use, terminating zero included
    int32_t nLineChars;  // characters (or bytes) per line
    int32_t nLines;      // lines
    int32_t bCharMode;   // 1: count characters, 0: count bytes
};
enum { EDITLIMIT_DEF_BUFSIZE = 4096, EDITLIMIT_DEF_LINECHARS = 1024, EDITLIMIT_DEF_LINES = 32 };

// The limits of a descriptor: a buffer size of 0 means 4096, characters per line 0 mean 1024,
// lines 0 mean 32.
EDITLIMIT MakeEditLimit(int32_t nBufSize, int32_t nLineChars, int32_t nLines, int32_t bCharMode);
// Bytes a read of the field's text may take including the terminating zero: the buffer size, or
// twice the buffer size minus 1 in character mode (room for double-byte characters).
int32_t EditReadLimit(const EDITLIMIT& lim);
// What a read of the field keeps: at most read limit - 1 bytes, cut between characters.
void CutToReadLimit(std::string& str, const EDITLIMIT& lim);
// Length of a text by the field's mode: CountChars in character mode (a carriage return counts
// one, a line feed none), bytes in byte mode.
int32_t EditTextLength(const std::string& str, const EDITLIMIT& lim);

// One change of the field, as the control meets it.
struct EDITCHANGE {
    std::string strPrev;      // the last accepted text
    std::string strNew;       // the field's text after the change (before the read cut)
    int32_t nStart, nEnd;     // the selection read with it
    int32_t bProgrammatic;    // the program itself put the text in
    int32_t bBackspace;       // Backspace is down
};
// What the field then shows.
struct EDITRESULT {
    std::string strText;
    int32_t nStart, nEnd;
    int32_t bSetSel;  // the selection is to be set to nStart, nEnd
};

// Checks a change against the limits. Backspace at the start of a line joins it to the line
// above unless that line is full (the caret then only moves to its end); over-long lines flow on;
// more lines than allowed take the change back (a text the program gave is kept, shortened at its
// end to one line's length, instead); a caret between a carriage return and its line feed moves
// past the line feed.
EDITRESULT LimitEditText(const EDITLIMIT& lim, const EDITCHANGE& change);
