#include "tests/base/ui/ui_test_support.h"

#include "base/log/log.h"
#include "base/platform.h"
#include "tests/support/bmp_build.h"
#include "tests/support/test_support.h"

#include <memory>

namespace {

const DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

struct WndTest : ::testing::Test {
    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
        ResetMouseLatches();
    }
    void TearDown() override { Pump(20); }

    std::unique_ptr<cTestFrame> MakeFrame(int32_t w, int32_t h, int32_t rows, int32_t status, int32_t scroll,
                                          int x = 100, int y = 100, bool bShow = true)
    {
        auto f = std::make_unique<cTestFrame>();
        f->Init(0, nullptr, &list);
        f->SetGeometry(w, h, 100, 80, 2000, 1500, kFrameStyle, 0, rows, status, 0, scroll);
        HWND hWnd = f->CreateTestWindow(kFrameStyle, x, y);
        EXPECT_NE(hWnd, nullptr);
        // (Wine under Xvfb takes two seconds to destroy a shown window, so the tests that need no
        // visible window keep theirs hidden.)
        if (bShow) ShowWindow(hWnd, SW_SHOW);
        Pump(20);
        return f;
    }

    static WNDSIZE ClientOf(HWND hWnd)
    {
        RECT rc;
        ::GetClientRect(hWnd, &rc);
        return {rc.right, rc.bottom};
    }

    cWndList list;
};

TEST_F(WndTest, FrameKeepsItsGeometryThroughResizes)
{
    int32_t vs = GetSystemMetrics(SM_CXVSCROLL), hs = GetSystemMetrics(SM_CYHSCROLL);
    auto f = MakeFrame(400, 300, 2, 1, OWNSCROLL_H | OWNSCROLL_V, 100, 100, false);
    EXPECT_EQ(f->m_nCreates, 1);
    EXPECT_EQ(f->m_InitClient.cx, 400 + vs);
    EXPECT_EQ(f->m_InitClient.cy, 300 + hs + 20 + 56);
    // The drawing area follows the platform's client size on every WM_SIZE.
    f->SetClientSize(500, 420);
    Pump(20);
    WNDSIZE real = ClientOf(f->m_hWnd);
    EXPECT_EQ(f->m_Client.cx, real.cx);
    EXPECT_EQ(f->m_Client.cy, real.cy);
    EXPECT_EQ(f->m_rcDraw.left, 0);
    EXPECT_EQ(f->m_rcDraw.top, 56);
    EXPECT_EQ(f->m_rcDraw.right, real.cx - vs);
    EXPECT_EQ(f->m_rcDraw.bottom, real.cy - hs - 20);
    // The non-client extents the framework computes give its window size.
    RECT rc;
    GetWindowRect(f->m_hWnd, &rc);
    EXPECT_EQ(f->m_WindowSize.cx, real.cx + f->m_nExtLeft + f->m_nExtRight);
    EXPECT_EQ(f->m_WindowSize.cy, real.cy + f->m_nExtTop + f->m_nExtBottom);
    EXPECT_GT(f->m_nExtTop, f->m_nExtBottom);  // the caption

    // Tracking limits: the minimum and maximum sizes plus the non-client extents.
    MINMAXINFO mmi = {};
    SendMessageA(f->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    EXPECT_EQ(mmi.ptMinTrackSize.x, 100 + vs + f->m_nExtLeft + f->m_nExtRight);
    EXPECT_EQ(mmi.ptMinTrackSize.y, 80 + hs + 76 + f->m_nExtTop + f->m_nExtBottom);
    EXPECT_EQ(mmi.ptMaxTrackSize.x, 2000 + vs + f->m_nExtLeft + f->m_nExtRight);
}

TEST_F(WndTest, StatusBarFollowsTheClientBottom)
{
    auto f = MakeFrame(300, 200, 0, 1, OWNSCROLL_V, 100, 100, false);
    f->m_hStatusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE,
                                      0, 0, 10, 10, f->m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(f->m_hStatusBar, nullptr);
    f->SetClientSize(360, 260);
    Pump(20);
    RECT rc;
    GetWindowRect(f->m_hStatusBar, &rc);
    MapWindowPoints(nullptr, f->m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    WNDSIZE real = ClientOf(f->m_hWnd);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, real.cy - 20);
    EXPECT_EQ(rc.bottom - rc.top, 20);
    EXPECT_EQ(rc.right, real.cx - GetSystemMetrics(SM_CXVSCROLL));  // the drawing width
}

TEST_F(WndTest, MessagesReachTheirSlots)
{
    auto f = MakeFrame(200, 100, 0, 0, 0);
    HWND hWnd = f->m_hWnd;
    int nRedraws = f->m_nRedraws;
    InvalidateRect(hWnd, nullptr, FALSE);
    UpdateWindow(hWnd);
    EXPECT_EQ(f->m_nRedraws, nRedraws + 1);

    EXPECT_EQ(SendMessageA(hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5)), 0);  // handled: no default processing
    EXPECT_EQ(SendMessageA(hWnd, WM_RBUTTONUP, 0, MAKELPARAM(5, 5)), 0);
    EXPECT_EQ(f->m_vMouse, (std::vector<UINT>{WM_LBUTTONDOWN, WM_RBUTTONUP}));
    EXPECT_EQ(f->DefWndProc(hWnd, WM_ACTIVATEAPP, 0, 0), 1);
    EXPECT_EQ(f->DefWndProc(hWnd, WM_SETTEXT + 1000, 0, 0), 0);

    MoveWindow(hWnd, 140, 130, 300, 200, TRUE);
    Pump(10);
    RECT rc;
    GetWindowRect(hWnd, &rc);
    EXPECT_EQ(f->m_nPosX, rc.left);
    EXPECT_EQ(f->m_nPosY, rc.top);
    EXPECT_EQ(f->GetPos().x, rc.left);

    DestroyWindow(hWnd);
    EXPECT_EQ(f->m_hWnd, nullptr);  // also after WM_NCDESTROY
}

