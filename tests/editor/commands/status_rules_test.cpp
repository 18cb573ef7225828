// The target, status operation, status operation 2 and item acquisition commands without a window:
// the enable rules over what the controls show, the status operation's four separate routines
// (the two variable refreshes, the status change with its remembered row, the enable rules), the
// state refresh, the item lists and note, and the values a new command starts with.
#include "editor/commands/status_rules.h"

#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "model/flow/vocabulary.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "model/stage/stage_tables.h"
#include "tests/editor/commands/cmd_rules_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

STATUSOPVALUES Values(int32_t nLeftKind, int32_t nLeftOwner, int32_t nLeftStatus, int32_t nLeftScope,
                      int32_t nRightKind, int32_t nRightOwner = 0, int32_t nRightStatus = 0, int32_t nRightScope = 0)
{
    STATUSOPVALUES v;
    v.nLeftKind = nLeftKind;
    v.nLeftOwner = nLeftOwner;
    v.nLeftStatus = nLeftStatus;
    v.nLeftScope = nLeftScope;
    v.nRightKind = nRightKind;
    v.nRightOwner = nRightOwner;
    v.nRightStatus = nRightStatus;
    v.nRightScope = nRightScope;
    return v;
}

}  // namespace

// ターゲットの設定: "主人公" and "自分" (and no row) leave only the target kind; "最も近いキャラ" and
// "キャラ(キャラIDで指定)" differ only in the search range; the faction follows "全勢力", the ID
// "対象キャラID".
TEST(StatusRulesTest, TargetEnablesFollowTheTargetKindAndItsChecks)
{
    const uint16_t kChecks[] = {IDC_TARGET_ALL_FACTIONS, IDC_TARGET_BY_ID, IDC_TARGET_NOT_SELF,
                                IDC_TARGET_NOT_INVINCIBLE_HIT, IDC_TARGET_NOT_INVINCIBLE_PASS,
                                IDC_TARGET_NOT_BLOCK_CHARA};
    struct CASE {
        int32_t nWho;
        bool bAll, bById;
        int nRange, nChecks, nFaction, nId;
    };
    const CASE cases[] = {
        {-1, false, true, 0, 0, 0, 0},  {0, false, true, 0, 0, 0, 0}, {1, false, true, 0, 0, 0, 0},
        {2, false, false, 1, 1, 1, 0},  {2, true, false, 1, 1, 0, 0}, {2, false, true, 1, 1, 1, 1},
        {3, true, true, 0, 1, 0, 1},    {3, false, false, 0, 1, 1, 0},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(testing::Message() << t.nWho << " all " << t.bAll << " id " << t.bById);
        MOVECTRLSTATES s;
        TargetRules(t.nWho, t.bAll, t.bById, s);
        EXPECT_EQ(EnabledState(s, IDC_TARGET_RANGE), t.nRange);
        EXPECT_EQ(EnabledState(s, IDC_TARGET_FACTION), t.nFaction);
        EXPECT_EQ(EnabledState(s, IDC_TARGET_ID), t.nId);
        for (uint16_t nId : kChecks) EXPECT_EQ(EnabledState(s, nId), t.nChecks) << nId;
        EXPECT_EQ(EnabledState(s, IDC_TARGET_WHO), -1);
        EXPECT_TRUE(s.sTicked.empty() && s.sCleared.empty());
    }
}

