// The decisions of the dialog framework that need no window: which bound control types take which
// control notifications, which notifications count as a value change, where the dialog's own
// scroll bars go on a scroll request or a navigation key, and how fast they scroll while the
// mouse drags beyond the drawing area. The codes carry the platform's values.
#pragma once
#include <cstdint>

// Type codes of the bound controls (6 is not used).
enum {
    CTRL_STATIC = 0,
    CTRL_BUTTON = 1,
    CTRL_EDITVAL = 2,
    CTRL_EDITTEXT = 3,
    CTRL_BITMAP = 4,
    CTRL_CHECK = 5,
    CTRL_COMBO = 7,
    CTRL_LIST = 8,
    CTRL_SPIN = 9,
    CTRL_SLIDER = 10,
    CTRL_SCROLL = 11,
};

// Control notification codes (high word of a WM_COMMAND's wParam).
enum : uint32_t {
    NOTIFY_BN_CLICKED = 0,
    NOTIFY_CBN_SELCHANGE = 1,
    NOTIFY_LBN_SELCHANGE = 1,
    NOTIFY_LBN_KILLFOCUS = 5,
    NOTIFY_EN_KILLFOCUS = 0x0200,
    NOTIFY_EN_UPDATE = 0x0400,
};

// What a command notification calls on the first bound control with its id that takes it.
enum CTRLCALL { CTRLCALL_NONE = 0, CTRLCALL_CHANGE, CTRLCALL_KILLFOCUS };

// Edits take EN_UPDATE (change) and EN_KILLFOCUS, combo boxes CBN_SELCHANGE, lists LBN_SELCHANGE
// and LBN_KILLFOCUS; every other pair goes on to the next control.
CTRLCALL CtrlCommandCall(int32_t nType, uint32_t nCode);

// The value-change test of the command handlers: a button with BN_CLICKED, an edit with
// EN_UPDATE, a check box with any code, a combo box with CBN_SELCHANGE.
bool CtrlIsValueChange(int32_t nType, uint32_t nCode);

// Scroll request codes (low word of a scroll message's wParam).
enum : uint32_t {
    SCROLL_LINEUP = 0,
    SCROLL_LINEDOWN = 1,
    SCROLL_PAGEUP = 2,
    SCROLL_PAGEDOWN = 3,
    SCROLL_THUMBPOSITION = 4,
    SCROLL_THUMBTRACK = 5,
    SCROLL_TOP = 6,
    SCROLL_BOTTOM = 7,
    SCROLL_ENDSCROLL = 8,
};

// The state of a scroll bar as the platform reports it.
struct SCROLLSTATE {
    int32_t nMin, nMax, nPage, nPos, nTrackPos;
};

// The position a scroll request asks for, before the platform clamps it.
int32_t ScrollRequestPos(uint32_t nRequest, const SCROLLSTATE& s);

// The scroll messages of the navigation keys.
enum : uint32_t { SCROLLMSG_H = 0x0114, SCROLLMSG_V = 0x0115 };
struct NAVSCROLL {
    uint32_t nMsg;      // SCROLLMSG_H or SCROLLMSG_V; 0 for any other key
    uint32_t nRequest;  // SCROLL_...
};
// Page Up and Page Down page the vertical bar, Up and Down step it; Home and End page the
// horizontal bar, Left and Right step it.
NAVSCROLL NavKeyScroll(uint32_t nVirtKey);

// Auto-scroll while dragging beyond the drawing area: the tick counters of the four directions
// (left, right, up, down), process-wide.
struct AUTOSCROLLTICKS {
    int32_t nLeft = 0, nRight = 0, nUp = 0, nDown = 0;
};
enum { AUTOSCROLL_FAST_DISTANCE = 32, AUTOSCROLL_SLOW_TICKS = 8 };
// One tick on one axis for a mouse coordinate in the drawing area of the given size: -1 or +1
// when the bar scrolls on this tick, else 0. Beyond the low edge the low counter counts (the high
// one beyond the high edge); more than 32 pixels outside scrolls on every tick, closer only on
// every 8th; a scroll resets the counter, and a counter keeps its count while the mouse is back
// inside.
int32_t AutoScrollTick(int32_t nMouse, int32_t nSize, int32_t& nLowTicks, int32_t& nHighTicks);
