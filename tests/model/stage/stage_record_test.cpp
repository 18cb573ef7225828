// The stage record and its file: defaults, the byte layout, round trips, older files and their
// upgrade, the held items, the Game's compact layers, and the refusal of unusable files.
#include "tests/model/stage/stage_fixture.h"

#include <algorithm>

namespace {

// Positions in a stage file: the data version, the member count, then the 98 members.
enum {
    // The offsets are sums of the widths before them. The version and the member count take four
    // bytes each, so the members begin at 8. AT_FRAME_RATE is 8 + 12 * 4 = 56, twelve 4-byte
    // values further on. A member added, removed or resized in the record shifts each offset
    // behind it, and the tests that patch or read bytes would then hit a neighbour.
    AT_MEMBER_COUNT = 4,
    AT_WIDTH = 8,
    AT_PITCH = 12,
    AT_HEIGHT = 20,
    AT_FRAME_RATE = 8 + 12 * 4,
    // Past the first twenty 4-byte values lies an 8-byte one, hence the extra 8: 8 + 80 + 8 = 96.
    // AT_WIDTH_DOTS builds on the same sum: 96 + 63 * 4 = 348.
    AT_HIT_LEVEL = 8 + 20 * 4 + 8,
    AT_WIDTH_DOTS = 8 + 20 * 4 + 8 + 63 * 4,
    AT_TEXT_COUNT = 8 + 416,
};

// A stage with something in every part of the file.
cEdStage FullStage()
{
    cEdStage stage;
    stage.m_strName = "ステージ１";
    // The size has to be set before a cell is filled. Row 15 exists only at height 16: with the
    // default 32 x 15 layers, CellIndex(0, 15) would be 0 + 15 * 32 = 480, one past the last
    // element.
    stage.SetSize(24, 16, 0, 0);
    stage.m_bLimitRight = 1;
    stage.m_nLimitRight = 22;
    stage.m_nBgm = 3;
    // Level 13 lies above 10, so it stands for 13 - 10 = 3 sub-steps; the round trip test expects
    // that number after a load.
    stage.m_nHitLevel = 13;
    stage.m_dGravity = 0.7;
    stage.m_anEnemyHit[ENEMY_HIT_SHOT][0] = 20;
    stage.m_vRanking[2] = 0;
    stage.m_DirSet[DIRSET_ITEM].Set(1, 0, 1, 0, 5, 6, 7, 8);
    // A new stage already has the blank entry 0 in each palette, so what is pushed here becomes
    // entry 1.
    stage.m_vPalBlock.push_back(StageTest::Entry<cEdBlock>(4, "壁"));
    stage.m_vPalChara.push_back(StageTest::Enemy(9));
    stage.m_vPalItem.push_back(StageTest::Entry<cEdItem>(2, "コイン"));
    // The two blocks take the first and the last usable column of the bottom row, cells 480 and
    // 503. An error in the width or the pitch shows at these edges first. One has a name and the
    // other has none, so both kinds of text pass through the file.
    stage.m_vBlock[stage.CellIndex(0, 15)] = StageTest::Entry<cEdBlock>(4, "床");
    stage.m_vBlock[stage.CellIndex(23, 15)] = StageTest::Entry<cEdBlock>(5);
    stage.m_vChara[stage.CellIndex(2, 14)] = StageTest::Player();
    stage.m_vChara[stage.CellIndex(10, 14)] = StageTest::Enemy();
    stage.m_vItem[stage.CellIndex(10, 14)] = StageTest::Entry<cEdItem>(2);
    // The constructor supplies background 0, so the pushed one is number 1 and is given values
    // that differ from the defaults.
    stage.m_vBack.push_back(cEdStageBack());
    stage.m_vBack[1].m_strFileName = "bmp\\back\\sky.bmp";
    stage.m_vBack[1].m_dSpeedX = -1.25;
    stage.m_vGValInfo[7].m_strName = "鍵";
    return stage;
}

using StageRecordTest = StageTest;

// Checks the constructor alone first, then CheckData on the same object, because a new stage holds
// its settings but not yet the values worked out from them.
TEST_F(StageRecordTest, ANewStageHasItsDefaults)
{
    cEdStage stage;
    EXPECT_EQ(stage.m_nWidth, 20);
    EXPECT_EQ(stage.m_nHeight, 15);
    // A row takes 32 cells in memory though only 20 are used, and the shift belongs to the pitch:
    // 1 << 5 = 32. The layers are sized by the pitch, 32 * 15 = 480 cells, not 20 * 15 = 300, and
    // columns 20 to 31 are spare.
    EXPECT_EQ(stage.m_nPitch, 32);
    EXPECT_EQ(stage.m_nPitchShift, 5);
    // The size in dots comes from the width and not the pitch: 20 cells of 32 dots make 640, where
    // 32 columns would make 1024.
    EXPECT_EQ(stage.m_nWidthDots, 640);
    EXPECT_EQ(stage.m_nHeightDots, 480);
    EXPECT_EQ(stage.m_vBlock.Count(), 32 * 15);
    EXPECT_EQ(stage.m_vChara.Count(), 32 * 15);
    EXPECT_EQ(stage.m_vItem.Count(), 32 * 15);
    EXPECT_TRUE(std::all_of(stage.m_vChara.begin(), stage.m_vChara.end(),
                            [](const cEdChara& c) { return c.m_nGraphic == 0; }));
    EXPECT_EQ(stage.m_vPalBlock.Count(), 1);
    EXPECT_EQ(stage.m_vPalChara.Count(), 1);
    EXPECT_EQ(stage.m_vPalItem.Count(), 1);
    EXPECT_EQ(stage.m_nFrameRate, 60);
    EXPECT_EQ(stage.m_nTimeLimit, 200);
    EXPECT_EQ(stage.m_nWarningTime, 20);
    EXPECT_DOUBLE_EQ(stage.m_dGravity, 0.4);
    EXPECT_EQ(stage.m_nHitLevel, 10);
    EXPECT_EQ(stage.m_bShowReady, 1);
    EXPECT_EQ(stage.m_bShowStageNo, 0);
    EXPECT_EQ(stage.m_anPlayerHit[PLAYER_HIT_SHOT][0], 12);
    EXPECT_EQ(stage.m_anPlayerHit[PLAYER_HIT_SHOT][1], 8);
    EXPECT_EQ(stage.m_anEnemyHit[ENEMY_HIT_FLY_CHARA][0], 12);
    EXPECT_EQ(stage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][1], 28);
    EXPECT_EQ(stage.m_anPlayerHitPos[0], 1);
    EXPECT_EQ(stage.m_anEnemyHitPos[3], 0);
    EXPECT_EQ(stage.m_nPlayerGuardSame, 30);
    EXPECT_EQ(stage.m_nUndoCount, 1);
    ASSERT_EQ(stage.m_vBack.Count(), 1);
    EXPECT_EQ(stage.m_vBack[0].m_bFillColor, 1);
    EXPECT_EQ(stage.m_vBack[0].m_nColor, 16);
    EXPECT_DOUBLE_EQ(stage.m_vBack[0].m_dSpeedY, 0.1);
    EXPECT_EQ(stage.m_vRanking, cVector<int32_t>(5, 1));
    EXPECT_EQ(stage.m_DirSet[DIRSET_ENEMY], cEdDirSet());
    cEdDirSet shots;
    shots.Set(1, 1, 1, 1, 10, 10, 10, 10);
    EXPECT_EQ(stage.m_DirSet[DIRSET_ENEMY_SHOT], shots);
    shots.Set(1, 1, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(stage.m_DirSet[DIRSET_PLAYER_SHOT], shots);
    EXPECT_EQ(stage.m_vGValInfo.Count(), 255);
    // The derived values wait for CheckData.
    EXPECT_EQ(stage.m_nSubSteps, 0);
    stage.CheckData();
    // Worked through for level 10: 10 sub-steps, 8 * 10 = 80, 10 * 10 = 100, a speed limit of 6 *
    // 10 = 60 and 60 / 10 = 6 of it per sub-step. Gravity is divided by the square of the steps,
    // 0.4 / 100 = 0.004.
    EXPECT_EQ(stage.m_nSubSteps, 10);
    EXPECT_EQ(stage.m_nSubSteps8, 80);
    EXPECT_DOUBLE_EQ(stage.m_dSubSteps2, 100.0);
    EXPECT_DOUBLE_EQ(stage.m_dSpeedLimit, 60.0);
    EXPECT_DOUBLE_EQ(stage.m_dGravityStep, 0.004);
    EXPECT_DOUBLE_EQ(stage.m_dSpeedLimitStep, 6.0);
    // CheckData also pads the palette: the constructor left one entry, and afterwards there are
    // two.
    EXPECT_EQ(stage.m_vPalChara.Count(), 2);
}

// Reads single values at fixed offsets, because a round trip alone can't notice a layout that
// changed in the writer and the reader alike. Such a change would make existing stage files
// unreadable.
TEST_F(StageRecordTest, TheFileHasItsLayoutAndEndMarker)
{
    cEdStage stage;
    stage.m_strName = "abc";
    const std::string bytes = StageFile(stage);
    EXPECT_EQ(GetI32(bytes, 0), 420);
    EXPECT_EQ(GetI32(bytes, AT_MEMBER_COUNT), 98);
    EXPECT_EQ(GetI32(bytes, AT_WIDTH), 20);
    EXPECT_EQ(GetI32(bytes, AT_PITCH), 32);
    EXPECT_EQ(GetI32(bytes, AT_HEIGHT), 15);
    EXPECT_EQ(GetI32(bytes, AT_FRAME_RATE), 60);
    EXPECT_EQ(GetI32(bytes, AT_HIT_LEVEL), 10);
    EXPECT_EQ(GetI32(bytes, AT_WIDTH_DOTS), 640);
    EXPECT_EQ(GetI32(bytes, AT_WIDTH_DOTS + 4), 480);
    EXPECT_EQ(GetI32(bytes, AT_TEXT_COUNT), 1);
    // The text count takes 4 bytes and the string \"abc\" takes 8 in its stored form, so the count
    // of the ranking items stands 4 + 8 = 12 bytes after AT_TEXT_COUNT. A name of another length
    // would move it.
    EXPECT_EQ(bytes.substr(AT_TEXT_COUNT + 4, 8), std::string(cBytes().Str("abc")));
    // Ranking items follow the name.
    EXPECT_EQ(GetI32(bytes, AT_TEXT_COUNT + 12), 5);
    // The size is unsigned: with fewer than four bytes the subtraction below would wrap round and
    // substr would throw instead of the test failing cleanly.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\x15\xCD\x5B\x07", 4));
}

// Compares the bytes of a second save with the first, which covers each stored value at once, then
// looks at single fields, since a value dropped by both the save and the load would leave the
// bytes equal.
TEST_F(StageRecordTest, ASavedStageReloadsAndResavesByteIdentical)
{
    cEdStage stage = FullStage();
    const std::string bytes = StageFile(stage);
    cEdStage loaded;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);
    EXPECT_EQ(StageFile(loaded), bytes);

