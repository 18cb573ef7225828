// The rules of character pages 2 and 3: their inherit rows, the source's check boxes, the
// player/computer enabling, the graphic kind, the mark, the sight, and the action area with the
// group (an inherited group left as its row set it).
#include "editor/entries/chara_state_rules.h"

#include "model/palette/chara.h"
#include "tests/editor/entries/chara_inherit_flags.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// These values are passed unchanged as nControl in the views of both pages.
enum { PLAYER = 0, COMPUTER = 1 };

// Builds a page 2 view with a palette source and a shown mark, to which a case adds inherit flags
// or changes single fields. A state that differs from another case can then be traced to the field
// that was changed.
CHARAPAGE2VIEW View2(int32_t nControl, std::initializer_list<int32_t> flags = {})
{
    CHARAPAGE2VIEW view;
    view.flags = CharaInheritFlags(flags);
    view.bPalette = true;
    view.nControl = nControl;
    view.nSpecialCount = 3;
    view.nMarkShow = 1;
    return view;
}

// Area and group are parameters here because the group controls depend on them together: the area
// can lock 1180 and 1079, and 1079 also needs bHasGroup.
CHARAPAGE3VIEW View3(int32_t nControl, int32_t nArea, bool bGroup, std::initializer_list<int32_t> flags = {})
{
    CHARAPAGE3VIEW view;
    view.flags = CharaInheritFlags(flags);
    view.bPalette = true;
    view.nControl = nControl;
    view.nArea = nArea;
    view.bHasGroup = bGroup;
    return view;
}

// The states come back in the order of the ids, so each position of the result lines up with the
// same column of a case's expected list.
std::vector<bool> StatesOf(const CTRLSTATES& v, std::initializer_list<uint16_t> ids)
{
    std::vector<bool> out;
    for (uint16_t nId : ids) out.push_back(CtrlStateOf(v, nId));
    return out;
}

}  // namespace

// Each row's flag, check box and the controls a checked box locks; no control in two rows.
TEST(CharaStateRules, InheritRowsBindFlagsToTheirControls)
{
    // nIndex is the row's place in its table, and the flag expected there is 9 + index on page 2
    // and 23 + index on page 3: page 2 row 4 carries 13, page 3 row 12 carries 35.
    struct CASE {
        const INHERITROW* lpRows;
        int32_t nIndex;
        int32_t nFlag;
        uint16_t nCheckId;
        std::vector<uint16_t> locked;
    };
    const CASE cases[] = {
        {CharaPage2Rows, 0, 9, 1024, {1254, 1036, 1446, 1038}},
        {CharaPage2Rows, 4, 13, 1028, {1270, 1452, 1186}},
        {CharaPage2Rows, 6, 15, 1030, {1260, 11040, 1445}},
        {CharaPage2Rows, 9, 18, 1033, {1261, 1271}},
        {CharaPage2Rows, 12, 21, 11036, {1061}},
        {CharaPage2Rows, 13, 22, 1041, {1267, 1268}},
        {CharaPage3Rows, 0, 23, 1024, {1061}},
        {CharaPage3Rows, 8, 31, 1032, {1259}},
        {CharaPage3Rows, 9, 32, 1033, {1257, 1078}},
        {CharaPage3Rows, 10, 33, 1034, {1180, 1079}},
        {CharaPage3Rows, 12, 35, 11036, {1077}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nFlag);
        const INHERITROW& row = c.lpRows[c.nIndex];
        EXPECT_EQ(row.nFlag, c.nFlag);
        EXPECT_EQ(row.nCheckId, c.nCheckId);
        // This compares sequences, so a row whose locked ids are merely reordered fails too.
        EXPECT_EQ(std::vector<uint16_t>(row.lpLocked, row.lpLocked + row.nLocked), c.locked);
    }
    // make_pair turns each array into a pointer and loses its length, so the row count travels
    // beside it. The int32_t casts give both pairs one type, which the braced list of the loop
    // needs.
    for (const auto& table : {std::make_pair(CharaPage2Rows, int32_t(CHARA_PAGE2_ROWS)),
                              std::make_pair(CharaPage3Rows, int32_t(CHARA_PAGE3_ROWS))}) {
        // The set starts empty for each table because only a repeat within one page is an error:
        // 1061 is locked both by page 2 row 12 and by page 3 row 0.
        std::set<uint16_t> seen;
        for (int32_t i = 0; i < table.second; i++) {
            EXPECT_EQ(table.first[i].nFlag, table.first[0].nFlag + i);
            for (int32_t k = 0; k < table.first[i].nLocked; k++)
                EXPECT_TRUE(seen.insert(table.first[i].lpLocked[k]).second) << table.first[i].lpLocked[k];
        }
    }
}

// Without a palette source every box of either page is disabled; with one they are enabled.
TEST(CharaStateRules, BoxesFollowTheSource)
{
    for (const bool bPalette : {false, true}) {
        SCOPED_TRACE(bPalette);
        CHARAPAGE2VIEW view2 = View2(COMPUTER);
        view2.bPalette = bPalette;
        CTRLSTATES v2;
        EvaluateCharaPage2(v2, view2);
        for (const INHERITROW& row : CharaPage2Rows) EXPECT_EQ(CtrlStateOf(v2, row.nCheckId), bPalette) << row.nCheckId;
        CHARAPAGE3VIEW view3 = View3(COMPUTER, 0, false);
        view3.bPalette = bPalette;
        CTRLSTATES v3;
        // This test has no use for the answer about clearing the group, so it passes null for it.
        EvaluateCharaPage3(v3, view3, nullptr);
        for (const INHERITROW& row : CharaPage3Rows) EXPECT_EQ(CtrlStateOf(v3, row.nCheckId), bPalette) << row.nCheckId;
    }
}