TEST_F(WndTest, StylesAndTheMessageTrace)
{
    auto f = MakeFrame(200, 100, 0, 0, 0, 100, 100, false);
    int32_t nTop = f->m_nExtTop;
    f->RemoveStyle(WS_CAPTION);
    EXPECT_EQ(f->m_nStyle & WS_CAPTION, 0u);
    EXPECT_EQ(f->m_nExtTop, nTop - GetSystemMetrics(SM_CYCAPTION));
    f->AddStyle(WS_CAPTION);
    EXPECT_EQ(f->m_nExtTop, nTop);
    f->Enable(0);
    EXPECT_FALSE(IsWindowEnabled(f->m_hWnd));
    f->Enable(1);
    EXPECT_TRUE(IsWindowEnabled(f->m_hWnd));

    // The trace writes one line per routed message except WM_GETTEXT, while it is switched on.
    cTempDir dir;
    InitErrorLog(1, (dir / "EC.txt").c_str());
    f->m_strDebugName = "Main";
    f->m_bTrace = 1;
    f->DefWndProc(f->m_hWnd, WM_GETTEXT, 0, 0);
    f->DefWndProc(f->m_hWnd, WM_COMMAND, MAKEWPARAM(7, 1), MAKELPARAM(3, 2));
    f->DefWndProc(f->m_hWnd, WM_MOVE, 0, MAKELPARAM(-1, 5));
    f->m_bTrace = 0;
    f->DefWndProc(f->m_hWnd, WM_MOVE, 0, 0);
    InitErrorLog(0, "");
    EXPECT_EQ(ReadFileBytes(dir / "EC.txt"),
              "Main | msg:WM_COMMAND | wp:65543(1,7) | lp:131075(2,3)\r\n"
              "Main | msg:WM_MOVE | wp:0(0,0) | lp:393215(5,65535)\r\n");
}

TEST_F(WndTest, TheGameCentresItsWindowOnTheDesktop)
{
    auto f = MakeFrame(201, 101, 0, 0, 0, 3, 4, false);
    f->CenterOnDesktop();
    RECT rcDesk, rc;
    GetWindowRect(GetDesktopWindow(), &rcDesk);
    GetWindowRect(f->m_hWnd, &rc);
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    EXPECT_EQ(rc.left, (rcDesk.right - w) / 2);
    EXPECT_EQ(rc.top, (rcDesk.bottom - h) / 2);
}

