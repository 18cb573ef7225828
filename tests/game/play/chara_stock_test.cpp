/*
 * Runs the stage carry-over with the real cEdChara entry and cPlayData. FieldsOf maps each stock
 * flag to the entry fields it moves, and CurrentChara supplies an entry that differs from a new
 * one in those fields. The main test turns on one flag at a time, stores, applies into a new entry
 * and compares the field groups of all entry flags, so a field moved by the wrong flag shows up
 * too.
 */
#include "game/play/chara_stock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using FIELDS = std::vector<int64_t>;

// The fields that each stock flag moves, read from an entry.
FIELDS FieldsOf(int nFlag, const cEdChara& e)
{
    // The values are widened to 64 bits so that groups of different types and sizes compare as
    // plain vectors. A flag without entry fields gives an empty list.
    switch (nFlag) {
    case STOCK_GRAPHIC: return {e.m_nGraphic, e.m_nGraphicKind, e.m_nGraphicShift};
    case STOCK_ANIME_SET: return {e.m_nAnimeSet};
    case STOCK_Z: return {e.m_nZ};
    case STOCK_TRANSPARENT: return {e.m_bTransparent};
    case STOCK_CHARA_EFFECT: return {e.m_nStartEffect};
    case STOCK_FIXED_DIRECTION: return {e.m_bFixDir};
    case STOCK_FLY: return {e.m_nFlight};
    case STOCK_INVINCIBLE: return {e.m_nInvincible};
    case STOCK_GIANT: return {e.m_nGiant};
    case STOCK_SCROLL_SYNC: return {e.m_bScrollSync};
    case STOCK_SIGHT: return {e.m_nSight, e.m_nSightRange};
    case STOCK_MAX_HP: return {e.m_nHP};
    case STOCK_MAX_SP: return {e.m_nSP};
    case STOCK_BODY_RANGE: return {e.m_nBodyRange};
    case STOCK_BODY_POWER: return {e.m_nBodyPower};
    case STOCK_BODY_IMPACT: return {e.m_nBodyImpact};
    case STOCK_DEFENCE: return {e.m_nDefence};
    case STOCK_IMPACT_RESIST: return {e.m_nImpactResist};
    case STOCK_STOP: return {e.m_nStopEase};
    // Flows are compared by number only: 2 in the current entry against those of a new one.
    case STOCK_FLOWS: return {e.m_FlowList.Count()};
    default: return {};
    }
}

// Relies on the order of the flags: those after STOCK_FLOWS are not entry flags. HP and SP come
// earlier but travel through arguments, so they are excluded by name.
bool IsEntryFlag(int f) { return f <= STOCK_FLOWS && f != STOCK_HP && f != STOCK_SP; }

// The player character at the end of a stage: every stocked field different from a new entry.
cEdChara CurrentChara()
{
    cEdChara e;
    e.m_nGraphic = 5;
    e.m_nGraphicKind = 2;
    e.m_nGraphicShift = 3;
    e.m_nAnimeSet = 4;
    e.m_nZ = 6;
    e.m_bTransparent = 1;
    e.m_nStartEffect = 7;
    e.m_bFixDir = 1;
    e.m_nFlight = 2;
    e.m_nInvincible = 1;
    e.m_nGiant = 3;
    e.m_bScrollSync = 1;
    e.m_nSight = 2;
    e.m_nSightRange = 9;
    e.m_nHP = 111;
    e.m_nSP = 222;
    e.m_nBodyRange = 2;
    e.m_nBodyPower = 333;
    e.m_nBodyImpact = -4;
    e.m_nDefence = 44;
    e.m_nImpactResist = 12;
    e.m_nStopEase = 150;
    e.m_FlowList.resize(2);
    return e;
}

}  // namespace

TEST(CharaStock, EachFlagMovesItsEntryFieldsOnly)
{
    const cEdChara cur = CurrentChara();
    const cEdChara next;
    for (int f = 0; f < STOCK_FLAGS; f++) {
        if (!IsEntryFlag(f)) continue;
        g_PlayRules = PLAYRULES{};
        g_PlayRules.abStock[f] = 1;
        // New play data for each flag, so no stock is left from the previous pass.
        cPlayData d;
        d.StoreCarryOver(0, cur, 1, 2, 17, 3, 4, 5);
        cEdChara e = next;
        int32_t nTime = 0, nBgm = 0;
        d.ApplyCarryOver(0, e, nTime, nBgm);
        for (int g = 0; g < STOCK_FLAGS; g++) {
            if (!IsEntryFlag(g)) continue;
            // A group whose flag is off keeps the new entry's values. The effect group expects 17,
            // the argument given to StoreCarryOver, and not the 7 in the entry; other groups take
            // the current entry's values.
            FIELDS expected = g != f ? FieldsOf(g, next) : g == STOCK_CHARA_EFFECT ? FIELDS{17} : FieldsOf(g, cur);
            EXPECT_EQ(FieldsOf(g, e), expected) << "field group " << g << " with flag " << f;
        }
    }
}

TEST(CharaStock, AStockedGraphicOfZeroBecomesOne)
{
    g_PlayRules = PLAYRULES{};
    g_PlayRules.abStock[STOCK_GRAPHIC] = 1;
    cPlayData d;
    cEdChara cur = CurrentChara();
    cur.m_nGraphic = 0;
    d.StoreCarryOver(0, cur, 0, 0, 0, 0, 0, 0);
    // Starts with graphic 5, so a result of 1 can come neither from the target nor from the
    // stocked 0.
    cEdChara e = CurrentChara();
    int32_t nTime = 0, nBgm = 0;
    d.ApplyCarryOver(0, e, nTime, nBgm);
    EXPECT_EQ(e.m_nGraphic, 1);
    EXPECT_EQ(e.m_nGraphicKind, 2);
}

TEST(CharaStock, TheStockedEntryTravelsThroughTheSaveFile)
{
    g_PlayRules = PLAYRULES{};
    memset(g_PlayRules.abStock, 1, sizeof(g_PlayRules.abStock));
    g_PlayRules.nMapWidth = g_PlayRules.nMapHeight = 4;
    cPlayData d;
    d.NewStoryGame();
    cEdChara cur = CurrentChara();
    // The stocked entry goes into the save without flows; the checks below cover its plain fields
    // and the counts.
    cur.m_FlowList.clear();
    d.StoreCarryOver(0, cur, 40, 20, 1, 300, 3, 2);
    cMemorySink sink;
    ASSERT_EQ(d.SaveTo(sink), 1);
    const std::string bytes = sink.Bytes();
    cPlayData loaded;
    cMemorySource source(bytes);
    ASSERT_EQ(loaded.LoadFrom(source), 1);
    // Guards the access to slot 0 below.
    ASSERT_EQ(loaded.m_vStock.Count(), 1);
    const cCarryOver& stock = loaded.m_vStock[0];
    EXPECT_EQ(stock.m_nHP, 40);
    EXPECT_EQ(stock.m_nTime, 300);
    EXPECT_EQ(stock.m_Entry.m_nGraphic, 5);
    EXPECT_EQ(stock.m_Entry.m_nZ, 6);
    EXPECT_EQ(stock.m_Entry.m_nBodyPower, 333);
    EXPECT_EQ(stock.m_Entry.m_nStopEase, 150);
}
