// The block page's and the item pages' rules and the edit of a block or item entry: the inherit
// rows, the graphic kind's ranges, the actions and their X, the mark, the combos' choices by mode,
// the source change, and Apply by mode with the kind's undo layer and re-inheritance.
#include "editor/entries/entry_edit.h"
#include "editor/entries/look_rules.h"

#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/model/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Rows(const char* const* lpNames)
{
    std::vector<std::string> v;
    for (const char* const* p = lpNames; *p && **p; p++) v.emplace_back(*p);
    return v;
}

std::map<uint16_t, bool> States(const CTRLSTATES& v)
{
    std::map<uint16_t, bool> m;
    for (const CTRLSTATE& s : v) m[s.nId] = s.bEnable;
    return m;
}

// Each row's flag, check box and the controls a checked box locks; every page control lies in
// exactly one row of its page.
TEST(LookRules, InheritRowsBindFlagsToTheirControls)
{
    struct CASE {
        const INHERITROW* lpRows;
        int32_t nRows, nFirstFlag;
        int32_t nFlag;
        std::vector<uint16_t> locked;
    };
    const CASE cases[] = {
        {BlockPageRows, BLOCK_PAGE_ROWS, 0, 2, {1254, 1036, 1446, 1038}},
        {BlockPageRows, BLOCK_PAGE_ROWS, 0, 5, {1260, 11040, 1445}},
        {BlockPageRows, BLOCK_PAGE_ROWS, 0, 8, {1263, 1130}},
        {BlockPageRows, BLOCK_PAGE_ROWS, 0, 9, {1270, 12640}},
        {BlockPageRows, BLOCK_PAGE_ROWS, 0, 10, {1182}},
        {ItemPage1Rows, ITEM_PAGE1_ROWS, 0, 1, {1044, 1041, 1042, 1043, 1255, 1051}},
        {ItemPage1Rows, ITEM_PAGE1_ROWS, 0, 5, {1256}},
        {ItemPage1Rows, ITEM_PAGE1_ROWS, 0, 7, {1260, 11040, 1445}},
        {ItemPage2Rows, ITEM_PAGE2_ROWS, 8, 8, {1266}},
        {ItemPage2Rows, ITEM_PAGE2_ROWS, 8, 11, {1131}},
        {ItemPage2Rows, ITEM_PAGE2_ROWS, 8, 12, {1068, 1070, 1069, 1095}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nFlag);
        const INHERITROW& row = c.lpRows[c.nFlag - c.nFirstFlag];
        EXPECT_EQ(row.nFlag, c.nFlag);
        EXPECT_EQ(row.nCheckId, 1024 + c.nFlag - c.nFirstFlag);
        EXPECT_EQ(std::vector<uint16_t>(row.lpLocked, row.lpLocked + row.nLocked), c.locked);
    }
    for (const auto& table : {std::make_pair(BlockPageRows, int32_t(BLOCK_PAGE_ROWS)),
                              std::make_pair(ItemPage1Rows, int32_t(ITEM_PAGE1_ROWS))}) {
        std::set<uint16_t> seen;
        for (int32_t i = 0; i < table.second; i++)
            for (int32_t k = 0; k < table.first[i].nLocked; k++)
                EXPECT_TRUE(seen.insert(table.first[i].lpLocked[k]).second) << table.first[i].lpLocked[k];
    }
    // A checked box locks its row only.
    cInheritFlags flags(BLOCK_PAGE_ROWS, 0);
    flags[6] = 1;
    CTRLSTATES v;
    LockInheritRows(v, BlockPageRows, BLOCK_PAGE_ROWS, flags, CHARA_EDIT_PLACED, false);
    const auto s = States(v);
    EXPECT_FALSE(s.at(1259));
    EXPECT_TRUE(s.at(1002));
    EXPECT_TRUE(s.at(1263));
}

