// The condition lists of flows and of the appearance of blocks, characters and items: one
// condition on the three kinds of variables, the two modes of a list, the gate of a flow and the
// owners' once-held marks.
#include "base/log/log.h"
#include "game/play/chara_stock.h"
#include "game/stage/object/conditions.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the condition tests against tables of expected answers, from the single condition through
// whole lists to the four owners that carry a list. The Conditions fixture gives each test zeroed
// common, player 1 and character variables, and sets S1 to 1 and S2 to 0 as a ready-made true and
// false. OwnerConditions builds on it and puts a flow, a block, a character and an item behind the
// same pointers and callbacks, so one loop can run a case on all four. The common variables are
// global, so they are saved before a test and put back after it.
class Conditions : public StageFixture {
protected:
    // The copy is taken in the initialiser list, before the body overwrites the global table;
    // taken any later it would save the zeros.
    Conditions() : m_savedCommon(g_PlayData.m_vVar)
    {
        g_PlayData.m_vVar.assign(256, 0);
        Player1().m_vVars.assign(CHARA_VARIABLES, 0);
        chara.m_vVars.assign(CHARA_VARIABLES, 0);
    }
    // Runs also when an ASSERT leaves a test early, so changed common variables do not reach the
    // next test.
    ~Conditions() override { g_PlayData.m_vVar = m_savedCommon; }

    static cEdCondition Cond(int8_t nKind, int16_t nVar, int8_t nCompare, int32_t nValue)
    {
        cEdCondition c;
        c.m_nKind = nKind;
        c.m_nVar = nVar;
        c.m_nCompare = nCompare;
        c.m_nValue = nValue;
        return c;
    }
    // Stage variable n equals 1: true while S[n] is 1.
    static cEdCondition StageIs1(int16_t n) { return Cond(COND_STAGE_VAR, n, 0, 1); }
    // A stage-variable condition that holds (S1 = 1) or fails (S2 = 0, tested for 1).
    static cEdCondition Truth(bool b) { return b ? StageIs1(1) : StageIs1(2); }

    // Runs after the constructors, derived ones included. Truth() relies on these two values, so a
    // test that needs other stage variables uses other indices, such as S7.
    void SetUp() override
    {
        scene.m_vStageVars[1] = 1;
        scene.m_vStageVars[2] = 0;
    }

    // A different object from Player1(), so a test can give the two different values and see which
    // one was read.
    cChara chara;

private:
    cVector<int32_t> m_savedCommon;
};

TEST_F(Conditions, VariablesCompareWithTheValueByTheirCode)
{
    // A row reads variable, code, value, answer: {4, 2, 5, 0} asks whether 4 is at least 5 and
    // expects no. The codes 0 to 5 each have a row with both sides equal, which tells "at least"
    // from "greater" and "at most" from "less".
    struct CASE {
        int32_t nVariable;
        int8_t nCompare;
        int32_t nValue;
        int32_t nWant;
    } cases[] = {
        {5, 0, 5, 1}, {5, 0, 6, 0},                // equal
        {5, 1, 5, 0}, {5, 1, -5, 1},               // not equal
        {5, 2, 5, 1}, {4, 2, 5, 0}, {6, 2, 5, 1},  // at least
        {5, 3, 5, 1}, {6, 3, 5, 0}, {-7, 3, 5, 1}, // at most
        {5, 4, 5, 0}, {6, 4, 5, 1},                // greater
        {5, 5, 5, 0}, {-3, 5, 2, 1},               // less, signed
        {5, 6, 5, 0}, {5, -1, 5, 0}, {5, 7, 4, 0}, // no such code
        {-999999, 5, 999999, 1},
    };
    // Inside all three tables and not 0, the slot that a bad index falls back to.
    const int16_t nIndex = 4;
    for (int8_t nKind : {COND_COMMON_VAR, COND_STAGE_VAR, COND_CHARA_VAR}) {
        for (const CASE& c : cases) {
            // Only the kind's own variable has the value; the other two would give other answers.
            g_PlayData.m_vVar[nIndex] = nKind == COND_COMMON_VAR ? c.nVariable : c.nValue + 1;
            scene.m_vStageVars[nIndex] = nKind == COND_STAGE_VAR ? c.nVariable : c.nValue + 1;
            chara.m_vVars[nIndex] = nKind == COND_CHARA_VAR ? c.nVariable : c.nValue + 1;
            // Player 1 has the wrong value for every kind. For {5, 0, 5, 1} it holds 6, so a
            // character condition that read player 1 instead of chara would answer 0.
            Player1().m_vVars[nIndex] = c.nValue + 1;
            EXPECT_EQ(TestCondition(Cond(nKind, nIndex, c.nCompare, c.nValue), &chara), c.nWant)
                << "kind " << int(nKind) << ": " << c.nVariable << " code " << int(c.nCompare) << " " << c.nValue;
        }
    }
}

