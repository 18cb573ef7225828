// Millisecond timers behind frame pacing and the frame-rate display. Time comes from the
// platform clock hook (the multimedia timer at 1 ms resolution in the programs).
#pragma once
#include <cstdint>

// Stores the start mark; returns the current time.
uint32_t InitTimer();
// Game only: milliseconds since the start mark.
uint32_t GetElapsedTime();
// Counts one call; returns the calls of the last complete one-second window (0 in the first).
int GetFps();
// True when the next frame may start (always with 0 fps); the next one is then due 1000/fps ms
// after this call. Lateness is not caught up.
bool IsFrameDue(uint32_t nFps);
// Milliseconds until IsFrameDue(nFps) would return true (0 when it would now).
uint32_t FrameDueIn(uint32_t nFps);
// Game only: mode 0 resets and returns 0; mode 2 tells whether the counter is 0; other modes
// count one call and return 1 (resetting) when the counter reaches n.
int EveryNFrames(int nMode, int n);

// Forgets the state of the functions above (a new run of the timers).
void ResetTimers();
