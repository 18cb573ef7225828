// Starting the Game from the stage editor: on the open stage alone (kind 0) or on the whole game
// (kind 1). The Editor finds the Game program, refuses a second start while one runs
// (s_bTestPlayRunning), saves the open stage and the common palette, and starts the Game with the
// stage path as its whole command line. The Game's end notice clears the guard (the main frame).
#pragma once
#include <cstdint>
#include <string>

enum { TESTPLAY_STAGE = 0, TESTPLAY_GAME = 1 };

// What a test play came to. Every outcome but TESTPLAY_STARTED showed one message box.
enum {
    TESTPLAY_STARTED = 0,        // launched: guard set, undo storage empty
    TESTPLAY_NO_PROGRAM = 1,     // no Game program found
    TESTPLAY_RUNNING = 2,        // a test play runs already (the guard stays set)
    TESTPLAY_NO_PATH = 3,        // the open stage was never saved
    TESTPLAY_NO_PLAYER = 4,      // the open stage has no player (nothing saved)
    TESTPLAY_NOT_SAVED = 5,      // the save dialog was cancelled
    TESTPLAY_SAVE_FAILED = 6,    // writing the stage failed (the save told the author)
    TESTPLAY_PALETTE_FAILED = 7, // writing the common palette failed (the save reported it)
    TESTPLAY_LAUNCH_FAILED = 8,  // the launch returned 32 or less
};

// The seams of the test play; the defaults are the Editor's own functions where they are portable.
struct TESTPLAYHOOKS {
    // The Game program's path, empty when there is none (FindGameProgram).
    std::string (*pfnFindGame)();
    // The save of the open stage (TrySaveStage in place: the save dialog when its path is of
    // another data version), the dialog owned by hOwner: STAGE_SAVED, STAGE_SAVE_CANCELLED, or
    // STAGE_SAVE_FAILED after telling the author.
    int (*pfnSaveStage)(void* hOwner);
    // The save of the common palette (SaveCommonPalette): 1, or 0 after telling the author.
    int (*pfnSavePalette)();
    // Starts the Game program with these parameters (null for none), verb "open", SW_SHOW, no
    // folder, owned by hFrame; the platform's launch result (more than 32 on success). Unbound:
    // 0 (the launch fails).
    intptr_t (*pfnLaunch)(void* hFrame, const char* lpProgram, const char* lpParameters);
};

extern TESTPLAYHOOKS g_TestPlayHooks;
// The defaults of the hooks (what g_TestPlayHooks starts with).
TESTPLAYHOOKS DefaultTestPlayHooks();

// Runs a test play of that kind (TESTPLAY_STAGE, TESTPLAY_GAME); hStageEditor owns the box about
// a missing player, hFrame the one about a failed launch. Returns TESTPLAY_...; the guard is
// cleared by every outcome but TESTPLAY_STARTED and TESTPLAY_RUNNING. An open stage (for both
// kinds) and the common palette are saved only when the checks pass, and their flags cleared only
// by saves that happened. Started with a stage open: the undo storage of g_StageEditState is
// emptied (the window refreshes its undo buttons and menu); a failed launch keeps it. The caller
// makes the application inactive after every launch attempt.
int TestPlay(int32_t nKind, void* hStageEditor, void* hFrame);

// The end of a running test play, by the Game's end notice or by its process ending without one:
// undo re-armed for the open stage when it has a path (s_nUndoLimit, the stage's pitch and
// height), the guard cleared. False (nothing done) when no test play runs, so that the second of
// the notice and the process end changes nothing. The caller activates the stage editor.
bool EndTestPlay();