TEST_F(WndTest, ACommandArrivingWhileAnotherRunsIsDropped)
{
    auto f = MakeFrame(200, 100, 0, 0, 0, 100, 100, false);
    LRESULT nInner = -1;
    f->m_fnOnCommand = [&](WPARAM id) {
        if (id == 1) nInner = SendMessageA(f->m_hWnd, WM_COMMAND, 2, 0);
        if (id == 3) {
            f->EndCommand();  // a handler may let the next command in
            SendMessageA(f->m_hWnd, WM_COMMAND, 4, 0);
        }
    };
    SendMessageA(f->m_hWnd, WM_COMMAND, 1, 0);
    EXPECT_EQ(nInner, 0);
    EXPECT_EQ(f->m_vCommands, (std::vector<WPARAM>{1}));
    SendMessageA(f->m_hWnd, WM_COMMAND, 2, 0);  // the flag is clear again afterwards
    EXPECT_EQ(f->m_vCommands, (std::vector<WPARAM>{1, 2}));
    SendMessageA(f->m_hWnd, WM_COMMAND, 3, 0);
    EXPECT_EQ(f->m_vCommands, (std::vector<WPARAM>{1, 2, 3, 4}));
}

TEST_F(WndTest, PlacedBesideItsOwnerInsideTheWorkArea)
{
    RECT rcWork;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0));
    auto owner = MakeFrame(300, 200, 0, 0, 0, 60, 50, false);

    // At the owner's top-left.
    cTestFrame a(owner.get(), 0);
    a.SetGeometry(200, 100, 0, 0, 0, 0, kFrameStyle, 0, 0, 0, 0, 0);
    ASSERT_NE(a.CreateTestWindow(kFrameStyle, 0, 0), nullptr);
    a.PlaceWindow();
    RECT rcOwner, rc;
    GetWindowRect(owner->m_hWnd, &rcOwner);
    GetWindowRect(a.m_hWnd, &rc);
    EXPECT_EQ(rc.left, rcOwner.left);
    EXPECT_EQ(rc.top, rcOwner.top);

    // Centred over the owner.
    cTestFrame b(owner.get(), 1);
    b.SetGeometry(100, 50, 0, 0, 0, 0, kFrameStyle, 0, 0, 0, 0, 0);
    ASSERT_NE(b.CreateTestWindow(kFrameStyle, 0, 0), nullptr);
    b.PlaceWindow();
    GetWindowRect(b.m_hWnd, &rc);
    WNDSIZE oc = ClientOf(owner->m_hWnd);
    EXPECT_EQ(rc.left, rcOwner.left + oc.cx / 2 - 50);
    EXPECT_EQ(rc.top, rcOwner.top + oc.cy / 2 - 25);

    // An owner near the right and bottom edges: pulled back inside.
    MoveWindow(owner->m_hWnd, rcWork.right - 100, rcWork.bottom - 40, 300, 200, TRUE);
    Pump(10);
    a.PlaceWindow();
    GetWindowRect(a.m_hWnd, &rc);
    EXPECT_EQ(rc.right, rcWork.right);
    EXPECT_EQ(rc.left, rcWork.right - a.m_WindowSize.cx);
    EXPECT_EQ(rc.bottom, rcWork.bottom);

    // A requested position is clamped and stored back.
    cTestFrame c(-30, 20);
    c.SetGeometry(100, 50, 0, 0, 0, 0, kFrameStyle, 0, 0, 0, 0, 0);
    ASSERT_NE(c.CreateTestWindow(kFrameStyle, 300, 300), nullptr);
    c.PlaceWindow();
    GetWindowRect(c.m_hWnd, &rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 20);
    EXPECT_EQ(c.m_nRequestX, 0);

    // Neither owner nor request: it stays.
    cTestFrame d;
    d.SetGeometry(100, 50, 0, 0, 0, 0, kFrameStyle, 0, 0, 0, 0, 0);
    ASSERT_NE(d.CreateTestWindow(kFrameStyle, 210, 220), nullptr);
    // Its move came before the object was attached, as a dialog's does: the recorded position,
    // from which mouse and popup positions are reckoned, is taken from the window.
    d.m_nPosX = d.m_nPosY = 0;
    d.PlaceWindow();
    GetWindowRect(d.m_hWnd, &rc);
    EXPECT_EQ(rc.left, 210);
    EXPECT_EQ(rc.top, 220);
    EXPECT_EQ(d.m_nPosX, 210);  // N
    EXPECT_EQ(d.m_nPosY, 220);  // N
}

