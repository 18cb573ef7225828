// The enabling rules of the character pages and the key-condition dialog.
#include "editor/entries/entry_rules.h"

#include "model/palette/chara.h"
#include "tests/editor/entries/chara_inherit_flags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The last state given for each control (the page applies them in order).
std::map<uint16_t, bool> Final(const CTRLSTATES& vStates)
{
    std::map<uint16_t, bool> states;
    // Assignment through [] replaces an earlier state of the same id, so a control given true and
    // then false ends up as false.
    for (const CTRLSTATE& s : vStates) states[s.nId] = s.bEnable;
    return states;
}

TEST(InheritRowsTest, Page1RowsAreTheFlagsOnTheirBoxes)
{
    // Shared by all rows: insert() reports false for an id already held, so a control listed by
    // two rows fails. Two such rows could give one control opposite states, and the later one
    // would win.
    std::set<uint16_t> locked;
    for (int32_t i = 0; i < CHARA_PAGE1_ROWS; i++) {
        const INHERITROW& row = CharaPage1Rows[i];
        EXPECT_EQ(row.nFlag, i);
        EXPECT_EQ(row.nCheckId, 1024 + i);
        ASSERT_GT(row.nLocked, 0);
        for (int32_t k = 0; k < row.nLocked; k++) EXPECT_TRUE(locked.insert(row.lpLocked[k]).second) << row.lpLocked[k];
    }
    // These 19 ids, each in one row, are also why the locking test below expects 19 final states.
    EXPECT_EQ(locked, (std::set<uint16_t>{1002, 1256, 1257, 1261, 1263, 1044, 1041, 1042, 1043, 1255, 1051, 1052,
                                          1259, 1040, 1046, 1053, 1048, 1050, 1055}));
    EXPECT_EQ(FlowInheritRow.nFlag, 36);
    EXPECT_EQ(FlowInheritRow.nCheckId, 1024);
    EXPECT_EQ(FlowInheritRow.nLocked, 23);
    // A set drops duplicates, so a size equal to nLocked shows that the row lists no control
    // twice.
    const std::set<uint16_t> flow(FlowInheritRow.lpLocked, FlowInheritRow.lpLocked + FlowInheritRow.nLocked);
    EXPECT_EQ(flow.size(), 23u);
    EXPECT_TRUE(flow.count(1082) && flow.count(1095) && flow.count(1433) && flow.count(1097));
    // The row's own check box is not among the controls it locks; otherwise a checked box could
    // not be unchecked again.
    EXPECT_FALSE(flow.count(1024));
}

TEST(InheritRowsTest, CheckedRowsLockAndRowOneStaysLockedForPlacedAndDefault)
{
    // Flags 0 and 4 are set and flag 1 is clear, so a lock on 1256 and 1257 below comes from the
    // mode and not from a flag.
    const cInheritFlags flags = CharaInheritFlags({0, 4});
    for (int32_t nMode = 0; nMode < 4; nMode++) {
        CTRLSTATES v;
        LockInheritRows(v, CharaPage1Rows, CHARA_PAGE1_ROWS, flags, nMode, true);
        auto s = Final(v);
        EXPECT_EQ(s.size(), 19u);
        EXPECT_FALSE(s[1002]);
        EXPECT_FALSE(s[1044]);
        EXPECT_FALSE(s[1051]);
        EXPECT_TRUE(s[1261]);
        EXPECT_TRUE(s[1259]);
        const bool bControlFree = nMode == 1 || nMode == 2;
        EXPECT_EQ(s[1256], bControlFree) << nMode;
        EXPECT_EQ(s[1257], bControlFree) << nMode;
    }
    // The flow page's row has no such exception; a short flag vector reads as clear.
    CTRLSTATES v;
    // Mode 0 is one that locks 1256 and 1257 above; here all 23 states come from flag 36 alone.
    LockInheritRows(v, &FlowInheritRow, 1, CharaInheritFlags({36}), 0, false);
    EXPECT_EQ(v.size(), 23u);
    EXPECT_TRUE(std::none_of(v.begin(), v.end(), [](const CTRLSTATE& s) { return s.bEnable; }));
    v.clear();
    // Nine set flags cover indexes 0 to 8 only, so flag 36 lies past the end and its controls are
    // enabled although every stored flag is 1.
    LockInheritRows(v, &FlowInheritRow, 1, cInheritFlags(9, 1), 0, false);
    EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](const CTRLSTATE& s) { return s.bEnable; }));
}

