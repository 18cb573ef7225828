// The check of code-execution statements: the boxes of every statement of the shared table, the
// values the passes compute, the limits, and a verdict that depends on the text alone.
#include "editor/commands/code_check.h"
#include "tests/support/code_statement_table.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> BoxTexts(const cHookRecorder& hooks)
{
    std::vector<std::string> v;
    for (const auto& b : hooks.boxes) v.push_back(b.text);
    return v;
}

TEST(CodeCheck, TableStatementsShowTheirBoxes)
{
    for (const CODESTATEMENT& row : g_CodeStatements) {
        cHookRecorder hooks;
        std::vector<std::string> expected;
        for (const char* const* p = row.lpCheckBoxes; *p; p++) expected.push_back(*p);
        EXPECT_EQ(CheckCode(row.lpText), expected.empty()) << row.lpText;
        EXPECT_EQ(s_bCodeError != 0, !expected.empty()) << row.lpText;
        EXPECT_EQ(BoxTexts(hooks), expected) << row.lpText;
        for (const auto& b : hooks.boxes) EXPECT_EQ(b.caption, "エラー") << row.lpText;
        // The Game's column agrees: what passes runs there (a zero divisor aside), what it refuses
        // by a box is refused here, and a divisor known here to be 0 is refused there.
        const std::string zero = "0除算が行われました！";
        const bool bZeroDivisor = row.lpGameBox && std::string(row.lpGameBox).rfind(zero, 0) == 0;
        bool bZeroDivisorsOnly = !expected.empty();
        for (const std::string& box : expected) bZeroDivisorsOnly = bZeroDivisorsOnly && box.rfind(zero, 0) == 0;
        if (bZeroDivisorsOnly) {
            EXPECT_EQ(row.nGameResult, 0) << row.lpText;
        }
        if (row.lpGameBox && !bZeroDivisor) {
            EXPECT_FALSE(expected.empty()) << row.lpText;
        }
        if (expected.empty()) {
            EXPECT_TRUE(!row.lpGameBox || bZeroDivisor) << row.lpText;
        }
    }
}

TEST(CodeCheck, PassesComputeAsTheGameDoes)
{
    struct CASE {
        const char* lpText;
        int32_t nValue;
    } cases[] = {
        {"2 * 3 + 4 * 5", 26},
        {"10 - 3 - 2", 5},
        {"20 / 3 * 3", 18},
        {"-7 / 2", -3},
        {"-7 % 3", -1},
        {"2147483647 + 1", INT_MIN},
        {"-2147483648 - 1", INT_MAX},
        {"65536 * 65536", 0},
        {"-2147483648 / -1", INT_MIN},
        {"-2147483648 % -1", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"C1 = 1234567", 999999},       // clamped to the variable's range
        {"cid = 150", 99},              // and to a field's
        {"sys.time = -5", 0},
        {"1 2 3", 3},
    };
    for (const CASE& c : cases) {
        cHookRecorder hooks;
        s_bCodeError = 0;
        EXPECT_EQ(EvalCodeTokens(c.lpText), c.nValue) << c.lpText;
        EXPECT_EQ(EvalCodeBrackets((std::string("( ") + c.lpText + " )").c_str()), c.nValue) << c.lpText;
        EXPECT_EQ(s_bCodeError, 0) << c.lpText;
        EXPECT_TRUE(hooks.boxes.empty()) << c.lpText;
    }
}

TEST(CodeCheck, VerdictDependsOnTheTextAlone)
{
    cHookRecorder hooks;
    // A divisor from a draw of rand or the game state is unknown: passes every time, whatever it
    // could be.
    for (int i = 0; i < 200; i++) {
        ASSERT_TRUE(CheckCode("C1 = 10 / rand(0,1)"));
        ASSERT_TRUE(CheckCode("C1 = 10 % ( rand(1,0) * 5 )"));
        ASSERT_TRUE(CheckCode("C1 = 10 / ( tg.v1 - 1 )"));
    }
    EXPECT_TRUE(hooks.boxes.empty());
    // The flag of a failed check does not outlive the next check.
    EXPECT_FALSE(CheckCode("C1 = 1 / 0"));
    EXPECT_EQ(s_bCodeError, 1);
    EXPECT_TRUE(CheckCode("C1 = 1"));
    EXPECT_EQ(s_bCodeError, 0);
}

TEST(CodeCheck, LimitsOfLengthAndNestingAreTheGames)
{
    cHookRecorder hooks;
    std::string text = "C1 = 1";
    while (text.size() + 4 <= CODE_MAX_BYTES) text += " + 1";
    text.resize(CODE_MAX_BYTES, ' ');
    EXPECT_TRUE(CheckCode(text.c_str()));
    EXPECT_FALSE(CheckCode((text + " ").c_str()));
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_NE(hooks.boxes[0].text.find("1024"), std::string::npos);

    hooks.boxes.clear();
    const std::string deep = "C1 = " + std::string(CODE_MAX_DEPTH, '(') + "C2 = 5" + std::string(CODE_MAX_DEPTH, ')');
    EXPECT_TRUE(CheckCode(deep.c_str()));
    EXPECT_FALSE(CheckCode(("C1 = (" + deep + ")").c_str()));
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_NE(hooks.boxes[0].text.find("64"), std::string::npos);
}

TEST(CodeCheck, TypedMarkOfUnknownValuesIsRefused)
{
    // The byte the check writes for an unknown value cannot pass for one when typed.
    for (const char* lpText : {"C1 = 5 / \x01", "\x01 = 5", "C1 = \x01"}) {
        cHookRecorder hooks;
        EXPECT_FALSE(CheckCode(lpText)) << lpText;
        EXPECT_EQ(hooks.boxes.size(), 1u) << lpText;
    }
    // The first word holding it ends the check.
    cHookRecorder hooks;
    EXPECT_FALSE(CheckCode("C1 = a\x01 / \x01b"));
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "定数 \"a?\" が認識できません！");
}

}  // namespace
