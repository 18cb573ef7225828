/*
 * Gives each command and message to the base class first, then ends the dialog: 1 for OK, 0 for
 * cancel or the close box.
 */
#include "editor/shell/small_dlg.h"

#include "editor/shell/input_dlg_ids.h"

void cSmallDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_INPUT_OK:
        // Read before closing, so the bound values are ready when the caller gets 1.
        ReadControls();
        Close(1);
        break;
    case IDC_INPUT_CANCEL:
        Close(0);
        break;
    }
}

LRESULT cSmallDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return nResult ? 1 : 0;
}

void cSmallDlg::SetCaption(const std::string& strCaption)
{
    if (m_hWnd) SetWindowTextA(m_hWnd, strCaption.c_str());
}
