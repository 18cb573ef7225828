// The main window's part of the replays: loading the replay that the player chooses for playback,
// and saving a replay buffer under a name the player chooses. Both run on the main thread while
// the game thread waits for the request.
#pragma once
#include <windows.h>

#include <cstdint>

// Loads the replay file into buffer 0 with its stage (work and keep stage) and its play data; the
// path, relative to the project folder, becomes the work stage's path. 1 when loaded; 0 after one
// error box naming the file and, when the reader knows it, why (a file of a newer data version,
// damaged data); nothing changed then.
int32_t LoadChosenReplay(const char* lpPath);
// Proposes a name for a replay of the stage file and runs the save dialog on the replay folder
// ("保存先のファイル選択"); lpPath (PATH_BUF bytes) receives the chosen path. 1 when chosen.
int32_t ChooseReplaySaveName(HWND hOwner, char* lpPath, const char* lpStagePath);
// Asks for a name and saves buffer nBuffer with the stage in play and the buffer's play data of
// its start. 1 when saved; 0 when cancelled, or after the box "%s のセーブに失敗！" when the file
// could not be written (play goes on either way).
int32_t SaveReplayBuffer(HWND hOwner, int32_t nBuffer);
