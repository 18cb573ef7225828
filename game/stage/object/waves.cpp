// Per-step conversions, range overlaps and waves. The angles go through our own sine and cosine so
// that every build computes the same bits.
#include "game/stage/object/waves.h"

#include "base/trig.h"
#include "game/stage/object/angles.h"
#include "game/stage/start/play_stage.h"

namespace {

// The phase is held in degrees times N. One turn at most is taken off, so the increment must stay
// below 360 x N: with N 4, 1438 + 5 wraps to 3.
void AdvancePhase(double& dPhase, double dIncrement)
{
    const double nd = g_PlayStage.m_dSubSteps;
    dPhase += dIncrement;
    if (dPhase >= nd * 360) dPhase -= 360 * nd;
}

}  // namespace

// At 60 frames a second and N 4, 240 per second is 1 per step.
double PerSecToStep(double v) { return v / g_PlayStage.m_dSubSteps * (1.0 / 60); }

int32_t RangeOverlap(int32_t nStart, int32_t nSize, int32_t nOtherStart, int32_t nOtherEnd, int32_t nInset,
                     int32_t nBack, int32_t nFront, int32_t bBothSides)
{
    // Worked in 64 bits: no sum of the stage's values wraps.
    const int64_t half = nSize >> 1;
    // An odd size loses a dot: size 33 spans start to start + 32.
    const int64_t centre = nStart + half;
    const int64_t lo0 = centre - half;
    const int64_t hi0 = centre + half;
    int64_t lo = lo0;
    int64_t hi = hi0;
    if (!(bBothSides && nBack == 0 && nFront == 0)) {
        // Start 100, size 32, back 0 and front 50 give 116 to 166; a back of 50 would start at 50,
        // measured from the object's edge.
        lo = (nBack > 0 ? lo0 : centre) - nBack;
        hi = (nFront > 0 ? hi0 : centre) + nFront;
    }
    return lo <= static_cast<int64_t>(nOtherEnd) - nInset && static_cast<int64_t>(nOtherStart) + nInset <= hi;
}

double WaveOffset(int32_t nAmplitude, int32_t nRate, double& dPhase, double dIncrement, double dOffset)
{
    const double nd = g_PlayStage.m_dSubSteps;
    const double w = nRate * RADIANS_PER_DEGREE;
    // The phase is read before it advances, so the first step uses the caller's starting phase.
    const double d = w * nAmplitude * TsCos(w * (dPhase / nd + dOffset)) / nd;
    AdvancePhase(dPhase, dIncrement);
    return d;
}

double WaveAccel(int32_t nAmplitude, int32_t nRate, double& dPhase, double dIncrement, double dOffset)
{
    const double nd = g_PlayStage.m_dSubSteps;
    const double w = nRate * RADIANS_PER_DEGREE;
    // A second derivative per step, hence the division by N squared.
    const double d = -(w * w) * nAmplitude * TsSin(w * (dPhase / nd + dOffset)) / g_PlayStage.m_dSubSteps2;
    AdvancePhase(dPhase, dIncrement);
    return d;
}
