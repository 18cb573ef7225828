/*
 * Turns a run of slots into plain coordinates and label texts without drawing anything, so the
 * caller gets a box and its filled rows.
 */
#include "game/play/slot_list_layout.h"

SLOTLISTLAYOUT LayoutSlotList(int32_t x, int32_t y, const cVector<STORYSLOT>& slots, uint32_t nFirst, int32_t nCount)
{
    if (nCount < 0) nCount = 0;
    SLOTLISTLAYOUT layout{x, y, SLOTLIST_WIDTH, nCount * SLOTLIST_ROW_HEIGHT, {}};
    for (int32_t i = 0; i < nCount; i++) {
        // The 64-bit sum keeps a large nFirst from wrapping round to a low slot; the box keeps its
        // nCount height even when rows run out.
        const uint64_t nSlot = static_cast<uint64_t>(nFirst) + static_cast<uint64_t>(i);
        if (nSlot >= static_cast<uint64_t>(slots.size())) break;
        const STORYSLOT& slot = slots[static_cast<int32_t>(nSlot)];
        SLOTLISTROW row;
        row.nNumber = static_cast<int32_t>(nSlot) + 1;
        row.nTextX = x + 16;
        row.nTextY = y + SLOTLIST_ROW_HEIGHT * i;
        row.nTimeX = x + 64;
        row.bSeparator = i < nCount - 1 ? 1 : 0;
        row.nSeparatorY = y + SLOTLIST_ROW_HEIGHT * i + 15;
        row.strTime = FormatSlotLabel(slot);
        layout.vRows.push_back(row);
    }
    return layout;
}
