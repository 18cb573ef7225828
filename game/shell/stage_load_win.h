// The Game's binding of the stage loader (game/stage/start/stage_load.h): the loader procedure runs on
// thLoad while the calling thread goes on handling its messages.
//
// While the load runs the calling thread takes its messages off the queue and dispatches them,
// with two exceptions:
// - WM_QUIT: the thread is to end. The quit is posted again (so that the thread's own loop still
//   sees it), "msg.message == WM_QUIT" goes to the error log, the loader is asked to stop and
//   waited for, and the load is given up.
// - WM_CLOSE to the main window, on the window's own thread: the window is not closed under a
//   running load. The loader is asked to stop and waited for, the close is posted again and the
//   load is given up.
// The loader stops cooperatively: it gives up at its next read of the file (ThreadShouldQuit),
// never ended by force. A load on the game thread that the window's close stops (the window
// ends thLoad itself) ends the same way, without a message.
#pragma once

// Binds g_StageLoaderHooks; called at start-up before any stage is loaded.
void BindStageLoaderWin();
// The binding's runner and stop check (for tests that bind them one by one).
int RunStageLoaderOnThread(void (*lpProc)());
bool StageLoaderThreadShouldQuit();
