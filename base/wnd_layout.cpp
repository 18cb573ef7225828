/*
 * Works out how large a window must be for its drawing area, and where that area and the window
 * go. CalcWndSizes adds the extras to the drawing sizes and CalcWndLayout takes them off the
 * client size again. Both get them from Extras, so the two stay in step.
 */
#include "base/wnd_layout.h"

int32_t g_nToolbarRowHeight = 28;
int32_t g_nStatusBarHeight = 20;

namespace {

struct EXTRA {
    int32_t vs, hs, sb, th;
};

EXTRA Extras(const WNDGEOMETRY& geo, const WNDMETRICS& m)
{
    EXTRA e;
    e.vs = (geo.nScrollFlags & OWNSCROLL_V) ? m.nVScrollWidth : 0;
    e.hs = (geo.nScrollFlags & OWNSCROLL_H) ? m.nHScrollHeight : 0;
    e.sb = (geo.nStatusMode == 1 || geo.nStatusMode == 2) ? g_nStatusBarHeight : 0;
    e.th = geo.nToolRows * g_nToolbarRowHeight;
    return e;
}

}  // namespace

WNDSIZES CalcWndSizes(const WNDGEOMETRY& geo, const WNDMETRICS& m)
{
    EXTRA e = Extras(geo, m);
    int32_t w = e.vs, h = e.hs + e.sb + e.th;
    WNDSIZES s;
    s.client = {geo.nDrawWidth + w, geo.nDrawHeight + h};
    s.minimum = {geo.nMinWidth + w, geo.nMinHeight + h};
    s.maximum = {geo.nMaxWidth + w, geo.nMaxHeight + h};
    return s;
}

WNDLAYOUT CalcWndLayout(const WNDGEOMETRY& geo, uint32_t nStyle, WNDSIZE client, const WNDMETRICS& m)
{
    EXTRA e = Extras(geo, m);
    WNDLAYOUT l = {};
    // The caption value is two bits and contains the dialog frame bit, so both must be set; a
    // plain bit test would take a bare dialog frame for a caption.
    if ((nStyle & WNDSTYLE_CAPTION) == WNDSTYLE_CAPTION) l.nTop += m.nCaption;
    if (nStyle & WNDSTYLE_THICKFRAME) {
        l.nLeft += m.nFrameX;
        l.nRight += m.nFrameX;
        l.nTop += m.nFrameY;
        l.nBottom += m.nFrameY;
    } else if (nStyle & WNDSTYLE_DLGFRAME) {
        l.nLeft += m.nDlgFrameX;
        l.nRight += m.nDlgFrameX;
        l.nTop += m.nDlgFrameY;
        l.nBottom += m.nDlgFrameY;
    }
    // The platform's own scroll bars sit below (horizontal) and right of (vertical) the client.
    if (nStyle & WNDSTYLE_HSCROLL) l.nBottom += m.nHScrollHeight;
    if (nStyle & WNDSTYLE_VSCROLL) l.nRight += m.nVScrollWidth;
    if (geo.nMenu) l.nTop += m.nMenu;
    l.window = {client.cx + l.nLeft + l.nRight, client.cy + l.nTop + l.nBottom};

    l.draw = {0, e.th, client.cx, client.cy - e.th};
    l.draw.cy -= e.hs;
    l.draw.cx -= e.vs;
    // Drawing height 480, one toolbar row of 28 and a status bar of 20 make a client height of
    // 528. Mode 1 gives 480 back here; in mode 2 the bar lies inside the drawing area, which stays
    // 500 high.
    if (geo.nStatusMode == 1) l.draw.cy -= e.sb;
    return l;
}

bool CalcWndPlacement(const WNDPLACE& p, int32_t& x, int32_t& y)
{
    if (p.bOwner) {
        x = p.nOwnerX;
        y = p.nOwnerY;
        if (p.bCenter) {
            x += p.ownerClient.cx / 2 - p.client.cx / 2;
            y += p.ownerClient.cy / 2 - p.client.cy / 2;
        }
    } else if (p.nRequestX != WNDPOS_UNSET || p.nRequestY != WNDPOS_UNSET) {
        // One set coordinate is enough to get here; the other, still -1000, becomes 0 in the clamp
        // below.
        x = p.nRequestX;
        y = p.nRequestY;
    } else {
        return false;
    }
    if (x < 0)
        x = 0;
    else if (x + p.window.cx >= p.nWorkRight)
        x = p.nWorkRight - p.window.cx;
    if (y < 0)
        y = 0;
    else if (y + p.window.cy >= p.nWorkBottom)
        y = p.nWorkBottom - p.window.cy;
    return true;
}
