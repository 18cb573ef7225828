/*
 * Wraps the C library and platform file calls behind one path spelling and plain success results.
 * The File and Folder calls first ask g_pfnFileCallGate through CallAllowed and give up when it
 * refuses, except FileClose, which closes anyway; the Fs queries do not ask it. FileFlushToDisk
 * has to come after the last FileWrite and before FileClose, since it needs the open stream.
 */
#include "base/fs.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#include <direct.h>
#include <io.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The path as the platform spells it.
std::string NativePath(const char* lpPath)
{
    std::string path = lpPath ? lpPath : "";
#ifndef _WIN32
    for (char& c : path)
        if (c == '\\') c = '/';
#endif
    return path;
}

bool CallAllowed(FILECALL nCall, const char* lpPath) { return !g_pfnFileCallGate || g_pfnFileCallGate(nCall, lpPath); }

}  // namespace

bool (*g_pfnFileCallGate)(FILECALL nCall, const char* lpPath) = nullptr;

FILE* FileOpen(const char* lpPath, const char* lpMode)
{
    if (!CallAllowed(FILECALL_OPEN, lpPath)) return nullptr;
    return std::fopen(NativePath(lpPath).c_str(), lpMode);
}

bool FileWrite(FILE* fp, const void* lpData, size_t nSize)
{
    if (!fp || !CallAllowed(FILECALL_WRITE, nullptr)) return false;
    return std::fwrite(lpData, 1, nSize, fp) == nSize;
}

bool FileFlushToDisk(FILE* fp)
{
    if (!fp || !CallAllowed(FILECALL_FLUSH, nullptr)) return false;
    // fflush hands the stdio buffer to the system, and the sync below forces it to disk; the
    // reverse order would miss the buffered bytes. ferror also reports a write that failed earlier
    // on this stream.
    if (std::fflush(fp) != 0 || std::ferror(fp)) return false;
#ifdef _WIN32
    return _commit(_fileno(fp)) == 0;
#else
    return fsync(fileno(fp)) == 0;
#endif
}

bool FileClose(FILE* fp)
{
    if (!fp) return false;
    // The answer is combined with the result only after fclose has run, so a refusal cannot leak
    // the handle.
    const bool bAllowed = CallAllowed(FILECALL_CLOSE, nullptr);
    return std::fclose(fp) == 0 && bAllowed;
}

bool FileRemove(const char* lpPath)
{
    if (!CallAllowed(FILECALL_REMOVE, lpPath)) return false;
    // A file that was already missing counts as removed.
    return std::remove(NativePath(lpPath).c_str()) == 0 || !FsPathExists(lpPath);
}

