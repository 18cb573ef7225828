// The fade sequences: angles, Direct3D alphas and DirectDraw levels call by call.
#include "game/media/draw/fade_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What a sequence of fade calls returned, one element per call in each vector; the flags are
// stored as 0 or 1 so whole runs can be compared with lists.
struct RUN {
    std::vector<int> alphas, levels, done;
    std::vector<int> snapshots;
};

// The angle belongs to the caller and carries the progress from run to run. The default nSkipAt of
// -1 matches no call, so nothing is skipped.
RUN RunFade(bool bIn, double* lpdAngle, double dStep, int nCalls, int nSkipAt = -1)
{
    RUN r;
    for (int i = 0; i < nCalls; i++) {
        const DDFADESTEP s = bIn ? DDFadeInStep(lpdAngle, dStep, i == nSkipAt) : DDFadeOutStep(lpdAngle, dStep, i == nSkipAt);
        r.alphas.push_back(DDFadeAlpha(s.dAngle));
        r.levels.push_back(DDFadeLevel(s.dAngle));
        r.done.push_back(s.bDone);
        r.snapshots.push_back(s.bSnapshot);
    }
    return r;
}

TEST(FadeSteps, FadeInWithStepTen)
{
    double a = 0.0;
    const RUN r = RunFade(true, &a, 10.0, 10);
    EXPECT_EQ(r.alphas, (std::vector<int>{255, 211, 168, 128, 92, 60, 35, 16, 4, 0}));
    // The levels follow 256 x sin(angle), truncated: 10 degrees gives 44. The 127 at 30 degrees
    // means the product falls just under 128, so a change in rounding would break it.
    EXPECT_EQ(r.levels, (std::vector<int>{0, 44, 87, 127, 164, 196, 221, 240, 252, 256}));
    EXPECT_EQ(r.done, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.snapshots, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a, 0.0) << "the completing call sets the angle back for the next fade";
    EXPECT_EQ(RunFade(true, &a, 10.0, 10).done.back(), 1) << "and the next fade runs the same way";
}

TEST(FadeSteps, FadeOutIsTheMirror)
{
    // Fading out runs from 90 down to 0, and completion puts the angle back to 90.
    double a = 90.0;
    const RUN r = RunFade(false, &a, 10.0, 10);
    EXPECT_EQ(r.alphas, (std::vector<int>{0, 4, 16, 35, 60, 92, 128, 168, 211, 255}));
    EXPECT_EQ(r.levels, (std::vector<int>{256, 252, 240, 221, 196, 164, 127, 87, 44, 0}));
    EXPECT_EQ(r.done, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.snapshots[0], 1);
    EXPECT_EQ(a, 90.0);
}

TEST(FadeSteps, StepThatDoesNotDivideNinetyIsClamped)
{
    double a = 0.0;
    RUN r = RunFade(true, &a, 25.0, 5);
    // The calls draw 0, 25, 50, 75 and then 90 instead of 100.
    EXPECT_EQ(r.done, (std::vector<int>{0, 0, 0, 0, 1})) << "completes on the call after it reached 90";
    EXPECT_EQ(r.alphas.back(), 0);
    EXPECT_EQ(r.alphas[3], 255 - 246) << "75 degrees";
    a = 90.0;
    r = RunFade(false, &a, 25.0, 5);
    EXPECT_EQ(r.done, (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(r.alphas.back(), 255);
}

TEST(FadeSteps, SkipEndsAtOnceAndAnAbandonedFadeContinues)
{
    double a = 0.0;
    RUN r = RunFade(true, &a, 10.0, 1, 0);
    EXPECT_EQ(r.done[0], 1);
    EXPECT_EQ(r.alphas[0], 0) << "the skipping call draws the end state";
    EXPECT_EQ(r.snapshots[0], 1) << "the snapshot is taken before the skip moves the angle";
    a = 90.0;
    r = RunFade(false, &a, 10.0, 1, 0);
    EXPECT_EQ(r.done[0], 1);
    EXPECT_EQ(r.alphas[0], 255);
    // Three calls, then the fade is picked up again where it stopped.
    a = 0.0;
    RunFade(true, &a, 10.0, 3);
    // The angle already points at the next step: 0, 10 and 20 have been drawn.
    EXPECT_EQ(a, 30.0);
    r = RunFade(true, &a, 10.0, 7);
    // Resuming at 30 is not a start, so no new snapshot is taken; the seven calls draw 30 to 90.
    EXPECT_EQ(r.snapshots[0], 0);
    EXPECT_EQ(r.done.back(), 1);
    // Skipping in the middle of a fade.
    a = 0.0;
    // Call 2 skips and completes, which resets the angle, so call 3 draws angle 0 again.
    r = RunFade(true, &a, 10.0, 4, 2);
    EXPECT_EQ(r.done, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(r.alphas[3], 255) << "a new fade starts after the skip";
}

}  // namespace
