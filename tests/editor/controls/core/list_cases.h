// The record list's cases that run both natively against the stand-in list box and under Wine
// against a real one: a small element type, the descriptor layouts, the rows a list shows and one
// table of operations with what they leave behind.
//
// A harness gives a list bound to a list box: Open(descriptor) returns the list (a cListOps over
// the element type), which the harness keeps alive until it is destroyed.
#pragma once
#include "editor/controls/list_ops.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// The test element: a name and a number; the default contents are "new", 0.
struct LISTREC {
    std::string m_strName = "new";
    int32_t m_nNo = 0;
    void SetDefault() { *this = LISTREC(); }
};

inline void ListRecRow(std::string& strText, int32_t nIndex, const LISTREC& rec)
{
    strText = rec.m_strName;
    (void)nIndex;
}

// Elements "e0", "e1", ... numbered by their index.
inline cVector<LISTREC> ListRecs(int32_t nCount)
{
    cVector<LISTREC> v;
    for (int32_t i = 0; i < nCount; i++) v.push_back(LISTREC{"e" + std::to_string(i), i});
    return v;
}

inline std::string ListNames(const cVector<LISTREC>& v)
{
    std::string str;
    for (const LISTREC& rec : v) str += (str.empty() ? "" : " ") + rec.m_strName;
    return str;
}

// The descriptor layouts of the cases.
enum {
    // A database page: first row 1, append row, 1 to 999 rows, numbered, multi-selection.
    LAYOUT_DB = 0,
    // The same without an edit buffer.
    LAYOUT_DB_NOBUF,
    // Single selection over a nested vector: first row 0, append row, 0 to 999 rows.
    LAYOUT_SINGLE,
};

inline LISTDATA<LISTREC> ListLayout(int nLayout, uint16_t nId, cVector<LISTREC>* lpWork, LISTREC* lpBuffer)
{
    LISTDATA<LISTREC> data{};
    switch (nLayout) {
    case LAYOUT_DB:
        data.Set(nId, nullptr, lpWork, lpBuffer, 1, ListRecRow, 1, 1, 999, 1, 1, 0);
        break;
    case LAYOUT_DB_NOBUF:
        data.Set(nId, nullptr, lpWork, nullptr, 1, ListRecRow, 1, 1, 999, 1, 1, 0);
        break;
    default:
        data.Set(nId, nullptr, lpWork, lpBuffer, 0, ListRecRow, 0, 0, 999, 0, 1, 0);
        break;
    }
    return data;
}

// The texts of the list box's rows.
template <class LIST>
std::vector<std::string> ListBoxRows(LIST& list)
{
    std::vector<std::string> v;
    const intptr_t nCount = list.SendBox(LISTMSG_GETCOUNT, 0, 0);
    for (intptr_t i = 0; i < nCount; i++) {
        std::string str(static_cast<size_t>(list.SendBox(LISTMSG_GETTEXTLEN, static_cast<uintptr_t>(i), 0)) + 1, '\0');
        list.SendBox(LISTMSG_GETTEXT, static_cast<uintptr_t>(i), reinterpret_cast<intptr_t>(&str[0]));
        str.resize(str.size() - 1);
        v.push_back(str);
    }
    return v;
}

// The rows the list box shows selected.
template <class LIST>
std::vector<int> ListBoxMarks(LIST& list)
{
    std::vector<int> v;
    const intptr_t nCount = list.SendBox(LISTMSG_GETCOUNT, 0, 0);
    for (intptr_t i = 0; i < nCount; i++)
        if (list.SendBox(LISTMSG_GETSEL, static_cast<uintptr_t>(i), 0) > 0) v.push_back(static_cast<int>(i));
    return v;
}

inline std::vector<int> FlaggedRows(const std::vector<int32_t>& vFlags)
{
    std::vector<int> v;
    for (size_t i = 0; i < vFlags.size(); i++)
        if (vFlags[i]) v.push_back(static_cast<int>(i));
    return v;
}

