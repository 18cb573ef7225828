// The data move over lists of ten numbered entries of each kind: moves, copies and deletions by
// entry numbers, and the ranges and destinations that must leave the list alone, keep entry 0 in
// front and neither lose nor duplicate an entry.
#include "editor/entries/data_move.h"

#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"
#include "tests/editor/shell/core/palette_lists.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

const char kTen[] = "0 1 2 3 4 5 6 7 8 9";

struct MOVECASE {
    int32_t nOp, nFrom, nTo, nDest;
    const char* lpAfter;  // the names afterwards
};

const MOVECASE kCases[] = {
    // moves in front of the entry that had the destination's number
    {DATAMOVE_MOVE, 3, 4, 1, "0 3 4 1 2 5 6 7 8 9"},
    {DATAMOVE_MOVE, 3, 4, 8, "0 1 2 5 6 7 3 4 8 9"},
    {DATAMOVE_MOVE, 3, 4, 10, "0 1 2 5 6 7 8 9 3 4"},
    {DATAMOVE_MOVE, 9, 9, 1, "0 9 1 2 3 4 5 6 7 8"},
    {DATAMOVE_MOVE, 1, 1, 10, "0 2 3 4 5 6 7 8 9 1"},
    // to its own place, the place behind it, or inside itself: no change
    {DATAMOVE_MOVE, 3, 4, 3, kTen},
    {DATAMOVE_MOVE, 3, 4, 4, kTen},
    {DATAMOVE_MOVE, 3, 4, 5, kTen},
    {DATAMOVE_MOVE, 3, 6, 5, kTen},
    {DATAMOVE_MOVE, 3, 6, 6, kTen},
    {DATAMOVE_MOVE, 1, 4, 3, kTen},
    {DATAMOVE_MOVE, 1, 9, 10, kTen},
    // reversed ranges: a count of 0 and below
    {DATAMOVE_MOVE, 4, 3, 1, kTen},
    {DATAMOVE_MOVE, 6, 3, 1, kTen},
    {DATAMOVE_MOVE, 6, 3, 9, kTen},
    // numbers outside the list: entry 0 stays in front, the range is cut at the end
    {DATAMOVE_MOVE, 3, 4, 0, "0 3 4 1 2 5 6 7 8 9"},
    {DATAMOVE_MOVE, 3, 4, -5, "0 3 4 1 2 5 6 7 8 9"},
    {DATAMOVE_MOVE, 3, 4, 99, "0 1 2 5 6 7 8 9 3 4"},
    {DATAMOVE_MOVE, 0, 2, 5, "0 3 4 1 2 5 6 7 8 9"},
    {DATAMOVE_MOVE, 8, 12, 1, "0 8 9 1 2 3 4 5 6 7"},
    {DATAMOVE_MOVE, 10, 12, 1, kTen},
    {DATAMOVE_MOVE, INT_MIN, INT_MAX, INT_MIN, kTen},
    // copies in front of the entry that had the destination's number
    {DATAMOVE_COPY, 2, 3, 2, "0 1 2 3 2 3 4 5 6 7 8 9"},
    {DATAMOVE_COPY, 2, 3, 3, "0 1 2 2 3 3 4 5 6 7 8 9"},
    {DATAMOVE_COPY, 2, 3, 1, "0 2 3 1 2 3 4 5 6 7 8 9"},
    {DATAMOVE_COPY, 2, 3, 10, "0 1 2 3 4 5 6 7 8 9 2 3"},
    {DATAMOVE_COPY, 2, 3, 0, "0 2 3 1 2 3 4 5 6 7 8 9"},
    {DATAMOVE_COPY, 8, 20, 5, "0 1 2 3 4 8 9 5 6 7 8 9"},
    {DATAMOVE_COPY, 3, 2, 1, kTen},
    {DATAMOVE_COPY, 5, 1, 1, kTen},
    // deletions, cut at the end; entry 0 stays
    {DATAMOVE_DELETE, 8, 9, 1, "0 1 2 3 4 5 6 7"},
    {DATAMOVE_DELETE, 8, 20, 1, "0 1 2 3 4 5 6 7"},
    {DATAMOVE_DELETE, 3, 3, 0, "0 1 2 4 5 6 7 8 9"},
    {DATAMOVE_DELETE, 0, 2, 1, "0 3 4 5 6 7 8 9"},
    {DATAMOVE_DELETE, 5, 4, 1, kTen},
    {DATAMOVE_DELETE, 7, 2, 1, kTen},
    {DATAMOVE_DELETE, 10, 12, 1, kTen},
    // no such operation
    {3, 2, 3, 1, kTen},
    {-1, 2, 3, 1, kTen},
};

