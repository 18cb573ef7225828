// The record list's rows, selection and operations against the stand-in list box: the shared
// cases, and the restoring of a lost selection, the binding of the vectors and the buffer.
#include "tests/editor/controls/core/fake_list_box.h"
#include "tests/editor/controls/core/list_cases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using cFakeList = cFakeBoxList<LISTREC>;

std::unique_ptr<cFakeList> MakeFakeList() { return std::make_unique<cFakeList>(); }

TEST(ListOpsTest, OperationTable)
{
    for (const LISTOPCASE& c : ListOpCases()) RunListOpCase(c, MakeFakeList);
}

TEST(ListOpsTest, DatabaseRowsAreNumberedToTheWidthOfTheCount) { RunListRowCases(MakeFakeList); }

TEST(ListOpsTest, NumberWidthFollowsDeletions)
{
    cVector<LISTREC> v = ListRecs(10);
    LISTREC buffer;
    cFakeList list;
    list.Open(ListLayout(LAYOUT_SINGLE, 0, &v, &buffer));
    list.m_bNumbering = 1;
    list.FillList();
    EXPECT_EQ(ListBoxRows(list)[9], "10 e9");
    list.ResetSel(9, true);
    EXPECT_EQ(list.Delete(-1, false), 1);
    EXPECT_EQ(ListBoxRows(list)[0], "1 e0");
    EXPECT_EQ(ListBoxRows(list)[8], "9 e8");
}

TEST(ListOpsTest, EmptyVectorShowsOnlyTheSeparator)
{
    cVector<LISTREC> v;
    LISTREC buffer{"kept", 1};
    cFakeList list;
    list.Open(ListLayout(LAYOUT_SINGLE, 0, &v, &buffer));
    EXPECT_EQ(ListBoxRows(list), std::vector<std::string>{std::string(64, '-')});
    // Nothing current after binding but the first redraw selects the separator row.
    EXPECT_EQ(list.m_nCurSel, 0);
    EXPECT_EQ(list.m_Box.m_nSel, 0);
    EXPECT_EQ(list.GetCurIndex(), -1);
    EXPECT_EQ(buffer.m_strName, "kept");
}

TEST(ListOpsTest, NoMinimumAndNoAppendRowAllowsNoSelection)
{
    cVector<LISTREC> v = ListRecs(3);
    cFakeList list;
    LISTDATA<LISTREC> data{};
    data.Set(0, nullptr, &v, nullptr, 0, ListRecRow, 0, 0, 10, 0, 0, 0);
    list.Open(data);
    EXPECT_EQ(list.m_bAllowNoSel, 1);
    list.ResetSel(-1, false);
    list.Redraw();
    EXPECT_EQ(list.m_nCurSel, -1);
    EXPECT_EQ(list.GetCurSel(), -1);
}

TEST(ListOpsTest, RedrawRestoresALostMultiSelection)
{
    cVector<LISTREC> v = ListRecs(5);
    LISTREC buffer;
    cFakeList list;
    list.Open(ListLayout(LAYOUT_DB, 0, &v, &buffer));
    list.ResetSel(2, true);
    list.SetCurSel(3, true);
    list.Redraw();
    // Everything unflagged with the flag vector as long as at the last redraw: the previous flags
    // and current row come back.
    std::fill(list.m_SelFlags.begin(), list.m_SelFlags.end(), 0);
    list.m_nCurSel = -1;
    list.Redraw();
    EXPECT_EQ(FlaggedRows(list.m_SelFlags), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.m_nCurSel, 3);
    // A flag vector longer than the rows is cut; with none of the rest flagged row 0 is taken.
    list.m_SelFlags.assign(9, 0);
    list.m_SelFlags[7] = 1;
    list.Redraw();
    EXPECT_EQ(list.m_SelFlags.size(), 5u);
    EXPECT_EQ(FlaggedRows(list.m_SelFlags), std::vector<int>{0});
    EXPECT_EQ(list.m_nCurSel, 0);
    EXPECT_TRUE(list.m_Box.m_bRedraw);
}

TEST(ListOpsTest, CurrentRowOfAMultiSelectionNeedsItsFlag)
{
    cVector<LISTREC> v = ListRecs(4);
    LISTREC buffer;
    cFakeList list;
    list.Open(ListLayout(LAYOUT_DB, 0, &v, &buffer));
    list.ResetSel(1, true);
    // The box marks row 2 and has its caret there, but the list's flags do not know it.
    list.SendBox(LISTMSG_SETSEL, 1, 2);
    list.SendBox(LISTMSG_SETCARETINDEX, 2, 0);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.GetCurIndex(), -1);
    // Reading the selection with a buffer moves an unmarked caret to the first marked row.
    list.SendBox(LISTMSG_SETSEL, 0, 2);
    list.SendBox(LISTMSG_SETSEL, 1, 0);
    EXPECT_EQ(list.ReadSel(), 1);
    EXPECT_EQ(list.m_nCurSel, 0);
    EXPECT_EQ(list.m_Box.m_nCaret, 0);
    EXPECT_EQ(buffer.m_strName, "e1");
}

