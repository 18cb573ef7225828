// Loading a project list file with its fallbacks: the file under data\, else its factory copy
// under default\, else the built-in records; whatever did not come from data\ is written back
// there, so that the project folder holds the file from then on.
//
// A data\ file that exists but cannot be read (damaged, or written by a newer program) falls
// back as a missing one would. It is never overwritten: it is first moved aside to a free name
// beside it ("AnimeSet.dat.damaged", "AnimeSet.dat.damaged2", ...), and the report log says so.
// When it cannot be moved, the fallback is used in memory only and the file stays as it is.
#pragma once
#include "model/record/record_list.h"

#include <string>

// Where a list came from.
enum { LIST_FROM_DATA = 0, LIST_FROM_DEFAULT = 1, LIST_FROM_BUILT_IN = 2 };

// Moves an unreadable file aside to the first free name "path.damaged", "path.damaged2", ...
// "path.damaged999" and writes a report-log line; 1 when it was moved (the path is then free).
int KeepDamagedFile(const char* lpPath);
// Creates the folders of a project path ("data\database\Anime.dat": "data", "data\database");
// 1 when they all exist afterwards.
int CreateParentFolders(const char* lpPath);

// The path of a project file in the factory folder: "data\..." becomes "default\...".
std::string FactoryPath(const char* lpDataPath);

namespace list_fallback_detail {
// Moves aside the unreadable data file when there is one; 1 when the data path may be written.
int PrepareFallback(const char* lpDataPath);
// Writes the list to the data path (its folders created first); 1 when written.
template <class T, class C>
int WriteBack(cVector<T, C>& list, const char* lpDataPath)
{
    CreateParentFolders(lpDataPath);
    return SaveListFile(list, lpDataPath);
}
}  // namespace list_fallback_detail

// Loads the list with its fallbacks (see above). The built-in step brings the list to the size of
// builtIn: records already in the list stay, missing positions get the built-in records of those
// positions. *lpWritten (when given) tells whether the data\ file was written.
template <class T, class C>
int LoadListWithFallback(cVector<T, C>& list, const char* lpDataPath, const cVector<T, C>& builtIn,
                         int* lpWritten = nullptr)
{
    if (lpWritten) *lpWritten = 0;
    if (LoadListFile(list, lpDataPath)) return LIST_FROM_DATA;
    const int bMayWrite = list_fallback_detail::PrepareFallback(lpDataPath);
    int nFrom = LIST_FROM_DEFAULT;
    if (!LoadListFile(list, FactoryPath(lpDataPath).c_str())) {
        nFrom = LIST_FROM_BUILT_IN;
        if (list.Count() > builtIn.Count()) list.erase(list.begin() + builtIn.Count(), list.end());
        for (int32_t i = list.Count(); i < builtIn.Count(); i++) list.push_back(builtIn[i]);
    }
    if (bMayWrite) {
        const int bWritten = list_fallback_detail::WriteBack(list, lpDataPath);
        if (lpWritten) *lpWritten = bWritten;
    }
    return nFrom;
}
