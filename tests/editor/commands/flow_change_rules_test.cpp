// The item command "フローの変更" without a window: what each operation enables, the rows handed
// to the nested flow page and the flow an empty command gets before the page opens.
#include "editor/commands/flow_change_rules.h"

#include "editor/commands/cmd_picker_table.h"
#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FlowChangeRulesTest, TheOperationEnablesTheIdAndTheFlows)
{
    struct CASE {
        int32_t nOperation;
        bool bId, bFlows;
    };
    const CASE cases[] = {
        {FLOW_CHANGE_ADD, false, true},
        {FLOW_CHANGE_CHANGE, true, true},
        {FLOW_CHANGE_DELETE, true, false},
        {-1, false, true},  // no row selected: as "追加"
        {3, false, true},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nOperation);
        const FLOWCHANGESTATES s = FlowChangeStates(t.nOperation);
        EXPECT_EQ(s.bIdEnabled, t.bId);
        EXPECT_EQ(s.bFlowsEnabled, t.bFlows);
    }
}

// The operations and IDs are the rows of the dialog's combos, in parameter order.
TEST(FlowChangeRulesTest, TheCombosReadTheOperationsAndTheIds)
{
    EXPECT_STREQ(ChangeFlowOperationNames[FLOW_CHANGE_ADD], "追加");
    EXPECT_STREQ(ChangeFlowOperationNames[FLOW_CHANGE_CHANGE], "変更");
    EXPECT_STREQ(ChangeFlowOperationNames[FLOW_CHANGE_DELETE], "削除");
    std::vector<std::string> ids;
    for (const char* const* p = ChangeFlowDeleteNames; **p; p++) ids.emplace_back(*p);
    ASSERT_EQ(ids.size(), 27u);
    EXPECT_EQ(ids[0], "全て削除");
    EXPECT_EQ(ids[1], "A");
    EXPECT_EQ(ids[26], "Z");
    cEdCommand c;
    c.m_nOwner = CMD_OWNER_ITEM;
    c.m_nKind = ITEM_CMD_CHANGE_FLOW;
    EXPECT_EQ(c.KindParamCount(), 2);
}

// Item kind 1 opens the flow-change dialog; the other item kinds are character kinds 17 to 36 under
// new numbers: item kind 4 is "メッセージ" with 10 parameters in dialog 239, as character kind 19.
TEST(FlowChangeRulesTest, TheItemKindsOpenTheirDialogs)
{
    EXPECT_EQ(CmdKindDialogId(CMD_OWNER_ITEM, ITEM_CMD_CHANGE_FLOW), IDD_CMD_FLOW_CHANGE);
    EXPECT_STREQ(ItemCmdKindTable[ITEM_CMD_CHANGE_FLOW].lpName, "フローの変更");
    EXPECT_EQ(CmdKindDialogId(CMD_OWNER_ITEM, 4), 239);
    EXPECT_EQ(CmdKindDialogId(CMD_OWNER_CHARA, CMD_MESSAGE), 239);
    EXPECT_STREQ(ItemCmdKindTable[4].lpName, "メッセージ");
    EXPECT_EQ(ItemCmdKindTable[4].nParams, 10);
    EXPECT_EQ(CmdKindDialogId(CMD_OWNER_ITEM, 0), 0);
    EXPECT_EQ(CmdKindDialogId(CMD_OWNER_ITEM, ITEM_CMD_KINDS), 0);
}

TEST(FlowChangeRulesTest, NoSelectionIsHandedOnAsRowZero)
{
    EXPECT_EQ(FlowChangeRow(-1), 0);
    EXPECT_EQ(FlowChangeRow(0), 0);
    EXPECT_EQ(FlowChangeRow(2), 2);
    EXPECT_EQ(FlowChangeRow(26), 26);
}

// An empty command gets one default flow; flows it has stay as they are.
TEST(FlowChangeRulesTest, AnEmptyCommandGetsOneDefaultFlow)
{
    cEdFlowList flows;
    PrepareFlowChangeFlows(flows);
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_TRUE(flows[0] == cEdFlow());

    cEdFlowList two;
    cEdFlow a, b;
    a.m_nID = 3;
    b.m_nGroup = 4;
    two.push_back(a);
    two.push_back(b);
    const cEdFlowList before = two;
    PrepareFlowChangeFlows(two);
    ASSERT_EQ(two.Count(), 2);
    EXPECT_TRUE(two[0] == before[0]);
    EXPECT_TRUE(two[1] == before[1]);
}

}  // namespace
