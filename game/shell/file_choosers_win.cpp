#include "game/shell/file_choosers_win.h"

#include "base/fs.h"
#include "base/strings.h"
#include "base/ui/file_dialogs.h"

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

}  // namespace

// The display is prepared by the base dialogs through the binding of the screen (DDInit).
bool ChooseOpenFile(HWND hOwner, char* lpPath, const char* lpFolder, const char* lpTitle, const char* lpFilter,
                    const char* lpDefExt)
{
    if (TakeAnswer(lpPath)) return true;
    return OpenFileDialog(hOwner, lpPath, PATH_BUF, lpFolder, lpTitle, lpFilter, lpDefExt, 0, nullptr) != 0;
}

bool ChooseSaveFile(HWND hOwner, char* lpPath, const char* lpFolder, const char* lpTitle, const char* lpFilter,
                    const char* lpDefExt)
{
    if (TakeAnswer(lpPath)) return true;
    return SaveFileDialog(hOwner, lpPath, lpFolder, lpTitle, lpFilter, lpDefExt, 1) != 0;
}
