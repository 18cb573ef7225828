/*
 * Edits path texts, lists files and finds numbered file names. The core functions work on PATH_BUF
 * character buffers, and several std::string forms run them on a copy through OnCopy. Listing and
 * existence checks go through the g_Platform hooks, while the current folder comes from the Fs
 * functions.
 */
#include "base/paths.h"

#include "base/platform.h"
#include "base/strings.h"
#include "base/text_limit.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#include <shlwapi.h>
#endif

namespace {

// Works on a string through a PATH_BUF copy, as the buffer forms do.
template <class FN>
int OnCopy(std::string& str, FN fn)
{
    // The copy is written back even when fn returns 0, so a text too long for the buffer comes
    // back cut in either case.
    char buf[PATH_BUF];
    CopyInto(buf, sizeof(buf), str.c_str());
    int nResult = fn(buf);
    str = buf;
    return nResult;
}

}  // namespace

int MakeRelativePath(char* lpPath)
{
    if (!FsIsAbsolute(lpPath)) return 1;
    std::string folder;
    if (!FsCurrentFolder(folder)) return 0;
#ifdef _WIN32
    char rel[MAX_PATH];
    // No relative form exists between different drives, for example; the path then stays absolute
    // and the function still returns 1.
    if (PathRelativePathToA(rel, folder.c_str(), FILE_ATTRIBUTE_DIRECTORY, lpPath, FILE_ATTRIBUTE_NORMAL))
        CopyInto(lpPath, PATH_BUF, rel);
#else
    // Under the current folder: the rest with a ".\" in front, as the platform writes it.
    size_t n = folder.size();
    // The separator test keeps the folder "/work/game" from matching "/work/game2/a.txt". For
    // "/work/game/a/b.txt" the result is ".\a/b.txt": later separators stay as they are.
    if (std::strncmp(lpPath, folder.c_str(), n) == 0 && (lpPath[n] == '/' || lpPath[n] == '\\')) {
        std::string rel = std::string(".\\") + (lpPath + n + 1);
        CopyInto(lpPath, PATH_BUF, rel.c_str());
    }
#endif
    return 1;
}

int MakeRelativePathStr(std::string& path)
{
    return OnCopy(path, [](char* p) { return MakeRelativePath(p); });
}

int MakeFullPath(char* lpPath)
{
    if (FsIsAbsolute(lpPath)) return 1;
    std::string folder;
    if (!FsCurrentFolder(folder)) return 0;
#ifdef _WIN32
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(lpPath, sizeof(full), full, nullptr);
    // When the buffer is too small the call returns the size it needs, so a result of sizeof(full)
    // or more is a failure too. lpPath is then unchanged.
    if (n == 0 || n >= sizeof(full)) return 0;
    CopyInto(lpPath, PATH_BUF, full);
#else
    std::string full = folder + "/" + lpPath;
    CopyInto(lpPath, PATH_BUF, full.c_str());
#endif
    return 1;
}

void StripDirectory(char* lpPath)
{
    const char* p = std::strrchr(lpPath, '\\');
    // Source and destination overlap, hence memmove; the extra 1 moves the terminator along. A '/'
    // does not count as a separator here.
    if (p) std::memmove(lpPath, p + 1, std::strlen(p + 1) + 1);
}

void StripDirectoryStr(std::string& path)
{
    OnCopy(path, [](char* p) { StripDirectory(p); return 1; });
}

int ChangeExtension(char* lpDest, const char* lpSrc, const char* lpExt)
{
    // All editing happens in this copy, so lpDest and lpSrc may be the same buffer.
    char buf[PATH_BUF];
    CopyInto(buf, sizeof(buf), lpSrc);
    char* dot = std::strrchr(buf, '.');
    if (!dot) {
        CopyInto(lpDest, PATH_BUF, buf);
        return 0;
    }
    if (lpExt) {
        // The dot is kept and the text ends right after it: "map.dat" becomes "map.", and the
        // extension "bak" then gives "map.bak".
        dot[1] = 0;
        size_t used = std::strlen(buf);
        CopyInto(buf + used, sizeof(buf) - used, lpExt);
    } else {
        dot[0] = 0;
    }
    CopyInto(lpDest, PATH_BUF, buf);
    return 1;
}