TEST(InheritRowsTest, ControlRuleOnlyWhereTheFlagIsClear)
{
    // nStates counts what the rule adds: 7 with both flags clear, 1 with flag 4 set, 6 with flag 6
    // set and 0 with both. Flag 4 thus withholds six states and flag 6 one, leaving those controls
    // to the inherit rows.
    struct {
        int32_t nControl;
        cInheritFlags flags;
        size_t nStates;
        bool bAppearance, bClones;
    } cases[] = {
        {0, CharaInheritFlags({}), 7, false, false},
        {1, CharaInheritFlags({}), 7, true, true},
        {0, CharaInheritFlags({4}), 1, false, false},
        {1, CharaInheritFlags({6}), 6, true, true},
        {0, CharaInheritFlags({4, 6}), 0, false, false},
    };
    for (const auto& c : cases) {
        CTRLSTATES v;
        LockByControl(v, c.nControl, c.flags);
        ASSERT_EQ(v.size(), c.nStates);
        auto s = Final(v);
        // Looked up with count() first, because [] on an id without a state would insert it as
        // false and compare that with the expected value.
        if (s.count(1044)) {
            for (uint16_t nId : CharaAppearanceIds) EXPECT_EQ(s[nId], c.bAppearance) << nId;
        }
        if (s.count(1259)) {
            EXPECT_EQ(s[1259], c.bClones);
        }
    }
}

TEST(InheritSourceTest, NoInheritanceClearsAllFlagsAndUnlocks)
{
    for (int32_t nMode : {0, 1}) {
        cEdChara entry;
        entry.m_nInheritSrc = INHERIT_COMMON;
        entry.m_nParent = 2;
        // Every flag starts set, so the zeros expected below come from the change of source; the
        // vector keeps its length.
        entry.m_bbInherit.assign(cEdChara::INHERIT_GROUPS, 1);
        CTRLSTATES v;
        OnInheritSourceChanged(v, entry, INHERIT_NONE, nMode);
        EXPECT_EQ(entry.m_nInheritSrc, INHERIT_NONE);
        EXPECT_EQ(entry.m_bbInherit, cInheritFlags(cEdChara::INHERIT_GROUPS, 0));
        auto s = Final(v);
        EXPECT_FALSE(s[1269]);
        for (uint16_t nId = 1024; nId <= 1032; nId++) EXPECT_FALSE(s[nId]) << nId;
        EXPECT_TRUE(s[1002]);
        EXPECT_TRUE(s[1044]);
        // Clearing the flags does not lift the mode's own lock: 1256 is enabled in mode 1 but
        // stays disabled in mode 0.
        EXPECT_EQ(s[1256], nMode == 1);
    }
}

TEST(InheritSourceTest, PaletteSourceEnablesBoxesButControlBoxForPlacedAndDefault)
{
    for (int32_t nMode = 0; nMode < 4; nMode++) {
        cEdChara entry;
        entry.m_bbInherit = CharaInheritFlags({0, 3});
        CTRLSTATES v;
        OnInheritSourceChanged(v, entry, INHERIT_STAGE, nMode);
        EXPECT_EQ(entry.m_nInheritSrc, INHERIT_STAGE);
        // Choosing a palette keeps the flags already set; only INHERIT_NONE wipes them.
        EXPECT_EQ(entry.m_bbInherit, CharaInheritFlags({0, 3}));
        auto s = Final(v);
        // Ten states fit 1269 and the nine boxes 1024 to 1032; the controls locked by the rows get
        // none here.
        EXPECT_EQ(s.size(), 10u);
        EXPECT_TRUE(s[1269]);
        EXPECT_TRUE(s[1024]);
        EXPECT_TRUE(s[1032]);
        // 1025 is the box of flag 1 (1024 + 1), and it is free in the same modes as 1256 and 1257.
        EXPECT_EQ(s[1025], nMode == 1 || nMode == 2) << nMode;
    }
}

