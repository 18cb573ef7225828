#include "base/dlg_route.h"

CTRLCALL CtrlCommandCall(int32_t nType, uint32_t nCode)
{
    switch (nType) {
    case CTRL_EDITVAL:
    case CTRL_EDITTEXT:
        if (nCode == NOTIFY_EN_UPDATE) return CTRLCALL_CHANGE;
        if (nCode == NOTIFY_EN_KILLFOCUS) return CTRLCALL_KILLFOCUS;
        break;
    case CTRL_COMBO:
        if (nCode == NOTIFY_CBN_SELCHANGE) return CTRLCALL_CHANGE;
        break;
    case CTRL_LIST:
        if (nCode == NOTIFY_LBN_SELCHANGE) return CTRLCALL_CHANGE;
        if (nCode == NOTIFY_LBN_KILLFOCUS) return CTRLCALL_KILLFOCUS;
        break;
    }
    return CTRLCALL_NONE;
}

bool CtrlIsValueChange(int32_t nType, uint32_t nCode)
{
    switch (nType) {
    case CTRL_BUTTON:
        return nCode == NOTIFY_BN_CLICKED;
    case CTRL_EDITVAL:
    case CTRL_EDITTEXT:
        return nCode == NOTIFY_EN_UPDATE;
    case CTRL_CHECK:
        return true;
    case CTRL_COMBO:
        return nCode == NOTIFY_CBN_SELCHANGE;
    }
    return false;
}

int32_t ScrollRequestPos(uint32_t nRequest, const SCROLLSTATE& s)
{
    // 64-bit sums: a page added to a position near the end of the range must not wrap.
    int64_t nPos = s.nPos;
    switch (nRequest) {
    case SCROLL_LINEUP: nPos -= 1; break;
    case SCROLL_LINEDOWN: nPos += 1; break;
    case SCROLL_PAGEUP: nPos -= s.nPage; break;
    case SCROLL_PAGEDOWN: nPos += s.nPage; break;
    case SCROLL_THUMBTRACK: nPos = s.nTrackPos; break;
    case SCROLL_TOP: nPos = s.nMin; break;
    case SCROLL_BOTTOM: nPos = s.nMax; break;
    default: break;  // thumb position, end of scroll: unchanged
    }
    if (nPos < INT32_MIN) nPos = INT32_MIN;
    if (nPos > INT32_MAX) nPos = INT32_MAX;
    return static_cast<int32_t>(nPos);
}

NAVSCROLL NavKeyScroll(uint32_t nVirtKey)
{
    switch (nVirtKey) {
    case 0x21: return {SCROLLMSG_V, SCROLL_PAGEUP};    // Page Up
    case 0x22: return {SCROLLMSG_V, SCROLL_PAGEDOWN};  // Page Down
    case 0x26: return {SCROLLMSG_V, SCROLL_LINEUP};    // Up
    case 0x28: return {SCROLLMSG_V, SCROLL_LINEDOWN};  // Down
    case 0x24: return {SCROLLMSG_H, SCROLL_PAGEUP};    // Home
    case 0x23: return {SCROLLMSG_H, SCROLL_PAGEDOWN};  // End
    case 0x25: return {SCROLLMSG_H, SCROLL_LINEUP};    // Left
    case 0x27: return {SCROLLMSG_H, SCROLL_LINEDOWN};  // Right
    }
    return {0, 0};
}

namespace {

// Counts a tick for a mouse that is nOutside pixels beyond one edge; true when the bar scrolls.
bool Tick(int64_t nOutside, int32_t& nTicks)
{
    nTicks++;
    if (nOutside > AUTOSCROLL_FAST_DISTANCE || nTicks >= AUTOSCROLL_SLOW_TICKS) {
        nTicks = 0;
        return true;
    }
    return false;
}

}  // namespace

int32_t AutoScrollTick(int32_t nMouse, int32_t nSize, int32_t& nLowTicks, int32_t& nHighTicks)
{
    // Pixels outside: x = -1 is one pixel beyond the low edge, x = size one beyond the high edge.
    if (nMouse < 0) return Tick(-static_cast<int64_t>(nMouse), nLowTicks) ? -1 : 0;
    if (nMouse >= nSize) return Tick(static_cast<int64_t>(nMouse) - nSize + 1, nHighTicks) ? 1 : 0;
    return 0;
}
