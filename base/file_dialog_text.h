// The texts that the platform's open and save dialogs exchange with their callers: the filter
// (description and pattern pairs, each text terminated, the list ending with one more terminator)
// and the answer buffer of the open dialog (one full path, or a folder followed by file names).
#pragma once
#include <cstddef>
#include <list>
#include <string>

// A filter of one pair: "description\0pattern\0\0". The string's data() holds every terminator
// (the last one is the string's own), so callers pass filter.c_str() to the dialog.
std::string MakeFileFilter(const char* lpDescription, const char* lpPattern);
// Adds one more pair to a filter made by MakeFileFilter.
void AddFileFilter(std::string& filter, const char* lpDescription, const char* lpPattern);

// Walks an open dialog's answer of nSize bytes: either one full path, or (multi-selection) the
// folder, a terminator, each chosen name with its terminator and one more terminator. Appends one
// full path per chosen file ("folder\name", or the single path) to files and returns how many were
// appended. Nothing past nSize bytes is read; a part that the buffer's end cuts before its
// terminator is not taken (it is not a whole name).
int ReadFileDialogAnswer(const char* lpBuffer, size_t nSize, std::list<std::string>& files);
