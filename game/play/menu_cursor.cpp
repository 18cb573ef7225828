/*
 * Moves menu cursors and measures menu texts. The cursor's index and its screen position share the
 * value array of the history's current entry, and each move recomputes the position from the
 * index. Grid cursors wrap round at the edges, while list cursors stop at the ends and scroll a
 * window over the list. The text functions all reserve one character cell per line when a cursor
 * is shown.
 */
#include "game/play/menu_cursor.h"

#include <algorithm>
#include <cstdint>

namespace {

// Characters of a Shift-JIS text: a lead byte with the byte after it counts one, a line break none.
int CountMenuTextChars(const char* lpText)
{
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(lpText); *p; p++) {
        if (*p == '\n') continue;
        // A lead byte takes the next byte with it, unless that is the terminator, which the loop
        // must still see. The bytes 0x82 0xA0 0x41 count as two characters.
        if (((*p >= 0x81 && *p <= 0x9F) || (*p >= 0xE0 && *p <= 0xFC)) && p[1]) p++;
        n++;
    }
    return n;
}

}  // namespace

void ResetMenuCursor(cHistory& cursor)
{
    while (cursor.Count() > 1) cursor.Pop(1);
    // An empty history needs an entry first, since the line below writes through the current one.
    if (cursor.Count() == 0) cursor.Push(0);
    for (int32_t& n : cursor.m_lpCurrent->nValue) n = 0;
}

void MoveGridCursor(cHistory& cursor, uint32_t nDir, int nOriginX, int nOriginY, int nStepX, int nStepY, int nColumns,
                    int nRows)
{
    if (nColumns < 0 || nRows < 0 || !cursor.m_lpCurrent) return;
    int32_t* v = cursor.m_lpCurrent->nValue;
    // Bits 1 and 2 exclude each other, as do 4 and 8, with the lower bit winning; a column and a
    // row step can happen in one call.
    if (nDir & 1) {
        v[CURSOR_COLUMN]--;
    } else if (nDir & 2) {
        v[CURSOR_COLUMN]++;
    }
    if (nDir & 4) {
        v[CURSOR_ROW]--;
    } else if (nDir & 8) {
        v[CURSOR_ROW]++;
    }
    // Stepping up from row 0 of 3 gives -1 and so row 2; stepping down from row 2 gives 3 and so
    // row 0.
    if (v[CURSOR_ROW] < 0) {
        v[CURSOR_ROW] = nRows - 1;
    } else if (v[CURSOR_ROW] >= nRows) {
        v[CURSOR_ROW] = 0;
    }
    if (v[CURSOR_COLUMN] < 0) {
        v[CURSOR_COLUMN] = nColumns - 1;
    } else if (v[CURSOR_COLUMN] >= nColumns) {
        v[CURSOR_COLUMN] = 0;
    }
    v[CURSOR_X] = nOriginX + nStepX * v[CURSOR_COLUMN];
    v[CURSOR_Y] = nOriginY + nStepY * v[CURSOR_ROW];
}

void MoveListCursor(cHistory& cursor, uint32_t nDir, int bVertical, int& nTop, int nOrigin, int nStep, int nFixed,
                    int nVisible, int nTotal, int bPage)
{
    if (!cursor.m_lpCurrent) return;
    int32_t* v = cursor.m_lpCurrent->nValue;
    int32_t& nIndex = v[bVertical ? CURSOR_ROW : CURSOR_COLUMN];
    if (nDir & 4) {
        // At the window's edge the top moves along with the index. With 5 visible, top 0 and index
        // 4, a step down gives top 1 and index 5, still on the last visible row.
        if (nIndex - nTop <= 0) nTop--;
        nIndex--;
    } else if (nDir & 8) {
        if (nIndex - nTop >= nVisible - 1) nTop++;
        nIndex++;
    }
    if (bPage) {
        if (nDir & 2) {
            // A page moves by one less than the window, so one entry stays in view; on the last
            // page the cursor jumps to the final entry instead.
            if (nTop == nTotal - nVisible) {
                nIndex = nTotal - 1;
            } else {
                nTop += nVisible - 1;
                nIndex += nVisible - 1;
            }
        } else if (nDir & 1) {
            if (nTop == 0) {
                nIndex = 0;
            } else {
                nTop -= nVisible - 1;
                nIndex -= nVisible - 1;
            }
        }
    }
    // The steps above may overshoot, so the limits are applied here. With 10 entries, 5 visible,
    // top 4 and index 6, a page down gives 8 and 10, held to 5 and 9. An empty list ends at index
    // 0.
    if (nIndex > nTotal - 1) nIndex = nTotal - 1;
    if (nIndex < 0) nIndex = 0;
    const int nTopMax = std::max(nTotal - nVisible, 0);
    if (nTop > nTopMax) nTop = nTopMax;
    if (nTop < 0) nTop = 0;
    if (bVertical) {
        // The position counts from the top of the window, so scrolling alone does not move the
        // cursor on the screen.
        v[CURSOR_Y] = nOrigin + nStep * (nIndex - nTop);
        v[CURSOR_X] = nFixed;
    } else {
        v[CURSOR_X] = nOrigin + nStep * (nIndex - nTop);
        v[CURSOR_Y] = nFixed;
    }
}

int MenuWidthChars(const std::vector<const char*>& texts, int bCursor)
{
    int nLargest = 0;
    for (const char* lpText : texts) nLargest = std::max(nLargest, CountMenuTextChars(lpText ? lpText : ""));
    return nLargest + (bCursor ? 1 : 0);
}

int MenuLeftOf(int nCentreX, const std::vector<const char*>& texts, int bCursor)
{
    // Each character is 16 dots wide: five characters and a cursor make 96 dots, so a centre of
    // 320 gives a left edge of 272.
    return nCentreX - (MenuWidthChars(texts, bCursor) * 16) / 2;
}

std::string MenuTextBlock(const std::vector<const char*>& texts, int bCursor)
{
    std::string block;
    for (const char* lpText : texts) {
        // This space is the extra cell that MenuWidthChars counts, so block and width agree.
        if (bCursor) block += ' ';
        block += lpText ? lpText : "";
        block += '\n';
    }
    return block;
}
