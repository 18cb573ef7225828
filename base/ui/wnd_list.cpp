#include "base/ui/wnd_list.h"

#include <algorithm>

void cWndList::AddWnd(cWnd* lpWnd) { m_cgWnd.push_back(lpWnd); }

bool cWndList::RemoveWnd(cWnd* lpWnd)
{
    auto it = std::find(m_cgWnd.begin(), m_cgWnd.end(), lpWnd);
    if (it == m_cgWnd.end()) return false;
    m_cgWnd.erase(it);
    return true;
}

bool cWndList::HasWnd(const cWnd* lpWnd) const
{
    return std::find(m_cgWnd.begin(), m_cgWnd.end(), lpWnd) != m_cgWnd.end();
}

bool cWndList::RemoveSheet(const void* lpSheet)
{
    for (auto it = m_cgSheet.begin(); it != m_cgSheet.end(); ++it) {
        if (it->lpSheet == lpSheet) {
            m_cgSheet.erase(it);
            return true;
        }
    }
    return false;
}

int cWndList::DestroyEndedSheet()
{
    // A sheet closed with OK or Cancel reports no current page.
    for (const SHEETENTRY& e : m_cgSheet) {
        HWND hSheet = e.pfnGetWnd(e.lpSheet);
        if (hSheet && !SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) {
            // The sheet's destructor removes its entry; copy what is still needed first.
            SHEETENTRY entry = e;
            DestroyWindow(hSheet);
            entry.pfnDelete(entry.lplpOwnerPtr);
            return 1;
        }
    }
    return 0;
}

int cWndList::PreTranslateMessage(MSG* lpMsg)
{
    // 1. Accelerators of the active window, or of a control of it that has the focus.
    for (cWnd* lpWnd : m_cgWnd) {
        for (const ACCELENTRY& a : lpWnd->m_cgAccel) {
            if (!a.hAccel) continue;
            bool bActive = lpWnd->m_nKind == WNDKIND_PAGE
                               ? lpWnd->m_hSheetWnd && GetActiveWindow() == lpWnd->m_hSheetWnd && lpWnd->IsActive()
                               : lpWnd->m_hWnd && GetActiveWindow() == lpWnd->m_hWnd;
            bool bTarget = (bActive && a.hTarget == lpWnd->m_hWnd) ||
                           (a.hTarget && a.hTarget != lpWnd->m_hWnd && GetFocus() == a.hTarget);
            if (bTarget && lpWnd->m_hWnd && TranslateAcceleratorA(lpWnd->m_hWnd, a.hAccel, lpMsg)) return 1;
        }
    }
    // 2. A sheet closed with OK or Cancel goes now.
    if (DestroyEndedSheet()) return 1;
    // 3. Dialog navigation of the registered windows.
    for (cWnd* lpWnd : m_cgWnd)
        if (lpWnd->m_hWnd && IsDialogMessageA(lpWnd->m_hWnd, lpMsg)) return 1;
    // 4. The sheets' own dialog-message test.
    for (const SHEETENTRY& e : m_cgSheet) {
        HWND hSheet = e.pfnGetWnd(e.lpSheet);
        if (hSheet && SendMessageA(hSheet, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(lpMsg))) return 1;
    }
    return 0;
}

void cWndList::ShowAll(int32_t bShow)
{
    for (cWnd* lpWnd : m_cgWnd) lpWnd->Show(bShow);
    for (const SHEETENTRY& e : m_cgSheet) {
        HWND hSheet = e.pfnGetWnd(e.lpSheet);
        if (hSheet) ShowWindow(hSheet, bShow ? SW_SHOW : SW_HIDE);
    }
}

void cWndList::EnableAll(int32_t bEnable)
{
    for (cWnd* lpWnd : m_cgWnd) lpWnd->Enable(bEnable);
    for (const SHEETENTRY& e : m_cgSheet) {
        HWND hSheet = e.pfnGetWnd(e.lpSheet);
        if (!hSheet) continue;
        LONG_PTR nStyle = GetWindowLongPtrA(hSheet, GWL_STYLE);
        SetWindowLongPtrA(hSheet, GWL_STYLE, bEnable ? (nStyle & ~static_cast<LONG_PTR>(WS_DISABLED))
                                                     : (nStyle | static_cast<LONG_PTR>(WS_DISABLED)));
    }
}
