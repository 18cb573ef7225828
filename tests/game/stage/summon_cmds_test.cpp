// The summon commands: entry numbers outside the summon palette's list and player-operated
// characters summon nothing; summoned characters take the group and facing the command names,
// items and characters come from either palette in formation, and every block summon of type 2
// starts a new list of toggled cells.
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/game/stage/fire_fixture.h"

#include <gtest/gtest.h>

namespace {

enum { PATTERN_STRAIGHT_A = 0, DIRECTION_LEFT = 2 };

class SummonCmdsTest : public FireFixture {
protected:
    SummonCmdsTest()
        : m_savedCommon(g_EdCommonPalette),
          m_savedStageCharas(g_PlayStage.m_vPalChara),
          m_savedStageItems(g_PlayStage.m_vPalItem),
          m_savedStageBlocks(g_PlayStage.m_vPalBlock)
    {
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        g_EdCommonPalette = cEdPalette();
        g_EdCommonPalette.CheckData();
        // Common palette: character 1 computer-operated, 2 the player's; item 1; block 1 solid.
        g_EdCommonPalette.m_vChara.resize(3);
        g_EdCommonPalette.m_vChara[1] = Enemy(3);
        g_EdCommonPalette.m_vChara[2] = Enemy(3);
        g_EdCommonPalette.m_vChara[2].m_nControl = 0;
        g_EdCommonPalette.m_vItem.resize(2);
        g_EdCommonPalette.m_vItem[1].m_nGraphic = 4;
        g_EdCommonPalette.m_vItem[1].m_nGiant = 1;
        g_EdCommonPalette.m_vBlock.resize(2);
        g_EdCommonPalette.m_vBlock[1].m_nGraphic = 5;
        g_EdCommonPalette.m_vBlock[1].m_nBlockType = 1;
        g_EdCommonPalette.m_vBlock[1].m_nIgnoreForce = -1;
        // Stage palette: one entry of each kind past the blank one.
        g_PlayStage.m_vPalChara.assign(2, cEdChara());
        g_PlayStage.m_vPalChara[1] = Enemy(4);
        g_PlayStage.m_vPalItem.assign(2, cEdItem());
        g_PlayStage.m_vPalItem[1].m_nGraphic = 6;
        g_PlayStage.m_vPalItem[1].m_nGiant = 1;
        g_PlayStage.m_vPalBlock = g_EdCommonPalette.m_vBlock;
    }
    ~SummonCmdsTest() override
    {
        g_EdCommonPalette = m_savedCommon;
        g_PlayStage.m_vPalChara = m_savedStageCharas;
        g_PlayStage.m_vPalItem = m_savedStageItems;
        g_PlayStage.m_vPalBlock = m_savedStageBlocks;
    }

    // A computer-operated flying character of group nGroup that faces left.
    static cEdChara Enemy(int8_t nGroup)
    {
        cEdChara entry = CharaEntry(1);
        entry.m_nForce = nGroup;
        return entry;
    }

    static cEdShot Summon(int8_t nPalette, int16_t nEntry, int8_t nCount = 1)
    {
        cEdShot params = Params(PATTERN_STRAIGHT_A, nCount, DIRECTION_LEFT);
        params.m_nSummonPalette = nPalette;
        params.m_nSummonEntry = nEntry;
        params.m_nPatternParam[0] = 2;
        return params;
    }

    void Run(int8_t nCode, cCharaBase& owner, cEdShot& params)
    {
        m_CommandDef.m_nKind = nCode;
        if (nCode == SPAWN_BLOCK) SummonBlockCmd(owner, m_Command, params);
        if (nCode == SPAWN_CHARA) SummonCharaCmd(owner, m_Command, params);
        if (nCode == SPAWN_ITEM) SummonItemCmd(owner, m_Command, params);
    }

