// The Game's binding of the stage's nested frame loops (game/stage/scene/nested_loop.h): PauseLoop runs
// on thPause, WaitKeyLoop on thSave, while the game thread waits in cThread::Wait. A loop that
// shows a message or the extra-life display, and the ranking display, is first sent WM_APP
// (posted again until its thread has a queue to take it); the game wait, effect and picture
// loops are waited for at once. The loops' frame services are those of the frame step, their
// message check the thread's own queue, their activity the game window's.
#pragma once

// Binds g_NestedLoopHooks and the nested loops of g_EndPlayHooks; called at start-up.
void BindNestedLoopsWin();
