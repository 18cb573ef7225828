// The in-process dialog tests' reading and changing of a dialog's items by message: clicks (sent,
// or posted when the click opens a nested modal dialog), combo choices that tell the dialog as the
// user's would, and the texts of combo and list rows.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

inline void Click(HWND hDlg, int nId) { SendDlgItemMessageA(hDlg, nId, BM_CLICK, 0, 0); }
// A click that opens a nested modal dialog, posted so that the step returns first.
inline void Post(HWND hDlg, int nId) { PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0); }
inline void ChooseRow(HWND hDlg, int nId, int nRow)
{
    SendDlgItemMessageA(hDlg, nId, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}
inline bool Enabled(HWND hDlg, int nId) { return IsWindowEnabled(GetDlgItem(hDlg, nId)) != FALSE; }

// The selected row's text; "" without a selection.
inline std::string ComboText(HWND hDlg, int nId)
{
    const LRESULT nRow = SendDlgItemMessageA(hDlg, nId, CB_GETCURSEL, 0, 0);
    if (nRow < 0) return "";
    char sz[256] = "";
    SendDlgItemMessageA(hDlg, nId, CB_GETLBTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(sz));
    return sz;
}
inline std::vector<std::string> ComboRows(HWND hDlg, int nId)
{
    std::vector<std::string> rows;
    const int nCount = static_cast<int>(SendDlgItemMessageA(hDlg, nId, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; i++) {
        char sz[256] = "";
        SendDlgItemMessageA(hDlg, nId, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        rows.emplace_back(sz);
    }
    return rows;
}
inline std::vector<std::string> ListRows(HWND hDlg, int nId)
{
    std::vector<std::string> rows;
    const int nCount = static_cast<int>(SendDlgItemMessageA(hDlg, nId, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; i++) {
        char sz[512] = "";
        SendDlgItemMessageA(hDlg, nId, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        rows.emplace_back(sz);
    }
    return rows;
}

// The window of the class's live instance once it has initialised; null otherwise.
template <class DLG>
HWND OpenWnd()
{
    const DLG* d = DLG::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}
