// Block summons in play: a block summoned over player 1 on the harness's small stage, frame by frame
// as the Game plays it.
#include "game/stage/block/block_map.h"
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kSummonStage[] = "data\\stg4\\Summon.stg4_420";

bool AnyDeathLine(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.rfind("Dead", 0) == 0) return true;
    return false;
}

// Without the player's check the block stays over the standing player, who is held against the
// squeeze and pushed out of the block by the block contact, alive; with the check the summon is
// undone and the player stands where it stood.
TEST(SummonHarness, ABlockSummonedOverThePlayer)
{
    for (int8_t bCheck : {0, 1}) {
        SCOPED_TRACE(bCheck ? "player check" : "no check");
        cStageHarness h;
        ASSERT_TRUE(h.Ready()) << h.Failure();
        ASSERT_EQ(h.SaveStage(cStageHarness::SmallStage(), kSummonStage), 1);
        ASSERT_EQ(h.Start(kSummonStage), 1);
        ASSERT_TRUE(h.RunToPlay());
        for (int32_t i = 0; i < 60; i++) h.Step();  // the player lands on the floor
        cStageScene* lpScene = h.Scene();
        ASSERT_NE(lpScene, nullptr);
        cPlayer& player = lpScene->m_vPlayers[0];
        ASSERT_EQ(player.m_bAirborne, 0);
        const double dX = player.m_dX;
        // The cell of the player's feet, named by its top-left dot.
        const int32_t nColumn = static_cast<int32_t>((player.m_dX + player.m_dRight) / 2) >> 5;
        const int32_t nRow = static_cast<int32_t>(player.m_dBottom) >> 5;

        cEdShot params;
        params.m_nSummonBlockMode = 0;
        params.m_bFailOnPlayer = bCheck;
        cEdBlock block;
        block.m_nGraphic = 2;
        block.m_nBlockType = 1;
        EXPECT_EQ(lpScene->SummonBlock(nColumn * 32, nRow * 32, params, block), bCheck ? 0 : 1);
        EXPECT_EQ(player.m_nSqueezeGuard, 2);
        EXPECT_EQ(BlockAt(nColumn, nRow).m_nGraphic, bCheck ? 0 : 2);

        for (int32_t i = 0; i < 10; i++) h.Step();
        ASSERT_EQ(h.Scene(), lpScene);
        EXPECT_EQ(player.m_bDead, 0);
        EXPECT_FALSE(AnyDeathLine(h.ErrorLines()));
        if (bCheck) {
            EXPECT_EQ(player.m_dX, dX);
        } else {
            // Standing still, its left edge was in the block: the contact pushed it out to the right.
            EXPECT_EQ(player.m_dX, dX + 32 - (static_cast<int32_t>(dX) & 31));
            EXPECT_GE(player.m_dX, (nColumn + 1) * 32);
        }
        EXPECT_EQ(static_cast<int32_t>(player.m_dBottom) >> 5, nRow) << "still standing on the floor";
        EXPECT_TRUE(h.hooks.closes.empty());
    }
}

}  // namespace