// The graphic number, the frame and the chooser by graphic kind, with the frame ranges given.
TEST(LookRules, GraphicKindSetsTheRanges)
{
    struct CASE {
        int32_t nKind, nSpecial;
        GRAPHICKINDRULE want;
    };
    const CASE cases[] = {
        {0, 3, {1, 119, false, 0, 0, true}},   {1, 3, {1, 119, true, 0, 39, true}},
        {2, 3, {1, 119, false, 0, 0, true}},   {3, 3, {1, 119, false, 0, 0, true}},
        {4, 3, {1, 2, true, 0, 239, false}},   {4, 1, {1, 1, true, 0, 239, false}},
        {9, 3, {1, 119, false, 0, 0, true}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nKind * 10 + c.nSpecial);
        const GRAPHICKINDRULE r = GraphicKindRule(c.nKind, c.nSpecial, 0, LOOK_CHARA_FRAME_MAX, 0, LOOK_SPECIAL_FRAME_MAX);
        EXPECT_EQ(r.nGraphicMin, c.want.nGraphicMin);
        EXPECT_EQ(r.nGraphicMax, c.want.nGraphicMax);
        EXPECT_EQ(r.bFrameEnabled, c.want.bFrameEnabled);
        if (r.bFrameEnabled) {
            EXPECT_EQ(r.nFrameMin, c.want.nFrameMin);
            EXPECT_EQ(r.nFrameMax, c.want.nFrameMax);
        }
        EXPECT_EQ(r.bChooserEnabled, c.want.bChooserEnabled);
    }
    // The character pages' signed ranges.
    const GRAPHICKINDRULE chara = GraphicKindRule(1, 3, -19, 19, -239, 239);
    EXPECT_EQ(chara.nFrameMin, -19);
    EXPECT_EQ(chara.nFrameMax, 19);
}

// The action table and the X the page shows: an author's change resets X to the default, loading
// and stepping (previous -1) keep the stored X.
TEST(LookRules, ActionsAndTheirX)
{
    EXPECT_EQ(Rows(BlockActionNames).size(), size_t(BLOCK_ACTION_COUNT));
    struct CASE {
        int32_t nAction;
        bool bEnabled;
        int32_t nMin, nMax, nDefault;
    };
    const CASE table[] = {{0, false, 0, 0, 0},    {1, true, 1, 20, 7},   {2, false, 0, 0, 0},
                          {3, true, 0, 500, 200}, {4, true, 1, 200, 30}, {5, true, 1, 200, 30}};
    for (const CASE& c : table) {
        const BLOCKACTIONRULE r = BlockActionRule(c.nAction);
        EXPECT_EQ(r.bEnabled, c.bEnabled) << c.nAction;
        EXPECT_EQ(r.nMin, c.nMin) << c.nAction;
        EXPECT_EQ(r.nMax, c.nMax) << c.nAction;
        EXPECT_EQ(r.nDefault, c.nDefault) << c.nAction;
    }
    EXPECT_FALSE(BlockActionRule(6).bEnabled);
    EXPECT_FALSE(BlockActionRule(-1).bEnabled);
    EXPECT_EQ(BlockActionX(0, 1, 0), 7);        // chosen by the author
    EXPECT_EQ(BlockActionX(3, 3, 150), 150);    // the same action again: X stays
    EXPECT_EQ(BlockActionX(-1, 3, 150), 150);   // an entry stored with action 3 and X 150
    EXPECT_EQ(BlockActionX(-1, 1, 30), 20);     // a stored X beyond the range shows clamped
    EXPECT_EQ(BlockActionX(1, 2, 7), 0);
}