// The variable refreshes: which rows each side's variable combo gets and whether it and its rename
// button are enabled.
TEST(StatusRulesTest, VariableRefreshesChooseTheRowsOfTheirSide)
{
    struct CASE {
        const char* lpName;
        STATUSOPVALUES v;
        bool bLeftCombo, bLeftRename;
        int32_t nLeftRows;
        bool bRightCombo, bRightRename;
        int32_t nRightRows;
    };
    const CASE cases[] = {
        {"self's chara variable, constant", Values(0, 0, 0, 0, 0), true, false, STATUS_VARS_CHARA, false, false,
         STATUS_VARS_KEEP},
        {"target's chara variable", Values(0, 1, 0, 1, 1), true, false, STATUS_VARS_CHARA, false, false,
         STATUS_VARS_KEEP},
        {"system's first value is no variable", Values(0, 2, 0, 0, 2, 2, 0), false, false, STATUS_VARS_KEEP, false,
         false, STATUS_VARS_KEEP},
        {"HP, right status chara variable", Values(0, 0, 1, 0, 2, 1, 0), false, false, STATUS_VARS_KEEP, true, false,
         STATUS_VARS_CHARA},
        {"common variable, right stage variable", Values(1, 0, 0, 0, 3, 0, 0, 1), true, true, STATUS_VARS_COMMON,
         true, true, STATUS_VARS_STAGE},
        {"stage variable, right common variable", Values(1, 2, 5, 1, 3, 0, 0, 0), true, true, STATUS_VARS_STAGE,
         true, true, STATUS_VARS_COMMON},
        {"right status HP", Values(0, 0, 3, 0, 2, 0, 1), false, false, STATUS_VARS_KEEP, false, false,
         STATUS_VARS_KEEP},
        {"no rows chosen", Values(-1, -1, -1, -1, -1, -1, -1, -1), false, false, STATUS_VARS_KEEP, false, false,
         STATUS_VARS_KEEP},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        const VARREFRESH l = LeftVarRefresh(t.v), r = RightVarRefresh(t.v);
        EXPECT_EQ(l.nComboId, IDC_STATUS_LEFT_VAR);
        EXPECT_EQ(l.nRenameId, IDC_STATUS_LEFT_RENAME);
        EXPECT_EQ(r.nComboId, IDC_STATUS_RIGHT_VAR);
        EXPECT_EQ(r.nRenameId, IDC_STATUS_RIGHT_RENAME);
        EXPECT_EQ(l.bCombo, t.bLeftCombo);
        EXPECT_EQ(l.bRename, t.bLeftRename);
        EXPECT_EQ(l.nRows, t.nLeftRows);
        EXPECT_EQ(r.bCombo, t.bRightCombo);
        EXPECT_EQ(r.bRename, t.bRightRename);
        EXPECT_EQ(r.nRows, t.nRightRows);
    }
}

