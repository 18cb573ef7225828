#include "base/file_dialog_text.h"

#include <vector>

std::string MakeFileFilter(const char* lpDescription, const char* lpPattern)
{
    std::string filter;
    AddFileFilter(filter, lpDescription, lpPattern);
    return filter;
}

void AddFileFilter(std::string& filter, const char* lpDescription, const char* lpPattern)
{
    filter += lpDescription ? lpDescription : "";
    filter.push_back('\0');
    filter += lpPattern ? lpPattern : "";
    filter.push_back('\0');  // the list's final terminator is the string's own
}

int ReadFileDialogAnswer(const char* lpBuffer, size_t nSize, std::list<std::string>& files)
{
    if (!lpBuffer) return 0;
    std::vector<std::string> parts;  // whole parts: the folder (or single path) first
    size_t nStart = 0;
    for (size_t i = 0; i < nSize; i++) {
        if (lpBuffer[i] != '\0') continue;
        if (i == nStart) break;  // an empty part: the list's end (or an empty answer)
        parts.emplace_back(lpBuffer + nStart, i - nStart);
        nStart = i + 1;
    }
    if (parts.empty()) return 0;
    if (parts.size() == 1) {
        files.push_back(parts[0]);
        return 1;
    }
    // A drive's root comes with its separator ("C:\"), other folders without.
    std::string folder = parts[0];
    if (folder.back() != '\\') folder.push_back('\\');
    for (size_t i = 1; i < parts.size(); i++) files.push_back(folder + parts[i]);
    return static_cast<int>(parts.size() - 1);
}
