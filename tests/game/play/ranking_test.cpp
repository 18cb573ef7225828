// The ranking lists (places, insertion), the time format, the file paths and the list layout.
#include "game/play/ranking.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A list of the given values, all taken, in the order given.
cRanking ListOf(int32_t bHigherBetter, std::initializer_list<int32_t> values, int32_t nPlaces = RANKING_PLACES)
{
    // Sets the length first and then writes by index, so nPlaces must be at least the number of
    // values. Places after the last value stay free, and a length of 5 or 0 replaces the one a new
    // list starts with.
    cRanking list;
    list.m_bHigherBetter = bHigherBetter;
    list.m_vEntry.resize(static_cast<size_t>(nPlaces));
    int32_t i = 0;
    for (int32_t v : values) {
        // Names count from 1, so the entry at index 0 is "n1"; the layout test below relies on
        // this when it looks for "n" plus the row number.
        list.m_vEntry[i] = cRankingEntry("n" + std::to_string(i + 1), v);
        i++;
    }
    return list;
}

// Free places come out as -99, a value these tests do not store, so one vector comparison checks
// both which places are taken and what they hold.
std::vector<int32_t> Values(const cRanking& list)
{
    std::vector<int32_t> v;
    for (const cRankingEntry& e : list.m_vEntry) v.push_back(e.m_bValid ? e.m_nValue : -99);
    return v;
}

TEST(RankingList, NewListAndInitEntries)
{
    cRanking list;
    ASSERT_EQ(list.m_vEntry.Count(), RANKING_PLACES);
    for (const cRankingEntry& e : list.m_vEntry) {
        EXPECT_EQ(e.m_bValid, 0);
        EXPECT_EQ(e.m_strName, "");
        EXPECT_EQ(e.m_nValue, 0);
    }
    // Makes the list too long, with entries that are not blank, and the next line turns the flag
    // over, so InitEntries has length, places and direction to restore.
    list.m_vEntry.resize(25, cRankingEntry("x", 3));
    list.m_bHigherBetter = 1;
    list.InitEntries();
    EXPECT_EQ(list.m_vEntry.Count(), RANKING_PLACES);
    EXPECT_EQ(list.m_bHigherBetter, 0);
    for (const cRankingEntry& e : list.m_vEntry) EXPECT_EQ(e.m_bValid, 0);
}

