// File-system access of the portable code. Project paths use '\' as separator; on Windows
// they go to the platform as they are, elsewhere '\' becomes '/'.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Longest path the programs keep (the platform's limit, without the terminator).
enum { PATH_MAX_CHARS = 259, PATH_BUF = 260 };

// fopen with a project path.
FILE* FileOpen(const char* lpPath, const char* lpMode);
// Removes a file; true when it is gone.
bool FileRemove(const char* lpPath);
// Renames a file, replacing the target when it exists; true on success.
bool FileReplace(const char* lpFrom, const char* lpTo);
// Creates one folder; true when it exists afterwards.
bool FolderCreate(const char* lpPath);
// Copies a file to a new name; false (and nothing written) when the target exists or the copy
// fails (a partly written target is removed).
bool FileCopyNew(const char* lpFrom, const char* lpTo);

// The platform bindings behind the default hooks.
bool FsPathExists(const char* lpPath);
bool FsFindFiles(const char* lpFolder, const char* lpExt, std::vector<std::string>& names);

// The current folder (without a trailing separator); false when it cannot be read.
bool FsCurrentFolder(std::string& folder);
// True for "X:..." drive paths, "\..." and "/..." rooted paths.
bool FsIsAbsolute(const char* lpPath);
