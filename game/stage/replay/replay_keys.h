// F1 and F2 during a stage: F1 saves the recording of the attempt being played (or just played),
// F2 the attempt before it. The save itself runs on the main window's thread (the file dialog and
// the file), which the game thread waits for.
#pragma once
#include <cstdint>

enum { REPLAY_REFUSAL_FRAMES = 60 };  // frames between two buzzers for an empty buffer

// Called by the stage's states every frame. Nothing during replay playback or when the project does
// not allow replay saving. F1 (else F2) held: an empty buffer sounds the buzzer at most once per
// REPLAY_REFUSAL_FRAMES frames and gives 0; otherwise the decide sound plays, the save request goes
// to the main window with the buffer number, and 1 is returned once it has been handled.
int32_t SaveReplayByKey();
// The buzzer's wait back to 0 (a new game).
void ResetReplayKeys();

// A new recording is seeded with the clock's milliseconds, unless a test fixes the seed.
extern int32_t g_bFixedRecordingSeed;
extern int32_t g_nFixedRecordingSeed;