TEST(InheritSourceTest, SourceRowsAndFixedSourceByMode)
{
    auto rows = [](int32_t nMode) {
        std::vector<std::string> v;
        // The name table ends with an empty string, not a null pointer: the loop reads the first
        // character of each entry and stops at a zero.
        for (const char* const* lp = InheritSourceNames(nMode); **lp; lp++) v.push_back(*lp);
        return v;
    };
    EXPECT_EQ(rows(0), (std::vector<std::string>{"継承しない", "コモンパレット", "ステージパレット"}));
    EXPECT_EQ(rows(1), (std::vector<std::string>{"継承しない", "コモンパレット"}));
    EXPECT_EQ(rows(2), std::vector<std::string>{"継承しない"});
    EXPECT_EQ(rows(3), std::vector<std::string>{"継承しない"});
    EXPECT_FALSE(InheritSourceFixed(0));
    EXPECT_FALSE(InheritSourceFixed(1));
    EXPECT_TRUE(InheritSourceFixed(2));
    EXPECT_TRUE(InheritSourceFixed(3));
}

TEST(FlowTimingTest, NoteAndGroupByTiming)
{
    const char* lpDeath = "※実行時間0の並列実行コマンド（P-0）のみ実行可";
    const char* lpStart = "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
    // Only timing 0 leaves the group enabled; the others disable and reset it. A timing without a
    // note gives a single space, not an empty string. When the flows are inherited all three group
    // members are false, even for timing 0.
    struct {
        int32_t nTiming;
        bool bInherit;
        const char* lpNote;
        bool bTouched, bEnabled, bReset;
    } cases[] = {
        {0, false, " ", true, true, false},
        {1, false, " ", true, false, true},
        {3, false, lpDeath, true, false, true},
        {18, false, lpStart, true, false, true},
        {19, false, " ", true, false, true},
        // With the flows inherited the note still follows, the group is left alone.
        {3, true, lpDeath, false, false, false},
        {0, true, " ", false, false, false},
    };
    for (const auto& c : cases) {
        const FLOWTIMINGRULE rule = FlowTimingRule(c.nTiming, c.bInherit);
        EXPECT_STREQ(rule.lpNote, c.lpNote) << c.nTiming;
        EXPECT_EQ(rule.bGroupTouched, c.bTouched) << c.nTiming;
        EXPECT_EQ(rule.bGroupEnabled, c.bEnabled) << c.nTiming;
        EXPECT_EQ(rule.bGroupReset, c.bReset) << c.nTiming;
    }
    EXPECT_FALSE(FlowInheritCheckEnabled(INHERIT_NONE));
    EXPECT_TRUE(FlowInheritCheckEnabled(INHERIT_COMMON));
    EXPECT_TRUE(FlowInheritCheckEnabled(INHERIT_STAGE));
}

TEST(KeyTimesTest, FirstTimeBoundsTheLastAndUnlimitedDisables)
{
    // The first time is cut to 1..999, then the last to the range from that result to 999. So 1000
    // and 3 give 999 and 999, and 10 and 5 give 10 and 10. The order matters, since the last
    // time's lower bound is the first time after cutting. Unlimited keeps both numbers, 4 and 7,
    // and only turns bEnabled off.
    struct {
        int32_t nFirst, nLast;
        bool bUnlimited;
        int32_t nFirstOut, nLastOut, nLastMin;
        bool bEnabled;
    } cases[] = {
        {1, 5, false, 1, 5, 1, true},
        {10, 5, false, 10, 10, 10, true},
        {0, 0, false, 1, 1, 1, true},
        {1000, 3, false, 999, 999, 999, true},
        {-5, 2000, false, 1, 999, 1, true},
        {4, 7, true, 4, 7, 4, false},
    };
    for (const auto& c : cases) {
        const KEYTIMESRULE rule = KeyTimesRule(c.nFirst, c.nLast, c.bUnlimited);
        EXPECT_EQ(rule.nFirst, c.nFirstOut) << c.nFirst;
        EXPECT_EQ(rule.nLast, c.nLastOut) << c.nFirst;
        EXPECT_EQ(rule.nLastMin, c.nLastMin) << c.nFirst;
        EXPECT_EQ(rule.nLastMax, 999);
        EXPECT_EQ(rule.bEnabled, c.bEnabled) << c.nFirst;
    }
}

}  // namespace
