// Starting a game from one stage file: free play, a stage chosen from the main window, a test play
// from the Editor, and free play's restart after every end of its game.
#pragma once
#include <cstdint>

// Prepares a game that plays the stage file (bNewest: its newest numbered version): the play data
// is reset, the stage is loaded into the work stage (its settings kept for restarts), stage and
// part are 1, the lives are those of free play (unlimited in a test play) and the stage path,
// relative to the project folder, becomes the play data's stage file. 1 when ready; 0 when the
// path does not fit a path buffer, the stage cannot be loaded or the current folder cannot be read.
// bChosen: the player chose the file; a damaged file or one without a player does not close the
// Game then (see LoadStage).
int32_t StartGameFromFile(const char* lpPath, int32_t bNewest, int32_t bChosen = 0);

// Starts the game again from the stage file that the last StartGameFromFile loaded (its newest
// version, when that was asked for), as StartGameFromFile with that path does: free play's restart
// after the end of its game, which begins with the file the player chose, not with the part of a
// multi-part stage that was played last. 0 when none was loaded or the start fails.
int32_t RestartGameFromFile();