TEST(LookRules, ChoicesByMode)
{
    const std::vector<std::string> all{"なし", "コモンパレット", "ステージパレット"};
    const std::vector<std::string> common{"なし", "コモンパレット"};
    EXPECT_EQ(Rows(ItemSourceNames(CHARA_EDIT_PLACED)), all);
    EXPECT_EQ(Rows(ItemSourceNames(CHARA_EDIT_STAGE)), all);
    EXPECT_EQ(Rows(ItemSourceNames(CHARA_EDIT_COMMON)), common);
    EXPECT_EQ(Rows(ItemSourceNames(CHARA_EDIT_DEFAULT)), common);
    EXPECT_EQ(Rows(InheritSourceNames(CHARA_EDIT_PLACED)).size(), 3u);
    EXPECT_EQ(Rows(InheritSourceNames(CHARA_EDIT_STAGE)).size(), 2u);
    EXPECT_EQ(Rows(InheritSourceNames(CHARA_EDIT_COMMON)), std::vector<std::string>{"継承しない"});
    EXPECT_TRUE(ItemSourceOffered(CHARA_EDIT_STAGE, 2));
    EXPECT_FALSE(ItemSourceOffered(CHARA_EDIT_COMMON, 2));
    EXPECT_FALSE(ItemSourceOffered(CHARA_EDIT_COMMON, -1));
    EXPECT_TRUE(InheritSourceOffered(CHARA_EDIT_STAGE, 1));
    EXPECT_FALSE(InheritSourceOffered(CHARA_EDIT_STAGE, 2));
    EXPECT_FALSE(InheritSourceOffered(CHARA_EDIT_COMMON, 1));
    EXPECT_TRUE(MarkNumberEnabled(1));
    EXPECT_FALSE(MarkNumberEnabled(0));
    EXPECT_EQ(Rows(ItemGiantNames).front(), "しない");
    EXPECT_EQ(Rows(ItemGiantNames).size(), 10u);
    EXPECT_EQ(Rows(IgnoreForceNames).size(), 9u);
}

// "継承しない" on item page 1 clears all 13 flags, page 2's five included, and unlocks page 1's
// rows; a palette enables the parent and the boxes and keeps the flags.
TEST(LookRules, SourceNoneClearsEveryFlagOfTheEntry)
{
    cEdItem item;
    item.m_nInheritSrc = INHERIT_COMMON;
    item.m_bbInherit.assign(cEdItem::INHERIT_GROUPS, 1);
    CTRLSTATES v;
    OnLookSourceChanged(v, item.m_nInheritSrc, item.m_bbInherit, INHERIT_STAGE, ItemPage1Rows, ITEM_PAGE1_ROWS);
    EXPECT_EQ(item.m_nInheritSrc, INHERIT_STAGE);
    EXPECT_EQ(item.m_bbInherit, cInheritFlags(cEdItem::INHERIT_GROUPS, 1));
    auto s = States(v);
    EXPECT_TRUE(s.at(1269));
    EXPECT_TRUE(s.at(1031));
    v.clear();
    OnLookSourceChanged(v, item.m_nInheritSrc, item.m_bbInherit, INHERIT_NONE, ItemPage1Rows, ITEM_PAGE1_ROWS);
    EXPECT_EQ(item.m_nInheritSrc, INHERIT_NONE);
    EXPECT_EQ(item.m_bbInherit, cInheritFlags(cEdItem::INHERIT_GROUPS, 0));
    s = States(v);
    EXPECT_FALSE(s.at(1269));
    for (uint16_t nId = 1024; nId <= 1031; nId++) EXPECT_FALSE(s.at(nId)) << nId;
    EXPECT_TRUE(s.at(1002));
    EXPECT_TRUE(s.at(1256));
}

// Blocks and items in both palettes named after palette and index; cell 5 inherits its name from
// stage entry 2, cell 6 from common entry 3.
template <class T>
class LookEntryEditTest : public StageTest {
protected:
    using KIND = ENTRYKIND<T>;
    void SetUp() override
    {
        StageTest::SetUp();
        ASSERT_EQ(m_stage.SetSize(4, 2, 0, 0), 1);
        Fill(KIND::CommonPalette(), "common ");
        Fill(KIND::StagePalette(m_stage), "stage ");
        KIND::Placed(m_stage)[5] = Inheriting(INHERIT_STAGE, 2);
        KIND::Placed(m_stage)[6] = Inheriting(INHERIT_COMMON, 3);
    }
    static void Fill(cVector<T>& list, const std::string& prefix)
    {
        list.assign(5, T());
        for (int32_t i = 1; i < 5; i++) list[i] = Entry<T>(static_cast<int16_t>(i), prefix + std::to_string(i));
    }
    static T Inheriting(int32_t nSrc, int32_t nParent)
    {
        T entry = Entry<T>(9, "own name");
        entry.m_nInheritSrc = static_cast<int8_t>(nSrc);
        entry.m_nParent = static_cast<int16_t>(nParent);
        entry.m_bbInherit.assign(T::INHERIT_GROUPS, 0);
        entry.m_bbInherit[0] = 1;
        return entry;
    }
    int Open(int32_t nMode, int32_t nIndex)
    {
        m_state.m_nOpenFrom = nMode;
        KIND::Index(m_state) = nIndex;
        return m_edit.Open();
    }

