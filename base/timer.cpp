/*
 * Derives elapsed time, a frame rate, frame pacing and a call counter from file-level state and
 * one millisecond clock hook. IsFrameDue sets the due mark that FrameDueIn reads; the frame-rate
 * window, start mark and call counter are independent of it. The hook must be installed before any
 * function that reads the time.
 */
#include "base/timer.h"

#include "base/platform.h"

namespace {

uint32_t s_nStart = 0;
bool s_bFpsStarted = false;
uint32_t s_nFpsWindow = 0;
int s_nFpsCount = 0;
int s_nFpsLast = 0;
bool s_bDueStarted = false;
uint32_t s_nDue = 0;
int s_nFrameCounter = 0;

}  // namespace

void ResetTimers()
{
    s_nStart = 0;
    s_bFpsStarted = false;
    s_nFpsWindow = 0;
    s_nFpsCount = 0;
    s_nFpsLast = 0;
    s_bDueStarted = false;
    s_nDue = 0;
    s_nFrameCounter = 0;
}

uint32_t InitTimer()
{
    s_nStart = g_Platform.pfnGetTime();
    return s_nStart;
}

// Unsigned subtraction survives a clock wrap: start 0xFFFFFFF0 and now 0x10 give 32.
uint32_t GetElapsedTime() { return g_Platform.pfnGetTime() - s_nStart; }

int GetFps()
{
    uint32_t now = g_Platform.pfnGetTime();
    if (!s_bFpsStarted) {
        s_bFpsStarted = true;
        s_nFpsWindow = now;
    }
    if (now - s_nFpsWindow < 1000) {
        s_nFpsCount++;
        return s_nFpsLast;
    }
    s_nFpsLast = s_nFpsCount;
    s_nFpsWindow = now;
    s_nFpsCount = 0;
    return s_nFpsLast;
}

bool IsFrameDue(uint32_t nFps)
{
    uint32_t now = g_Platform.pfnGetTime();
    if (!s_bDueStarted) {
        s_bDueStarted = true;
        s_nDue = now;
    }
    if (nFps == 0) return true;
    // Wrap-safe "now < due".
    if (static_cast<int32_t>(now - s_nDue) < 0) return false;
    // Integer division: 60 fps gives 16 ms, and above 1000 fps the step is 0.
    s_nDue = now + 1000 / nFps;
    return true;
}

uint32_t FrameDueIn(uint32_t nFps)
{
    // No due mark exists before the first IsFrameDue, so there is nothing to wait for.
    if (!s_bDueStarted || nFps == 0) return 0;
    const int32_t nLeft = static_cast<int32_t>(s_nDue - g_Platform.pfnGetTime());
    return nLeft > 0 ? static_cast<uint32_t>(nLeft) : 0;
}

int EveryNFrames(int nMode, int n)
{
    if (nMode == 0) {
        s_nFrameCounter = 0;
        return 0;
    }
    if (nMode == 2) return s_nFrameCounter == 0;
    s_nFrameCounter++;
    if (s_nFrameCounter >= n) {
        s_nFrameCounter = 0;
        return 1;
    }
    return 0;
}
