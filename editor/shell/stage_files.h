// Opening stage files and the stage palette files (*.plt4) from the stage editor. The dialogs go
// through g_FileChoice; the chosen paths are made relative to the project folder.
#pragma once

// Loads a stage file into g_EdStage: 1 when it was read; 0 after telling the author in one
// message, the stage then as it was. The Editor binds its worker-thread loader; the default
// repairs a damaged file from data\work\ and reads it here.
extern int (*g_pfnLoadStageFile)(const char* lpPath);
int LoadStageFileHere(const char* lpPath);
// The one message of a stage file that was not read, unless the repair has already told of it:
// "ステージファイル %s の読み込みに失敗しました！" and the reason (lpWhy; null when the file could not
// be opened), also written to the report log beside the reader's own detail.
void TellStageNotLoaded(const char* lpPath, const char* lpWhy);

// Opens a stage: first the question about a modified open stage (Cancel, or a save that did not
// happen, ends here), then the open dialog in data\stg4. The chosen file loaded: the stage is
// open under its project-relative path (1); the caller arms undo for it and clears the modified
// flag. Cancelled (0): nothing changed. Not loaded (0, the loader told the author): the stage
// that was open stays, its path and flags unchanged, undo re-armed (its history is gone, since
// the load needed the memory).
int OpenStage(void* hOwner);

// The open dialog in data\plt4, then the stage palette file into g_EdStage (its placed cells
// re-inherit). 1 when loaded (m_bStageModified cleared; the caller marks the stage modified and
// re-arms undo); 0 when cancelled, or when the file does not load, which tells the author and
// changes nothing.
int LoadStagePalette(void* hOwner);
// The save dialog in data\plt4\, then the stage palette written there: 1 when written; 0 when
// cancelled, or when the write failed, which tells the author.
int SaveStagePalette(void* hOwner);