    EXPECT_EQ(loaded.m_strName, "ステージ１");
    EXPECT_EQ(loaded.m_nWidth, 24);
    EXPECT_EQ(loaded.m_nHeight, 16);
    EXPECT_EQ(loaded.m_nLimitRight, 22);
    EXPECT_EQ(loaded.m_nBgm, 3);
    // The sub-steps are worked out during the load; nothing here calls CheckData on the loaded
    // stage.
    EXPECT_EQ(loaded.m_nSubSteps, 3);
    EXPECT_EQ(loaded.m_DirSet[DIRSET_ITEM], stage.m_DirSet[DIRSET_ITEM]);
    ASSERT_EQ(loaded.m_vPalBlock.Count(), 2);
    EXPECT_EQ(loaded.m_vPalBlock[1].m_strName, "壁");
    EXPECT_EQ(loaded.m_vBlock[loaded.CellIndex(0, 15)].m_strName, "床");
    EXPECT_EQ(loaded.m_vBlock[loaded.CellIndex(0, 15)].m_nX, 0);
    EXPECT_EQ(loaded.m_vBlock[loaded.CellIndex(0, 15)].m_nY, 15);
    EXPECT_EQ(loaded.m_vBlock[loaded.CellIndex(23, 15)].m_nX, 23);
    int32_t px, py;
    loaded.FindPlayer(px, py);
    EXPECT_EQ(px, 2);
    EXPECT_EQ(py, 14);
    EXPECT_EQ(loaded.m_vItem[loaded.CellIndex(10, 14)].m_nGraphic, 2);
    ASSERT_EQ(loaded.m_vBack.Count(), 2);
    EXPECT_EQ(loaded.m_vBack[1], stage.m_vBack[1]);
    EXPECT_EQ(loaded.m_vGValInfo[7].m_strName, "鍵");
    EXPECT_TRUE(hooks.boxes.empty());
}

