// The dialog framework's plain decisions: command routing by control type, the value-change test,
// scroll requests, navigation keys and the two auto-scroll speeds.
#include "base/dlg_route.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct COMMANDCASE {
    int32_t nType;
    uint32_t nCode;
    CTRLCALL nCall;
    bool bChange;
};

// Every type against every code that some type takes, plus one no type takes.
const COMMANDCASE kCommandCases[] = {
    // value edit and text edit
    {CTRL_EDITVAL, NOTIFY_EN_UPDATE, CTRLCALL_CHANGE, true},
    {CTRL_EDITVAL, NOTIFY_EN_KILLFOCUS, CTRLCALL_KILLFOCUS, false},
    {CTRL_EDITVAL, 0x0300 /* EN_CHANGE */, CTRLCALL_NONE, false},
    {CTRL_EDITTEXT, NOTIFY_EN_UPDATE, CTRLCALL_CHANGE, true},
    {CTRL_EDITTEXT, NOTIFY_EN_KILLFOCUS, CTRLCALL_KILLFOCUS, false},
    {CTRL_EDITTEXT, NOTIFY_LBN_SELCHANGE, CTRLCALL_NONE, false},
    // combo box: only the selection change
    {CTRL_COMBO, NOTIFY_CBN_SELCHANGE, CTRLCALL_CHANGE, true},
    {CTRL_COMBO, 4 /* CBN_KILLFOCUS */, CTRLCALL_NONE, false},
    {CTRL_COMBO, 9 /* CBN_SELENDOK */, CTRLCALL_NONE, false},
    {CTRL_COMBO, NOTIFY_EN_UPDATE, CTRLCALL_NONE, false},
    // list: selection change and kill focus, but a list is no value change
    {CTRL_LIST, NOTIFY_LBN_SELCHANGE, CTRLCALL_CHANGE, false},
    {CTRL_LIST, NOTIFY_LBN_KILLFOCUS, CTRLCALL_KILLFOCUS, false},
    {CTRL_LIST, 2 /* LBN_DBLCLK */, CTRLCALL_NONE, false},
    // button: a click is a value change but reaches no control
    {CTRL_BUTTON, NOTIFY_BN_CLICKED, CTRLCALL_NONE, true},
    {CTRL_BUTTON, 5 /* BN_DOUBLECLICKED */, CTRLCALL_NONE, false},
    // check box: any code is a value change, none reaches the control
    {CTRL_CHECK, NOTIFY_BN_CLICKED, CTRLCALL_NONE, true},
    {CTRL_CHECK, 0x1234, CTRLCALL_NONE, true},
    // the rest take nothing
    {CTRL_STATIC, NOTIFY_BN_CLICKED, CTRLCALL_NONE, false},
    {CTRL_BITMAP, NOTIFY_EN_UPDATE, CTRLCALL_NONE, false},
    {CTRL_SPIN, NOTIFY_EN_UPDATE, CTRLCALL_NONE, false},
    {CTRL_SLIDER, NOTIFY_CBN_SELCHANGE, CTRLCALL_NONE, false},
    {CTRL_SCROLL, NOTIFY_LBN_KILLFOCUS, CTRLCALL_NONE, false},
    {6, NOTIFY_EN_UPDATE, CTRLCALL_NONE, false},
};

TEST(DlgRouteTest, CommandNotificationsReachOnlyTheTypesThatTakeThem)
{
    for (const COMMANDCASE& c : kCommandCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " code " << c.nCode);
        EXPECT_EQ(CtrlCommandCall(c.nType, c.nCode), c.nCall);
        EXPECT_EQ(CtrlIsValueChange(c.nType, c.nCode), c.bChange);
    }
}

TEST(DlgRouteTest, ScrollRequestsMoveFromThePosition)
{
    const SCROLLSTATE s = {0, 100, 10, 40, 77};
    struct {
        uint32_t nRequest;
        int32_t nPos;
    } cases[] = {
        {SCROLL_LINEUP, 39},         {SCROLL_LINEDOWN, 41},    {SCROLL_PAGEUP, 30},
        {SCROLL_PAGEDOWN, 50},       {SCROLL_THUMBTRACK, 77},  {SCROLL_TOP, 0},
        {SCROLL_BOTTOM, 100},        {SCROLL_THUMBPOSITION, 40}, {SCROLL_ENDSCROLL, 40},
        {99, 40},
    };
    for (const auto& c : cases) EXPECT_EQ(ScrollRequestPos(c.nRequest, s), c.nPos) << c.nRequest;

    // The platform clamps the request; the request itself never wraps.
    const SCROLLSTATE big = {0, INT32_MAX, INT32_MAX, INT32_MAX - 5, 0};
    EXPECT_EQ(ScrollRequestPos(SCROLL_PAGEDOWN, big), INT32_MAX);
    const SCROLLSTATE low = {INT32_MIN, 0, INT32_MAX, INT32_MIN + 5, 0};
    EXPECT_EQ(ScrollRequestPos(SCROLL_PAGEUP, low), INT32_MIN);
}

