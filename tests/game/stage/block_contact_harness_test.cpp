// Block contact on a stage set up as the Game sets it up: the block map laid out with its border
// and row length by the set-up, the player placed and sized from the stage's settings, falling
// onto the floor, walking into a wall and onto a deadly block, with the triggers the harness
// records.
#include "game/flow/trigger.h"
#include "game/stage/block/block_map.h"
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const char kContactStage[] = "data\\stg4\\Contact.stg4_420";

cEdBlock StageBlock(int16_t x, int16_t y, int8_t nType)
{
    cEdBlock b;
    b.m_nGraphic = 1;
    b.m_nBlockType = nType;
    b.m_nX = x;
    b.m_nY = y;
    return b;
}

class BlockContactHarness : public ::testing::Test {
protected:
    enum { WIDTH = 20, HEIGHT = 15, FLOOR = HEIGHT - 1, BORDER = 10 };

    // The small stage, 20 x 15 cells with a floor along the bottom row, the player on cell (2, 12)
    // and the extra blocks; started and set up (its first frame).
    cStageScene* Play(const std::vector<cEdBlock>& extra)
    {
        cEdStage stage = cStageHarness::SmallStage();
        stage.m_nWidth = WIDTH;
        stage.m_nHeight = HEIGHT;
        ClearEntries(stage.m_vBlock);
        for (int16_t x = 0; x < WIDTH; x++) stage.m_vBlock.push_back(StageBlock(x, FLOOR, 1));
        for (const cEdBlock& b : extra) stage.m_vBlock.push_back(b);
        if (h.SaveStage(stage, kContactStage) != 1 || h.Start(kContactStage) != 1) return nullptr;
        h.Step();
        return h.Scene();
    }
    // The triggers fired on the object since the last call.
    std::vector<int32_t> Fired(const cCharaBase& obj)
    {
        std::vector<int32_t> v;
        for (const HARNESSTRIGGER& t : h.triggers)
            if (t.lpObject == &obj) v.push_back(t.nTrigger);
        h.triggers.clear();
        return v;
    }

    cStageHarness h;
};

TEST_F(BlockContactHarness, ThePlayerFallsOntoTheFloorAndStopsAtAWall)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cStageScene* lpScene = Play({StageBlock(5, FLOOR - 1, 1)});
    ASSERT_NE(lpScene, nullptr);
    cPlayer& p = lpScene->m_vPlayers[0];
    h.triggers.clear();

    // Falling: nothing under the feet until the floor row is reached.
    int32_t nSteps = 0;
    while (!p.m_bContactDown && nSteps < 200) {
        p.ClearContactFlags();
        p.ApplyGravity();
        p.StepY();
        ASSERT_EQ(lpScene->CheckBlockY(p), 0);
        nSteps++;
    }
    ASSERT_EQ(p.m_bContactDown, 1) << "landed";
    const int32_t nFloorTop = (FLOOR + BORDER) * 32;
    EXPECT_EQ(static_cast<int32_t>(p.m_dBottom), nFloorTop - 1);
    const int32_t nColumn = (static_cast<int32_t>(p.m_dX) + static_cast<int32_t>(p.m_dRight)) / 2 / 32;
    EXPECT_EQ(p.m_lpGroundBlock, &BlockAt(nColumn, FLOOR + BORDER)) << "the floor cell under the middle of the feet";
    EXPECT_EQ(p.m_lpGroundBlock->m_nY, FLOOR);
    const std::vector<int32_t> landed = {TRIGGER_BLOCK_HIT, TRIGGER_BLOCK_ABOVE_OR_BELOW, TRIGGER_BLOCK_BELOW};
    EXPECT_EQ(Fired(p), landed);

    // Walking right into the wall on cell (5, 13): the box ends on the last dot before it.
    nSteps = 0;
    while (!p.m_bContactRight && nSteps < 200) {
        p.ClearContactFlags();
        p.m_dVx = 2;
        p.StepX();
        ASSERT_EQ(lpScene->CheckBlockX(p), 0);
        nSteps++;
    }
    ASSERT_EQ(p.m_bContactRight, 1);
    EXPECT_EQ(static_cast<int32_t>(p.m_dRight), (5 + BORDER) * 32 - 1);
    const std::vector<int32_t> wall = {TRIGGER_BLOCK_HIT, TRIGGER_BLOCK_LEFT_OR_RIGHT, TRIGGER_BLOCK_RIGHT};
    EXPECT_EQ(Fired(p), wall);
}

// A deadly block in the player's way gives the death result, and the player is not pushed back.
TEST_F(BlockContactHarness, ADeadlyBlockKillsThePlayerWalkingIntoIt)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cStageScene* lpScene =
        Play({StageBlock(3, FLOOR - 1, 2), StageBlock(3, FLOOR - 2, 2), StageBlock(3, FLOOR - 3, 2)});
    ASSERT_NE(lpScene, nullptr);
    cPlayer& p = lpScene->m_vPlayers[0];
    int32_t nResult = 0;
    for (int32_t i = 0; i < 200 && nResult == 0; i++) {
        p.ClearContactFlags();
        p.m_dVx = 1;
        p.StepX();
        nResult = lpScene->CheckBlockX(p);
    }
    EXPECT_EQ(nResult, 2);
    EXPECT_EQ(p.m_bContactRight, 0) << "not pushed back";
    EXPECT_GE(static_cast<int32_t>(p.m_dRight), (3 + BORDER) * 32);
}

}  // namespace
