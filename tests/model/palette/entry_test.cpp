// Block, character and item entries: the bytes of new entries and their round trips, the
// defaults, the upgrades of older files at and below each threshold, validation with in-range
// repairs, palette references, equality and the Game's removal of test-play flows.
#include "tests/model/palette/palette_fixture.h"

namespace {

using EntryTest = PaletteTest;

// The file of a record as written now, read back and written again.
template <class R>
std::string Resaved(const std::string& bytes)
{
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failed
    // load the run goes on with whatever the record holds, and the caller's byte comparison can
    // then fail as well.
    R record;
    cMemorySource source(bytes);
    EXPECT_EQ(record.LoadFrom(source), 1);
    cMemorySink sink;
    EXPECT_EQ(record.SaveTo(sink), 1);
    return sink.Bytes();
}

// Walks each file front to back by offsets: version and member count (8 bytes), members, name,
// position fields, flags, empty lists. The flags of a block start at 8 + 26 + 8 + 4 = 46, those of
// a character at 8 + 82 + 8 + 8 = 106.
TEST_F(EntryTest, NewEntriesWriteTheirLayoutAndResaveIdentically)
{
    cEdBlock block;
    cEdChara chara;
    cEdItem item;
    struct {
        const char* lpName;
        std::string bytes;
        int32_t nMembers, nMemberBytes, nFlags;
        std::string (*resave)(const std::string&);
    } const kCases[] = {
        {"block", FileOf(block), 18, 26, 11, Resaved<cEdBlock>},
        {"chara", FileOf(chara), 53, 82, 37, Resaved<cEdChara>},
        {"item", FileOf(item), 17, 24, 13, Resaved<cEdItem>},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpName);
        const std::string& bytes = c.bytes;
        EXPECT_EQ(bytes.substr(0, 8), cBytes().I32(420).I32(c.nMembers).str());
        // The members, one empty name, the cell position (and the held item), the flags, no
        // conditions (and no flows or commands).
        const size_t nAfter = 8 + static_cast<size_t>(c.nMemberBytes);
        EXPECT_EQ(bytes.substr(nAfter, 8), cBytes().I32(1).I32(1).str());
        const bool bChara = c.nMembers == 53;
        const size_t nFlagsAt = nAfter + 8 + (bChara ? 8 : 4);
        // Compares up to the end of the file, so stray bytes at the tail fail too. All three types
        // write a zero count of conditions; characters and items add a second zero count of 4
        // bytes, blocks (18 members) do not.
        EXPECT_EQ(bytes.substr(nFlagsAt), cBytes().Raw(FlagBytes(cInheritFlags(c.nFlags, 0))).I32(0).Raw(c.nMembers == 18 ? "" : std::string(4, '\0')).str());
        EXPECT_EQ(c.resave(bytes), bytes);
    }
}

TEST_F(EntryTest, DefaultsOfNewEntries)
{
    cEdBlock block;
    EXPECT_EQ(block.m_nBlockType, 1);      // 当たる
    EXPECT_EQ(block.m_nIgnoreForce, -1);   // なし
    EXPECT_EQ(block.m_nGraphic, 0);
    // One flag per group that can be inherited: 11 for a block, 13 for an item, 37 for a
    // character. All 0 means that nothing is taken from a parent.
    EXPECT_EQ(block.m_bbInherit, cInheritFlags(11, 0));

    cEdItem item;
    EXPECT_EQ(item.m_nGraphicKind, 2);     // アイテム
    EXPECT_EQ(item.m_nZ, 6);
    EXPECT_EQ(item.m_nTakeMode, 0);        // 1回だけ取れる
    EXPECT_EQ(item.m_bShowOnTake, 1);
    EXPECT_EQ(item.m_nGiant, 1);
    EXPECT_EQ(item.m_bbInherit, cInheritFlags(13, 0));

    cEdChara chara;
    EXPECT_EQ(chara.m_nControl, 1);
    EXPECT_EQ(chara.m_nForce, 1);
    EXPECT_EQ(chara.m_nZ, 3);
    EXPECT_EQ(chara.m_bStartEffectLoop, 1);
    EXPECT_EQ(chara.m_nHP, 10);
    EXPECT_EQ(chara.m_nGraphicKind, 1);
    EXPECT_EQ(chara.m_nGiant, 1);
    EXPECT_EQ(chara.m_nStopEase, 10);
    EXPECT_EQ(chara.m_bFixDir, 1);
    EXPECT_EQ(chara.m_bHoldItem, 1);
    EXPECT_EQ(chara.m_bbInherit, cInheritFlags(37, 0));
    EXPECT_TRUE(chara.m_CondList.empty() && chara.m_FlowList.empty());
}

