// Making a new stage in place of the open one (the stage editor's "ステージの新規作成"): a copy of
// a template stage file (its newest version) or the built-in default stage, with a stage palette
// kept from it, emptied, copied from the common palette or read from a stage palette file. The
// three choices live in the Editor configuration (g_EditConfig) and are saved with it.
#pragma once
#include <cstdint>

// The stage palette choices (rows of NewStagePaletteNames).
enum {
    NEW_PALETTE_KEEP = 0,    // the template's (or the default stage's) own palette
    NEW_PALETTE_EMPTY = 1,   // one new entry per list
    NEW_PALETTE_COMMON = 2,  // copies of the common palette inheriting from their twins
    NEW_PALETTE_FILE = 3,    // the lists of a stage palette file (*.plt4)
};

// Makes the new stage in g_EdStage from g_EditConfig's template path, palette choice and palette
// file, the busy notice standing meanwhile. Everything that is read is read before the open stage
// changes: the stage palette file first (choice 3), then the template. The open stage, its path
// and flags are replaced only when both have loaded:
// - choice 3 and no such palette file: "ステージパレットファイル %s が見つかりません！", 0, nothing
//   changed (undo untouched);
// - a palette file that does not read: "ステージパレットファイル %s の読み込みに失敗しました！",
//   0, nothing changed;
// - a template without any version or one that does not read: "ステージファイル %s が見つかりま
//   せん！" with the template path, 0; the open stage stays and undo is re-armed (its history was
//   emptied for the load).
// Made (1): the stage is open without a path, checked (CheckData) and the configuration is saved;
// the caller arms undo for the new stage (ArmUndoForStage) and clears the modified flag. hOwner
// owns the error boxes.
int CreateNewStage(void* hOwner);

