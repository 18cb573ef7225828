// Summary lines of the flow and game kinds (フローの操作 to メッセージ), ターゲットの設定, the two
// status operations and アイテムの取得.
#include "base/choice_names.h"
#include "base/helpers.h"
#include "editor/commands/cmd_text.h"
#include "editor/commands/cmd_text_parts.h"
#include "editor/commands/status_rules.h"
#include "model/flow/flow.h"
#include "model/flow/param_layout.h"
#include "model/flow/vocabulary.h"

#include <cstdint>
#include <string>

namespace {

// The flag of CharaStateTable whose value texts start at value 1 ("巨大化").
enum { STATE_GIANT = 5 };

// A row that FindStatusItem does not know gives an empty text, so the caller's line keeps its
// words with a gap where the name would stand.
const char* StatusName(int32_t nOwner, int32_t nRow)
{
    const STATUSITEM* lpItem = FindStatusItem(nOwner, nRow);
    return lpItem ? lpItem->lpName : "";
}

// A status as the status operation shows it, from its owner, status row and character variable
// number (1 to 8); the left side (bLeft) ends in "を" (" 自分 の 「1 キャラ変数-1」を",
// " 自分 の HP を", " 時間 を"), the right side has none. An owner outside the three shows nothing.
void StatusOperand(std::string& strText, int32_t nOwner, int32_t nRow, int32_t nCharaVar, bool bLeft)
{
    // Looked up before the owner is tested: a number outside the list gives an empty text here,
    // and the system branch leaves the word unused.
    const char* lpOwner = CmdChoice(SelfTargetSystemNames, nOwner);
    if (nOwner == OWNER_SELF || nOwner == OWNER_TARGET) {
        if (nRow == CHARA_STATUS_VAR)
            StrAppendF(strText, " %s の 「%s」%s", lpOwner, CmdChoice(CharaVarNames, nCharaVar - 1), bLeft ? "を" : "");
        else
            StrAppendF(strText, " %s の %s%s", lpOwner, StatusName(nOwner, nRow), bLeft ? " を" : "");
    } else if (nOwner == OWNER_SYSTEM) {
        StrAppendF(strText, " %s%s", StatusName(nOwner, nRow), bLeft ? " を" : "");
    }
}

// " 「%s %s」" of a common (nSet 0) or stage (1) variable, then lpTail.
void VariableOperand(std::string& strText, int32_t nSet, int32_t nVar, const char* lpTail)
{
    // The tail follows the closing bracket without a space: variable 3 named "abc" with the tail
    // "を" reads " 「003 abc」を".
    AppendNumberedName(strText, nVar, VariableName(nSet, nVar));
    strText += lpTail;
}

// Text of a state's value by its row counted from 0. A state whose stored values start elsewhere
// has to be shifted by the caller first.
const char* StateValueName(const STATEITEM& state, int32_t nIndex)
{
    // Negative rows do arrive: a stored 0 of "巨大化" comes in as -1.
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(state.vValueNames.size())) return "";
    // A row of the list may be null; it becomes an empty text because the callers format the
    // result with %s.
    return state.vValueNames[static_cast<size_t>(nIndex)] ? state.vValueNames[static_cast<size_t>(nIndex)] : "";
}

}  // namespace

void CmdTextFlowOperation(std::string& strText, const cEdCommand& cmd)
{
    CmdTimeText(strText, cmd, 0);
    CmdKindAndSeparator(strText, cmd);
    const int32_t nTarget = CmdParam(cmd, PARAM_FLOW_TARGET);
    StrAppendF(strText, " %s %s", CmdChoice(FlowOperationNames, CmdParam(cmd, PARAM_FLOW_OPERATION)),
               CmdChoice(FlowTargetNames, nTarget));
    // The ID parameter is read for this target alone; whatever it holds for the other targets
    // stays out of the line.
    if (nTarget == FLOW_TARGET_ID) StrAppendF(strText, "(%s)", CmdChoice(FlowIDNames, CmdParam(cmd, PARAM_FLOW_ID)));
}

void CmdTextStageClear(std::string& strText, const cEdCommand& cmd)
{
    CmdTimeText(strText, cmd, 0);
    CmdKindAndSeparator(strText, cmd);
}

void CmdTextGameWait(std::string& strText, const cEdCommand& cmd)
{
    // The duration is the command's parameter here, not m_nTime.
    CmdTimeText(strText, cmd, CmdParam(cmd, PARAM_GAME_WAIT_TIME));
    CmdKindAndSeparator(strText, cmd);
}

// The way the message is shown decides the time part, which has to be written before the kind
// because it opens the line. A mode outside the three leaves it empty, and the line starts at the
// separator.
void CmdTextMessage(std::string& strText, const cEdCommand& cmd)
{
    // Until a key or the stage's end: written as they are, whatever the parallel flag.
    switch (CmdParam(cmd, PARAM_MESSAGE_SHOW)) {
    case SHOW_UNTIL_KEY: strText += "?"; break;
    case SHOW_UNTIL_STAGE_END: strText += "P-∞"; break;
    case SHOW_FOR_TIME: CmdTimeText(strText, cmd, CmdParam(cmd, PARAM_MESSAGE_TIME)); break;
    default: break;
    }
    CmdKindAndSeparator(strText, cmd);
    strText += ' ';
    // Appended as it is instead of through a format, so a "%" typed in the message stays a plain
    // character.
    strText += cmd.m_strText;
}

