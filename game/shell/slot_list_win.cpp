/*
 * Draws the story slot list from positions that LayoutSlotList works out beforehand; the box is
 * painted first so that separators, numbers and times lie on top of it.
 */
#include "game/shell/slot_list_win.h"

#include "game/media/fill.h"

void DrawSlotList(cFont& font, DDSURFACEDATA* lpDest, int x, int y, const cVector<STORYSLOT>& slots, unsigned nFirst,
                  int nCount)
{
    const SLOTLISTLAYOUT layout = LayoutSlotList(x, y, slots, nFirst, nCount);
    font.DrawBox(lpDest, layout.nBoxX, layout.nBoxY, layout.nBoxW, layout.nBoxH);
    for (const SLOTLISTROW& row : layout.vRows) {
        if (row.bSeparator)
            DDFillSurface(lpDest, layout.nBoxX, row.nSeparatorY, SLOTLIST_WIDTH, 1, SLOTLIST_SEPARATOR_COLOR);
        // The number is drawn for every row, even one whose time is empty.
        font.DrawTextF(lpDest, row.nTextX, row.nTextY, "%d", row.nNumber);
        // The time is already text: drawn as it is, never used as a format.
        if (!row.strTime.empty()) font.DrawText(lpDest, row.nTimeX, row.nTextY, row.strTime.c_str());
    }
}
