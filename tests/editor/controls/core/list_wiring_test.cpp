// How the entry pages and the sword type page set up their lists: descriptor values, command ids,
// buttons and element dialogs; the paste guard of the block page and item page 1; the edit context.
#include "editor/controls/cond_paste.h"
#include "editor/controls/edit_dlg_data.h"
#include "editor/controls/list_rows.h"
#include "editor/controls/list_wiring.h"
#include "editor/controls/list_wiring_data.h"

#include "model/database/sword.h"
#include "model/flow/command.h"
#include "model/flow/condition.h"
#include "model/flow/flow.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Pins the fixed setup of the editor's lists against literal values, so a change to a wiring row
// has to be made here as well. FindListWiring gives the row for a list number, ListWiringIds fills
// in the accelerator and popup ids, and SetWiredListData joins a row with a page's vectors and row
// text into a descriptor. The paste guard and the dialog record are tested on their own at the
// end. Ids turns an id set into text, so that a failed comparison prints both sets in full.
std::string Ids(const LISTCMDIDS& ids)
{
    std::string str;
    // A space follows the last id too, which is why the literals compared with this text end in
    // one.
    for (uint16_t nId : ids.nId) str += std::to_string(nId) + " ";
    return str;
}

TEST(ListWiringTest, DescriptorValues)
{
    struct {
        int32_t nList;
        // Not unique: 1095 belongs to both ELIST_FLOW_CMDS and ELIST_ITEM_CMDS, so a control id
        // alone does not tell which list is meant.
        uint16_t nCtrlId;
        // Numbering, source and buffer go together in these rows: ELIST_FLOWS and
        // ELIST_SWORD_TYPES have all three, the other lists none of them.
        int32_t bNumbering, nMin, nMax, bSource, bBuffer;
    } cases[] = {
        {ELIST_FLOWS, 1082, 1, 1, 999, 1, 1},
        {ELIST_FLOW_CONDS, 1086, 0, 0, 99, 0, 0},
        {ELIST_KEY_CONDS, 1094, 0, 0, 99, 0, 0},
        {ELIST_FLOW_CMDS, 1095, 0, 0, 999, 0, 0},
        {ELIST_ENTRY_CONDS, 1044, 0, 0, 99, 0, 0},
        {ELIST_ITEM_CMDS, 1095, 0, 0, 999, 0, 0},
        {ELIST_SWORD_POS, 1215, 0, 1, 99, 0, 0},
        {ELIST_SWORD_TYPES, 1207, 1, 1, 99, 1, 1},
    };
    // A list added to the enumeration fails here until it gets a row in this table.
    ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), static_cast<size_t>(ELIST_COUNT));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nList);
        const LISTWIRING* lpW = FindListWiring(c.nList);
        ASSERT_NE(lpW, nullptr);
        EXPECT_EQ(lpW->m_nCtrlId, c.nCtrlId);
        EXPECT_EQ(lpW->m_bNumbering, c.bNumbering);
        EXPECT_EQ(lpW->m_nMinCount, c.nMin);
        EXPECT_EQ(lpW->m_nMaxCount, c.nMax);
        EXPECT_EQ(lpW->m_bHasSource, c.bSource);
        EXPECT_EQ(lpW->m_bHasBuffer, c.bBuffer);
        // Every one: multi-selection, first row 0, the append row, never without a selection.
        EXPECT_EQ(lpW->m_bMultiSel, 1);
        EXPECT_EQ(lpW->m_nFirstRow, 0);
        EXPECT_EQ(lpW->m_nAppendRow, 1);
        EXPECT_EQ(lpW->m_bAllowNoSel, 0);
    }
    // One below the first list and one past the last: both ends of the range must give null and
    // not a neighbouring row.
    EXPECT_EQ(FindListWiring(-1), nullptr);
    EXPECT_EQ(FindListWiring(ELIST_COUNT), nullptr);
}

