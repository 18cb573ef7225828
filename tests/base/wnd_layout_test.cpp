/*
 * Checks the arithmetic that sizes a window and finds its place on the screen, using fixed metrics
 * instead of the system's. Sizes are worked out first, from the wanted view plus toolbar rows,
 * status bar and own scroll bars; the resulting client size then goes into the layout step, which
 * must give the view back and adds the frame around it. Toolbar row and status bar heights are
 * globals shared by these tests, 28 and 20 unless a test changes them. Placement is a separate
 * calculation that needs only the finished sizes.
 */
#include "base/wnd_layout.h"

#include <gtest/gtest.h>

namespace {

// Distinct values, so that a metric used in the wrong place shows.
const WNDMETRICS kMetrics = {19, 4, 5, 3, 2, 17, 16, 20};

// The view is 640 x 400, the minimum 100 x 80 and the maximum 1000 x 900; tests vary the rest.
WNDGEOMETRY Geo(int32_t rows, int32_t status, int32_t scroll, uint32_t style = 0, int32_t menu = 0)
{
    return WNDGEOMETRY{640, 400, 100, 80, 1000, 900, style, menu, rows, status, scroll};
}

// The sixth row adds up as 640 + 16 = 656 wide and 400 + 28 + 20 + 17 = 465 high. In mode 2 the
// client grows by the same 20, but the drawing area keeps it: 493 - 56 - 17 = 420.
TEST(WndLayout, ClientAndDrawingAreaForToolbarStatusBarAndScrollBars)
{
    struct CASE {
        int32_t rows, status, scroll;
        WNDSIZE client;
        WNDRECT draw;
    } cases[] = {
        {0, 0, 0, {640, 400}, {0, 0, 640, 400}},
        {2, 1, 0, {640, 476}, {0, 56, 640, 400}},
        {1, 2, 0, {640, 448}, {0, 28, 640, 420}},  // mode 2: the status bar lies inside the drawing area
        {0, 0, OWNSCROLL_H, {640, 417}, {0, 0, 640, 400}},
        {0, 0, OWNSCROLL_V, {656, 400}, {0, 0, 640, 400}},
        {1, 1, OWNSCROLL_H | OWNSCROLL_V, {656, 465}, {0, 28, 640, 400}},
        {2, 2, OWNSCROLL_H | OWNSCROLL_V, {656, 493}, {0, 56, 640, 420}},
        {0, 3, 0, {640, 400}, {0, 0, 640, 400}},  // other modes have no status bar
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << c.rows << " status " << c.status << " scroll " << c.scroll);
        WNDGEOMETRY g = Geo(c.rows, c.status, c.scroll);
        WNDSIZES s = CalcWndSizes(g, kMetrics);
        EXPECT_EQ(s.client.cx, c.client.cx);
        EXPECT_EQ(s.client.cy, c.client.cy);
        WNDLAYOUT l = CalcWndLayout(g, 0, s.client, kMetrics);
        EXPECT_EQ(l.draw.x, c.draw.x);
        EXPECT_EQ(l.draw.y, c.draw.y);
        EXPECT_EQ(l.draw.cx, c.draw.cx);
        EXPECT_EQ(l.draw.cy, c.draw.cy);
        EXPECT_EQ(l.window.cx, c.client.cx);
        EXPECT_EQ(l.window.cy, c.client.cy);
    }
}

TEST(WndLayout, MinimumAndMaximumSizesCarryTheSameExtras)
{
    // The extras are 16 across and 28 + 20 + 17 = 65 down, so 100 x 80 becomes 116 x 145.
    WNDSIZES s = CalcWndSizes(Geo(1, 1, OWNSCROLL_H | OWNSCROLL_V), kMetrics);
    EXPECT_EQ(s.minimum.cx, 116);
    EXPECT_EQ(s.minimum.cy, 145);
    EXPECT_EQ(s.maximum.cx, 1016);
    EXPECT_EQ(s.maximum.cy, 965);
}

// The sizing frame (4 and 5) takes the place of the dialog frame (3 and 2) when both apply.
// Caption and menu add to the top only: 5 + 19 = 24, and 44 with the menu's 20.
TEST(WndLayout, NonClientExtentsByStyle)
{
    const uint32_t kOverlapped = WNDSTYLE_CAPTION | WNDSTYLE_THICKFRAME;
    struct CASE {
        const char* name;
        uint32_t style;
        int32_t menu;
        int32_t left, right, top, bottom;
    } cases[] = {
        {"popup", 0, 0, 0, 0, 0, 0},
        {"sizable with caption", kOverlapped, 0, 4, 4, 24, 5},
        {"sizable with caption and menu", kOverlapped, 1, 4, 4, 44, 5},
        {"caption (dialog frame)", WNDSTYLE_CAPTION, 0, 3, 3, 21, 2},
        {"dialog frame", WNDSTYLE_DLGFRAME, 0, 3, 3, 2, 2},
        {"sizing frame only", WNDSTYLE_THICKFRAME, 0, 4, 4, 5, 5},
        {"platform scroll bars", WNDSTYLE_HSCROLL | WNDSTYLE_VSCROLL, 0, 0, 16, 0, 17},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        WNDGEOMETRY g = Geo(0, 0, 0, c.style, c.menu);
        WNDLAYOUT l = CalcWndLayout(g, c.style, WNDSIZE{300, 200}, kMetrics);
        EXPECT_EQ(l.nLeft, c.left);
        EXPECT_EQ(l.nRight, c.right);
        EXPECT_EQ(l.nTop, c.top);
        EXPECT_EQ(l.nBottom, c.bottom);
        EXPECT_EQ(l.window.cx, 300 + c.left + c.right);
        EXPECT_EQ(l.window.cy, 200 + c.top + c.bottom);
        // The drawing area depends on the client only.
        EXPECT_EQ(l.draw.cx, 300);
        EXPECT_EQ(l.draw.cy, 200);
    }
}

