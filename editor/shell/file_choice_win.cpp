// The Editor's file dialogs: the platform's open and save dialogs behind g_FileChoice.
#include "base/file_dialog_text.h"
#include "base/fs.h"
#include "base/strings.h"
#include "base/ui/file_dialogs.h"
#include "editor/shell/file_choice.h"

namespace {

int OpenChoice(void* hOwner, const FILECHOICE& choice, std::string& path)
{
    path.clear();
    char szPath[PATH_BUF] = "";
    const std::string filter = MakeFileFilter(choice.lpDescription, choice.lpPattern);
    if (!OpenFileDialog(static_cast<HWND>(hOwner), szPath, sizeof szPath, choice.lpFolder, choice.lpTitle,
                        filter.c_str(), choice.lpDefExt, 0, nullptr))
        return 0;
    path = szPath;
    return 1;
}

int SaveChoice(void* hOwner, const FILECHOICE& choice, std::string& path)
{
    char szPath[PATH_BUF] = "";
    CopyInto(szPath, sizeof szPath, path.c_str());
    const std::string filter = MakeFileFilter(choice.lpDescription, choice.lpPattern);
    if (!SaveFileDialog(static_cast<HWND>(hOwner), szPath, choice.lpFolder, choice.lpTitle, filter.c_str(),
                        choice.lpDefExt, path.empty() ? 0 : 1))
        return 0;
    path = szPath;
    return 1;
}

}  // namespace

void BindFileDialogs()
{
    g_FileChoice.pfnOpen = OpenChoice;
    g_FileChoice.pfnSave = SaveChoice;
}
