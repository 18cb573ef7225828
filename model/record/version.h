// Process-wide state of the project files: the data version being written, the version of the
// file being read, and the differences between the Editor's and the Game's handling of records.
#pragma once
#include <cstdint>

// The data version of both programs; every file is written with it.
constexpr int32_t DATA_VERSION_CURRENT = 420;

// The current data version: written at the head of every file, used for every registration
// outside a read.
extern int32_t g_nDataVersion;
// The data version of the file being read (its first four bytes).
extern int32_t g_nLoadVersion;
// Set in the Game: every string read from a file loses its carriage returns.
extern int32_t g_bDeleteCR;
// Game: 1 when the window was shown with SW_SHOW (the Editor started a test play).
extern int32_t g_bTestPlayStart;

// Which program's rules the records follow.
enum { MODEL_EDITOR = 0, MODEL_GAME = 1 };
extern int32_t g_nModelSide;
