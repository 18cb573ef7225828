// Saving the open stage in place and the save prompt before the Editor closes.
#pragma once

// The busy notice while a stage is written: the Editor binds its busy window; without a binding
// nothing is shown.
extern void (*g_pfnShowBusy)(const char* lpMessage, const char* lpCaption);
extern void (*g_pfnCloseBusy)();

// The current versioned extension of stage files ("stg4_420").
const char* CurrentStageExtension();

// Saves the open stage (g_EdStage) to its path when the path carries the current extension and
// bInPlace is set: nothing when it is unmodified (1); otherwise the previous file goes to
// data\work\ (a stale copy there is replaced), the stage is written, the copy deleted. A failed
// write puts the previous file back at its path, is reported and leaves the stage modified (0);
// when no copy can be made nothing is written (0). Before that: a warning when the stage has no
// player, and extra players removed. A stage without a path or of another version needs the
// save dialog, which this does not offer (0, nothing written).
int SaveStage(int bInPlace);

// The questions before the stage editor closes: a modified open stage ("ステージが変更された
// 可能性があります。\n保存しますか？") and a modified common palette ("コモンパレットが変更された
// 可能性があります。\n保存しますか？"), each Yes / No / Cancel. Yes saves (a save that did not
// happen counts as Cancel). 0 when the Editor is to stay, else 1.
int ConfirmSave(void* hOwner);
// The first of those questions alone (closing a stage): 0 when the author cancelled or the save
// did not happen, else 1.
int ConfirmStageSave(void* hOwner);
// Saves the common palette (data\CommonPalette.cplt4) and clears its modified flag; a failed save
// is reported and leaves it modified (0).
int SaveCommonPalette();