    cEdStage m_stage;
    cStageEditState m_state;
    cEntryEdit<T> m_edit{m_state, m_stage};
};

using LookKinds = ::testing::Types<cEdBlock, cEdItem>;
TYPED_TEST_SUITE(LookEntryEditTest, LookKinds);

// Mode 0 pushes the kind's undo layer (blocks 1, items 4) before writing the cell; modes 1 and 2
// write every stepped entry and re-inherit the placed heirs; mode 3 the default entry only.
TYPED_TEST(LookEntryEditTest, ApplyByModeWithTheKindsLayerAndReinheritance)
{
    using KIND = ENTRYKIND<TypeParam>;
    const int32_t nLayer = std::is_same<TypeParam, cEdBlock>::value ? 1 : 4;
    int32_t nFlags = 0, nCalls = 0;
    auto push = [&](int32_t n) {
        nFlags = n;
        nCalls++;
    };
    ASSERT_EQ(this->Open(CHARA_EDIT_PLACED, 6), 1);
    this->m_edit.Working().m_strName = "placed";
    ASSERT_EQ(this->m_edit.Apply(push), 1);
    EXPECT_EQ(nCalls, 1);
    EXPECT_EQ(nFlags, nLayer);
    EXPECT_EQ(KIND::Placed(this->m_stage)[6].m_strName, "placed");
    EXPECT_EQ(this->m_state.m_bStageModified, 1);

    this->m_state.m_bStageModified = 0;
    ASSERT_EQ(this->Open(CHARA_EDIT_STAGE, 1), 1);
    this->m_edit.Working().m_strName = "first";
    ASSERT_EQ(this->m_edit.Step(1), 2);
    this->m_edit.Working().m_strName = "second";
    ASSERT_EQ(this->m_edit.Apply(push), 1);
    EXPECT_EQ(KIND::StagePalette(this->m_stage)[1].m_strName, "first");
    EXPECT_EQ(KIND::StagePalette(this->m_stage)[2].m_strName, "second");
    EXPECT_EQ(KIND::Placed(this->m_stage)[5].m_strName, "second");
    EXPECT_EQ(this->m_state.m_bStageModified, 1);
    EXPECT_EQ(this->m_state.m_bPaletteModified, 0);

    ASSERT_EQ(this->Open(CHARA_EDIT_COMMON, 3), 1);
    this->m_edit.Working().m_strName = "common three";
    ASSERT_EQ(this->m_edit.Apply(push), 1);
    EXPECT_EQ(KIND::CommonPalette()[3].m_strName, "common three");
    EXPECT_EQ(KIND::Placed(this->m_stage)[6].m_strName, "common three");
    EXPECT_EQ(this->m_state.m_bPaletteModified, 1);

    ASSERT_EQ(this->Open(CHARA_EDIT_DEFAULT, 0), 1);
    this->m_edit.Working().m_strName = "default";
    ASSERT_EQ(this->m_edit.Apply(push), 1);
    EXPECT_EQ(KIND::Default().m_strName, "default");
    EXPECT_EQ(nCalls, 1) << "only mode 0 takes an undo step";
}

TYPED_TEST(LookEntryEditTest, ParentNamesOfTheKind)
{
    std::vector<std::string> v;
    ASSERT_EQ(MakeParentNames<TypeParam>(v, INHERIT_STAGE, this->m_stage), 1);
    EXPECT_EQ(v, (std::vector<std::string>{"001 stage 1", "002 stage 2", "003 stage 3", "004 stage 4"}));
}

}  // namespace