TEST(ListOpsTest, UpdateAndReadMoveWholeVectors)
{
    struct {
        int nLayout;
        int nRow;        // current row before Update
        int nCurSel;     // after
        const char* lpBuffer;
    } cases[] = {
        // The append row current: row (size - 1), the last element row with first row 0 ...
        {LAYOUT_SINGLE, 3, 2, "s2"},
        // ... and the append row again with first row 1.
        {LAYOUT_DB, 2, 2, "new"},
        // An element row stays and reloads the buffer from the source's element.
        {LAYOUT_SINGLE, 1, 1, "s1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nRow);
        cVector<LISTREC> vSource = ListRecs(3), vWork = ListRecs(3);
        for (LISTREC& rec : vSource) rec.m_strName[0] = 's';
        LISTREC buffer;
        cFakeList list;
        LISTDATA<LISTREC> data = ListLayout(c.nLayout, 0, &vWork, &buffer);
        data.lpSource = &vSource;
        list.Open(data);
        EXPECT_EQ(ListNames(vWork), "s0 s1 s2");
        vWork = ListRecs(3);
        list.ResetSel(c.nRow, false);
        buffer.m_strName = "new";
        list.Update();
        EXPECT_EQ(ListNames(vWork), "s0 s1 s2");
        EXPECT_EQ(list.m_nCurSel, c.nCurSel);
        EXPECT_EQ(buffer.m_strName, c.lpBuffer);
        vWork[1].m_strName = "w";
        list.Read();
        EXPECT_EQ(ListNames(vSource), "s0 w s2");
    }
    // Without a source Read changes nothing and Update only refills.
    cVector<LISTREC> vWork = ListRecs(2);
    cFakeList list;
    list.Open(ListLayout(LAYOUT_SINGLE, 0, &vWork, nullptr));
    vWork[0].m_strName = "x";
    list.Read();
    list.Update();
    EXPECT_EQ(ListNames(vWork), "x e1");
    EXPECT_EQ(ListBoxRows(list)[0], "x");
}

TEST(ListOpsTest, LosingTheFocusSelectsTheCurrentRowAgain)
{
    cVector<LISTREC> v = ListRecs(3);
    cFakeList list;
    list.Open(ListLayout(LAYOUT_SINGLE, 0, &v, nullptr));
    list.SetCurSel(2, false);
    list.SendBox(LISTMSG_SETCURSEL, 0, 0);
    list.OnKillFocus();
    EXPECT_EQ(list.m_Box.m_nSel, 2);
}

TEST(ListOpsTest, DescriptorSetTakesItsArgumentOrder)
{
    cVector<LISTREC> vSource, vWork;
    LISTREC buffer;
    LISTDATA<LISTREC> data{};
    data.Set(1234, &vSource, &vWork, &buffer, 1, ListRecRow, 1, 2, 30, 4, 1, 0);
    EXPECT_EQ(data.nId, 1234u);
    EXPECT_EQ(data.lpSource, &vSource);
    EXPECT_EQ(data.lpWork, &vWork);
    EXPECT_EQ(data.lpBuffer, &buffer);
    EXPECT_EQ(data.bMultiSel, 1);
    EXPECT_EQ(data.lpRowText, &ListRecRow);
    EXPECT_EQ(data.bNumbering, 1);
    EXPECT_EQ(data.nMinCount, 2);
    EXPECT_EQ(data.nMaxCount, 30);
    EXPECT_EQ(data.nFirstRow, 4);
    EXPECT_EQ(data.nAppendRow, 1);
    EXPECT_EQ(data.bAllowNoSel, 0);
}

TEST(ListOpsTest, NewListCarriesTheDefaultIdsAndSeparator)
{
    cFakeList list;
    const uint16_t accel[7] = {40009, 40001, 40007, 40002, 40033, 40008, 40032};
    const uint16_t popup[7] = {40038, 40039, 40040, 0, 40042, 40041, 40043};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(list.m_AccelId.nId[i], accel[i]) << i;
        EXPECT_EQ(list.m_PopupId.nId[i], popup[i]) << i;
    }
    EXPECT_EQ(list.m_strSeparator, std::string(64, '-'));
    EXPECT_EQ(list.m_nCurSel, -1);
    EXPECT_EQ(list.GetCurSel(), -1);
}

}  // namespace
