// Opening a stage file in the Editor: the damaged-file repair, then the load into the open stage
// (g_EdStage) on a worker thread while the calling thread drains its message queue, so that the
// Editor takes no input while a stage loads. (The Game has a stage loader of its own; this one
// lives in the namespace editor_shell.)
//
// Stopping: a WM_QUIT that reaches the calling thread during the load ends it. The loading thread
// is asked to stop (cThread::Exit) and gives up at its next read of the file, never killed, so
// the stage is never left half-written by a thread that was cut off: a load that does not finish
// leaves the stage as it was. The WM_QUIT is not posted again; the caller closes the program.
#pragma once
#include "model/record/byte_stream.h"

#include <memory>

namespace editor_shell {

// Loads the stage file (relative to the project folder, or made so) into g_EdStage: the path is
// kept in the stage's load path, RecoverStageFile repairs a damaged file from data\work\, and a
// worker thread reads the file. 1 when it was read; 0 when the load was stopped by WM_QUIT, or
// failed, which shows one message (the stage then stays as it was): the repair's for a damaged
// file it could not repair, else "ステージファイル %s の読み込みに失敗しました！" with the path
// and the reason (TellStageNotLoaded); the reader itself shows none.
int LoadStage(const char* lpPath);

// The source the loading thread reads the file from (null when it cannot be opened). The
// default opens the file so that every refill of its buffer first checks ThreadShouldQuit() and
// fails the read when the thread is asked to stop. Tests put their own sources here.
// Stops a running load's thread (the main frame's WM_DESTROY); nothing when none runs.
void StopStageLoader();

using STAGESOURCEOPENER = std::unique_ptr<cByteSource> (*)(const char* lpPath);
extern STAGESOURCEOPENER g_pfnOpenStageSource;
std::unique_ptr<cByteSource> OpenStoppableFile(const char* lpPath);

}  // namespace editor_shell