// A character with something in every part: conditions, two flows, cell position and held item.
cEdChara FullChara()
{
    cEdChara chara;
    chara.m_strName = "Knight";
    chara.m_nX = 7;
    chara.m_nY = -2;
    chara.m_nHeldItem = 3;
    // Must not be 0: operator== treats two characters with graphic 0 as equal whatever else they
    // hold, so the comparison after the round trip would prove nothing.
    chara.m_nGraphic = 12;
    chara.m_nAnimeSet = 2;
    chara.m_nDefence = 40;
    chara.m_nBodyRange = 3;
    chara.m_nInvincibleFx = 5;
    chara.m_bScrollSync = 1;
    chara.m_nStartEffectRun = 2;
    chara.m_nScore = -999999;
    chara.m_bbInherit[4] = 1;
    chara.m_CondList.resize(1);
    chara.m_CondList[0].m_nKind = COND_STATUS;
    // Each flow gets some content, because a check drops empty flows and the reloaded list would
    // come back shorter.
    chara.m_FlowList.resize(2);
    chara.m_FlowList[0].m_CondList.resize(1);
    chara.m_FlowList[1].m_nTrigger = 3;
    chara.m_FlowList[1].m_CmdList.resize(1);
    chara.m_FlowList[1].m_CmdList[0].m_nKind = CMD_STAGE_CLEAR;
    return chara;
}

TEST_F(EntryTest, FullEntriesRoundTrip)
{
    cEdChara chara = FullChara();
    const std::string charaBytes = FileOf(chara);
    cEdChara charaAgain;
    ASSERT_EQ(LoadBytes(charaAgain, charaBytes), 1);
    EXPECT_TRUE(charaAgain == chara);
    // operator== skips the cell position and the held item, so they are compared one by one. The
    // byte comparison below covers the whole file.
    EXPECT_EQ(charaAgain.m_nX, 7);
    EXPECT_EQ(charaAgain.m_nY, -2);
    EXPECT_EQ(charaAgain.m_nHeldItem, 3);
    EXPECT_EQ(FileOf(charaAgain), charaBytes);

    cEdBlock block;
    block.m_strName = "Wall";
    block.m_nGraphic = 4;
    block.m_nActionX = -999;
    block.m_nAction = 5;
    block.m_CondList.resize(2);
    const std::string blockBytes = FileOf(block);
    cEdBlock blockAgain;
    ASSERT_EQ(LoadBytes(blockAgain, blockBytes), 1);
    EXPECT_TRUE(blockAgain == block);
    EXPECT_EQ(FileOf(blockAgain), blockBytes);

    cEdItem item;
    item.m_nGraphic = 9;
    item.m_nSound = 4;
    item.m_CmdList.resize(1);
    item.m_CmdList[0].m_nOwner = CMD_OWNER_ITEM;
    const std::string itemBytes = FileOf(item);
    cEdItem itemAgain;
    ASSERT_EQ(LoadBytes(itemAgain, itemBytes), 1);
    EXPECT_TRUE(itemAgain == item);
    EXPECT_EQ(FileOf(itemAgain), itemBytes);
}

// ---- upgrades ----

