// The record list's decisions without a window: the id sets of the kinds, the keys of the slots,
// the slot a command id selects and the row under a point.
#include "editor/controls/list_keys.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Table-driven checks of lookup functions that take plain values, so the tests share no state and
// can run in any order. The first tests pin the id sets by style and kind. The key and slot tests
// then take some of those sets, the defaults and hand-made ones as input for ListKeySlots and
// ListSlotOfId. The row tests stand apart and check only the arithmetic from a y coordinate to a
// row.
bool SameIds(const LISTCMDIDS& a, const LISTCMDIDS& b)
{
    // Empty slots are compared too: a 0 on one side against an id on the other makes the sets
    // differ, so an id in a slot that should be empty is caught.
    for (int i = 0; i < LISTSLOT_COUNT; i++)
        if (a.nId[i] != b.nId[i]) return false;
    return true;
}

// The same value as VK_DELETE in the Windows headers.
const uint32_t kVkDelete = 0x2E;
// ListKeySlots answers with a mask, bit n for slot n, because one key can fire two slots at once,
// as the default ids show below.
const uint32_t kSlotCut = 1u << LISTSLOT_CUT, kSlotCopy = 1u << LISTSLOT_COPY, kSlotPaste = 1u << LISTSLOT_PASTE,
               kSlotNew = 1u << LISTSLOT_NEW, kSlotInsert = 1u << LISTSLOT_INSERT,
               kSlotClear = 1u << LISTSLOT_CLEAR, kSlotDelete = 1u << LISTSLOT_DELETE;

