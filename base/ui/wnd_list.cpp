/*
 * Keeps the registry of framework windows and property sheets and offers incoming messages to
 * them. It holds plain pointers to the windows, so an entry must be removed before its object
 * goes. PreTranslateMessage tries accelerators, ended sheets and dialog navigation in turn and
 * stops at the first that reports success. The bulk operations run through ForEachWindow;
 * HideShown and DisableEnabled return the handles they changed, and ShowAgain and EnableAgain take
 * such a list to undo just that.
 */
#include "base/ui/wnd_list.h"

#include <algorithm>

void cWndList::AddWnd(cWnd* lpWnd) { m_cgWnd.push_back(lpWnd); }

bool cWndList::RemoveWnd(cWnd* lpWnd)
{
    auto it = std::find(m_cgWnd.begin(), m_cgWnd.end(), lpWnd);
    if (it == m_cgWnd.end()) return false;
    // AddWnd does not check for duplicates, and only the first match goes: a window added twice
    // stays listed once.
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
            // Erasing invalidates the iterator, so the loop must end here.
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
            // The list has changed under the loop, so it cannot go on; another ended sheet waits
            // for the next call.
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
            // A page counts as active when its sheet is the active window and the page is the
            // current one.
            bool bActive = lpWnd->m_nKind == WNDKIND_PAGE
                               ? lpWnd->m_hSheetWnd && GetActiveWindow() == lpWnd->m_hSheetWnd && lpWnd->IsActive()
                               : lpWnd->m_hWnd && GetActiveWindow() == lpWnd->m_hWnd;
            bool bTarget = (bActive && a.hTarget == lpWnd->m_hWnd) ||
                           (a.hTarget && a.hTarget != lpWnd->m_hWnd && GetFocus() == a.hTarget);
            // Even when a focused control is the target, the resulting command goes to the
            // registered window.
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
    // 0 leaves the message to the caller for normal handling.
    return 0;
}

namespace {

bool WndStyleHas(HWND hWnd, LONG_PTR nBits) { return (GetWindowLongPtrA(hWnd, GWL_STYLE) & nBits) != 0; }

bool IsListedWnd(const std::vector<HWND>& vWnds, HWND hWnd)
{
    return std::find(vWnds.begin(), vWnds.end(), hWnd) != vWnds.end();
}

// Shows or hides a registered window or sheet.
void ShowRegistered(HWND hWnd, cWnd* lpWnd, int32_t bShow)
{
    if (lpWnd)
        lpWnd->Show(bShow);
    else
        ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
}

// Enables or disables (WS_DISABLED) a registered window or sheet.
void EnableRegistered(HWND hWnd, cWnd* lpWnd, int32_t bEnable)
{
    // Going through the object also refreshes its cached style and layout; a sheet has no cWnd, so
    // its style is changed directly.
    if (lpWnd) {
        lpWnd->Enable(bEnable);
        return;
    }
    const LONG_PTR nStyle = GetWindowLongPtrA(hWnd, GWL_STYLE);
    SetWindowLongPtrA(hWnd, GWL_STYLE, bEnable ? (nStyle & ~static_cast<LONG_PTR>(WS_DISABLED))
                                               : (nStyle | static_cast<LONG_PTR>(WS_DISABLED)));
}

}  // namespace

// Entries without a window are passed over, and sheets arrive with a null cWnd. The callback must
// not remove entries, since both lists are being walked.
template <class F>
void cWndList::ForEachWindow(F fnChange)
{
    for (cWnd* lpWnd : m_cgWnd)
        if (lpWnd->m_hWnd) fnChange(lpWnd->m_hWnd, lpWnd);
    for (const SHEETENTRY& e : m_cgSheet)
        if (HWND hSheet = e.pfnGetWnd(e.lpSheet)) fnChange(hSheet, static_cast<cWnd*>(nullptr));
}

void cWndList::ShowAll(int32_t bShow)
{
    ForEachWindow([bShow](HWND hWnd, cWnd* lpWnd) { ShowRegistered(hWnd, lpWnd, bShow); });
}

void cWndList::EnableAll(int32_t bEnable)
{
    ForEachWindow([bEnable](HWND hWnd, cWnd* lpWnd) { EnableRegistered(hWnd, lpWnd, bEnable); });
}

std::vector<HWND> cWndList::HideShown()
{
    std::vector<HWND> vHidden;
    ForEachWindow([&vHidden](HWND hWnd, cWnd* lpWnd) {
        // A window that was already hidden stays out of the result, so ShowAgain will not bring it
        // up.
        if (!WndStyleHas(hWnd, WS_VISIBLE)) return;
        ShowRegistered(hWnd, lpWnd, 0);
        vHidden.push_back(hWnd);
    });
    return vHidden;
}

void cWndList::ShowAgain(const std::vector<HWND>& vWnds)
{
    ForEachWindow([&vWnds](HWND hWnd, cWnd* lpWnd) {
        // The registry is walked, not the saved handles, so a window that has left it in the
        // meantime is not touched.
        if (IsListedWnd(vWnds, hWnd)) ShowRegistered(hWnd, lpWnd, 1);
    });
}

std::vector<HWND> cWndList::DisableEnabled()
{
    std::vector<HWND> vDisabled;
    ForEachWindow([&vDisabled](HWND hWnd, cWnd* lpWnd) {
        // Leaving out windows already disabled lets such pairs nest: an inner call finds nothing
        // to disable, returns an empty list, and its EnableAgain changes nothing.
        if (WndStyleHas(hWnd, WS_DISABLED)) return;
        EnableRegistered(hWnd, lpWnd, 0);
        vDisabled.push_back(hWnd);
    });
    return vDisabled;
}

void cWndList::EnableAgain(const std::vector<HWND>& vWnds)
{
    ForEachWindow([&vWnds](HWND hWnd, cWnd* lpWnd) {
        if (IsListedWnd(vWnds, hWnd)) EnableRegistered(hWnd, lpWnd, 1);
    });
}
