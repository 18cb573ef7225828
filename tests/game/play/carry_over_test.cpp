/*
 * Checks that what a player carries from one stage to the next moves only when its flag in
 * g_PlayRules.abStock is on. StoreCarryOver fills a player's stock slot, then ApplyCarryOver and
 * ApplyCarryOverCounts write it into the next stage's entry, stage values, HP and SP. Lives have
 * no output argument: they return through m_nLives of the play data. Stored and receiving values
 * differ throughout, so each result shows which side it came from. The flags are global, so they
 * are reset before each test.
 */
#include "tests/game/play/test_entry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const int32_t kTime = 300, kLives = 6, kBgm = 12, kHP = 40, kSP = 15;
// Passed apart from the entry, whose own effect field holds 100 + f; a result of 9 shows that the
// argument was the source.
const int16_t kEffect = 9;

// The player character at the end of a stage: field n holds 100 + n, flows {1, 2, 3}.
cTestEntry CurrentEntry()
{
    cTestEntry e;
    for (int f = 0; f < STOCK_FLAGS; f++) e.m_anField[f] = 100 + f;
    e.m_vFlow = {1, 2, 3};
    return e;
}

// The next stage's player entry: field n holds -n, flows {9}.
cTestEntry NextEntry()
{
    cTestEntry e;
    for (int f = 0; f < STOCK_FLAGS; f++) e.m_anField[f] = -f;
    e.m_vFlow = {9};
    return e;
}

// Start values 1 to 5 differ from one another and from the stored constants, so an untouched value
// is recognisable.
struct APPLIED {
    cTestEntry entry = NextEntry();
    int32_t nTimeLimit = 1, nStageBgm = 2, nHP = 3, nSP = 4, nLives = 5;
};

// Stores from CurrentEntry() into a fresh record and applies into NextEntry() and the stage values.
APPLIED StoreAndApply(cTestPlayData& d)
{
    d.m_nLives = kLives;
    d.StoreCarryOver(0, CurrentEntry(), kHP, kSP, kEffect, kTime, kLives, kBgm);
    APPLIED a;
    // Overwrites the lives between store and apply; if kLives comes back, it can only have come
    // from the stock.
    d.m_nLives = a.nLives;
    d.ApplyCarryOver(0, a.entry, a.nTimeLimit, a.nStageBgm);
    d.ApplyCarryOverCounts(0, &a.nHP, &a.nSP);
    a.nLives = d.m_nLives;
    return a;
}

// What flag f moves, as the applied result shows it.
void ExpectOnly(const APPLIED& a, int nFlagOn)
{
    for (int f = 0; f < STOCK_FLAGS; f++) {
        // These flags move values that are not plain entry fields; they are checked separately
        // below.
        if (f == STOCK_HP || f == STOCK_SP || f >= STOCK_TIME || f == STOCK_FLOWS) continue;
        const int32_t nMoved = f == STOCK_CHARA_EFFECT ? kEffect : 100 + f;
        EXPECT_EQ(a.entry.m_anField[f], f == nFlagOn ? nMoved : -f) << "field " << f << " flag " << nFlagOn;
    }
    EXPECT_EQ(a.entry.m_vFlow, nFlagOn == STOCK_FLOWS ? (cVector<int32_t>{1, 2, 3}) : (cVector<int32_t>{9}));
    EXPECT_EQ(a.nHP, nFlagOn == STOCK_HP ? kHP : 3);
    EXPECT_EQ(a.nSP, nFlagOn == STOCK_SP ? kSP : 4);
    EXPECT_EQ(a.nTimeLimit, nFlagOn == STOCK_TIME ? kTime : 1);
    EXPECT_EQ(a.nLives, nFlagOn == STOCK_LIVES ? kLives : 5);
    EXPECT_EQ(a.nStageBgm, nFlagOn == STOCK_BGM ? kBgm : 2);
}

class StatusStock : public testing::Test {
protected:
    // Value-initialising the rules turns each stock flag off, so a test names only those it needs.
    void SetUp() override { g_PlayRules = PLAYRULES{}; }
};

TEST_F(StatusStock, EachFlagMovesOnlyItsOwnValue)
{
    for (int f = 0; f < STOCK_FLAGS; f++) {
        // SetUp runs once for the whole loop, so the flag of the previous pass must be cleared
        // here.
        memset(g_PlayRules.abStock, 0, sizeof(g_PlayRules.abStock));
        g_PlayRules.abStock[f] = 1;
        cTestPlayData d;
        ExpectOnly(StoreAndApply(d), f);
    }
}