template <class T>
void RunCases()
{
    cHookRecorder hooks;  // a checked access past the list would record a close
    for (const MOVECASE& c : kCases) {
        SCOPED_TRACE("op " + std::to_string(c.nOp) + " " + std::to_string(c.nFrom) + ".." + std::to_string(c.nTo) +
                     " to " + std::to_string(c.nDest));
        cVector<T> list;
        FillEntries(list, 10, "");
        const int nChanged = MoveData(list, c.nOp, c.nFrom, c.nTo, c.nDest);
        EXPECT_EQ(EntryNames(list), c.lpAfter);
        EXPECT_EQ(nChanged, std::string(c.lpAfter) != kTen ? 1 : 0);
    }
    EXPECT_TRUE(hooks.closes.empty());
}

TEST(DataMove, TableOfRangesAndDestinationsForEachKind)
{
    RunCases<cEdBlock>();
    RunCases<cEdChara>();
    RunCases<cEdItem>();
}

// Every range and destination around a list of ten: a move keeps every entry once and entry 0 in
// front; a copy adds exactly the range's entries; a deletion removes exactly them.
TEST(DataMove, NoEntryIsLostOrDuplicatedAndEntryZeroStaysFirst)
{
    cHookRecorder hooks;
    const std::vector<std::string> kNames = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    auto Sorted = [](const cEdBlockList& list) {
        std::vector<std::string> v;
        for (const cEdBlock& e : list) v.push_back(e.m_strName);
        std::sort(v.begin(), v.end());
        return v;
    };
    for (int32_t nFrom = -1; nFrom <= 11; nFrom++)
        for (int32_t nTo = -1; nTo <= 11; nTo++)
            for (int32_t nDest = -1; nDest <= 11; nDest++) {
                SCOPED_TRACE(std::to_string(nFrom) + ".." + std::to_string(nTo) + " to " + std::to_string(nDest));
                // the entries the range holds once cut to 1 .. 9
                std::vector<std::string> vRange;
                for (int32_t i = std::max(nFrom, 1); i <= std::min(nTo, 9); i++) vRange.push_back(kNames[i]);

                cEdBlockList moved;
                FillEntries(moved, 10, "");
                MoveData(moved, DATAMOVE_MOVE, nFrom, nTo, nDest);
                EXPECT_EQ(Sorted(moved), kNames);
                EXPECT_EQ(moved[0].m_strName, "0");

                cEdBlockList copied;
                FillEntries(copied, 10, "");
                MoveData(copied, DATAMOVE_COPY, nFrom, nTo, nDest);
                std::vector<std::string> vWant = kNames;
                vWant.insert(vWant.end(), vRange.begin(), vRange.end());
                std::sort(vWant.begin(), vWant.end());
                EXPECT_EQ(Sorted(copied), vWant);
                EXPECT_EQ(copied[0].m_strName, "0");

                cEdBlockList deleted;
                FillEntries(deleted, 10, "");
                MoveData(deleted, DATAMOVE_DELETE, nFrom, nTo, nDest);
                vWant = kNames;
                for (const std::string& s : vRange) vWant.erase(std::find(vWant.begin(), vWant.end(), s));
                EXPECT_EQ(Sorted(deleted), vWant);
                EXPECT_EQ(deleted[0].m_strName, "0");
            }
    EXPECT_TRUE(hooks.closes.empty());
}

// A list of entry 0 alone, or none, has nothing to move.
TEST(DataMove, ListsWithoutMovableEntriesStayAsTheyAre)
{
    cHookRecorder hooks;
    for (int32_t nCount : {0, 1}) {
        for (int32_t nOp : {DATAMOVE_MOVE, DATAMOVE_COPY, DATAMOVE_DELETE}) {
            cEdItemList list;
            FillEntries(list, nCount, "");
            EXPECT_EQ(MoveData(list, nOp, 1, 1, 1), 0);
            EXPECT_EQ(list.Count(), nCount);
        }
    }
    EXPECT_TRUE(hooks.closes.empty());
}

}  // namespace