TEST_F(EntryTest, ShotGraphicsMoveUpBelow219)
{
    // Below version 219 a shot graphic moves up by one and stops at 119: 5 becomes 6, 118 becomes
    // 119, and 119 stays. Graphics of kind 0 keep their number, and so do files from 219 on.
    struct {
        int32_t nVersion;
        int8_t nKind;
        int16_t nGraphic, nAfter;
    } const kCases[] = {
        {218, GRAPHIC_KIND_SHOT, 5, 6},
        {218, GRAPHIC_KIND_SHOT, 118, 119},
        {218, GRAPHIC_KIND_SHOT, 119, 119},
        {100, GRAPHIC_KIND_SHOT, 0, 1},
        {218, 0, 5, 5},
        {219, GRAPHIC_KIND_SHOT, 5, 5},
        {420, GRAPHIC_KIND_SHOT, 119, 119},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "version " << c.nVersion << " kind " << int(c.nKind) << " graphic " << c.nGraphic);
        cEdBlock block;
        block.m_nGraphicKind = c.nKind;
        block.m_nGraphic = c.nGraphic;
        EXPECT_EQ(ReadAtVersion(block, c.nVersion).m_nGraphic, c.nAfter);
        cEdItem item;
        item.m_nGraphicKind = c.nKind;
        item.m_nGraphic = c.nGraphic;
        EXPECT_EQ(ReadAtVersion(item, c.nVersion).m_nGraphic, c.nAfter);
        cEdChara chara;
        chara.m_nGraphicKind = c.nKind;
        chara.m_nGraphic = c.nGraphic;
        EXPECT_EQ(ReadAtVersion(chara, c.nVersion).m_nGraphic, c.nAfter);
    }
}

// The upgrade inserts a flag of 1 for each group that the file's version lacks. In the final
// layout these sit at 21 (below 210), 25 (at 200, no longer at 209) and 29 (below 168), so 34, 35
// or 36 old flags become 37. From 210 on the vector is left alone, even with 36 or 40 flags.
TEST_F(EntryTest, CharacterFlagVectorsGrowWithTheGroupsOfLaterVersions)
{
    auto Flags = [](std::initializer_list<int> set, int32_t n, uint8_t base) {
        cInheritFlags flags(static_cast<size_t>(n), base);
        for (int i : set) flags[i] = 1;
        return flags;
    };
    // A flag moves up by one for each insertion at or before its place: 8 lies below all three and
    // stays, 22 passes the one at 21 and ends at 23, 33 passes all three and ends at 36. The
    // vector of 2 is filled with 0 up to 34 before the insertions.
    struct {
        int32_t nVersion;
        cInheritFlags before, after;
    } const kCases[] = {
        {167, cInheritFlags(34, 1), cInheritFlags(37, 1)},
        {167, cInheritFlags(34, 0), Flags({21, 25, 29}, 37, 0)},
        // Group 8 of a version 167 file ends up at 8, group 22 at 23, group 33 at 36.
        {167, Flags({8, 22, 33}, 34, 0), Flags({8, 21, 23, 25, 29, 36}, 37, 0)},
        {200, cInheritFlags(35, 0), Flags({21, 25}, 37, 0)},
        {168, cInheritFlags(35, 0), Flags({21, 25}, 37, 0)},
        {209, cInheritFlags(36, 0), Flags({21}, 37, 0)},
        {210, cInheritFlags(36, 0), cInheritFlags(36, 0)},
        {420, cInheritFlags(40, 1), cInheritFlags(40, 1)},
        // A short vector of an old file is brought to the full count first.
        {100, cInheritFlags(2, 1), Flags({0, 1, 21, 25, 29}, 37, 0)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "version " << c.nVersion << " flags " << c.before.size());
        cEdChara chara;
        chara.m_bbInherit = c.before;
        EXPECT_EQ(ReadAtVersion(chara, c.nVersion).m_bbInherit, c.after);
    }
}

