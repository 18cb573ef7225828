// Effects: where they go, their scaled size, the pause they hold the game in and the removal of
// exactly their own entry afterwards, the clearing command and bad indexes.
#include "tests/game/flow/cmd_show_effect_fixture.h"

#include <gtest/gtest.h>

namespace {

// Every display position, from a flow (position 1: the character) and from an item (position 1:
// the player who took it); the 25 x 10 effect at 50 % is 13 x 5 (half away from zero), its half
// 6 x 2. Screen cells and stage cells are (3, 2) blocks and (5, -7) dots; the map's border is 2 x 1.
TEST_F(CmdShowEffect, PositionsBySetting)
{
    const struct {
        int32_t nPath;
        int32_t nPos;
        double x, y;
    } cases[] = {
        {0, 0, 100 + 320 - 6, 50 + 240 - 2},  // the screen's centre
        {1, 0, 100 + 320 - 6, 50 + 240 - 2},
        {0, 1, 216 + 100 - 6, 174 + 50 - 2},  // the character that runs the command
        {1, 1, 72 + 100 - 6, 76 + 50 - 2},
        {0, 2, 72 + 100 - 6, 76 + 50 - 2},    // player 1
        {1, 2, 72 + 100 - 6, 76 + 50 - 2},
        {0, 3, 100 + 96 + 5, 50 + 64 - 7},    // screen cells
        {1, 3, 100 + 96 + 5, 50 + 64 - 7},
        {0, 4, 5 * 32 + 5, 3 * 32 - 7},       // stage cells
        {1, 4, 5 * 32 + 5, 3 * 32 - 7},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.nPath * 10 + t.nPos);
        scene.m_lEffects.clear();
        RunBy(t.nPath, Effect(1, t.nPos, 50));
        ASSERT_EQ(scene.m_lEffects.Count(), 1);
        const cEffect& e = scene.m_lEffects.front();
        EXPECT_EQ(e.m_nEffect, 1);
        EXPECT_DOUBLE_EQ(e.m_dX, t.x);
        EXPECT_DOUBLE_EQ(e.m_dY, t.y);
        EXPECT_EQ(e.m_nWidth, 13);
        EXPECT_EQ(e.m_nHeight, 5);
        EXPECT_EQ(e.m_bStretched, 1);
        EXPECT_EQ(e.m_bPauses, 0);
    }
    EXPECT_TRUE(pauses.empty());
}

// The size is the record's cell size times the scale, rounded half away from zero.
TEST_F(CmdShowEffect, SizeIsScaledFromTheRecord)
{
    const struct {
        int32_t nScale, w, h;
    } cases[] = {{100, 25, 10}, {150, 38, 15}, {10, 3, 1}, {0, 0, 0}};
    for (const auto& t : cases) {
        scene.m_lEffects.clear();
        RunInFlow(Chara(), Effect(1, 0, t.nScale));
        ASSERT_EQ(scene.m_lEffects.Count(), 1) << t.nScale;
        EXPECT_EQ(scene.m_lEffects.front().m_nWidth, t.w) << t.nScale;
        EXPECT_EQ(scene.m_lEffects.front().m_nHeight, t.h) << t.nScale;
        EXPECT_DOUBLE_EQ(scene.m_lEffects.front().m_dX, 100 + 320 - t.w / 2) << t.nScale;
    }
}

// A pausing effect sets the wait record {2, no key, 5 tenths x 6 frames, no continuation}, shows
// during the pause and afterwards only it leaves: an effect that was there before and one that came
// during the pause stay.
TEST_F(CmdShowEffect, PausingEffectWaitsThenLeavesAlone)
{
    for (int32_t nPath : {0, 1}) {
        SCOPED_TRACE(nPath);
        pauses.clear();
        scene.m_lEffects.clear();
        scene.m_lEffects.push_back(cEffect());
        scene.m_lEffects.back().m_nEffect = 77;
        m_pfnDuringPause = [](cStageScene& s) {
            s.m_lEffects.push_back(cEffect());
            s.m_lEffects.back().m_nEffect = 88;
        };
        RunBy(nPath, Effect(1, 0, 100, 1));
        ASSERT_EQ(pauses.size(), 1u);
        EXPECT_EQ(pauses[0].wait.m_nKind, WAIT_EFFECT);
        EXPECT_EQ(pauses[0].wait.m_bKeyMode, 0);
        EXPECT_EQ(pauses[0].wait.m_nFrames, 30);
        EXPECT_EQ(pauses[0].wait.m_nDelay, 0);
        EXPECT_EQ(pauses[0].nEffects, 2);
        ASSERT_EQ(scene.m_lEffects.Count(), 2);
        EXPECT_EQ(scene.m_lEffects.front().m_nEffect, 77);
        EXPECT_EQ(scene.m_lEffects.back().m_nEffect, 88);
    }
}

// Effect 0 empties the list; an effect outside the database adds nothing and never pauses.
TEST_F(CmdShowEffect, EffectZeroClearsAndBadIndexesDoNothing)
{
    for (int32_t nPath : {0, 1}) {
        SCOPED_TRACE(nPath);
        scene.m_lEffects.assign(3, cEffect());
        for (int32_t nBad : {-1, 2, 1000}) RunBy(nPath, Effect(nBad, 0, 100, 1));
        EXPECT_EQ(scene.m_lEffects.Count(), 3);
        EXPECT_TRUE(pauses.empty());
        RunBy(nPath, Effect(0, 0, 100, 1));
        EXPECT_TRUE(scene.m_lEffects.empty());
        EXPECT_TRUE(pauses.empty());
    }
}

}  // namespace
