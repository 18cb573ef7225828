// The stages of the factory copy.
#include "model/database/list_fallback.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/tools/factory/factory_fixture.h"
#include "tools/factory/factory_database.h"
#include "tools/factory/factory_palette.h"
#include "tools/factory/factory_stage.h"

#include <set>

namespace {

// What a level holds, counted over its placed entries.
struct PLACED {
    int nGoals = 0;
    int nPlayers = 0;
    std::set<int32_t> enemies;  // palette entries
    int nCoins = 0;
    int bAllInherit = 1;        // every placed entry inherits from the common palette
};

PLACED CountPlaced(const cEdStage& stage)
{
    PLACED placed;
    for (int32_t cy = 0; cy < stage.m_nHeight; cy++) {
        for (int32_t cx = 0; cx < stage.m_nWidth; cx++) {
            const int32_t nCell = stage.CellIndex(cx, cy);
            const cEdBlock& block = stage.m_vBlock[nCell];
            const cEdChara& chara = stage.m_vChara[nCell];
            const cEdItem& item = stage.m_vItem[nCell];
            if (block.m_nGraphic && block.m_nInheritSrc != INHERIT_COMMON) placed.bAllInherit = 0;
            if (chara.m_nGraphic) {
                if (chara.m_nInheritSrc != INHERIT_COMMON) placed.bAllInherit = 0;
                if (chara.m_nControl == 0) placed.nPlayers++;
                else placed.enemies.insert(chara.m_nParent);
            }
            if (item.m_nGraphic) {
                if (item.m_nInheritSrc != INHERIT_COMMON) placed.bAllInherit = 0;
                if (item.m_nParent == FITEM_GOAL) placed.nGoals++;
                if (item.m_nParent == FITEM_COIN) placed.nCoins++;
            }
        }
    }
    return placed;
}

TEST_F(FactoryTest, EveryStageHasThePlayerOnSolidGroundEnemiesAndOneGoal)
{
    LoadFactoryDatabase();
    ASSERT_EQ(g_EdCommonPalette.Load(FactoryPath(COMMON_PALETTE_PATH).c_str()), 1);
    ASSERT_FALSE(MediaDir().empty());
    struct {
        int32_t nStage;
        const char* lpName;
        int32_t nTimeLimit;  // 0: none
        int32_t bStatusWindow;
        std::set<int32_t> enemies;
    } const stages[] = {
        {FSTAGE_BEACH, "はじまりの砂浜", 0, 1, {FCHARA_SLIME, FCHARA_WALKER, FCHARA_JUMPER}},
        {FSTAGE_CASTLE, "砂の城", 150, 1, {FCHARA_WALKER, FCHARA_JUMPER, FCHARA_SHOOTER}},
        {FSTAGE_CHALLENGE, "チャレンジ1", 60, 1, {FCHARA_WALKER, FCHARA_SHOOTER}},
    };
    std::set<std::string> files;
    for (const auto& expected : stages) {
        SCOPED_TRACE(expected.lpName);
        files.insert(FactoryStageFile(expected.nStage));
        // The worlds and the course list name it under data\ once the programs copied default\.
        EXPECT_EQ(FactoryPath(FactoryDataStagePath(expected.nStage).c_str()), FactoryStagePath(expected.nStage));
        const std::string bytes = ReadFileBytes(m_project / FactoryStagePath(expected.nStage));
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\x15\xCD\x5B\x07", 4));

        cEdStage stage;
        ASSERT_EQ(stage.Load(FactoryStagePath(expected.nStage).c_str()), 1);
        EXPECT_EQ(stage.m_strName, expected.lpName);
        EXPECT_EQ(stage.m_nBgm, FACTORY_BGM_STAGE);
        EXPECT_EQ(stage.m_bTimeLimit, expected.nTimeLimit > 0 ? 1 : 0);
        if (expected.nTimeLimit > 0) {
            EXPECT_EQ(stage.m_nTimeLimit, expected.nTimeLimit);
        }
        // What a player needs to see: score, time and lives, and the game over after the last life.
        EXPECT_EQ(stage.m_bStatusWindow, expected.bStatusWindow);
        EXPECT_EQ(stage.m_bShowGameOver, 1);
        EXPECT_EQ(stage.m_nUndoCount, 9);  // the Editor opens them with the most undo steps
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
        EXPECT_EQ(player.m_FlowList.Count(), g_EdCommonPalette.m_vChara[FCHARA_PLAYER].m_FlowList.Count());

        const PLACED placed = CountPlaced(stage);
        EXPECT_EQ(placed.bAllInherit, 1);
        EXPECT_EQ(placed.nPlayers, 1);
        EXPECT_EQ(placed.nGoals, 1);
        EXPECT_GT(placed.nCoins, 0);
        EXPECT_EQ(placed.enemies, expected.enemies);
    }
    EXPECT_EQ(files.size(), static_cast<size_t>(FSTAGE_COUNT)) << "each stage has a file of its own";
    // The default stage is the one the Editor's new-stage template names.
    EXPECT_EQ(FactoryStageFile(FSTAGE_BEACH), "Default.stg4_420");

    // The goal's command clears the stage and goes on as the world's clear.
    const cEdItem& goal = g_EdCommonPalette.m_vItem[FITEM_GOAL];
    ASSERT_EQ(goal.m_CmdList.Count(), 1);
    EXPECT_EQ(goal.m_CmdList[0].m_nKind, CMD_STAGE_CLEAR - ITEM_KIND_OFFSET);
}

}  // namespace
