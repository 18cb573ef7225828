/*
 * Turns the answer of a file dialog into a path the project can keep, relative to the current
 * folder, or refuses it with an error box. The dialogs are reached through the function pointers
 * in g_FileChoice, which begin as hooks that cancel and are replaced when the platform's dialogs
 * are bound. ChooseProjectFile runs the open hook on a string of its own, lets ProjectFilePath
 * judge the result, and writes to the caller's path only when the file is accepted.
 */
#include "editor/shell/file_choice.h"

#include "base/fs.h"
#include "base/log/msgbox.h"
#include "base/paths.h"

namespace {

const char kOutsideProject[] =
    "プロジェクトフォルダの外にあるファイルは指定できません！\n%s\n\n"
    "ファイルはプロジェクトフォルダ「%s」の中（「%s」など）に置いてから選んでください。";
const char kPathTooLong[] = "ファイルのパスが長すぎます！（%d バイトまで）\n%s";

int Cancelled(void*, const FILECHOICE&, std::string&) { return 0; }

}  // namespace

FILECHOICEHOOKS NoFileChoice()
{
    FILECHOICEHOOKS hooks;
    hooks.pfnOpen = [](void* hOwner, const FILECHOICE& choice, std::string& path) {
        path.clear();
        return Cancelled(hOwner, choice, path);
    };
    hooks.pfnSave = Cancelled;
    hooks.pfnOpenMany = [](void*, const FILECHOICE&, std::vector<std::string>&) { return 0; };
    hooks.pfnFolder = [](void*, const FILECHOICE&, std::string& path) {
        path.clear();
        return 0;
    };
    return hooks;
}

// Filled by a function call while the globals are initialised, so a binding has to come after that
// or it would be overwritten.
FILECHOICEHOOKS g_FileChoice = NoFileChoice();

int ProjectFilePath(std::string& path, size_t nMaxBytes)
{
    // A longer path would be cut on its way through the path buffer and name another file.
    if (path.size() > PATH_MAX_CHARS) return PROJECT_FILE_TOO_LONG;
    std::string rel = path;
    if (!MakeRelativePathStr(rel)) return PROJECT_FILE_OUTSIDE;
    // The prefix goes before the length check, so nMaxBytes measures exactly what is stored:
    // ".\bmp\a.bmp" counts as "bmp\a.bmp", 9 bytes.
    if (rel.compare(0, 2, ".\\") == 0) rel.erase(0, 2);
    // Still a full path (another drive), or a way up out of the project folder.
    const bool bUp = rel == ".." || rel.compare(0, 3, "..\\") == 0;
    // The backslash in the test for "..\" matters: a file inside the folder named "..a.bmp" is
    // still accepted.
    if (rel.empty() || FsIsAbsolute(rel.c_str()) || bUp) return PROJECT_FILE_OUTSIDE;
    if (rel.size() > nMaxBytes) return PROJECT_FILE_TOO_LONG;
    path = rel;
    return PROJECT_FILE_INSIDE;
}

int ChooseProjectFile(void* hOwner, const FILECHOICE& choice, std::string& path, size_t nMaxBytes)
{
    std::string chosen;
    if (!g_FileChoice.pfnOpen || !g_FileChoice.pfnOpen(hOwner, choice, chosen)) return 0;
    switch (ProjectFilePath(chosen, nMaxBytes)) {
    case PROJECT_FILE_INSIDE:
        path = chosen;
        return 1;
    case PROJECT_FILE_TOO_LONG:
        ErrorBoxOwnerF(hOwner, kPathTooLong, static_cast<int>(nMaxBytes), chosen.c_str());
        return 0;
    default: {
        std::string folder;
        FsCurrentFolder(folder);
        ErrorBoxOwnerF(hOwner, kOutsideProject, chosen.c_str(), folder.c_str(), choice.lpFolder);
        return 0;
    }
    }
}
