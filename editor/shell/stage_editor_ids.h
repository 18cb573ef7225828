// The command ids of the stage editor's menu 128, toolbar 124 and keys table 105.
#pragma once

enum {
    IDM_NEW_STAGE_KEY = 40003,      // Ctrl+N
    IDM_NEW_STAGE = 40079,
    IDM_OPEN_STAGE_KEY = 40004,     // Ctrl+O
    IDM_OPEN_STAGE = 40074,
    IDM_CLOSE_STAGE = 40130,
    IDM_SAVE_KEY = 40005,           // Ctrl+S
    IDM_SAVE = 40077,
    IDM_SAVE_AS = 40076,
    IDM_SAVE_PALETTE = 40129,
    IDM_UNDO_KEY = 40011,           // Ctrl+Z
    IDM_UNDO = 40052,
    IDM_REDO_KEY = 40010,           // Ctrl+Y
    IDM_REDO = 40053,
    IDM_LAYER_BLOCK_BUTTON = 40048,
    IDM_LAYER_CHARA_BUTTON = 40049,
    IDM_LAYER_ITEM_BUTTON = 40050,
    IDM_LAYER_BLOCK = 40054,
    IDM_LAYER_CHARA = 40055,
    IDM_LAYER_ITEM = 40056,
    IDM_CLEAR_ALL = 40161,
    IDM_CLEAR_BLOCKS = 40057,
    IDM_CLEAR_CHARAS = 40058,
    IDM_CLEAR_ITEMS = 40059,
    IDM_VIEW_COMMON = 40148,
    IDM_VIEW_STAGE = 40149,
    IDM_VIEW_GROUP = 40150,
    IDM_STAGE_SETTINGS = 40013,
    IDM_LOAD_STAGE_PALETTE = 40083,
    IDM_SAVE_STAGE_PALETTE = 40084,
    IDM_STAGE_OPTIONS = 40085,
    IDM_EDIT_OPTIONS = 40086,       // no menu item: reached by its id only
    IDM_DATABASE = 40063,
    IDM_WORLD_MAP = 40064,
    IDM_SYSTEM = 40122,
    IDM_PROJECT_OPTIONS = 40062,
    IDM_BITMAP_TOOL = 40061,
    IDM_TEST_PLAY_KEY = 40006,      // Ctrl+T, and the F5 key of the window
    IDM_TEST_PLAY = 40060,
    IDM_TEST_PLAY_BUTTON = 40081,
    IDM_TEST_PLAY_F5 = 40165,       // F5 of the keys table
    IDM_TEST_GAME = 40131,
    IDM_TEST_GAME_KEY = 40133,      // Ctrl+G, and the F7 key of the window
    IDM_TEST_GAME_BUTTON = 40134,
};

// The commands of the keys table that the stage editor's tool windows pass on to it: new, open,
// save, test play, redo, undo, test play of the whole game.
constexpr int kStageEditorCommands[] = {IDM_NEW_STAGE_KEY, IDM_OPEN_STAGE_KEY, IDM_SAVE_KEY,      IDM_TEST_PLAY_KEY,
                                        IDM_REDO_KEY,      IDM_UNDO_KEY,       IDM_TEST_GAME_KEY};

enum { IDD_STAGE_EDITOR = 104, IDR_STAGE_MENU = 128, IDR_STAGE_KEYS = 105, IDC_STAGE_TOOLBAR = 124,
       IDC_STAGE_STATUS = 1, IDC_STAGE_VIEW = 1006, IDI_EDITOR = 103 };
