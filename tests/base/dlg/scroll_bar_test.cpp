// The scroll bar control on a real scroll-bar item and on another window's standard bar.
#include "tests/base/dlg/dlg_test_support.h"
#include "tests/support/test_support.h"

namespace {

// A bar declared in a test body is destroyed before TearDown runs, so its destructor meets a
// dialog window that still exists unless the test itself destroyed it.
struct ScrollBarTest : ::testing::Test {
    cHookRecorder rec;
    cTestDlg dlg{IDD_TEST_CTRLS, nullptr, WNDKIND_MODELESS, nullptr};
    void SetUp() override
    {
        dlg.Create(0, 1);
        ASSERT_NE(dlg.m_hWnd, nullptr);
    }
    void TearDown() override
    {
        if (dlg.m_hWnd) DestroyWindow(dlg.m_hWnd);
    }
    static void TearDownTestSuite() { UnhookAll(); }
};

// The fields not set here stay zero, so there is no target window and the bar works on the dialog
// item. The 99 is a marker that shows whether Attach takes nValue4 over.
SCROLLBARDATA BarData(int32_t nMin, int32_t nMax, int32_t nPage)
{
    SCROLLBARDATA d = {};
    d.nId = IDC_BAR;
    d.nMin = nMin;
    d.nMax = nMax;
    d.nPage = nPage;
    d.bRedraw = 1;
    d.nValue4 = 99;
    return d;
}

TEST_F(ScrollBarTest, PositionsAreClampedByThePlatform)
{
    cScrollBar bar;
    EXPECT_EQ(bar.m_nType, CTRL_SCROLL);
    bar.Attach(&dlg, BarData(0, 20, 5));
    ASSERT_NE(bar.m_hWnd, nullptr);
    EXPECT_EQ(bar.m_nValue4, 99);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(bar.m_hWnd, SB_CTL, &si);
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 20);
    EXPECT_EQ(si.nPage, 5u);

    EXPECT_EQ(bar.ScrollBy(100), 16);  // 20 - 5 + 1, not 100
    // Counts from the clamped position: 16 - 3 = 13, not 97.
    EXPECT_EQ(bar.ScrollBy(-3), 13);
    // AddPos tells whether the position changed, so a step of 0 gives false and the step from 13
    // to 14 gives true.
    EXPECT_FALSE(bar.AddPos(0));
    EXPECT_TRUE(bar.AddPos(1));
    EXPECT_EQ(bar.GetPos(), 14);
    // From 14 the first call stops at 16 and still counts as a move; the second starts at 16 and
    // cannot move.
    EXPECT_FALSE(bar.AddPos(50) && bar.AddPos(50));  // the second meets the end
    bar.SetPos(-5);
    EXPECT_EQ(bar.GetPos(), 0);
    bar.SetRange(10, 40);
    bar.SetPage(11);
    EXPECT_EQ(bar.m_nMin, 10);
    EXPECT_EQ(bar.m_nMax, 40);
    EXPECT_EQ(bar.m_nPage, 11);
    // The new end is 40 - 11 + 1 = 30.
    EXPECT_EQ(bar.ScrollBy(1000), 30);
}

TEST_F(ScrollBarTest, ARightClickOnTheBarGoesNowhere)
{
    HWND hBar = GetDlgItem(dlg.m_hWnd, IDC_BAR);
    // The log is cleared first so that the count covers this click alone. Default handling turns
    // the button release into WM_CONTEXTMENU, which a child window passes to its parent;
    // SendMessageA returns only after that has happened.
    auto click = [&] {
        dlg.m_vMessages.clear();
        SendMessageA(hBar, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2));
        SendMessageA(hBar, WM_RBUTTONUP, 0, MAKELPARAM(2, 2));
        return dlg.Count(WM_CONTEXTMENU);
    };
    // Without this count from the plain bar, the zero after Attach would prove nothing.
    ASSERT_EQ(click(), 1u) << "the plain bar passes a right click on to the dialog";
    cScrollBar bar;
    bar.Attach(&dlg, BarData(0, 10, 1));
    EXPECT_EQ(GetPropA(hBar, "CTRL_SCROLL_CLASS"), &bar);
    EXPECT_EQ(click(), 0u);
}

TEST_F(ScrollBarTest, TheNextWindowOfTheDialogIsSubclassedAgain)
{
    cScrollBar bar;
    bar.Attach(&dlg, BarData(0, 10, 1));
    WNDPROC lpOriginal = bar.m_lpSavedProc;
    ASSERT_NE(lpOriginal, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(bar.m_hWnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(ScrollBarSubclassProc));
    // Attached again to the same window: subclassed once only.
    bar.Attach(&dlg, BarData(0, 10, 1));
    // Had the second Attach saved the current procedure, it would have saved ScrollBarSubclassProc
    // itself, and passing a message on would call it without end.
    EXPECT_EQ(bar.m_lpSavedProc, lpOriginal);

    DestroyWindow(dlg.m_hWnd);
    EXPECT_EQ(bar.m_lpSavedProc, nullptr);  // put back with the window
    dlg.Create(0, 1);
    bar.Attach(&dlg, BarData(0, 10, 1));
    // The new dialog has a new item window of the same class, so the procedure saved from it
    // equals the first one.
    EXPECT_EQ(bar.m_lpSavedProc, lpOriginal);
    EXPECT_EQ(GetPropA(bar.m_hWnd, "CTRL_SCROLL_CLASS"), &bar);
    EXPECT_EQ(GetWindowLongPtrA(bar.m_hWnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(ScrollBarSubclassProc));
}

TEST_F(ScrollBarTest, ATargetWindowsStandardBarIsDrivenInsteadOfTheItem)
{
    HWND hTarget = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 600, 100, 100,
                                   100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hTarget, nullptr);
    SCROLLBARDATA d = BarData(0, 30, 10);
    d.nId = 0;
    // The bar gets the address of the handle variable, so hTarget must stay in scope while the bar
    // is in use.
    d.lpTargetWnd = &hTarget;
    d.nBar = SB_VERT;
    cScrollBar bar;
    bar.Attach(&dlg, d);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hTarget, SB_VERT, &si);
    EXPECT_EQ(si.nMax, 30);
    EXPECT_EQ(si.nPage, 10u);
    // The end is 30 - 10 + 1 = 21. The horizontal bar staying at 0 shows that nBar picks the bar
    // to move.
    EXPECT_EQ(bar.ScrollBy(50), 21);
    EXPECT_EQ(GetScrollPos(hTarget, SB_VERT), 21);
    EXPECT_EQ(GetScrollPos(hTarget, SB_HORZ), 0);
    DestroyWindow(hTarget);
}

}  // namespace
