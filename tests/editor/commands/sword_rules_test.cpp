// The sword command without a window: its sword type and effect rows, the time a sword type gives
// the command, its enable rules, the values of a new sword and what OK keeps of the obtained item.
#include "editor/commands/sword_rules.h"

#include "model/database/database.h"
#include "model/flow/command.h"
#include "model/flow/command_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

cEdSwordType SwordType(const char* lpName, std::vector<int32_t> vTimes)
{
    cEdSwordType t;
    t.m_strName = lpName;
    t.m_vPos.clear();
    for (int32_t nTime : vTimes) {
        cEdSwordPos pos;
        pos.m_nTime = nTime;
        t.m_vPos.push_back(pos);
    }
    return t;
}

// Rows from entry 0 on, two digits, no "なし"; the effects behind "なし".
TEST(SwordRulesTest, TheSwordTypesStartAtEntryZeroAndTheEffectsAfterNone)
{
    cEdDatabase db;
    db.m_vSwordType.clear();
    for (const char* lpName : {"剣", "槍", "斧"}) db.m_vSwordType.push_back(SwordType(lpName, {}));
    db.m_vEffect.clear();
    for (const char* lpName : {"", "爆発", "煙"}) {
        cEdEffect e;
        e.m_strName = lpName;
        db.m_vEffect.push_back(e);
    }
    std::vector<std::string> vTypes, vEffects;
    MakeSwordTypeNames(vTypes, db);
    MakeEffectNames(vEffects, db);
    EXPECT_EQ(vTypes, (std::vector<std::string>{"00 剣", "01 槍", "02 斧"}));
    EXPECT_EQ(vEffects, (std::vector<std::string>{"なし", "01 爆発", "02 煙"}));

    db.m_vSwordType.clear();
    MakeSwordTypeNames(vTypes, db);
    EXPECT_TRUE(vTypes.empty()) << "no sword type, no row (and no \"なし\")";
}

// The command's time is the type's positions summed, never below 1 nor above 9999.
TEST(SwordRulesTest, TheTimeIsTheTypesTotalKeptBetweenOneAnd9999)
{
    struct CASE {
        std::vector<int32_t> vTimes;
        int16_t nExpected;
    };
    const CASE cases[] = {
        {{}, 1}, {{0, 0}, 1}, {{5, 7}, 12}, {{9998, 1}, 9999}, {{6000, 6000}, 9999}, {{9999, 30}, 9999},
    };
    for (const CASE& t : cases) {
        cEdDatabase db;
        db.m_vSwordType.clear();
        db.m_vSwordType.push_back(SwordType("a", {3}));
        db.m_vSwordType.push_back(SwordType("b", t.vTimes));
        EXPECT_EQ(SwordCommandTime(db, 1), t.nExpected) << t.vTimes.size() << " positions";
        EXPECT_EQ(SwordCommandTime(db, 0), 3) << "the type asked for, not another";
    }
    cEdDatabase db;
    db.m_vSwordType.clear();
    db.m_vSwordType.push_back(SwordType("a", {40}));
    for (int32_t nType : {-1, 1, 200}) EXPECT_EQ(SwordCommandTime(db, nType), 1) << "type " << nType;
}

TEST(SwordRulesTest, TheFactionFollowsTheUserFlagAndTheEntryAChosenPalette)
{
    struct CASE {
        bool bUser;
        int32_t nPalette;
        bool bFaction, bItem;
    };
    const CASE cases[] = {
        {true, DROP_NONE, false, false},   {false, DROP_NONE, true, false}, {true, DROP_COMMON, false, true},
        {false, DROP_STAGE, true, true},
    };
    for (const CASE& t : cases) {
        const SWORDCTRLSTATES s = SwordCtrlStates(t.bUser, t.nPalette);
        EXPECT_EQ(s.bFaction, t.bFaction) << t.bUser << " " << t.nPalette;
        EXPECT_EQ(s.bDropItem, t.bItem) << t.bUser << " " << t.nPalette;
    }
}

// A new sword gets a fresh record in place of any it held, with the record defaults and the sword's
// own values; the time is left to the sword type.
TEST(SwordRulesTest, ANewSwordHasAFreshRecordWithTheSwordsValues)
{
    cEdCommand c;
    c.m_nKind = CMD_SWORD;
    c.m_nTime = 77;
    c.NewShot();
    c.m_spShot->m_nMoveType = 5;
    c.m_spShot->m_nDropItem = 9;
    const cEdShot* lpOld = c.m_spShot.get();
    SetNewSwordDefaults(c);
    ASSERT_TRUE(c.m_spShot);
    EXPECT_NE(c.m_spShot.get(), lpOld);
    const cEdShot& s = *c.m_spShot;
    EXPECT_EQ(s.m_nMoveType, 0) << "type row 0";
    EXPECT_EQ(s.m_nDropItem, 0);
    EXPECT_EQ(s.m_bUserFaction, 1);
    EXPECT_EQ(s.m_nScale, 1);
    EXPECT_EQ(s.m_bPassBlocks, 1);
    EXPECT_EQ(s.m_bPassCharas, 1);
    EXPECT_EQ(s.m_bVanishOnShot, 0);
    EXPECT_EQ(s.m_nPower, 10);
    EXPECT_EQ(s.m_nZ, 3);
    EXPECT_EQ(s.m_nEffect, 1);
    EXPECT_EQ(c.m_nAnime, 1);
    EXPECT_EQ(c.m_nSound, 1);
    EXPECT_EQ(c.m_nTime, 77) << "the time comes from the sword type";
}

// A combo with no row selected reads below its first value (-1 for the palette, 0 for the entry).
TEST(SwordRulesTest, OkKeepsTheStoredItemWhereNoRowStandsForIt)
{
    struct CASE {
        const char* lpWhat;
        DROPCHOICE read, stored, expected;
        int32_t nListed;
    };
    const CASE cases[] = {
        {"a common entry picked", {DROP_COMMON, 4}, {DROP_STAGE, 2}, {DROP_COMMON, 4}, DROP_COMMON},
        {"\"なし\" keeps the entry number", {DROP_NONE, 0}, {DROP_COMMON, 7}, {DROP_NONE, 7}, DROP_NONE},
        {"\"なし\" with a leftover row", {DROP_NONE, 3}, {DROP_NONE, 7}, {DROP_NONE, 7}, DROP_NONE},
        {"an unoffered palette stays", {-1, 7}, {DROP_STAGE, 7}, {DROP_STAGE, 7}, DROP_STAGE},
        {"its entry may be picked", {-1, 5}, {DROP_STAGE, 7}, {DROP_STAGE, 5}, DROP_STAGE},
        {"an entry beyond the list stays", {DROP_COMMON, 0}, {DROP_COMMON, 50}, {DROP_COMMON, 50}, DROP_COMMON},
    };
    for (const CASE& t : cases) {
        EXPECT_EQ(DropChoiceOnOk(t.read, t.stored), t.expected) << t.lpWhat;
        EXPECT_EQ(DropListPalette(t.read.nPalette, t.stored.nPalette), t.nListed) << t.lpWhat;
    }
}

}  // namespace
