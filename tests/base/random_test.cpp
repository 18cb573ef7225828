// The programs' random numbers: the known sequence of seed 1, the wrap of the state, one state
// per thread.
#include "base/random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int32_t> Draw(int n)
{
    std::vector<int32_t> v;
    for (int i = 0; i < n; i++) v.push_back(NextRandom());
    return v;
}

TEST(RandomTest, SeedOneGivesTheKnownSequence)
{
    SeedRandom(1);
    EXPECT_EQ(Draw(5), (std::vector<int32_t>{41, 18467, 6334, 26500, 19169}));
    // Seeding again starts the sequence again.
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 41);
}

TEST(RandomTest, TheStateWrapsModulo2To32)
{
    // 0xFFFFFFFF x 214013 + 2531011 leaves 2316998 (0x235AC6) modulo 2^32: bits 16 to 30 give 35.
    SeedRandom(0xFFFFFFFFu);
    EXPECT_EQ(NextRandom(), 35);
    EXPECT_EQ(GetRandomState(), 2316998u);
    // Every number stays in 15 bits, whatever the state.
    SeedRandom(0x80000000u);
    for (int32_t n : Draw(1000)) {
        EXPECT_GE(n, 0);
        EXPECT_LE(n, RANDOM_MAX);
    }
}

TEST(RandomTest, AStateSetBackRepeatsTheNumbers)
{
    SeedRandom(20240601u);
    Draw(3);
    const uint32_t nState = GetRandomState();
    const std::vector<int32_t> first = Draw(10);
    SetRandomState(nState);
    EXPECT_EQ(Draw(10), first);
}

TEST(RandomTest, EveryThreadHasItsOwnStateStartingAtOne)
{
    SeedRandom(777u);
    Draw(2);
    const uint32_t nMine = GetRandomState();

    std::vector<int32_t> other;
    uint32_t nOtherAfter = 0;
    std::thread t([&] {
        other = Draw(2);
        // Seeding here leaves the first thread alone.
        SeedRandom(5u);
        nOtherAfter = GetRandomState();
    });
    t.join();
    EXPECT_EQ(other, (std::vector<int32_t>{41, 18467}));
    EXPECT_EQ(nOtherAfter, 5u);
    EXPECT_EQ(GetRandomState(), nMine);
}

}  // namespace