TEST_F(StatusStock, EveryFlagOnMovesEverything)
{
    memset(g_PlayRules.abStock, 1, sizeof(g_PlayRules.abStock));
    cTestPlayData d;
    const APPLIED a = StoreAndApply(d);
    for (int f = 0; f <= STOCK_FLOWS; f++) {
        if (f == STOCK_HP || f == STOCK_SP || f == STOCK_FLOWS) continue;
        EXPECT_EQ(a.entry.m_anField[f], f == STOCK_CHARA_EFFECT ? kEffect : 100 + f) << f;
    }
    EXPECT_EQ(a.entry.m_vFlow, (cVector<int32_t>{1, 2, 3}));
    EXPECT_EQ(a.nHP, kHP);
    EXPECT_EQ(a.nSP, kSP);
    EXPECT_EQ(a.nTimeLimit, kTime);
    EXPECT_EQ(a.nLives, kLives);
    EXPECT_EQ(a.nStageBgm, kBgm);
}

TEST_F(StatusStock, AStoreWithEveryFlagOffStillMakesTheStockPresent)
{
    cTestPlayData d;
    d.StoreCarryOver(0, CurrentEntry(), kHP, kSP, kEffect, kTime, kLives, kBgm);
    // Presence is recorded apart from the contents: the slot still equals a fresh one, yet the
    // stock counts as present.
    EXPECT_EQ(d.m_bStockPresent, 1);
    const cTestPlayData fresh;
    EXPECT_EQ(cSaveRecord::IsEqual(d.m_vStock[0], fresh.m_vStock[0]), 1);
    EXPECT_EQ(cSaveRecord::IsEqual(d.m_vStock[0].m_Entry, fresh.m_vStock[0].m_Entry), 1);
}

TEST_F(StatusStock, NothingIsAppliedBeforeAStockIsPresent)
{
    memset(g_PlayRules.abStock, 1, sizeof(g_PlayRules.abStock));
    cTestPlayData d;
    // Plants values without marking the stock present. With all flags on, only the missing
    // presence mark can keep 77 from being applied.
    d.m_vStock[0].m_nHP = 77;
    d.m_vStock[0].m_Entry.m_anField[3] = 77;
    APPLIED a;
    d.m_nLives = 5;
    d.ApplyCarryOver(0, a.entry, a.nTimeLimit, a.nStageBgm);
    d.ApplyCarryOverCounts(0, &a.nHP, &a.nSP);
    a.nLives = d.m_nLives;
    // No flag has index -1, so each value is expected to be unchanged.
    ExpectOnly(a, -1);
}

TEST_F(StatusStock, AStockedGraphicOfZeroBecomesOne)
{
    g_PlayRules.abStock[STOCK_GRAPHIC] = 1;
    cTestPlayData d;
    cTestEntry cur = CurrentEntry();
    cur.m_anField[STOCK_GRAPHIC] = 0;
    d.StoreCarryOver(0, cur, 0, 0, 0, 0, 0, 0);
    cTestEntry e = NextEntry();
    int32_t nTime = 0, nBgm = 0;
    d.ApplyCarryOver(0, e, nTime, nBgm);
    // The change from 0 to 1 happens on applying, not on storing, as the next check on the slot
    // shows.
    EXPECT_EQ(e.m_anField[STOCK_GRAPHIC], 1);
    EXPECT_EQ(d.m_vStock[0].m_Entry.m_anField[STOCK_GRAPHIC], 0);  // the stock keeps what it stored
}

TEST_F(StatusStock, SecondPlayerUsesItsOwnStock)
{
    g_PlayRules.abStock[STOCK_HP] = 1;
    cTestPlayData d;
    // One slot per player; index 1 needs a second one.
    d.m_vStock.resize(2);
    d.StoreCarryOver(1, CurrentEntry(), 55, 0, 0, 0, 0, 0);
    EXPECT_EQ(d.m_vStock[0].m_nHP, 0);
    EXPECT_EQ(d.m_vStock[1].m_nHP, 55);
    int32_t nHP = 0, nSP = 0;
    d.ApplyCarryOverCounts(1, &nHP, &nSP);
    EXPECT_EQ(nHP, 55);
}

TEST_F(StatusStock, StockTravelsThroughTheSaveFile)
{
    memset(g_PlayRules.abStock, 1, sizeof(g_PlayRules.abStock));
    g_PlayRules.nChallengeWorlds = 1;
    cTestPlayData d;
    d.StoreCarryOver(0, CurrentEntry(), kHP, kSP, kEffect, kTime, kLives, kBgm);
    cMemorySink sink;
    ASSERT_EQ(d.SaveTo(sink), 1);
    const std::string bytes = sink.Bytes();
    // A separate object, so whatever it applies must have come through the saved bytes.
    cTestPlayData loaded;
    cMemorySource source(bytes);
    ASSERT_EQ(loaded.LoadFrom(source), 1);
    EXPECT_EQ(loaded.m_bStockPresent, 1);
    APPLIED a;
    loaded.ApplyCarryOver(0, a.entry, a.nTimeLimit, a.nStageBgm);
    EXPECT_EQ(a.entry.m_vFlow, (cVector<int32_t>{1, 2, 3}));
    EXPECT_EQ(a.nTimeLimit, kTime);
}

}  // namespace
