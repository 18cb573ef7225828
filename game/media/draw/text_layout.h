// The layout of the Game's texts (Shift-JIS) in a font with a fixed character cell: which bytes
// make one character, where each character goes, and how large a text box must be. Proportional
// text is laid out line by line; only the measuring of its lines belongs to the platform.
#pragma once
#include <cstdint>

// A Shift-JIS lead byte: 0x81 to 0x9F and 0xE0 to 0xFC.
inline bool DDIsLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// A Shift-JIS trail byte: 0x40 to 0xFC except 0x7F.
inline bool DDIsTrailByte(uint8_t c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Bytes of the character at p: 2 for a lead byte followed by a trail byte, else 1. A lead byte
// without a trail byte (at the end of the text, or before a line break) is one character of its
// own: the terminator and the line break are never swallowed.
inline int DDCharBytes(const char* p)
{
    return (DDIsLeadByte(static_cast<uint8_t>(p[0])) && DDIsTrailByte(static_cast<uint8_t>(p[1]))) ? 2 : 1;
}

// What a character of the fixed layout is.
enum {
    DDTEXT_DOUBLE = 0,  // a double-byte character
    DDTEXT_SYMBOL = 1,  // a letter a to z drawn as a symbol cell (symbols on)
    DDTEXT_BREAK = 2,   // a line break
    DDTEXT_OTHER = 3,   // any other single-byte character
};

// One character of a text in the fixed layout: its bytes, its kind and the offsets of its cell
// from the text's origin (column grows by the cell width, line by the line height).
struct DDTEXTCELL {
    const char* lpText;
    int nBytes;
    int nKind;
    int nColumn;
    int nLine;
};

// Walks the text cell by cell: every character, double-byte or not, advances one cell; a line
// break starts the next line at column 0. With bSymbols the letters a to z are symbol cells.
template <class F>
void DDWalkFixedText(const char* lpText, int nCellW, int nLineH, bool bSymbols, F&& f)
{
    int nColumn = 0, nLine = 0;
    for (const char* p = lpText; *p;) {
        DDTEXTCELL c = {p, DDCharBytes(p), DDTEXT_OTHER, nColumn, nLine};
        if (c.nBytes == 2) {
            c.nKind = DDTEXT_DOUBLE;
        } else if (*p == '\n') {
            c.nKind = DDTEXT_BREAK;
        } else if (bSymbols && *p >= 'a' && *p <= 'z') {
            c.nKind = DDTEXT_SYMBOL;
        }
        f(static_cast<const DDTEXTCELL&>(c));
        if (c.nKind == DDTEXT_BREAK) {
            nLine += nLineH;
            nColumn = 0;
        } else {
            nColumn += nCellW;
        }
        p += c.nBytes;
    }
}

// Where a character of the fixed layout is drawn from the text's origin (x, y), given the size
// the platform measured for it (used with the centre flag only). Centred: in the middle of its
// cell; otherwise a double-byte character at the cell's corner and any other character at
// (cell width / 8, line height / 16 - 1) inside it.
struct DDTEXTPOS {
    int x, y;
};
DDTEXTPOS DDFixedCharPos(const DDTEXTCELL& c, int x, int y, int nCellW, int nLineH, int bCentre, int nMeasuredW,
                         int nMeasuredH);

// Calls f(line, bytes) for each line of the text (split at line breaks; a text ending in a break
// has an empty last line). An empty text is one empty line.
template <class F>
void DDForEachLine(const char* lpText, F&& f)
{
    const char* lpLine = lpText;
    for (const char* p = lpText;; p++) {
        if (*p == '\n' || *p == 0) {
            f(lpLine, static_cast<int>(p - lpLine));
            if (*p == 0) return;
            lpLine = p + 1;
        }
    }
}

// Characters of a line (a double-byte character counts once).
int DDCountChars(const char* lpLine, int nBytes);

// Size of a text box around a text.
struct DDTEXTSIZE {
    int nWidth;
    int nHeight;
};
// Fixed layout: the widest line is (characters x cell width) wide, and every line adds the line
// height.
DDTEXTSIZE DDMeasureFixedText(const char* lpText, int nCellW, int nLineH);
// The fixed layout of a message window: as DDMeasureFixedText, but each line counts at most its
// first DDCELL_LINE_MAX bytes.
enum { DDCELL_LINE_MAX = 511 };
DDTEXTSIZE DDMeasureCellText(const char* lpText, int nCellW, int nLineH);
// Proportional layout: each line is as wide as the platform measures it (measure(line, bytes))
// and adds the line height; an empty line adds 20.
template <class M>
DDTEXTSIZE DDMeasureProportionalText(const char* lpText, int nLineH, M&& measure)
{
    DDTEXTSIZE s = {0, 0};
    DDForEachLine(lpText, [&](const char* lpLine, int nBytes) {
        if (nBytes == 0) {
            s.nHeight += 20;
            return;
        }
        const int w = measure(lpLine, nBytes);
        if (w > s.nWidth) s.nWidth = w;
        s.nHeight += nLineH;
    });
    return s;
}

// The centring rule of the boxes: a position of 10000 means centred on the box image,
// image size / 2 - size / 2; any other position is kept.
enum { DDPOS_CENTRE = 10000 };
int DDCentreBoxPos(int nPos, int nImageSize, int nSize);
