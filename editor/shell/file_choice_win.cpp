// The Editor's file dialogs: the platform's open and save dialogs behind g_FileChoice.
#include "base/file_dialog_text.h"
#include "base/fs.h"
#include "base/strings.h"
#include "base/ui/file_dialogs.h"
#include "editor/shell/file_choice.h"
#include <list>
#include <vector>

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

// The proposed name is copied into a local buffer, so path keeps its old value until the dialog
// succeeds.
int SaveChoice(void* hOwner, const FILECHOICE& choice, std::string& path)
{
    char szPath[PATH_BUF] = "";
    CopyInto(szPath, sizeof szPath, path.c_str());
    const std::string filter = MakeFileFilter(choice.lpDescription, choice.lpPattern);
    // The last argument is 1 only when szPath starts out with a proposed name.
    if (!SaveFileDialog(static_cast<HWND>(hOwner), szPath, choice.lpFolder, choice.lpTitle, filter.c_str(),
                        choice.lpDefExt, path.empty() ? 0 : 1))
        return 0;
    path = szPath;
    return 1;
}

// The names are collected in a local list first, so a cancelled dialog leaves the caller's vector
// as it was.
int OpenManyChoice(void* hOwner, const FILECHOICE& choice, std::vector<std::string>& paths)
{
    // Room for many names: the platform answers with the folder and every name in one buffer.
    std::vector<char> buffer(260000);
    const std::string filter = MakeFileFilter(choice.lpDescription, choice.lpPattern);
    std::list<std::string> files;
    if (!OpenFileDialog(static_cast<HWND>(hOwner), buffer.data(), static_cast<DWORD>(buffer.size()), choice.lpFolder,
                        choice.lpTitle, filter.c_str(), choice.lpDefExt, 1, &files))
        return 0;
    // Added at the end: entries already in paths stay, and a caller that wants only the new choice
    // must clear the vector itself.
    paths.insert(paths.end(), files.begin(), files.end());
    return 1;
}

int FolderChoice(void* hOwner, const FILECHOICE& choice, std::string& path)
{
    // Emptied before the dialog opens, so a cancelled choice cannot leave an older folder behind,
    // unlike SaveChoice, which needs the old text as its proposal.
    path.clear();
    char szPath[PATH_BUF] = "";
    if (!BrowseFolderDialog(static_cast<HWND>(hOwner), szPath, choice.lpFolder, choice.lpTitle)) return 0;
    path = szPath;
    return 1;
}

}  // namespace

// Replaces all four hooks set by NoFileChoice, so no dialog keeps the cancelling default. It has
// to run before the first dialog is wanted; until then a choice quietly returns 0.
void BindFileDialogs()
{
    g_FileChoice.pfnOpen = OpenChoice;
    g_FileChoice.pfnSave = SaveChoice;
    g_FileChoice.pfnOpenMany = OpenManyChoice;
    g_FileChoice.pfnFolder = FolderChoice;
}
