// Inheritance: which parent an entry takes its groups from (source, index, list sizes), the
// source and parent rule of the checks, SetInherit with the presets, flag vectors of other
// lengths, the flow group, and children that follow their parent after it changed.
#include "tests/model/palette/palette_fixture.h"

namespace {

class InheritTest : public PaletteTest {
protected:
    void SetUp() override
    {
        PaletteTest::SetUp();
        FillPalette(g_EdCommonPalette, 3);
        FillPalette(m_Stage, 2);
        for (int32_t i = 0; i < 3; i++) g_EdCommonPalette.m_vBlock[i].m_strName = "common" + std::to_string(i);
        for (int32_t i = 0; i < 2; i++) m_Stage.m_vBlock[i].m_strName = "stage" + std::to_string(i);
        SetStagePaletteLists(m_Stage.Lists());
    }
    cEdPalette m_Stage;
};

// A block that takes its name from its parent.
cEdBlock NamedChild(int8_t nSrc, int16_t nParent)
{
    cEdBlock block;
    block.m_strName = "own";
    block.m_nInheritSrc = nSrc;
    block.m_nParent = nParent;
    block.m_bbInherit[0] = 1;
    return block;
}

TEST_F(InheritTest, ParentBySourceAndIndex)
{
    struct {
        const char* lpCase;
        int8_t nSrc;
        int16_t nParent;
        bool bStagePalette;
        const char* lpNameAfter;  // after Inherit
        int8_t nSrcAfterInherit;
        int8_t nSrcAfterCheck;    // CheckData on the same entry before any Inherit
        int16_t nParentAfterCheck;
    } const kCases[] = {
        {"no parent, common", 1, 0, true, "own", 1, 1, 0},
        {"no parent, stage", 2, 0, true, "own", 2, 2, 0},
        {"no source", 0, 2, true, "own", 0, 0, 2},
        {"unknown source", 3, 1, true, "own", 3, 3, 1},
        {"common in range", 1, 2, true, "common2", 1, 1, 2},
        {"stage in range", 2, 1, true, "stage1", 2, 2, 1},
        {"common out of range", 1, 3, true, "own", 0, 0, 0},
        {"stage equal to the list size", 2, 2, true, "own", 0, 0, 0},
        {"negative parent", 1, -1, true, "own", 0, 0, 0},
        {"stage without a stage palette", 2, 1, false, "own", 0, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpCase);
        if (!c.bStagePalette) SetStagePaletteLists(PALETTELISTS());
        cEdBlock inherited = NamedChild(c.nSrc, c.nParent);
        inherited.Inherit();
        EXPECT_EQ(inherited.m_strName, c.lpNameAfter);
        EXPECT_EQ(inherited.m_nInheritSrc, c.nSrcAfterInherit);
        EXPECT_EQ(inherited.m_nParent, c.nParent);  // Inherit never changes the index
        EXPECT_EQ(inherited.m_bbInherit[0], 1);

        cEdBlock checked = NamedChild(c.nSrc, c.nParent);
        checked.CheckData();
        EXPECT_EQ(checked.m_nInheritSrc, c.nSrcAfterCheck);
        EXPECT_EQ(checked.m_nParent, c.nParentAfterCheck);
        EXPECT_EQ(checked.m_bbInherit[0], 1);  // the flags stay
        SetStagePaletteLists(m_Stage.Lists());
    }
}

TEST_F(InheritTest, OnlyTheFlaggedGroupsThatTheClassHasAreCopied)
{
    cEdBlock& parent = g_EdCommonPalette.m_vBlock[1];
    parent.m_nGraphicKind = 4;
    parent.m_nFrame = 7;
    parent.m_bFront = 1;
    parent.m_nIgnoreForce = 5;
    parent.m_bNoSummon = 1;
    parent.m_CondList.resize(2);
    parent.m_nCondMode = 1;
    struct {
        const char* lpCase;
        cInheritFlags flags;
        bool bName, bConds, bGraphic, bFront, bForce, bSummon;
    } const kCases[] = {
        {"all eleven", cInheritFlags(11, 1), true, true, true, true, true, true},
        {"longer than the groups", cInheritFlags(15, 1), true, true, true, true, true, true},
        {"shorter: groups 0 to 2", cInheritFlags(3, 1), true, true, true, false, false, false},
        {"empty", cInheritFlags(), false, false, false, false, false, false},
        {"graphic and summon lock only", cInheritFlags{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}, false, false, true, false, false, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpCase);
        cEdBlock child;
        child.m_strName = "own";
        child.m_nGraphic = 9;
        child.m_nInheritSrc = INHERIT_COMMON;
        child.m_nParent = 1;
        child.m_nX = 4;
        child.m_bbInherit = c.flags;
        child.Inherit();
        EXPECT_EQ(child.m_strName == parent.m_strName, c.bName);
        EXPECT_EQ(child.m_CondList.size() == 2 && child.m_nCondMode == 1, c.bConds);
        EXPECT_EQ(child.m_nGraphic == 1 && child.m_nGraphicKind == 4 && child.m_nFrame == 7, c.bGraphic);
        EXPECT_EQ(child.m_bFront == 1, c.bFront);
        EXPECT_EQ(child.m_nIgnoreForce == 5, c.bForce);
        EXPECT_EQ(child.m_bNoSummon == 1, c.bSummon);
        // Never the header.
        EXPECT_EQ(child.m_nX, 4);
        EXPECT_EQ(child.m_nInheritSrc, INHERIT_COMMON);
        EXPECT_EQ(child.m_bbInherit, c.flags);
    }
}

TEST_F(InheritTest, EveryGroupOfCharactersAndItemsCopiesItsFields)
{
    cEdChara& parent = g_EdCommonPalette.m_vChara[2];
    parent.m_nControl = 0;
    parent.m_nDefence = 123;
    parent.m_nGroup = 17;
    parent.m_bHasGroup = 1;
    parent.m_nInvincibleFx = 9;
    parent.m_FlowList.resize(3);
    cEdChara child;
    child.m_nInheritSrc = INHERIT_COMMON;
    child.m_nParent = 2;
    child.m_nHeldItem = 5;
    child.m_bbInherit[1] = child.m_bbInherit[29] = child.m_bbInherit[33] = 1;
    child.Inherit();
    EXPECT_EQ(child.m_nControl, 0);
    EXPECT_EQ(child.m_nDefence, 123);
    EXPECT_EQ(child.m_nGroup, 17);
    EXPECT_EQ(child.m_bHasGroup, 1);
    EXPECT_EQ(child.m_nInvincibleFx, 0);  // group 18 not flagged
    EXPECT_TRUE(child.m_FlowList.empty());
    EXPECT_EQ(child.m_nHeldItem, 5);
    // With every flag set the child becomes the parent, apart from the header.
    child.m_bbInherit.assign(37, 1);
    child.Inherit();
    cEdChara expected = parent;
    expected.m_nInheritSrc = INHERIT_COMMON;
    expected.m_nParent = 2;
    expected.m_bbInherit.assign(37, 1);
    EXPECT_TRUE(child == expected);

    cEdItem& itemParent = g_EdCommonPalette.m_vItem[1];
    itemParent.m_nSound = 3;
    itemParent.m_CmdList.resize(2);
    itemParent.m_nTakeMode = 2;
    cEdItem item;
    item.m_nInheritSrc = INHERIT_COMMON;
    item.m_nParent = 1;
    item.m_bbInherit.assign(13, 1);
    item.Inherit();
    cEdItem expectedItem = itemParent;
    expectedItem.m_nInheritSrc = INHERIT_COMMON;
    expectedItem.m_nParent = 1;
    expectedItem.m_bbInherit.assign(13, 1);
    EXPECT_TRUE(item == expectedItem);
}

TEST_F(InheritTest, FlowGroupFromAParentWithoutFlowsGivesOneDefaultFlow)
{
    cEdChara child;
    child.m_FlowList.resize(2);
    child.m_FlowList[0].m_CondList.resize(1);
    SetInherit(child, PALETTE_CHARA, INHERIT_COMMON, 1, cInheritFlags(37, 1));
    ASSERT_EQ(child.m_FlowList.size(), 1u);
    EXPECT_TRUE(child.m_FlowList[0] == cEdFlow());

    g_EdCommonPalette.m_vChara[1].m_FlowList.resize(2);
    g_EdCommonPalette.m_vChara[1].m_FlowList[1].m_nTrigger = 5;
    child.Inherit();
    ASSERT_EQ(child.m_FlowList.size(), 2u);
    EXPECT_EQ(child.m_FlowList[1].m_nTrigger, 5);
}

TEST_F(InheritTest, SetInheritWithThePresets)
{
    // Out of range: nothing inherited, every flag cleared, the flag count kept.
    cEdBlock block;
    block.m_bbInherit.assign(11, 1);
    block.m_nInheritSrc = 1;
    block.m_nParent = 1;
    SetInherit(block, PALETTE_BLOCK, INHERIT_STAGE, 2, cInheritFlags(11, 1));
    EXPECT_EQ(block.m_nInheritSrc, 0);
    EXPECT_EQ(block.m_nParent, 0);
    EXPECT_EQ(block.m_bbInherit, cInheritFlags(11, 0));
    EXPECT_EQ(block.m_strName, "");

    // Source 0 stores the parent and the flags and copies nothing.
    SetInherit(block, PALETTE_BLOCK, INHERIT_NONE, 2, cInheritFlags(11, 1));
    EXPECT_EQ(block.m_nInheritSrc, 0);
    EXPECT_EQ(block.m_nParent, 2);
    EXPECT_EQ(block.m_bbInherit, cInheritFlags(11, 1));
    EXPECT_EQ(block.m_strName, "");

    // In range: the preset's flags (and size) and the copy.
    const cInheritFlags preset = g_EdPrjOption.PresetFlags(PRESET_COMMON_PUT, PALETTE_BLOCK);
    SetInherit(block, PALETTE_BLOCK, INHERIT_COMMON, 2, preset);
    EXPECT_EQ(block.m_nInheritSrc, 1);
    EXPECT_EQ(block.m_nParent, 2);
    EXPECT_EQ(block.m_bbInherit, preset);
    EXPECT_EQ(block.m_strName, "common2");
    EXPECT_EQ(block.m_nGraphic, 2);

    // A preset of another size replaces the flags; the box that reports it stays hidden while
    // the error log is off.
    SetInherit(block, PALETTE_BLOCK, INHERIT_STAGE, 1, cInheritFlags(3, 1));
    EXPECT_EQ(block.m_bbInherit, cInheritFlags(3, 1));
    EXPECT_EQ(block.m_strName, "stage1");
    EXPECT_TRUE(hooks.boxes.empty());

    // Characters and items by the same rule, as the palette windows call it.
    cEdChara chara;
    SetInherit<cEdChara>(chara, PALETTE_CHARA, INHERIT_COMMON, 2, g_EdPrjOption.PresetFlags(PRESET_COMMON_PUT, PALETTE_CHARA));
    EXPECT_EQ(chara.m_nGraphic, 2);
    cEdItem item;
    SetInherit<cEdItem>(item, PALETTE_ITEM, INHERIT_COMMON, 7, cInheritFlags(13, 1));
    EXPECT_EQ(item.m_nInheritSrc, 0);
    EXPECT_EQ(item.m_bbInherit, cInheritFlags(13, 0));
}

TEST_F(InheritTest, ChildrenFollowTheirParentAfterItChanges)
{
    cEdBlock child;
    SetInherit(child, PALETTE_BLOCK, INHERIT_COMMON, 1, g_EdPrjOption.PresetFlags(PRESET_COMMON_PUT, PALETTE_BLOCK));
    child.m_CondList.resize(1);  // conditions are not inherited by this preset
    cEdBlock& parent = g_EdCommonPalette.m_vBlock[1];
    parent.m_strName = "renamed";
    parent.m_nGraphic = 77;
    parent.m_nBlockType = 2;
    parent.m_CondList.resize(3);
    EXPECT_EQ(child.m_strName, "common1");  // nothing happens until the inheritance is applied
    child.Inherit();
    EXPECT_EQ(child.m_strName, "renamed");
    EXPECT_EQ(child.m_nGraphic, 77);
    EXPECT_EQ(child.m_nBlockType, 2);
    EXPECT_EQ(child.m_CondList.size(), 1u);

    // A load applies the inheritance as the parent stands then.
    const std::string bytes = FileOf(child);
    parent.m_strName = "again";
    cEdBlock loaded;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);
    EXPECT_EQ(loaded.m_strName, "again");

    // One level at a time: a grandchild sees the child as it stands.
    m_Stage.m_vBlock[1] = child;
    cEdBlock grandchild;
    SetInherit(grandchild, PALETTE_BLOCK, INHERIT_STAGE, 1, cInheritFlags(11, 1));
    EXPECT_EQ(grandchild.m_strName, "renamed");
}

}  // namespace
