// The nested frame loops: while a game wait, a message, an effect or a picture holds the play, and
// while the ranking is shown after a registration, the game thread waits for a second frame loop
// that runs on a worker thread of its own (PauseLoop on thPause, WaitKeyLoop on thSave). Such a
// loop draws the frozen stage, paces its frames, polls the input and presents, and removes the
// messages of its thread so that a WM_QUIT ends it.
//
// The loops here are plain code, one pass at a time: the frame services of the Game, the message
// queue of the loop's thread and the activity of the window are reached through
// g_NestedLoopHooks, which the Game binds at start-up (tests bind scripts). Starting the threads
// and waiting for them is the Game's part (g_EndPlayHooks.pfnPauseLoop and pfnWaitKeyLoop).
#pragma once
#include "base/containers.h"
#include "game/play/player_input.h"

#include <cstdint>

class cStageScene;

// What the message check of a pass removed from the thread's queue.
enum { LOOPMSG_NONE = 0, LOOPMSG_OTHER = 1, LOOPMSG_QUIT = 2 };

// A pass's answer: the loop runs on, or it has ended.
enum { LOOP_ENDED = 0, LOOP_GOES_ON = 1 };

// Milliseconds after which a loop that saw the close request posts its own WM_QUIT.
enum { LOOP_QUIT_FALLBACK_MS = 2000 };

// Where the ranking display draws the selected list.
enum { RANKING_DISPLAY_X = 184, RANKING_DISPLAY_Y = 64 };

struct NESTEDLOOPHOOKS {
    // Removes one waiting message of the calling thread: LOOPMSG_... . Null: the queue is empty.
    int32_t (*pfnPeekMessage)();
    // Posts WM_QUIT to the calling thread. Null: nothing.
    void (*pfnPostQuit)();
    // The Game is the active application. Null: always.
    int32_t (*pfnIsActive)();
    // The frame services of the Game's frame step. Null: nothing (restoring always succeeds).
    void (*pfnWaitFrame)();
    int32_t (*pfnRestoreLostSurfaces)();  // 0 when a surface could not be restored
    void (*pfnPollInput)(cPlayerInput& input);  // player 1's input of this frame into the record
    void (*pfnPresentFrame)();
    // F1 and F2 save the replay while the play waits: 1 when one of them was handled (the pass
    // then starts again). Null: no replay is saved. Bound to SaveReplayByKey from the start.
    int32_t (*pfnSaveReplayByKey)(cStageScene& scene);
    // The ranking list nKind at (x, y) with place nMarked (-1: none) marked. Null: not drawn.
    // Bound to the Game's ranking set from the start.
    void (*pfnDrawRanking)(int32_t nKind, int32_t x, int32_t y, int32_t nMarked);
};

extern NESTEDLOOPHOOKS g_NestedLoopHooks;

// The close of the Game was asked for while a nested loop ran (the scene's flag, or the main
// window's request that the game thread has not taken over yet).
int32_t NestedQuitRequested(const cStageScene& scene);

// The loop of a wait that holds the play (the scene's wait record). It works on a private copy of
// the players' input records, so that the play's input history stays as it was.
class cPauseLoop {
public:
    // The copy of the records; player 1's history, key events, direction and buttons cleared.
    explicit cPauseLoop(cStageScene& scene);
    // One pass: a message removed (a WM_QUIT ends the loop), the spin while the Game is inactive,
    // the close request, or one frame of the wait (the wait ends before it is drawn).
    int32_t Pass();

    cVector<cPlayerInput> m_vInput;
    int32_t m_bQuitNoted = 0;   // the close request was seen at m_nQuitTime
    uint32_t m_nQuitTime = 0;

private:
    // The wait record counts one frame: LOOP_ENDED when the wait is over.
    int32_t CountWait();

    cStageScene& m_Scene;
};

// The ranking display after a registration: the global input records, decide ends it, button 4
// steps to the next ranking list.
class cWaitKeyLoop {
public:
    // The game mode's ranking selection goes back to its first list.
    explicit cWaitKeyLoop(cStageScene& scene);
    int32_t Pass();

private:
    cStageScene& m_Scene;
};

// The procedures of the loops' threads (the parameter is the scene). PauseLoop: 0 when the close
// was asked for already, else 1 once the wait or the loop has ended. WaitKeyLoop: 1.
int32_t PauseLoop(cStageScene& scene);
int32_t WaitKeyLoop(cStageScene& scene);
