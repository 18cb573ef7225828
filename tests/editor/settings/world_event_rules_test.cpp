// The world event dialog's rules without a window: the enable rules over every variable row and
// event type, the page list's rows and its 1 to 99 pages against the stand-in list box, the
// graphic and variable rows and the sample's source cell.
#include "editor/settings/world_event_rules.h"
#include "tests/editor/controls/core/fake_list_box.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

// nWorldFields has three answers: 1 enables the world fields, 0 greys them and -1 leaves them as
// they are. The number is cleared only together with 0. Row -1, no selection, counts as row 0 for
// the variable fields.
TEST(WorldEventEnables, VariableRowAndEventTypeDecideTheFields)
{
    struct CASE {
        int32_t nVarRow, nType;
        bool bVar;
        int32_t nWorld;
        bool bClear;
    };
    const CASE kCases[] = {
        {0, EVENT_WORLD, false, 1, false},  // "変数条件なし": value and comparison greyed
        {-1, EVENT_WORLD, false, 1, false},
        {1, EVENT_WORLD, true, 1, false},
        {7, EVENT_ROAD, true, 0, true},     // "道": world fields greyed, number to 0
        {3, EVENT_WALL, true, 0, true},
        {0, EVENT_WALL, false, 0, true},
        // A type outside the three leaves the world fields and the number alone.
        {2, 3, true, -1, false},
        {0, -1, false, -1, false},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << "row " << c.nVarRow << " type " << c.nType);
        const WORLDEVENTENABLES r = WorldEventEnables(c.nVarRow, c.nType);
        EXPECT_EQ(r.bVarFields, c.bVar);
        EXPECT_EQ(r.nWorldFields, c.nWorld);
        EXPECT_EQ(r.bClearWorldNo, c.bClear);
    }
}

// The page list bound as the dialog binds it, over the stand-in box.
class cPageList : public cListOps<cEdWorldEventPage> {
public:
    cFakeListBox m_Box;
    intptr_t SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override { return m_Box.Send(nMsg, wParam, lParam); }
    // Binding fills lpWork from lpSource, and later inserts and deletes change lpWork. The caller
    // owns all three objects and has to keep them alive as long as the list is used.
    void Open(cVector<cEdWorldEventPage>* lpSource, cVector<cEdWorldEventPage>* lpWork, cEdWorldEventPage* lpBuffer)
    {
        LISTDATA<cEdWorldEventPage> data;
        SetWorldEventPageList(data, 1254, lpSource, lpWork, lpBuffer);
        m_Box.m_bMulti = true;
        BindRows(data);
    }
};

// One page for each number given, in that order, with every other field at its default.
cVector<cEdWorldEventPage> Pages(std::initializer_list<int32_t> worldNos)
{
    cVector<cEdWorldEventPage> v;
    for (int32_t n : worldNos) {
        v.push_back(cEdWorldEventPage());
        v[v.Count() - 1].m_nWorldNo = n;
    }
    return v;
}

TEST(WorldEventPageList, RowsShowEachPagesWorldNumber)
{
    cVector<cEdWorldEventPage> source = Pages({0, 5, 123}), work;
    cEdWorldEventPage buffer;
    cPageList list;
    list.Open(&source, &work, &buffer);
    const V& rows = list.m_Box.m_vRows;
    // Three pages and the append row, which stands last and is no page.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(V(rows.begin(), rows.end() - 1), (V{"ワールド番号 0", "ワールド番号 5", "ワールド番号 123"}));
    EXPECT_EQ(rows.back(), list.m_strSeparator) << "the append row";
}

// Inserting stops at 99 pages with a beep, deleting keeps one page.
TEST(WorldEventPageList, PageCountStaysBetweenOneAndNinetyNine)
{
    // Each limit is tried from both sides: 98 pages still take one more without a beep, 99 do not;
    // 2 pages can lose one, a single page cannot.
    struct CASE {
        int32_t nPages;
        bool bInsert;
        int32_t nAfter, nBeeps;
    };
    const CASE kCases[] = {
        {98, true, 99, 0},
        {99, true, 99, 1},
        {1, false, 1, 1},
        {2, false, 1, 0},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nPages << (c.bInsert ? " insert" : " delete"));
        // Made anew for each case, so the beep count starts at 0.
        cHookRecorder hooks;
        cVector<cEdWorldEventPage> source, work;
        for (int32_t i = 0; i < c.nPages; i++) source.push_back(cEdWorldEventPage());
        cEdWorldEventPage buffer;
        cPageList list;
        list.Open(&source, &work, &buffer);
        // Insert and Delete work on the selected row, so a page is selected first.
        list.SetCurSel(0, true);
        if (c.bInsert)
            list.Insert();
        else
            list.Delete(-1, false);
        EXPECT_EQ(work.Count(), c.nAfter);
        EXPECT_EQ(hooks.nBeeps, c.nBeeps);
    }
}