// One step of a case.
enum {
    STEP_SELECT,      // ResetSel(row, load)
    STEP_ADDSEL,      // SetCurSel(row, load): adds the row in a multi-selection list
    STEP_BOXCARET,    // a user's caret move in the list box alone (no mark changes)
    STEP_CLIP,        // the clipboard becomes elements named by the text (blank separated)
    STEP_BUFFER,      // the buffer's name becomes the text
    STEP_NEW,
    STEP_INSERT,
    STEP_CLEAR,
    STEP_DELETE,      // Delete(row, only-current = nArg2)
    STEP_CUT,
    STEP_COPY,
    STEP_PASTE,
    STEP_SETCOUNT,    // SetCount(row)
    STEP_READSEL,
    STEP_BUFFERTOSEL,
    STEP_ERASE,       // EraseElement(row as the element index)
};

struct LISTSTEP {
    int nStep = STEP_SELECT;
    int nRow = 0;
    int nArg2 = 0;
    int nResult = 0;  // the expected result of an operation
    const char* lpText = nullptr;
};

struct LISTOPCASE {
    const char* lpName;
    int nLayout;
    int nElems;
    std::vector<LISTSTEP> vSteps;
    int nBeeps;
    const char* lpWork;     // the names after the steps; null: only the count is checked
    int nCount;             // the element count after the steps
    int nCurSel;
    std::vector<int> vSel;  // multi-selection: the flagged rows (and the rows the box marks)
    const char* lpBuffer;   // null: no buffer
    const char* lpClip;
    int nLastOp;
};

inline std::vector<std::string> SplitNames(const char* lpText)
{
    std::vector<std::string> v;
    std::istringstream in(lpText ? lpText : "");
    for (std::string s; in >> s;) v.push_back(s);
    return v;
}

// Runs one case on a fresh list from the harness factory.
template <class MAKE>
void RunListOpCase(const LISTOPCASE& c, MAKE makeHarness)
{
    SCOPED_TRACE(c.lpName);
    cHookRecorder rec;
    auto lpHarness = makeHarness();
    cVector<LISTREC> vWork = ListRecs(c.nElems);
    LISTREC buffer;
    auto& list = lpHarness->Open(ListLayout(c.nLayout, 0, &vWork, &buffer));
    for (const LISTSTEP& s : c.vSteps) {
        int nResult = -100;
        switch (s.nStep) {
        case STEP_SELECT: list.ResetSel(s.nRow, true); break;
        case STEP_ADDSEL: list.SetCurSel(s.nRow, true); break;
        case STEP_BOXCARET: list.SendBox(LISTMSG_SETCARETINDEX, static_cast<uintptr_t>(s.nRow), 0); break;
        case STEP_CLIP:
            list.m_Clipboard.clear();
            for (const std::string& str : SplitNames(s.lpText)) list.m_Clipboard.push_back(LISTREC{str, 100});
            break;
        case STEP_BUFFER: buffer.m_strName = s.lpText; break;
        case STEP_NEW: nResult = list.New(); break;
        case STEP_INSERT: nResult = list.Insert(); break;
        case STEP_CLEAR: nResult = list.Clear(); break;
        case STEP_DELETE: nResult = list.Delete(s.nRow, s.nArg2 != 0); break;
        case STEP_CUT: nResult = list.Cut(); break;
        case STEP_COPY: nResult = list.Copy(); break;
        case STEP_PASTE: nResult = list.Paste(); break;
        case STEP_SETCOUNT: nResult = list.SetCount(s.nRow); break;
        case STEP_READSEL: nResult = list.ReadSel(); break;
        case STEP_BUFFERTOSEL: nResult = list.BufferToSel(); break;
        case STEP_ERASE: nResult = list.EraseElement(s.nRow); break;
        }
        if (nResult != -100) {
            EXPECT_EQ(nResult, s.nResult) << "step " << (&s - c.vSteps.data());
        }
    }
    EXPECT_EQ(rec.nBeeps, c.nBeeps);
    EXPECT_EQ(vWork.Count(), c.nCount);
    if (c.lpWork) {
        EXPECT_EQ(ListNames(vWork), c.lpWork);
    }
    EXPECT_EQ(list.m_nCurSel, c.nCurSel);
    if (list.m_bMultiSel) {
        EXPECT_EQ(FlaggedRows(list.m_SelFlags), c.vSel);
        EXPECT_EQ(ListBoxMarks(list), c.vSel);
        EXPECT_EQ(list.SendBox(LISTMSG_GETCARETINDEX, 0, 0), c.nCurSel);
    } else {
        EXPECT_EQ(list.SendBox(LISTMSG_GETCURSEL, 0, 0), c.nCurSel);
    }
    if (c.lpBuffer) {
        EXPECT_EQ(buffer.m_strName, c.lpBuffer);
    }
    EXPECT_EQ(ListNames(list.m_Clipboard), c.lpClip ? c.lpClip : "");
    EXPECT_EQ(list.m_nLastOp, c.nLastOp);
    // The rows follow the vector after every operation.
    const std::vector<std::string> vRows = ListBoxRows(list);
    ASSERT_EQ(static_cast<int>(vRows.size()), list.RowCount());
    for (int32_t i = list.m_nFirstRow; i < vWork.Count() && i < list.m_nFirstRow + 3; i++)
        EXPECT_NE(vRows[static_cast<size_t>(i - list.m_nFirstRow)].find(vWork[i].m_strName), std::string::npos) << i;
    EXPECT_EQ(vRows.back(), list.m_strSeparator);
}