bool FileReplace(const char* lpFrom, const char* lpTo)
{
    if (!CallAllowed(FILECALL_REPLACE, lpTo)) return false;
    // rename goes by the rights on the folder, not on the target, so outside Windows it would
    // replace a read-only file without this test.
    if (FsIsReadOnly(lpTo)) return false;
#ifdef _WIN32
    return MoveFileExA(lpFrom, lpTo, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(NativePath(lpFrom).c_str(), NativePath(lpTo).c_str()) == 0;
#endif
}

bool FolderCreate(const char* lpPath)
{
    if (!CallAllowed(FILECALL_FOLDER, lpPath)) return false;
#ifdef _WIN32
    CreateDirectoryA(lpPath, nullptr);
#else
    mkdir(NativePath(lpPath).c_str(), 0777);
#endif
    // The create result is ignored because a folder that already exists is a success too.
    return FsPathExists(lpPath);
}

bool FileCopyNew(const char* lpFrom, const char* lpTo)
{
    if (!CallAllowed(FILECALL_COPY, lpTo)) return false;
#ifdef _WIN32
    return CopyFileA(lpFrom, lpTo, TRUE) != 0;
#else
    FILE* lpIn = std::fopen(NativePath(lpFrom).c_str(), "rb");  // one call for the gate: the copy
    if (!lpIn) return false;
    // O_EXCL: the target is made here or not at all, never one that appeared meanwhile.
    const int nOut = open(NativePath(lpTo).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (nOut < 0) {
        std::fclose(lpIn);
        return false;
    }
    bool bOk = true;
    char buf[65536];
    for (size_t n; bOk && (n = std::fread(buf, 1, sizeof buf, lpIn)) > 0;) {
        // write may take fewer bytes than asked, so the rest is offered again from nDone: with
        // 65536 bytes and 40000 taken, the next call gets 25536.
        for (size_t nDone = 0; nDone < n;) {
            const ssize_t nWritten = write(nOut, buf + nDone, n - nDone);
            if (nWritten <= 0) {
                bOk = false;
                break;
            }
            nDone += static_cast<size_t>(nWritten);
        }
    }
    // fread returns 0 both at the end and on an error; ferror tells the two apart.
    if (std::ferror(lpIn)) bOk = false;
    std::fclose(lpIn);
    if (close(nOut) != 0) bOk = false;
    // Reached only after O_EXCL created the target, so this does not delete a file that was there
    // before.
    if (!bOk) std::remove(NativePath(lpTo).c_str());
    return bOk;
#endif
}

bool FsPathExists(const char* lpPath)
{
#ifdef _WIN32
    return GetFileAttributesA(lpPath) != INVALID_FILE_ATTRIBUTES;
#else
    struct stat st;
    return stat(NativePath(lpPath).c_str(), &st) == 0;
#endif
}

bool FsIsReadOnly(const char* lpPath)
{
#ifdef _WIN32
    const DWORD nAttributes = GetFileAttributesA(lpPath);
    return nAttributes != INVALID_FILE_ATTRIBUTES && !(nAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (nAttributes & FILE_ATTRIBUTE_READONLY);
#else
    struct stat st;
    // Mode 0444 is read-only here, 0644 is not; folders and missing paths give false.
    return stat(NativePath(lpPath).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           !(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
#endif
}

// Appends bare names, without the folder, to what names already holds, in the order the system
// lists them; true only when at least one was added.
bool FsFindFiles(const char* lpFolder, const char* lpExt, std::vector<std::string>& names)
{
    bool bFound = false;
#ifdef _WIN32
    char pattern[256];
    std::snprintf(pattern, sizeof(pattern), "%s\\*.%s", lpFolder, lpExt);
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(pattern, &fd);
    if (hFind == INVALID_HANDLE_VALUE) return false;
    do {
        names.push_back(fd.cFileName);
        bFound = true;
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
#else
    DIR* dir = opendir(NativePath(lpFolder).c_str());
    if (!dir) return false;
    std::string pattern = std::string("*.") + lpExt;
    while (dirent* entry = readdir(dir)) {
        if (fnmatch(pattern.c_str(), entry->d_name, 0) == 0) {
            names.push_back(entry->d_name);
            bFound = true;
        }
    }
    closedir(dir);
#endif
    return bFound;
}

bool FsCurrentFolder(std::string& folder)
{
    char buf[4096];
#ifdef _WIN32
    DWORD n = GetCurrentDirectoryA(sizeof(buf), buf);
    if (n == 0 || n >= sizeof(buf)) return false;
#else
    if (!getcwd(buf, sizeof(buf))) return false;
#endif
    folder = buf;
    // Keeps the separator that makes a root: "C:\work\" becomes "C:\work", while "C:\" and "/"
    // stay.
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/') &&
           !(folder.size() == 3 && folder[1] == ':'))
        folder.pop_back();
    return true;
}

bool FsIsAbsolute(const char* lpPath)
{
    if (!lpPath || !*lpPath) return false;
    if (lpPath[0] == '\\' || lpPath[0] == '/') return true;
    return ((lpPath[0] >= 'A' && lpPath[0] <= 'Z') || (lpPath[0] >= 'a' && lpPath[0] <= 'z')) && lpPath[1] == ':';
}
