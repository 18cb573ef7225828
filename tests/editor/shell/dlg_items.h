// The in-process dialog tests' reading and changing of a dialog's items by message: clicks (sent,
// or posted when the click opens a nested modal dialog), combo choices that tell the dialog as the
// user's would, and the texts of combo and list rows.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

// The row that closes the Editor's record lists, where a new entry is appended.
inline const std::string kAppendRow(64, '-');

inline void Click(HWND hDlg, int nId) { SendDlgItemMessageA(hDlg, nId, BM_CLICK, 0, 0); }
// A click that opens a nested modal dialog, posted so that the step returns first.
inline void Post(HWND hDlg, int nId) { PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0); }
inline void ChooseRow(HWND hDlg, int nId, int nRow)
{
    SendDlgItemMessageA(hDlg, nId, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}
// An edit's text as the author enters it: put in with the edit focused, then the focus moved on to
// the next control, which commits a value edit (its text brought into its range).
inline void EnterText(HWND hDlg, int nId, const char* lpText)
{
    HWND hEdit = GetDlgItem(hDlg, nId);
    SetFocus(hEdit);
    SetWindowTextA(hEdit, lpText);
    SetFocus(GetNextDlgTabItem(hDlg, hEdit, FALSE));
}
inline bool Enabled(HWND hDlg, int nId) { return IsWindowEnabled(GetDlgItem(hDlg, nId)) != FALSE; }
// The enable states of the items, in order.
inline std::vector<bool> EnabledOf(HWND hDlg, std::initializer_list<int> ids)
{
    std::vector<bool> v;
    for (int nId : ids) v.push_back(Enabled(hDlg, nId));
    return v;
}
// An edit's text put in at once (no focus change: a value edit keeps it as typed).
inline void Type(HWND hDlg, int nId, const char* lpText) { SetDlgItemTextA(hDlg, nId, lpText); }
inline bool Checked(HWND hDlg, int nId) { return IsDlgButtonChecked(hDlg, nId) == BST_CHECKED; }
// Whether the dialog shows the item: its own visibility style, which does not wait for the dialog
// itself to be on screen (a loaded machine can run a step before the modal loop shows it).
inline bool Visible(HWND hDlg, int nId) { return (GetWindowLongA(GetDlgItem(hDlg, nId), GWL_STYLE) & WS_VISIBLE) != 0; }

// What fnRead reads from the screen while the dialog stands above every other window and has been
// drawn again by fnDraw: tests that run at the same time share the screen, and a covered part of a
// window reads as CLR_INVALID or as what covered it.
template <class DRAW, class READ>
auto ReadOnTop(HWND hDlg, DRAW fnDraw, READ fnRead) -> decltype(fnRead())
{
    const UINT nFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(hDlg, HWND_TOPMOST, 0, 0, 0, 0, nFlags);
    RedrawWindow(hDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    fnDraw();
    GdiFlush();
    auto result = fnRead();
    SetWindowPos(hDlg, HWND_NOTOPMOST, 0, 0, 0, 0, nFlags);
    return result;
}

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