TEST_F(WndTest, MouseIsReadRelativeToTheDrawingArea)
{
    auto f = MakeFrame(300, 200, 1, 0, 0, 120, 110);
    POINT pt = {40, 28 + 30};  // 40, 30 inside the drawing area below one toolbar row
    ClientToScreen(f->m_hWnd, &pt);
    ASSERT_TRUE(SetCursorPos(pt.x, pt.y));
    Pump(10);
    ASSERT_EQ(f->UpdateMouse(0, MOUSE_ALL), 1);
    EXPECT_EQ(f->m_Mouse.m_nX, 40);
    EXPECT_EQ(f->m_Mouse.m_nY, 30);
    EXPECT_EQ(f->m_ptPopup.x, f->m_nPosX + 40);
    EXPECT_EQ(f->m_ptPopup.y, f->m_nPosY + 30 + f->m_nExtTop + 28);

    pt = POINT{40, 10};  // over the toolbar rows: outside the drawing area
    ClientToScreen(f->m_hWnd, &pt);
    ASSERT_TRUE(SetCursorPos(pt.x, pt.y));
    EXPECT_EQ(f->UpdateMouse(0, MOUSE_ALL), 0);
    EXPECT_EQ(f->m_Mouse.m_nY, 30);  // unchanged
    EXPECT_EQ(f->UpdateMouse(1, MOUSE_ALL), 1);
    EXPECT_EQ(f->m_Mouse.m_nY, -18);
}

RECT s_rcMenu;

TEST_F(WndTest, PopupMenusOpenAtThePopupPosition)
{
    auto f = MakeFrame(300, 200, 1, 0, 0, 120, 110);
    POINT pt = {50, 28 + 40};
    ClientToScreen(f->m_hWnd, &pt);
    ASSERT_TRUE(SetCursorPos(pt.x, pt.y));
    ASSERT_EQ(f->UpdateMouse(0, MOUSE_ALL), 1);
    HMENU hMenu = CreatePopupMenu();
    AppendMenuA(hMenu, MF_STRING, 1, "コピー");
    SetForegroundWindow(f->m_hWnd);
    // The menu runs its own loop: a timer inside it notes where the menu is and closes it.
    s_rcMenu = RECT{-1, -1, -1, -1};
    UINT_PTR nTimer = SetTimer(nullptr, 0, ScaledMs(200), [](HWND, UINT, UINT_PTR, DWORD) {
        HWND hMenuWnd = FindWindowA("#32768", nullptr);
        if (hMenuWnd) GetWindowRect(hMenuWnd, &s_rcMenu);
        EndMenu();
    });
    f->TrackPopupMenu(hMenu);
    KillTimer(nullptr, nTimer);
    DestroyMenu(hMenu);
    EXPECT_EQ(s_rcMenu.left, f->m_ptPopup.x);
    EXPECT_EQ(s_rcMenu.top, f->m_ptPopup.y);
}

