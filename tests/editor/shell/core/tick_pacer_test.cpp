// The 60-a-second pace: ticks come when their time has come however often the idle loop asks,
// the waits lead to the next one, and a clock far behind starts again instead of bursting.
#include "editor/shell/tick_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The ticks taken when the loop asks at every millisecond from nFrom for nSpan milliseconds.
int TicksAskedEveryMs(cTickPacer& pacer, uint32_t nFrom, uint32_t nSpan)
{
    int n = 0;
    for (uint32_t t = nFrom; t != nFrom + nSpan; t++) n += pacer.Due(t) ? 1 : 0;
    return n;
}

TEST(TickPacer, SixtyTicksASecondHoweverOftenTheLoopAsks)
{
    struct CASE {
        uint32_t nStart;
    };
    for (const CASE& c : {CASE{0}, CASE{123456}, CASE{0xFFFFFF00u}}) {  // the last wraps the clock
        SCOPED_TRACE(c.nStart);
        cTickPacer pacer;
        EXPECT_EQ(TicksAskedEveryMs(pacer, c.nStart, 1000), 60);
        EXPECT_EQ(TicksAskedEveryMs(pacer, c.nStart + 1000, 3000), 180) << "no drift over seconds";
    }
}

TEST(TickPacer, WaitsLeadToTheNextTick)
{
    cTickPacer pacer;
    EXPECT_EQ(pacer.WaitMs(500), 0u) << "before the first tick";
    ASSERT_TRUE(pacer.Due(500));
    EXPECT_FALSE(pacer.Due(500)) << "one tick per time";
    EXPECT_EQ(pacer.WaitMs(500), 16u);
    EXPECT_EQ(pacer.WaitMs(510), 6u);
    EXPECT_FALSE(pacer.Due(515));
    EXPECT_TRUE(pacer.Due(516));
    EXPECT_EQ(pacer.WaitMs(516), 17u) << "1000 / 60 spread over the ticks: 516, 533, 550";
    EXPECT_TRUE(pacer.Due(533));
    EXPECT_EQ(pacer.WaitMs(540), 10u);
}

TEST(TickPacer, AClockFarBehindStartsAgainInsteadOfBursting)
{
    cTickPacer pacer;
    ASSERT_TRUE(pacer.Due(0));
    // A little late (within four ticks): the missed ticks come one per ask.
    std::vector<bool> late;
    for (int i = 0; i < 3; i++) late.push_back(pacer.Due(40));
    EXPECT_EQ(late, (std::vector<bool>{true, true, false}));
    // A second without asking: one tick, and the next only after 1/60 s more.
    EXPECT_TRUE(pacer.Due(1040));
    EXPECT_FALSE(pacer.Due(1040));
    EXPECT_FALSE(pacer.Due(1050));
    EXPECT_TRUE(pacer.Due(1057));
}

}  // namespace