TEST_F(EntryTest, CharacterMembersOfLaterVersionsAtAndBelowTheirThresholds)
{
    // Read over a character that holds other values: a member that the file lacks is set by the
    // upgrade, not left as it was.
    cEdChara target;
    // These values differ from the ones the upgrade sets (0, or 1 for m_nInvincibleFx), so a
    // member left untouched cannot pass for an upgraded one.
    target.m_nDefence = 77;
    target.m_nStartEffectRun = 2;
    target.m_nDeathEffectRun = 2;
    target.m_nBodyRange = 1;
    target.m_bScrollSync = 1;
    target.m_nInvincibleFx = 4;
    // Each member has a first version: defence 168, both effect runs 196, body range 201, scroll
    // sync 210, m_nInvincibleFx 285. Below it the expected value is 0, or 1 for the last. Body
    // range is also converted: in versions 201 to 205 a stored 2 is read as 3 while 1 stays 1, and
    // from 206 on 2 stays 2.
    struct {
        int32_t nVersion;
        int32_t nDefence;
        int8_t nEffectRun, nBodyRangeWritten, nBodyRange, bScrollSync, nInvincibleFx;
    } const kCases[] = {
        {167, 0, 0, 2, 0, 0, 1},
        {168, 30, 0, 2, 0, 0, 1},
        {195, 30, 0, 2, 0, 0, 1},
        {196, 30, 2, 2, 0, 0, 1},
        {200, 30, 2, 2, 0, 0, 1},
        {201, 30, 2, 2, 3, 0, 1},
        {205, 30, 2, 2, 3, 0, 1},
        {205, 30, 2, 1, 1, 0, 1},
        {206, 30, 2, 2, 2, 0, 1},
        {209, 30, 2, 2, 2, 0, 1},
        {210, 30, 2, 2, 2, 1, 1},
        {284, 30, 2, 2, 2, 1, 1},
        {285, 30, 2, 2, 2, 1, 6},
        {420, 30, 2, 2, 2, 1, 6},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "version " << c.nVersion << " body range " << int(c.nBodyRangeWritten));
        cEdChara chara;
        chara.m_nDefence = 30;
        chara.m_nStartEffectRun = 2;
        chara.m_nDeathEffectRun = 2;
        chara.m_nBodyRange = c.nBodyRangeWritten;
        chara.m_bScrollSync = 1;
        chara.m_nInvincibleFx = 6;
        chara.m_nHP = 55;
        cEdChara loaded = target;
        ASSERT_EQ(LoadBytes(loaded, FileAtVersion(chara, c.nVersion)), 1);
        EXPECT_EQ(loaded.m_nDefence, c.nDefence);
        EXPECT_EQ(loaded.m_nStartEffectRun, c.nEffectRun);
        EXPECT_EQ(loaded.m_nDeathEffectRun, c.nEffectRun);
        EXPECT_EQ(loaded.m_nBodyRange, c.nBodyRange);
        EXPECT_EQ(loaded.m_bScrollSync, c.bScrollSync);
        EXPECT_EQ(loaded.m_nInvincibleFx, c.nInvincibleFx);
        EXPECT_EQ(loaded.m_nHP, 55);  // the members around the missing ones stay in place
        EXPECT_EQ(FileOf(loaded).substr(4, 4), cBytes().I32(53).str());
    }
}

// ---- validation ----

TEST_F(EntryTest, SavingAnEmptyBlockClearsItsTypeAndSummonLock)
{
    cEdBlock block;
    block.m_nBlockType = 1;
    block.m_bNoSummon = 1;
    const std::string bytes = FileOf(block);
    // Block type is member 12, the summon lock the last: offsets 8 + 15 and 8 + 25.
    EXPECT_EQ(bytes[8 + 15], 0);
    EXPECT_EQ(bytes[8 + 25], 0);
    // A graphic other than 0 makes the block count as filled. Type and lock are set again so that
    // this half does not depend on what the first save did to the record.
    block.m_nGraphic = 3;
    block.m_nBlockType = 2;
    block.m_bNoSummon = 1;
    const std::string kept = FileOf(block);
    EXPECT_EQ(kept[8 + 15], 2);
    EXPECT_EQ(kept[8 + 25], 1);
}

TEST_F(EntryTest, DatabaseIndicesAreRepairedToRowsThatExist)
{
    // An index below 0, or at or above the count, falls back to 1, capped at the last set: index 5
    // gives 1 with 5 sets but 0 with a single one. Valid indices stay.
    struct {
        int32_t nAnimeSets;
        int16_t nAnimeSet, nAfter;
    } const kCases[] = {
        {5, 4, 4},
        {5, 5, 1},    // equal to the count
        {5, -1, 1},   // negative
        {5, 32767, 1},
        {1, 0, 0},
        {1, 5, 0},    // a database with one set: 1 would still name nothing
        {2, 7, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "sets " << c.nAnimeSets << " index " << c.nAnimeSet);
        g_EdDatabase.m_vAnimeSet.resize(static_cast<size_t>(c.nAnimeSets));
        cEdChara chara;
        chara.m_nAnimeSet = c.nAnimeSet;
        chara.CheckData();
        EXPECT_EQ(chara.m_nAnimeSet, c.nAfter);
        EXPECT_LT(chara.m_nAnimeSet, c.nAnimeSets);
    }

    cEdChara chara;
    // Effects fall back to 0 rather than 1, whether the index is too high or negative, while
    // m_nGiant is a factor and goes no lower than 1.
    chara.m_nStartEffect = 5;
    chara.m_nDeathEffect = -3;
    chara.m_nGiant = 0;
    chara.m_nBodyEffect = 99;  // not checked by the character
    chara.CheckData();
    EXPECT_EQ(chara.m_nStartEffect, 0);
    EXPECT_EQ(chara.m_nDeathEffect, 0);
    EXPECT_EQ(chara.m_nGiant, 1);
    EXPECT_EQ(chara.m_nBodyEffect, 99);

    cEdItem item;
    item.m_nSound = 5;  // the sound list's size
    item.m_nGiant = -3;
    item.CheckData();
    EXPECT_EQ(item.m_nSound, 0);
    EXPECT_EQ(item.m_nGiant, 1);
    item.m_nSound = 4;
    item.m_nGiant = 10;
    item.CheckData();
    EXPECT_EQ(item.m_nSound, 4);
    EXPECT_EQ(item.m_nGiant, 10);
}