// Only whole rows of 32 dots count: 95 / 32 gives 2 rows, and 31 gives none. Zero and negative
// heights give an empty list. The "stale" entry shows that old rows are removed first.
TEST(WorldEventRows, GraphicRowsFollowTheBitmapHeight)
{
    struct CASE {
        int32_t nHeight;
        V rows;
    };
    const CASE kCases[] = {
        {64, {"1", "2"}}, {95, {"1", "2"}}, {32, {"1"}}, {31, {}}, {0, {}}, {-32, {}},
        {320, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    for (const CASE& c : kCases) {
        V rows{"stale"};
        MakeWorldEventGraphicRows(rows, c.nHeight);
        EXPECT_EQ(rows, c.rows) << c.nHeight;
    }
}

// Row 0 is the "no condition" entry and takes the place of variable 0, so a row's index is also
// its variable's number. Four variables give four rows, and an empty list still gives the first
// one.
TEST(WorldEventRows, VariableRowsStartWithNoConditionAndSkipElementZero)
{
    struct CASE {
        int32_t nVars;
        V rows;
    };
    const CASE kCases[] = {
        {4, {"変数条件なし", "001 v1", "002 v2", "003 v3"}},
        {1, {"変数条件なし"}},
        {0, {"変数条件なし"}},
    };
    for (const CASE& c : kCases) {
        cVector<cEdGValInfo> vars;
        for (int32_t i = 0; i < c.nVars; i++) {
            vars.push_back(cEdGValInfo());
            vars[i].m_strName = "v" + std::to_string(i);
        }
        V rows{"stale"};
        MakeWorldEventVarRows(rows, vars);
        EXPECT_EQ(rows, c.rows) << c.nVars;
    }
    // The number is padded to three digits but not cut to them: variable 1000 shows all four and
    // still stands at row 1000.
    cVector<cEdGValInfo> many(1001, cEdGValInfo());
    many[1000].m_strName = "last";
    V rows;
    MakeWorldEventVarRows(rows, many);
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows[1000], "1000 last");
}

// The column is 0 for a world number above 0 and 1 for world 0; the row is the graphic. World 0
// with graphic 1 therefore reads from (32, 32). The whole 32 x 32 cell must fit: a sheet 32 dots
// wide serves world 5 but not world 0, and one 31 high serves neither.
TEST(WorldEventSample, NumberedWorldsDrawFromColumnZeroOthersFromColumnOne)
{
    struct CASE {
        int32_t nWorldNo, nGraphic, nWidth, nHeight;
        bool bDrawn;
        int32_t sx, sy;
    };
    const CASE kCases[] = {
        {5, 0, 64, 64, true, 0, 0},
        {0, 0, 64, 64, true, 32, 0},
        {999, 1, 64, 64, true, 0, 32},
        {0, 1, 64, 64, true, 32, 32},
        // Cells off the sheet draw nothing.
        {5, 2, 64, 64, false, 0, 0},
        {5, -1, 64, 64, false, 0, 0},
        {0, 0, 32, 64, false, 0, 0},
        {5, 0, 32, 64, true, 0, 0},
        {5, 0, 64, 31, false, 0, 0},
        {5, 0, 0, 0, false, 0, 0},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << "world " << c.nWorldNo << " graphic " << c.nGraphic << " sheet "
                                        << c.nWidth << "x" << c.nHeight);
        // Values that no cell can have, to show that a refused cell leaves both outputs untouched.
        int32_t sx = -7, sy = -7;
        EXPECT_EQ(WorldEventSampleSource(c.nWorldNo, c.nGraphic, c.nWidth, c.nHeight, sx, sy), c.bDrawn);
        if (c.bDrawn) {
            EXPECT_EQ(sx, c.sx);
            EXPECT_EQ(sy, c.sy);
        } else {
            EXPECT_EQ(sx, -7);
            EXPECT_EQ(sy, -7);
        }
    }
}

}  // namespace