TEST(RankingList, FindRankOrdersAndTies)
{
    struct CASE {
        const char* lpWhat;
        int32_t bHigher;
        std::initializer_list<int32_t> values;
        int32_t nValue;
        int32_t nRank;
    };
    std::vector<int32_t> full;
    // A rank is an index from 0. With 3000, 3000, 4000 and lower better, a new 3000 passes both
    // equal entries and gets 2, while 5000 passes all three and gets the free place 3. With higher
    // better, 45 stops between 50 and 40 and gets 1.
    const CASE cases[] = {
        {"lower is better, equal ranks after", 0, {3000, 3000, 4000}, 3000, 2},
        {"lower is better, smaller first", 0, {3000, 3000, 4000}, 2999, 0},
        {"lower is better, larger goes to the first free place", 0, {3000, 3000, 4000}, 5000, 3},
        {"higher is better", 1, {50, 40, 30}, 45, 1},
        {"empty list", 1, {}, -5, 0},
        {"signed comparison", 1, {-1}, -2, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        EXPECT_EQ(ListOf(c.bHigher, c.values).FindRank(c.nValue), c.nRank);
    }
}

TEST(RankingList, FullListInsertKeepsLength)
{
    cRanking list = ListOf(1, {200, 190, 180, 170, 160, 150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    const std::vector<int32_t> before = Values(list);
    // A tie ranks after the equal entry. The 10 stands in the last place, index 19, so another 10
    // would need index 20; FindRank gives -1 and Insert leaves the list as it was.
    EXPECT_EQ(list.FindRank(10), -1);
    list.Insert("ten", 10);
    EXPECT_EQ(Values(list), before);

    // 11 beats the 10 alone, so it takes index 19 and the 10 drops out.
    EXPECT_EQ(list.FindRank(11), 19);
    list.Insert("eleven", 11);
    std::vector<int32_t> after = before;
    after[19] = 11;
    EXPECT_EQ(Values(list), after);
    EXPECT_EQ(list.m_vEntry[19].m_strName, "eleven");

    // Insertion at the front moves each entry down by one: 200 goes to index 1, 20 goes from 18 to
    // 19, and "eleven" falls off the end.
    list.Insert("top", 500);
    EXPECT_EQ(list.m_vEntry.Count(), RANKING_PLACES);
    EXPECT_EQ(list.m_vEntry[0].m_strName, "top");
    EXPECT_EQ(list.m_vEntry[1].m_nValue, 200);
    EXPECT_EQ(list.m_vEntry[19].m_nValue, 20);
}

TEST(RankingList, ShortListsKeepTheirLength)
{
    // Lower is better in five places. 15 goes between 10 and 20, 5 goes to the front and 99 takes
    // the last free place, so 100 finds the list full of better values and is refused.
    cRanking five = ListOf(0, {10, 20}, 5);
    five.Insert("a", 15);
    five.Insert("b", 5);
    five.Insert("c", 99);
    five.Insert("d", 100);
    EXPECT_EQ(Values(five), (std::vector<int32_t>{5, 10, 15, 20, 99}));
    EXPECT_EQ(five.FindRank(100), -1);

    // With no places at all, even the first value has no rank, and Insert must not make the list
    // grow.
    cRanking empty = ListOf(1, {}, 0);
    EXPECT_EQ(empty.FindRank(1), -1);
    empty.Insert("a", 1);
    EXPECT_EQ(empty.m_vEntry.Count(), 0);
}

TEST(RankingSet, ResetShape)
{
    cRankingSet set;
    // Leaves an entry in one list and then cuts the set to two lists, so Reset has to bring back
    // the count as well as the blank places.
    set.m_vList[2].Insert("x", 1);
    set.m_vList.resize(2);
    set.Reset();
    ASSERT_EQ(set.m_vList.Count(), RANKING_LISTS);
    // One flag per list, in list order: the list at index 2 alone ranks the lower value first. The
    // loop reads flags[k] up to RANKING_LISTS, so a new list needs a flag here too.
    const int32_t flags[] = {1, 1, 0, 1, 1};
    for (int32_t k = 0; k < RANKING_LISTS; k++) {
        EXPECT_EQ(set.m_vList[k].m_bHigherBetter, flags[k]) << k;
        EXPECT_EQ(Values(set.m_vList[k]), std::vector<int32_t>(RANKING_PLACES, -99)) << k;
    }
}

TEST(RankingTexts, FormatTime)
{
    // The value counts hundredths of a second, 6000 to the minute: 12345 is 2 minutes with 345
    // left, thus 3 seconds and 45 hundredths. Minutes grow past two digits when needed. For a
    // negative value each part carries its own sign, so -6001 splits into -1 minute, 0 seconds and
    // -1 hundredth.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00.00"}, {12345, "02:03.45"}, {8345, "01:23.45"}, {599999, "99:59.99"}, {600000, "100:00.00"},
        {-1, "00:00.-01"}, {-6001, "-01:00.-01"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTime(c.first), c.second) << c.first;
}

TEST(RankingTexts, RankingPath)
{
    // The mode picks the folder, and the key loses its own folders and gets "rkg" after its final
    // dot. The key must therefore end in a dot, as "Stage1." does.
    const struct {
        int32_t nMode;
        const char* lpKey;
        const char* lpPath;
    } cases[] = {
        {0, "data\\stg4\\Stage1.", "user_data\\story\\Stage1.rkg"},
        {1, "data\\stg4\\c01.", "user_data\\challenge\\c01.rkg"},
        {2, "Free.", "user_data\\free\\Free.rkg"},
    };
    for (const auto& c : cases) {
        // Starts with old text to show that the path replaces it and is not appended.
        std::string out = "old";
        EXPECT_EQ(RankingPath(out, c.nMode, c.lpKey), 1);
        EXPECT_EQ(out, c.lpPath);
    }
    // Modes outside 0 to 2 have no path: the result is 0 and the caller's string keeps its text.
    for (int32_t nMode : {3, -1, 4}) {
        std::string out = "untouched";
        EXPECT_EQ(RankingPath(out, nMode, "data\\stg4\\Stage1."), 0) << nMode;
        EXPECT_EQ(out, "untouched");
    }
}

TEST(RankingTexts, ModeNames)
{
    // The index combines two choices: 0 and 1 register by hand, 2 and 3 automatically, and the odd
    // ones use the fixed name.
    EXPECT_STREQ(g_lpRankingModeNames[0], "手動登録（登録名入力）");
    EXPECT_STREQ(g_lpRankingModeNames[1], "手動登録（登録名固定）");
    EXPECT_STREQ(g_lpRankingModeNames[2], "自動登録（登録名入力）");
    EXPECT_STREQ(g_lpRankingModeNames[3], "自動登録（登録名固定）");
}

// ---- list layout ----

const PANELTEXT* TextAt(const TEXTPANEL& p, int32_t x, int32_t y)
{
    // Matches the exact position and gives nullptr when nothing is drawn there. The pointer leads
    // into p.texts, so it holds until that vector changes.
    for (const PANELTEXT& t : p.texts)
        if (t.x == x && t.y == y) return &t;
    return nullptr;
}

TEST(RankingLayout, ValuesRightAlignedOnPlaceZero)
{
    cRanking list = ListOf(1, {1234, 56, 7});
    TEXTPANEL p;
    RankingListLayout(list, 100, 50, 0, "スコア", nullptr, -1, p);
    EXPECT_EQ(p.nBoxX, 101);
    EXPECT_EQ(p.nBoxY, 51);
    EXPECT_EQ(p.nBoxW, 270);
    EXPECT_EQ(p.nBoxH, 350);
    ASSERT_FALSE(p.texts.empty());
    EXPECT_EQ(p.texts[0].x, 100);
    EXPECT_EQ(p.texts[0].y, 50);
    EXPECT_EQ(p.texts[0].text, "ランキング    スコア");
    // Place number, name, value per taken place; nothing for the free places.
    ASSERT_EQ(p.texts.size(), 1u + 3 * 3);
    // w = 4: the last digit of every value at x + 16 (4 + 9) - 16 = 16 x 12 after x.
    const struct {
        int32_t nRow;
        const char* lpValue;
        int32_t nValueX;
    } rows[] = {{1, "1234", 100 + 16 * 9}, {2, "56", 100 + 16 * 11}, {3, "7", 100 + 16 * 12}};
    for (const auto& r : rows) {
        const int32_t y = 50 + 16 * r.nRow;
        ASSERT_TRUE(TextAt(p, 116, y));
        EXPECT_EQ(TextAt(p, 116, y)->text, std::to_string(r.nRow));
        ASSERT_TRUE(TextAt(p, 164, y));
        EXPECT_EQ(TextAt(p, 164, y)->text, "n" + std::to_string(r.nRow));
        ASSERT_TRUE(TextAt(p, r.nValueX, y)) << r.lpValue;
        EXPECT_EQ(TextAt(p, r.nValueX, y)->text, r.lpValue);
        // Each character is 16 dots wide, so all values end at the same x: "56" starts at 276 and
        // takes 32 dots, which gives 308, the same as 244 + 64 for "1234".
        EXPECT_EQ(r.nValueX + 16 * static_cast<int32_t>(strlen(r.lpValue)), 100 + 16 * 13);
    }
    EXPECT_TRUE(p.markers.empty());
}

TEST(RankingLayout, ClearTimeHintAndMarker)
{
    cRanking list = ListOf(0, {8345});
    // The layout has to pass over the free places 1 to 3 without stopping, and the row comes from
    // the index: index 4 lands at y = 16 x 4 + 16 = 80.
    list.m_vEntry[4] = cRankingEntry("e", 12345);  // a taken place after free ones
    TEXTPANEL p;
    RankingListLayout(list, 0, 0, RANKING_KIND_CLEAR_TIME, "クリア時間", "Vキーでジャンルの切り替え", 4, p);
    ASSERT_TRUE(TextAt(p, 144, 16));
    EXPECT_EQ(TextAt(p, 144, 16)->text, "01:23.45");
    ASSERT_TRUE(TextAt(p, 144, 80));
    EXPECT_EQ(TextAt(p, 144, 80)->text, "02:03.45");
    EXPECT_FALSE(TextAt(p, 16, 32));
    // The hint under the 20 places, its right end near x + 136 (13 characters of 8 dots).
    ASSERT_TRUE(TextAt(p, 136 - 8 * 13, 16 * 20 + 16));
    EXPECT_EQ(TextAt(p, 136 - 8 * 13, 16 * 20 + 16)->text, "Vキーでジャンルの切り替え");
    ASSERT_EQ(p.markers.size(), 1u);
    EXPECT_EQ(p.markers[0], std::make_pair(0, 16 * 4 + 16));
}

TEST(RankingLayout, EmptyListHasTitleOnly)
{
    // Values are aligned on place 0, which does not exist here, so the layout has to manage
    // without it. The marker for index 0 is still given.
    cRanking list = ListOf(1, {}, 0);
    TEXTPANEL p;
    RankingListLayout(list, 0, 0, 1, "残り時間", "hint", 0, p);
    ASSERT_EQ(p.texts.size(), 2u);
    EXPECT_EQ(p.texts[1].y, 16);  // the hint right under the title
    EXPECT_EQ(p.markers.size(), 1u);
}

}  // namespace