// Page 2: graphic kind, mark, block and sight by control and flags.
TEST(CharaStateRules, Page2GraphicMarkBlockAndSight)
{
    struct CASE {
        const char* lpName;
        CHARAPAGE2VIEW view;
        // 1254, 1036, 1038, 1446, 11040, 1445, 1262, 1267, 1268
        std::vector<bool> states;
    };
    // The view is taken by value, so each case gets its own altered copy.
    auto with = [](CHARAPAGE2VIEW v, int32_t nKind, int32_t nMark, int32_t nSight) {
        v.nGraphicKind = nKind;
        v.nMarkShow = nMark;
        v.nSight = nSight;
        return v;
    };
    // Kinds 3 and 0 turn off 1038, and kind 4 turns off 1446. 1262 needs a computer without flag
    // 19; 1267 needs a player without flag 22, and 1268 needs sight 2 as well. In "mark hidden"
    // the mark is 0 and the sight 2, so 11040 and 1445 go off while 1267 and 1268 stay on.
    const CASE cases[] = {
        {"chara kind, computer", with(View2(COMPUTER), 1, 1, 0), {1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"special bitmap: no chooser", with(View2(COMPUTER), 4, 1, 0), {1, 1, 1, 0, 1, 1, 1, 0, 0}},
        {"shot: no offset", with(View2(COMPUTER), 3, 1, 0), {1, 1, 0, 1, 1, 1, 1, 0, 0}},
        {"block kind: no offset", with(View2(PLAYER), 0, 1, 0), {1, 1, 0, 1, 1, 1, 0, 1, 0}},
        {"player, sight all", with(View2(PLAYER), 1, 1, 0), {1, 1, 1, 1, 1, 1, 0, 1, 0}},
        {"player, circle ahead", with(View2(PLAYER), 1, 1, 2), {1, 1, 1, 1, 1, 1, 0, 1, 1}},
        {"mark hidden", with(View2(PLAYER), 1, 0, 2), {1, 1, 1, 1, 0, 0, 0, 1, 1}},
        {"graphic inherited", with(View2(COMPUTER, {9}), 1, 1, 0), {0, 0, 0, 0, 1, 1, 1, 0, 0}},
        {"mark inherited", with(View2(COMPUTER, {15}), 1, 1, 0), {1, 1, 1, 1, 0, 0, 1, 0, 0}},
        {"block inherited, computer", with(View2(COMPUTER, {19}), 1, 1, 0), {1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {"sight inherited, player", with(View2(PLAYER, {22}), 1, 1, 2), {1, 1, 1, 1, 1, 1, 0, 0, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        CTRLSTATES v;
        EvaluateCharaPage2(v, c.view);
        // The ids must stay in the column order noted in CASE, where 1038 comes before 1446; page
        // 2 row 0 lists those two the other way round.
        const std::vector<bool> got = StatesOf(v, {1254, 1036, 1038, 1446, 11040, 1445, 1262, 1267, 1268});
        EXPECT_EQ(got, c.states);
    }
}

// Page 3: a player's action condition, group, score and item disabled; the area and the group
// check box for a computer; an inherited group never unlocked or cleared by the area.
TEST(CharaStateRules, Page3AreaGroupAndControl)
{
    struct CASE {
        const char* lpName;
        CHARAPAGE3VIEW view;
        // 1257, 1078, 1180, 1079, 1071, 1077, 1061 (HP)
        std::vector<bool> states;
        // The expected answer on whether the group has to be cleared, which EvaluateCharaPage3
        // gives through its pointer argument.
        bool bClear;
    };
    // Only a computer with all areas, a group and neither flag 32 nor 33 asks for the group to be
    // cleared. With flag 33 the same view gives the same states but no clearing. With flag 32 the
    // area no longer locks the group: 1180 is on although nArea is still CHARA_AREA_ALL, and 1079
    // follows bHasGroup.
    const CASE cases[] = {
        {"player", View3(PLAYER, 0, true), {0, 0, 0, 0, 0, 0, 1}, false},
        {"player, all areas", View3(PLAYER, CHARA_AREA_ALL, true), {0, 0, 0, 0, 0, 0, 1}, false},
        {"computer, on screen, grouped", View3(COMPUTER, 0, true), {1, 1, 1, 1, 1, 1, 1}, false},
        {"computer, on screen, no group", View3(COMPUTER, 0, false), {1, 1, 1, 0, 1, 1, 1}, false},
        {"computer, all areas", View3(COMPUTER, CHARA_AREA_ALL, true), {1, 1, 0, 0, 1, 1, 1}, true},
        {"group inherited, all areas", View3(COMPUTER, CHARA_AREA_ALL, true, {33}), {1, 1, 0, 0, 1, 1, 1}, false},
        {"group inherited, on screen", View3(COMPUTER, 0, false, {33}), {1, 1, 0, 0, 1, 1, 1}, false},
        {"area inherited, grouped", View3(COMPUTER, CHARA_AREA_ALL, true, {32}), {0, 0, 1, 1, 1, 1, 1}, false},
        {"area inherited, no group", View3(COMPUTER, CHARA_AREA_ALL, false, {32}), {0, 0, 1, 0, 1, 1, 1}, false},
        {"score and item inherited", View3(COMPUTER, 0, true, {23, 34, 35}), {1, 1, 1, 1, 0, 0, 0}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        CTRLSTATES v;
        // Starts as the opposite of the expected answer, so the case fails if the evaluation
        // returns without writing it, also where the answer is false.
        bool bClear = !c.bClear;
        EvaluateCharaPage3(v, c.view, &bClear);
        EXPECT_EQ(StatesOf(v, {1257, 1078, 1180, 1079, 1071, 1077, 1061}), c.states);
        EXPECT_EQ(bClear, c.bClear);
    }
}