int RemoveExtension(char* lpPath)
{
    char* dot = std::strrchr(lpPath, '.');
    if (!dot) return 0;
    *dot = 0;
    return 1;
}

int RemoveExtensionStr(std::string& path)
{
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) return 0;
    path.erase(dot);
    return 1;
}

int GetExtension(char* lpDest, const char* lpPath)
{
    const char* dot = std::strrchr(lpPath, '.');
    if (!dot) return 0;
    CopyInto(lpDest, PATH_BUF, dot + 1);
    return 1;
}

bool HasExtension(const char* lpPath, const char* lpExt)
{
    const char* dot = std::strrchr(lpPath, '.');
    // The text is compared without its dot, so lpExt must be "dat" and not ".dat".
    return dot && std::strcmp(dot + 1, lpExt) == 0;
}

int ListFiles(std::list<std::string>& files, const char* lpFolder, const char* lpExt)
{
    std::vector<std::string> names;
    // Names are gathered separately, and entries already in files are kept.
    if (!g_Platform.pfnFindFiles(lpFolder, lpExt, names) || names.empty()) return 0;
    for (const std::string& name : names) {
        char path[256];
        std::snprintf(path, sizeof(path), "%s\\%s", lpFolder, name.c_str());
        files.push_back(path);
    }
    return 1;
}

int FindNewestVersion(char* lpDest, const char* lpBasePath, const char* lpExt)
{
    char stem[PATH_BUF];
    ChangeExtension(stem, lpBasePath, lpExt);
    // Counting down makes the first hit the highest number. When nothing exists, this costs 1,000
    // existence checks.
    for (int n = 999; n >= 0; n--) {
        // Three digits with leading zeros: 42 gives "042", so the name ends in "_042".
        const char digits[] = {static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                               static_cast<char>('0' + n % 10), 0};
        const std::string name = std::string(stem) + "_" + digits;
        // All candidates have the same length, so if one is too long they all are.
        if (name.size() > PATH_MAX_CHARS) return 0;  // no such name fits a path
        if (g_Platform.pfnPathExists(name.c_str())) {
            CopyInto(lpDest, PATH_BUF, name.c_str());
            return 1;
        }
    }
    return 0;
}

int FindNewestVersionStr(std::string& dest, const std::string& basePath, const char* lpExt)
{
    // The separate buffer leaves dest unchanged when no version is found.
    char buf[PATH_BUF];
    if (!FindNewestVersion(buf, basePath.c_str(), lpExt)) return 0;
    dest = buf;
    return 1;
}

int MakeNumberedName(char* lpDest, const char* lpSrc, int nDigitI, int nDigitJ)
{
    char buf[PATH_BUF];
    CopyInto(buf, sizeof(buf), lpSrc);
    char* dot = std::strrchr(buf, '.');
    if (!dot) return 0;
    char ext[32];
    CopyInto(ext, sizeof(ext), dot + 1);
    *dot = 0;
    // Values outside one digit are clamped: "face.bmp" with 3 and 12 becomes "face_39.bmp", and a
    // negative value becomes 0.
    auto digit = [](int n) { return n < 0 ? 0 : n > 9 ? 9 : n; };
    // Larger than a path so that the stem, the underscore, two digits, the dot and up to 31
    // extension characters fit; the copy below cuts the result to PATH_BUF.
    char out[PATH_BUF + 40];
    std::snprintf(out, sizeof(out), "%s_%d%d.%s", buf, digit(nDigitI), digit(nDigitJ), ext);
    CopyInto(lpDest, PATH_BUF, out);
    return 1;
}

bool SamePathText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        const uint8_t ca = static_cast<uint8_t>(a[i]), cb = static_cast<uint8_t>(b[i]);
        // A trail byte can have the value of an ASCII letter, and folding its case would make two
        // different characters equal. Pairs are therefore compared exactly and skipped together. A
        // lead byte that ends the text has no partner and only needs to equal its counterpart.
        if (IsSjisLead(ca)) {
            // The lead byte and its trail byte exactly.
            if (ca != cb || i + 1 >= a.size() || a[i + 1] != b[i + 1]) return ca == cb && i + 1 >= a.size();
            i++;
            continue;
        }
        const auto lower = [](uint8_t c) { return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c; };
        if (lower(ca) != lower(cb)) return false;
    }
    return true;
}