TEST_F(Conditions, UnknownKindsAndCharacterKindsWithoutACharacterNeverHold)
{
    // Both this variable and S1 are 1, so the conditions below fail for their kind and not for the
    // value.
    chara.m_vVars[1] = 1;
    for (int8_t nKind : {int8_t(COND_NONE), int8_t(8), int8_t(-1), int8_t(100)})
        EXPECT_EQ(TestCondition(Cond(nKind, 1, 0, 1), &chara), 0) << int(nKind);
    // The same condition holds with a character, so the 0 on the next line comes from the null
    // pointer alone.
    EXPECT_EQ(TestCondition(Cond(COND_CHARA_VAR, 1, 0, 1), &chara), 1);
    EXPECT_EQ(TestCondition(Cond(COND_CHARA_VAR, 1, 0, 1), nullptr), 0);
    // The stronger case: if a missing character counted as value 0, "0 is not equal to 1" would
    // hold.
    EXPECT_EQ(TestCondition(Cond(COND_CHARA_VAR, 1, 1, 1), nullptr), 0) << "not even a negated one";
    cEdCondition outside = Cond(COND_DISTANCE, 0, 1, 0);
    EXPECT_EQ(TestCondition(outside, nullptr), 0);
}

TEST_F(Conditions, AVariableOutsideItsTableIsReportedAndReadsTheFirst)
{
    cTempDir dir;
    const std::string report = dir / "Report.txt";
    ASSERT_EQ(InitReportLog(report.c_str()), 1);
    cHookRecorder hooks;
    // Slot 0 of each table holds 9 and each condition asks for 9, so the answer 1 shows that slot
    // 0 was read in place of the bad index.
    g_PlayData.m_vVar[0] = 9;
    scene.m_vStageVars[0] = 9;
    chara.m_vVars[0] = 9;
    EXPECT_EQ(TestCondition(Cond(COND_COMMON_VAR, 256, 0, 9), &chara), 1);
    EXPECT_EQ(TestCondition(Cond(COND_STAGE_VAR, -1, 0, 9), &chara), 1);
    // 9 is the first index past the character's table, as 256 is for the common one; -1 tries the
    // lower end.
    EXPECT_EQ(TestCondition(Cond(COND_CHARA_VAR, 9, 0, 9), &chara), 1);
    // One line per bad access, in the order of the calls, with the index and then the size of the
    // table.
    EXPECT_EQ(ReadFileBytes(report), "err V[256] ( 256 , 4 )\r\nerr V[-1] ( 256 , 4 )\r\nerr V[9] ( 9 , 4 )\r\n");
    // One request to close for each bad access. The ASSERT also guards the index on the next line.
    ASSERT_EQ(hooks.closes.size(), 3u);
    EXPECT_EQ(hooks.closes[0].nAction, CLOSE_POST);
}

TEST_F(Conditions, ListsCombineByTheirMode)
{
    // The empty list shows the two modes best: in mode 0 no condition fails, so it holds; in mode
    // 1 no condition holds, so it fails.
    struct CASE {
        std::vector<bool> conditions;
        int32_t nWantAll, nWantAny;
    } cases[] = {
        {{}, 1, 0},
        {{true}, 1, 1},
        {{false}, 0, 0},
        {{true, false}, 0, 1},
        {{false, true}, 0, 1},
        {{false, false}, 0, 0},
        {{true, true, true}, 1, 1},
        {{false, false, true}, 0, 1},
    };
    for (const CASE& c : cases) {
        cEdCondList list;
        for (bool b : c.conditions) list.push_back(Truth(b));
        const std::string what = "list of " + std::to_string(c.conditions.size());
        EXPECT_EQ(TestConditionList(list, 0, &chara), c.nWantAll) << what;
        EXPECT_EQ(TestConditionList(list, 1, &chara), c.nWantAny) << what;
        // A mode other than 0 and 1 fails even for the empty list and for lists whose conditions
        // all hold.
        for (int32_t nMode : {2, -1, 127})
            EXPECT_EQ(TestConditionList(list, nMode, &chara), 0) << what << " mode " << nMode;
    }
}

