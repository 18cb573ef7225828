// The Editor's file dialogs answered from the test process as an author answers them: the name
// typed into the dialog's name box, then Enter (or Escape to cancel).
#pragma once
#include "tests/editor/shell/main/real_input.h"
#include "tests/support/editor_driver.h"

#include <dlgs.h>
#include <windows.h>

#include <string>

// The visible dialog of the process with that title; null when none came in time (nMs on a quiet
// machine).
inline HWND WaitForFileDialog(DWORD nPid, const char* lpTitle, DWORD nMs = kTimeoutMs,
                              const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    HWND hFound = nullptr;
    WaitFor(
        (std::string("the file dialog ") + lpTitle).c_str(),
        [&] {
            for (HWND h : ProcessWindows(nPid, "#32770"))
                if (IsWindowVisible(h) && WindowText(h) == lpTitle) {
                    hFound = h;
                    return true;
                }
            return false;
        },
        nMs, lpFile, nLine);
    return hFound;
}

// The dialog's name box: the explorer-style combo box, or the plain edit.
inline HWND FileNameBox(HWND hDlg)
{
    HWND h = GetDlgItem(hDlg, cmb13);
    return h ? h : GetDlgItem(hDlg, edt1);
}

// The text of the name box.
inline std::string FileNameText(HWND hDlg) { return ControlText(FileNameBox(hDlg)); }
// The file type the dialog shows (its filter's description).
inline std::string FileTypeText(HWND hDlg) { return ControlText(GetDlgItem(hDlg, cmb1)); }

// The name typed into the emptied name box, then Enter; true when the dialog went away (false
// also when it never came to the front for the keys).
inline bool TypeIntoFileDialog(HWND hDlg, const std::string& name, const char* lpFile = __builtin_FILE(),
                               int nLine = __builtin_LINE())
{
    if (!BringToFront(hDlg, kTimeoutMs, lpFile, nLine)) return false;
    SendMessageA(FileNameBox(hDlg), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    TypeText(name);
    PressKey(VK_RETURN);
    return WaitGone(hDlg, kTimeoutMs, lpFile, nLine);
}

// Escape: the dialog cancelled (false when it stays, or never came to the front for the key).
inline bool CancelFileDialog(HWND hDlg, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    if (!BringToFront(hDlg, kTimeoutMs, lpFile, nLine)) return false;
    PressKey(VK_ESCAPE);
    return WaitGone(hDlg, kTimeoutMs, lpFile, nLine);
}
