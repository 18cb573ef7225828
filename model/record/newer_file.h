// Project files of a newer data version. Such a file is not damaged: a newer program wrote it, and
// this one can neither read it nor write it again without losing what the newer one added. The
// loads that fall back from an unreadable file look at its head first (so that no reader's box
// comes before their own word) and leave it as it is; a save over one goes on only when the
// author says so.
#pragma once
#include "model/record/record_list.h"

// What the head of a file says before it is read:
// - DATA_HEAD_NEWER: a version above this program's (IsNewerDataVersion) up to DATA_VERSION_MAX,
//   the file of a newer program;
// - DATA_HEAD_BEYOND: above DATA_VERSION_MAX or negative, damaged data that the reader would still
//   refuse as a newer file, with its box: not to be read;
// - DATA_HEAD_OTHER: anything else (missing, shorter than a head, a version this program reads).
enum { DATA_HEAD_OTHER = 0, DATA_HEAD_NEWER, DATA_HEAD_BEYOND };
int DataFileHead(const char* lpPath);
// 1 when DataFileHead says DATA_HEAD_NEWER.
int IsNewerDataFile(const char* lpPath);

// Before a save replaces a project file: 1 when the file is not of a newer data version, or when
// the author answers Yes to "(path) は新しいバージョンのファイルです。上書きして保存しますか？"
// (a Yes/No box owned by the active window); 0 for No, with a report-log line (the file stays).
int ConfirmOverwriteNewer(const char* lpPath);

// The outcome of a save of a project file.
enum {
    PROJECT_SAVE_FAILED = 0,   // not written, the previous file unchanged (the report log says why)
    PROJECT_SAVE_WRITTEN = 1,  // written and in place
    PROJECT_SAVE_KEPT = 2,     // the author kept the newer file: nothing was written
};

// Saves a record or a list file over a project file through ConfirmOverwriteNewer.
int SaveProjectFile(cSaveRecord& record, const char* lpPath);
template <class T, class C>
int SaveProjectList(cVector<T, C>& list, const char* lpPath)
{
    if (!ConfirmOverwriteNewer(lpPath)) return PROJECT_SAVE_KEPT;
    return SaveListFile(list, lpPath) ? PROJECT_SAVE_WRITTEN : PROJECT_SAVE_FAILED;
}