TEST_F(EntryTest, ItemWithSizeFactorZeroIsSavedWithOne)
{
    // No explicit CheckData here: the repair has to happen on the way through the file.
    cEdItem item;
    item.m_nGiant = 0;
    cEdItem loaded;
    ASSERT_EQ(LoadBytes(loaded, FileOf(item)), 1);
    EXPECT_EQ(loaded.m_nGiant, 1);
}

TEST_F(EntryTest, EmptyFlowsAreRemovedByEveryCheck)
{
    cEdChara chara;
    // Flows 1 and 3 receive a condition and a key condition, either of which is enough to keep a
    // flow. Flows 0 and 2 stay empty and vanish, and the survivors close up to 0 and 1 in their
    // old order.
    chara.m_FlowList.resize(4);
    chara.m_FlowList[1].m_CondList.resize(1);
    chara.m_FlowList[3].m_KeyCondList.resize(1);
    chara.CheckData();
    ASSERT_EQ(chara.m_FlowList.size(), 2u);
    EXPECT_EQ(chara.m_FlowList[0].m_CondList.size(), 1u);
    EXPECT_EQ(chara.m_FlowList[1].m_KeyCondList.size(), 1u);
}

TEST_F(EntryTest, PaletteReferencesOfBlocksItemsAndCharacters)
{
    // For the blocks below the item count decides, 3 in the common palette and 2 in the stage's.
    // Common item 2 stays, while 3 equals the count and resets both source and index to 0. Sources
    // 0 and 3 name neither palette, so their index 9 is left as it is.
    const PALETTECOUNTS common = {4, 4, 3};
    const PALETTECOUNTS stage = {2, 2, 2};
    struct {
        int8_t nSrc;
        int16_t nItem;
        int8_t nSrcAfter;
        int16_t nItemAfter;
    } const kCases[] = {
        {1, 2, 1, 2}, {1, 3, 0, 0}, {2, 2, 0, 0}, {2, 1, 2, 1}, {2, -1, 0, 0}, {0, 9, 0, 9}, {3, 9, 3, 9},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "source " << int(c.nSrc) << " item " << c.nItem);
        cEdBlock block;
        block.m_nItemSrc = c.nSrc;
        block.m_nItem = c.nItem;
        block.CheckPaletteRefs(common, stage);
        EXPECT_EQ(block.m_nItemSrc, c.nSrcAfter);
        EXPECT_EQ(block.m_nItem, c.nItemAfter);
    }

    // Characters and items pass the palette sizes on to their commands.
    cEdCommand summon;
    summon.m_nKind = CMD_SUMMON_ITEM;
    summon.NewShot();
    summon.m_spShot->m_nSummonPalette = SUMMON_STAGE;
    // Stage entry 2 equals the stage count of 2. A summon command falls back to entry 1, not to 0
    // as the block's reference does.
    summon.m_spShot->m_nSummonEntry = 2;
    cEdChara chara;
    chara.m_FlowList.resize(1);
    chara.m_FlowList[0].m_CmdList.push_back(summon);
    chara.CheckPaletteRefs(common, stage);
    EXPECT_EQ(chara.m_FlowList[0].m_CmdList[0].m_spShot->m_nSummonEntry, 1);
}

