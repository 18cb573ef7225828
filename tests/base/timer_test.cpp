#include "base/history.h"
#include "base/timer.h"
#include "tests/support/test_support.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hooks.nTime = 5000;
        ResetTimers();
    }
    cHookRecorder hooks;
};

TEST_F(TimerTest, FramePacingAt60AndUnlimited)
{
    EXPECT_EQ(FrameDueIn(60), 0u);  // nothing is due before the first frame
    EXPECT_TRUE(IsFrameDue(60));    // the first call finds the due time reached
    EXPECT_FALSE(IsFrameDue(60));
    EXPECT_EQ(FrameDueIn(60), 16u);
    hooks.nTime += 15;
    EXPECT_FALSE(IsFrameDue(60));
    EXPECT_EQ(FrameDueIn(60), 1u);
    hooks.nTime += 1;  // 16 ms: 1000 / 60 in whole milliseconds
    EXPECT_EQ(FrameDueIn(60), 0u);
    EXPECT_TRUE(IsFrameDue(60));
    hooks.nTime += 100;  // late: the next frame is due 16 ms after this one, lateness is not caught up
    EXPECT_EQ(FrameDueIn(60), 0u);
    EXPECT_TRUE(IsFrameDue(60));
    EXPECT_FALSE(IsFrameDue(60));
    hooks.nTime += 16;
    EXPECT_TRUE(IsFrameDue(60));
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(IsFrameDue(0));
        EXPECT_EQ(FrameDueIn(0), 0u);
    }
}

TEST_F(TimerTest, FramePacingAcrossTheClockWrap)
{
    hooks.nTime = 0xFFFFFFF8u;
    ResetTimers();
    EXPECT_TRUE(IsFrameDue(60));
    hooks.nTime += 10;  // wrapped past zero, 10 ms later
    EXPECT_FALSE(IsFrameDue(60));
    EXPECT_EQ(FrameDueIn(60), 6u);
    hooks.nTime += 6;
    EXPECT_TRUE(IsFrameDue(60));
}

TEST_F(TimerTest, FpsCountsWholeSeconds)
{
    // 60 calls per second, one every 1000/60 ms.
    std::vector<int> reports;
    for (int i = 0; i <= 180; i++) {
        hooks.nTime = 5000 + static_cast<uint32_t>(i * 1000.0 / 60);
        reports.push_back(GetFps());
    }
    for (int i = 0; i < 60; i++) EXPECT_EQ(reports[i], 0) << i;  // nothing to report in the first second
    EXPECT_EQ(reports[60], 60);   // the first window counts the call that opened it
    EXPECT_EQ(reports[119], 60);
    EXPECT_EQ(reports[120], 59);  // later windows open with a call that is counted in neither
    EXPECT_EQ(reports[180], 59);
}

TEST_F(TimerTest, ElapsedAndEveryNFrames)
{
    InitTimer();
    hooks.nTime += 1234;
    EXPECT_EQ(GetElapsedTime(), 1234u);

    EveryNFrames(0, 3);
    EXPECT_EQ(EveryNFrames(2, 3), 1);
    int expect[] = {0, 0, 1, 0, 0, 1};
    for (int e : expect) EXPECT_EQ(EveryNFrames(1, 3), e);
    EXPECT_EQ(EveryNFrames(2, 3), 1);
    EveryNFrames(1, 3);
    EXPECT_EQ(EveryNFrames(2, 3), 0);
}

TEST(History, PushAndPopModes)
{
    cHistory h;
    h.Push(1);
    EXPECT_EQ(h.m_lpPrevious, nullptr);
    h.m_lpCurrent->nValue[0] = 7;
    h.Push(1);  // starts as a copy of the entry below
    EXPECT_EQ(h.m_lpCurrent->nValue[0], 7);
    ASSERT_NE(h.m_lpPrevious, nullptr);
    h.m_lpCurrent->nValue[0] = 9;
    h.Pop(2);  // the edited state replaces the one below
    EXPECT_EQ(h.Count(), 1);
    EXPECT_EQ(h.m_lpCurrent->nValue[0], 9);
    h.Pop(0);  // one entry: nothing happens
    EXPECT_EQ(h.Count(), 1);
    EXPECT_EQ(h.m_lpCurrent->nValue[0], 9);
    h.Push(0);
    EXPECT_EQ(h.m_lpCurrent->nValue[0], 0);
    h.Pop(0);
    EXPECT_EQ(h.m_lpCurrent->nValue[0], 0);
    h.Push(1);
    h.Pop(1);  // other modes keep the entry below as it was
    EXPECT_EQ(h.m_lpCurrent->nValue[0], 0);

    cHistory copy = h;
    EXPECT_EQ(copy.m_lpCurrent, &copy.m_lpCurrent[0]);
    EXPECT_NE(copy.m_lpCurrent, h.m_lpCurrent);
}

TEST(MoveToward, LineSteps)
{
    double x = 0, y = 0;
    EXPECT_TRUE(MoveToward(x, y, 3, 1, 10));
    EXPECT_EQ(int(x), 3);
    EXPECT_EQ(int(y), 1);

    // Step 1 moves a tenth per sub-step: ten sub-steps reach one dot along the major axis.
    x = 0, y = 0;
    EXPECT_FALSE(MoveToward(x, y, 0, 5, 1));
    EXPECT_NEAR(y, 1.0, 1e-9);
    int calls = 1;
    while (!MoveToward(x, y, 0, 5, 1)) ASSERT_LT(++calls, 10);
    EXPECT_EQ(int(y), 5);

    // Already at the target: one sub-step is still taken first.
    x = 2.5, y = 2.5;
    EXPECT_TRUE(MoveToward(x, y, 2, 2, 1));
    EXPECT_NEAR(x, 2.6, 1e-9);
    EXPECT_NEAR(y, 2.6, 1e-9);

    // Negative directions.
    x = 10, y = 10;
    int n = 0;
    while (!MoveToward(x, y, 4, 7, 2)) ASSERT_LT(++n, 20);
    EXPECT_EQ(int(x), 4);
    EXPECT_EQ(int(y), 7);
}

}  // namespace