// Levels 1 to 10 give as many sub-steps as the level, with a speed limit of 6 per step. From 11 on
// the limit stays at 60 and the steps start again at level - 10, so 15 means 5 steps of 60 / 5 =
// 12 each.
TEST_F(StageRecordTest, TheHitLevelGivesTheSubSteps)
{
    struct CASE {
        int32_t nLevel, nSteps;
        double dLimit, dLimitStep;
    };
    const CASE cases[] = {{1, 1, 6.0, 6.0},    {5, 5, 30.0, 6.0},  {10, 10, 60.0, 6.0},
                          {11, 1, 60.0, 60.0}, {15, 5, 60.0, 12.0}, {19, 9, 60.0, 60.0 / 9}};
    for (const CASE& c : cases) {
        cEdStage stage;
        // Gravity is set before SetHitLevel, which derives the gravity per step from the value it
        // finds. For level 15 that is 0.5 / (5 * 5) = 0.02.
        stage.m_dGravity = 0.5;
        stage.SetHitLevel(c.nLevel);
        EXPECT_EQ(stage.m_nHitLevel, c.nLevel);
        EXPECT_EQ(stage.m_nSubSteps, c.nSteps) << c.nLevel;
        EXPECT_DOUBLE_EQ(stage.m_dSubSteps, c.nSteps) << c.nLevel;
        EXPECT_DOUBLE_EQ(stage.m_dSubSteps2, c.nSteps * c.nSteps) << c.nLevel;
        EXPECT_DOUBLE_EQ(stage.m_dSpeedLimit, c.dLimit) << c.nLevel;
        EXPECT_DOUBLE_EQ(stage.m_dSpeedLimitStep, c.dLimitStep) << c.nLevel;
        EXPECT_DOUBLE_EQ(stage.m_dGravityStep, 0.5 / (c.nSteps * c.nSteps)) << c.nLevel;
        EXPECT_EQ(stage.m_nSubSteps8, 8 * c.nSteps) << c.nLevel;
        EXPECT_EQ(stage.m_nRunSteps, 6 * c.nSteps) << c.nLevel;
    }
}

