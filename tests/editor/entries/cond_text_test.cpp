// The one-line texts of conditions in the condition lists.
#include "editor/entries/cond_text.h"

#include "editor/commands/text_context.h"
#include "model/flow/vocabulary.h"
#include "model/stage/stage_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A condition built field by field, named by what the condition editors show.
class cCond {
public:
    explicit cCond(int32_t nKind) { m_Cond.m_nKind = static_cast<int8_t>(nKind); }
    cCond& Var(int32_t nVar)
    {
        m_Cond.m_nVar = static_cast<int16_t>(nVar);
        return *this;
    }
    cCond& Value(int32_t nValue)
    {
        m_Cond.m_nValue = nValue;
        return *this;
    }
    cCond& Compare(int32_t nCompare)
    {
        m_Cond.m_nCompare = static_cast<int8_t>(nCompare);
        return *this;
    }
    // Left side: a status of a subject (status item 0 reads the character variable of Var).
    cCond& LeftStatus(int32_t nSubject, int32_t nItem)
    {
        m_Cond.m_nLeftType = 0;
        m_Cond.m_nLeftTarget = static_cast<int8_t>(nSubject);
        m_Cond.m_nLeftItem = static_cast<int8_t>(nItem);
        return *this;
    }
    cCond& LeftVar(int32_t nScope, int32_t nVar)
    {
        m_Cond.m_nLeftType = 1;
        m_Cond.m_nLeftScope = static_cast<int8_t>(nScope);
        return Var(nVar);
    }
    cCond& LeftType(int32_t nType)
    {
        m_Cond.m_nLeftType = static_cast<int8_t>(nType);
        return *this;
    }
    cCond& RightConst(int32_t nValue)
    {
        m_Cond.m_nRightType = OPERAND_CONST;
        return Value(nValue);
    }
    cCond& RightRandom(int32_t nMin, int32_t nMax)
    {
        m_Cond.m_nRightType = OPERAND_RANDOM;
        m_Cond.m_nRandMin = nMin;
        m_Cond.m_nRandMax = nMax;
        return *this;
    }
    cCond& RightStatus(int32_t nSubject, int32_t nItem, int32_t nCharaVar = 0)
    {
        m_Cond.m_nRightType = OPERAND_STATUS;
        m_Cond.m_nRightTarget = static_cast<int8_t>(nSubject);
        m_Cond.m_nRightItem = static_cast<int8_t>(nItem);
        m_Cond.m_nRightVar = static_cast<int16_t>(nCharaVar);
        return *this;
    }
    cCond& RightVar(int32_t nScope, int32_t nVar)
    {
        m_Cond.m_nRightType = OPERAND_VAR;
        m_Cond.m_nRightScope = static_cast<int8_t>(nScope);
        m_Cond.m_nRightVar = static_cast<int16_t>(nVar);
        return *this;
    }
    cCond& RightType(int32_t nType)
    {
        m_Cond.m_nRightType = static_cast<int8_t>(nType);
        return *this;
    }
    cCond& Percent()
    {
        m_Cond.m_bPercent = 1;
        return *this;
    }
    // Status 2 and 3: the state (and the state's value).
    cCond& State(int32_t nSubject, int32_t nState, int32_t nValue = 0)
    {
        m_Cond.m_nLeftTarget = static_cast<int8_t>(nSubject);
        m_Cond.m_nLeftItem = static_cast<int8_t>(nState);
        return Var(nValue);
    }
    cCond& Direction(int32_t nDirection)
    {
        m_Cond.m_nDirection = static_cast<int8_t>(nDirection);
        return *this;
    }
    operator const cEdCondition&() const { return m_Cond; }

private:
    cEdCondition m_Cond;
};

std::vector<cEdGValInfo> Names(const std::vector<const char*>& vNames)
{
    std::vector<cEdGValInfo> vList(vNames.size());
    for (size_t i = 0; i < vNames.size(); i++) vList[i].m_strName = vNames[i];
    return vList;
}

// Project data of the test's own: common variables 0 to 7 (5 is "A"), stage variables 0 to 3 (2 is
// "B"); the scroll states filled as at the Editor's start-up.
class CondTextTest : public ::testing::Test {
protected:
    CondTextTest()
    {
        m_vCommonNames = Names({"", "", "", "速さ", "", "A", "", "最後"});
        m_Stage.m_vGValInfo = Names({"", "", "B", "C"});
        InitScrollTable(ScrollStateTable, ScrollModeNames);
    }

