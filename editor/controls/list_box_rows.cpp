/*
 * Converts the screen point to client coordinates, asks the list box for its geometry and leaves
 * the arithmetic, and the rejection of failed answers (-1), to ListRowAtClientY.
 */
#include "editor/controls/list_box_rows.h"

#include "editor/controls/list_keys.h"

int32_t ListBoxRowAt(HWND hList, POINT ptScreen)
{
    if (!hList) return -1;
    POINT pt = ptScreen;
    if (!ScreenToClient(hList, &pt)) return -1;
    int32_t nItemHeight = static_cast<int32_t>(SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0));
    int32_t nTop = static_cast<int32_t>(SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
    int32_t nCount = static_cast<int32_t>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    return ListRowAtClientY(pt.y, nItemHeight, nTop, nCount);
}
