// The row texts of the flow, sword and command lists, and the command summary tables the pages
// register.
#include "editor/controls/list_rows.h"

#include "base/strings.h"
#include "model/database/sword.h"
#include "model/flow/command.h"
#include "model/flow/flow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(FlowRowTest, CommandCountGroupAndId)
{
    struct {
        int32_t nCmds, nGroup, nID;
        const char* lpText;
    } cases[] = {
        {0, 0, 0, "×0 - -"},
        {1, 1, 1, "×1 a A"},
        {3, 26, 26, "×3 z Z"},
        {12, 2, 25, "×12 b Y"},
        {999, 13, 14, "×999 m N"},
        // Outside the letters: "-", what the flow's check repairs them to.
        {2, 27, -1, "×2 - -"},
        {2, -128, 127, "×2 - -"},
    };
    for (const auto& c : cases) {
        cEdFlow flow;
        flow.m_CmdList.resize(static_cast<size_t>(c.nCmds));
        flow.m_nGroup = static_cast<int8_t>(c.nGroup);
        flow.m_nID = static_cast<int8_t>(c.nID);
        std::string strText;
        FormatFlowRow(strText, 5, flow);
        EXPECT_EQ(strText, c.lpText) << c.nCmds << " " << c.nGroup << " " << c.nID;
    }
}

TEST(SwordRowTest, PositionsShowDirectionOffsetsSizeAndTime)
{
    struct {
        int32_t nDirection, nX, nY, nWidth, nHeight, nTime;
        const char* lpText;
    } cases[] = {
        {SWORD_FRONT, 0, 0, 0, 0, 0, "前(0,0) 横0 縦0 時間0"},
        {SWORD_BACK, -12, 34, 64, 32, 5, "後(-12,34) 横64 縦32 時間5"},
        {SWORD_UP, 1, -1, 8, 16, 100, "上(1,-1) 横8 縦16 時間100"},
        {SWORD_DOWN, 99999, -99999, 1, 2, 3, "下(99999,-99999) 横1 縦2 時間3"},
        // A direction outside the four has no name.
        {4, 1, 2, 3, 4, 5, "(1,2) 横3 縦4 時間5"},
        {-1, 1, 2, 3, 4, 5, "(1,2) 横3 縦4 時間5"},
        {1000, 0, 0, 0, 0, 0, "(0,0) 横0 縦0 時間0"},
    };
    for (const auto& c : cases) {
        cEdSwordPos pos;
        pos.m_nDirection = c.nDirection;
        pos.m_nX = c.nX;
        pos.m_nY = c.nY;
        pos.m_nWidth = c.nWidth;
        pos.m_nHeight = c.nHeight;
        pos.m_nTime = c.nTime;
        std::string strText;
        FormatSwordPosRow(strText, 0, pos);
        EXPECT_EQ(strText, c.lpText) << c.nDirection;
    }
}

TEST(SwordRowTest, TypesShowTheirNameAsItIs)
{
    for (const char* lpName : {"", "ソード", "100% %d %s", "bmp\\sword\\a.bmp"}) {
        cEdSwordType type;
        type.m_strName = lpName;
        std::string strText;
        FormatSwordTypeRow(strText, 3, type);
        EXPECT_EQ(strText, lpName);
    }
}

// Summaries that show which function wrote the row.
void SummaryMove(std::string& strText, const cEdCommand& cmd) { StrFormat(strText, "move %d", cmd.m_nTime); }
void SummaryWait(std::string& strText, const cEdCommand& cmd) { StrFormat(strText, "wait %d", cmd.m_nTime); }
void SummaryItemFlow(std::string& strText, const cEdCommand&) { strText += "item flow"; }

// The registry is global: every test leaves it empty.
class CmdRowTest : public testing::Test {
protected:
    void TearDown() override
    {
        UnregisterCmdSummaries(CMDROWS_CHARA, m_Chara);
        UnregisterCmdSummaries(CMDROWS_ITEM, m_Item);
        UnregisterCmdSummaries(CMDROWS_CHARA, m_Other);
    }

