// The file choosers of the game window's requests: the base library's open and save dialogs
// (which the screen's binding shows over the full-screen display), owned by the window, or a
// test's answer. Filters are made with MakeFileFilter (base/file_dialog_text.h).
#pragma once
#include "base/file_dialog_text.h"

#include <windows.h>

#include <string>

// The open dialog for an existing file; lpPath (PATH_BUF bytes) receives the full path. false
// when cancelled.
bool ChooseOpenFile(HWND hOwner, char* lpPath, const char* lpFolder, const char* lpTitle, const char* lpFilter,
                    const char* lpDefExt);
// The save dialog, proposing the file name in lpPath (PATH_BUF bytes, "" for none), which
// receives the chosen full path; false when cancelled.
bool ChooseSaveFile(HWND hOwner, char* lpPath, const char* lpFolder, const char* lpTitle, const char* lpFilter,
                    const char* lpDefExt);

// A test's answer to the next file chooser: its path, taken instead of showing the dialog (then
// emptied); empty: the dialogs are shown.
extern std::string g_strChooserAnswer;
