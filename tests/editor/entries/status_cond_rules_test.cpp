// The status condition dialogs' rules over control values: enable states and variable lists of
// the status dialog, the comparison range by the left item, and the status 2 dialog's lists.
#include "editor/entries/status_cond_rules.h"

#include "model/flow/vocabulary.h"
#include "model/stage/stage_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// Left: type, subject, item, scope; right: type, subject, item, scope.
STATUSCONDSTATE State(int32_t nLT, int32_t nLS, int32_t nLI, int32_t nLV, int32_t nRT, int32_t nRS = 0,
                      int32_t nRI = 1, int32_t nRV = 0)
{
    return {nLT, nLS, nLI, nLV, nRT, nRS, nRI, nRV};
}

std::vector<uint16_t> EnabledIds(const STATUSCONDVIEW& view)
{
    std::vector<uint16_t> v;
    for (const CTRLENABLE& ctrl : view.vCtrls)
        if (ctrl.bEnable) v.push_back(ctrl.nId);
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// Each side enables the controls of its kind only; the variable combos list what their side needs.
TEST(StatusCondRules, EnabledControlsAndVariableListsFollowTheKinds)
{
    struct Case {
        const char* lpName;
        STATUSCONDSTATE state;
        std::vector<uint16_t> vEnabled;
        int32_t nLeftVars, nRightVars;
    };
    const std::vector<uint16_t> always = {IDC_SCOND_LEFT_TYPE, IDC_SCOND_RIGHT_TYPE, IDC_SCOND_COMPARE};
    const Case cases[] = {
        {"HP with a constant", State(0, 0, 1, 0, 0), {1400, 1401, 1403}, SCOND_VARS_NONE, SCOND_VARS_NONE},
        {"own character variable, random", State(0, 1, 0, 0, 1), {1400, 1401, 1402, 1048, 1054},
         SCOND_VARS_CHARA, SCOND_VARS_NONE},
        {"system time keeps 1402 off", State(0, 2, 0, 0, 0), {1400, 1401, 1403}, SCOND_VARS_NONE,
         SCOND_VARS_NONE},
        {"common variable, right status", State(1, 0, 0, 0, 2, 0, 3), {11176, 1402, 1405, 11178, 1176},
         SCOND_VARS_COMMON, SCOND_VARS_NONE},
        {"stage variable, right character variable", State(1, 0, 0, 1, 2, 1, 0),
         {11176, 1402, 1405, 11178, 1176, 1051}, SCOND_VARS_STAGE, SCOND_VARS_CHARA},
        {"right system item 0 lists nothing", State(0, 0, 1, 0, 2, 2, 0), {1400, 1401, 11178, 1176},
         SCOND_VARS_NONE, SCOND_VARS_NONE},
        {"right stage variable", State(0, 0, 1, 0, 3, 0, 0, 1), {1400, 1401, 11179, 1051, 1052}, SCOND_VARS_NONE,
         SCOND_VARS_STAGE},
        {"right common variable", State(0, 0, 1, 0, 3, 0, 0, 0), {1400, 1401, 11179, 1051, 1052}, SCOND_VARS_NONE,
         SCOND_VARS_COMMON},
        {"right kind from no table", State(0, 0, 1, 0, 9), {1400, 1401}, SCOND_VARS_NONE, SCOND_VARS_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lpName);
        const STATUSCONDVIEW view = StatusCondView(c.state);
        std::vector<uint16_t> want = c.vEnabled;
        want.insert(want.end(), always.begin(), always.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(EnabledIds(view), want);
        EXPECT_EQ(view.nLeftVars, c.nLeftVars);
        EXPECT_EQ(view.nRightVars, c.nRightVars);
        // Every control of both sides has a state, "％で指定" is left to the range rule.
        EXPECT_EQ(view.vCtrls.size(), 16u);
        EXPECT_FALSE(view.IsEnabled(IDC_SCOND_PERCENT));
    }
}

// Ranges and percentages by the left item's row; a system item takes the character row of its
// number; items without a row keep the widest range.
TEST(StatusCondRules, RangeByTheLeftItem)
{
    struct Case {
        int32_t nSubject, nItem;
        STATUSCONDRANGE want;
    };
    const Case cases[] = {
        {0, 0, {-999999, 999999, false}},  // キャラ変数
        {0, 1, {-999999, 999999, true}},   // HP
        {1, 2, {-999999, 999999, true}},   // SP of the target
        {0, 3, {-999999, 999999, false}},  // 最大HP
        {0, 5, {-99, 99, false}},          // キャラID
        {0, 6, {-8, 8, false}},            // Z座標
        {0, 7, {-121, 119, false}},        // マーク番号
        {1, 8, {-40, 40, false}},          // 視界範囲(hbl)
        {0, 10, {-20, 20, false}},         // 体当たりの衝撃
        {0, 13, {-200, 200, false}},       // 止まりやすさ
        {0, 14, {-999999, 999999, false}}, // 獲得スコア
        {2, 0, {-999999, 999999, false}},  // 時間 as キャラ変数
        {2, 1, {-999999, 999999, true}},   // 横スクロール速度 as HP
        {2, 4, {-999999, 999999, false}},  // 残り人数 as 最大SP
        {2, 5, {-999999, 999999, false}},  // no system item 5
        {0, 15, {-999999, 999999, false}}, // no character item 15
        {0, -1, {-999999, 999999, false}},
        {7, 7, {-121, 119, false}},        // a subject from no table counts as a character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nSubject << "/" << c.nItem);
        const STATUSCONDRANGE range = StatusCondRange(c.nSubject, c.nItem);
        EXPECT_EQ(range.nMin, c.want.nMin);
        EXPECT_EQ(range.nMax, c.want.nMax);
        EXPECT_EQ(range.bPercent, c.want.bPercent);
    }
    // The status operation keeps its own range of the mark number.
    EXPECT_EQ(CharaStatusTable[7].nOperandMin, -119);
}

// The range reaches the edits of the right operand kind; a variable left side changes nothing.
TEST(StatusCondRules, RangeRuleReachesTheRightOperandEdits)
{
    struct Case {
        const char* lpName;
        STATUSCONDSTATE state;
        std::vector<uint16_t> vEdits;
        int32_t nPercent, nMin;
    };
    const Case cases[] = {
        {"constant, HP", State(0, 0, 1, 0, 0), {IDC_SCOND_CONST}, SCOND_PERCENT_ON, -999999},
        {"constant, mark", State(0, 0, 7, 0, 0), {IDC_SCOND_CONST}, SCOND_PERCENT_OFF, -121},
        {"random, Z", State(0, 1, 6, 0, 1), {IDC_SCOND_RAND_MIN, IDC_SCOND_RAND_MAX}, SCOND_PERCENT_OFF, -8},
        {"status, SP", State(0, 0, 2, 0, 2), {}, SCOND_PERCENT_ON, -999999},
        {"variable, max HP", State(0, 0, 3, 0, 3), {}, SCOND_PERCENT_OFF, -999999},
        {"unknown item", State(0, 0, 40, 0, 0), {IDC_SCOND_CONST}, SCOND_PERCENT_OFF, -999999},
        {"left variable", State(1, 0, 7, 0, 0), {}, SCOND_PERCENT_KEEP, -999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lpName);
        const STATUSCONDRANGERULE rule = StatusCondRangeRule(c.state);
        EXPECT_EQ(rule.vEdits, c.vEdits);
        EXPECT_EQ(rule.nPercent, c.nPercent);
        EXPECT_EQ(rule.range.nMin, c.nMin);
    }
}

// States by subject, and each state's value names with its first value as the combo's offset.
TEST(StatusCondRules, Status2StatesAndValuesBySubject)
{
    InitScrollTable(ScrollStateTable, ScrollModeNames);
    const STATUS2LIST chara = Status2States(0);
    EXPECT_EQ(chara.nFirst, 1);
    ASSERT_EQ(chara.vNames.size(), 6u);
    EXPECT_EQ(chara.vNames[0], "透明");
    EXPECT_EQ(chara.vNames[5], "オートスクロールとシンクロ");
    EXPECT_EQ(Status2States(1).vNames, chara.vNames);
    const STATUS2LIST sys = Status2States(SCOND_SUBJECT_SYSTEM);
    EXPECT_EQ(sys.nFirst, 0);
    EXPECT_EQ(sys.vNames, (std::vector<std::string>{"横スクロール", "縦スクロール"}));

    struct Case {
        int32_t nSubject, nState;
        size_t nRows;
        int32_t nFirst;
        const char* lpFirst;
        const char* lpLast;
    };
    const Case cases[] = {
        {0, 1, 2, 0, "OFF", "ON"},
        {1, 3, 4, 0, "OFF", "ON (ブロックに当たると即死)"},
        {0, 5, 10, 1, "しない", "×100"},
        {0, 6, 2, 0, "OFF", "ON"},
        {2, 0, 2, 0, "主人公の位置に合わせてスクロール", "オートスクロール"},
        {2, 1, 2, 0, "主人公の位置に合わせてスクロール", "オートスクロール"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nSubject << "/" << c.nState);
        const STATUS2LIST values = Status2Values(c.nSubject, c.nState);
        ASSERT_EQ(values.vNames.size(), c.nRows);
        EXPECT_EQ(values.nFirst, c.nFirst);
        EXPECT_EQ(values.vNames.front(), c.lpFirst);
        EXPECT_EQ(values.vNames.back(), c.lpLast);
    }
    // "巨大化": "しない" is value 1, "×100" value 10.
    const STATUS2LIST giant = Status2Values(0, 5);
    EXPECT_EQ(giant.nFirst + 0, 1);
    EXPECT_EQ(giant.nFirst + static_cast<int32_t>(giant.vNames.size()) - 1, 10);

    // States a subject does not offer (and "消滅", which none offers) have no values.
    for (const auto& sv : {std::pair<int32_t, int32_t>{0, 0}, {0, 7}, {1, -1}, {2, 2}, {2, -1}, {0, 127}}) {
        SCOPED_TRACE(testing::Message() << sv.first << "/" << sv.second);
        const STATUS2LIST values = Status2Values(sv.first, sv.second);
        EXPECT_TRUE(values.vNames.empty());
        EXPECT_EQ(values.nFirst, 0);
    }
}
