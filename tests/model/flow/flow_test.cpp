// Flows: the bytes of a new flow, the trigger and group upgrades at and below each threshold,
// values that no list has, validation on save, test-play flows and equality.
#include "tests/model/flow/flow_fixture.h"

namespace {

using FlowRecordTest = FlowTest;

TEST_F(FlowRecordTest, NewFlowWritesItsDefaults)
{
    // The eight members take one byte each. The seventh starts at 3, so a new flow is not simply
    // zeroed memory.
    cEdFlow flow;
    EXPECT_TRUE(flow.m_CondList.empty() && flow.m_KeyCondList.empty() && flow.m_CmdList.empty());
    const std::string expected = cBytes()
                                     .I32(420)
                                     .I32(8)
                                     .I8(0).I8(0).I8(0).I8(0).I8(0).I8(0).I8(3).I8(0)
                                     .I32(0)                    // no strings
                                     .I32(0).I32(0).I32(0);     // three empty lists
    const std::string bytes = FileOf(flow);
    EXPECT_EQ(bytes, expected);
    cEdFlow again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(FileOf(again), bytes);
}

TEST_F(FlowRecordTest, ListsFollowInOrderAndRoundTrip)
{
    cEdFlow flow;
    flow.m_nID = 26;
    flow.m_nGroup = 1;
    flow.m_nTrigger = 19;
    flow.m_CondList.resize(2);
    flow.m_CondList[1].m_nKind = COND_DISTANCE;
    flow.m_KeyCondList.resize(1);
    flow.m_KeyCondList[0].m_KeyList[3] = KEY_STATE_PRESSED;
    flow.m_CmdList.resize(2);
    flow.m_CmdList[0].m_nKind = CMD_MOVE_LINE;
    flow.m_CmdList[0].NewMove();
    flow.m_CmdList[1].m_nKind = CMD_STAGE_CLEAR;
    // Saving validates the flow in place, which is why it can equal the reloaded one below even
    // though its commands were given no parameters here. The offset 20 used next is 4 bytes of
    // version, 4 of member count, 8 one-byte members and 4 of string count.
    const std::string bytes = FileOf(flow);
    // Head, the flow's 16 bytes, then the condition count.
    EXPECT_EQ(bytes.substr(20, 4), cBytes().I32(2).str());
    cEdFlow again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_TRUE(again == flow);
    EXPECT_EQ(again.m_CmdList[1].m_ParamList.size(), 5u);  // saved after validation
    EXPECT_EQ(FileOf(again), bytes);
}

TEST_F(FlowRecordTest, TriggerAndGroupUpgrades)
{
    // Two renumberings stack. Below version 132 triggers from 11 up move by one, and below 164
    // those from 5 up move by two: 11 at version 131 goes to 12 and then 14, while 10 goes only to
    // 12. Separately, files below 163 keep their group only with trigger 0; with trigger 3, group
    // 5 is cleared.
    struct {
        int32_t nVersion;
        int8_t nTrigger, nGroup;
        int8_t nTriggerAfter, nGroupAfter;
    } const kCases[] = {
        {100, 11, 0, 14, 0},
        {131, 10, 0, 12, 0},
        {131, 11, 0, 14, 0},
        {131, 4, 0, 4, 0},
        {132, 11, 0, 13, 0},
        {132, 10, 0, 12, 0},
        {162, 0, 5, 0, 5},
        {162, 3, 5, 3, 0},
        {162, 6, 5, 8, 0},
        {163, 3, 5, 3, 5},
        {163, 5, 2, 7, 2},
        {163, 4, 2, 4, 2},
        {164, 5, 2, 5, 2},
        {164, 17, 3, 17, 3},
        {419, 6, 4, 6, 4},
        // An old trigger that the renumbering carries past the table ends as "なし".
        {131, 18, 0, FLOW_TRIGGER_NEVER, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nVersion << " trigger " << int(c.nTrigger));
        cEdFlow flow;
        flow.m_nTrigger = c.nTrigger;
        flow.m_nGroup = c.nGroup;
        flow.m_nID = 7;
        const cEdFlow loaded = ReadAtVersion(flow, c.nVersion);
        EXPECT_EQ(loaded.m_nTrigger, c.nTriggerAfter);
        EXPECT_EQ(loaded.m_nGroup, c.nGroupAfter);
        EXPECT_EQ(loaded.m_nID, 7);
    }
}

TEST_F(FlowRecordTest, ValuesThatNoListHasAreBroughtIntoRange)
{
    // The highest valid trigger in these rows is 19, and the highest letter is 26. A bad letter
    // falls back to 0, but a bad trigger becomes FLOW_TRIGGER_NEVER, because 0 is a real trigger
    // and would make the flow start on its own.
    struct {
        int8_t nTrigger, nID, nGroup;
        int8_t nTriggerAfter, nIDAfter, nGroupAfter;
    } const kCases[] = {
        {19, 26, 26, 19, 26, 26},
        {20, 27, 27, FLOW_TRIGGER_NEVER, 0, 0},
        {-1, -1, -128, FLOW_TRIGGER_NEVER, 0, 0},
        {127, 100, 30, FLOW_TRIGGER_NEVER, 0, 0},
    };
    for (const auto& c : kCases) {
        cEdFlow flow;
        flow.m_nTrigger = c.nTrigger;
        flow.m_nID = c.nID;
        flow.m_nGroup = c.nGroup;
        cEdFlow loaded;
        ASSERT_EQ(LoadBytes(loaded, FileOf(flow)), 1);
        EXPECT_EQ(loaded.m_nTrigger, c.nTriggerAfter);
        EXPECT_EQ(loaded.m_nID, c.nIDAfter);
        EXPECT_EQ(loaded.m_nGroup, c.nGroupAfter);
        // Whatever was stored, the loaded trigger must index a row that has text to show.
        EXPECT_STRNE(TextListRow(FlowTriggerNames, loaded.m_nTrigger), "");
    }
}

TEST_F(FlowRecordTest, SaveWritesTheRepairedValues)
{
    cEdFlow flow;
    flow.m_CmdList.resize(1);
    flow.m_CmdList[0].m_nKind = CMD_PICTURE;
    // The list is given its length by hand so that index 0 can be written before any save has
    // validated the command.
    flow.m_CmdList[0].m_ParamList.assign(11, 0);
    flow.m_CmdList[0].m_ParamList[0] = 5;  // the database holds pictures 0 to 4
    flow.m_CmdList[0].m_nAnime = 9;
    const std::string bytes = FileOf(flow);
    // The save repairs the record in memory as well as in the file. An unknown picture becomes 1,
    // while animation 9, also beyond the five records, becomes 0.
    EXPECT_EQ(flow.m_CmdList[0].m_ParamList[0], 1);
    EXPECT_EQ(flow.m_CmdList[0].m_nAnime, 0);
    cEdFlow loaded;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);
    EXPECT_EQ(loaded.m_CmdList[0].m_ParamList[0], 1);
}

