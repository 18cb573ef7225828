// Statements that fail: each shows at most one box, sets the error flag, makes RunCode 0, writes
// nothing after the error and starts no gauge.
#include "code_test_fixture.h"

#include <string>

namespace {

const char kNoPartner[] = "\")\"が見つかりません！";
const char kVariable[] = "変数の識別エラー（未定義？）";
const char kStatus[] = "ステータスの識別エラー（未定義？）";
const char kOperator[] = "演算子のエラー（未定義？）";

TEST_F(cCodeTest, ErrorsShowOneBoxAndWriteNothing)
{
    struct CASE {
        const char* lpText;
        const char* lpBox;  // null: no box
    } cases[] = {
        {"C1 = 10 / 0", "0除算が行われました！(C1 = 10 / 0)"},
        {"C1 = 10 % 0", "0除算が行われました！(C1 = 10 % 0)"},
        {"C5 = rand(1)", "関数 rand の引数が不正です！"},
        {"C5 = rand(1,2,3)", "関数 rand の引数が不正です！"},
        {"C5 = rand()", "関数 rand の引数が不正です！"},
        {"hp = ( 1", kNoPartner},
        {"C5 = rand(0,5", kNoPartner},  // the partner is sought before the call is read
        {"C1 = (2 + (3)", kNoPartner},
        {"xx.hp = 1", "オブジェクト \"xx.\" が認識できません！"},
        {".hp = 1", "オブジェクト \".\" が認識できません！"},
        {"tg.xx.hp = 1", "オブジェクト \"xx.\" が認識できません！"},
        {"C999 = 1", kVariable},
        {"C-1 = 1", kVariable},
        {"C1 = S256", kVariable},
        {"C1 = C99999999999", kVariable},
        {"sys.hp = 1", kStatus},
        {"C1 = sys.v1", kStatus},
        {"5 = 3", kOperator},
        {"= 3", kOperator},
        {"C1 = = 3", kOperator},
        {"C1 = 3 +", kOperator},
        {"C1 = 3 * * 2", kOperator},
        {"tg.hp = 1 / 0", "0除算が行われました！(tg.hp = 1 / 0)"},
        // The first error ends the statement, inside a group or an argument too.
        {"C1 = (1 / 0) + (C2 = 4)", "0除算が行われました！(1 / 0)"},
        {"C1 = rand(1 / 0, C2 = 3)", "0除算が行われました！(1 / 0)"},
        {"C1 = rand(C9999, C2 = 3)", kVariable},
        {"C1 = (xx.hp) + (C2 = 3)", "オブジェクト \"xx.\" が認識できません！"},
    };
    for (const CASE& c : cases) {
        m_Hooks.boxes.clear();
        m_vCommon.assign(256, 0);
        m_Chara.m_nHP = 95;
        m_Target.m_nHP = 30;
        m_Chara.m_HPGauge = GAUGE{};
        EXPECT_EQ(Run(c.lpText), 0) << c.lpText;
        EXPECT_EQ(m_Ctx.m_bError, 1) << c.lpText;
        ASSERT_EQ(m_Hooks.boxes.size(), 1u) << c.lpText;
        EXPECT_EQ(m_Hooks.boxes[0].text, c.lpBox) << c.lpText;
        EXPECT_EQ(m_Hooks.boxes[0].caption, "エラー");
        EXPECT_EQ(m_vCommon, cVector<int32_t>(256, 0)) << c.lpText;
        EXPECT_EQ(m_Chara.m_nHP, 95) << c.lpText;
        EXPECT_EQ(m_Target.m_nHP, 30) << c.lpText;
    }
}

TEST_F(cCodeTest, WritesBeforeTheErrorStayWithoutGauge)
{
    struct CASE {
        const char* lpText;
        int32_t nC1, nC2, nHP;
    } cases[] = {
        {"C1 = C2 = 3", 7, 7, 95},              // C1 takes C2, then the number cannot be written
        {"C1 = (C2 = 4) + 1 / 0", 0, 4, 95},
        {"hp = (hp = 50) + 1 / 0", 0, 7, 50},  // HP changed, but no gauge for a failed statement
        {"C1 = (C2 = 1) + (C2 = 1 / 0)", 0, 1, 95},
    };
    for (const CASE& c : cases) {
        m_Hooks.boxes.clear();
        m_vCommon.assign(256, 0);
        m_vCommon[2] = 7;
        m_Chara.m_nHP = 95;
        m_Chara.m_HPGauge = GAUGE{};
        EXPECT_EQ(Run(c.lpText), 0) << c.lpText;
        EXPECT_EQ(m_Hooks.boxes.size(), 1u) << c.lpText;
        EXPECT_EQ(m_vCommon[1], c.nC1) << c.lpText;
        EXPECT_EQ(m_vCommon[2], c.nC2) << c.lpText;
        EXPECT_EQ(m_Chara.m_nHP, c.nHP) << c.lpText;
        EXPECT_EQ(m_Chara.m_HPGauge.nFrames, 0) << c.lpText;
    }
}

TEST_F(cCodeTest, MissingTargetEndsSilently)
{
    m_Ctx.m_lpTarget = nullptr;
    for (const char* lpText : {"tg.hp = 1", "hp = tg.hp + 10", "hp = 1 C1 = tg.v1"}) {
        m_Chara.m_nHP = 95;
        m_Chara.m_HPGauge = GAUGE{};
        EXPECT_EQ(Run(lpText), 0) << lpText;
        EXPECT_EQ(m_Ctx.m_bError, 1) << lpText;
        EXPECT_EQ(m_Chara.m_nHP, 95) << lpText;  // tokens are read before anything is reduced
        EXPECT_EQ(m_Chara.m_HPGauge.nFrames, 0) << lpText;
    }
    EXPECT_TRUE(m_Hooks.boxes.empty());
}

TEST_F(cCodeTest, DebugBoxesStayHiddenWhileTheErrorLogIsOff)
{
    InitErrorLog(0, "");
    for (const char* lpText : {"C999 = 1", "sys.hp = 1", "5 = 3"}) {
        EXPECT_EQ(Run(lpText), 0) << lpText;
        EXPECT_EQ(m_Ctx.m_bError, 1) << lpText;
    }
    EXPECT_TRUE(m_Hooks.boxes.empty());
    // The error flag of one statement does not survive into the next.
    EXPECT_EQ(Run("C1 = 2"), 1);
    EXPECT_EQ(m_Ctx.m_bError, 0);
}

TEST_F(cCodeTest, LimitsOfLengthAndNesting)
{
    // A statement of exactly 1,024 bytes runs.
    std::string text = "C1 = 1";
    while (text.size() + 4 <= CODE_MAX_BYTES) text += " + 1";
    text.resize(CODE_MAX_BYTES, ' ');
    EXPECT_EQ(Run(text), 1);
    EXPECT_EQ(m_vCommon[1], 1 + static_cast<int32_t>((CODE_MAX_BYTES - 6) / 4));
    // One byte more is refused before anything is written.
    m_vCommon[1] = 0;
    EXPECT_EQ(Run(text + " "), 0);
    EXPECT_EQ(m_vCommon[1], 0);
    ASSERT_EQ(m_Hooks.boxes.size(), 1u);
    EXPECT_NE(m_Hooks.boxes[0].text.find("1024"), std::string::npos);

    // 64 nested groups run; 65 are refused.
    const std::string deep = "C1 = " + std::string(CODE_MAX_DEPTH, '(') + "C2 = 5" + std::string(CODE_MAX_DEPTH, ')');
    EXPECT_EQ(Run(deep), 1);
    EXPECT_EQ(m_vCommon[1], 5);
    EXPECT_EQ(m_vCommon[2], 5);
    m_vCommon.assign(256, 0);
    m_Hooks.boxes.clear();
    EXPECT_EQ(Run("C1 = (" + deep + ")"), 0);
    EXPECT_EQ(m_vCommon[1], 0);
    EXPECT_EQ(m_vCommon[2], 0);
    ASSERT_EQ(m_Hooks.boxes.size(), 1u);
    EXPECT_NE(m_Hooks.boxes[0].text.find("64"), std::string::npos);
}

TEST_F(cCodeTest, BoxTextsAreArgumentsNotFormats)
{
    EXPECT_EQ(Run("%s%n%d.hp = 1"), 0);
    ASSERT_EQ(m_Hooks.boxes.size(), 1u);
    EXPECT_EQ(m_Hooks.boxes[0].text, "オブジェクト \"%s%n%d.\" が認識できません！");
    m_Hooks.boxes.clear();
    EXPECT_EQ(Run("C1 = %s%n / 0"), 0);
    ASSERT_EQ(m_Hooks.boxes.size(), 1u);
    EXPECT_EQ(m_Hooks.boxes[0].text, "0除算が行われました！(C1 = %s%n / 0)");
}

}  // namespace