TEST_F(StageRecordTest, OlderFilesLoadWithOrWithoutTheEndMarker)
{
    // The versions lie on both sides of the one where the end marker begins: 150 and 172 lack it,
    // 173 and 225 carry it. The repair of damaged stages insists on the marker one version later,
    // from 174 on.
    for (int32_t nVersion : {150, 172, 173, 225}) {
        cEdStage stage = FullStage();
        const std::string bytes = FileAtVersion(stage, nVersion);
        EXPECT_EQ(GetI32(bytes, 0), nVersion);
        // Both sides are truth values, so this fails for a missing marker from 173 on and equally
        // for a marker in an earlier file.
        EXPECT_EQ(GetI32(bytes, static_cast<size_t>(bytes.size() - 4)) == STAGE_END_MARKER, nVersion >= 173)
            << nVersion;
        cEdStage loaded;
        ASSERT_EQ(LoadBytes(loaded, bytes), 1) << nVersion;
        EXPECT_EQ(loaded.m_vBlock[loaded.CellIndex(0, 15)].m_strName, "床") << nVersion;
        EXPECT_TRUE(loaded.HasPlayer()) << nVersion;
        // Written again, it is a current file with its marker.
        const std::string again = StageFile(loaded);
        EXPECT_EQ(GetI32(again, 0), 420);
        EXPECT_EQ(GetI32(again, static_cast<size_t>(again.size() - 4)), STAGE_END_MARKER);
    }
}

