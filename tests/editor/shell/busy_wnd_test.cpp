// The busy notice on our own template of editor.rc: it disables the registered windows while it
// lives, a second one replaces the first, closing it enables them again and shows the arrow cursor.
#include "base/ui/wnd_list.h"
#include "editor/shell/busy_wnd.h"
#include "editor/shell/input_dlg_ids.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/editor/shell/reg_wnd.h"
#include "tests/support/process_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

namespace {

HCURSOR SysCursor(LPCSTR lpId) { return LoadCursorA(nullptr, lpId); }

class BusyWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.AddWnd(&a.wnd);
        list.AddWnd(&b.wnd);
    }
    void TearDown() override
    {
        CloseBusyWindow();
        list.RemoveWnd(&a.wnd);
        list.RemoveWnd(&b.wnd);
    }
    bool BothEnabled() const { return IsWindowEnabled(a.wnd.m_hWnd) && IsWindowEnabled(b.wnd.m_hWnd); }
    bool BothDisabled() const { return !IsWindowEnabled(a.wnd.m_hWnd) && !IsWindowEnabled(b.wnd.m_hWnd); }

    cHookRecorder hooks;  // no box ever shows
    cWndList list;
    REGWND a{100, 100}, b{400, 100};
};

TEST_F(BusyWndTest, ShowDisablesEveryRegisteredWindowAndCloseEnablesThemWithTheArrowCursor)
{
    ASSERT_TRUE(BothEnabled());
    ShowBusyWindow(&a.wnd, &list, "ステージを作成しています...", "ステージの新規作成", &a.wnd, 1, 1);
    ASSERT_NE(g_lpBusyWnd, nullptr);
    HWND hBusy = g_lpBusyWnd->m_hWnd;
    ASSERT_NE(hBusy, nullptr);
    EXPECT_EQ(GetCursor(), SysCursor(IDC_WAIT));
    EXPECT_TRUE(IsWindowVisible(hBusy));
    EXPECT_TRUE(BothDisabled());
    EXPECT_EQ(WindowText(hBusy), "ステージの新規作成");
    EXPECT_EQ(ItemText(hBusy, IDC_BUSY_TEXT), "ステージを作成しています...");
    // Its window belongs to the owner and is centred on it.
    EXPECT_EQ(GetWindow(hBusy, GW_OWNER), a.wnd.m_hWnd);
    RECT rcOwner, rcOwnerClient, rcBusy, rcBusyClient;
    GetWindowRect(a.wnd.m_hWnd, &rcOwner);
    GetClientRect(a.wnd.m_hWnd, &rcOwnerClient);
    GetWindowRect(hBusy, &rcBusy);
    GetClientRect(hBusy, &rcBusyClient);
    EXPECT_EQ(rcBusy.left, rcOwner.left + rcOwnerClient.right / 2 - rcBusyClient.right / 2);
    EXPECT_EQ(rcBusy.top, rcOwner.top + rcOwnerClient.bottom / 2 - rcBusyClient.bottom / 2);
    PumpFor(50);
    EXPECT_TRUE(BothDisabled());

    CloseBusyWindow();
    EXPECT_EQ(g_lpBusyWnd, nullptr);
    EXPECT_EQ(cBusyWnd::s_lpInstance, nullptr);
    EXPECT_FALSE(IsWindow(hBusy));
    EXPECT_TRUE(BothEnabled());
    EXPECT_EQ(GetCursor(), SysCursor(IDC_ARROW));
    EXPECT_TRUE(hooks.boxes.empty());
}

