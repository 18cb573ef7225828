/*
 * Creates the data folder from the default one after a yes from the user. Copying and removal both
 * walk the tree recursively, and a failed copy is followed by a removal.
 */
#include "base/data_folder.h"

#include "base/log/msgbox.h"

#include <string>

bool FolderExists(const char* lpPath)
{
    const DWORD n = GetFileAttributesA(lpPath);
    return n != INVALID_FILE_ATTRIBUTES && (n & FILE_ATTRIBUTE_DIRECTORY);
}

bool CopyFolderTree(const char* lpFrom, const char* lpTo)
{
    // A target folder that already exists is accepted, and files of the same name in it are
    // overwritten.
    if (!CreateDirectoryA(lpTo, nullptr) && !FolderExists(lpTo)) return false;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((std::string(lpFrom) + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return true;
    bool bOk = true;
    do {
        const std::string name = fd.cFileName;
        // These entries name the folder itself and its parent; following them would recurse
        // without end or leave the tree.
        if (name == "." || name == "..") continue;
        const std::string from = std::string(lpFrom) + "\\" + name, to = std::string(lpTo) + "\\" + name;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            bOk = CopyFolderTree(from.c_str(), to.c_str());
        } else {
            bOk = CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
        }
    } while (bOk && FindNextFileA(h, &fd));
    FindClose(h);
    return bOk;
}

void RemoveFolderTree(const char* lpPath)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((std::string(lpPath) + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = std::string(lpPath) + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolderTree(path.c_str());
            } else {
                // DeleteFileA refuses read-only files, so the attribute is cleared first.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    // Comes last because Windows removes only empty folders.
    RemoveDirectoryA(lpPath);
}

const char DATA_FOLDER_QUESTION_GAME[] = "データが存在しません！デフォルトデータを作成しますか？";
const char DATA_FOLDER_QUESTION_EDITOR[] = "データが存在しません！デフォルトデータを作成しますか？\n";

int CheckDataFolder(HWND hWnd, const char* lpQuestion)
{
    if (FolderExists("data")) return 1;
    if (!FolderExists("default")) return 0;
    if (MsgBox(hWnd, lpQuestion, "デフォルトデータ作成の確認", BOX_YESNO | BOX_ICONQUESTION) != BOX_ANSWER_YES)
        return 0;
    if (!CopyFolderTree("default", "data")) {
        // A half-copied folder would pass the existence test at the next start and never be
        // completed.
        RemoveFolderTree("data");
        return 0;
    }
    return 1;
}