void CmdTextTarget(std::string& strText, const cEdCommand& cmd)
{
    CmdTimeText(strText, cmd, 0);
    CmdKindAndSeparator(strText, cmd);
    strText += ' ';
    strText += CmdChoice(TargetWhoNames, CmdParam(cmd, PARAM_TARGET_WHO));
}

// Builds the line from left to right: the changed operand, the operator, the value and the percent
// sign. A kind outside its list adds nothing, and the parts after it are still written.
void CmdTextStatus(std::string& strText, const cEdCommand& cmd)
{
    CmdTimeText(strText, cmd, 0);
    CmdKindAndSeparator(strText, cmd);
    // What is changed.
    switch (CmdParam(cmd, PARAM_STATUS_LEFT_KIND)) {
    case STATUS_LEFT_KIND_STATUS:
        // PARAM_STATUS_LEFT_VAR serves both kinds: here it is a character variable number counted
        // from 1, below the number of a common or stage variable.
        StatusOperand(strText, CmdParam(cmd, PARAM_STATUS_LEFT_OWNER), CmdParam(cmd, PARAM_STATUS_LEFT_ITEM),
                      CmdParam(cmd, PARAM_STATUS_LEFT_VAR), true);
        break;
    case STATUS_LEFT_KIND_VAR:
        VariableOperand(strText, CmdParam(cmd, PARAM_STATUS_LEFT_SET), CmdParam(cmd, PARAM_STATUS_LEFT_VAR), "を");
        break;
    default: break;
    }
    // The operator and the value.
    strText += ' ';
    strText += CmdChoice(StatusOperationNames, CmdParam(cmd, PARAM_STATUS_OPERATION));
    switch (CmdParam(cmd, PARAM_STATUS_RIGHT_KIND)) {
    case OPERAND_CONST: StrAppendF(strText, " %d", int(CmdParam(cmd, PARAM_STATUS_CONST))); break;
    case OPERAND_RANDOM:
        // The bounds are written in stored order without sorting: a minimum of 5 and a maximum of
        // 2 read " 5～2".
        StrAppendF(strText, " %d～%d", int(CmdParam(cmd, PARAM_STATUS_RAND_MIN)),
                   int(CmdParam(cmd, PARAM_STATUS_RAND_MAX)));
        break;
    case OPERAND_STATUS:
        StatusOperand(strText, CmdParam(cmd, PARAM_STATUS_RIGHT_OWNER), CmdParam(cmd, PARAM_STATUS_RIGHT_ITEM),
                      CmdParam(cmd, PARAM_STATUS_RIGHT_VAR), false);
        break;
    case OPERAND_VAR:
        VariableOperand(strText, CmdParam(cmd, PARAM_STATUS_RIGHT_SET), CmdParam(cmd, PARAM_STATUS_RIGHT_VAR), "");
        break;
    default: break;
    }
    // Tested apart from the kind of the value, so the sign can follow any of them: a constant 50
    // ends the line in " 50%".
    if (CmdParam(cmd, PARAM_STATUS_PERCENT) != 0) strText += "%";
}

// The owner selects the table: character states for self and target, scroll states for the system.
// Any other owner ends the line at the separator.
void CmdTextStatus2(std::string& strText, const cEdCommand& cmd)
{
    CmdTimeText(strText, cmd, 0);
    CmdKindAndSeparator(strText, cmd);
    const int32_t nOwner = CmdParam(cmd, PARAM_STATUS2_OWNER);
    const int32_t nFlag = CmdParam(cmd, PARAM_STATUS2_ITEM);
    const int32_t nValue = CmdParam(cmd, PARAM_STATUS2_VALUE);
    if (nOwner == OWNER_SELF || nOwner == OWNER_TARGET) {
        // The flag comes from the command's data, so its range is tested before it indexes the
        // table; an unknown flag leaves both the name and the value empty.
        const bool bKnown = nFlag >= 0 && nFlag < CHARA_STATE_COUNT;
        const char* lpFlag = bKnown ? CharaStateTable[nFlag].lpName : "";
        // "巨大化" stores its values from 1.
        const int32_t nRow = nFlag == STATE_GIANT ? nValue - 1 : nValue;
        // For "巨大化" a stored 1 reads row 0 and a stored 2 reads row 1.
        const char* lpValue = bKnown ? StateValueName(CharaStateTable[nFlag], nRow) : "";
        StrAppendF(strText, " %s の %s を %s にする", CmdChoice(SelfTargetSystemNames, nOwner), lpFlag, lpValue);
    } else if (nOwner == OWNER_SYSTEM) {
        const bool bKnown = nFlag >= 0 && nFlag < SCROLL_STATE_COUNT;
        // A scroll state may have no name; the null is replaced here so that it does not reach the
        // %s below.
        const char* lpFlag = bKnown && ScrollStateTable[nFlag].lpName ? ScrollStateTable[nFlag].lpName : "";
        const char* lpValue = bKnown ? StateValueName(ScrollStateTable[nFlag], nValue) : "";
        StrAppendF(strText, " %s を %s にする", lpFlag, lpValue);
    }
}

void CmdTextItemGet(std::string& strText, const cEdCommand& cmd)
{
    CmdTimeText(strText, cmd, cmd.m_nTime);
    CmdKindAndSeparator(strText, cmd);
    const int32_t nEntry = CmdParam(cmd, PARAM_GET_ITEM_ENTRY);
    // The number is shown even when the palette has no such entry: entry 7 without a name reads "
    // 「007 」".
    AppendNumberedName(strText, nEntry, PaletteEntryName(PALETTE_ITEM, CmdParam(cmd, PARAM_GET_ITEM_PALETTE), nEntry));
}
