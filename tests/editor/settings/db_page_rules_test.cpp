// The database pages' shared rules without a window: the name that follows a file, the padding of
// a list as its page is built, and a page's record list (rows, count changes) over the page's own
// row of the tab table, against a stand-in list box.
#include "editor/controls/list_ops.h"
#include "editor/settings/db_page_rules.h"
#include "model/database/database.h"
#include "tests/editor/controls/core/fake_list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DbFileNameRule, NameIsTheFileWithoutFoldersAndExtension)
{
    struct CASE {
        const char* lpPath;
        const char* lpName;  // before
        const char* lpExpected;
        bool bSet;
    };
    const CASE kCases[] = {
        {"bgm\\Theme.ogg", "old", "Theme", true},
        {"bmp\\chara_sp\\Boss.bmp", "", "Boss", true},
        {"Theme.mid", "x", "Theme", true},
        {"wave\\a.b.wav", "x", "a.b", true},
        {"C:\\proj\\bgm\\Song.ogg", "x", "Song", true},
        // No '.' in the file's name: the name stays, also when a folder holds one.
        {"bgm\\Theme", "keep", "keep", false},
        {"bgm.old\\Theme", "keep", "keep", false},
        {"", "keep", "keep", false},
        // A file that is only an extension names the record with nothing.
        {"wave\\.wav", "x", "", true},
    };
    for (const CASE& c : kCases) {
        std::string strName = c.lpName;
        EXPECT_EQ(ApplyFileNameRule(c.lpPath, strName), c.bSet) << c.lpPath;
        EXPECT_EQ(strName, c.lpExpected) << c.lpPath;
    }
}

TEST(DbPageTable, PagesPadTheirListsAsTheyAreBuilt)
{
    struct CASE {
        int32_t nTab;
        int32_t nBefore;
        int32_t nAfter;
    };
    // The animation-set and sword-type pages pad only an empty list, to one record; the eight
    // others every list to two.
    const CASE kCases[] = {
        {DB_ANIME_SET, 0, 1}, {DB_ANIME_SET, 1, 1}, {DB_ANIME_SET, 3, 3}, {DB_SWORD_TYPE, 0, 1},
        {DB_SWORD_TYPE, 1, 1}, {DB_ANIME, 0, 2},    {DB_ANIME, 1, 2},     {DB_EFFECT, 1, 2},
        {DB_PICTURE, 0, 2},   {DB_SOUND, 1, 2},    {DB_BGM, 2, 2},       {DB_BGM, 5, 5},
        {DB_CHARA_EFFECT, 0, 2}, {DB_SCR_EFFECT, 1, 2}, {DB_BMP_CHARA_EXC, 0, 2},
    };
    for (const CASE& c : kCases) {
        const DBPAGEINFO* lpInfo = FindDbPageInfo(c.nTab);
        ASSERT_NE(lpInfo, nullptr);
        cVector<cEdBgm> list;
        for (int32_t i = 0; i < c.nBefore; i++) {
            list.push_back(cEdBgm());
            list[i].m_strName = "r" + std::to_string(i);
        }
        EXPECT_EQ(PadDbList(list, *lpInfo), c.nAfter - c.nBefore) << c.nTab << " " << c.nBefore;
        ASSERT_EQ(list.Count(), c.nAfter) << c.nTab << " " << c.nBefore;
        // What was there stays in front; the padding is default records.
        for (int32_t i = 0; i < c.nAfter; i++)
            EXPECT_EQ(list[i].m_strName, i < c.nBefore ? "r" + std::to_string(i) : "") << c.nTab;
    }
    EXPECT_EQ(FindDbPageInfo(-1), nullptr);
    EXPECT_EQ(FindDbPageInfo(DBTAB_COUNT), nullptr);
}

// A page's record list over the stand-in box, bound as the page binds it.
template <class T>
class cPageList : public cListOps<T> {
public:
    cFakeListBox m_Box;
    intptr_t SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override { return m_Box.Send(nMsg, wParam, lParam); }
    void Open(int32_t nTab, cVector<T>* lpDb, cVector<T>* lpWork, T* lpEdit)
    {
        const DBPAGEINFO& info = *FindDbPageInfo(nTab);
        LISTDATA<T> data;
        data.Set(info.nListId, lpDb, lpWork, lpEdit, 1, DbRecordRowText<T>, 1, info.nMinCount, info.nMaxCount,
                 info.nFirstShown, 1, 0);
        m_Box.m_bMulti = true;
        this->BindRows(data);
    }
};

template <class T>
cVector<T> Named(int32_t nCount)
{
    cVector<T> v;
    for (int32_t i = 0; i < nCount; i++) {
        v.push_back(T());
        v[i].m_strName = "n" + std::to_string(i);
    }
    return v;
}