    static std::string Text(const cEdCondition& cond, const char* lpSubject0 = "自分")
    {
        std::string strText = "old text";
        FormatConditionText(strText, cond, lpSubject0);
        return strText;
    }

    struct CASE {
        cCond cond;
        const char* lpText;
    };
    static void Check(const std::vector<CASE>& vCases, const char* lpSubject0 = "自分")
    {
        for (size_t i = 0; i < vCases.size(); i++)
            EXPECT_EQ(Text(vCases[i].cond, lpSubject0), vCases[i].lpText) << "case " << i;
    }

    cEdDatabase m_Database;
    cEdPalette m_Palette;
    cEdStage m_Stage;
    cVector<cEdGValInfo> m_vCommonNames;
    cFlowTextScope m_Scope{FLOWTEXTCONTEXT{&m_Database, &m_Palette, &m_Stage, &m_vCommonNames}};
};

TEST_F(CondTextTest, ListExamples)
{
    Check({
        {cCond(COND_COMMON_VAR).Var(5).Value(10).Compare(2), "コモン変数条件 ： 「005 A」 が 10 以上"},
        {cCond(COND_STATUS).LeftStatus(1, 1).RightRandom(1, 5).Percent().Compare(2),
         "ステータス条件 ： ターゲット の HP が 1～5% 以上"},
        // "巨大化" counts its values from 1.
        {cCond(COND_STATUS2).State(0, 5, 1), "ステータス条件2 ： 自分 の 巨大化 が しない である"},
        {cCond(COND_STATUS2).State(0, 5, 10), "ステータス条件2 ： 自分 の 巨大化 が ×100 である"},
        {cCond(COND_DISTANCE).Direction(1).Value(10).Compare(0), "距離条件 ： 前 10 以内"},
        {cCond(COND_NONE).Var(5).Value(10).Compare(2), ""},
    });
    EXPECT_EQ(Text(cCond(COND_STATE).State(0, 1).Compare(0), "主人公"), "ステータス条件3 ： 主人公 が 右向き なら");
}

TEST_F(CondTextTest, VariableKinds)
{
    Check({
        {cCond(COND_COMMON_VAR).Var(3).Value(-999999).Compare(0), "コモン変数条件 ： 「003 速さ」 が -999999 である"},
        {cCond(COND_COMMON_VAR).Var(7).Value(0).Compare(1), "コモン変数条件 ： 「007 最後」 が 0 でない"},
        // A stage variable reads the open stage's names, not the common ones.
        {cCond(COND_STAGE_VAR).Var(2).Value(-3).Compare(5), "ステージ変数条件 ： 「002 B」 が -3 より下"},
        {cCond(COND_STAGE_VAR).Var(5).Value(4).Compare(4), "ステージ変数条件 ： 「005 」 が 4 より上"},
        {cCond(COND_CHARA_VAR).Var(1).Value(3).Compare(3), "キャラ変数条件 ： キャラ変数 「1 キャラ変数-1」が 3 以下"},
        {cCond(COND_CHARA_VAR).Var(8).Value(100).Compare(1), "キャラ変数条件 ： キャラ変数 「8 キャラ変数-8」が 100 でない"},
    });
}

TEST_F(CondTextTest, StatusSides)
{
    Check({
        // Left: a status, a character variable, a system value, a variable.
        {cCond(COND_STATUS).LeftStatus(0, 3).RightConst(50).Compare(3), "ステータス条件 ： 自分 の 最大HP が 50 以下"},
        {cCond(COND_STATUS).LeftStatus(0, 0).Var(3).RightConst(7).Compare(0),
         "ステータス条件 ： 自分 の 「3 キャラ変数-3」 が 7 である"},
        {cCond(COND_STATUS).LeftStatus(2, 3).RightStatus(1, 14).Compare(4),
         "ステータス条件 ： スコア が ターゲット の 獲得スコア より上"},
        // A variable on the left is followed by "が" without a blank, a status by " が".
        {cCond(COND_STATUS).LeftVar(0, 5).RightVar(1, 2).Compare(0), "ステータス条件 ： 「005 A」が 「002 B」 である"},
        {cCond(COND_STATUS).LeftVar(1, 3).RightConst(-2).Compare(5), "ステータス条件 ： 「003 C」が -2 より下"},
        // Right: a random range, a character variable, a system value, a common variable.
        {cCond(COND_STATUS).LeftStatus(1, 2).RightRandom(-5, 5).Compare(1), "ステータス条件 ： ターゲット の SP が -5～5 でない"},
        {cCond(COND_STATUS).LeftStatus(0, 1).RightStatus(0, 0, 2).Compare(2),
         "ステータス条件 ： 自分 の HP が 自分 の 「2 キャラ変数-2」 以上"},
        {cCond(COND_STATUS).LeftStatus(1, 13).RightStatus(2, 0).Compare(3),
         "ステータス条件 ： ターゲット の 止まりやすさ が 時間 以下"},
        {cCond(COND_STATUS).LeftStatus(2, 4).RightVar(0, 3).Compare(0), "ステータス条件 ： 残り人数 が 「003 速さ」 である"},
        // The percent sign follows whatever the right side is.
        {cCond(COND_STATUS).LeftStatus(0, 1).RightConst(30).Percent().Compare(3), "ステータス条件 ： 自分 の HP が 30% 以下"},
    });
}

