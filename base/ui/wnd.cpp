/*
 * Turns the messages of a framework window into virtual calls and keeps its cached style, client
 * size, extents and drawing area in step with the real window. DefWndProc is the hub: it records
 * the handle, refreshes the mouse record and then dispatches. CalcLayout derives extents, outer
 * size and drawing area from the current style and client size, and the mouse, sizing and
 * placement code rely on its result. PlaceWindow therefore needs a layout computed beforehand, by
 * SetGeometry or UpdateStyle.
 */
#include "base/ui/wnd.h"

#include "base/log/log.h"
#include "base/log/msgname.h"
#include "base/ui/win_platform.h"

// The buttons as of the message being handled, not as they are now: a click whose press and release
// both wait in the queue while the program is busy is still seen pressed, then released.
void cMouse::Update(int nFlags)
{
    // 0x8000 is the key-down bit of the returned state; the lowest bit only tells the toggle
    // state.
    Apply(nFlags, (GetKeyState(VK_LBUTTON) & 0x8000) != 0, (GetKeyState(VK_RBUTTON) & 0x8000) != 0);
}

cWnd::cWnd() {}

cWnd::cWnd(int32_t x, int32_t y) : m_nRequestX(x), m_nRequestY(y) {}

cWnd::cWnd(cWnd* lpOwner, int32_t bCenter) : m_lpOwnerWnd(lpOwner), m_bCenter(bCenter) {}

cWnd::cWnd(HWND hOwnerCtrl, int32_t bCenter) : m_hOwnerCtrl(hOwnerCtrl), m_bCenter(bCenter) {}

cWnd::~cWnd() {}

void cWnd::Clear()
{
    // The handles are forgotten, not destroyed; sizes, style and the accelerator list stay as they
    // were.
    m_hWnd = nullptr;
    m_hParentWnd = nullptr;
    m_hSheetWnd = nullptr;
    m_hToolbar = nullptr;
    m_hStatusBar = nullptr;
    m_Geometry.nMenu = 0;
    m_bInCommand = 0;
    m_bRightArmed = 0;
    m_bInitialized = 0;
    m_nRequestX = m_nRequestY = WNDPOS_UNSET;
}

void cWnd::Init(uint16_t nResourceId, HWND hParent, cWndList* lpWndList)
{
    m_nResourceId = nResourceId;
    m_hParentWnd = hParent;
    m_lpWndList = lpWndList;
    HWND hMain = GetMainWnd();
    m_hInstance = hMain ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hMain, GWLP_HINSTANCE)) : nullptr;
    // Without a main window, the running module's handle serves as the instance.
    if (!m_hInstance) m_hInstance = GetModuleHandleA(nullptr);
}

WNDMETRICS cWnd::GetMetrics()
{
    WNDMETRICS m;
    m.nCaption = GetSystemMetrics(SM_CYCAPTION);
    m.nFrameX = GetSystemMetrics(SM_CXFRAME);
    m.nFrameY = GetSystemMetrics(SM_CYFRAME);
    m.nDlgFrameX = GetSystemMetrics(SM_CXDLGFRAME);
    m.nDlgFrameY = GetSystemMetrics(SM_CYDLGFRAME);
    m.nHScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    m.nVScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    m.nMenu = GetSystemMetrics(SM_CYMENU);
    return m;
}

void cWnd::SetGeometry(int32_t nDrawWidth, int32_t nDrawHeight, int32_t nMinWidth, int32_t nMinHeight,
                       int32_t nMaxWidth, int32_t nMaxHeight, uint32_t nStyle, int32_t bMenu, int32_t nToolRows,
                       int32_t nStatusMode, int32_t, int32_t nScrollFlags)
{
    // The fields are filled by position, so this list must follow the member order of WNDGEOMETRY;
    // the unnamed eleventh parameter is left out.
    m_Geometry = WNDGEOMETRY{nDrawWidth, nDrawHeight, nMinWidth, nMinHeight, nMaxWidth, nMaxHeight,
                             nStyle,     bMenu,       nToolRows, nStatusMode, nScrollFlags};
    m_nStyle = nStyle;
    WNDSIZES s = CalcWndSizes(m_Geometry, GetMetrics());
    m_MinSize = s.minimum;
    m_MaxSize = s.maximum;
    // m_Client follows later resizing, while m_InitClient keeps this first size.
    m_Client = m_InitClient = s.client;
    CalcLayout();
}

void cWnd::CalcLayout()
{
    WNDLAYOUT l = CalcWndLayout(m_Geometry, m_nStyle, m_Client, GetMetrics());
    m_nExtLeft = l.nLeft;
    m_nExtRight = l.nRight;
    m_nExtTop = l.nTop;
    m_nExtBottom = l.nBottom;
    m_WindowSize = l.window;
    // Position and size become edges: an area at 2, 30 of 640 by 480 gives left 2, top 30, right
    // 642, bottom 510. Right and bottom lie just outside the area.
    m_rcDraw = RECT{l.draw.x, l.draw.y, l.draw.x + l.draw.cx, l.draw.y + l.draw.cy};
}