// The ids each list carries once set up, slot order cut, copy, paste, new, insert, clear, delete.
TEST(ListWiringTest, AcceleratorAndPopupIds)
{
    struct {
        int32_t nList;
        uint16_t nTable;
        LISTCMDIDS accel;
        uint16_t nMenu;
        LISTCMDIDS popup;
        // Set for the lists whose own ids cover just cut, copy, paste and delete. It is the
        // popup's insert command, which the page handles; 0 means that the page has no such
        // command.
        uint16_t nPageInsert;
    } cases[] = {
        {ELIST_FLOWS, 108, {{40009, 40001, 40007, 0, 40033, 0, 40032}}, 115, {{40038, 40039, 40040, 0, 40042, 0, 40043}}, 0},
        {ELIST_FLOW_CONDS, 110, {{40019, 40012, 40017, 0, 0, 0, 40035}}, 116, {{40103, 40104, 40105, 0, 0, 0, 40107}}, 40106},
        {ELIST_KEY_CONDS, 109, {{40029, 40022, 40027, 0, 0, 0, 40037}}, 117, {{40108, 40109, 40110, 0, 0, 0, 40112}}, 40111},
        {ELIST_FLOW_CMDS, 112, {{40098, 40091, 40096, 0, 0, 0, 40102}}, 177, {{40115, 40116, 40117, 0, 0, 0, 40120}}, 40119},
        {ELIST_ENTRY_CONDS, 108, {{40009, 40001, 40007, 0, 0, 0, 40032}}, 115, {{40038, 40039, 40040, 0, 0, 0, 40043}}, 40042},
        {ELIST_ITEM_CMDS, 108, {{40009, 40001, 40007, 0, 0, 0, 40032}}, 115, {{40038, 40039, 40040, 0, 0, 0, 40043}}, 40042},
        {ELIST_SWORD_POS, 108, {{40009, 40001, 40007, 0, 40033, 0, 40032}}, 115, {{40038, 40039, 40040, 0, 40042, 0, 40043}}, 0},
        {ELIST_SWORD_TYPES, 105, {{40009, 40001, 40007, 40002, 0, 40008, 0}}, 112, {{40038, 40039, 40040, 0, 0, 40041, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nList);
        const LISTWIRING* lpW = FindListWiring(c.nList);
        ASSERT_NE(lpW, nullptr);
        LISTCMDIDS accel{}, popup{};
        // ASSERT, since after a failed call the comparisons below would only show the zeros set
        // above.
        ASSERT_TRUE(ListWiringIds(c.nList, accel, popup));
        EXPECT_EQ(Ids(accel), Ids(c.accel));
        EXPECT_EQ(Ids(popup), Ids(c.popup));
        EXPECT_EQ(lpW->m_nAccelTable, c.nTable);
        EXPECT_EQ(lpW->m_nPopupMenu, c.nMenu);
        EXPECT_EQ(lpW->m_nPageInsertCmd, c.nPageInsert);
        // Kind 0 names no id set, as FindListIdSet has none for it, so these lists carry their ids
        // explicitly and need the other check.
        if (lpW->m_nKind != 0) {
            // SetAccelMenu: the table and menu are those of the id set the style and kind name.
            const LISTIDSET* lpSet = FindListIdSet(lpW->m_nStyle, lpW->m_nKind);
            ASSERT_NE(lpSet, nullptr);
            EXPECT_EQ(lpSet->nAccelTable, c.nTable);
            EXPECT_EQ(lpSet->nPopupMenu, c.nMenu);
        } else {
            // The explicit ids leave insert to the page: its item is the menu's own "新規挿入".
            const LISTIDSET* lpSet = nullptr;
            // Finds the kind by its menu number. The insert-style menus of kinds 1 to 4 all
            // differ, so one kind at most matches: menu 116 of ELIST_FLOW_CONDS leads to kind 2,
            // whose popup insert id 40106 is the page's command.
            for (int32_t nKind = LISTKIND_FIRST; nKind <= LISTKIND_LAST; nKind++) {
                const LISTIDSET* lpKind = FindListIdSet(LISTSTYLE_INSERT, nKind);
                if (lpKind->nPopupMenu == c.nMenu) lpSet = lpKind;
            }
            ASSERT_NE(lpSet, nullptr);
            EXPECT_EQ(lpSet->popup.nId[LISTSLOT_INSERT], c.nPageInsert);
        }
    }
    // Filled with non-zero ids first, to show that a failed call leaves both sets as they were
    // instead of clearing them.
    LISTCMDIDS accel = {{1, 2, 3, 4, 5, 6, 7}}, popup = accel;
    EXPECT_FALSE(ListWiringIds(ELIST_COUNT, accel, popup));
    EXPECT_EQ(Ids(accel), "1 2 3 4 5 6 7 ");
    EXPECT_EQ(Ids(popup), "1 2 3 4 5 6 7 ");
}

TEST(ListWiringTest, ButtonsAndElementDialogs)
{
    // The two flags are independent: kOnList sets both, kCentre and kCorner one each, kNone
    // neither.
    const LISTDLGPLACE kNone = {0, 0}, kCentre = {1, 0}, kOnList = {1, 1}, kCorner = {0, 1};
    struct {
        int32_t nList;
        // 0 where the list has no such button: ELIST_FLOWS has no edit button, and
        // ELIST_SWORD_TYPES has none of the three.
        uint16_t nInsert, nEdit, nDelete;
        // Compared with both m_bInsertNeedsRow and m_bDeleteNeedsElement, which are equal in each
        // row. If a list ever needs them to differ, this column has to be split in two.
        int32_t bNeedsRow;
        int32_t nForm;
        uint16_t nTemplate;
        // Edit and insert have separate places because they can differ: ELIST_FLOW_CMDS has
        // kCentre for edit and kCorner for insert.
        LISTDLGPLACE edit, insert;
    } cases[] = {
        {ELIST_FLOWS, 1066, 0, 1067, 0, LISTDLG_NONE, 0, kNone, kNone},
        {ELIST_FLOW_CONDS, 1083, 1084, 1085, 0, LISTDLG_CONTEXT, 170, kCentre, kCentre},
        {ELIST_KEY_CONDS, 1091, 1092, 1093, 0, LISTDLG_CONTEXT, 204, kNone, kOnList},
        {ELIST_FLOW_CMDS, 1068, 1070, 1069, 1, LISTDLG_CONTEXT, 205, kCentre, kCorner},
        {ELIST_ENTRY_CONDS, 1041, 1042, 1043, 0, LISTDLG_CONTEXT, 170, kCentre, kCentre},
        {ELIST_ITEM_CMDS, 1068, 1070, 1069, 1, LISTDLG_CONTEXT, 216, kOnList, kOnList},
        {ELIST_SWORD_POS, 1214, 1212, 1213, 0, LISTDLG_PLAIN, 223, kOnList, kOnList},
        {ELIST_SWORD_TYPES, 0, 0, 0, 0, LISTDLG_NONE, 0, kNone, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nList);
        const LISTWIRING* lpW = FindListWiring(c.nList);
        ASSERT_NE(lpW, nullptr);
        EXPECT_EQ(lpW->m_nInsertButton, c.nInsert);
        EXPECT_EQ(lpW->m_nEditButton, c.nEdit);
        EXPECT_EQ(lpW->m_nDeleteButton, c.nDelete);
        EXPECT_EQ(lpW->m_bInsertNeedsRow, c.bNeedsRow);
        EXPECT_EQ(lpW->m_bDeleteNeedsElement, c.bNeedsRow);
        EXPECT_EQ(lpW->m_nDlgForm, c.nForm);
        EXPECT_EQ(lpW->m_nDlgTemplate, c.nTemplate);
        EXPECT_EQ(lpW->m_EditPlace.m_bCentre, c.edit.m_bCentre);
        EXPECT_EQ(lpW->m_EditPlace.m_bOnList, c.edit.m_bOnList);
        EXPECT_EQ(lpW->m_InsertPlace.m_bCentre, c.insert.m_bCentre);
        EXPECT_EQ(lpW->m_InsertPlace.m_bOnList, c.insert.m_bOnList);
    }
}

// The pages' descriptors, from the rows with their own vectors and the row texts of these lists.
TEST(ListWiringTest, DescriptorsFromTheRows)
{
    // The descriptor holds the addresses of these objects, not copies, so in a page they have to
    // live as long as the list that uses them.
    cVector<cEdFlow> source, work;
    cEdFlow buffer;
    LISTDATA<cEdFlow> flows{};
    ASSERT_TRUE(SetWiredListData(flows, ELIST_FLOWS, &source, &work, &buffer, FormatFlowRow));
    EXPECT_EQ(flows.nId, 1082u);
    EXPECT_EQ(flows.lpSource, &source);
    EXPECT_EQ(flows.lpWork, &work);
    EXPECT_EQ(flows.lpBuffer, &buffer);
    EXPECT_EQ(flows.lpRowText, &FormatFlowRow);
    // From here on the values come from the wiring row and not from the arguments; they match the
    // ELIST_FLOWS row of the first table.
    EXPECT_EQ(flows.bMultiSel, 1);
    EXPECT_EQ(flows.bNumbering, 1);
    EXPECT_EQ(flows.nMinCount, 1);
    EXPECT_EQ(flows.nMaxCount, 999);
    EXPECT_EQ(flows.nFirstRow, 0);
    EXPECT_EQ(flows.nAppendRow, 1);
    EXPECT_EQ(flows.bAllowNoSel, 0);

    LISTDATA<cEdCommand> cmds{};
    // A list inside an element: it works on the command vector of the flow buffer. Source and
    // buffer are null, in line with the wiring row, which has neither.
    ASSERT_TRUE(SetWiredListData(cmds, ELIST_ITEM_CMDS, nullptr, &buffer.m_CmdList, nullptr, FormatItemCommandRow));
    EXPECT_EQ(cmds.nId, 1095u);
    EXPECT_EQ(cmds.lpSource, nullptr);
    EXPECT_EQ(cmds.lpBuffer, nullptr);
    EXPECT_EQ(cmds.lpRowText, &FormatItemCommandRow);
    EXPECT_EQ(cmds.bNumbering, 0);
    EXPECT_EQ(cmds.nMinCount, 0);
    EXPECT_EQ(cmds.nMaxCount, 999);

    LISTDATA<cEdSwordPos> pos{};
    cEdSwordType type;
    // Also a nested list, but with a minimum of 1 where the commands allow 0.
    ASSERT_TRUE(SetWiredListData(pos, ELIST_SWORD_POS, nullptr, &type.m_vPos, nullptr, FormatSwordPosRow));
    EXPECT_EQ(pos.nId, 1215u);
    EXPECT_EQ(pos.nMinCount, 1);
    EXPECT_EQ(pos.nMaxCount, 99);

    LISTDATA<cEdSwordType> types{};
    // A marker value: the refused call must return before it writes to the descriptor.
    types.nId = 7;
    EXPECT_FALSE(SetWiredListData(types, ELIST_COUNT, nullptr, nullptr, nullptr, FormatSwordTypeRow));
    EXPECT_EQ(types.nId, 7u);
}

std::vector<cEdCondition> Conds(std::initializer_list<int> kinds)
{
    std::vector<cEdCondition> conds;
    for (int nKind : kinds) {
        cEdCondition cond;
        // Only the kind is set, as the guard is tested by kind alone; the cast is there because
        // the member is narrower than int.
        cond.m_nKind = static_cast<int8_t>(nKind);
        conds.push_back(cond);
    }
    return conds;
}

TEST(CondPasteTest, DistanceConditionsAreRefusedOnlyOnPaste)
{
    struct {
        // Laid out like the wParam of WM_COMMAND: the command id in the low word, and 1 in the
        // high word when an accelerator sent it. Only the low word may decide, so 40007u << 16,
        // whose low word is 0, is not a paste. The u matters there, as 2621898752 does not fit a
        // signed 32-bit int.
        uint32_t nCmdWord;
        std::vector<cEdCondition> clipboard;
        // True needs both a paste id, 40007 or 40040, and a distance condition at any position in
        // the clipboard. The flow page's paste ids 40017 and 40105 let the same clipboard through.
        bool bRefused;
    } cases[] = {
        {40007, Conds({COND_DISTANCE}), true},
        {40040, Conds({COND_COMMON_VAR, COND_STATE, COND_DISTANCE}), true},
        {0x10000u | 40007, Conds({COND_DISTANCE}), true},  // from the accelerator
        {40007, Conds({COND_NONE, COND_COMMON_VAR, COND_STAGE_VAR, COND_CHARA_VAR, COND_STATUS, COND_STATUS2,
                       COND_STATE}),
         false},
        {40040, Conds({}), false},
        {40032, Conds({COND_DISTANCE}), false},   // delete
        {40043, Conds({COND_DISTANCE}), false},
        {40042, Conds({COND_DISTANCE}), false},   // insert
        {40017, Conds({COND_DISTANCE}), false},   // the flow page's paste
        {40105, Conds({COND_DISTANCE}), false},
        {0, Conds({COND_DISTANCE}), false},
        {40007u << 16, Conds({COND_DISTANCE}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCmdWord);
        // Created anew for each case and before the call, so the boxes counted below belong to
        // this case only.
        cHookRecorder rec;
        EXPECT_EQ(RefuseCondPaste(c.nCmdWord, c.clipboard), c.bRefused);
        if (c.bRefused) {
            // ASSERT, because the next lines read boxes[0].
            ASSERT_EQ(rec.boxes.size(), 1u);
            EXPECT_EQ(rec.boxes[0].text, "「距離条件」の貼り付けはできません！");
            EXPECT_EQ(rec.boxes[0].caption, "エラー");
        } else {
            // When the guard does not refuse, it must stay silent too.
            EXPECT_TRUE(rec.boxes.empty());
        }
    }
}

TEST(EditDlgDataTest, ConstructorClearsTheElementPointer)
{
    // The record in the order the element dialogs copy it.
    EXPECT_LT(offsetof(EDITDLGDATA, m_lpElement), offsetof(EDITDLGDATA, m_bNew));
    EXPECT_LT(offsetof(EDITDLGDATA, m_bNew), offsetof(EDITDLGDATA, m_bFlowCond));
    // Four bytes each, so changing a flag to a one-byte bool would fail here.
    EXPECT_EQ(sizeof(EDITDLGDATA::m_bNew), 4u);
    EXPECT_EQ(sizeof(EDITDLGDATA::m_bFlowCond), 4u);

    // Raw bytes have no alignment of their own, and placement new needs storage aligned for the
    // type.
    alignas(EDITDLGDATA) unsigned char buf[sizeof(EDITDLGDATA)];
    // With each byte at 0x5A, a pointer that the constructor left alone would not be null.
    std::memset(buf, 0x5A, sizeof(buf));
    // No parentheses after the type: with them, a type without its own constructor would be zeroed
    // first, and the check could pass without any initialisation in the record. Only the pointer
    // is checked; the test promises nothing about the two flags.
    const EDITDLGDATA* lpData = new (buf) EDITDLGDATA;
    EXPECT_EQ(lpData->m_lpElement, nullptr);
}

}  // namespace
