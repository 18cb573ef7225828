// Per-step arithmetic of the movements: values per second as values per logic step, the range
// overlap of the distance conditions, and the waves of the circle movement and the wave shots.
#include "game/stage/object/waves.h"
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class Waves : public StageFixture {};

TEST_F(Waves, PerSecToStepSpreadsASecondOverItsLogicSteps)
{
    struct CASE {
        int32_t nLevel;  // hit level: N = level, or level - 10 from 11
        double dValue;
        double dWant;
    } cases[] = {{1, 60, 1}, {2, 120, 1}, {3, 90, 0.5}, {13, -180, -1}, {10, 0, 0}};
    for (const CASE& c : cases) {
        SetSubSteps(c.nLevel, 0.4);
        EXPECT_DOUBLE_EQ(PerSecToStep(c.dValue), c.dWant) << c.nLevel << " " << c.dValue;
    }
}

TEST_F(Waves, RangeOverlapReachesBackAndFrontFromTheCentre)
{
    // The object spans 100..131 (size 32): centre 116, own range 100..132.
    struct CASE {
        int32_t nSize;
        int32_t nOtherStart, nOtherEnd, nInset;
        int32_t nBack, nFront, bBothSides;
        int32_t bWant;
    } cases[] = {
        // Both sides without reach: the object's own span.
        {32, 132, 140, 0, 0, 0, 1, 1},
        {32, 133, 140, 0, 0, 0, 1, 0},
        {32, 90, 100, 0, 0, 0, 1, 1},
        {32, 90, 99, 0, 0, 0, 1, 0},
        {32, 128, 140, 4, 0, 0, 1, 1},   // the inset narrows the other span: 132..136
        {32, 129, 140, 4, 0, 0, 1, 0},
        {32, 80, 104, 4, 0, 0, 1, 1},    // 84..100
        {32, 80, 103, 4, 0, 0, 1, 0},
        // Without bothSides a side of 0 ends at the centre.
        {32, 116, 120, 0, 0, 0, 0, 1},
        {32, 117, 120, 0, 0, 0, 0, 0},
        {32, 100, 115, 0, 0, 0, 0, 0},
        // Reaching to the front only (facing right): 116 .. 132 + 50.
        {32, 150, 160, 0, 0, 50, 0, 1},
        {32, 182, 190, 0, 0, 50, 0, 1},
        {32, 183, 190, 0, 0, 50, 0, 0},
        {32, 90, 115, 0, 0, 50, 0, 0},   // ends just before the centre: however close, no
        {32, 90, 116, 0, 0, 50, 0, 1},
        // Reaching back only: 100 - 20 .. 116.
        {32, 60, 80, 0, 20, 0, 0, 1},
        {32, 60, 79, 0, 20, 0, 0, 0},
        {32, 117, 118, 0, 20, 0, 0, 0},
        // Both reaches with bothSides set: 90 .. 142.
        {32, 142, 150, 0, 10, 10, 1, 1},
        {32, 143, 150, 0, 10, 10, 1, 0},
        {32, 80, 90, 0, 10, 10, 1, 1},
        // An odd size: half 16, the span 100..132 all the same.
        {33, 132, 140, 0, 0, 0, 1, 1},
        {33, 133, 140, 0, 0, 0, 1, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(RangeOverlap(100, c.nSize, c.nOtherStart, c.nOtherEnd, c.nInset, c.nBack, c.nFront, c.bBothSides),
                  c.bWant)
            << c.nSize << " [" << c.nOtherStart << "," << c.nOtherEnd << "] inset " << c.nInset << " back "
            << c.nBack << " front " << c.nFront << " both " << c.bBothSides;
}

TEST_F(Waves, RangeOverlapDoesNotWrapAtTheEndsOfInt32)
{
    EXPECT_EQ(RangeOverlap(INT32_MAX - 10, 32, INT32_MIN, INT32_MIN + 5, 0, 0, INT32_MAX, 0), 0);
    EXPECT_EQ(RangeOverlap(INT32_MIN + 10, 32, INT32_MAX - 5, INT32_MAX, 0, INT32_MAX, 0, 0), 0);
    EXPECT_EQ(RangeOverlap(0, 32, INT32_MAX - 5, INT32_MAX, 0, 0, INT32_MAX, 0), 1);
}

TEST_F(Waves, WaveOffsetWrapsItsPhaseAtThreeHundredSixtyTimesN)
{
    SetSubSteps(2, 0.4);
    double dPhase = 0;
    for (int32_t i = 0; i < 719; i++) WaveOffset(32, 4, dPhase, 1.0, 0.0);
    EXPECT_EQ(dPhase, 719);
    WaveOffset(32, 4, dPhase, 1.0, 0.0);
    EXPECT_EQ(dPhase, 0);  // after 720 calls

    // The wrap takes 360 x N away once, keeping what went past.
    SetSubSteps(1, 0.4);
    dPhase = 359.5;
    WaveOffset(32, 4, dPhase, 1.0, 0.0);
    EXPECT_EQ(dPhase, 0.5);
    dPhase = 358;
    WaveAccel(32, 4, dPhase, 3.0, 0.0);
    EXPECT_EQ(dPhase, 1);
}

TEST_F(Waves, WaveOffsetIsTheStepOfASineOfTheAmplitude)
{
    // Amplitude 40 dots, 3 degrees per frame, two steps per frame: the offsets of the steps add
    // up to 40 x sin(3 degrees x frames), one period in 240 steps.
    SetSubSteps(2, 0.4);
    const double pi = 3.14159265358979323846;
    double dPhase = 0;
    double dSum = 0;
    double dMaxError = 0;
    for (int32_t k = 1; k <= 240; k++) {
        dSum += WaveOffset(40, 3, dPhase, 1.0, 0.0);
        // Each step's offset is taken at the step's start: the sum is the sine half a step
        // back, raised by the half step's share.
        const double h = 3 * pi / 180 / 2;
        const double dWant = 40 * (std::sin((k - 0.5) * h) + std::sin(h / 2));
        dMaxError = std::max(dMaxError, std::fabs(dSum - dWant));
    }
    EXPECT_LT(dMaxError, 0.01);
    EXPECT_EQ(dPhase, 240);

    // The phase is divided by N before the offset in degrees is added.
    const double w = 3 * pi / 180;
    dPhase = 0;
    EXPECT_NEAR(WaveOffset(40, 3, dPhase, 1.0, 0.0), w * 40 / 2, 1e-15);
    dPhase = 60;  // 30 degrees of phase after dividing by N: 3 x 30 = 90 degrees
    EXPECT_NEAR(WaveOffset(40, 3, dPhase, 1.0, 0.0), 0, 1e-15);
    dPhase = 0;
    EXPECT_NEAR(WaveOffset(40, 3, dPhase, 1.0, 30.0), 0, 1e-15);
    dPhase = 120;  // 180 degrees
    EXPECT_NEAR(WaveOffset(40, 3, dPhase, 1.0, 0.0), -w * 40 / 2, 1e-15);
}

TEST_F(Waves, WaveAccelIsTheChangeOfTheOffsetFromStepToStep)
{
    SetSubSteps(3, 0.4);
    const double pi = 3.14159265358979323846;
    const double w = 5 * pi / 180;
    // The change over one step of the phase is the second derivative half a step in, times
    // sin(h / 2) / (h / 2) for the step h = w / N.
    const double h = w / 3;
    for (double p = 0; p < 216; p += 7) {
        double a = p, b = p + 1, m = p + 0.5;
        const double dChange = WaveOffset(24, 5, b, 1.0, 10.0) - WaveOffset(24, 5, a, 1.0, 10.0);
        EXPECT_NEAR(WaveAccel(24, 5, m, 1.0, 10.0) * std::sin(h / 2) / (h / 2), dChange, 1e-12) << p;
        EXPECT_EQ(m, p + 1.5);
    }
    // At a quarter period the change is the whole -w^2 x amplitude / N^2.
    double dPhase = 54;  // 18 degrees of phase x 5 = 90 degrees
    EXPECT_NEAR(WaveAccel(24, 5, dPhase, 1.0, 0.0), -w * w * 24 / 9, 1e-15);
}

}  // namespace