// The operations on the layouts: limits, paste order, cut, multi-selection delete, the append row,
// set count, and taking back an element inserted for a dialog.
inline std::vector<LISTOPCASE> ListOpCases()
{
    // Element rows of a database list: row r shows element r + 1.
    return {
        {"delete at the minimum beeps and keeps the row", LAYOUT_DB, 2,
         {{STEP_SELECT, 0}, {STEP_DELETE, -1, 0, 0}}, 1, "e0 e1", 2, 0, {0}, "e1", nullptr, LISTOP_DELETE},
        {"new at the maximum beeps", LAYOUT_DB, 1000, {{STEP_SELECT, 5}, {STEP_NEW, 0, 0, 0}}, 1, nullptr, 1000, 5,
         {5}, "e6", nullptr, LISTOP_NEW},
        {"insert at the maximum beeps", LAYOUT_DB, 1000, {{STEP_SELECT, 5}, {STEP_INSERT, 0, 0, 0}}, 1, nullptr,
         1000, 5, {5}, "e6", nullptr, LISTOP_INSERT},
        {"paste at the maximum beeps", LAYOUT_DB, 1000,
         {{STEP_SELECT, 5}, {STEP_CLIP, 0, 0, 0, "A"}, {STEP_PASTE, 0, 0, 0}}, 1, nullptr, 1000, 5, {5}, "e6", "A",
         LISTOP_PASTE},
        {"three pasted beyond the maximum beep", LAYOUT_DB, 998,
         {{STEP_SELECT, 5}, {STEP_CLIP, 0, 0, 0, "A B C"}, {STEP_PASTE, 0, 0, 0}}, 1, nullptr, 998, 5, {5}, "e6",
         "A B C", LISTOP_PASTE},
        {"two pasted up to the maximum go in", LAYOUT_DB, 998,
         {{STEP_SELECT, 5}, {STEP_CLIP, 0, 0, 0, "A B"}, {STEP_PASTE, 0, 0, 1}}, 0, nullptr, 1000, 5, {5}, "A",
         "A B", LISTOP_PASTE},
        {"paste stands before the current element", LAYOUT_SINGLE, 3,
         {{STEP_SELECT, 1}, {STEP_CLIP, 0, 0, 0, "A B"}, {STEP_PASTE, 0, 0, 1}}, 0, "e0 A B e1 e2", 5, 1, {}, "A",
         "A B", LISTOP_PASTE},
        {"paste before the current element of a database list", LAYOUT_DB, 4,
         {{STEP_SELECT, 1}, {STEP_CLIP, 0, 0, 0, "A B"}, {STEP_PASTE, 0, 0, 1}}, 0, "e0 e1 A B e2 e3", 6, 1, {1},
         "A", "A B", LISTOP_PASTE},
        {"paste on the append row appends", LAYOUT_SINGLE, 2,
         {{STEP_SELECT, 2}, {STEP_CLIP, 0, 0, 0, "A"}, {STEP_PASTE, 0, 0, 1}}, 0, "e0 e1 A", 3, 2, {}, "A", "A",
         LISTOP_PASTE},
        {"cut of the last row makes the previous current", LAYOUT_SINGLE, 3, {{STEP_SELECT, 2}, {STEP_CUT, 0, 0, 1}},
         0, "e0 e1", 2, 1, {}, "e1", "e2", LISTOP_NONE},
        {"cut refused by the minimum keeps the copy", LAYOUT_DB, 2, {{STEP_SELECT, 0}, {STEP_CUT, 0, 0, 0}}, 1,
         "e0 e1", 2, 0, {0}, "e1", "e1", LISTOP_DELETE},
        {"copy of the append row beeps", LAYOUT_SINGLE, 2, {{STEP_SELECT, 2}, {STEP_COPY, 0, 0, 0}}, 1, "e0 e1", 2, 2,
         {}, "e0", nullptr, LISTOP_COPY},
        {"multi-selection copy takes the flagged rows in order", LAYOUT_DB, 5,
         {{STEP_SELECT, 3}, {STEP_ADDSEL, 0}, {STEP_ADDSEL, 4}, {STEP_COPY, 0, 0, 1}}, 0, "e0 e1 e2 e3 e4", 5, 4,
         {0, 3, 4}, "e1", "e1 e4", LISTOP_COPY},
        {"multi-selection delete of rows 1 and 3", LAYOUT_DB, 6,
         {{STEP_SELECT, 1}, {STEP_ADDSEL, 3}, {STEP_DELETE, -1, 0, 1}}, 0, "e0 e1 e3 e5", 4, 2, {2}, "e5", nullptr,
         LISTOP_DELETE},
        {"delete of the current row only", LAYOUT_DB, 5,
         {{STEP_SELECT, 1}, {STEP_ADDSEL, 3}, {STEP_DELETE, -1, 1, 1}}, 0, "e0 e1 e2 e3", 4, 3, {3}, "new", nullptr,
         LISTOP_DELETE},
        {"single-selection delete keeps the row position", LAYOUT_SINGLE, 3,
         {{STEP_SELECT, 0}, {STEP_DELETE, -1, 0, 1}}, 0, "e1 e2", 2, 0, {}, "e1", nullptr, LISTOP_DELETE},
        {"delete on the append row does nothing", LAYOUT_SINGLE, 2, {{STEP_SELECT, 2}, {STEP_DELETE, -1, 0, 1}}, 0,
         "e0 e1", 2, 2, {}, "e0", nullptr, LISTOP_DELETE},
        {"new appends and becomes current", LAYOUT_DB, 3, {{STEP_SELECT, 0}, {STEP_NEW, 0, 0, 1}}, 0, "e0 e1 e2 new",
         4, 2, {0}, "new", nullptr, LISTOP_NEW},
        {"insert on the append row appends", LAYOUT_SINGLE, 2, {{STEP_SELECT, 2}, {STEP_INSERT, 0, 0, 1}}, 0,
         "e0 e1 new", 3, 2, {}, "new", nullptr, LISTOP_INSERT},
        {"insert before the current row", LAYOUT_DB, 4, {{STEP_SELECT, 1}, {STEP_INSERT, 0, 0, 1}}, 0,
         "e0 e1 new e2 e3", 5, 1, {1}, "new", nullptr, LISTOP_INSERT},
        {"clear of the only row", LAYOUT_DB, 2, {{STEP_SELECT, 0}, {STEP_CLEAR, 0, 0, 1}}, 0, "e0 new", 2, 0, {0},
         "new", nullptr, LISTOP_CLEAR},
        {"clear of flagged rows", LAYOUT_DB, 4, {{STEP_SELECT, 0}, {STEP_ADDSEL, 2}, {STEP_CLEAR, 0, 0, 1}}, 0,
         "e0 new e2 new", 4, 2, {0, 2}, "new", nullptr, LISTOP_CLEAR},
        {"read of the append row buffers the default", LAYOUT_DB, 4,
         {{STEP_SELECT, 3}, {STEP_BUFFER, 0, 0, 0, "x"}, {STEP_READSEL, 0, 0, 0}, {STEP_BUFFERTOSEL, 0, 0, 0}}, 0,
         "e0 e1 e2 e3", 4, 3, {3}, "new", nullptr, LISTOP_NONE},
        {"buffer stored into the current element", LAYOUT_SINGLE, 3,
         {{STEP_SELECT, 1}, {STEP_BUFFER, 0, 0, 0, "x"}, {STEP_BUFFERTOSEL, 0, 0, 1}}, 0, "e0 x e2", 3, 1, {}, "x",
         nullptr, LISTOP_NONE},
        {"set count below the current row", LAYOUT_SINGLE, 5, {{STEP_SELECT, 4}, {STEP_SETCOUNT, 2, 0, 1}}, 0,
         "e0 e1", 2, 0, {}, "e0", nullptr, LISTOP_NONE},
        {"set count below the current row of a database list", LAYOUT_DB, 6,
         {{STEP_SELECT, 4}, {STEP_SETCOUNT, 2, 0, 1}}, 0, "e0 e1 e2", 3, 0, {0}, "e1", nullptr, LISTOP_NONE},
        {"set count above keeps the current row", LAYOUT_SINGLE, 2, {{STEP_SELECT, 1}, {STEP_SETCOUNT, 4, 0, 1}}, 0,
         "e0 e1 new new", 4, 1, {}, "e1", nullptr, LISTOP_NONE},
        {"set count below the minimum beeps", LAYOUT_DB, 3, {{STEP_SELECT, 1}, {STEP_SETCOUNT, 0, 0, 0}}, 1,
         "e0 e1 e2", 3, 1, {1}, "e2", nullptr, LISTOP_NONE},
        {"an inserted element erased again", LAYOUT_DB, 4,
         {{STEP_SELECT, 1}, {STEP_INSERT, 0, 0, 1}, {STEP_ERASE, 2, 0, 1}}, 0, "e0 e1 e2 e3", 4, 1, {1}, "e2", nullptr,
         LISTOP_INSERT},
        // The caret on an unflagged row: Insert goes to row 0, whose row has no flag, so Delete of
        // the current row is refused; erasing by index takes the element back all the same.
        {"an inserted element on an unflagged row erased by index", LAYOUT_DB_NOBUF, 4,
         {{STEP_SELECT, 2},
          {STEP_BOXCARET, 0},
          {STEP_READSEL, 0, 0, 1},
          {STEP_INSERT, 0, 0, 1},
          {STEP_DELETE, -1, 1, 0},
          {STEP_ERASE, 1, 0, 1}},
         1, "e0 e1 e2 e3", 4, 0, {2}, nullptr, nullptr, LISTOP_DELETE},
        {"erase outside the shown elements does nothing", LAYOUT_DB, 3, {{STEP_SELECT, 1}, {STEP_ERASE, 0, 0, 0}}, 0,
         "e0 e1 e2", 3, 1, {1}, "e2", nullptr, LISTOP_NONE},
    };
}

