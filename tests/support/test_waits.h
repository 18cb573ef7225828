// How long the Windows tests wait. Every deadline and pause of a test is written as a quiet machine
// needs it; the waits stretch it by how slow this machine is now. tools/windows-tests.sh measures
// that once at the start of the Windows step (how much of a processor each of the tests that run
// side by side gets, tools/wait_scale.py, which also caps it at kMaxWaitScale) and hands it to every
// test as TS_WAIT_SCALE; without it (a test started by hand) the factor is 1. A wait that gives up says where it was, what it waited for and how long (ReportGaveUp).
#pragma once
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

// The factor of every deadline and pause: 1 to kMaxWaitScale.
constexpr double kMaxWaitScale = 8.0;
inline double WaitScale()
{
    static const double s_dScale = [] {
        char sz[32] = "";
        const DWORD n = GetEnvironmentVariableA("TS_WAIT_SCALE", sz, sizeof sz);
        if (n == 0 || n >= sizeof sz) return 1.0;
        const double d = std::atof(sz);
        if (!(d >= 1.0)) return 1.0;  // also NaN
        return d > kMaxWaitScale ? kMaxWaitScale : d;
    }();
    return s_dScale;
}

// nMs as long as it lasts on this machine now (INFINITE stays INFINITE).
inline DWORD ScaledMs(DWORD nMs)
{
    if (nMs == INFINITE) return INFINITE;
    const double d = std::ceil(static_cast<double>(nMs) * WaitScale());
    return d >= static_cast<double>(INFINITE - 1) ? INFINITE - 1 : static_cast<DWORD>(d);
}

// The file name of a path, for the reports.
inline const char* WaitSiteName(const char* lpFile)
{
    const char* lp = lpFile;
    for (const char* c = lpFile; *c; c++)
        if (*c == '/' || *c == '\\') lp = c + 1;
    return lp;
}

// One line on the test's output for a wait that gave up: the test's line that waited, what for,
// and how long (the deadline on a quiet machine and the factor it was stretched by).
inline void ReportGaveUp(const char* lpWhat, DWORD nMs, const char* lpFile, int nLine)
{
    std::printf("wait: %s:%d: gave up waiting for %s after %.1f s (%lu ms on a quiet machine, x%.2f)\n",
                WaitSiteName(lpFile), nLine, lpWhat, ScaledMs(nMs) / 1000.0, static_cast<unsigned long>(nMs),
                WaitScale());
    std::fflush(stdout);
}

// Runs fnSlice (one slice of waiting: pumping messages or sleeping, as long as it is) until fnDone
// holds; false when it still does not after nMs (a quiet machine's, stretched), reported as a wait
// for lpWhat from the caller's line.
template <class DONE, class SLICE>
inline bool WaitInSlices(const char* lpWhat, DONE&& fnDone, SLICE&& fnSlice, DWORD nMs,
                         const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    const DWORD nLimit = ScaledMs(nMs);
    const DWORD nStart = GetTickCount();
    while (!fnDone()) {
        if (GetTickCount() - nStart >= nLimit) {
            ReportGaveUp(lpWhat, nMs, lpFile, nLine);
            return false;
        }
        fnSlice();
    }
    return true;
}