// The enable rules: the left kind's controls, 1399, the right kind's controls and the status rows
// of each side that is a status; they never touch 1175, 1398 or 11180.
TEST(StatusRulesTest, TheEnableRulesFollowBothKindsAndLeaveThePercentControls)
{
    const uint16_t kRight[] = {IDC_STATUS_CONST, IDC_STATUS_RAND_MIN, IDC_STATUS_RAND_MAX, IDC_STATUS_RIGHT_OWNER,
                               IDC_STATUS_RIGHT_ITEM, IDC_STATUS_RIGHT_SCOPE};
    struct CASE {
        STATUSOPVALUES v;
        int nOwnerItem, nScope, nInvincible;
        std::vector<int> right;  // kRight's states
        V leftNames, rightNames;  // empty: kept
    };
    const V chara = TableRows(StatusNameRows(OWNER_SELF));
    const V system = TableRows(StatusNameRows(OWNER_SYSTEM));
    const CASE cases[] = {
        {Values(0, 0, 0, 0, 0), 1, 0, 1, {1, 0, 0, 0, 0, 0}, chara, {}},
        {Values(0, 1, 3, 0, 1), 1, 0, 1, {0, 1, 1, 0, 0, 0}, chara, {}},
        {Values(0, 2, 3, 0, 2, 2, 0), 1, 0, 0, {0, 0, 0, 1, 1, 0}, system, system},
        {Values(1, 0, 0, 1, 2, 1, 4), 0, 1, 0, {0, 0, 0, 1, 1, 0}, {}, chara},
        {Values(1, 0, 0, 0, 3), 0, 1, 0, {0, 0, 0, 0, 0, 1}, {}, {}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(&t - cases);
        const STATUSOPVIEW view = StatusOpView(t.v);
        EXPECT_EQ(EnabledState(view.s, IDC_STATUS_LEFT_OWNER), t.nOwnerItem);
        EXPECT_EQ(EnabledState(view.s, IDC_STATUS_LEFT_ITEM), t.nOwnerItem);
        EXPECT_EQ(EnabledState(view.s, IDC_STATUS_LEFT_SCOPE), t.nScope);
        EXPECT_EQ(EnabledState(view.s, IDC_STATUS_INVINCIBLE_OFF), t.nInvincible);
        for (size_t i = 0; i < std::size(kRight); i++) EXPECT_EQ(EnabledState(view.s, kRight[i]), t.right[i]) << kRight[i];
        for (uint16_t nId : {IDC_STATUS_PERCENT, IDC_STATUS_BAR, IDC_STATUS_PERCENT_MODE})
            EXPECT_EQ(EnabledState(view.s, nId), -1) << nId;
        EXPECT_EQ(view.lpLeftNames ? TableRows(view.lpLeftNames) : V{}, t.leftNames);
        EXPECT_EQ(view.lpRightNames ? TableRows(view.lpRightNames) : V{}, t.rightNames);
        // The variable refreshes are the same routines the status change runs.
        EXPECT_EQ(view.left.nRows, LeftVarRefresh(t.v).nRows);
        EXPECT_EQ(view.right.nRows, RightVarRefresh(t.v).nRows);
    }
    EXPECT_EQ(system, (V{"時間", "横スクロール速度", "縦スクロール速度", "スコア", "残り人数"}));
    ASSERT_EQ(chara.size(), 15u);
    EXPECT_EQ(chara[5], "キャラID");
    EXPECT_EQ(TableRows(StatusNameRows(-1)), chara);
}

// The left status change: the operand range of the character status of the row (for "システム"
// by the same index) on the edits of the right kind, the percentage controls by the row and owner,
// and nothing but 1398 and 11180 with a variable on the left.
TEST(StatusRulesTest, TheLeftStatusChangeSetsRangesAndThePercentControls)
{
    struct CASE {
        const char* lpName;
        STATUSOPVALUES v;
        std::vector<uint16_t> ranged;
        int32_t nMin, nMax;
        int nPercent, nBar, nMode;
        bool bRefresh;
    };
    const CASE cases[] = {
        {"self's chara variable, constant", Values(0, 0, 0, 0, 0), {IDC_STATUS_CONST}, -999999, 999999, 1, 0, 0, true},
        {"self's HP", Values(0, 0, 1, 0, 0), {IDC_STATUS_CONST}, -999999, 999999, 0, 1, 1, true},
        {"target's SP, random", Values(0, 1, 2, 0, 1), {IDC_STATUS_RAND_MIN, IDC_STATUS_RAND_MAX}, -999999, 999999, 0,
         1, 1, true},
        {"chara ID, constant", Values(0, 0, 5, 0, 0), {IDC_STATUS_CONST}, -99, 99, 0, 0, 0, true},
        {"Z, random", Values(0, 1, 6, 0, 1), {IDC_STATUS_RAND_MIN, IDC_STATUS_RAND_MAX}, -8, 8, 0, 0, 0, true},
        {"sight, right status takes no range", Values(0, 0, 8, 0, 2), {}, -40, 40, 1, 0, 0, true},
        {"system row 1 is not SP", Values(0, 2, 1, 0, 0), {IDC_STATUS_CONST}, -999999, 999999, 1, 0, 0, true},
        {"system row 4 ranges as 最大SP", Values(0, 2, 4, 0, 0), {IDC_STATUS_CONST}, -999999, 999999, 1, 0, 0, true},
        {"mark number", Values(0, 0, 7, 0, 0), {IDC_STATUS_CONST}, -119, 119, 0, 0, 0, true},
        {"no row", Values(0, 0, -1, 0, 0), {}, STATUS_OPERAND_MIN, STATUS_OPERAND_MAX, 0, 0, 0, true},
        {"left variable", Values(1, 0, 5, 0, 0), {}, STATUS_OPERAND_MIN, STATUS_OPERAND_MAX, -1, 0, 0, false},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        int32_t nRemembered = 3;
        const STATUSCHANGE ch = LeftStatusChange(t.v, true, nRemembered);
        EXPECT_EQ(ch.vRanged, t.ranged);
        if (!t.ranged.empty()) {
            EXPECT_EQ(ch.nMin, t.nMin);
            EXPECT_EQ(ch.nMax, t.nMax);
        }
        EXPECT_EQ(EnabledState(ch.s, IDC_STATUS_PERCENT), t.nPercent);
        EXPECT_EQ(EnabledState(ch.s, IDC_STATUS_BAR), t.nBar);
        EXPECT_EQ(EnabledState(ch.s, IDC_STATUS_PERCENT_MODE), t.nMode);
        EXPECT_EQ(ch.s.mEnabled.size(), t.nPercent < 0 ? 2u : 3u) << "only the three percentage controls";
        EXPECT_EQ(ch.bLeftRefresh, t.bRefresh);
        EXPECT_FALSE(ch.bRightRefresh);
        // A variable on the left neither compares nor remembers.
        EXPECT_EQ(nRemembered, t.bRefresh ? t.v.nLeftStatus : 3);
    }
}

// The remembered row: nothing before the set-up; afterwards the first change only remembers, a
// change to another row re-validates, the same row again does not. One value across dialogs.
TEST(StatusRulesTest, TheRememberedRowDecidesTheRevalidation)
{
    struct STEP {
        int32_t nRow;
        bool bSetUp;
        bool bRevalidate;
        int32_t nAfter;
    };
    const STEP steps[] = {
        {5, false, false, STATUS_ROW_NONE},  // a dialog's set-up
        {5, true, false, 5},                 // first choice in the run
        {5, true, false, 5},                 // the same again
        {1, true, true, 1},                  // another status
        {0, false, false, 1},                // the next dialog's set-up
        {5, true, true, 5},                  // compared with the previous dialog's row
    };
    int32_t nRemembered = STATUS_ROW_NONE;
    for (const STEP& t : steps) {
        SCOPED_TRACE(&t - steps);
        const STATUSCHANGE ch = LeftStatusChange(Values(0, 0, t.nRow, 0, 0), t.bSetUp, nRemembered);
        EXPECT_EQ(ch.bRevalidate, t.bRevalidate);
        EXPECT_EQ(nRemembered, t.nAfter);
    }
}

// The right status change runs only the right variable refresh, and only for a right status.
TEST(StatusRulesTest, TheRightStatusChangeOnlyRefreshesTheRightVariable)
{
    for (int32_t nRightKind : {-1, 0, 1, 2, 3}) {
        const STATUSCHANGE ch = RightStatusChange(Values(0, 0, 1, 0, nRightKind, 0, 0));
        EXPECT_EQ(ch.bRightRefresh, nRightKind == OPERAND_STATUS) << nRightKind;
        EXPECT_FALSE(ch.bLeftRefresh);
        EXPECT_TRUE(ch.s.mEnabled.empty());
        EXPECT_TRUE(ch.vRanged.empty());
        EXPECT_FALSE(ch.bRevalidate);
    }
}

// ステータスの操作2: the states by owner, each state's value rows with the value of row 0, a
// stored value below it raised to it.
TEST(StatusRulesTest, TheStateRefreshGivesValueRowsAndRaisesTheValue)
{
    InitScrollTable(ScrollStateTable, ScrollModeNames);
    const V chara = Status2StateRows(OWNER_SELF);
    ASSERT_EQ(chara.size(), 7u);
    EXPECT_EQ(chara[0], "消滅");
    EXPECT_EQ(chara[5], "巨大化");
    EXPECT_EQ(Status2StateRows(OWNER_TARGET), chara);
    EXPECT_EQ(Status2StateRows(OWNER_SYSTEM), (V{"横スクロール", "縦スクロール"}));
    struct CASE {
        int32_t nOwner, nState, nValue;
        size_t nRows;
        const char* lpFirstRow;
        const char* lpLastRow;
        int32_t nFirst, nRaised;
    };
    const CASE cases[] = {
        {OWNER_SELF, 5, 0, 10, "しない", "×100", 1, 1},
        {OWNER_TARGET, 5, 7, 10, "しない", "×100", 1, 7},
        {OWNER_SELF, 0, 0, 1, "ON", "ON", 0, 0},
        {OWNER_SELF, 3, 2, 4, "OFF", "ON (ブロックに当たると即死)", 0, 2},
        {OWNER_SYSTEM, 1, 1, 2, "主人公の位置に合わせてスクロール", "オートスクロール", 0, 1},
        {OWNER_SYSTEM, 5, -3, 0, "", "", 0, -3},
        {OWNER_SELF, -1, 4, 0, "", "", 0, 4},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(testing::Message() << t.nOwner << "/" << t.nState);
        const STATUS2REFRESH r = Status2Refresh(t.nOwner, t.nState, t.nValue);
        ASSERT_EQ(r.vRows.size(), t.nRows);
        if (t.nRows) {
            EXPECT_EQ(r.vRows.front(), t.lpFirstRow);
            EXPECT_EQ(r.vRows.back(), t.lpLastRow);
        }
        EXPECT_EQ(r.nFirst, t.nFirst);
        EXPECT_EQ(r.nValue, t.nRaised);
    }
}

// アイテムの取得: the sources by open-from mode, the entry rows of the chosen palette, and the note
// for commands of flows only.
TEST(StatusRulesTest, ItemAcquisitionOffersItsPalettesAndShowsItsNoteForFlows)
{
    for (int32_t nMode : {0, 1, 2, 3}) {
        const V rows = TableRows(ItemGetSourceRows(nMode));
        EXPECT_EQ(rows, nMode == 2 ? V{"コモンパレット"} : (V{"コモンパレット", "ステージパレット"})) << nMode;
    }
    cEdPalette common;
    cEdStage stage;
    common.m_vItem.resize(3);
    common.m_vItem[1].m_strName = "薬";
    common.m_vItem[2].m_strName = "剣";
    stage.m_vPalItem.resize(2);
    stage.m_vPalItem[1].m_strName = "鍵";
    V rows{"stale"};
    ItemGetEntryRows(rows, 0, common, stage);
    EXPECT_EQ(rows, (V{"001 薬", "002 剣"}));
    ItemGetEntryRows(rows, 1, common, stage);
    EXPECT_EQ(rows, (V{"001 鍵"}));
    ItemGetEntryRows(rows, -1, common, stage);
    EXPECT_TRUE(rows.empty());
    struct CASE {
        bool bChara, bItem, bFlowPage, bShown;
    };
    const CASE cases[] = {
        {false, false, false, false}, {true, false, false, true},  {false, true, false, false},
        {false, true, true, true},    {false, false, true, false}, {true, true, false, true},
    };
    for (const CASE& t : cases)
        EXPECT_EQ(ItemGetNoteShown(t.bChara, t.bItem, t.bFlowPage), t.bShown)
            << t.bChara << t.bItem << t.bFlowPage;
}

// The values a new command of each kind starts with, as a character and as an item command: time
// 0, parallel, and the kind's parameters over whatever the command held.
TEST(StatusRulesTest, NewCommandsStartWithTheirDefaults)
{
    struct CASE {
        int8_t nCharaKind, nItemKind;
        void (*pfnDefaults)(cEdCommand&);
        std::vector<int32_t> params;
    };
    const CASE cases[] = {
        {CMD_TARGET, 6, SetNewTargetDefaults, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
        {CMD_STATUS, 7, SetNewStatusDefaults, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
        {CMD_STATUS2, 8, SetNewStatus2Defaults, {0, 0, 0}},
        {CMD_GET_ITEM, 9, SetNewItemGetDefaults, {0, 1}},
    };
    for (const CASE& t : cases) {
        for (int8_t nOwner : {int8_t(CMD_OWNER_CHARA), int8_t(CMD_OWNER_ITEM)}) {
            SCOPED_TRACE(testing::Message() << int(t.nCharaKind) << " owner " << int(nOwner));
            cEdCommand c;
            c.m_nOwner = nOwner;
            c.m_nKind = nOwner == CMD_OWNER_ITEM ? t.nItemKind : t.nCharaKind;
            c.m_nTime = 30;
            c.m_bParallel = 0;
            c.m_ParamList.resize(c.KindParamCount(), -7);
            ASSERT_EQ(c.m_ParamList.Count(), static_cast<int32_t>(t.params.size()));
            t.pfnDefaults(c);
            EXPECT_EQ(Params(c), t.params);
            EXPECT_EQ(c.m_nTime, 0);
            EXPECT_EQ(c.m_bParallel, 1);
        }
    }
}
