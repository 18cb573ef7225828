// The commands that make objects, run through a character's flow: each makes its objects and
// plays its sound once, on the command's first step, however long the command lasts; the sound
// stays silent while a user that is to be heard only on screen is off screen; a sword is one shot
// of kind 12 sized by the first frame of its sword type.
#include "game/stage/block/block_map.h"
#include "model/flow/command_kinds.h"
#include "tests/game/flow/cmd_fire_fixture.h"

#include <gtest/gtest.h>

namespace {

class FireCmdTest : public FireCmdFixture {};

TEST_F(FireCmdTest, AShotCommandOfTime30FiresAndSoundsOnceAtItsFirstStep)
{
    cChara& c = Firer(FireCommand(CMD_SHOT, 30, 3));
    c.RunFlows(0);
    EXPECT_EQ(scene.m_lShots.Count(), 3);
    EXPECT_EQ(Sounds(), 1);
    for (const cShot& s : scene.m_lShots) {
        EXPECT_EQ(s.m_nOwnerId, c.m_nId);
        EXPECT_EQ(s.m_bIsShot, 1);
    }
    // 30 x 6 steps in all (one logic step per frame): the first one above, the rest here.
    EXPECT_EQ(RunToEnd(c), 30 * 6 - 1);
    EXPECT_EQ(scene.m_lShots.Count(), 3);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(c.m_vFlows[0].m_vCommands[0].m_nStepCount, 30 * 6);
}

TEST_F(FireCmdTest, TheSoundIsSilentOnlyWhileAnOnScreenOnlyUserIsOffScreen)
{
    struct CASE {
        int8_t bOnScreenOnly;
        int32_t bOnScreen;
        int32_t nWantSounds;
    } cases[] = {{1, 1, 1}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}};
    for (const CASE& k : cases) {
        SCOPED_TRACE(testing::Message() << "on screen only " << int(k.bOnScreenOnly) << ", on screen " << k.bOnScreen);
        scene.m_lShots.clear();
        scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
        s_requests.clear();
        cEdCommand cmd = FireCommand(CMD_SHOT, 0);
        cmd.m_bSoundOnScreenOnly = k.bOnScreenOnly;
        cChara& c = Firer(cmd);
        c.m_bOnScreen = k.bOnScreen;
        RunToEnd(c);
        EXPECT_EQ(Sounds(), k.nWantSounds);
        // The shot is fired either way.
        EXPECT_EQ(scene.m_lShots.Count(), 1);
    }
}

TEST_F(FireCmdTest, ASwordIsOneKind12ShotOfTheCharacterSizedByItsFirstFrame)
{
    cEdSwordType type;
    type.m_vPos.clear();
    for (int32_t w : {40, 8}) {
        cEdSwordPos f;
        f.m_nWidth = w;
        f.m_nHeight = w / 2;
        f.m_nTime = 1;
        type.m_vPos.push_back(f);
    }
    g_EdDatabase.m_vSwordType.assign(2, type);
    scene.m_nNextShotId = 7;
    cEdCommand cmd = FireCommand(CMD_SWORD, 10);
    cmd.m_spShot->m_nMoveType = 1;
    cChara& c = Firer(cmd);
    c.RunFlows(0);
    ASSERT_EQ(scene.m_lShots.Count(), 1);
    const cShot& sword = scene.m_lShots.back();
    EXPECT_EQ(sword.m_bIsShot, 0);
    EXPECT_EQ(sword.m_nOwnerId, c.m_nId);
    EXPECT_EQ(sword.m_nId, 7);
    EXPECT_EQ(sword.m_nWidth, 40);
    EXPECT_EQ(sword.m_nHeight, 20);
    EXPECT_EQ(scene.m_nNextShotId, 8);
    EXPECT_EQ(Sounds(), 1);
    // The rest of the command makes nothing more; its step counter counts on.
    EXPECT_EQ(RunToEnd(c), 10 * 6 - 1);
    EXPECT_EQ(scene.m_lShots.Count(), 1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(c.m_vFlows[0].m_vCommands[0].m_nStepCount, 10 * 6);
}

TEST_F(FireCmdTest, ASwordTypeWithoutFramesOrNoSwordTypesMakeNoSword)
{
    for (int32_t nTypes : {0, 1}) {
        SCOPED_TRACE(nTypes);
        scene.m_lShots.clear();
        s_requests.clear();
        cEdSwordType empty;
        empty.m_vPos.clear();
        g_EdDatabase.m_vSwordType.assign(nTypes, empty);
        cChara& c = Firer(FireCommand(CMD_SWORD, 0));
        RunToEnd(c);
        EXPECT_EQ(scene.m_lShots.Count(), 0);
        EXPECT_EQ(Sounds(), 1);
    }
}

TEST_F(FireCmdTest, EachSummonMakesItsObjectOnceAtItsFirstStep)
{
    // Common palette: character 1 computer-operated, item 1, block 1 solid.
    g_EdCommonPalette = cEdPalette();
    g_EdCommonPalette.CheckData();
    g_EdCommonPalette.m_vChara.resize(2);
    g_EdCommonPalette.m_vChara[1] = CharaEntry(1);
    g_EdCommonPalette.m_vItem.resize(2);
    g_EdCommonPalette.m_vItem[1].m_nGraphic = 4;
    g_EdCommonPalette.m_vBlock.resize(2);
    g_EdCommonPalette.m_vBlock[1].m_nGraphic = 5;
    g_EdCommonPalette.m_vBlock[1].m_nBlockType = 1;
    g_EdCommonPalette.m_vBlock[1].m_nIgnoreForce = -1;
    struct CASE {
        int8_t nKind;
        const char* lpWhat;
    } cases[] = {{CMD_SUMMON_BLOCK, "block"}, {CMD_SUMMON_CHARA, "character"}, {CMD_SUMMON_ITEM, "item"}};
    for (const CASE& k : cases) {
        SCOPED_TRACE(k.lpWhat);
        FillBlockMapEmpty();
        scene.m_lItems.clear();
        s_requests.clear();
        auto blocks = [] {
            int32_t n = 0;
            for (const cEdBlock& b : g_vBlockMap)
                if (b.m_nGraphic != 0) n++;
            return n;
        };
        cEdCommand cmd = FireCommand(k.nKind, 10);
        cmd.m_spShot->m_nSummonEntry = 1;
        cmd.m_spShot->m_nPatternParam[0] = 2;
        cChara& c = Firer(cmd);
        const int32_t nCharas = scene.m_lCharas.Count();
        RunToEnd(c);
        EXPECT_EQ(blocks(), k.nKind == CMD_SUMMON_BLOCK ? 1 : 0);
        EXPECT_EQ(scene.m_lCharas.Count() - nCharas, k.nKind == CMD_SUMMON_CHARA ? 1 : 0);
        EXPECT_EQ(scene.m_lItems.Count(), k.nKind == CMD_SUMMON_ITEM ? 1 : 0);
        EXPECT_EQ(Sounds(), 1);
    }
}

}  // namespace
