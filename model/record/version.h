// Process-wide state of the project files: the data version being written, the version of the
// file being read, and the differences between the Editor's and the Game's handling of records.
#pragma once
#include <cstdint>

// The data version of both programs; every file is written with it.
constexpr int32_t DATA_VERSION_CURRENT = 420;
// The highest data version there can be: a stage file carries its version in three digits of its
// extension ("_420"). A head above it is no version a program wrote but damaged data.
constexpr int32_t DATA_VERSION_MAX = 999;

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

// Sets the current data version and the carriage-return flag (the Editor: 420 and 0, once at
// start-up; the Game: 420 and 1).
void SetDataVersion(int32_t nVersion, int32_t bDeleteCR);

// True when a registration for nVersion includes a member introduced at nThreshold. Versions are
// compared as unsigned numbers.
inline bool VersionAtLeast(int32_t nVersion, uint32_t nThreshold)
{
    return static_cast<uint32_t>(nVersion) >= nThreshold;
}

// True when a file's data version is above the one this program writes (g_nDataVersion): a file
// of a newer program, which this one cannot read. Compared as unsigned numbers.
inline bool IsNewerDataVersion(int32_t nVersion)
{
    return static_cast<uint32_t>(nVersion) > static_cast<uint32_t>(g_nDataVersion);
}