    static int32_t BlocksInMap()
    {
        int32_t n = 0;
        for (const cEdBlock& b : g_vBlockMap)
            if (b.m_nGraphic != 0) n++;
        return n;
    }

private:
    cEdPalette m_savedCommon;
    cEdCharaList m_savedStageCharas;
    cEdItemList m_savedStageItems;
    cEdBlockList m_savedStageBlocks;
};

TEST_F(SummonCmdsTest, EntriesOutsideTheListOrOfThePlayerSummonNothing)
{
    cChara& owner = Owner(0);
    const int32_t nCharas = scene.m_lCharas.Count();
    const int32_t nCharaId = scene.m_nNextCharaId;
    struct Case {
        int8_t nCode, nPalette;
        int16_t nEntry;
    } cases[] = {
        {SPAWN_CHARA, 0, 3},  {SPAWN_CHARA, 0, -1}, {SPAWN_CHARA, 1, 2},   {SPAWN_CHARA, 1, -32768},
        {SPAWN_ITEM, 0, 2},   {SPAWN_ITEM, 1, -1},  {SPAWN_BLOCK, 0, 2},   {SPAWN_BLOCK, 1, -1},
        // The player's character entry.
        {SPAWN_CHARA, 0, 2},
    };
    for (const Case& c : cases) {
        cEdShot params = Summon(c.nPalette, c.nEntry, 3);
        Run(c.nCode, owner, params);
        EXPECT_EQ(scene.m_lCharas.Count(), nCharas) << "code " << int(c.nCode) << " entry " << c.nEntry;
        EXPECT_EQ(scene.m_nNextCharaId, nCharaId);
        EXPECT_EQ(scene.m_lItems.Count(), 0) << "code " << int(c.nCode) << " entry " << c.nEntry;
        EXPECT_EQ(scene.m_nNextItemId, 0);
        EXPECT_EQ(BlocksInMap(), 0) << "code " << int(c.nCode) << " entry " << c.nEntry;
    }
}

TEST_F(SummonCmdsTest, CharactersTakeTheGroupAndFacingTheCommandNames)
{
    struct Case {
        int8_t nPalette, nSource, nFaction, bReverse;
        int32_t nOwnerFacing, nGroup, nFacing;
    } cases[] = {
        {0, 0, 6, 0, 0, 3, 0},  // the entry's own group
        {1, 0, 6, 0, 1, 4, 1},  // the stage palette's entry
        {0, 1, 6, 0, 0, 5, 0},  // the owner's group
        {0, 2, 6, 1, 0, 6, 1},  // the record's group, facing turned against the owner's
        {0, 2, 2, 1, 1, 2, 0},
    };
    for (const Case& c : cases) {
        cChara& owner = Owner(c.nOwnerFacing);
        owner.m_nGroup = 5;
        const int32_t nBefore = scene.m_lCharas.Count();
        const int32_t nId = scene.m_nNextCharaId;
        cEdShot params = Summon(c.nPalette, 1, 2);
        params.m_nFactionSource = c.nSource;
        params.m_nFaction = c.nFaction;
        params.m_bReverseFacing = c.bReverse;
        Run(SPAWN_CHARA, owner, params);
        SCOPED_TRACE(testing::Message() << "source " << int(c.nSource) << " palette " << int(c.nPalette));
        // "発射数" 2: two characters in a row, with the next two ids.
        ASSERT_EQ(scene.m_lCharas.Count(), nBefore + 2);
        auto it = scene.m_lCharas.end();
        const cChara& second = *--it;
        const cChara& first = *--it;
        for (const cChara* lpChara : {&first, &second}) {
            EXPECT_EQ(lpChara->m_nGroup, c.nGroup);
            EXPECT_EQ(lpChara->m_nFacing, c.nFacing);
        }
        EXPECT_EQ(first.m_nId, nId);
        EXPECT_EQ(second.m_nId, nId + 1);
        EXPECT_EQ(scene.m_nNextCharaId, nId + 2);
        EXPECT_NE(first.m_dY, second.m_dY);
    }
}

TEST_F(SummonCmdsTest, ItemsComeFromTheChosenPalette)
{
    cChara& owner = Owner(0);
    for (int8_t nPalette : {0, 1}) {
        scene.m_lItems.clear();
        cEdShot params = Summon(nPalette, 1, 3);
        Run(SPAWN_ITEM, owner, params);
        ASSERT_EQ(scene.m_lItems.Count(), 3) << "palette " << int(nPalette);
        for (const cItem& item : scene.m_lItems) EXPECT_EQ(item.m_Entry.m_nGraphic, nPalette ? 6 : 4);
    }
    EXPECT_EQ(scene.m_nNextItemId, 6);
}

TEST_F(SummonCmdsTest, EveryToggleSummonStartsANewListOfToggledCells)
{
    cChara& owner = Owner(0);
    cEdShot params = Summon(0, 1, 1);
    params.m_nSummonBlockMode = 2;
    // Each command toggles its cell once: on, off, on. A list kept from the command before would
    // leave the cell as it is.
    const int32_t expected[] = {1, 0, 1};
    for (int32_t n : expected) {
        Run(SPAWN_BLOCK, owner, params);
        EXPECT_EQ(BlocksInMap(), n);
        EXPECT_EQ(scene.m_vToggledCells.Count(), 1);
    }
    // A put summon leaves the list of another command's toggles alone.
    params.m_nSummonBlockMode = 0;
    Run(SPAWN_BLOCK, owner, params);
    EXPECT_EQ(scene.m_vToggledCells.Count(), 1);
}

TEST_F(SummonCmdsTest, SpawnStepCreatesNothingForOtherCodes)
{
    cChara& owner = Owner(0);
    cEdShot params = Summon(0, 1, 1);
    for (int8_t nCode : {0, 12, 16, 40}) {
        m_CommandDef.m_nKind = nCode;
        SPAWNPARAMS spawn;
        spawn.nX = OWNER_X - 64;
        spawn.nY = OWNER_Y;
        SpawnObject(&scene.m_lShots, spawn, owner, m_Command, params);
    }
    EXPECT_EQ(scene.m_lShots.Count(), 0);
    EXPECT_EQ(scene.m_lCharas.Count(), 1);
    EXPECT_EQ(scene.m_lItems.Count(), 0);
    EXPECT_EQ(BlocksInMap(), 0);
    EXPECT_EQ(scene.m_nNextShotId, 0);
}

}  // namespace
