// "フローの変更" of items on player 1: adding, replacing and deleting flows by ID in the entry and
// the instances alike, and the deferral while the player's own flows are fired or run, applied in
// order at the end of that run so that the added flows fire and run from the next step on.
#include "game/flow/flow_instance.h"
#include "game/flow/trigger.h"
#include "item_runner_fixture.h"

namespace {

using ItemFlowChange = ItemRunnerFixture;

TEST_F(ItemFlowChange, AddReplaceAndDeleteByID)
{
    struct CASE {
        const char* lpWhat;
        int32_t nOperation, nId;
        std::vector<int32_t> vWant;
    } cases[] = {
        {"追加 appends", FLOW_CHANGE_ADD, 0, {1, 2, 1, 0, 7, 8}},
        {"追加 ignores the ID", FLOW_CHANGE_ADD, 2, {1, 2, 1, 0, 7, 8}},
        {"変更 with ID 0 replaces every flow", FLOW_CHANGE_REPLACE, 0, {7, 8}},
        {"変更 puts the flows where the first of the ID was", FLOW_CHANGE_REPLACE, 1, {7, 8, 2, 0}},
        {"変更 of a later ID", FLOW_CHANGE_REPLACE, 2, {1, 7, 8, 1, 0}},
        {"変更 of an ID no flow has appends", FLOW_CHANGE_REPLACE, 5, {1, 2, 1, 0, 7, 8}},
        {"削除 removes the flows of the ID", FLOW_CHANGE_DELETE, 1, {2, 0}},
        {"削除 with ID 0 removes every flow", FLOW_CHANGE_DELETE, 0, {}},
        {"削除 of an ID no flow has", FLOW_CHANGE_DELETE, 5, {1, 2, 1, 0}},
        {"another operation changes nothing", 3, 1, {1, 2, 1, 0}},
        {"a negative one neither", -1, 0, {1, 2, 1, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cPlayer& p = PlayerWithFlows({1, 2, 1, 0});
        cEdCommandList list;
        list.push_back(FlowChange(c.nOperation, c.nId, {IdFlow(7), IdFlow(8)}));
        EXPECT_EQ(RunItemCommands(&p, list), 0);
        EXPECT_EQ(FlowIds(p), c.vWant);
        EXPECT_TRUE(p.m_vPendingFlowChanges.empty());
        // The entry holds copies: the item keeps its own flows.
        ASSERT_EQ(list[0].m_FlowList.Count(), 2);
        EXPECT_EQ(list[0].m_FlowList[0].m_nID, 7);
        for (const cFlowInstance& flow : p.m_vFlows) EXPECT_NE(flow.m_lpDef, &list[0].m_FlowList[0]);
    }
}

TEST_F(ItemFlowChange, ReplacingEndsTheOldFlowsAndTheirGroups)
{
    cEdChara entry = PlayerEntry();
    entry.m_FlowList.push_back(IdFlow(1));
    entry.m_FlowList.back().m_nGroup = 4;
    entry.m_FlowList.push_back(IdFlow(2));
    cPlayer& p = SetUpPlayer(entry);
    EXPECT_EQ(FireTrigger(&p, TRIGGER_ALWAYS), 2);
    ASSERT_EQ(p.m_vRunningIds[4], 1);
    cEdCommandList list;
    list.push_back(FlowChange(FLOW_CHANGE_REPLACE, 0, {IdFlow(7)}));
    RunItemCommands(&p, list);
    EXPECT_EQ(FlowIds(p), std::vector<int32_t>({7}));
    EXPECT_EQ(p.m_vEndedIds[4], 1);
    EXPECT_EQ(p.m_vFlows[0].m_bActive, 0);  // a new flow waits for its trigger
}

TEST_F(ItemFlowChange, WhilePlayerOnesFlowsAreCurrentTheChangeWaits)
{
    struct CASE {
        const char* lpWhat;
        int32_t nCurrent;  // 0 none, 1 player 1, 2 a stage character
        int32_t bApplyNow;
        bool bWaits;
    } cases[] = {
        {"no flows run", 0, 0, false},
        {"player 1's flows run", 1, 0, true},
        {"a stage character's flows run", 2, 0, false},
        {"applied at once when asked", 1, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cPlayer& p = PlayerWithFlows({1});
        cChara& other = AddChara(Entry({IdFlow(3)}));
        scene.m_lpRunningObject = c.nCurrent == 1 ? static_cast<cCharaBase*>(&p) : c.nCurrent == 2 ? &other : nullptr;
        cEdCommand cmd = FlowChange(FLOW_CHANGE_REPLACE, 1, {IdFlow(7)});
        EXPECT_EQ(CmdFlowChange(&p, cmd, c.bApplyNow), 0);
        EXPECT_EQ(FlowIds(p), c.bWaits ? std::vector<int32_t>({1}) : std::vector<int32_t>({7}));
        ASSERT_EQ(p.m_vPendingFlowChanges.Count(), c.bWaits ? 1 : 0);
        EXPECT_EQ(FlowIds(other), std::vector<int32_t>({3}));  // only the taker's flows change
        if (c.bWaits) {
            // A copy: the item's command may change or go away.
            cmd.m_FlowList.clear();
            EXPECT_EQ(p.m_vPendingFlowChanges[0].m_FlowList.Count(), 1);
        }
        scene.m_lpRunningObject = nullptr;
        scene.m_lCharas.clear();
        p.m_vPendingFlowChanges.clear();
    }
}

TEST_F(ItemFlowChange, AnItemTakenDuringThePlayersRunAddsItsFlowsAfterIt)
{
    // Flow 1 takes the item; flow 2 comes after it in the same run.
    cEdChara entry = PlayerEntry();
    entry.m_FlowList.push_back(IdFlow(1, CHARA_CMD_GET_ITEM));
    entry.m_FlowList.push_back(IdFlow(2));
    cPlayer& p = SetUpPlayer(entry);
    // In order: flow 7 is added, then replaced by flow 8 (the other way round would keep both).
    m_items.push_back(FlowChange(FLOW_CHANGE_ADD, 0, {IdFlow(7)}));
    m_items.push_back(FlowChange(FLOW_CHANGE_REPLACE, 7, {IdFlow(8, CHARA_CMD_GET_ITEM)}));

    EXPECT_EQ(FireTrigger(&p, TRIGGER_ALWAYS), 2);
    EXPECT_EQ(p.RunFlows(0), 0);
    ASSERT_EQ(m_vGetResults.size(), 1u);
    EXPECT_EQ(m_vGetResults[0], 0);
    EXPECT_EQ(m_vFlowsDuringRun[0], 2);  // nothing changed while the flows ran
    EXPECT_EQ(m_vPendingDuringRun[0], 2);
    EXPECT_EQ(FlowIds(p), std::vector<int32_t>({1, 2, 8}));
    EXPECT_TRUE(p.m_vPendingFlowChanges.empty());
    EXPECT_EQ(scene.m_lpRunningObject, nullptr);

    // The added flow belongs to the player now: in the next frame it fires and runs like the
    // entry's own.
    m_items.clear();
    p.ClearFrameFlowFlags();
    EXPECT_EQ(FireTrigger(&p, TRIGGER_ALWAYS), 3);
    EXPECT_EQ(p.RunFlows(0), 0);
    EXPECT_EQ(m_vGetResults.size(), 3u);  // flow 1 and flow 8
    EXPECT_EQ(FlowIds(p), std::vector<int32_t>({1, 2, 8}));
}

TEST_F(ItemFlowChange, TheWaitingChangeComesAfterTheRunsCleanUp)
{
    // Flow 1 of group 4 is replaced at the end of the run by flow 7 of the same group: its group
    // ends after the run's clean-up, so the group stays marked until the next run clears it, and
    // flow 7 may start only after that.
    cEdChara entry = PlayerEntry();
    entry.m_FlowList.push_back(IdFlow(1));
    entry.m_FlowList.back().m_CmdList[0].m_nTime = 100;  // still running after one step
    entry.m_FlowList.back().m_nGroup = 4;
    entry.m_FlowList.push_back(IdFlow(2, CHARA_CMD_GET_ITEM));
    cPlayer& p = SetUpPlayer(entry);
    cEdFlow grouped = IdFlow(7);
    grouped.m_nGroup = 4;
    m_items.push_back(FlowChange(FLOW_CHANGE_REPLACE, 1, {grouped}));

    EXPECT_EQ(FireTrigger(&p, TRIGGER_ALWAYS), 2);
    p.RunFlows(0);
    EXPECT_EQ(FlowIds(p), std::vector<int32_t>({7, 2}));
    EXPECT_EQ(p.m_vRunningIds[4], 1);
    EXPECT_EQ(p.m_vEndedIds[4], 1);

    p.ClearFrameFlowFlags();
    FireTrigger(&p, TRIGGER_ALWAYS);
    EXPECT_EQ(p.m_vFlows[0].m_bActive, 0);  // its group still counts as running
    p.RunFlows(0);
    EXPECT_EQ(p.m_vRunningIds[4], 0);
    p.ClearFrameFlowFlags();
    FireTrigger(&p, TRIGGER_ALWAYS);
    EXPECT_EQ(p.m_vFlows[0].m_bActive, 1);
}

TEST_F(ItemFlowChange, AChangeWaitingWhenThePlayerDiesStaysForItsDeathRun)
{
    cEdChara entry = PlayerEntry();
    entry.m_FlowList.push_back(IdFlow(1, CHARA_CMD_GET_ITEM));
    cPlayer& p = SetUpPlayer(entry);
    m_items.push_back(FlowChange(FLOW_CHANGE_ADD, 0, {IdFlow(7)}));
    m_items.push_back(HpOperation(STATUS_OP_SET, 0));
    FireTrigger(&p, TRIGGER_ALWAYS);
    EXPECT_EQ(p.RunFlows(0), 1);
    ASSERT_EQ(m_vGetResults.size(), 1u);
    EXPECT_EQ(m_vGetResults[0], 2);
    EXPECT_EQ(FlowIds(p), std::vector<int32_t>({1}));
    EXPECT_EQ(p.m_vPendingFlowChanges.Count(), 1);
    // The run in death mode ends normally and applies it.
    EXPECT_EQ(p.RunFlows(1), 0);
    EXPECT_EQ(FlowIds(p), std::vector<int32_t>({1, 7}));
    EXPECT_TRUE(p.m_vPendingFlowChanges.empty());
}

}  // namespace