TEST_F(Conditions, ListsStopAtTheConditionThatDecides)
{
    cTempDir dir;
    const std::string report = dir / "Report.txt";
    ASSERT_EQ(InitReportLog(report.c_str()), 1);
    cHookRecorder hooks;
    // A condition after the deciding one would report its bad index if it were tested.
    const cEdCondition bad = Cond(COND_STAGE_VAR, 999, 0, 0);
    EXPECT_EQ(TestConditionList(cEdCondList{Truth(false), bad}, 0, &chara), 0);
    EXPECT_EQ(TestConditionList(cEdCondList{Truth(true), bad}, 1, &chara), 1);
    // The answers above cannot show an early stop, since a false decides mode 0 and a true decides
    // mode 1 whatever follows. The empty report does.
    EXPECT_EQ(ReadFileBytes(report), "");
    EXPECT_TRUE(hooks.closes.empty());
}

// The four owners of a list behind one face: their list, mode and check-once byte, their test and
// their mark.
struct OWNER {
    std::string name;
    // These pointers lead into members of the same fixture object, so they stay valid as long as
    // the owners vector does.
    cEdCondList* lpList;
    int8_t* lpMode;
    int8_t* lpOnce;
    std::function<int32_t()> test;
    // Reads the mark and sets nothing; only the tested functions set it.
    std::function<int32_t()> mark;
};

class OwnerConditions : public Conditions {
protected:
    OwnerConditions()
    {
        // A flow is split in two: list, mode and check-once byte are in the definition, the mark
        // is in the instance.
        flow.m_lpDef = &flowDef;
        // The order matters: EachOwnerIsTestedForItsCharacter picks the owners by index, 0 flow, 1
        // block, 2 character, 3 item.
        owners.push_back({"flow", &flowDef.m_CondList, &flowDef.m_nCondMode, &flowDef.m_bCondOnce,
                          [this] { return TestFlowConditions(flow, &chara); }, [this] { return flow.m_bCondMetOnce; }});
        owners.push_back({"block", &block.m_CondList, &block.m_nCondMode, &block.m_bCondOnce,
                          [this] { return TestBlockConditions(block); }, [this] { return int32_t(block.m_bCondMet); }});
        owners.push_back({"character", &chara.m_Entry.m_CondList, &chara.m_Entry.m_nCondMode,
                          &chara.m_Entry.m_bCondOnce, [this] { return TestCharaConditions(chara); },
                          [this] { return int32_t(chara.m_bAppearedOnce); }});
        owners.push_back({"item", &item.m_Entry.m_CondList, &item.m_Entry.m_nCondMode, &item.m_Entry.m_bCondOnce,
                          [this] { return TestItemConditions(item); },
                          [this] { return int32_t(item.m_bAppearedOnce); }});
        Reset();
    }
    // Every owner without conditions, in mode 0, checking always and not marked.
    void Reset()
    {
        for (OWNER& o : owners) {
            o.lpList->clear();
            *o.lpMode = 0;
            *o.lpOnce = 0;
        }
        // Cleared by name, because OWNER can only read a mark. The variables are left alone, so S1
        // and S2 keep their values for Truth().
        flow.m_bCondMetOnce = 0;
        block.m_bCondMet = 0;
        chara.m_bAppearedOnce = 0;
        item.m_bAppearedOnce = 0;
    }

    cEdFlow flowDef;
    cFlowInstance flow;
    cEdBlock block;
    cItem item;
    std::vector<OWNER> owners;
};

TEST_F(OwnerConditions, WithoutConditionsEveryOwnerPassesInEveryMode)
{
    for (OWNER& o : owners) {
        for (int8_t nMode : {0, 1, 2}) {
            for (int8_t bOnce : {0, 1}) {
                *o.lpMode = nMode;
                *o.lpOnce = bOnce;
                EXPECT_EQ(o.test(), 1) << o.name << " mode " << int(nMode);
                EXPECT_EQ(o.mark(), 0) << o.name << ": nothing was tested, nothing is marked";
            }
        }
    }
    EXPECT_EQ(TestConditionList(cEdCondList{}, 0, &chara), 1);
    // A bare empty list fails in mode 1, yet the owners above passed in modes 1 and 2: passing
    // without conditions is the owners' rule, not the list's.
    EXPECT_EQ(TestConditionList(cEdCondList{}, 1, &chara), 0);
    // A flow instance without its definition has no conditions either.
    cFlowInstance bare;
    EXPECT_EQ(TestFlowConditions(bare, &chara), 1);
}