void cWnd::UpdateStyle()
{
    // Without a window the stored style and client size are kept and only the layout is computed
    // again.
    if (m_hWnd) {
        m_nStyle = static_cast<uint32_t>(GetWindowLongPtrA(m_hWnd, GWL_STYLE));
        RECT rc;
        if (::GetClientRect(m_hWnd, &rc)) m_Client = {rc.right - rc.left, rc.bottom - rc.top};
    }
    CalcLayout();
}

void cWnd::AddStyle(uint32_t nBits)
{
    // Without a window the bits are dropped, not remembered for its creation.
    if (!m_hWnd) return;
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) | static_cast<LONG_PTR>(nBits));
    // The style is read back from the window, so m_nStyle holds what the platform has rather than
    // what was asked for.
    UpdateStyle();
}

void cWnd::RemoveStyle(uint32_t nBits)
{
    if (!m_hWnd) return;
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) & ~static_cast<LONG_PTR>(nBits));
    UpdateStyle();
}

void cWnd::Enable(int32_t bEnable)
{
    // Only the style bit changes; EnableWindow is not called, so the window receives no WM_ENABLE.
    if (bEnable)
        RemoveStyle(WS_DISABLED);
    else
        AddStyle(WS_DISABLED);
}

void cWnd::Show(int32_t bShow)
{
    if (m_hWnd) ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cWnd::SetClientSize(int32_t nWidth, int32_t nHeight)
{
    m_Client = {nWidth, nHeight};
    // The caller gives the client size, but SetWindowPos takes the outer size, so the layout must
    // be computed first.
    CalcLayout();
    if (m_hWnd)
        SetWindowPos(m_hWnd, nullptr, 0, 0, m_WindowSize.cx, m_WindowSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void cWnd::Move(int32_t x, int32_t y)
{
    m_nPosX = x;
    m_nPosY = y;
    // MoveWindow sets the size as well, so m_WindowSize must already be current here.
    if (m_hWnd) MoveWindow(m_hWnd, x, y, m_WindowSize.cx, m_WindowSize.cy, TRUE);
    CalcLayout();
}

void cWnd::PlaceWindow()
{
    WNDPLACE p = {};
    // An owner window takes precedence over an owner control. If the owner window has no handle,
    // the placement goes on as if there were no owner.
    HWND hOwner = m_lpOwnerWnd ? m_lpOwnerWnd->m_hWnd : m_hOwnerCtrl;
    RECT rc;
    if (hOwner && GetWindowRect(hOwner, &rc)) {
        p.bOwner = 1;
        p.nOwnerX = rc.left;
        p.nOwnerY = rc.top;
        RECT rcClient = {};
        ::GetClientRect(hOwner, &rcClient);
        p.ownerClient = {rcClient.right, rcClient.bottom};
        p.bCenter = m_bCenter;
    }
    p.nRequestX = m_nRequestX;
    p.nRequestY = m_nRequestY;
    p.client = m_Client;
    p.window = m_WindowSize;
    // The whole screen is the fallback: the rectangle keeps these values when the work area cannot
    // be read.
    RECT rcWork = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    p.nWorkRight = rcWork.right;
    p.nWorkBottom = rcWork.bottom;
    int32_t x, y;
    if (!CalcWndPlacement(p, x, y)) {
        // Left where the platform put it (a dialog at its template position): the mouse and popup
        // positions are reckoned from the position the window really has.
        if (m_hWnd) {
            const POINT pt = GetPos();
            m_nPosX = pt.x;
            m_nPosY = pt.y;
        }
        return;
    }
    // Without an owner the computed position becomes the new request, so a later PlaceWindow
    // starts from it until Clear resets it.
    if (!p.bOwner) {
        m_nRequestX = x;
        m_nRequestY = y;
    }
    Move(x, y);
}

POINT cWnd::GetPos() const
{
    RECT rc = {};
    // Without a window the result is 0, 0.
    if (m_hWnd) GetWindowRect(m_hWnd, &rc);
    return POINT{rc.left, rc.top};
}

void cWnd::GetClientRect(RECT& rc) const
{
    // Without a window rc is left untouched, so the caller should fill it beforehand.
    if (m_hWnd) ::GetClientRect(m_hWnd, &rc);
}

void cWnd::GetMinMaxInfo(MINMAXINFO* lpInfo) const
{
    // The limits are kept as client sizes, but the platform tracks the outer size, so the extents
    // are added: a minimum client of 320 by 240 with extents of 8 across and 46 down gives 328 by
    // 286.
    int32_t w = m_nExtLeft + m_nExtRight, h = m_nExtTop + m_nExtBottom;
    lpInfo->ptMinTrackSize = POINT{m_MinSize.cx + w, m_MinSize.cy + h};
    lpInfo->ptMaxTrackSize = POINT{m_MaxSize.cx + w, m_MaxSize.cy + h};
}

void cWnd::AddToolButtons(const TOOLBUTTON* lpButtons, int32_t nCount)
{
    if (!m_hToolbar) return;
    TBADDBITMAP ab = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
    int nBase = static_cast<int>(SendMessageA(m_hToolbar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&ab)));
    for (int32_t i = 0; i < nCount; i++) {
        // A copy is changed, so the caller's table keeps its own image numbers and can be used
        // again.
        TOOLBUTTON b = lpButtons[i];
        // Image numbers count from the first bitmap just added: with a base of 5, image 2 becomes
        // 7. For a separator the same field is its width, so it must not be shifted.
        if (!(b.tb.fsStyle & BTNS_SEP)) b.tb.iBitmap += nBase;
        SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&b.tb));
        AddToolTip(b, -1);
    }
}

