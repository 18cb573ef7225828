// RunItemCommands: the commands of an item in order, the list ended by the first non-zero result
// or by the taker's HP reaching 0 (result 2), kinds outside the item table skipped, the item-message
// flag cleared for each list; with recording executors and with the real table.
#include "item_runner_fixture.h"

#include <algorithm>
#include <string>

namespace {

// Every item executor replaced by a recorder: it notes the kind and the item-message flag it saw,
// then does what the test asked of that kind.
struct ITEMCALL {
    int32_t nKind;
    int32_t bItemMessage;
};

class ItemRunnerRule : public ItemRunnerFixture {
protected:
    void Record()
    {
        std::copy(g_ItemCommandTable, g_ItemCommandTable + ITEM_COMMAND_COUNT, m_saved);
        std::fill(g_ItemCommandTable, g_ItemCommandTable + ITEM_COMMAND_COUNT, &Recorder);
        s_lpRule = this;
        m_bRecording = true;
    }
    ~ItemRunnerRule() override
    {
        if (m_bRecording) std::copy(m_saved, m_saved + ITEM_COMMAND_COUNT, g_ItemCommandTable);
        s_lpRule = nullptr;
    }

    std::vector<ITEMCALL> m_vCalls;
    int32_t m_anResult[ITEM_COMMAND_COUNT] = {};  // what the recorder of each kind returns
    int32_t m_anSetHP[ITEM_COMMAND_COUNT] = {};   // the HP it leaves (when m_abSetHP)
    bool m_abSetHP[ITEM_COMMAND_COUNT] = {};

private:
    static int32_t Recorder(cCharaBase* lpOwner, cEdCommand& cmd)
    {
        ItemRunnerRule& f = *s_lpRule;
        const int32_t nKind = cmd.m_nKind;
        f.m_vCalls.push_back({nKind, f.scene.m_bItemMessage});
        f.scene.m_bItemMessage = 1;  // as a message does
        if (f.m_abSetHP[nKind]) lpOwner->m_nHP = f.m_anSetHP[nKind];
        return f.m_anResult[nKind];
    }

    static ItemRunnerRule* s_lpRule;
    ITEMCOMMANDPROC m_saved[ITEM_COMMAND_COUNT] = {};
    bool m_bRecording = false;
};

ItemRunnerRule* ItemRunnerRule::s_lpRule = nullptr;

TEST_F(ItemRunnerRule, TheListEndsAtTheFirstResultOrWhenTheTakerHasNoHP)
{
    struct CASE {
        const char* lpWhat;
        std::vector<int8_t> vKinds;
        int32_t nStartHP;
        int32_t nResultKind, nResult;  // the kind that returns a result (0: none)
        int32_t nKillKind, nHPLeft;    // the kind that leaves the HP (0: none)
        std::vector<int32_t> vCalled;
        int32_t nWant;
    } cases[] = {
        {"every command runs", {3, 4, 5, 21}, 10, 0, 0, 0, 0, {3, 4, 5, 21}, 0},
        {"a stage clear ends the list with 1", {3, 2, 4, 5}, 10, 2, 1, 0, 0, {3, 2}, 1},
        {"another result ends it as it is", {6, 9, 4}, 10, 9, 3, 0, 0, {6, 9}, 3},
        {"HP brought to 0 ends it with 2", {3, 7, 4}, 10, 0, 0, 7, 0, {3, 7}, 2},
        {"HP below 0 too", {7, 4}, 10, 0, 0, 7, -5, {7}, 2},
        {"HP 0 wins over a stage clear", {2, 4}, 10, 2, 1, 2, 0, {2}, 2},
        {"HP left above 0 goes on", {7, 4}, 10, 0, 0, 7, 1, {7, 4}, 0},
        {"a taker without HP stops after one command", {5, 4}, 0, 0, 0, 0, 0, {5}, 2},
        {"an empty list for a taker without HP", {}, 0, 0, 0, 0, 0, {}, 2},
        {"an empty list", {}, 10, 0, 0, 0, 0, {}, 0},
        {"kinds outside the table are skipped", {22, 0, -1, 127, -128, 1, 36}, 10, 0, 0, 0, 0, {0, 1}, 0},
    };
    cPlayer& p = PlayerWithFlows({});
    Record();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        m_vCalls.clear();
        std::fill(std::begin(m_anResult), std::end(m_anResult), 0);
        std::fill(std::begin(m_abSetHP), std::end(m_abSetHP), false);
        if (c.nResultKind) m_anResult[c.nResultKind] = c.nResult;
        if (c.nKillKind) {
            m_abSetHP[c.nKillKind] = true;
            m_anSetHP[c.nKillKind] = c.nHPLeft;
        }
        cEdCommandList list;
        for (int8_t k : c.vKinds) list.push_back(ItemCommand(k));
        p.m_nHP = c.nStartHP;
        scene.m_bItemMessage = 1;  // left over from an earlier item
        EXPECT_EQ(RunItemCommands(&p, list), c.nWant);
        std::vector<int32_t> called;
        for (const ITEMCALL& call : m_vCalls) called.push_back(call.nKind);
        EXPECT_EQ(called, c.vCalled);
        // The flag is 0 for the first command of each list; a message sets it for the following ones.
        for (size_t i = 0; i < m_vCalls.size(); i++) EXPECT_EQ(m_vCalls[i].bItemMessage, i == 0 ? 0 : 1);
        if (c.vCalled.empty()) {
            EXPECT_EQ(scene.m_bItemMessage, 0);
        }
    }
}

