// How the Game was started, read by the scenes and the stage runtime.
#pragma once
#include <cstdint>

extern int32_t g_bFromEditor;       // started by the Editor (its window was shown with SW_SHOW)
extern int32_t g_bTestPlay;         // a single stage file was started directly
extern int32_t g_bChallengeCourse;  // a challenge course is being played
