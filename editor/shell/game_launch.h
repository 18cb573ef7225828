// Starting the Game of a test play as a process of its own, and noticing when that process ends:
// a Game that crashes or is killed sends no end notice, and the test play must end all the same.
#pragma once
#include <cstdint>

// Starts the program with the verb "open" and SW_SHOW, owned by hFrame, in the current folder,
// with lpParameters (null for none) as its command line, and keeps its process handle. The
// launch result as the platform gives it: more than 32 on success.
intptr_t LaunchGame(void* hFrame, const char* lpProgram, const char* lpParameters);
// True once the kept process has ended; the handle is then released. False while it runs and
// when no process is kept.
bool GameProcessEnded();
// Releases the kept handle (the test play ended by the Game's notice).
void ReleaseGameProcess();
