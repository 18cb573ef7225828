/*
 * Runs a set of dialogs as the pages of one modeless property sheet. Create prepares the page
 * objects, makes a platform page for each, opens the sheet and then hands its window to the pages;
 * the other methods work on that window and mostly do nothing without it. The destructor takes the
 * sheet out of the window list.
 */
#include "base/ui/prop_sheet.h"

#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"

#include <new>

cPropSheet::cPropSheet(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList)
    : m_nMode(nMode), m_lpOwner(lpOwner), m_lpWndList(lpWndList)
{
    m_hOwnerWnd = lpOwner ? lpOwner->m_hWnd : nullptr;
}

cPropSheet::~cPropSheet()
{
    // Only the array is freed here; the platform destroys the pages along with their sheet.
    delete[] m_lpPageHandles;
    m_lpPageHandles = nullptr;
    if (!m_lpWndList || !m_lpWndList->RemoveSheet(m_lpRegistryKey)) ErrorBox("ウインドウの破棄に失敗！");
    m_vPages.clear();
}

bool cPropSheet::CreateTitled(const char* lpTitle)
{
    Create();
    if (m_hSheetWnd) SetWindowTextA(m_hSheetWnd, lpTitle);
    return m_hSheetWnd != nullptr;
}

void cPropSheet::Create()
{
    // The pages are set up first because PropertySheetA already creates the start page's dialog
    // before it returns.
    m_nMode = 1;
    for (cDlg* lpPage : m_vPages) {
        lpPage->m_bModeless = 1;
        lpPage->m_lpSheet = this;
        lpPage->m_lpParentClass = m_lpOwner;
    }
    HINSTANCE hInstance = nullptr;
    if (m_hOwnerWnd) hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(m_hOwnerWnd, GWLP_HINSTANCE));
    if (!hInstance) hInstance = GetModuleHandleA(nullptr);

    delete[] m_lpPageHandles;
    // An empty page list still gets one element, so a null pointer can only mean that memory ran
    // out.
    m_lpPageHandles = new (std::nothrow) HPROPSHEETPAGE[m_vPages.size() ? m_vPages.size() : 1];
    if (!m_lpPageHandles) {
        OutOfMemory();
        return;
    }
    for (size_t i = 0; i < m_vPages.size(); i++) {
        PROPSHEETPAGEA psp = {};
        psp.dwSize = sizeof psp;
        psp.dwFlags = PSP_DEFAULT;
        psp.hInstance = hInstance;
        psp.pszTemplate = MAKEINTRESOURCEA(m_vPages[static_cast<int32_t>(i)]->m_nResourceId);
        psp.pfnDlgProc = m_vPages[static_cast<int32_t>(i)]->GetDlgProc();
        // The platform hands this structure to the page's dialog procedure at initialisation,
        // which is how the procedure can reach its cDlg object.
        psp.lParam = reinterpret_cast<LPARAM>(m_vPages[static_cast<int32_t>(i)]);
        m_lpPageHandles[i] = CreatePropertySheetPageA(&psp);
    }
    PROPSHEETHEADERA psh = {};
    psh.dwSize = sizeof psh;
    psh.dwFlags = PSH_USECALLBACK | PSH_MODELESS;
    psh.hwndParent = m_hOwnerWnd;
    psh.hInstance = hInstance;
    psh.nPages = static_cast<UINT>(m_vPages.size());
    psh.phpage = m_lpPageHandles;
    psh.nStartPage = 0;
    psh.pfnCallback = PropSheetCallback;
    INT_PTR nSheet = PropertySheetA(&psh);
    // A modeless sheet returns its window handle at once; 0 and -1 both mean failure.
    HWND hSheet = nSheet > 0 ? reinterpret_cast<HWND>(nSheet) : nullptr;
    if (!hSheet || !IsWindow(hSheet)) {
        ErrorBox("ウインドウの生成に失敗！");
        // The close request is posted, not sent, so the owner handles it only after this function
        // has returned to the message loop.
        if (m_hOwnerWnd) PostMessageA(m_hOwnerWnd, WM_CLOSE, 0, 0);
        return;
    }
    m_hSheetWnd = hSheet;
    // The pages learn the sheet's window only now, so a page initialised during the call above
    // does not have it yet.
    for (cDlg* lpPage : m_vPages) lpPage->m_hSheetWnd = hSheet;
}

void cPropSheet::Destroy()
{
    // Create sets mode 1. Clearing the handle turns a second call, and later selection or style
    // calls, into no-ops.
    if (m_nMode == 1 && m_hSheetWnd) {
        DestroyWindow(m_hSheetWnd);
        m_hSheetWnd = nullptr;
    }
}

void cPropSheet::SetCurSel(int32_t nPage)
{
    if (m_hSheetWnd) SendMessageA(m_hSheetWnd, PSM_SETCURSEL, static_cast<WPARAM>(nPage), static_cast<LPARAM>(-1));
}

int32_t cPropSheet::GetCurSel() const
{
    if (!m_hSheetWnd) return -1;
    // The sheet's tab control knows the selected index, so it is asked; -1 stands for no sheet, no
    // tab control or no selection.
    HWND hTab = reinterpret_cast<HWND>(SendMessageA(m_hSheetWnd, PSM_GETTABCONTROL, 0, 0));
    return hTab ? static_cast<int32_t>(SendMessageA(hTab, TCM_GETCURSEL, 0, 0)) : -1;
}

void cPropSheet::RefreshCurrentPage() { m_vPages[GetCurSel()]->Redraw(); }

void cPropSheet::AddStyle(uint32_t nBits)
{
    if (m_hSheetWnd)
        SetWindowLongPtrA(m_hSheetWnd, GWL_STYLE, GetWindowLongPtrA(m_hSheetWnd, GWL_STYLE) | static_cast<LONG_PTR>(nBits));
}

void cPropSheet::RemoveStyle(uint32_t nBits)
{
    if (m_hSheetWnd)
        SetWindowLongPtrA(m_hSheetWnd, GWL_STYLE,
                          GetWindowLongPtrA(m_hSheetWnd, GWL_STYLE) & ~static_cast<LONG_PTR>(nBits));
}

int CALLBACK PropSheetCallback(HWND hWnd, UINT nMsg, LPARAM lParam)
{
    // Dropping this style removes the question-mark button from the title bar.
    if (nMsg == PSCB_INITIALIZED)
        SetWindowLongPtrA(hWnd, GWL_EXSTYLE,
                          GetWindowLongPtrA(hWnd, GWL_EXSTYLE) & ~static_cast<LONG_PTR>(WS_EX_CONTEXTHELP));
    return 0;
}

void NotifyPageChanged(const cDlg& page)
{
    if (!page.m_hWnd) return;
    // Falls back to the parent window for a page that has not been given the sheet's handle yet,
    // as during its initialisation.
    HWND hSheet = page.m_hSheetWnd ? page.m_hSheetWnd : GetParent(page.m_hWnd);
    if (hSheet) SendMessageA(hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(page.m_hWnd), 0);
}
