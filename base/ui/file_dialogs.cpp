/*
 * Shows the platform's open, save and folder dialogs and turns each outcome into 1 for a choice or
 * 0 for none. The open and save functions take their common settings from Describe, add their own
 * flags and run through RunDialog, which puts the display callbacks around the call. The folder
 * browser uses the shell instead and does not call those callbacks. In all three the caller's
 * buffer receives the chosen path.
 */
#include "base/ui/file_dialogs.h"

#include "base/file_dialog_text.h"
#include "base/fs.h"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include "base/paths.h"

#include <cstring>

FILEDIALOGDISPLAY g_FileDialogDisplay = {nullptr, nullptr};

namespace {

// The structure only borrows the pointers passed in, so the buffer and strings must stay valid
// until the dialog has returned.
OPENFILENAMEA Describe(HWND hOwner, char* lpBuffer, DWORD nSize, const char* lpInitialFolder, const char* lpTitle,
                       const char* lpFilter, const char* lpDefExt)
{
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = hOwner;
    ofn.lpstrFilter = lpFilter;
    ofn.lpstrFile = lpBuffer;
    ofn.nMaxFile = nSize;
    ofn.lpstrFileTitle = nullptr;  // no title buffer: the full path is all the callers use
    // The platform ignores this size while lpstrFileTitle is null.
    ofn.nMaxFileTitle = PATH_BUF;
    ofn.lpstrInitialDir = lpInitialFolder;
    ofn.lpstrTitle = lpTitle;
    ofn.lpstrDefExt = lpDefExt;
    ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    return ofn;
}

// Runs the dialog between the display's preparation and its restoration.
BOOL RunDialog(OPENFILENAMEA& ofn, BOOL(WINAPI* pfnDialog)(OPENFILENAMEA*))
{
    // A null pfnBefore or a false result leaves the hook off. pfnAfter runs in either case, so it
    // must not assume that the hook was used.
    if (g_FileDialogDisplay.pfnBefore && g_FileDialogDisplay.pfnBefore()) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = OpenFileHookProc;
    }
    const BOOL bChosen = pfnDialog(&ofn);
    if (g_FileDialogDisplay.pfnAfter) g_FileDialogDisplay.pfnAfter();
    return bChosen;
}

}  // namespace

// Returning 0 leaves each message to the dialog's own processing.
UINT_PTR CALLBACK OpenFileHookProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

int OpenFileDialog(HWND hOwner, char* lpBuffer, DWORD nSize, const char* lpInitialFolder, const char* lpTitle,
                   const char* lpFilter, const char* lpDefExt, int bMultiSelect, std::list<std::string>* lpFiles)
{
    if (!lpBuffer || nSize == 0) return 0;
    // The platform reads a non-empty buffer as the proposed file name, so stale contents would
    // show up in the dialog.
    std::memset(lpBuffer, 0, nSize);
    OPENFILENAMEA ofn = Describe(hOwner, lpBuffer, nSize, lpInitialFolder, lpTitle, lpFilter, lpDefExt);
    ofn.Flags |= OFN_FILEMUSTEXIST;
    if (bMultiSelect) ofn.Flags |= OFN_ALLOWMULTISELECT;
    // Failure ends here as well as cancelling, so lpFiles is left untouched in both cases.
    if (!RunDialog(ofn, GetOpenFileNameA)) return 0;
    if (lpFiles) ReadFileDialogAnswer(lpBuffer, nSize, *lpFiles);
    return 1;
}

int SaveFileDialog(HWND hOwner, char* lpBuffer, const char* lpInitialFolder, const char* lpTitle,
                   const char* lpFilter, const char* lpDefExt, int bKeepName)
{
    if (!lpBuffer) return 0;
    if (!bKeepName) std::memset(lpBuffer, 0, PATH_BUF);
    // A kept name may fill the whole buffer; the forced zero bounds it before the dialog reads it.
    lpBuffer[PATH_BUF - 1] = '\0';
    OPENFILENAMEA ofn = Describe(hOwner, lpBuffer, PATH_BUF, lpInitialFolder, lpTitle, lpFilter, lpDefExt);
    ofn.Flags |= OFN_OVERWRITEPROMPT;
    return RunDialog(ofn, GetSaveFileNameA) ? 1 : 0;
}
int CALLBACK BrowseFolderCallback(HWND hWnd, UINT nMsg, LPARAM, LPARAM lpData)
{
    // TRUE says that lpData is a path string; FALSE would mean an item list.
    if (nMsg == BFFM_INITIALIZED && lpData) SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, lpData);
    return 0;
}

int BrowseFolderDialog(HWND hOwner, char* lpBuffer, const char* lpStartFolder, const char* lpTitle)
{
    if (!lpBuffer) return 0;
    std::memset(lpBuffer, 0, PATH_BUF);
    // The callback reads this array while the browser is open, so it has to live until
    // SHBrowseForFolderA returns. It starts zeroed and at most PATH_BUF - 1 bytes are copied,
    // which keeps it terminated.
    char szStart[PATH_BUF] = "";
    if (lpStartFolder) {
        std::strncpy(szStart, lpStartFolder, PATH_BUF - 1);
        MakeFullPath(szStart);
    }
    BROWSEINFOA info = {};
    info.hwndOwner = hOwner;
    // The browser writes only the folder's display name here; SHGetPathFromIDListA later replaces
    // it with the full path. The failure branches empty the buffer so that this name is not taken
    // for a path.
    info.pszDisplayName = lpBuffer;
    info.lpszTitle = lpTitle;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = BrowseFolderCallback;
    info.lParam = reinterpret_cast<LPARAM>(szStart);
    PIDLIST_ABSOLUTE lpItem = SHBrowseForFolderA(&info);
    if (!lpItem) {
        lpBuffer[0] = '\0';
        return 0;
    }
    const BOOL bPath = SHGetPathFromIDListA(lpItem, lpBuffer);
    // The caller owns the returned item list, so it is freed before the conversion result is
    // tested.
    CoTaskMemFree(lpItem);
    if (!bPath) {
        lpBuffer[0] = '\0';
        return 0;
    }
    return 1;
}
