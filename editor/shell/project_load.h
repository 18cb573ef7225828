// The portable part of the Editor's project load: every project record from data\, else from its
// factory copy under default\, else from the built-in defaults, written back to data\ when it did
// not come from there, and the factory default stage copied into data\stg4\ when data\ has none.
// (The bitmaps follow in chip_surfaces, which needs the platform.)
#pragma once
#include "model/database/list_fallback.h"

#include <string>

// Where each record came from (LIST_FROM_DATA, LIST_FROM_DEFAULT, LIST_FROM_BUILT_IN), and every
// data\ file that could not be used, in load order.
struct PROJECTLOADREPORT {
    int nGValInfo = LIST_FROM_DATA;
    int nSystem = LIST_FROM_DATA;
    int nPalette = LIST_FROM_DATA;
    int nPrjOption = LIST_FROM_DATA;
    int nWorldMap = LIST_FROM_DATA;
    int bDefaultStageCopied = 0;
    DATAFILENOTES vNotes;
};

// The caption of the box that tells the author of the files that could not be used.
extern const char* const PROJECT_LOAD_CAPTION;  // "プロジェクトファイルの確認"

// In order: the variable names (g_GValInfo), the database (g_EdDatabase; its built-in records
// when it reports failure), the system settings (g_EdSystem), the common palette
// (g_EdCommonPalette), the project options (g_EdPrjOption; no built-in step, a record loaded
// from neither file keeps its constructed defaults), the world map (g_EdWorldMap; the same), the
// default stage copy. Then, when a data\ file could not be used, one box (PROJECT_LOAD_CAPTION,
// ProjectLoadMessage) names them all. Always 1 (the bitmaps are what can fail a project load).
int LoadProjectRecords(PROJECTLOADREPORT* lpReport = nullptr);

// The text of that box: one line a file in the order of the notes, "" when there are none.
std::string ProjectLoadMessage(const DATAFILENOTES& notes);

// Loads a record file with its fallbacks: the data\ file; when that fails the factory copy
// (FactoryPath); when that fails too, pfnBuiltIn (when given; else the record keeps what it
// has). Whatever did not come from data\ is written back there (its folders created first). A
// data\ file of a newer data version is not read and stays as it is, the fallback in memory
// only; one that exists but cannot be read is moved aside first (KeepDamagedFile) and never
// overwritten; when it cannot be moved the fallback stays in memory only. Either adds its note to
// *lpNotes (when given). A data\ file that loads is not written. Returns where the record came
// from.
template <class R>
int LoadRecordWithFallback(R& record, const char* lpDataPath, void (*pfnBuiltIn)(R&),
                           DATAFILENOTES* lpNotes = nullptr);

// When no version of data\stg4\Default.stg4_*** exists but one of default\stg4\ does, copies the
// newest factory one to data\stg4\ under the same three version digits (never over an existing
// file). 1 when a file was copied.
int CopyFactoryDefaultStage();

// ---- implementation ----
namespace project_load_detail {
int WriteRecordBack(class cSaveRecord& record, const char* lpDataPath);
}  // namespace project_load_detail

template <class R>
int LoadRecordWithFallback(R& record, const char* lpDataPath, void (*pfnBuiltIn)(R&), DATAFILENOTES* lpNotes)
{
    const int nHead = DataFileHead(lpDataPath);
    if (nHead == DATA_HEAD_OTHER && record.Load(lpDataPath)) return LIST_FROM_DATA;
    const int bMayWrite = list_fallback_detail::PrepareFallback(lpDataPath, nHead == DATA_HEAD_NEWER, lpNotes);
    int nFrom = LIST_FROM_DEFAULT;
    if (!record.Load(FactoryPath(lpDataPath).c_str())) {
        nFrom = LIST_FROM_BUILT_IN;
        if (pfnBuiltIn) pfnBuiltIn(record);
    }
    if (bMayWrite && !project_load_detail::WriteRecordBack(record, lpDataPath))
        list_fallback_detail::NoteNotWritten(lpDataPath, lpNotes);
    return nFrom;
}