TEST(ListIdSetTest, EveryKindAndStyleHasItsIdsTableAndMenu)
{
    // The rows give the kind first, but the functions take the style first. Both are int32_t, so
    // the compiler would not notice a swap.
    struct {
        int32_t nKind, nStyle;
        // Accelerator table, its ids, popup menu, its ids. Table and menu numbers are separate:
        // 112 is the menu of kind 1 style 0 and also the accelerator table of kind 4 style 1.
        LISTIDSET set;
    } cases[] = {
        {1, 0, {105, {{40009, 40001, 40007, 40002, 0, 40008, 0}}, 112, {{40038, 40039, 40040, 0, 0, 40041, 0}}}},
        {1, 1, {108, {{40009, 40001, 40007, 0, 40033, 0, 40032}}, 115, {{40038, 40039, 40040, 0, 40042, 0, 40043}}}},
        {2, 0, {106, {{40019, 40012, 40017, 40013, 0, 40018, 0}}, 113, {{40103, 40104, 40105, 0, 0, 40113, 0}}}},
        {2, 1, {110, {{40019, 40012, 40017, 0, 40034, 0, 40035}}, 116, {{40103, 40104, 40105, 0, 40106, 0, 40107}}}},
        {3, 0, {107, {{40029, 40022, 40027, 40023, 0, 40028, 0}}, 114, {{40108, 40109, 40110, 0, 0, 40114, 0}}}},
        {3, 1, {109, {{40029, 40022, 40027, 0, 40036, 0, 40037}}, 117, {{40108, 40109, 40110, 0, 40111, 0, 40112}}}},
        {4, 0, {111, {{40098, 40091, 40096, 40092, 0, 40097, 0}}, 176, {{40115, 40116, 40117, 0, 0, 40118, 0}}}},
        {4, 1, {112, {{40098, 40091, 40096, 0, 40101, 0, 40102}}, 177, {{40115, 40116, 40117, 0, 40119, 0, 40120}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " style " << c.nStyle);
        EXPECT_TRUE(IsListIdKind(c.nStyle, c.nKind));
        const LISTIDSET* lpSet = FindListIdSet(c.nStyle, c.nKind);
        // ASSERT leaves the test here, so the lines below never read through a null pointer; the
        // cases after a failing one are not run.
        ASSERT_NE(lpSet, nullptr);
        EXPECT_EQ(lpSet->nAccelTable, c.set.nAccelTable);
        EXPECT_EQ(lpSet->nPopupMenu, c.set.nPopupMenu);
        EXPECT_TRUE(SameIds(lpSet->accel, c.set.accel));
        EXPECT_TRUE(SameIds(lpSet->popup, c.set.popup));
        // Style 0 offers new and clear, style 1 insert and delete; no popup offers new.
        bool bAppend = c.nStyle == LISTSTYLE_APPEND;
        // Tested apart from the literal ids, so an id put in the wrong slot of both tables still
        // fails.
        EXPECT_EQ(lpSet->accel.nId[LISTSLOT_NEW] != 0, bAppend);
        EXPECT_EQ(lpSet->accel.nId[LISTSLOT_CLEAR] != 0, bAppend);
        EXPECT_EQ(lpSet->accel.nId[LISTSLOT_INSERT] != 0, !bAppend);
        EXPECT_EQ(lpSet->accel.nId[LISTSLOT_DELETE] != 0, !bAppend);
        EXPECT_EQ(lpSet->popup.nId[LISTSLOT_NEW], 0);
    }
}

TEST(ListIdSetTest, OtherStylesAndKindsHaveNoSet)
{
    // Style first here, unlike the table above. The pairs go just outside each range, such as
    // style 2 or kind 5, and also combine two bad values.
    struct {
        int32_t nStyle, nKind;
    } cases[] = {{2, 1}, {-1, 1}, {0, 0}, {1, 5}, {0, 5}, {2, 5}, {0, -1}, {1, 0}};
    for (const auto& c : cases) {
        // The yes/no answer and the lookup must agree, so that a kind accepted by one never yields
        // null from the other.
        EXPECT_FALSE(IsListIdKind(c.nStyle, c.nKind)) << c.nStyle << "," << c.nKind;
        EXPECT_EQ(FindListIdSet(c.nStyle, c.nKind), nullptr) << c.nStyle << "," << c.nKind;
    }
}

TEST(ListIdSetTest, DefaultsSetNewAndInsertClearAndDelete)
{
    // Kind 1's two styles laid over each other: new 40002 and clear 40008 come from style 0,
    // insert 40033 and delete 40032 from style 1.
    EXPECT_TRUE(SameIds(kListDefaultAccelIds, LISTCMDIDS{{40009, 40001, 40007, 40002, 40033, 40008, 40032}}));
    EXPECT_TRUE(SameIds(kListDefaultPopupIds, LISTCMDIDS{{40038, 40039, 40040, 0, 40042, 40041, 40043}}));
}

TEST(ListSlotKeyTest, EachSlotHasItsKey)
{
    // New and insert share Ctrl+I, clear and delete share Delete; which of a pair fires depends on
    // the ids a list holds. Slots outside 0 to LISTSLOT_COUNT - 1 get key 0 without Ctrl.
    struct {
        int32_t nSlot;
        uint32_t nVirtKey;
        bool bCtrl;
    } cases[] = {
        {LISTSLOT_CUT, 'X', true},           {LISTSLOT_COPY, 'C', true},          {LISTSLOT_PASTE, 'V', true},
        {LISTSLOT_NEW, 'I', true},           {LISTSLOT_INSERT, 'I', true},        {LISTSLOT_CLEAR, kVkDelete, false},
        {LISTSLOT_DELETE, kVkDelete, false}, {-1, 0, false},                      {LISTSLOT_COUNT, 0, false},
    };
    for (const auto& c : cases) {
        LISTKEY key = ListSlotKey(c.nSlot);
        EXPECT_EQ(key.nVirtKey, c.nVirtKey) << c.nSlot;
        EXPECT_EQ(key.bCtrl, c.bCtrl) << c.nSlot;
    }
}

TEST(ListKeySlotsTest, KeysFireTheSlotsOfTheIdsHeld)
{
    // Kind 1 has a set in both styles, so both lookups can be dereferenced.
    const LISTCMDIDS& style0 = FindListIdSet(0, 1)->accel;
    const LISTCMDIDS& style1 = FindListIdSet(1, 1)->accel;
    // The flow page's command list: cut, copy, paste and delete only.
    const LISTCMDIDS flow = {{40029, 40022, 40027, 0, 0, 0, 40037}};
    const LISTCMDIDS none = {{0, 0, 0, 0, 0, 0, 0}};
    struct {
        const char* lpWhat;
        uint32_t nVirtKey;
        // Ctrl is required for the letters but ignored for Delete: X without Ctrl gives 0, while
        // Ctrl+Delete still gives the Delete slot.
        bool bCtrl;
        // A reference, so the sets must outlive the table.
        const LISTCMDIDS& ids;
        // 0 means that the key fires nothing in this list, because no slot has that key or the
        // slot's id is 0.
        uint32_t nSlots;
    } cases[] = {
        {"Ctrl+X cuts", 'X', true, style0, kSlotCut},
        {"Ctrl+C copies", 'C', true, style1, kSlotCopy},
        {"Ctrl+V pastes", 'V', true, style0, kSlotPaste},
        {"Ctrl+I appends in style 0", 'I', true, style0, kSlotNew},
        {"Ctrl+I inserts in style 1", 'I', true, style1, kSlotInsert},
        {"Delete clears in style 0", kVkDelete, false, style0, kSlotClear},
        {"Delete deletes in style 1", kVkDelete, false, style1, kSlotDelete},
        {"Ctrl+Delete acts as Delete", kVkDelete, true, style1, kSlotDelete},
        {"Ctrl+Delete clears in style 0", kVkDelete, true, style0, kSlotClear},
        {"a plain X does nothing", 'X', false, style0, 0},
        {"a plain C does nothing", 'C', false, style1, 0},
        {"a plain V does nothing", 'V', false, style0, 0},
        {"a plain I does nothing", 'I', false, style1, 0},
        {"lower-case x is another key", 'x', true, style0, 0},
        {"Ctrl+Z is not the list's", 'Z', true, style0, 0},
        {"defaults: Ctrl+I fires new and insert", 'I', true, kListDefaultAccelIds, kSlotNew | kSlotInsert},
        {"defaults: Delete fires clear and delete", kVkDelete, false, kListDefaultAccelIds, kSlotClear | kSlotDelete},
        {"an empty insert slot takes no Ctrl+I", 'I', true, flow, 0},
        {"the flow list deletes", kVkDelete, false, flow, kSlotDelete},
        {"no ids, no slots", 'X', true, none, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ListKeySlots(c.nVirtKey, c.bCtrl, c.ids), c.nSlots) << c.lpWhat;
}

TEST(ListSlotOfIdTest, FirstEqualSlotAndNeverZero)
{
    const LISTCMDIDS& style0 = FindListIdSet(0, 1)->accel;
    const LISTCMDIDS& popup1 = FindListIdSet(1, 4)->popup;
    // Id 5 sits in both new and insert, and the lower slot number wins. The zeros at the end are
    // empty slots that a search for id 0 must not find.
    const LISTCMDIDS twice = {{7, 8, 9, 5, 5, 0, 0}};
    struct {
        const char* lpWhat;
        uint16_t nId;
        const LISTCMDIDS& ids;
        // -1 stands for no slot, since 0 is a slot's number like the others in the masks above.
        int32_t nSlot;
    } cases[] = {
        {"cut", 40009, style0, LISTSLOT_CUT},
        {"new", 40002, style0, LISTSLOT_NEW},
        {"clear", 40008, style0, LISTSLOT_CLEAR},
        {"insert of style 1 is not in style 0", 40033, style0, -1},
        {"another table's id", 40003, style0, -1},
        {"id 0 never matches an empty slot", 0, style0, -1},
        {"popup insert", 40119, popup1, LISTSLOT_INSERT},
        {"popup delete", 40120, popup1, LISTSLOT_DELETE},
        {"the first of equal slots", 5, twice, LISTSLOT_NEW},
        {"id 0 with only empty slots after", 0, twice, -1},
        {"defaults: 40033 inserts", 40033, kListDefaultAccelIds, LISTSLOT_INSERT},
    };
    for (const auto& c : cases) EXPECT_EQ(ListSlotOfId(c.nId, c.ids), c.nSlot) << c.lpWhat;
}

// The rows of 12 dots under a 2-dot border: the list box's own geometry gives what counting 12-dot
// rows from 2 dots below the window's top edge gives.
TEST(ListRowAtTest, TwelveDotRowsUnderATwoDotBorderCountFromTheWindowTop)
{
    // The largest row reached is 167 / 12 + 25 = 38, below 40, so each line tested falls on a row.
    const int32_t kCount = 40;
    for (int32_t nTop : {0, 3, 25}) {
        // The two border lines and 14 full rows, 170 lines in all.
        for (int32_t yWindow = 0; yWindow < 2 + 12 * 14; yWindow++) {
            // Integer division rounds towards zero, so the border lines give -2 / 12 = 0 and -1 /
            // 12 = 0, the top row. Rounding down would give the row above it.
            int32_t nRowFromWindow = (yWindow - 2) / 12 + nTop;
            int32_t nExpect = nRowFromWindow < kCount ? nRowFromWindow : -1;
            EXPECT_EQ(ListRowAtClientY(yWindow - 2, 12, nTop, kCount), nExpect) << "top " << nTop << " y " << yWindow;
        }
    }
}

TEST(ListRowAtTest, RowsFollowTheItemHeightTopIndexAndCount)
{
    struct {
        const char* lpWhat;
        // The row is nClientY / nItemHeight + nTop, or -1 when that is not below nCount: 59 / 20 +
        // 0 = 2, but 59 / 12 + 0 = 4 for the same point.
        int32_t nClientY, nItemHeight, nTop, nCount, nRow;
    } cases[] = {
        {"first row's first line", 0, 12, 0, 5, 0},
        {"first row's last line", 11, 12, 0, 5, 0},
        {"second row", 12, 12, 0, 5, 1},
        {"scrolled by the top index", 12, 12, 3, 10, 4},
        {"taller rows of another font", 31, 16, 0, 5, 1},
        {"taller rows, scrolled", 32, 16, 2, 10, 4},
        {"20-dot rows of a larger scale", 59, 20, 0, 5, 2},
        {"the same point under 12-dot rows", 59, 12, 0, 5, 4},
        {"the top border picks the top row", -2, 12, 7, 10, 7},
        {"the append row (last row) is a row", 48, 12, 0, 5, 4},
        {"below the last row", 60, 12, 0, 5, -1},
        {"far below the last row", 600, 12, 0, 5, -1},
        {"an empty list box", 0, 12, 0, 0, -1},
        {"no item height", 10, 0, 0, 5, -1},
        {"a failed item height", 10, -1, 0, 5, -1},
        {"a failed top index", 10, 12, -1, 5, -1},
    };
    // The bad heights need their own check before the division: 0 cannot divide, and -1 would give
    // 10 / -1 = -10 instead of -1. A Windows list box reports failure as LB_ERR, which is -1.
    for (const auto& c : cases)
        EXPECT_EQ(ListRowAtClientY(c.nClientY, c.nItemHeight, c.nTop, c.nCount), c.nRow) << c.lpWhat;
}

}  // namespace