TEST_F(FlowRecordTest, RemoveTestPlayFlows)
{
    // Two flagged flows in a row catch a removal loop that steps over the entry sliding into the
    // freed place. The flagged last entry covers the end of the list.
    cEdFlowList list(4);
    list[0].m_bTestPlayOnly = 1;
    list[1].m_bTestPlayOnly = 1;
    list[2].m_nID = 3;
    list[3].m_bTestPlayOnly = 1;
    RemoveTestPlayFlows(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_nID, 3);

    cEdFlowList mixed(5);
    for (int32_t i = 0; i < 5; i++) {
        mixed[i].m_nID = static_cast<int8_t>(i + 1);
        // Any nonzero flag counts, so 2 is used here instead of 1. Indexes 1 and 3 are flagged,
        // which leaves IDs 1, 3 and 5 in their old order.
        mixed[i].m_bTestPlayOnly = static_cast<int8_t>(i % 2 == 0 ? 0 : 2);
    }
    RemoveTestPlayFlows(mixed);
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0].m_nID, 1);
    EXPECT_EQ(mixed[1].m_nID, 3);
    EXPECT_EQ(mixed[2].m_nID, 5);

    // An empty list must pass through unchanged.
    cEdFlowList none;
    RemoveTestPlayFlows(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(FlowRecordTest, Equality)
{
    cEdFlow a;
    a.m_CmdList.resize(1);
    a.m_CmdList[0].m_nKind = CMD_JUMP;
    a.m_CmdList[0].m_ParamList.assign(5, 0);
    cEdFlow b(a);
    EXPECT_TRUE(a == b);
    b.m_CmdList[0].m_ParamList[2] = 4;
    EXPECT_TRUE(a != b);
    // Resetting b before each change leaves a single difference at a time, so each check shows
    // that this one part takes part in the comparison.
    b = a;
    b.m_KeyCondList.resize(1);
    EXPECT_TRUE(a != b);
    b = a;
    b.m_CondList.resize(1);
    EXPECT_TRUE(a != b);
    b = a;
    b.m_nKeyTolerance = 4;
    EXPECT_TRUE(a != b);
}

TEST_F(FlowRecordTest, TriggerAndLetterTexts)
{
    // The text tables are indexed by the stored numbers, so their lengths must match the constants
    // that bound those numbers.
    EXPECT_EQ(TextListCount(FlowTriggerNames), FLOW_TRIGGER_COUNT);
    EXPECT_STREQ(FlowTriggerNames[13], "自分の上下にブロックが当たった時");
    EXPECT_STREQ(FlowTriggerNames[FLOW_TRIGGER_NEVER], "なし（フローの操作コマンドで実行）");
    EXPECT_EQ(TextListCount(FlowIDNames), FLOW_LETTER_COUNT);
    EXPECT_STREQ(FlowIDNames[26], "Z");
    EXPECT_STREQ(FlowGroupNames[1], "a");
    // Row 26 is the last one; an index past it gives an empty text and does not read beyond the
    // table.
    EXPECT_STREQ(TextListRow(FlowIDNames, 27), "");
}

}  // namespace
