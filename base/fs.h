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
// Writes all the bytes to a file from FileOpen; false when not all of them were written.
bool FileWrite(FILE* fp, const void* lpData, size_t nSize);
// Flushes the file's buffers and then the platform's, so that what was written is on the disk.
bool FileFlushToDisk(FILE* fp);
// Closes a file from FileOpen; false when the close reported an error (it is closed either way).
bool FileClose(FILE* fp);
// Removes a file; true when it is gone.
bool FileRemove(const char* lpPath);
// Renames a file, replacing the target when it exists; true on success. A read-only target is
// never replaced (Windows refuses it; the other platforms are made to agree).
bool FileReplace(const char* lpFrom, const char* lpTo);
// Creates one folder; true when it exists afterwards.
bool FolderCreate(const char* lpPath);
// Copies a file to a new name; false (and nothing written) when the target exists or the copy
// fails (a partly written target is removed).
bool FileCopyNew(const char* lpFrom, const char* lpTo);

// True for an existing file that is read-only (on Windows its attribute; elsewhere a file that
// nobody may write, which is what Wine shows as read-only).
bool FsIsReadOnly(const char* lpPath);

// The file calls above, as a gate sees them.
enum FILECALL {
    FILECALL_OPEN,     // FileOpen
    FILECALL_WRITE,    // FileWrite (no path)
    FILECALL_FLUSH,    // FileFlushToDisk (no path)
    FILECALL_CLOSE,    // FileClose (no path)
    FILECALL_REMOVE,   // FileRemove
    FILECALL_REPLACE,  // FileReplace (the target's path)
    FILECALL_FOLDER,   // FolderCreate
    FILECALL_COPY,     // FileCopyNew (the target's path)
};
// Asked before each of those calls; false makes the call fail without touching the disk (a file
// whose close is failed is still closed). Null in the programs: tests put a gate here to fail a
// save at each of its calls, or to see the disk as it stands before each one.
extern bool (*g_pfnFileCallGate)(FILECALL nCall, const char* lpPath);

// The platform bindings behind the default hooks.
bool FsPathExists(const char* lpPath);
bool FsFindFiles(const char* lpFolder, const char* lpExt, std::vector<std::string>& names);

// The current folder (without a trailing separator); false when it cannot be read.
bool FsCurrentFolder(std::string& folder);
// True for "X:..." drive paths, "\..." and "/..." rooted paths.
bool FsIsAbsolute(const char* lpPath);