TEST(WndLayout, RowAndStatusHeightsAreProcessWide)
{
    // Both globals must hold the new values through both calculations and be put back afterwards,
    // since the other tests' numbers rest on 28 and 20.
    int32_t savedRow = g_nToolbarRowHeight, savedStatus = g_nStatusBarHeight;
    g_nToolbarRowHeight = 30;
    g_nStatusBarHeight = 22;
    WNDGEOMETRY g = Geo(2, 1, 0);
    WNDSIZES s = CalcWndSizes(g, kMetrics);
    WNDLAYOUT l = CalcWndLayout(g, 0, s.client, kMetrics);
    g_nToolbarRowHeight = savedRow;
    g_nStatusBarHeight = savedStatus;
    EXPECT_EQ(s.client.cy, 400 + 60 + 22);
    EXPECT_EQ(l.draw.y, 60);
    EXPECT_EQ(l.draw.cy, 400);
}

TEST(WndLayout, ALargerClientGrowsTheDrawingArea)
{
    WNDGEOMETRY g = Geo(1, 1, OWNSCROLL_V);
    // The client passed in decides, not the geometry's 640 x 400: 800 - 16 = 784.
    WNDLAYOUT l = CalcWndLayout(g, 0, WNDSIZE{800, 600}, kMetrics);
    EXPECT_EQ(l.draw.cx, 784);
    EXPECT_EQ(l.draw.cy, 600 - 28 - 20);
}

// Centring uses the client widths, 100 + (401 - 201) / 2 = 200, while the edge check uses the
// whole window: 1280 - 300 = 980, where the client's 290 would give 990. Negative results end at
// 0, as with 10 + (40 - 300) / 2 = -120.
TEST(WndPlacement, BesideTheOwnerInsideTheWorkArea)
{
    struct CASE {
        const char* name;
        int32_t owner, ox, oy, ocx, ocy, center, rx, ry, cx, cy, wx, wy;
        int32_t x, y;
    } cases[] = {
        {"at the owner's top-left", 1, 100, 50, 400, 300, 0, WNDPOS_UNSET, WNDPOS_UNSET, 200, 100, 210, 130, 100, 50},
        {"centred, halves truncated", 1, 100, 50, 401, 301, 1, WNDPOS_UNSET, WNDPOS_UNSET, 201, 101, 211, 131, 200,
         150},
        {"pulled left at the right edge", 1, 1200, 50, 400, 300, 0, WNDPOS_UNSET, WNDPOS_UNSET, 290, 100, 300, 130,
         980, 50},
        {"touching the right edge", 1, 980, 50, 400, 300, 0, WNDPOS_UNSET, WNDPOS_UNSET, 290, 100, 300, 130, 980, 50},
        {"one short of the right edge stays", 1, 979, 50, 400, 300, 0, WNDPOS_UNSET, WNDPOS_UNSET, 290, 100, 300, 130,
         979, 50},
        {"pulled up at the bottom edge", 1, 10, 950, 400, 300, 0, WNDPOS_UNSET, WNDPOS_UNSET, 290, 100, 300, 130, 10,
         870},
        {"negative becomes 0", 1, -40, -5, 400, 300, 0, WNDPOS_UNSET, WNDPOS_UNSET, 290, 100, 300, 130, 0, 0},
        {"centred over a small owner goes negative", 1, 10, 10, 40, 30, 1, WNDPOS_UNSET, WNDPOS_UNSET, 300, 200, 310,
         230, 0, 0},
        {"requested position", 0, 0, 0, 0, 0, 0, 500, 600, 200, 500, 210, 530, 500, 470},
        {"the owner wins over a request", 1, 30, 40, 400, 300, 0, 500, 600, 200, 100, 210, 130, 30, 40},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        WNDPLACE p = {c.owner, c.ox, c.oy, {c.ocx, c.ocy}, c.center, c.rx, c.ry, {c.cx, c.cy}, {c.wx, c.wy}, 1280, 1000};
        // No row expects -1, so an output left unwritten shows up.
        int32_t x = -1, y = -1;
        ASSERT_TRUE(CalcWndPlacement(p, x, y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(WndPlacement, WithoutOwnerOrRequestTheWindowStays)
{
    // Centring is asked for here, but without an owner it has no effect.
    WNDPLACE p = {0, 0, 0, {0, 0}, 1, WNDPOS_UNSET, WNDPOS_UNSET, {100, 100}, {110, 130}, 1280, 1000};
    int32_t x = 7, y = 8;
    EXPECT_FALSE(CalcWndPlacement(p, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

}  // namespace