TEST_F(StageRecordTest, OlderFilesAreUpgraded)
{
    cEdStage old;
    // Width and height differ, and so do the player's and the enemy's sizes, so that a swapped
    // pair shows when the upgrade copies the walking sizes to the flying ones.
    old.m_anPlayerHit[PLAYER_HIT_WALK_CHARA][0] = 20;
    old.m_anPlayerHit[PLAYER_HIT_WALK_CHARA][1] = 22;
    old.m_anEnemyHit[ENEMY_HIT_WALK_CHARA][0] = 10;
    old.m_anEnemyHit[ENEMY_HIT_WALK_CHARA][1] = 12;
    // Three ranking items instead of five: the upgrade has to fill the list up with zeros, giving
    // 1, 1, 1, 0, 0.
    old.m_vRanking.assign(3, 1);
    const std::string bytes = FileAtVersion(old, 150);

    // Loaded over a stage whose values all differ from what the upgrade gives.
    cEdStage loaded;
    loaded.m_anPlayerHit[PLAYER_HIT_FLY_CHARA][0] = 2;
    loaded.m_anEnemyHit[ENEMY_HIT_FLY_CHARA][0] = 2;
    std::fill(loaded.m_anPlayerHitPos, loaded.m_anPlayerHitPos + 4, 1);
    std::fill(loaded.m_anEnemyHitPos, loaded.m_anEnemyHitPos + 4, 0);
    loaded.m_bBgmLoop = 0;
    loaded.m_bBgmKeep = 1;
    loaded.m_bStatusWindow = 0;
    loaded.m_bNoClearWait = 1;
    loaded.m_bShowReady = 1;
    loaded.m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][1] = 2;
    loaded.m_anPlayerHitShow[HIT_SHOW_BLOCK] = 2;
    loaded.m_anPlayerHitColor[HIT_SHOW_BLOCK] = 1;
    loaded.m_anEnemyHit[ENEMY_HIT_FLY_BLOCK][1] = 2;
    loaded.m_nWheelDir = 1;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);

    EXPECT_EQ(loaded.m_anPlayerHit[PLAYER_HIT_FLY_CHARA][0], 20);
    EXPECT_EQ(loaded.m_anPlayerHit[PLAYER_HIT_FLY_CHARA][1], 22);
    EXPECT_EQ(loaded.m_anEnemyHit[ENEMY_HIT_FLY_CHARA][0], 10);
    EXPECT_EQ(loaded.m_anEnemyHit[ENEMY_HIT_FLY_CHARA][1], 12);
    EXPECT_EQ(loaded.m_anPlayerHitPos[2], 0);
    EXPECT_EQ(loaded.m_anPlayerHitPos[3], 0);
    EXPECT_EQ(loaded.m_anEnemyHitPos[2], 0);
    EXPECT_EQ(loaded.m_anEnemyHitPos[3], 0);
    EXPECT_EQ(loaded.m_bBgmLoop, 1);
    EXPECT_EQ(loaded.m_bBgmKeep, 0);
    EXPECT_EQ(loaded.m_bStatusWindow, 1);
    EXPECT_EQ(loaded.m_bNoClearWait, 0);
    // The upgrade doesn't simply give an old stage the defaults of a new one: a new stage has
    // m_bShowReady at 1, while a file of version 150 comes out with 0.
    EXPECT_EQ(loaded.m_bShowReady, 0);
    EXPECT_EQ(loaded.m_vRanking, cVector<int32_t>({1, 1, 1, 0, 0}));
    EXPECT_EQ(loaded.m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][0], 16);
    EXPECT_EQ(loaded.m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][1], 24);
    EXPECT_EQ(loaded.m_anPlayerHit[PLAYER_HIT_FLY_BLOCK][1], 16);
    EXPECT_EQ(loaded.m_anPlayerHitPos[0], 1);
    EXPECT_EQ(loaded.m_anPlayerHitPos[1], 0);
    EXPECT_EQ(loaded.m_anPlayerHitShow[HIT_SHOW_BLOCK], 0);
    EXPECT_EQ(loaded.m_anPlayerHitColor[HIT_SHOW_BLOCK], 5);
    EXPECT_EQ(loaded.m_anEnemyHit[ENEMY_HIT_WALK_BLOCK][1], 30);
    EXPECT_EQ(loaded.m_anEnemyHit[ENEMY_HIT_FLY_BLOCK][1], 30);
    EXPECT_EQ(loaded.m_anEnemyHitPos[0], 1);
    EXPECT_EQ(loaded.m_anEnemyHitPos[1], 1);
    // The wheel direction isn't stored in the file. The upgrade of an old file resets it, whereas
    // a load of a current file leaves it alone, as the next test shows.
    EXPECT_EQ(loaded.m_nWheelDir, 0);
}

TEST_F(StageRecordTest, UnsavedMembersSurviveALoad)
{
    cEdStage full = FullStage();
    const std::string bytes = StageFile(full);
    cEdStage stage;
    stage.m_nWheelDir = 1;
    stage.m_strLoadPath = ".\\data\\stg4\\A.stg4_420";
    ASSERT_EQ(LoadBytes(stage, bytes), 1);
    EXPECT_EQ(stage.m_nWheelDir, 1);
    EXPECT_EQ(stage.m_strLoadPath, ".\\data\\stg4\\A.stg4_420");
}

TEST_F(StageRecordTest, CheckDataKeepsSettingsAndPaletteInShape)
{
    // Four entries make 0 to 3 the valid music indices, so the 7 set below falls back to 0 and the
    // 3 at the end stays.
    g_EdDatabase.m_vBgm.resize(4);
    g_EdPrjOption.m_nSrcStage[PALETTE_BLOCK] = INHERIT_COMMON;
    g_EdPrjOption.m_bbInheritStage[PALETTE_BLOCK].assign(cEdBlock::INHERIT_GROUPS, 0);
    g_EdPrjOption.m_bbInheritStage[PALETTE_BLOCK][0] = 1;  // the name
    g_EdCommonPalette.m_vBlock.resize(2);
    g_EdCommonPalette.m_vBlock[1].m_strName = "コモン1";
    g_EdPrjOption.m_DefBlock.m_nGraphic = 6;

    cEdStage stage;
    stage.SetSize(40, 20, 0, 0);
    stage.m_nBgm = 7;
    // The limits must leave room for 20 x 15 cells. The right one is first cut from 45 to the last
    // column, 39, and the left one then moves to 39 - 19 = 20; starting from the raw 45 would give
    // 26. Likewise the top becomes 19 - 14 = 5.
    stage.m_nLimitLeft = 30;
    stage.m_nLimitRight = 45;
    stage.m_nLimitTop = 9;
    stage.m_nLimitBottom = 19;
    stage.m_vPalBlock[0] = Entry<cEdBlock>(3, "x");
    const std::string bytes = StageFile(stage);
    // Making the file puts the stage itself in shape, so the caller's object has changed after a
    // save, not just the bytes.
    EXPECT_EQ(stage.m_nBgm, 0);

    cEdStage loaded;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);
    EXPECT_EQ(loaded.m_nLimitLeft, 20);
    EXPECT_EQ(loaded.m_nLimitRight, 39);
    EXPECT_EQ(loaded.m_nLimitTop, 5);
    EXPECT_EQ(loaded.m_nLimitBottom, 19);
    // Entry 0 is the blank entry whatever the file holds.
    EXPECT_EQ(loaded.m_vPalBlock[0].m_nGraphic, 0);
    EXPECT_EQ(loaded.m_vPalBlock[0].m_strName, "");
    // The padded entry 1: the project's default block, inheriting by the stage preset.
    ASSERT_EQ(loaded.m_vPalBlock.Count(), 2);
    // Two sources meet in this entry. The graphic 6 is the default block's own, as its group
    // doesn't inherit, while the name group does and takes its text from entry 1 of the common
    // palette, the entry with the same index.
    const cEdBlock& one = loaded.m_vPalBlock[1];
    EXPECT_EQ(one.m_nGraphic, 6);
    EXPECT_EQ(one.m_nInheritSrc, INHERIT_COMMON);
    EXPECT_EQ(one.m_nParent, 1);
    EXPECT_EQ(one.m_bbInherit, g_EdPrjOption.m_bbInheritStage[PALETTE_BLOCK]);
    EXPECT_EQ(one.m_strName, "コモン1");

    // A music index on the database's list stays.
    loaded.m_nBgm = 3;
    loaded.CheckData();
    EXPECT_EQ(loaded.m_nBgm, 3);
}

