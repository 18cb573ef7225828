// Saving the open stage in place and the save prompt before the Editor closes.
#pragma once

// The busy notice while a stage is written: the Editor binds its busy window; without a binding
// nothing is shown.
extern void (*g_pfnShowBusy)(const char* lpMessage, const char* lpCaption);
extern void (*g_pfnCloseBusy)();

// The current versioned extension of stage files ("stg4_420").
const char* CurrentStageExtension();

// What a stage save came to.
enum { STAGE_SAVE_FAILED = -1, STAGE_SAVE_CANCELLED = 0, STAGE_SAVED = 1 };

// Saves the open stage (g_EdStage). First a warning when it has no player, and extra players
// removed.
// - In place (bInPlace set and the path carries the current extension): nothing when it is
//   unmodified; otherwise the previous file is copied to data\work\ (a stale copy there is
//   replaced), the stage is written over its file by one rename of a complete temporary file, and
//   the copy is deleted. The path holds the previous stage or the new one, whole, at every moment:
//   a failed write leaves the previous file. A file on another volume is saved alike; a read-only
//   file is refused (the author is told; nothing is copied or written).
// - Otherwise (no path, another version's extension, or bInPlace 0) the save dialog, proposing the
//   path with the current extension when bInPlace is set. The chosen file is written; only then the
//   path becomes the chosen one (project-relative) and, when the stage was re-saved under its own
//   name in the current version, the file of the older version is moved to data\stg4\old_ver\,
//   kept or deleted by the project option. Cancelling changes nothing.
// STAGE_SAVED clears m_bStageModified; a failure has told the author and leaves the stage
// modified and every file as it was. hOwner owns the dialog.
int TrySaveStage(int bInPlace, void* hOwner);
// The same: 1 saved or nothing to save, 0 cancelled or failed.
int SaveStage(int bInPlace, void* hOwner);

// The questions before the stage editor closes: a modified open stage ("ステージが変更された
// 可能性があります。\n保存しますか？") and a modified common palette ("コモンパレットが変更された
// 可能性があります。\n保存しますか？"), each Yes / No / Cancel. Yes saves (a save that did not
// happen counts as Cancel). 0 when the Editor is to stay, else 1.
int ConfirmSave(void* hOwner);
// The first of those questions alone (closing a stage): 0 when the author cancelled or the save
// did not happen, else 1.
int ConfirmStageSave(void* hOwner);
// Saves the common palette (data\CommonPalette.cplt4, SaveProjectFile) and clears its modified
// flag (1); a failed save is reported and leaves it modified (0). Over a file of a newer data
// version the author is asked first: No writes nothing and leaves the flag set (1).
int SaveCommonPalette();
