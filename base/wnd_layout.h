// The arithmetic of the window framework's layout: the sizes a window takes from its drawing area,
// toolbar rows, status bar and own scroll bars, and the placement of a window beside its owner
// inside the work area. Plain values in, plain values out; the window code supplies the metrics.
#pragma once
#include <cstdint>

// Window style bits that the layout reads (the platform's values).
enum : uint32_t {
    WNDSTYLE_HSCROLL = 0x00100000,
    WNDSTYLE_VSCROLL = 0x00200000,
    WNDSTYLE_THICKFRAME = 0x00040000,
    WNDSTYLE_DLGFRAME = 0x00400000,
    WNDSTYLE_CAPTION = 0x00C00000,
};

// Own scroll bars of a window (bits of the scroll-bar flags).
enum { OWNSCROLL_H = 1, OWNSCROLL_V = 2 };

// The system sizes the layout uses.
struct WNDMETRICS {
    int32_t nCaption;                 // caption height
    int32_t nFrameX, nFrameY;         // sizing frame
    int32_t nDlgFrameX, nDlgFrameY;   // dialog frame
    int32_t nHScrollHeight;           // height of a horizontal scroll bar
    int32_t nVScrollWidth;            // width of a vertical scroll bar
    int32_t nMenu;                    // menu bar height
};

struct WNDSIZE {
    int32_t cx, cy;
};

struct WNDRECT {
    int32_t x, y, cx, cy;
};

// The six sizes and the flags given to cWnd::SetGeometry.
struct WNDGEOMETRY {
    int32_t nDrawWidth, nDrawHeight;
    int32_t nMinWidth, nMinHeight;
    int32_t nMaxWidth, nMaxHeight;
    uint32_t nStyle;
    int32_t nMenu;         // the window has a menu bar
    int32_t nToolRows;     // toolbar rows
    int32_t nStatusMode;   // 0 none, 1 status bar below the drawing area, 2 status bar inside it
    int32_t nScrollFlags;  // OWNSCROLL_H, OWNSCROLL_V
};

// Layout values shared by every window: the toolbar row height and the status-bar height.
extern int32_t g_nToolbarRowHeight;  // 28 unless set
extern int32_t g_nStatusBarHeight;   // 20 unless set

// Client, minimum and maximum sizes of a geometry (the drawing sizes plus toolbar rows, status
// bar and own scroll bars).
struct WNDSIZES {
    WNDSIZE client, minimum, maximum;
};
WNDSIZES CalcWndSizes(const WNDGEOMETRY& geo, const WNDMETRICS& m);

// Non-client extents, window size and drawing area of a client size.
struct WNDLAYOUT {
    int32_t nLeft, nRight, nTop, nBottom;  // non-client extents
    WNDSIZE window;
    WNDRECT draw;                         // in client coordinates
};
WNDLAYOUT CalcWndLayout(const WNDGEOMETRY& geo, uint32_t nStyle, WNDSIZE client, const WNDMETRICS& m);

// Where a window is placed when it opens.
struct WNDPLACE {
    int32_t bOwner;             // place relative to the owner (window or control) below
    int32_t nOwnerX, nOwnerY;   // owner's window top-left
    WNDSIZE ownerClient;        // owner's client size
    int32_t bCenter;            // centre over the owner
    int32_t nRequestX, nRequestY;  // requested position; -1000 means not set
    WNDSIZE client;             // own client size
    WNDSIZE window;             // own window size
    int32_t nWorkRight, nWorkBottom;  // work area's right and bottom edges
};
enum { WNDPOS_UNSET = -1000 };
// False when the window stays where the platform put it (no owner and no requested position);
// else the position, clamped into the work area.
bool CalcWndPlacement(const WNDPLACE& place, int32_t& x, int32_t& y);