TEST(DbRecordList, RowsNumberTheShownRecordsByTheDigitsOfTheirCount)
{
    struct CASE {
        int32_t nTab;
        int32_t nRecords;
        std::vector<std::string> first;  // the first rows
        std::string last;                // the last record row
    };
    const CASE kCases[] = {
        // Record 0 hidden: row 1 is record 1.
        {DB_BGM, 5, {"1 n1", "2 n2"}, "4 n4"},
        {DB_PICTURE, 10, {"1 n1"}, "9 n9"},
        {DB_SOUND, 11, {"01 n1", "02 n2"}, "10 n10"},
        {DB_SOUND, 101, {"001 n1"}, "100 n100"},
        // Every record shown from record 0.
        {DB_SWORD_TYPE, 3, {"1 n0", "2 n1"}, "3 n2"},
        {DB_ANIME_SET, 10, {"01 n0"}, "10 n9"},
    };
    for (const CASE& c : kCases) {
        cVector<cEdBgm> db = Named<cEdBgm>(c.nRecords), work;
        cEdBgm edit;
        cPageList<cEdBgm> list;
        list.Open(c.nTab, &db, &work, &edit);
        const std::vector<std::string>& rows = list.m_Box.m_vRows;
        const int32_t nShown = c.nRecords - FindDbPageInfo(c.nTab)->nFirstShown;
        ASSERT_EQ(static_cast<int32_t>(rows.size()), nShown + 1) << c.nTab;
        for (size_t i = 0; i < c.first.size(); i++) EXPECT_EQ(rows[i], c.first[i]) << c.nTab;
        EXPECT_EQ(rows[rows.size() - 2], c.last) << c.nTab;
        // The append row follows the last record.
        EXPECT_EQ(rows.back(), list.m_strSeparator);
    }
}

TEST(DbRecordList, CountChangeAppendsDefaultsOrDropsFromTheEnd)
{
    struct CASE {
        int32_t nTab;
        int32_t nRecords;
        int32_t nCount;     // shown records asked for
        int32_t nExpected;  // records of the working copy afterwards
        int32_t bDone;      // 0: refused (a beep), nothing changed
    };
    const CASE kCases[] = {
        {DB_EFFECT, 5, 2, 3, 1},       {DB_EFFECT, 5, 6, 7, 1},       {DB_EFFECT, 5, 4, 5, 1},
        {DB_EFFECT, 5, 1, 2, 1},       {DB_EFFECT, 5, 999, 1000, 1},  {DB_EFFECT, 5, 0, 5, 0},
        {DB_EFFECT, 5, 1000, 5, 0},    {DB_BGM, 3, -1, 3, 0},         {DB_SWORD_TYPE, 3, 99, 99, 1},
        {DB_SWORD_TYPE, 3, 100, 3, 0}, {DB_SWORD_TYPE, 3, 1, 1, 1},   {DB_SWORD_TYPE, 3, 0, 3, 0},
    };
    for (const CASE& c : kCases) {
        cVector<cEdPicture> db = Named<cEdPicture>(c.nRecords), work;
        cEdPicture edit;
        cPageList<cEdPicture> list;
        list.Open(c.nTab, &db, &work, &edit);
        EXPECT_EQ(list.SetCount(c.nCount), c.bDone) << c.nTab << " " << c.nCount;
        ASSERT_EQ(work.Count(), c.nExpected) << c.nTab << " " << c.nCount;
        for (int32_t i = 0; i < work.Count(); i++)
            EXPECT_EQ(work[i].m_strName, i < c.nRecords ? "n" + std::to_string(i) : "") << c.nTab << " " << i;
        // The database list changes only when the page writes back.
        EXPECT_EQ(db.Count(), c.nRecords);
        list.Read();
        EXPECT_EQ(db.Count(), c.nExpected);
    }
}

TEST(DbRecordList, NewStopsAtTheMaximumOfShownRecords)
{
    for (int32_t nTab : {DB_SWORD_TYPE, DB_SOUND}) {
        const DBPAGEINFO& info = *FindDbPageInfo(nTab);
        cVector<cEdSound> db = Named<cEdSound>(info.nMaxCount + info.nFirstShown - 1), work;
        cEdSound edit;
        cPageList<cEdSound> list;
        list.Open(nTab, &db, &work, &edit);
        EXPECT_EQ(list.New(), 1) << nTab;
        EXPECT_EQ(list.ElementRows(), info.nMaxCount);
        EXPECT_EQ(list.New(), 0) << nTab;
        EXPECT_EQ(list.ElementRows(), info.nMaxCount);
    }
}

}  // namespace