// A held item is stored as its zero-based position among the placed items in row order, or -1 for
// none. The items at (3, 0) and (1, 2) come before the one at (4, 2), so its holder gets 2.
TEST_F(StageRecordTest, AComputerHoldsTheItemOnItsCellByItsPosition)
{
    cEdStage stage;
    for (int32_t x : {1, 4, 6, 9}) stage.m_vItem[stage.CellIndex(x, 2)] = Entry<cEdItem>(2);
    stage.m_vItem[stage.CellIndex(3, 0)] = Entry<cEdItem>(2);  // the first in row order
    cEdChara holder = Enemy();
    holder.m_bHoldItem = 1;
    stage.m_vChara[stage.CellIndex(4, 2)] = holder;   // the third item in row order
    stage.m_vChara[stage.CellIndex(5, 2)] = holder;   // no item on its cell
    cEdChara notHolding = holder;
    notHolding.m_bHoldItem = 0;
    stage.m_vChara[stage.CellIndex(6, 2)] = notHolding;
    cEdChara player = Player();
    player.m_bHoldItem = 1;
    // The player has the flag set and an item on its cell, and still gets -1: holding applies to
    // computer characters.
    stage.m_vChara[stage.CellIndex(9, 2)] = player;

    cEdStage loaded;
    ASSERT_EQ(LoadBytes(loaded, StageFile(stage)), 1);
    EXPECT_EQ(loaded.m_vChara[loaded.CellIndex(4, 2)].m_nHeldItem, 2);
    EXPECT_EQ(loaded.m_vChara[loaded.CellIndex(5, 2)].m_nHeldItem, -1);
    EXPECT_EQ(loaded.m_vChara[loaded.CellIndex(6, 2)].m_nHeldItem, -1);
    EXPECT_EQ(loaded.m_vChara[loaded.CellIndex(9, 2)].m_nHeldItem, -1);
}

TEST_F(StageRecordTest, TheEntryCountIsTheNumberOfEntriesWritten)
{
    // A placed character that inherits an empty graphic from the stage palette, and a block left
    // in a spare column: neither is written, and neither is counted.
    cEdStage stage;
    // CheckData pads the palette to two entries first, so the pushed one becomes entry 2, the
    // number m_nParent names below. Without this call it would land at 1.
    stage.CheckData();
    stage.m_vPalChara.push_back(Entry<cEdChara>(0, "空"));
    cEdChara heir = Enemy(5);
    heir.m_nInheritSrc = INHERIT_STAGE;
    heir.m_nParent = 2;
    heir.m_bbInherit[9] = 1;  // the graphic
    // Placed with graphic 5, but the inherited graphic of the empty palette entry wins when the
    // stage is saved, and a character with graphic 0 counts as an empty cell.
    stage.m_vChara[stage.CellIndex(3, 3)] = heir;
    stage.m_vChara[stage.CellIndex(4, 3)] = Enemy(6);
    // Column 25 is inside the pitch of 32 but outside the width of 20. A count that included such
    // an entry without writing it would make the reader take the bytes that follow for a cell.
    stage.m_vBlock[stage.CellIndex(25, 1)] = Entry<cEdBlock>(4);
    stage.m_vBlock[stage.CellIndex(2, 1)] = Entry<cEdBlock>(4);

    const std::string bytes = StageFile(stage);
    cEdStage loaded;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);
    EXPECT_EQ(loaded.m_vChara[loaded.CellIndex(3, 3)].m_nGraphic, 0);
    EXPECT_EQ(loaded.m_vChara[loaded.CellIndex(4, 3)].m_nGraphic, 6);
    EXPECT_EQ(loaded.m_vBlock[loaded.CellIndex(25, 1)].m_nGraphic, 0);
    EXPECT_EQ(loaded.m_vBlock[loaded.CellIndex(2, 1)].m_nGraphic, 4);
    EXPECT_EQ(StageFile(loaded), bytes);
}