TEST_F(CondTextTest, StatesAndDistances)
{
    Check({
        {cCond(COND_STATUS2).State(1, 3, 2).Compare(1), "ステータス条件2 ： ターゲット の 飛行 が ON (ブロックに当たる) でない"},
        {cCond(COND_STATUS2).State(0, 1, 0), "ステータス条件2 ： 自分 の 透明 が OFF である"},
        {cCond(COND_STATUS2).State(2, 1, 1), "ステータス条件2 ： 縦スクロール が オートスクロール である"},
        {cCond(COND_STATUS2).State(2, 0, 0).Compare(1), "ステータス条件2 ： 横スクロール が 主人公の位置に合わせてスクロール でない"},
        {cCond(COND_STATE).State(1, 2).Compare(1), "ステータス条件3 ： ターゲット が ブロックに乗っている(ブロックキャラも含む) でないなら"},
        {cCond(COND_STATE).State(0, 3), "ステータス条件3 ： 自分 が 画面内にいる なら"},
        {cCond(COND_DISTANCE).Direction(6).Value(40).Compare(1), "距離条件 ： 円 40 外"},
        {cCond(COND_DISTANCE).Direction(0).Value(0), "距離条件 ： 横 0 以内"},
        {cCond(COND_DISTANCE).Direction(5).Value(3), "距離条件 ： 後Y 3 以内"},
    });
}

TEST_F(CondTextTest, SubjectRowZeroIsTheCallers)
{
    const cCond status = cCond(COND_STATUS).LeftStatus(0, 1).RightStatus(0, 2).Compare(2);
    const cCond state2 = cCond(COND_STATUS2).State(0, 2, 1);
    EXPECT_EQ(Text(status, "主人公"), "ステータス条件 ： 主人公 の HP が 主人公 の SP 以上");
    EXPECT_EQ(Text(state2, "主人公"), "ステータス条件2 ： 主人公 の 向き固定 が ON である");
    EXPECT_EQ(Text(status, nullptr), "ステータス条件 ：  の HP が  の SP 以上");

    // The list rows: the character lists say "自分", the block and item lists "主人公"; the row
    // number does not matter and the old text goes.
    const cCond cond = cCond(COND_STATE).State(0, 0).Compare(1);
    std::string strText = "old text";
    FormatCharaConditionRow(strText, 7, cond);
    EXPECT_EQ(strText, "ステータス条件3 ： 自分 が 左向き でないなら");
    FormatHeroConditionRow(strText, 0, cond);
    EXPECT_EQ(strText, "ステータス条件3 ： 主人公 が 左向き でないなら");
    FormatCharaConditionRow(strText, 2, cCond(COND_NONE));
    EXPECT_EQ(strText, "");
}

