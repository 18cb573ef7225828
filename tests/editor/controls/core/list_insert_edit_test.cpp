// Moving to the next row and inserting an element for an element dialog, against the stand-in list
// box: what a confirmed and a cancelled dialog leave behind, the insertion refused at the maximum,
// and the element taken back by its index when the current row has no flag.
#include "tests/editor/controls/core/fake_list_box.h"
#include "tests/editor/controls/core/list_cases.h"

#include <gtest/gtest.h>

namespace {

// The selection before the operation: ResetSel of the first row, SetCurSel of the others; then,
// with nCaret >= 0, the user moves the caret alone to that row and the selection is read.
struct SELSETUP {
    std::vector<int> vRows;
    int nCaret = -1;
};

void Select(cFakeBoxList<LISTREC>& list, const SELSETUP& sel)
{
    for (size_t i = 0; i < sel.vRows.size(); i++) {
        if (i == 0)
            list.ResetSel(sel.vRows[i], true);
        else
            list.SetCurSel(sel.vRows[i], true);
    }
    if (sel.nCaret >= 0) {
        list.SendBox(LISTMSG_SETCARETINDEX, static_cast<uintptr_t>(sel.nCaret), 0);
        list.ReadSel();
    }
}

// What the list shows afterwards.
void ExpectState(cFakeBoxList<LISTREC>& list, const cVector<LISTREC>& v, const LISTREC& buffer, const char* lpNames,
                 int nCurSel, const std::vector<int>& vSel, const char* lpBuffer)
{
    EXPECT_EQ(ListNames(v), lpNames);
    EXPECT_EQ(list.m_nCurSel, nCurSel);
    if (list.m_bMultiSel) {
        EXPECT_EQ(FlaggedRows(list.m_SelFlags), vSel);
        EXPECT_EQ(ListBoxMarks(list), vSel);
        EXPECT_EQ(list.SendBox(LISTMSG_GETCARETINDEX, 0, 0), nCurSel);
    } else {
        EXPECT_EQ(list.SendBox(LISTMSG_GETCURSEL, 0, 0), nCurSel);
    }
    if (lpBuffer) {
        EXPECT_EQ(buffer.m_strName, lpBuffer);
    }
    const std::vector<std::string> vRows = ListBoxRows(list);
    ASSERT_EQ(static_cast<int>(vRows.size()), list.RowCount());
    EXPECT_EQ(vRows.back(), list.m_strSeparator);
}

struct NEXTCASE {
    const char* lpName;
    int nLayout;
    int nElems;
    SELSETUP sel;
    bool bLoad;
    int nCurSel;
    std::vector<int> vSel;
    const char* lpBuffer;
};

TEST(ListInsertEditTest, SelectNextMakesTheNextRowTheOnlyCurrentOne)
{
    const NEXTCASE cases[] = {
        {"multi-selection with two flagged rows", LAYOUT_DB, 5, {{0, 1}}, true, 2, {2}, "e3"},
        {"without loading the buffer", LAYOUT_DB, 5, {{0}}, false, 1, {1}, "e1"},
        {"single selection", LAYOUT_SINGLE, 3, {{0}}, true, 1, {}, "e1"},
        {"onto the append row", LAYOUT_SINGLE, 2, {{1}}, true, 2, {}, "e1"},
    };
    for (const NEXTCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cHookRecorder rec;
        cVector<LISTREC> v = ListRecs(c.nElems);
        LISTREC buffer;
        cFakeBoxList<LISTREC> list;
        list.Open(ListLayout(c.nLayout, 0, &v, &buffer));
        Select(list, c.sel);
        list.SelectNext(c.bLoad);
        list.Redraw();
        ExpectState(list, v, buffer, ListNames(ListRecs(c.nElems)).c_str(), c.nCurSel, c.vSel, c.lpBuffer);
        EXPECT_EQ(rec.nBeeps, 0);
    }
}

struct INSERTCASE {
    const char* lpName;
    int nLayout;
    int nElems;
    SELSETUP sel;
    int nEnd;          // what the dialog ends with
    int nOutcome;      // LISTINS_...
    int nEditIndex;    // the index the dialog got; -1: no dialog
    const char* lpNames;
    int nCurSel;
    std::vector<int> vSel;
    const char* lpBuffer;
    int nBeeps;
};

TEST(ListInsertEditTest, InsertForEditKeepsOrTakesBackTheNewElement)
{
    const INSERTCASE cases[] = {
        {"confirmed: the old row current again", LAYOUT_DB, 4, {{1}}, 1, LISTINS_CONFIRMED, 2, "e0 e1 X e2 e3", 2,
         {2}, "e2", 0},
        {"cancelled: exactly the new element goes", LAYOUT_DB, 4, {{1}}, 0, LISTINS_CANCELLED, 2, "e0 e1 e2 e3", 1,
         {1}, "e2", 0},
        {"cancelled with two flagged rows: the old row alone", LAYOUT_DB, 5, {{0, 2}}, 0, LISTINS_CANCELLED, 3,
         "e0 e1 e2 e3 e4", 2, {2}, "e3", 0},
        {"confirmed in a single-selection list", LAYOUT_SINGLE, 3, {{0}}, 1, LISTINS_CONFIRMED, 0, "X e0 e1 e2", 1,
         {}, "e0", 0},
        {"confirmed on the append row appends", LAYOUT_SINGLE, 2, {{2}}, 1, LISTINS_CONFIRMED, 2, "e0 e1 X", 3, {},
         nullptr, 0},
        // The caret rests on a row without its flag: the element goes before row 0, which has no
        // flag either, so no element row is current: no dialog, and the element is taken back all
        // the same (a deletion of the current row would be refused and leave it behind).
        {"no current element row after the insertion", LAYOUT_DB_NOBUF, 4, {{2}, 0}, 1, LISTINS_CANCELLED, -1,
         "e0 e1 e2 e3", 0, {0}, nullptr, 0},
        {"refused at the maximum", LAYOUT_DB, 1000, {{5}}, 1, LISTINS_REFUSED, -1, nullptr, 5, {5}, "e6", 1},
    };
    for (const INSERTCASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cHookRecorder rec;
        cVector<LISTREC> v = ListRecs(c.nElems);
        const std::string strBefore = ListNames(v);
        LISTREC buffer;
        cFakeBoxList<LISTREC> list;
        list.Open(ListLayout(c.nLayout, 0, &v, &buffer));
        Select(list, c.sel);
        int nEditIndex = -1;
        const int32_t nOutcome = list.InsertForEdit([&](int32_t nIndex) {
            nEditIndex = nIndex;
            // The dialog sees the new default element and changes it.
            EXPECT_EQ(v[nIndex].m_strName, "new");
            v[nIndex].m_strName = "X";
            return c.nEnd;
        });
        EXPECT_EQ(nOutcome, c.nOutcome);
        EXPECT_EQ(nEditIndex, c.nEditIndex);
        EXPECT_EQ(rec.nBeeps, c.nBeeps);
        ExpectState(list, v, buffer, c.lpNames ? c.lpNames : strBefore.c_str(), c.nCurSel, c.vSel, c.lpBuffer);
    }
}

TEST(ListInsertEditTest, RepeatedInsertionsStandInOrderBeforeTheSameRow)
{
    cHookRecorder rec;
    cVector<LISTREC> v = ListRecs(4);
    LISTREC buffer;
    cFakeBoxList<LISTREC> list;
    list.Open(ListLayout(LAYOUT_DB, 0, &v, &buffer));
    list.ResetSel(1, true);
    for (const char* lpName : {"A", "B"}) {
        EXPECT_EQ(list.InsertForEdit([&](int32_t nIndex) {
            v[nIndex].m_strName = lpName;
            return 1;
        }),
                  LISTINS_CONFIRMED);
    }
    // A cancelled third one leaves the two.
    EXPECT_EQ(list.InsertForEdit([](int32_t) { return 0; }), LISTINS_CANCELLED);
    ExpectState(list, v, buffer, "e0 e1 A B e2 e3", 3, {3}, "e2");
    EXPECT_EQ(rec.nBeeps, 0);
}

}  // namespace