TEST(DlgRouteTest, NavigationKeysBecomeScrollRequestsOfTheirBar)
{
    struct {
        uint32_t nKey;
        NAVSCROLL nav;
    } cases[] = {
        {0x21, {SCROLLMSG_V, SCROLL_PAGEUP}}, {0x22, {SCROLLMSG_V, SCROLL_PAGEDOWN}},
        {0x26, {SCROLLMSG_V, SCROLL_LINEUP}}, {0x28, {SCROLLMSG_V, SCROLL_LINEDOWN}},
        {0x24, {SCROLLMSG_H, SCROLL_PAGEUP}}, {0x23, {SCROLLMSG_H, SCROLL_PAGEDOWN}},
        {0x25, {SCROLLMSG_H, SCROLL_LINEUP}}, {0x27, {SCROLLMSG_H, SCROLL_LINEDOWN}},
        {0x20, {0, 0}},                       {0x2E, {0, 0}},
        {'A', {0, 0}},                        {0x0D, {0, 0}},
    };
    for (const auto& c : cases) {
        NAVSCROLL n = NavKeyScroll(c.nKey);
        EXPECT_EQ(n.nMsg, c.nav.nMsg) << c.nKey;
        if (c.nav.nMsg) {
            EXPECT_EQ(n.nRequest, c.nav.nRequest) << c.nKey;
        }
    }
}

// The scrolls of nTicks ticks at one mouse coordinate (drawing size 100).
std::vector<int32_t> Ticks(int32_t nMouse, int nTicks, int32_t& nLow, int32_t& nHigh)
{
    std::vector<int32_t> v;
    for (int i = 0; i < nTicks; i++) v.push_back(AutoScrollTick(nMouse, 100, nLow, nHigh));
    return v;
}

int Count(const std::vector<int32_t>& v, int32_t nValue)
{
    int n = 0;
    for (int32_t x : v) n += x == nValue;
    return n;
}

TEST(DlgRouteTest, AutoScrollIsFastFarOutsideAndSlowNearTheEdge)
{
    int32_t nLow = 0, nHigh = 0;
    // 40 pixels left: every tick.
    EXPECT_EQ(Ticks(-40, 5, nLow, nHigh), std::vector<int32_t>(5, -1));
    // 10 pixels left: every 8th tick.
    std::vector<int32_t> v = Ticks(-10, 16, nLow, nHigh);
    EXPECT_EQ(Count(v, -1), 2);
    EXPECT_EQ(v[7], -1);
    EXPECT_EQ(v[15], -1);
    // 32 pixels outside is still near; 33 is far.
    nLow = 0;
    EXPECT_EQ(Count(Ticks(-32, 7, nLow, nHigh), -1), 0);
    EXPECT_EQ(Ticks(-33, 1, nLow, nHigh), std::vector<int32_t>(1, -1));
    // The high edge: x = size is one pixel outside, size + 32 is the 33rd.
    nHigh = 0;
    EXPECT_EQ(Count(Ticks(100, 8, nLow, nHigh), 1), 1);
    EXPECT_EQ(Count(Ticks(131, 7, nLow, nHigh), 1), 0);
    EXPECT_EQ(Ticks(132, 3, nLow, nHigh), std::vector<int32_t>(3, 1));
    // Inside: nothing, and the counters keep their counts.
    nLow = 0;
    Ticks(-5, 5, nLow, nHigh);
    EXPECT_EQ(Count(Ticks(50, 20, nLow, nHigh), 0), 20);
    EXPECT_EQ(nLow, 5);
    v = Ticks(-5, 3, nLow, nHigh);
    EXPECT_EQ(v, (std::vector<int32_t>{0, 0, -1}));
    // Extreme coordinates do not overflow the distance.
    nLow = nHigh = 0;
    EXPECT_EQ(AutoScrollTick(INT32_MIN, 100, nLow, nHigh), -1);
    EXPECT_EQ(AutoScrollTick(INT32_MAX, 0, nLow, nHigh), 1);
}

}  // namespace
