// The platform's open and save dialogs. Both leave the current folder (the project folder)
// unchanged, so callers make the chosen full paths project-relative with MakeRelativePath. Filters
// are the platform's double-terminated lists: build them with MakeFileFilter (base/file_dialog_text.h).
#pragma once
#include <windows.h>

#include <list>
#include <string>

// What the program does around each file dialog: the Game prepares its full-screen display. The
// defaults (null) do nothing, which is right for the Editor.
struct FILEDIALOGDISPLAY {
    // Before each dialog; true when the dialog is to run with the empty OpenFileHookProc.
    bool (*pfnBefore)();
    // After each dialog, whether it was confirmed or cancelled.
    void (*pfnAfter)();
};
extern FILEDIALOGDISPLAY g_FileDialogDisplay;

// Clears the buffer (nSize bytes) and shows the open dialog for existing files (several with
// bMultiSelect). 0 when cancelled or failed; 1 with the platform's answer in the buffer and, when
// lpFiles is given, one full path per chosen file appended to it.
int OpenFileDialog(HWND hOwner, char* lpBuffer, DWORD nSize, const char* lpInitialFolder, const char* lpTitle,
                   const char* lpFilter, const char* lpDefExt, int bMultiSelect, std::list<std::string>* lpFiles);
// The empty hook procedure the dialogs run with over an 8-bit full-screen display.
UINT_PTR CALLBACK OpenFileHookProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Shows the save dialog (asking before an existing file is replaced). lpBuffer (PATH_BUF bytes)
// holds the proposed name when bKeepName is set, otherwise it is cleared first. 1 with the chosen
// full path in the buffer, 0 when cancelled.
int SaveFileDialog(HWND hOwner, char* lpBuffer, const char* lpInitialFolder, const char* lpTitle,
                   const char* lpFilter, const char* lpDefExt, int bKeepName);
// Shows the platform's folder browser, limited to file-system folders and opening at the full
// path of lpStartFolder (a project path or a full path). 1 with the chosen folder's full path in
// lpBuffer (PATH_BUF bytes), 0 when cancelled (the buffer then empty).
int BrowseFolderDialog(HWND hOwner, char* lpBuffer, const char* lpStartFolder, const char* lpTitle);
// The browser's callback: on initialisation selects the start folder (lpData: its full path).
int CALLBACK BrowseFolderCallback(HWND hWnd, UINT nMsg, LPARAM lParam, LPARAM lpData);