// Files may hold any number: a variable beyond its name list keeps its number with an empty name,
// a choice outside its table is an empty text, and a kind outside the eight an empty row.
TEST_F(CondTextTest, ValuesOutsideTheirListsReadEmpty)
{
    Check({
        // The common names are not padded to the variable count.
        {cCond(COND_COMMON_VAR).Var(8).Value(1), "コモン変数条件 ： 「008 」 が 1 である"},
        {cCond(COND_COMMON_VAR).Var(300).Value(1), "コモン変数条件 ： 「300 」 が 1 である"},
        {cCond(COND_COMMON_VAR).Var(-1).Value(1), "コモン変数条件 ： 「-001 」 が 1 である"},
        {cCond(COND_STATUS).LeftVar(0, 1000).RightVar(1, 99).Compare(0), "ステータス条件 ： 「1000 」が 「099 」 である"},
        // A scope other than the two lists has no names.
        {cCond(COND_STATUS).LeftVar(2, 5).RightVar(-1, 2).Compare(0), "ステータス条件 ： 「005 」が 「002 」 である"},
        // Comparisons, character variables, operand kinds.
        {cCond(COND_COMMON_VAR).Var(5).Value(10).Compare(6), "コモン変数条件 ： 「005 A」 が 10 "},
        {cCond(COND_STAGE_VAR).Var(2).Value(10).Compare(-1), "ステージ変数条件 ： 「002 B」 が 10 "},
        {cCond(COND_CHARA_VAR).Var(0).Value(1), "キャラ変数条件 ： キャラ変数 「」が 1 である"},
        {cCond(COND_CHARA_VAR).Var(9).Value(1), "キャラ変数条件 ： キャラ変数 「」が 1 である"},
        {cCond(COND_STATUS).LeftType(2).RightType(4).Percent().Compare(0), "ステータス条件 ：% である"},
        // Status items, subjects.
        {cCond(COND_STATUS).LeftStatus(0, 15).RightConst(1).Compare(0), "ステータス条件 ： 自分 の  が 1 である"},
        {cCond(COND_STATUS).LeftStatus(2, 5).RightStatus(2, -1).Compare(0), "ステータス条件 ：  が  である"},
        {cCond(COND_STATUS).LeftStatus(3, 1).RightStatus(1, 0, 9).Compare(0), "ステータス条件 ：  の HP が ターゲット の 「」 である"},
        // States and their values.
        {cCond(COND_STATUS2).State(0, 7, 0), "ステータス条件2 ： 自分 の  が  である"},
        {cCond(COND_STATUS2).State(0, 5, 0), "ステータス条件2 ： 自分 の 巨大化 が  である"},
        {cCond(COND_STATUS2).State(0, 5, 11), "ステータス条件2 ： 自分 の 巨大化 が  である"},
        {cCond(COND_STATUS2).State(0, 1, 2), "ステータス条件2 ： 自分 の 透明 が  である"},
        {cCond(COND_STATUS2).State(2, 2, 0), "ステータス条件2 ：  が  である"},
        {cCond(COND_STATUS2).State(2, 1, -1).Compare(9), "ステータス条件2 ： 縦スクロール が  "},
        // "システム" is no subject of the state condition.
        {cCond(COND_STATE).State(2, 0), "ステータス条件3 ：  が 左向き なら"},
        {cCond(COND_STATE).State(1, 4).Compare(2), "ステータス条件3 ： ターゲット が  "},
        {cCond(COND_DISTANCE).Direction(7).Value(5).Compare(2), "距離条件 ：  5 "},
        {cCond(COND_DISTANCE).Direction(-1).Value(5).Compare(-1), "距離条件 ：  5 "},
        // Kinds outside the eight.
        {cCond(COND_KIND_COUNT).Var(5).Value(10), ""},
        {cCond(-1).Var(5).Value(10), ""},
        {cCond(100).Var(5).Value(10), ""},
    });
}

TEST_F(CondTextTest, NamesComeFromTheNamedProjectData)
{
    // Without an open stage the stage variables have no names; the common ones still do.
    FLOWTEXTCONTEXT noStage{&m_Database, &m_Palette, nullptr, &m_vCommonNames};
    {
        cFlowTextScope scope(noStage);
        EXPECT_EQ(Text(cCond(COND_STAGE_VAR).Var(2).Value(1)), "ステージ変数条件 ： 「002 」 が 1 である");
        EXPECT_EQ(Text(cCond(COND_STATUS).LeftVar(0, 5).RightVar(1, 2)), "ステータス条件 ： 「005 A」が 「002 」 である");
    }
    // A renamed variable reads its new name.
    m_vCommonNames[5].m_strName = "体力";
    m_Stage.m_vGValInfo[2].m_strName = "";
    EXPECT_EQ(Text(cCond(COND_STATUS).LeftVar(0, 5).RightVar(1, 2)), "ステータス条件 ： 「005 体力」が 「002 」 である");
}

}  // namespace
