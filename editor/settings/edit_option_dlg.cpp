/*
 * Runs the option dialog modally through one global pointer. RunEditOptionDlg creates the object,
 * DoModal returns the value a handler gave to Close, and the object is deleted afterwards.
 */
#include "editor/settings/edit_option_dlg.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"

#include <new>

cEditOptionDlg* g_lpEditOptionDlg = nullptr;

cEditOptionDlg::cEditOptionDlg(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_EDIT_OPTION, lpOwner, WNDKIND_MODELESS, lpWndList)
{
}

void cEditOptionDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    UpdateControls();
    m_bInitialized = 1;
}

void cEditOptionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    // Other notifications carry the same control id in the low word, so without this test they
    // could end the dialog too.
    if (HIWORD(wParam) != BN_CLICKED) return;
    switch (LOWORD(wParam)) {
    case IDC_EDIT_OPTION_OK:
        ReadControls();
        Close(1);
        break;
    case IDC_EDIT_OPTION_CANCEL:
        Close(0);
        break;
    }
}

LRESULT cEditOptionDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return nResult ? 1 : 0;
}

int RunEditOptionDlg(cWnd* lpOwner, cWndList* lpWndList)
{
    SafeDelete(g_lpEditOptionDlg);
    // The nothrow form returns null when memory runs out, which the check below needs; plain new
    // would throw instead.
    g_lpEditOptionDlg = new (std::nothrow) cEditOptionDlg(lpOwner, lpWndList);
    if (!g_lpEditOptionDlg) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR nResult = g_lpEditOptionDlg->DoModal(DLG_DISABLE_OTHERS);
    SafeDelete(g_lpEditOptionDlg);
    // Anything but 1, such as the 0 from Cancel or the close box, counts as cancelled.
    return nResult == 1 ? 1 : 0;
}