// The rows of a database list over a vector of the count: the numbers of the first, second and
// last element rows, and the separator behind them; row 0 is current with element 1 buffered.
struct LISTROWCASE {
    int nElems;
    const char* lpFirst;
    const char* lpSecond;
    const char* lpLast;
};

template <class MAKE>
void RunListRowCases(MAKE makeHarness)
{
    const LISTROWCASE cases[] = {
        {4, "1 e1", "2 e2", "3 e3"},
        {10, "1 e1", "2 e2", "9 e9"},
        {11, "01 e1", "02 e2", "10 e10"},
        {1000, "001 e1", "002 e2", "999 e999"},
    };
    for (const LISTROWCASE& c : cases) {
        SCOPED_TRACE(c.nElems);
        auto lpHarness = makeHarness();
        cVector<LISTREC> vWork = ListRecs(c.nElems);
        LISTREC buffer;
        auto& list = lpHarness->Open(ListLayout(LAYOUT_DB, 0, &vWork, &buffer));
        const std::vector<std::string> vRows = ListBoxRows(list);
        ASSERT_EQ(static_cast<int>(vRows.size()), c.nElems);
        EXPECT_EQ(vRows[0], c.lpFirst);
        EXPECT_EQ(vRows[1], c.lpSecond);
        EXPECT_EQ(vRows[vRows.size() - 2], c.lpLast);
        EXPECT_EQ(vRows.back(), std::string(64, '-'));
        EXPECT_EQ(list.m_nCurSel, 0);
        EXPECT_EQ(list.GetCurSel(), 0);
        EXPECT_EQ(list.GetCurIndex(), 1);
        EXPECT_EQ(ListBoxMarks(list), std::vector<int>{0});
        EXPECT_EQ(buffer.m_strName, "e1");
    }
}
