/*
 * Drives one scroll bar through the Win32 scroll functions, either a dialog item or the standard
 * bar of another window; BarWnd and BarKind pick the target of each call. Attach comes first,
 * storing the descriptor, setting range and page and hooking the item's window procedure. The
 * position lives in the platform's bar and not in the object, so GetPos asks for it and the
 * relative moves build on the answer.
 */
#include "base/ui/scroll_bar.h"

namespace {
const char kScrollProp[] = "CTRL_SCROLL_CLASS";
}

void cScrollBar::Attach(cDlg* lpOwner, const SCROLLBARDATA& data)
{
    cCtrl::Attach(lpOwner, CtrlIdOf(data.nId));
    m_lpTargetWnd = data.lpTargetWnd;
    m_nBar = data.nBar;
    m_nValue4 = data.nValue4;
    m_nMin = data.nMin;
    m_nMax = data.nMax;
    m_nPage = data.nPage;
    m_bRedraw = data.bRedraw;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = m_nMin;
    si.nMax = m_nMax;
    si.nPage = static_cast<UINT>(m_nPage);
    // SIF_POS is not in the mask, so no new position is given here.
    if (BarWnd()) SetScrollInfo(BarWnd(), BarKind(), &si, m_bRedraw ? TRUE : FALSE);
    // The item is subclassed once; its destruction puts the procedure back and clears the saved
    // one, so that the next window of the same dialog is subclassed again.
    if (m_hWnd && !m_lpSavedProc) {
        // The property is set before the procedure is swapped, because ScrollBarSubclassProc finds
        // its object through it.
        SetPropA(m_hWnd, kScrollProp, this);
        m_lpSavedProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ScrollBarSubclassProc)));
    }
}

int32_t cScrollBar::ScrollBy(int32_t nDelta)
{
    SetPos(GetPos() + nDelta);
    return GetPos();
}

bool cScrollBar::AddPos(int32_t nDelta)
{
    int32_t nOld = GetPos();
    SetPos(nOld + nDelta);
    // At the end of the range the clamped position equals the old one, which gives false.
    return GetPos() != nOld;
}

void cScrollBar::SetPos(int32_t nPos)
{
    if (BarWnd()) SetScrollPos(BarWnd(), BarKind(), nPos, TRUE);
}

int32_t cScrollBar::GetPos() const { return BarWnd() ? GetScrollPos(BarWnd(), BarKind()) : 0; }

void cScrollBar::SetRange(int32_t nMin, int32_t nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    if (BarWnd()) SetScrollRange(BarWnd(), BarKind(), nMin, nMax, TRUE);
}

void cScrollBar::SetPage(int32_t nPage)
{
    m_nPage = nPage;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_PAGE;
    si.nPage = static_cast<UINT>(nPage);
    if (BarWnd()) SetScrollInfo(BarWnd(), BarKind(), &si, TRUE);
}

LRESULT CALLBACK ScrollBarSubclassProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    cScrollBar* lpBar = static_cast<cScrollBar*>(GetPropA(hWnd, kScrollProp));
    WNDPROC lpSaved = lpBar ? lpBar->m_lpSavedProc : nullptr;
    if (!lpSaved) return DefWindowProcA(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_RBUTTONUP:
        return 0;
    case WM_DESTROY:
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(lpSaved));
        RemovePropA(hWnd, kScrollProp);
        lpBar->m_lpSavedProc = nullptr;
        break;
    }
    // The local copy still holds the procedure after WM_DESTROY cleared the field.
    return CallWindowProcA(lpSaved, hWnd, nMsg, wParam, lParam);
}