TEST_F(WndTest, ARightButtonHeldWhileAWindowOpensIsNotAClick)
{
    auto owner = MakeFrame(300, 200, 0, 0, 0, 100, 100);
    POINT pt = {150, 100};
    ClientToScreen(owner->m_hWnd, &pt);
    ASSERT_TRUE(SetCursorPos(pt.x, pt.y));
    SendMouseButton(MOUSEEVENTF_RIGHTDOWN);
    Pump(30);
    ASSERT_TRUE(GetAsyncKeyState(VK_RBUTTON) & 0x8000) << "synthesized input does not reach the key state";

    // A window opens over the cursor while the button is held.
    cTestFrame dlg(owner.get(), 0);
    dlg.SetGeometry(300, 200, 0, 0, 0, 0, kFrameStyle, 0, 0, 0, 0, 0);
    ASSERT_NE(dlg.CreateTestWindow(kFrameStyle, 100, 100), nullptr);
    ShowWindow(dlg.m_hWnd, SW_SHOW);
    SetForegroundWindow(dlg.m_hWnd);
    dlg.PlaceWindow();
    dlg.InitMouse();
    dlg.m_bInitialized = 1;
    EXPECT_EQ(dlg.m_bRightArmed, 0);
    pt = POINT{150, 100};
    ClientToScreen(dlg.m_hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    Pump(30);

    SendMouseButton(MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(PumpUntil([&] { return !dlg.m_vMouse.empty(); }));
    EXPECT_EQ(dlg.m_nRightClicks, 0);
    EXPECT_EQ(dlg.m_bRightArmed, 1);

    SendMouseButton(MOUSEEVENTF_RIGHTDOWN);
    Pump(30);
    SendMouseButton(MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(PumpUntil([&] { return dlg.m_vMouse.size() >= 2; }));
    EXPECT_EQ(dlg.m_nRightClicks, 1);

    // Not initialised: no click.
    dlg.m_bInitialized = 0;
    SendMouseButton(MOUSEEVENTF_RIGHTDOWN);
    Pump(30);
    SendMouseButton(MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(PumpUntil([&] { return dlg.m_vMouse.size() >= 3; }));
    EXPECT_EQ(dlg.m_nRightClicks, 1);
}

TOOLBUTTON Button(int iBitmap, int id, BYTE style, const char* tip)
{
    TOOLBUTTON b = {};
    b.tb.iBitmap = iBitmap;
    b.tb.idCommand = id;
    b.tb.fsState = TBSTATE_ENABLED;
    b.tb.fsStyle = style;
    b.lpToolTip = tip;
    return b;
}

int BitmapOf(HWND hToolbar, int nIndex)
{
    TBBUTTON tb = {};
    SendMessageA(hToolbar, TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&tb));
    return tb.iBitmap;
}

TEST_F(WndTest, ToolbarButtonsFromTheSystemAndFromFilesWithTips)
{
    auto f = MakeFrame(300, 200, 1, 0, 0, 100, 100, false);
    f->m_hToolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, 0, 0, 0, 0,
                                    f->m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(f->m_hToolbar, nullptr);
    SendMessageA(f->m_hToolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);

    const TOOLBUTTON sys[] = {Button(STD_FILENEW, 301, BTNS_BUTTON, "新規"), Button(4, 0, BTNS_SEP, nullptr),
                              Button(STD_FILESAVE, 302, BTNS_BUTTON, "保存")};
    f->AddToolButtons(sys, 3);
    ASSERT_EQ(SendMessageA(f->m_hToolbar, TB_BUTTONCOUNT, 0, 0), 3);
    int nBase = BitmapOf(f->m_hToolbar, 0) - STD_FILENEW;
    EXPECT_EQ(BitmapOf(f->m_hToolbar, 2), nBase + STD_FILESAVE);
    EXPECT_EQ(BitmapOf(f->m_hToolbar, 1), 4);  // a separator's width is not an image index
    EXPECT_EQ(sys[0].tb.iBitmap, STD_FILENEW);  // the caller's table is left as it was

    cTempDir dir;
    BMPBUILD bmp;
    bmp.nWidth = 2 * 16;
    bmp.nHeight = 15;
    bmp.nBitCount = 24;
    WriteFileBytes(dir / "tool.bmp", BuildBmp(bmp));
    const TOOLBUTTON file[] = {Button(0, 0, BTNS_SEP, nullptr), Button(1, 303, BTNS_BUTTON, "ペン")};
    // A file that does not load adds nothing.
    f->AddToolButtonsFromFile(file, 2, (dir / "missing.bmp").c_str());
    ASSERT_EQ(SendMessageA(f->m_hToolbar, TB_BUTTONCOUNT, 0, 0), 3);
    f->AddToolButtonsFromFile(file, 2, (dir / "tool.bmp").c_str());
    ASSERT_EQ(SendMessageA(f->m_hToolbar, TB_BUTTONCOUNT, 0, 0), 5);
    int nFileBase = BitmapOf(f->m_hToolbar, 3);  // separators are offset too
    EXPECT_GT(nFileBase, nBase + STD_FILESAVE);
    EXPECT_EQ(BitmapOf(f->m_hToolbar, 4), nFileBase + 1);

    std::vector<std::string> tips = ToolTipsOf(f->m_hWnd);
    std::sort(tips.begin(), tips.end());
    std::vector<std::string> expect = {"新規", "保存", "ペン"};
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(tips, expect);
}

// The command ids that came from accelerator tables (notification code 1).
std::vector<int> AccelCommands(const cTestFrame& f)
{
    std::vector<int> ids;
    for (WPARAM w : f.m_vCommands)
        if (HIWORD(w) == 1) ids.push_back(LOWORD(w));
    return ids;
}

TEST_F(WndTest, AcceleratorsOfTheActiveWindowAreTranslated)
{
    auto f = MakeFrame(300, 200, 0, 0, 0);
    auto other = MakeFrame(100, 100, 0, 0, 0, 500, 100);
    HWND hEdit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, f->m_hWnd, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    EXPECT_TRUE(f->AddAccelerator(f->m_hWnd, 200));
    list.AddWnd(f.get());
    MSG f5 = {f->m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};

    SetForegroundWindow(f->m_hWnd);
    SetActiveWindow(f->m_hWnd);
    ASSERT_EQ(GetActiveWindow(), f->m_hWnd);
    EXPECT_EQ(list.PreTranslateMessage(&f5), 1);
    EXPECT_EQ(AccelCommands(*f), (std::vector<int>{501}));

    // Another window is active: the table does not apply (the dialog navigation still takes the
    // key, as it takes every message of a registered window).
    SetActiveWindow(other->m_hWnd);
    ASSERT_EQ(GetActiveWindow(), other->m_hWnd);
    list.PreTranslateMessage(&f5);
    EXPECT_EQ(AccelCommands(*f), (std::vector<int>{501}));

    // A table whose target is a control applies while that control has the focus.
    f->m_cgAccel.clear();
    EXPECT_TRUE(f->AddAccelerator(hEdit, 200));
    SetActiveWindow(f->m_hWnd);
    SetFocus(f->m_hWnd);
    MSG f6 = {hEdit, WM_KEYDOWN, VK_F6, 0x00400001, 0, {0, 0}};
    list.PreTranslateMessage(&f6);
    EXPECT_EQ(AccelCommands(*f), (std::vector<int>{501}));
    SetFocus(hEdit);
    EXPECT_EQ(list.PreTranslateMessage(&f6), 1);
    EXPECT_EQ(AccelCommands(*f), (std::vector<int>{501, 502}));

    // Not registered: nothing at all.
    list.RemoveWnd(f.get());
    EXPECT_FALSE(list.HasWnd(f.get()));
    EXPECT_FALSE(list.RemoveWnd(f.get()));
    SetActiveWindow(f->m_hWnd);
    EXPECT_EQ(list.PreTranslateMessage(&f5), 0);
    EXPECT_EQ(AccelCommands(*f), (std::vector<int>{501, 502}));

    // A table that does not exist is kept but never used.
    EXPECT_FALSE(f->AddAccelerator(f->m_hWnd, 999));
    EXPECT_EQ(f->m_cgAccel.size(), 2u);
}

TEST_F(WndTest, DialogNavigationOfRegisteredWindows)
{
    auto f = MakeFrame(300, 200, 0, 0, 0);
    HWND hButton = CreateWindowExA(0, "BUTTON", "a", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 60, 20, f->m_hWnd,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    MSG tab = {hButton, WM_KEYDOWN, VK_TAB, 0x000F0001, 0, {0, 0}};
    EXPECT_EQ(list.PreTranslateMessage(&tab), 0);  // not registered
    list.AddWnd(f.get());
    EXPECT_EQ(list.PreTranslateMessage(&tab), 1);
    auto other = MakeFrame(100, 100, 0, 0, 0, 500, 100);
    MSG elsewhere = {other->m_hWnd, WM_KEYDOWN, VK_TAB, 0x000F0001, 0, {0, 0}};
    EXPECT_EQ(list.PreTranslateMessage(&elsewhere), 0);
}

// A property sheet as the registry sees it: a window that answers the current-page query.
struct cFakeSheet {
    HWND m_hWnd = nullptr;
    HWND m_hCurrentPage = nullptr;
    cWndList* m_lpList = nullptr;
    bool* m_lpDeleted = nullptr;
    HWND GetSheetWnd() const { return m_hWnd; }
    ~cFakeSheet()
    {
        if (m_lpList) {
            EXPECT_TRUE(m_lpList->RemoveSheet(this));
        }
        if (m_lpDeleted) *m_lpDeleted = true;
    }
};

LRESULT CALLBACK FakeSheetProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    cFakeSheet* s = reinterpret_cast<cFakeSheet*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (nMsg == PSM_GETCURRENTPAGEHWND) return s ? reinterpret_cast<LRESULT>(s->m_hCurrentPage) : 0;
    if (nMsg == PSM_ISDIALOGMESSAGE) return 0;
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

HWND CreateFakeSheetWindow(cFakeSheet* s)
{
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = FakeSheetProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TsFakeSheet";
        s_bRegistered = RegisterClassA(&wc) != 0;
    }
    HWND h = CreateWindowExA(0, "TsFakeSheet", "sheet", WS_POPUP | WS_VISIBLE, 600, 100, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(s));
    return h;
}

TEST_F(WndTest, ASheetClosedWithOkIsDestroyedAndDeletedByTheNextMessage)
{
    bool bDeleted = false;
    cFakeSheet* lpSheet = new cFakeSheet;  // the owner's pointer
    lpSheet->m_lpList = &list;
    lpSheet->m_lpDeleted = &bDeleted;
    lpSheet->m_hWnd = CreateFakeSheetWindow(lpSheet);
    lpSheet->m_hCurrentPage = lpSheet->m_hWnd;  // any page
    HWND hSheet = lpSheet->m_hWnd;
    list.AddSheet(lpSheet, &lpSheet);

    MSG msg = {hSheet, WM_NULL, 0, 0, 0, {0, 0}};
    EXPECT_EQ(list.PreTranslateMessage(&msg), 0);
    EXPECT_FALSE(bDeleted);

    // Hidden and disabled with the registered windows, then back.
    auto f = MakeFrame(100, 100, 0, 0, 0);
    list.AddWnd(f.get());
    list.ShowAll(0);
    list.EnableAll(0);
    EXPECT_FALSE(IsWindowVisible(hSheet));
    EXPECT_FALSE(IsWindowVisible(f->m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(hSheet));
    EXPECT_FALSE(IsWindowEnabled(f->m_hWnd));
    list.ShowAll(1);
    list.EnableAll(1);
    EXPECT_TRUE(IsWindowVisible(hSheet));
    EXPECT_TRUE(IsWindowVisible(f->m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(hSheet));
    EXPECT_TRUE(IsWindowEnabled(f->m_hWnd));

    lpSheet->m_hCurrentPage = nullptr;  // closed with OK
    EXPECT_EQ(list.PreTranslateMessage(&msg), 1);
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(lpSheet, nullptr);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_TRUE(list.m_cgSheet.empty());
    EXPECT_EQ(list.PreTranslateMessage(&msg), 0);
    EXPECT_FALSE(list.RemoveSheet(&bDeleted));
}

// A window nested in another hides and disables only the registered windows that are shown and
// enabled, and gives back only those: a window that one further out hid and disabled stays so,
// and one that left the registry meanwhile is not touched.
TEST_F(WndTest, ANestedWindowGivesBackOnlyWhatItTookAway)
{
    cFakeSheet* lpSheet = new cFakeSheet;  // the owner's pointer
    lpSheet->m_lpList = &list;
    lpSheet->m_hWnd = CreateFakeSheetWindow(lpSheet);
    lpSheet->m_hCurrentPage = lpSheet->m_hWnd;
    HWND hSheet = lpSheet->m_hWnd;
    list.AddSheet(lpSheet, &lpSheet);
    auto outer = MakeFrame(100, 100, 0, 0, 0, 100, 100, false);
    auto shown = MakeFrame(100, 100, 0, 0, 0, 250, 100, true);
    auto gone = MakeFrame(100, 100, 0, 0, 0, 400, 100, false);
    for (cTestFrame* f : {outer.get(), shown.get(), gone.get()}) list.AddWnd(f);
    outer->Enable(0);  // hidden and disabled by a window further out

    const std::vector<HWND> vHidden = list.HideShown();
    const std::vector<HWND> vDisabled = list.DisableEnabled();
    EXPECT_EQ(vHidden, (std::vector<HWND>{shown->m_hWnd, hSheet}));
    EXPECT_EQ(vDisabled, (std::vector<HWND>{shown->m_hWnd, gone->m_hWnd, hSheet}));
    for (HWND h : {outer->m_hWnd, shown->m_hWnd, gone->m_hWnd, hSheet}) {
        EXPECT_FALSE(IsWindowVisible(h));
        EXPECT_FALSE(IsWindowEnabled(h));
    }
    list.RemoveWnd(gone.get());
    list.ShowAgain(vHidden);
    list.EnableAgain(vDisabled);
    EXPECT_TRUE(IsWindowVisible(shown->m_hWnd) && IsWindowEnabled(shown->m_hWnd));
    EXPECT_TRUE(IsWindowVisible(hSheet) && IsWindowEnabled(hSheet));
    EXPECT_FALSE(IsWindowVisible(outer->m_hWnd) || IsWindowEnabled(outer->m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(gone->m_hWnd));
    // The framework's own record of the style follows.
    EXPECT_EQ(shown->m_nStyle & WS_DISABLED, 0u);
    EXPECT_NE(outer->m_nStyle & WS_DISABLED, 0u);

    list.RemoveWnd(outer.get());
    list.RemoveWnd(shown.get());
    DestroyWindow(hSheet);
    delete lpSheet;
    EXPECT_TRUE(list.m_cgSheet.empty());
}

// The message loop asks before it waits: a sheet closed by the last message in the queue goes
// without another message, and an open sheet stays.
TEST_F(WndTest, ASheetClosedByTheLastMessageGoesBeforeTheLoopWaits)
{
    bool bDeleted = false;
    cFakeSheet* lpSheet = new cFakeSheet;
    lpSheet->m_lpList = &list;
    lpSheet->m_lpDeleted = &bDeleted;
    lpSheet->m_hWnd = CreateFakeSheetWindow(lpSheet);
    lpSheet->m_hCurrentPage = lpSheet->m_hWnd;
    HWND hSheet = lpSheet->m_hWnd;
    list.AddSheet(lpSheet, &lpSheet);

    EXPECT_EQ(list.DestroyEndedSheet(), 0);
    EXPECT_FALSE(bDeleted);
    EXPECT_TRUE(IsWindow(hSheet));

    lpSheet->m_hCurrentPage = nullptr;  // closed with Cancel
    EXPECT_EQ(list.DestroyEndedSheet(), 1);
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(lpSheet, nullptr);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_EQ(list.DestroyEndedSheet(), 0);
}

TEST_F(WndTest, APageIsActiveWhenItIsItsSheetsCurrentPage)
{
    cFakeSheet sheet;
    sheet.m_hWnd = CreateFakeSheetWindow(&sheet);
    auto page = MakeFrame(80, 60, 0, 0, 0);
    page->m_nKind = WNDKIND_PAGE;
    page->m_hSheetWnd = sheet.m_hWnd;
    EXPECT_FALSE(page->IsActive());
    sheet.m_hCurrentPage = page->m_hWnd;
    EXPECT_TRUE(page->IsActive());

    // Its accelerators apply while the sheet is the active window and the page is current.
    EXPECT_TRUE(page->AddAccelerator(page->m_hWnd, 200));
    list.AddWnd(page.get());
    MSG f5 = {page->m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};
    SetActiveWindow(sheet.m_hWnd);
    ASSERT_EQ(GetActiveWindow(), sheet.m_hWnd);
    EXPECT_EQ(list.PreTranslateMessage(&f5), 1);
    EXPECT_EQ(AccelCommands(*page), (std::vector<int>{501}));
    sheet.m_hCurrentPage = nullptr;
    list.PreTranslateMessage(&f5);
    EXPECT_EQ(AccelCommands(*page), (std::vector<int>{501}));
    // The page itself being the active window does not make it current.
    SetActiveWindow(page->m_hWnd);
    list.PreTranslateMessage(&f5);
    EXPECT_EQ(AccelCommands(*page), (std::vector<int>{501}));
    list.RemoveWnd(page.get());
    DestroyWindow(sheet.m_hWnd);
}

}  // namespace
