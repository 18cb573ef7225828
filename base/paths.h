// Paths relative to the project folder (the current folder), file-name surgery, folder listings
// and the lookup of versioned file names ("name.ext_420"). Buffers hold at most 259 characters
// (PATH_BUF bytes); longer texts are cut, never written past the buffer.
#pragma once
#include "base/fs.h"

#include <list>
#include <string>

// Absolute paths become relative to the current folder (when a relative form exists);
// 0 only when the current folder cannot be read.
int MakeRelativePath(char* lpPath /* PATH_BUF */);
int MakeRelativePathStr(std::string& path);
// Relative paths become full paths of the current folder; 0 when it cannot be read.
int MakeFullPath(char* lpPath /* PATH_BUF */);
// Keeps only the text after the last '\'.
void StripDirectory(char* lpPath);
void StripDirectoryStr(std::string& path);
// Replaces the text after the last '.' by the extension (or cuts at the dot when it is null);
// 0 when there is no '.', the destination then holding the copy.
int ChangeExtension(char* lpDest /* PATH_BUF */, const char* lpSrc, const char* lpExt);
// Removes the last '.' and what follows; 0 when there is none.
int RemoveExtension(char* lpPath);
int RemoveExtensionStr(std::string& path);
// Copies the text after the last '.'; 0 when there is none.
int GetExtension(char* lpDest /* PATH_BUF */, const char* lpPath);
// True when the path's extension equals the text (case-sensitive).
bool HasExtension(const char* lpPath, const char* lpExt);
// True when both texts name the same path on a file system that ignores case: ASCII letters
// compared without case, the second byte of a double-byte character exactly.
bool SamePathText(const std::string& a, const std::string& b);
// Appends "folder\name" for every entry matching "folder\*.ext"; 0 when nothing matches.
int ListFiles(std::list<std::string>& files, const char* lpFolder, const char* lpExt);
// The newest existing "stem_999" down to "stem_000" (stem: the base path with its extension
// changed to lpExt, or cut when lpExt is null); 1 and the path, or 0 with lpDest unchanged.
int FindNewestVersion(char* lpDest /* PATH_BUF */, const char* lpBasePath, const char* lpExt);
int FindNewestVersionStr(std::string& dest, const std::string& basePath, const char* lpExt);
// Game only: "name.ext" becomes "name_ij.ext"; 0 when the source has no '.'.
int MakeNumberedName(char* lpDest /* PATH_BUF */, const char* lpSrc, int nDigitI, int nDigitJ);
