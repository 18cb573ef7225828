// Loading a project list file with its fallbacks: the file under data\, else its factory copy
// under default\, else the built-in records; whatever did not come from data\ is written back
// there, so that the project folder holds the file from then on.
//
// A data\ file that exists but cannot be read falls back as a missing one would, and is never
// overwritten:
// - a damaged one is first moved aside to a free name beside it ("AnimeSet.dat.damaged",
//   "AnimeSet.dat.damaged2", ...), and the report log says so; when it cannot be moved, the
//   fallback is used in memory only and the file stays as it is;
// - one of a newer data version (newer_file.h: DataFileHead) is not read at all (no reader's box)
//   and stays where it is, untouched; the fallback is used in memory only. (A head beyond any
//   version is damaged data, not read either.)
// Either way the load adds a note (DATAFILENOTE) for the caller to tell the author.
#pragma once
#include "model/record/newer_file.h"
#include "model/record/record_list.h"

#include <string>
#include <vector>

// Where a list came from.
enum { LIST_FROM_DATA = 0, LIST_FROM_DEFAULT = 1, LIST_FROM_BUILT_IN = 2 };

// What a load did with a data\ file that it could not use.
enum {
    DATA_FILE_MOVED = 1,  // damaged, moved aside to strAside
    DATA_FILE_STUCK,      // damaged, but it could not be moved: left as it is
    DATA_FILE_NEWER,      // of a newer data version: left as it is
    DATA_FILE_MOVED_UNWRITTEN,  // damaged, moved aside to strAside, but the fallback could not be
                                // written in its place (it serves in memory only)
};
struct DATAFILENOTE {
    std::string strPath;   // the data\ file
    int nState;            // DATA_FILE_...
    std::string strAside;  // DATA_FILE_MOVED: where the file is now
};
using DATAFILENOTES = std::vector<DATAFILENOTE>;

// Moves an unreadable file aside to the first free name "path.damaged", "path.damaged2", ...
// "path.damaged999" and writes a report-log line; 1 when it was moved (the path is then free, and
// *lpAside, when given, holds the new name).
int KeepDamagedFile(const char* lpPath, std::string* lpAside = nullptr);
// Creates the folders of a project path ("data\database\Anime.dat": "data", "data\database");
// 1 when they all exist afterwards.
int CreateParentFolders(const char* lpPath);

// The path of a project file in the factory folder: "data\..." becomes "default\...".
std::string FactoryPath(const char* lpDataPath);

namespace list_fallback_detail {
// Before the fallback of a data file that was not read: a newer one (bNewer) is left as it is,
// an existing damaged one is moved aside; either adds its note to *lpNotes (when given). 1 when
// the data path may be written.
int PrepareFallback(const char* lpDataPath, int bNewer, DATAFILENOTES* lpNotes);
// After the write-back of a fallback failed: the note of the file moved aside from that path (when
// there is one) says that nothing stands in its place.
void NoteNotWritten(const char* lpDataPath, DATAFILENOTES* lpNotes);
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
// positions. *lpWritten (when given) tells whether the data\ file was written; a data\ file that
// could not be used adds its note to *lpNotes (when given).
template <class T, class C>
int LoadListWithFallback(cVector<T, C>& list, const char* lpDataPath, const cVector<T, C>& builtIn,
                         int* lpWritten = nullptr, DATAFILENOTES* lpNotes = nullptr)
{
    if (lpWritten) *lpWritten = 0;
    const int nHead = DataFileHead(lpDataPath);
    if (nHead == DATA_HEAD_OTHER && LoadListFile(list, lpDataPath)) return LIST_FROM_DATA;
    const int bMayWrite = list_fallback_detail::PrepareFallback(lpDataPath, nHead == DATA_HEAD_NEWER, lpNotes);
    int nFrom = LIST_FROM_DEFAULT;
    if (!LoadListFile(list, FactoryPath(lpDataPath).c_str())) {
        nFrom = LIST_FROM_BUILT_IN;
        if (list.Count() > builtIn.Count()) list.erase(list.begin() + builtIn.Count(), list.end());
        for (int32_t i = list.Count(); i < builtIn.Count(); i++) list.push_back(builtIn[i]);
    }
    if (bMayWrite) {
        const int bWritten = list_fallback_detail::WriteBack(list, lpDataPath);
        if (!bWritten) list_fallback_detail::NoteNotWritten(lpDataPath, lpNotes);
        if (lpWritten) *lpWritten = bWritten;
    }
    return nFrom;
}
