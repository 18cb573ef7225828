// The time of a play: the time limit counted down once every 60 drawn frames and held to 0..999,
// and the play's time in 1/100 s that stops at 599999.
#include "base/timer.h"
#include "tests/game/stage/stage_fixture.h"

#include <cstdint>

namespace {

// Drives the scene's two play clocks by calling their per-frame counters directly, with no
// drawing. Each test seeds the scene's fields, makes a known number of calls and checks the fields
// afterwards; the fixture calls EveryNFrames first so that the 60-call count starts afresh.
class PlayTime : public StageFixture {
protected:
    PlayTime() { EveryNFrames(0, 0); }
};

TEST_F(PlayTime, TheTimeLimitRunsOutOnItsLastFrame)
{
    scene.m_nTimeLimit = 3;
    scene.m_bTimeLimitOff = 0;
    // Stops at call 179: the limit drops to 2 on call 60 and 1 on call 120, and only call 180 may
    // report time up.
    for (int32_t nFrame = 1; nFrame < 180; nFrame++) {
        ASSERT_EQ(scene.CountTimeLimit(-1), 0) << "frame " << nFrame;
        if (nFrame == 60 || nFrame == 120) {
            EXPECT_EQ(scene.m_nTimeLimit, 3 - nFrame / 60);
        }
    }
    EXPECT_EQ(scene.CountTimeLimit(-1), 1) << "frame 180";
    EXPECT_EQ(scene.m_nTimeLimit, 0);
}

// Each case runs 60 calls: one count.
TEST_F(PlayTime, TheTimeLimitIsHeldToItsRange)
{
    // The delta is applied once per case: 990 + 20 = 1010 is held to 999, while 998 + INT32_MAX
    // does not even fit in 32 bits.
    struct CASE {
        const char* lpName;
        int32_t nLimit, bOff, nDelta;
        int32_t nResult, nAfter;
    } cases[] = {
        {"999 stays 999 with a positive delta", 999, 0, 5, 0, 999},
        {"a gain past 999", 990, 0, 20, 0, 999},
        {"switched off it never counts", 3, 1, -5, 0, 3},
        {"the largest loss is no overflow", 5, 0, INT32_MIN, 1, 0},
        {"the largest gain is no overflow", 998, 0, INT32_MAX, 0, 999},
        {"exactly to 0 is time up", 4, 0, -4, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        // Needed for every case, since the one count must fall within its own 60 calls.
        EveryNFrames(0, 0);
        scene.m_nTimeLimit = c.nLimit;
        scene.m_bTimeLimitOff = c.bOff;
        int32_t nResult = 0;
        // OR keeps a 1 returned by any single call; the other calls return 0.
        for (int32_t i = 0; i < 60; i++) nResult |= scene.CountTimeLimit(c.nDelta);
        EXPECT_EQ(nResult, c.nResult);
        EXPECT_EQ(scene.m_nTimeLimit, c.nAfter);
    }
}

TEST_F(PlayTime, PlayTimeCountsSixtiethsAndStopsAtItsLimit)
{
    // Expected times are frames * 100 / 60 rounded down: 3 frames give 5, 359999 give 599998. At
    // 360000 frames that would be 600000, so the time is held at 599999 and further calls change
    // neither field.
    struct CASE {
        int32_t nFrames, nTime;  // before
        int32_t nCalls;
        int32_t nFramesAfter, nTimeAfter;
    } cases[] = {
        {0, 0, 3, 3, 5},
        {0, 0, 60, 60, 100},
        {359998, 599996, 1, 359999, 599998},
        {359999, 599998, 1, 360000, 599999},
        {360000, 599999, 5, 360000, 599999},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nFrames << " frames, " << c.nCalls << " calls");
        scene.m_nPlayFrames = c.nFrames;
        scene.m_nPlayTime = c.nTime;
        for (int32_t i = 0; i < c.nCalls; i++) scene.CountPlayTime();
        EXPECT_EQ(scene.m_nPlayFrames, c.nFramesAfter);
        EXPECT_EQ(scene.m_nPlayTime, c.nTimeAfter);
    }
}

}  // namespace