// The real table from here on.
using ItemRunnerTable = ItemRunnerFixture;

TEST_F(ItemRunnerTable, AStatusOperationThatLeavesNoHPEndsTheListWithTwo)
{
    struct CASE {
        const char* lpWhat;
        int32_t nOp, nValue;
        int32_t nHP;
        int32_t nWant;
        bool bAdded;  // the flow change after it ran
    } cases[] = {
        {"HP = 0", STATUS_OP_SET, 0, 0, 2, false},
        {"HP - 999 (held at 0)", STATUS_OP_SUB, 999, 0, 2, false},
        {"HP - 10", STATUS_OP_SUB, 10, 0, 2, false},
        {"HP - 9", STATUS_OP_SUB, 9, 1, 0, true},
        {"HP + 5", STATUS_OP_ADD, 5, 15, 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cPlayer& p = PlayerWithFlows({1});
        p.m_Entry.m_nHP = 20;  // the maximum
        p.m_nHP = 10;
        cEdCommandList list;
        list.push_back(HpOperation(c.nOp, c.nValue));
        list.push_back(FlowChange(FLOW_CHANGE_ADD, 0, {IdFlow(7)}));
        EXPECT_EQ(RunItemCommands(&p, list), c.nWant);
        EXPECT_EQ(p.m_nHP, c.nHP);
        EXPECT_EQ(FlowIds(p), c.bAdded ? std::vector<int32_t>({1, 7}) : std::vector<int32_t>({1}));
    }
}

TEST_F(ItemRunnerTable, AStageClearEndsTheListWithOne)
{
    cPlayer& p = PlayerWithFlows({1});
    p.m_nHP = 10;
    cEdCommand clear = ItemCommand(2);  // "ステージクリア" to stage 5
    clear.m_ParamList.assign(5, 0);
    clear.m_ParamList[PARAM_CLEAR_MODE] = 1;
    clear.m_ParamList[PARAM_CLEAR_STAGE] = 5;
    cEdCommandList list;
    list.push_back(FlowChange(FLOW_CHANGE_ADD, 0, {IdFlow(7)}));
    list.push_back(clear);
    list.push_back(FlowChange(FLOW_CHANGE_ADD, 0, {IdFlow(8)}));
    list.push_back(HpOperation(STATUS_OP_SET, 0));
    EXPECT_EQ(RunItemCommands(&p, list), 1);
    EXPECT_EQ(scene.m_nNextStage, 5);
    EXPECT_EQ(FlowIds(p), std::vector<int32_t>({1, 7}));  // nothing after the clear ran
    EXPECT_EQ(p.m_nHP, 10);
}

TEST_F(ItemRunnerTable, AKindOutsideTheTableDoesNothing)
{
    cPlayer& p = PlayerWithFlows({1});
    p.m_nHP = 10;
    cEdCommandList list;
    list.push_back(FlowChange(FLOW_CHANGE_ADD, 0, {IdFlow(7)}));
    // Flow changes in every other respect, their kinds outside 0..21: none may change the flows,
    // whatever entry a wrapped-round or masked kind would reach.
    for (int8_t k : {int8_t(22), int8_t(23), int8_t(37), int8_t(-1), int8_t(-127), int8_t(127), int8_t(-128)}) {
        cEdCommand cmd = FlowChange(FLOW_CHANGE_REPLACE, 0, {IdFlow(9)});
        cmd.m_nKind = k;
        list.push_back(cmd);
    }
    list.push_back(FlowChange(FLOW_CHANGE_ADD, 0, {IdFlow(8)}));
    EXPECT_EQ(RunItemCommands(&p, list), 0);
    EXPECT_EQ(FlowIds(p), std::vector<int32_t>({1, 7, 8}));
    EXPECT_EQ(p.m_nHP, 10);
    EXPECT_EQ(scene.m_nEndRequest, 0);
}

}  // namespace