void cWnd::AddToolButtonsFromFile(const TOOLBUTTON* lpButtons, int32_t nCount, const char* lpFile)
{
    if (!m_hToolbar || nCount <= 0) return;
    HANDLE hImage = LoadImageA(nullptr, lpFile, IMAGE_BITMAP, nCount * 16, 15, LR_LOADFROMFILE | LR_SHARED);
    if (!hImage) return;
    TBADDBITMAP ab = {nullptr, reinterpret_cast<UINT_PTR>(hImage)};
    int nBase = static_cast<int>(SendMessageA(m_hToolbar, TB_ADDBITMAP, static_cast<WPARAM>(nCount),
                                              reinterpret_cast<LPARAM>(&ab)));
    for (int32_t i = 0; i < nCount; i++) {
        TOOLBUTTON b = lpButtons[i];
        b.tb.iBitmap += nBase;
        SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&b.tb));
        AddToolTip(b, -1);
    }
}

void cWnd::AddToolTip(const TOOLBUTTON& button, int32_t nIndex)
{
    if (!m_hToolbar || !button.lpToolTip) return;
    // The last button's index is the count less one: 5 on a toolbar of 6.
    if (nIndex < 0) nIndex = static_cast<int32_t>(SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0)) - 1;
    HWND hTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInstance, nullptr);
    if (!hTip) return;
    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    // With TTF_SUBCLASS the tip control watches the toolbar's mouse messages itself, so nobody has
    // to relay them.
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = m_hToolbar;
    // The tool is a rectangle of the toolbar, not a window, and the address of its text serves as
    // its id.
    ti.uId = reinterpret_cast<UINT_PTR>(button.lpToolTip);
    ti.hinst = m_hInstance;
    ti.lpszText = const_cast<char*>(button.lpToolTip);
    // The rectangle is taken once, so the button must already be in its place.
    SendMessageA(m_hToolbar, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&ti.rect));
    SendMessageA(hTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

bool cWnd::AddAccelerator(HWND hTarget, uint16_t nTableId)
{
    HACCEL hAccel = LoadAcceleratorsA(m_hInstance, MAKEINTRESOURCEA(nTableId));
    // A table that failed to load is listed too, with a null handle that PreTranslateMessage
    // skips.
    m_cgAccel.push_back(ACCELENTRY{hAccel, hTarget});
    return hAccel != nullptr;
}

int cWnd::UpdateMouse(int32_t bForce, int nFlags)
{
    if (!m_hWnd) return 0;
    POINT pt;
    int32_t x = m_Mouse.m_nX, y = m_Mouse.m_nY;  // a failed read keeps the stale position
    if (GetCursorPos(&pt)) {
        ScreenToClient(m_hWnd, &pt);
        // Positions are relative to the drawing area: client point 50, 80 with the area at 2, 30
        // becomes 48, 50.
        x = pt.x - m_rcDraw.left;
        y = pt.y - m_rcDraw.top;
    } else {
        ErrorLog("GetCursorPos失敗！");
    }
    bool bInside = x >= 0 && y >= 0 && x < m_rcDraw.right - m_rcDraw.left && y < m_rcDraw.bottom - m_rcDraw.top;
    if (!bInside && !bForce) return 0;
    m_Mouse.m_nX = x;
    m_Mouse.m_nY = y;
    m_ptPopup = POINT{m_nPosX + x, m_nPosY + y + m_nExtTop + m_rcDraw.top};
    m_Mouse.Update(nFlags);
    return 1;
}

bool cWnd::IsActive() const
{
    if (!m_hWnd) return false;
    // A page is a child window of its sheet and so cannot be what GetActiveWindow returns; the
    // sheet is asked for its current page instead.
    if (m_nKind == WNDKIND_PAGE)
        return m_hSheetWnd &&
               reinterpret_cast<HWND>(SendMessageA(m_hSheetWnd, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd;
    return GetActiveWindow() == m_hWnd;
}

void cWnd::InitMouse()
{
    UpdateMouse(0, MOUSE_ALL);
    m_PrevMouse = m_Mouse;
    // GetAsyncKeyState tells whether the button is down right now, unlike the state as of the
    // current message that cMouse::Update reads.
    m_bRightArmed = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ? 0 : 1;
}

bool cWnd::IsRightClicked() { return RightClickTest(m_bInitialized != 0, m_bRightArmed, m_Mouse, IsActive()); }

void cWnd::TrackPopupMenu(HMENU hMenu)
{
    ::TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, m_ptPopup.x, m_ptPopup.y, 0, m_hWnd, nullptr);
}

void cWnd::CenterOnDesktop()
{
    RECT rcDesk, rcWnd;
    if (!m_hWnd || !GetWindowRect(GetDesktopWindow(), &rcDesk) || !GetWindowRect(m_hWnd, &rcWnd)) return;
    int32_t w = rcWnd.right - rcWnd.left, h = rcWnd.bottom - rcWnd.top;
    // The desktop's rectangle starts at 0, 0, so right and bottom are its width and height: a
    // window of 800 by 600 on 1920 by 1080 goes to 560, 240.
    MoveWindow(m_hWnd, (rcDesk.right - w) / 2, (rcDesk.bottom - h) / 2, w, h, TRUE);
}

LRESULT cWnd::DefWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The last message a window receives comes after WM_DESTROY: the handle stays cleared.
    m_hWnd = nMsg == WM_NCDESTROY ? nullptr : hWnd;
    if (nMsg == WM_COMMAND) {
        if (m_bInCommand) return 0;  // a command arriving while another one runs is dropped
        // OnCommand may run a message loop of its own, for instance in a message box, and a second
        // command could arrive through it. The flag holds until OnCommand returns or EndCommand
        // clears it.
        m_bInCommand = 1;
    }
    if (m_bTrace && nMsg != WM_GETTEXT)
        ErrorLogF("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_strDebugName.c_str(), GetMessageName(nMsg),
                  static_cast<unsigned>(wParam), HIWORD(wParam), LOWORD(wParam), static_cast<int>(lParam),
                  static_cast<int>(HIWORD(lParam)), static_cast<int>(LOWORD(lParam)));
    // Done before the dispatch, so the handlers below find the mouse record up to date.
    UpdateMouse(0, MOUSE_ALL);

    switch (nMsg) {
    case WM_DESTROY:
        m_hWnd = nullptr;
        return 1;
    case WM_MOVE: {
        RECT rc;
        // The message itself carries the client area's position, so the outer corner is read from
        // the window.
        if (GetWindowRect(hWnd, &rc)) {
            m_nPosX = rc.left;
            m_nPosY = rc.top;
        }
        return 1;
    }
    case WM_SIZE:
        // This comes first because the status bar is placed from m_Client and m_rcDraw: with a
        // client height of 500 and a bar of 20, its top is at 480.
        UpdateStyle();
        if (m_hToolbar) SendMessageA(m_hToolbar, WM_SIZE, wParam, lParam);
        if (m_hStatusBar) {
            MoveWindow(m_hStatusBar, 0, m_Client.cy - g_nStatusBarHeight, m_rcDraw.right - m_rcDraw.left,
                       g_nStatusBarHeight, TRUE);
            SendMessageA(m_hStatusBar, WM_SIZE, wParam, lParam);
        }
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; without it the platform would keep sending
        // WM_PAINT, even when Redraw draws nothing.
        BeginPaint(hWnd, &ps);
        Redraw();
        EndPaint(hWnd, &ps);
        return 1;
    }
    case WM_GETMINMAXINFO:
        // Before SetGeometry there are no sizes to give: the platform's limits stay.
        if (m_MaxSize.cx > 0 || m_MaxSize.cy > 0) GetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        m_bInCommand = 0;
        return 1;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        return 1;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam, lParam);
        return 1;
    case WM_RBUTTONDOWN:
        OnRButtonDown(wParam, lParam);
        return 1;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(wParam, lParam);
        return 1;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(wParam, lParam);
        return 1;
    case WM_LBUTTONUP:
        OnLButtonUp(wParam, lParam);
        return 1;
    case WM_RBUTTONUP:
        OnRButtonUp(wParam, lParam);
        return 1;
    case WM_ACTIVATEAPP:
        return 1;
    }
    // 0 marks a message that was not routed here; the routed ones return 1.
    return 0;
}
