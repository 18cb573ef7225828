// The command ids of the stage editor's menu 128, toolbar 124 and keys table 105.
#pragma once
#include "editor/shell/editor_ids.h"

// The commands of the keys table that the stage editor's tool windows pass on to it: new, open,
// save, test play, redo, undo, test play of the whole game.
constexpr int kStageEditorCommands[] = {IDM_NEW_STAGE_KEY, IDM_OPEN_STAGE_KEY, IDM_SAVE_KEY,      IDM_TEST_PLAY_KEY,
                                        IDM_REDO_KEY,      IDM_UNDO_KEY,       IDM_TEST_GAME_KEY};
