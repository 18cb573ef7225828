// The default stage of the factory copy.
#include "model/database/list_fallback.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/tools/factory/factory_fixture.h"
#include "tools/factory/factory_database.h"
#include "tools/factory/factory_palette.h"
#include "tools/factory/factory_stage.h"
#include "tools/factory/factory_worldmap.h"

namespace {

TEST_F(FactoryTest, DefaultStageHasThePlayerStandingOnSolidGround)
{
    LoadFactoryDatabase();
    ASSERT_EQ(g_EdCommonPalette.Load(FactoryPath(COMMON_PALETTE_PATH).c_str()), 1);
    // The worlds of the map start this stage once the programs copied default\ to data\.
    EXPECT_EQ(FactoryPath(FACTORY_STAGE_PATH), FactoryStagePath());
    const std::string bytes = ReadFileBytes(m_project / FactoryStagePath());
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\x15\xCD\x5B\x07", 4));

    cEdStage stage;
    ASSERT_EQ(stage.Load(FactoryStagePath().c_str()), 1);
    EXPECT_EQ(stage.m_nBgm, FACTORY_BGM_STAGE);
    ASSERT_FALSE(MediaDir().empty());
    ASSERT_EQ(stage.m_vBack.Count(), 1);
    EXPECT_EQ(stage.m_vBack[0].m_bFillColor, 0);
    EXPECT_TRUE(MediaExists(stage.m_vBack[0].m_strFileName)) << stage.m_vBack[0].m_strFileName;

    ASSERT_TRUE(stage.HasPlayer());
    int32_t x = -1, y = -1;
    stage.FindPlayer(x, y);
    EXPECT_EQ(x, FACTORY_PLAYER_X);
    EXPECT_EQ(y, FACTORY_PLAYER_Y);
    ASSERT_LT(y + 1, stage.m_nHeight);
    const cEdBlock& ground = stage.m_vBlock[stage.CellIndex(x, y + 1)];
    EXPECT_NE(ground.m_nGraphic, 0);
    EXPECT_EQ(ground.m_nBlockType, 1);  // "当たる"
    EXPECT_EQ(stage.m_vBlock[stage.CellIndex(x, y)].m_nGraphic, 0);  // nothing in its own cell

    // The placed player is the palette's, inheriting from it, flows and all.
    const cEdChara& player = stage.m_vChara[stage.CellIndex(x, y)];
    EXPECT_EQ(player.m_nInheritSrc, INHERIT_COMMON);
    EXPECT_EQ(player.m_nParent, FCHARA_PLAYER);
    EXPECT_EQ(player.m_nControl, 0);
    EXPECT_EQ(player.m_FlowList.Count(), g_EdCommonPalette.m_vChara[FCHARA_PLAYER].m_FlowList.Count());

    // Every placed entry comes from the common palette; there is a goal and a way down into the pit.
    int nGoals = 0, nEnemies = 0;
    for (int32_t cy = 0; cy < stage.m_nHeight; cy++) {
        for (int32_t cx = 0; cx < stage.m_nWidth; cx++) {
            const int32_t nCell = stage.CellIndex(cx, cy);
            const cEdBlock& block = stage.m_vBlock[nCell];
            const cEdChara& chara = stage.m_vChara[nCell];
            const cEdItem& item = stage.m_vItem[nCell];
            if (block.m_nGraphic) {
                EXPECT_EQ(block.m_nInheritSrc, INHERIT_COMMON);
            }
            if (chara.m_nGraphic) {
                EXPECT_EQ(chara.m_nInheritSrc, INHERIT_COMMON);
                if (chara.m_nControl != 0) nEnemies++;
            }
            if (item.m_nGraphic) {
                EXPECT_EQ(item.m_nInheritSrc, INHERIT_COMMON);
                if (item.m_nParent == FITEM_GOAL) nGoals++;
            }
        }
    }
    EXPECT_EQ(nGoals, 1);
    EXPECT_GE(nEnemies, 2);
}

}  // namespace
