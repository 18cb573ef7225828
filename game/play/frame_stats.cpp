/*
 * Holds the counters that advance by one step per call and need no drawing. Work times gather in a
 * ring until a round of sixteen yields an average, while nine independent pulses feed the colour
 * table. The state lives in the structures passed in, so the speed of every effect depends on how
 * often the caller steps it.
 */
#include "game/play/frame_stats.h"

const char kFpsFormat[] = "FPS%2d(%2d)";

WORKTIMERING g_WorkTime = {};
COLORCYCLE g_ColorCycle = {};

int32_t FpsTextLeft(int32_t nTextWidth, int32_t nFrameThick)
{
    // Nine cells (144 dots) and a frame of 1 give 640 - 1 - 144 = 495, the usual place; ten cells
    // give 479, which is smaller and wins.
    const int32_t nFlush = FPS_SCREEN_W - nFrameThick - nTextWidth;
    return nFlush < FPS_TEXT_X ? nFlush : FPS_TEXT_X;
}

void AddWorkTime(WORKTIMERING& ring, int32_t nMilliseconds)
{
    // A position outside the ring starts a new round, which keeps the store below within the
    // array.
    if (ring.nPos < 0 || ring.nPos >= 16) ring.nPos = 0;
    ring.anTimes[ring.nPos++] = nMilliseconds;
    if (ring.nPos >= 16) {
        ring.nPos = 0;
        int64_t nSum = 0;
        for (int32_t n : ring.anTimes) nSum += n;
        ring.nAverage = static_cast<int32_t>(nSum >> 4);
    }
}

bool StepColorPulse(int32_t& nValue, int32_t& bFalling, int32_t nStep, int32_t nLow, int32_t nHigh)
{
    if (!bFalling) {
        nValue += nStep;
        if (nValue >= nHigh) {
            // The step that reaches the limit is taken back, so the value rests for one call. With
            // step 16 and limits 0 and 255, 240 would become 256, so it stays 240 and then falls
            // to 224; at the bottom 16 stays 16.
            nValue -= nStep;
            bFalling = 1;
        }
        return false;
    }
    nValue -= nStep;
    if (nValue > nLow) return false;
    nValue += nStep;
    bFalling = 0;
    return true;
}

namespace {

uint32_t Argb(int32_t r, int32_t g, int32_t b)
{
    return 0xFF000000u | (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           static_cast<uint32_t>(b & 0xFF);
}

}  // namespace

void CycleColorTable(COLORCYCLE& cycle)
{
    enum { OP_ADD = 7, OP_SUBTRACT = 10 };
    for (int i = 0; i < 9; i++) {
        // The colour uses the value from before the step, but bTurned tells of the step itself.
        const int32_t v = cycle.anPulse[i];
        const bool bTurned = StepColorPulse(cycle.anPulse[i], cycle.abFalling[i], 16, 0, 255);
        COLORCYCLEENTRY& e = cycle.aEntry[i + 1];
        e.nColorOp = OP_ADD;
        switch (i + 1) {
        case 1: e.dwColor = Argb(v, v, v); break;
        case 2:
            e.dwColor = Argb(v, v, v);
            e.nColorOp = OP_SUBTRACT;
            break;
        case 3: e.dwColor = Argb(v, 0, 0); break;
        case 4: e.dwColor = Argb(0, v, 0); break;
        case 5: e.dwColor = Argb(0, 0, v); break;
        case 6: e.dwColor = Argb(v, v, 0); break;
        case 7: e.dwColor = Argb(v, 0, v >> 2); break;
        case 8: e.dwColor = Argb(v >> 2, 0, v); break;
        case 9:
            switch (cycle.nPhase) {
            case 0: e.dwColor = Argb(v, 0, 0); break;
            case 1: e.dwColor = Argb(0, v, 0); break;
            case 2: e.dwColor = Argb(0, 0, v); break;
            default: e.dwColor = Argb(v, v, 0); break;
            }
            // The hue changes only at the dim end of the pulse, from the next call on; the mask
            // leads from 3 back to 0.
            if (bTurned) cycle.nPhase = (cycle.nPhase + 1) & 3;
            break;
        }
    }
}

bool CountPaletteCycle(COLORCYCLE& cycle)
{
    if (++cycle.nCounter < 6) return false;
    cycle.nCounter = 0;
    return true;
}