TEST_F(StageRecordTest, UnusableSettingsAndCellsAreRefused)
{
    cEdStage stage;
    stage.m_vBlock[stage.CellIndex(5, 3)] = Entry<cEdBlock>(4);
    const std::string good = StageFile(stage);
    // The block layer: count 1, cell index 5 + (3 << 5) = 101.
    const size_t nAtCell = FindUniqueI32Pair(good, 1, 101) + 4;

    struct CASE {
        const char* lpWhat;
        size_t nAt;
        int32_t nValue;
    };
    // The usable ranges are 1 to 512 for the size, 1 to 19 for the hit level and 30 to 120 for the
    // frame rate. Cell 32 * 15 = 480 is the first past the layer. Cells 20 + 96 = 116 and 31 lie
    // inside the layer, but in spare columns, so a check against the layer's size alone would let
    // them through.
    const CASE cases[] = {
        {"width 0", AT_WIDTH, 0},
        {"width -3", AT_WIDTH, -3},
        {"width 513", AT_WIDTH, 513},
        {"width 2^31-1", AT_WIDTH, 0x7FFFFFFF},
        {"height 0", AT_HEIGHT, 0},
        {"height 513", AT_HEIGHT, 513},
        {"hit level 0", AT_HIT_LEVEL, 0},
        {"hit level 20", AT_HIT_LEVEL, 20},
        {"hit level -9", AT_HIT_LEVEL, -9},
        {"frame rate 0", AT_FRAME_RATE, 0},
        {"frame rate 29", AT_FRAME_RATE, 29},
        {"frame rate 121", AT_FRAME_RATE, 121},
        {"cell -1", nAtCell, -1},
        {"cell 32 x 15", nAtCell, 32 * 15},
        {"cell in a spare column", nAtCell, 20 + (3 << 5)},
        {"cell 31 of row 0", nAtCell, 31},
    };
    for (const CASE& c : cases) {
        std::string bytes = good;
        PutI32(bytes, c.nAt, c.nValue);
        cEdStage target;
        // The name and the default width show whether a refused load touched its target: it must
        // leave the stage exactly as it was.
        target.m_strName = "unchanged";
        EXPECT_EQ(LoadBytes(target, bytes), 0) << c.lpWhat;
        EXPECT_EQ(target.m_strName, "unchanged") << c.lpWhat;
        EXPECT_EQ(target.m_nWidth, 20) << c.lpWhat;
        EXPECT_EQ(target.m_vBlock[0].m_nGraphic, 0) << c.lpWhat;  // never written into cell 0
    }
    // The last usable values load.
    for (const CASE& c : {CASE{"width 512", AT_WIDTH, 512}, CASE{"height 4", AT_HEIGHT, 4}, CASE{"level 19", AT_HIT_LEVEL, 19},
                          CASE{"rate 30", AT_FRAME_RATE, 30}, CASE{"rate 120", AT_FRAME_RATE, 120},
                          CASE{"cell 19 of row 3", nAtCell, 19 + (3 << 5)}}) {
        // Height 4 is the smallest that still holds the block in row 3; with less, the cell index
        // and not the height would be the reason for a refusal.
        std::string bytes = good;
        PutI32(bytes, c.nAt, c.nValue);
        cEdStage target;
        EXPECT_EQ(LoadBytes(target, bytes), 1) << c.lpWhat;
    }
    // Cut short anywhere, even by the marker alone.
    for (size_t nCut : {size_t(4), size_t(100), good.size() / 2, good.size() - 4, good.size() - 1}) {
        // The cuts end after the version, within the fixed members, halfway, right before the
        // marker and inside it. A stage that is complete except for the marker's last byte is
        // refused too.
        cEdStage target;
        EXPECT_EQ(LoadBytes(target, good.substr(0, nCut)), 0) << nCut;
    }
    EXPECT_TRUE(hooks.boxes.empty());
}