TEST_F(EntryTest, EqualityIgnoresEmptyEntriesAndCellPositions)
{
    cEdBlock a, b;
    a.m_strName = "A";
    b.m_strName = "B";
    EXPECT_TRUE(a == b);  // both empty
    a.m_nGraphic = b.m_nGraphic = 3;
    EXPECT_TRUE(a != b);
    b.m_strName = "A";
    b.m_nX = 9;
    b.m_nY = 4;
    EXPECT_TRUE(a == b);
    b.m_bbInherit[10] = 1;
    EXPECT_TRUE(a != b);
    // Takes the flag back, so that the condition list is the only difference left.
    b.m_bbInherit[10] = 0;
    b.m_CondList.resize(1);
    EXPECT_TRUE(a != b);

    cEdChara c1 = FullChara(), c2 = FullChara();
    EXPECT_TRUE(c1 == c2);
    c2.m_nHeldItem = -1;
    EXPECT_TRUE(c1 == c2);
    c2.m_FlowList[1].m_nTrigger = 4;
    EXPECT_TRUE(c1 != c2);
    c1.m_nGraphic = c2.m_nGraphic = 0;
    EXPECT_TRUE(c1 == c2);

    cEdItem i1, i2;
    i1.m_nGraphic = i2.m_nGraphic = 2;
    i2.m_CmdList.resize(1);
    EXPECT_TRUE(i1 != i2);
    i2.m_nGraphic = 0;
    i1.m_nGraphic = 0;
    EXPECT_TRUE(i1 == i2);
}

TEST_F(EntryTest, TheGameDropsTestPlayFlowsOfCharactersUnlessAllowed)
{
    cEdChara chara;
    chara.m_FlowList.resize(2);
    chara.m_FlowList[0].m_bTestPlayOnly = 1;
    chara.m_FlowList[0].m_CondList.resize(1);
    chara.m_FlowList[1].m_KeyCondList.resize(1);
    // Written once, before the loop changes the globals, so the cases share the same two flows.
    // Each flow has a condition, so neither can be dropped as empty.
    const std::string bytes = FileOf(chara);
    struct {
        int32_t nSide, bTestPlay, bAlways;
        size_t nFlows;
    } const kCases[] = {
        {MODEL_EDITOR, 0, 0, 2}, {MODEL_GAME, 0, 0, 1}, {MODEL_GAME, 1, 0, 2}, {MODEL_GAME, 0, 1, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "side " << c.nSide << " test play " << c.bTestPlay << " always " << c.bAlways);
        // The globals must be set before the load, because that is where flows are removed. Only
        // the Game with both switches at 0 drops the flow marked m_bTestPlayOnly.
        g_nModelSide = c.nSide;
        g_bTestPlayStart = c.bTestPlay;
        g_EdSystem.m_bTestFlowAlways = c.bAlways;
        cEdChara loaded;
        ASSERT_EQ(LoadBytes(loaded, bytes), 1);
        EXPECT_EQ(loaded.m_FlowList.size(), c.nFlows);
        if (c.nFlows == 1) {
            EXPECT_EQ(loaded.m_FlowList[0].m_KeyCondList.size(), 1u);
        }
    }
}

TEST_F(EntryTest, CloneOffsetsMirrorWhenPlacedFacingRight)
{
    cEdChara chara;
    chara.m_nOffsetX = 10;
    chara.m_nOffsetStepX = -4;
    chara.m_nOffsetY = -640;
    chara.m_nOffsetStepY = 640;
    chara.m_bMirrorX = 1;
    // The offset is the start plus the first argument times the step: 10 + 3 * -4 = -2. With 1 as
    // the second argument and m_bMirrorX set, the sign flips to 2. For Y, -640 + 32 * 640 = 19840
    // flips only once m_bMirrorY is set.
    EXPECT_DOUBLE_EQ(chara.GetOffsetX(3, 0), -2.0);
    EXPECT_DOUBLE_EQ(chara.GetOffsetX(3, 1), 2.0);
    EXPECT_DOUBLE_EQ(chara.GetOffsetY(32, 1), 19840.0);  // Y does not mirror
    chara.m_bMirrorY = 1;
    EXPECT_DOUBLE_EQ(chara.GetOffsetY(32, 1), -19840.0);
}

}  // namespace
