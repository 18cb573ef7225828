// Where the story slot list of the continue and save menus puts its parts: a window box 320 dots
// wide and 16 dots per row, a one-dot separator under every row but the last, the slot number at
// x + 16 and the save time of a used slot at x + 64. Rows whose slot lies beyond the list are left
// empty.
#pragma once
#include "game/play/play_data.h"

#include <string>
#include <vector>

enum { SLOTLIST_WIDTH = 320, SLOTLIST_ROW_HEIGHT = 16, SLOTLIST_SEPARATOR_COLOR = 240 };

struct SLOTLISTROW {
    int32_t nNumber;        // the slot number shown (slot + 1)
    int32_t nTextX, nTextY; // the number's place; the save time is at nTimeX on the same line
    int32_t nTimeX;
    int32_t bSeparator;     // a separator line at nSeparatorY
    int32_t nSeparatorY;
    std::string strTime;    // FormatSlotLabel of the slot ("" when unused)
};

struct SLOTLISTLAYOUT {
    int32_t nBoxX, nBoxY, nBoxW, nBoxH;
    std::vector<SLOTLISTROW> vRows;
};

// The layout of nCount rows starting with slot nFirst at (x, y).
SLOTLISTLAYOUT LayoutSlotList(int32_t x, int32_t y, const cVector<STORYSLOT>& slots, uint32_t nFirst, int32_t nCount);