// A whole-file load starts from a copy of the stage without its placed layers: what a load over a
// stage full of entries gives is what the file holds, on both sides, and a refused file leaves
// every layer as it was.
TEST_F(StageRecordTest, ALoadOverAFullStageGivesWhatTheFileHolds)
{
    cEdStage source = FullStage();
    const std::string file = StageFile(source);
    for (const int32_t nSide : {MODEL_EDITOR, MODEL_GAME}) {
        // The side is a global that decides how the layers are kept in memory. The file was
        // written before the loop, on the Editor's side, so both passes read the same bytes.
        g_nModelSide = nSide;
        cEdStage fresh;
        ASSERT_EQ(LoadBytes(fresh, file), 1) << nSide;
        cEdStage full;
        // Larger than the 24 x 16 stage in the file, so that cells left over from the old stage
        // would show up in the counts or in the saved bytes.
        ASSERT_EQ(full.SetSize(40, 30, 0, 0), 1);
        MarkCells(full);
        const std::string before = StageFile(full);
        // With one byte missing the load fails at the very end, after all the layers have been
        // read. Reading straight into the stage would have overwritten them by then.
        EXPECT_EQ(LoadBytes(full, file.substr(0, file.size() - 1)), 0) << nSide;
        EXPECT_EQ(StageFile(full), before) << nSide;
        EXPECT_EQ(full.m_vChara[full.CellIndex(39, 29)].m_nGraphic, Mark(39, 29)) << nSide;

        ASSERT_EQ(LoadBytes(full, file), 1) << nSide;
        EXPECT_EQ(full.m_vBlock.Count(), fresh.m_vBlock.Count()) << nSide;
        EXPECT_EQ(full.m_vChara.Count(), fresh.m_vChara.Count()) << nSide;
        EXPECT_EQ(full.m_vItem.Count(), fresh.m_vItem.Count()) << nSide;
        EXPECT_EQ(StageFile(full), StageFile(fresh)) << nSide;
    }
    // Puts the side back, as the global outlives this test.
    g_nModelSide = MODEL_EDITOR;
}

TEST_F(StageRecordTest, TheGameKeepsCompactLayersInFileOrder)
{
    cEdStage stage = FullStage();
    const std::string editorFile = StageFile(stage);

    g_nModelSide = MODEL_GAME;
    cEdStage game;
    ASSERT_EQ(LoadBytes(game, editorFile), 1);
    // On the Game's side a layer holds just the placed entries: 2 blocks here, where the Editor
    // keeps 32 * 16 = 512 cells. An index into the layer is then no cell index, and the position
    // has to come from m_nX and m_nY.
    ASSERT_EQ(game.m_vBlock.Count(), 2);
    EXPECT_EQ(game.m_vBlock[0].m_strName, "床");
    EXPECT_EQ(game.m_vBlock[0].m_nX, 0);
    EXPECT_EQ(game.m_vBlock[0].m_nY, 15);
    EXPECT_EQ(game.m_vBlock[1].m_nX, 23);
    ASSERT_EQ(game.m_vChara.Count(), 2);
    // File order is row order, so the player at column 2 comes before the enemy at column 10 of
    // the same row.
    EXPECT_EQ(game.m_vChara[0].m_nControl, 0);
    EXPECT_EQ(game.m_vChara[1].m_nX, 10);
    EXPECT_EQ(game.m_vItem.Count(), 1);
    EXPECT_EQ(game.m_nPitch, 32);

    // The Game's save writes cell index 0 before every entry and re-reads the same.
    const std::string gameFile = StageFile(game);
    // A cell index takes the same four bytes whatever its value, so the size stays equal while the
    // contents differ: the first block's index is 480 in the Editor's file and 0 in the Game's.
    EXPECT_EQ(gameFile.size(), editorFile.size());
    EXPECT_NE(gameFile, editorFile);
    cEdStage again;
    // Repeated index 0 does no harm on this side, since the entries are lined up one after another
    // and not placed by their cell.
    ASSERT_EQ(LoadBytes(again, gameFile), 1);
    EXPECT_EQ(StageFile(again), gameFile);
    EXPECT_EQ(GetI32(gameFile, gameFile.size() - 4), STAGE_END_MARKER);

    // Its CheckData pads the palette with default entries, not the project's.
    g_EdPrjOption.m_DefChara.m_nGraphic = 6;
    cEdStage padded;
    padded.CheckData();
    ASSERT_EQ(padded.m_vPalChara.Count(), 2);
    EXPECT_TRUE(padded.m_vPalChara[1] == cEdChara());
    // The same call on the Editor's side takes the project's default character with graphic 6,
    // which shows that the side alone makes the difference. It also restores the global for later
    // tests.
    g_nModelSide = MODEL_EDITOR;
    cEdStage editorPadded;
    editorPadded.CheckData();
    EXPECT_EQ(editorPadded.m_vPalChara[1].m_nGraphic, 6);
}

}  // namespace
