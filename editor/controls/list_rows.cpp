/*
 * Turns records into the one-line texts that a list shows. Flows, sword positions and sword types
 * are written straight from their fields, while a command row is looked up: the character and item
 * functions pass their owner number to FormatCommandRow, which indexes that owner's table by the
 * command's kind and calls the function found there. The tables are held as plain pointers, so a
 * registered array must stay alive until it is unregistered or replaced.
 */
#include "editor/controls/list_rows.h"

#include "base/strings.h"
#include "model/database/sword.h"
#include "model/flow/command.h"
#include "model/flow/flow.h"

namespace {

// The letter of a flow's group or ID; "-" for values outside the letters.
const char* FlowLetter(const char* const* lpNames, int32_t nValue)
{
    // Index 0 serves as the fallback, so both -1 and FLOW_LETTER_COUNT return lpNames[0].
    if (nValue < 0 || nValue >= FLOW_LETTER_COUNT) nValue = 0;
    return lpNames[nValue];
}

// The two fields change together: lpTable is null exactly when nCount is 0.
struct CMDSUMMARYTABLE {
    const CMDSUMMARYFN* lpTable = nullptr;
    int32_t nCount = 0;
};

// The registered tables by owner; only the Editor's user-interface thread touches them.
CMDSUMMARYTABLE s_CmdSummaries[CMDROWS_OWNER_COUNT];

bool IsCmdRowOwner(int32_t nOwner) { return nOwner >= 0 && nOwner < CMDROWS_OWNER_COUNT; }

}  // namespace

void FormatFlowRow(std::string& strText, int32_t /*nIndex*/, const cEdFlow& flow)
{
    StrFormat(strText, "×%d %s %s", static_cast<int>(flow.m_CmdList.size()),
              FlowLetter(FlowGroupNames, flow.m_nGroup), FlowLetter(FlowIDNames, flow.m_nID));
}

void FormatSwordPosRow(std::string& strText, int32_t /*nIndex*/, const cEdSwordPos& pos)
{
    const char* lpDirection = (pos.m_nDirection >= SWORD_FRONT && pos.m_nDirection <= SWORD_DOWN)
                                  ? g_lpSwordDirectionName[pos.m_nDirection]
                                  : "";
    StrFormat(strText, "%s(%d,%d) 横%d 縦%d 時間%d", lpDirection, static_cast<int>(pos.m_nX),
              static_cast<int>(pos.m_nY), static_cast<int>(pos.m_nWidth), static_cast<int>(pos.m_nHeight),
              static_cast<int>(pos.m_nTime));
}

void FormatSwordTypeRow(std::string& strText, int32_t /*nIndex*/, const cEdSwordType& type)
{
    strText = type.m_strName;
}

void RegisterCmdSummaries(int32_t nOwner, const CMDSUMMARYFN* lpTable, int32_t nCount)
{
    if (!IsCmdRowOwner(nOwner)) return;
    CMDSUMMARYTABLE& table = s_CmdSummaries[nOwner];
    table.lpTable = (lpTable && nCount > 0) ? lpTable : nullptr;
    table.nCount = table.lpTable ? nCount : 0;
}

void UnregisterCmdSummaries(int32_t nOwner, const CMDSUMMARYFN* lpTable)
{
    // If table B has already replaced A for this owner, a late call for A finds B and leaves it
    // registered.
    if (!IsCmdRowOwner(nOwner) || s_CmdSummaries[nOwner].lpTable != lpTable) return;
    s_CmdSummaries[nOwner] = CMDSUMMARYTABLE{};
}

void FormatCommandRow(int32_t nOwner, std::string& strText, const cEdCommand& cmd)
{
    // Cleared ahead of the checks, so that each early return gives an empty row instead of the
    // caller's old text.
    strText.clear();
    if (!IsCmdRowOwner(nOwner)) return;
    const CMDSUMMARYTABLE& table = s_CmdSummaries[nOwner];
    const int32_t nKind = cmd.m_nKind;
    // A table with 5 entries serves the kinds 0 to 4.
    if (!table.lpTable || nKind < 0 || nKind >= table.nCount) return;
    if (CMDSUMMARYFN fn = table.lpTable[nKind]) fn(strText, cmd);
}

void FormatCharaCommandRow(std::string& strText, int32_t /*nIndex*/, const cEdCommand& cmd)
{
    FormatCommandRow(CMDROWS_CHARA, strText, cmd);
}

void FormatItemCommandRow(std::string& strText, int32_t /*nIndex*/, const cEdCommand& cmd)
{
    FormatCommandRow(CMDROWS_ITEM, strText, cmd);
}