TEST_F(OwnerConditions, ModesAndTheMarkOfEachOwner)
{
    struct CASE {
        const char* lpWhat;
        int8_t nMode;
        std::vector<bool> conditions;
        int32_t nWant;
    } cases[] = {
        {"all hold", 0, {true, true}, 1},
        {"one of all fails", 0, {true, false}, 0},
        {"one of any holds", 1, {false, true, false}, 1},
        {"none of any holds", 1, {false, false}, 0},
        {"another mode", 2, {true}, 0},
    };
    for (size_t i = 0; i < owners.size(); i++) {
        for (const CASE& c : cases) {
            // Needed for each case: the mark left by "all hold" would spoil the next one, which
            // expects 0.
            Reset();
            OWNER& o = owners[i];
            *o.lpMode = c.nMode;
            for (bool b : c.conditions) o.lpList->push_back(Truth(b));
            EXPECT_EQ(o.test(), c.nWant) << o.name << ": " << c.lpWhat;
            // The answer doubles as the expected mark, since a test that fails must leave the
            // owner unmarked.
            EXPECT_EQ(o.mark(), c.nWant) << o.name << ": " << c.lpWhat << " (marked only when it held)";
        }
    }
}

TEST_F(OwnerConditions, CheckOnceKeepsHoldingAfterTheVariableChangedBack)
{
    for (size_t i = 0; i < owners.size(); i++) {
        for (int8_t bOnce : {1, 0}) {
            Reset();
            OWNER& o = owners[i];
            const std::string what = o.name + (bOnce ? " checking once" : " checking always");
            o.lpList->assign(1, StageIs1(7));
            *o.lpOnce = bOnce;
            scene.m_vStageVars[7] = 0;
            EXPECT_EQ(o.test(), 0) << what;
            EXPECT_EQ(o.mark(), 0) << what;
            scene.m_vStageVars[7] = 1;
            EXPECT_EQ(o.test(), 1) << what;
            EXPECT_EQ(o.mark(), 1) << what;
            scene.m_vStageVars[7] = 0;
            // S7 goes 0, 1, 0. Checking once answers 0, 1, 1, because the mark decides the last
            // test; checking always answers 0, 1, 0.
            EXPECT_EQ(o.test(), bOnce ? 1 : 0) << what << " after S7 changed back";
            // The mark is set in both settings, but without the check-once byte it does not
            // influence the answer.
            EXPECT_EQ(o.mark(), 1) << what << ": the mark is never cleared";
        }
    }
}

TEST_F(OwnerConditions, EachOwnerIsTestedForItsCharacter)
{
    // Character variable 2 equal to 7.
    struct CASE {
        int32_t nPlayer1, nChara;
        int32_t nWantFlow, nWantBlock, nWantChara, nWantItem;
    } cases[] = {
        {7, 0, 0, 1, 0, 1},  // only player 1 has it: blocks and items hold
        {0, 7, 1, 0, 1, 0},  // only the character: its flow and its appearance hold
    };
    for (const CASE& c : cases) {
        Reset();
        for (OWNER& o : owners) o.lpList->assign(1, Cond(COND_CHARA_VAR, 2, 0, 7));
        // The two characters never both have 7 in a row, so each owner's answer tells whose
        // variable it read.
        Player1().m_vVars[2] = c.nPlayer1;
        chara.m_vVars[2] = c.nChara;
        EXPECT_EQ(owners[0].test(), c.nWantFlow) << "a flow: the character it is tested for";
        EXPECT_EQ(owners[1].test(), c.nWantBlock) << "a block: player 1";
        EXPECT_EQ(owners[2].test(), c.nWantChara) << "a character: itself";
        EXPECT_EQ(owners[3].test(), c.nWantItem) << "an item: player 1";
    }
}

TEST_F(OwnerConditions, ABlockOnCharacterVariablesReadsPlayer1ThroughItsHitType)
{
    block.m_nBlockType = 1;
    block.m_CondList.assign(1, Cond(COND_CHARA_VAR, 2, 0, 7));
    Player1().m_vVars[2] = 7;
    chara.m_vVars[2] = 0;
    EXPECT_EQ(block.GetHitType(3), 1);
    // The values change sides, so reading the wrong character would now answer 1. The first call
    // marked the block, but its check-once byte is 0, so the list is tested afresh.
    Player1().m_vVars[2] = 6;
    chara.m_vVars[2] = 7;
    EXPECT_EQ(block.GetHitType(3), 0);
}

}  // namespace