    static cEdCommand Command(int32_t nKind, int16_t nTime = 7)
    {
        cEdCommand cmd;
        cmd.m_nKind = static_cast<int8_t>(nKind);
        cmd.m_nTime = nTime;
        return cmd;
    }
    static std::string CharaRow(const cEdCommand& cmd)
    {
        std::string strText;
        FormatCharaCommandRow(strText, 0, cmd);
        return strText;
    }
    static std::string ItemRow(const cEdCommand& cmd)
    {
        std::string strText;
        FormatItemCommandRow(strText, 0, cmd);
        return strText;
    }

    // Kind 0 and kind 2 have no summary.
    const CMDSUMMARYFN m_Chara[4] = {nullptr, SummaryMove, nullptr, SummaryWait};
    const CMDSUMMARYFN m_Item[2] = {nullptr, SummaryItemFlow};
    const CMDSUMMARYFN m_Other[2] = {SummaryWait, SummaryWait};
};

TEST_F(CmdRowTest, RowsComeFromTheOwnersTableByKind)
{
    RegisterCmdSummaries(CMDROWS_CHARA, m_Chara, 4);
    RegisterCmdSummaries(CMDROWS_ITEM, m_Item, 2);
    struct {
        int32_t nKind;
        const char *lpChara, *lpItem;
    } cases[] = {
        {0, "", ""},              // no summary for the kind
        {1, "move 7", "item flow"},
        {2, "", ""},
        {3, "wait 7", ""},        // past the item table
        {4, "", ""},              // past both tables
        {-1, "", ""},
        {127, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharaRow(Command(c.nKind)), c.lpChara) << c.nKind;
        EXPECT_EQ(ItemRow(Command(c.nKind)), c.lpItem) << c.nKind;
    }
}

TEST_F(CmdRowTest, NoTableNoText)
{
    EXPECT_EQ(CharaRow(Command(1)), "");
    EXPECT_EQ(ItemRow(Command(1)), "");
    // The row is emptied first, also when a summary only appends.
    RegisterCmdSummaries(CMDROWS_ITEM, m_Item, 2);
    std::string strText = "old";
    FormatItemCommandRow(strText, 0, Command(1));
    EXPECT_EQ(strText, "item flow");
    strText = "old";
    FormatItemCommandRow(strText, 0, Command(0));
    EXPECT_EQ(strText, "");
    strText = "old";
    FormatCommandRow(CMDROWS_OWNER_COUNT, strText, Command(1));
    EXPECT_EQ(strText, "");
}

TEST_F(CmdRowTest, RegistrationFollowsThePagesThatOpenAndClose)
{
    RegisterCmdSummaries(CMDROWS_CHARA, m_Chara, 4);
    EXPECT_EQ(CharaRow(Command(1)), "move 7");
    // A second page of the kind opens: its table serves.
    RegisterCmdSummaries(CMDROWS_CHARA, m_Other, 2);
    EXPECT_EQ(CharaRow(Command(1)), "wait 7");
    EXPECT_EQ(CharaRow(Command(3)), "");
    // The first page closes late: the newer table stays.
    UnregisterCmdSummaries(CMDROWS_CHARA, m_Chara);
    EXPECT_EQ(CharaRow(Command(0)), "wait 7");
    // Closing an item page does not touch the character table.
    UnregisterCmdSummaries(CMDROWS_ITEM, m_Other);
    EXPECT_EQ(CharaRow(Command(0)), "wait 7");
    UnregisterCmdSummaries(CMDROWS_CHARA, m_Other);
    EXPECT_EQ(CharaRow(Command(0)), "");
    // An empty table, or an owner outside the two, registers nothing.
    RegisterCmdSummaries(CMDROWS_CHARA, m_Chara, 0);
    EXPECT_EQ(CharaRow(Command(1)), "");
    RegisterCmdSummaries(-1, m_Chara, 4);
    RegisterCmdSummaries(CMDROWS_OWNER_COUNT, m_Chara, 4);
    EXPECT_EQ(CharaRow(Command(1)), "");
    EXPECT_EQ(ItemRow(Command(1)), "");
}

}  // namespace
