#include "game/shell/file_choosers_win.h"

#include "base/fs.h"
#include "base/strings.h"
#include "game/media/msgbox_fullscreen.h"

#include <commdlg.h>

std::string g_strChooserAnswer;

namespace {

// The test's answer, when there is one.
bool TakeAnswer(char* lpPath)
{
    if (g_strChooserAnswer.empty()) return false;
    CopyInto(lpPath, PATH_BUF, g_strChooserAnswer.c_str());
    g_strChooserAnswer.clear();
    return true;
}

OPENFILENAMEA Chooser(HWND hOwner, char* lpPath, const char* lpFolder, const char* lpTitle, const char* lpFilter,
                      const char* lpDefExt)
{
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = hOwner;
    ofn.lpstrFilter = lpFilter;
    ofn.lpstrFile = lpPath;
    ofn.nMaxFile = PATH_BUF;
    ofn.lpstrInitialDir = lpFolder;
    ofn.lpstrTitle = lpTitle;
    ofn.lpstrDefExt = lpDefExt;
    ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    return ofn;
}

}  // namespace

bool ChooseOpenFile(HWND hOwner, char* lpPath, const char* lpFolder, const char* lpTitle, const char* lpFilter,
                    const char* lpDefExt)
{
    if (TakeAnswer(lpPath)) return true;
    OPENFILENAMEA ofn = Chooser(hOwner, lpPath, lpFolder, lpTitle, lpFilter, lpDefExt);
    ofn.Flags |= OFN_FILEMUSTEXIST;
    PrepareDialogMode(1);
    const bool bChosen = GetOpenFileNameA(&ofn) != 0;
    PrepareDialogMode(0);
    return bChosen;
}

bool ChooseSaveFile(HWND hOwner, char* lpPath, const char* lpFolder, const char* lpTitle, const char* lpFilter,
                    const char* lpDefExt)
{
    if (TakeAnswer(lpPath)) return true;
    OPENFILENAMEA ofn = Chooser(hOwner, lpPath, lpFolder, lpTitle, lpFilter, lpDefExt);
    ofn.Flags |= OFN_OVERWRITEPROMPT;
    PrepareDialogMode(1);
    const bool bChosen = GetSaveFileNameA(&ofn) != 0;
    PrepareDialogMode(0);
    return bChosen;
}