TEST_F(BusyWndTest, ASecondNoticeReplacesTheFirst)
{
    ShowBusyWindow(&a.wnd, &list, "ステージを読み込んでいます...", "ステージの読み込み", &a.wnd, 1, 1);
    ASSERT_NE(g_lpBusyWnd, nullptr);
    HWND hFirst = g_lpBusyWnd->m_hWnd;
    ShowBusyWindow(&a.wnd, &list, "ステージを保存しています...", "ステージの保存", &a.wnd, 1, 1);
    ASSERT_NE(g_lpBusyWnd, nullptr);
    HWND hSecond = g_lpBusyWnd->m_hWnd;
    EXPECT_FALSE(IsWindow(hFirst));
    ASSERT_TRUE(IsWindow(hSecond));
    EXPECT_EQ(cBusyWnd::s_lpInstance, g_lpBusyWnd);
    EXPECT_EQ(CountThreadDialogs(), 1);
    EXPECT_EQ(ItemText(hSecond, IDC_BUSY_TEXT), "ステージを保存しています...");
    // Replacing it enabled the windows for a moment only: they are disabled again.
    EXPECT_TRUE(BothDisabled());
    CloseBusyWindow();
    EXPECT_TRUE(BothEnabled());
    EXPECT_EQ(CountThreadDialogs(), 0);
}

TEST_F(BusyWndTest, ClosingWithoutANoticeOnlySetsTheArrowCursor)
{
    EnableWindow(b.wnd.m_hWnd, FALSE);  // disabled by someone else: stays so
    SetCursor(SysCursor(IDC_WAIT));
    CloseBusyWindow();
    EXPECT_EQ(GetCursor(), SysCursor(IDC_ARROW));
    EXPECT_TRUE(IsWindowEnabled(a.wnd.m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(b.wnd.m_hWnd));
}

TEST_F(BusyWndTest, ThePointAndControlFormsPlaceItAndTheWaitCursorIsOptional)
{
    SetCursor(SysCursor(IDC_ARROW));
    ShowBusyWindow(&a.wnd, &list, "m", "c", 150, 160, 0);
    ASSERT_NE(g_lpBusyWnd, nullptr);
    RECT rc;
    GetWindowRect(g_lpBusyWnd->m_hWnd, &rc);
    EXPECT_EQ(rc.left, 150);
    EXPECT_EQ(rc.top, 160);
    EXPECT_EQ(GetCursor(), SysCursor(IDC_ARROW));
    EXPECT_TRUE(BothDisabled());

    cCtrl ctrl;
    ctrl.m_hWnd = b.wnd.m_hWnd;
    ShowBusyWindow(&a.wnd, &list, "m", "c", ctrl, 0, 1);
    ASSERT_NE(g_lpBusyWnd, nullptr);
    RECT rcCtrl;
    GetWindowRect(b.wnd.m_hWnd, &rcCtrl);
    GetWindowRect(g_lpBusyWnd->m_hWnd, &rc);
    EXPECT_EQ(rc.left, rcCtrl.left);
    EXPECT_EQ(rc.top, rcCtrl.top);
    EXPECT_EQ(GetCursor(), SysCursor(IDC_WAIT));
}

TEST_F(BusyWndTest, ANoticeTheSystemCannotCreateEnablesTheWindowsAgainAndReports)
{
    // The notice loads its template from the main window's module: one without it.
    HWND hForeign = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleA("kernel32.dll"), nullptr);
    ASSERT_NE(hForeign, nullptr);
    g_hMainWnd = hForeign;  // the recorder puts the old one back
    ShowBusyWindow(&a.wnd, &list, "m", "c", &a.wnd, 1, 1);
    EXPECT_TRUE(g_lpBusyWnd == nullptr || g_lpBusyWnd->m_hWnd == nullptr);
    EXPECT_TRUE(BothEnabled());
    // The system-resource report: a beep and the main window asked to close.
    EXPECT_EQ(hooks.nBeeps, 1);
    ASSERT_EQ(hooks.closes.size(), 1u);
    EXPECT_EQ(hooks.closes[0].hWnd, hForeign);
    CloseBusyWindow();
    EXPECT_TRUE(BothEnabled());
    DestroyWindow(hForeign);
}

}  // namespace
