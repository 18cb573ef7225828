// The project's data folder: when "data\" is missing and the factory copy "default\" exists, the
// user is offered a copy of it (shared by the Editor and the Game).
#pragma once
#include <windows.h>

// The question of each program (the Editor's ends with a line break).
extern const char DATA_FOLDER_QUESTION_GAME[];
extern const char DATA_FOLDER_QUESTION_EDITOR[];

// Asks the question ("データが存在しません！デフォルトデータを作成しますか？") and copies "default\"
// to "data\" (a failed copy is removed again). 0 when no "data\" folder exists afterwards.
int CheckDataFolder(HWND hWnd, const char* lpQuestion);
// True when the path names an existing folder.
bool FolderExists(const char* lpPath);
// Copies a folder with everything in it; false at the first failure.
bool CopyFolderTree(const char* lpFrom, const char* lpTo);
// Removes a folder with everything in it.
void RemoveFolderTree(const char* lpPath);
