/*
 * Places and measures text in fixed character cells, and centres boxes. Both measuring functions
 * go through DDForEachLine and count characters with DDCountChars, so a double-byte pair takes one
 * cell.
 */
#include "game/media/draw/text_layout.h"

DDTEXTPOS DDFixedCharPos(const DDTEXTCELL& c, int x, int y, int nCellW, int nLineH, int bCentre, int nMeasuredW,
                         int nMeasuredH)
{
    const int cx = x + c.nColumn, cy = y + c.nLine;
    // A 16-wide cell and a character measured at 10 give an offset of 8 - 5 = 3.
    if (bCentre) return {cx + nCellW / 2 - nMeasuredW / 2, cy + nLineH / 2 - nMeasuredH / 2};
    if (c.nKind == DDTEXT_DOUBLE) return {cx, cy};
    return {cx + nCellW / 8, cy + nLineH / 16 - 1};
}

int DDCountChars(const char* lpLine, int nBytes)
{
    int n = 0;
    for (int i = 0; i < nBytes; n++) {
        // The bound stops a lead byte at the end from pairing with a byte outside the range.
        // DDMeasureCellText can cut a pair at its limit, and that half counts as one character.
        const bool bPair = i + 1 < nBytes && DDIsLeadByte(static_cast<uint8_t>(lpLine[i])) &&
                           DDIsTrailByte(static_cast<uint8_t>(lpLine[i + 1]));
        i += bPair ? 2 : 1;
    }
    return n;
}

DDTEXTSIZE DDMeasureFixedText(const char* lpText, int nCellW, int nLineH)
{
    DDTEXTSIZE s = {0, 0};
    DDForEachLine(lpText, [&](const char* lpLine, int nBytes) {
        const int w = DDCountChars(lpLine, nBytes) * nCellW;
        if (w > s.nWidth) s.nWidth = w;
        s.nHeight += nLineH;
    });
    return s;
}

DDTEXTSIZE DDMeasureCellText(const char* lpText, int nCellW, int nLineH)
{
    DDTEXTSIZE s = {0, 0};
    DDForEachLine(lpText, [&](const char* lpLine, int nBytes) {
        const int w = DDCountChars(lpLine, nBytes < DDCELL_LINE_MAX ? nBytes : DDCELL_LINE_MAX) * nCellW;
        if (w > s.nWidth) s.nWidth = w;
        s.nHeight += nLineH;
    });
    return s;
}

int DDCentreBoxPos(int nPos, int nImageSize, int nSize)
{
    return nPos == DDPOS_CENTRE ? nImageSize / 2 - nSize / 2 : nPos;
}
