// The data part of the Game's start-up: the project files, System.ini and the player's keys and
// options, loaded in one piece. Nothing here needs the window, the screen, fonts, sounds or
// threads, so the Game's start-up calls it before it opens them, and the stage harness and the
// native tests call it on a project folder (the current folder).
#pragma once
#include "game/shell/logic/system_ini.h"

// The folders that start-up creates, in order (user_data\ with its folders, data\ with its
// folders, the media folders).
extern const char* const GAME_FOLDERS[];
extern const int GAME_FOLDER_COUNT;

// Offers to create data\ from default\ when data\ is missing (owned by the window given); 0 when
// there is no data\ afterwards. The Game binds the question; without a binding only an existing
// data\ counts.
extern int (*g_pfnCheckDataFolder)(void* hWnd);

// In this order: data version 420, carriage returns removed from loaded strings, the Game's rules
// of the records; the data folder; the folders of GAME_FOLDERS (existing ones are fine); the
// database with its run-time tables; data\System.dat; System.ini over the system data's defaults
// (a failed read shows "System.ini の読み込みに失敗しました！" and keeps the defaults); a
// non-empty command line (the stage of a test play) as FreeStage, refused with a log line when it
// is longer than a path; the players' input repeat (18 and 6 frames) and pad buttons; the key
// configuration (its defaults when it cannot be read); the options (kept as they are when
// missing); data\WorldMap.dat with the rules of the game modes (g_PlayRules); data\CommonPalette.cplt4.
// 1 when the Game can start. 0 when the data folder, the database, System.dat, the world map or
// the common palette failed: after the failure's box and a close request of the main window.
int LoadGameData(void* hWnd, const char* lpCmdLine, SYSTEMINIDATA& ini);

// The file of a system sound as the system data names it: the path relative to the project folder
// that the Editor's chooser and the factory copy store ("wave\Cursor.wav") stands as it is; a bare
// file name (no folder) is looked up under wave\. "" for no sound.
std::string SystemSoundPath(const std::string& name);
