// What the end of a play reaches outside the stage runtime: the ranking lists of the stage in
// play, the two nested frame loops that hold the game thread while they draw (the extra-life
// display and the ranking display), the replay buffers and the game-clear choice of the world-map
// event being played.
//
// Each is a function pointer. The ranking entries start bound to the Game's ranking set and its file
// (a file that cannot be written is reported with a message box) and the replay entry to the
// replay buffers; the nested loops and the world event are bound by the parts of the Game owning
// them at start-up. A pointer left null means that part is not there: no list ranks a result
// (nothing is inserted or saved), a nested loop returns at once, there is no replay to clear and
// the world event asks for nothing (the play goes back to the world map). Tests bind recorders.
#pragma once
#include <cstdint>

class cStageScene;

struct ENDPLAYHOOKS {
    // ---- the ranking set (the five lists of the stage key and game mode loaded for the play) ----
    // The place (0 .. 19) that nValue would take in ranking list nKind (RANKING_KINDS order), or
    // -1 when it would take none.
    int32_t (*pfnFindRank)(int32_t nKind, int32_t nValue);
    // Puts (name, value) at its place in ranking list nKind.
    void (*pfnInsertRank)(int32_t nKind, const char* lpName, int32_t nValue);
    // Writes the ranking file of the game mode and stage key; 1 when written.
    int32_t (*pfnSaveRanking)(int32_t nGameMode, const char* lpKey);

    // ---- nested frame loops ----
    // Runs PauseLoop for the scene on its own thread (thPause) with the scene's wait record as it
    // was set, and returns once that loop has ended.
    void (*pfnPauseLoop)(cStageScene* lpScene);
    // Runs WaitKeyLoop, the ranking display, for the scene on its own thread (thSave) and returns
    // once that loop has ended.
    void (*pfnWaitKeyLoop)(cStageScene* lpScene);

    // ---- replays ----
    // Clears both replay buffers (the one recorded and the one played back).
    void (*pfnClearReplays)();

    // ---- world map ----
    // The game-clear choice (GAMECLEAR_...) of the world-map event whose stage is being played.
    int32_t (*pfnWorldEventClear)();
};

extern ENDPLAYHOOKS g_EndPlayHooks;
