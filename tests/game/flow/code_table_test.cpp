// The statements of the table shared with the Editor's checker, run on the fixed context: each
// runs or is refused with the box the table gives.
#include "code_test_fixture.h"
#include "tests/support/code_statement_table.h"

namespace {

TEST_F(cCodeTest, TableStatementsRunOrAreRefused)
{
    for (const CODESTATEMENT& row : g_CodeStatements) {
        TearDown();
        m_Chara = cCharaBase();
        m_Target = cCharaBase();
        m_Player = cCharaBase();
        m_nTime = 100;
        m_nScore = 500;
        m_nLives = 3;
        m_Hooks.boxes.clear();
        SetUp();
        EXPECT_EQ(Run(row.lpText), row.nGameResult) << row.lpText;
        const std::vector<std::string> expected =
            row.lpGameBox ? std::vector<std::string>{row.lpGameBox} : std::vector<std::string>{};
        EXPECT_EQ(Boxes(), expected) << row.lpText;
    }
}

}  // namespace
