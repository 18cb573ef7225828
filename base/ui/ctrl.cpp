/*
 * Wraps dialog items as objects bound by owner and id, and manages the drawing surfaces of picture
 * items. Attach looks up the item's window; most methods check that handle first, so an unattached
 * control ignores requests or returns a default. UpdatePos caches the position that Resize reuses.
 * cCtrlBitmap adds a borrowed device context and its own off-screen surface, both renewed at each
 * Attach.
 */
#include "base/ui/ctrl.h"

#include "base/ui/dlg.h"

#include <cstdarg>

cCtrl& cCtrl::operator=(const cCtrl& src)
{
    m_hWnd = src.m_hWnd;
    m_nId = src.m_nId;
    return *this;
}

void cCtrl::Enable(int32_t bEnable)
{
    if (m_hWnd) EnableWindow(m_hWnd, bEnable ? TRUE : FALSE);
}

void cCtrl::Attach(cDlg* lpOwner, uint16_t nId)
{
    m_lpOwner = lpOwner;
    m_hOwnerWnd = lpOwner ? lpOwner->m_hWnd : nullptr;
    m_nId = nId;
    // A null owner or an unknown id leaves the handle null, which unbinds the control.
    m_hWnd = m_hOwnerWnd ? GetDlgItem(m_hOwnerWnd, nId) : nullptr;
    UpdatePos();
}

void cCtrl::UpdatePos()
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) return;
    m_nScreenX = rc.left;
    m_nScreenY = rc.top;
    RECT rcOwner;
    if (m_hOwnerWnd && m_lpOwner && GetWindowRect(m_hOwnerWnd, &rcOwner)) {
        m_nClientX = rc.left - rcOwner.left - m_lpOwner->m_nExtLeft;
        m_nClientY = rc.top - rcOwner.top - m_lpOwner->m_nExtTop;
    }
}

void cCtrl::Resize(int32_t nWidth, int32_t nHeight)
{
    if (!m_hWnd) return;
    // MoveWindow sets position and size together, so a stale cached position would shift the item.
    UpdatePos();
    MoveWindow(m_hWnd, m_nClientX, m_nClientY, nWidth, nHeight, TRUE);
}

void cCtrl::SetPos(int32_t x, int32_t y)
{
    if (!m_hWnd) return;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdatePos();
}

bool cCtrl::HitTest(POINT pt) const
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) return false;
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

void cCtrl::Show(int32_t bShow)
{
    if (m_hWnd) ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void cCtrl::RemoveStyle(uint32_t nBits)
{
    if (!m_hWnd) return;
    // Widened before the inversion, so the mask keeps the upper half of a 64-bit style value.
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) & ~static_cast<LONG_PTR>(nBits));
}

bool cCtrl::HasStyle(uint32_t nBits) const
{
    if (!m_hWnd) return false;
    return (static_cast<uint32_t>(GetWindowLongPtrA(m_hWnd, GWL_STYLE)) & nBits) == nBits;
}

// An unattached control counts as enabled, because HasStyle returns false for it.
bool cCtrl::IsEnabled() const { return !HasStyle(WS_DISABLED); }

int32_t cCtrl::GetCheck() const
{
    if (!m_hWnd) return 0;
    return static_cast<int32_t>(SendMessageA(m_hWnd, BM_GETCHECK, 0, 0));
}

void cCtrl::SetText(const char* lpText)
{
    if (m_hWnd) SetWindowTextA(m_hWnd, lpText ? lpText : "");
}

void cCtrl::GetText(std::string& str) const
{
    char buf[1024] = "";
    if (m_hWnd) GetWindowTextA(m_hWnd, buf, sizeof buf);
    str = buf;
}

void cCtrl::AppendText(const char* lpText)
{
    std::string str;
    GetText(str);
    str += lpText ? lpText : "";
    SetText(str.c_str());
}

void cCtrl::AppendTextF(const char* lpFormat, ...)
{
    char buf[1024];
    va_list args;
    va_start(args, lpFormat);
    FormatInto(buf, sizeof buf, lpFormat, args);
    va_end(args);
    AppendText(buf);
}

// The leading :: picks the free function; the member of the same name would hide it.
void cCtrl::SetDlgItemString(const std::string& str) { ::SetDlgItemString(m_hOwnerWnd, m_nId, str); }

cCtrlBitmap::~cCtrlBitmap()
{
    m_gsDraw.Release();
    ReleaseWindowSurface();
}

void cCtrlBitmap::ReleaseWindowSurface()
{
    // The context goes back to the window it came from, which need not be the item bound now.
    if (m_gsWindow.m_hDC) ReleaseDC(WindowFromDC(m_gsWindow.m_hDC), m_gsWindow.m_hDC);
    // Null marks the context as returned, so a repeated call does nothing.
    m_gsWindow.m_hDC = nullptr;
}

void cCtrlBitmap::Attach(cDlg* lpOwner, const BITMAPDATA& data)
{
    cCtrl::Attach(lpOwner, CtrlIdOf(data.nId));
    ReleaseWindowSurface();
    if (m_hWnd) m_gsWindow.m_hDC = GetDC(m_hWnd);
    int32_t w = 0, h = 0;
    // Without a full size in the descriptor the item keeps its own, and the drawing surface
    // follows its client area.
    if (data.nWidth && data.nHeight) {
        Resize(data.nWidth, data.nHeight);
        w = data.nWidth;
        h = data.nHeight;
    } else if (m_hWnd) {
        RECT rc;
        ::GetClientRect(m_hWnd, &rc);
        w = rc.right - rc.left;
        h = rc.bottom - rc.top;
    }
    // The old surface goes even when the new size is empty, so no image of a former item remains.
    m_gsDraw.Release();
    if (w > 0 && h > 0) m_gsDraw.Create(w, h, 32, 0);
}

void SetDlgItemString(HWND hDlg, int nId, const std::string& str) { SetDlgItemTextA(hDlg, nId, str.c_str()); }

void GetDlgItemString(HWND hDlg, int nId, std::string& str, int nLimit)
{
    char buf[5120] = "";
    if (nLimit > static_cast<int>(sizeof buf)) nLimit = sizeof buf;
    // The limit counts the terminating zero, so 10 reads at most 9 bytes; zero or less yields an
    // empty string.
    if (nLimit > 0) GetDlgItemTextA(hDlg, nId, buf, nLimit);
    str = buf;
}
