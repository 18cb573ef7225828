#include "editor/entries/cond_text.h"

#include "base/choice_names.h"
#include "base/helpers.h"
#include "editor/commands/text_context.h"
#include "model/flow/choice_list.h"
#include "model/flow/vocabulary.h"

namespace {

// Subject row 0 is the caller's; the others come from the owner lists (with or without "システム").
const char* SubjectName(int32_t nRow, const char* lpSubject0, bool bWithSystem)
{
    if (nRow == OWNER_SELF) return lpSubject0 ? lpSubject0 : "";
    return TextListRow(bWithSystem ? SelfTargetSystemNames : SelfTargetNames, nRow);
}

// Character variable n (1 to 8) is row n - 1.
const char* CharaVarName(int32_t nVar) { return TextListRow(CharaVarNames, nVar - 1); }

const char* StatusItemName(int32_t nOwner, int32_t nRow)
{
    const STATUSITEM* lpItem = FindStatusItem(nOwner, nRow);
    return lpItem ? lpItem->lpName : "";
}

// The name of variable nVar in the common (scope 0) or stage (scope 1) list; empty beyond the list
// (the common names are not padded to the variable count) or for another scope.
const char* VarName(int32_t nScope, int32_t nVar)
{
    const FLOWTEXTCONTEXT& context = FlowTextContext();
    const cVector<cEdGValInfo>* lpList = nullptr;
    if (nScope == 0)
        lpList = context.lpCommonVarNames;
    else if (nScope == 1 && context.lpStage)
        lpList = &context.lpStage->m_vGValInfo;
    if (!lpList || nVar < 0 || nVar >= lpList->Count()) return "";
    return (*lpList)[nVar].m_strName.c_str();
}

// " 「005 A」": the variable's number in at least three digits and its name.
void AppendVar(std::string& strText, int32_t nScope, int32_t nVar)
{
    std::string strNumber;
    NumToStrZero(strNumber, nVar, 3);
    StrAppendF(strText, " 「%s %s」", strNumber.c_str(), VarName(nScope, nVar));
}

// A status operand: " 自分 の HP", " 自分 の 「1 キャラ変数-1」" (status item 0 reads the character
// variable nCharaVar) or, for the system, " 時間".
void AppendStatus(std::string& strText, int32_t nSubject, int32_t nItem, int32_t nCharaVar, const char* lpSubject0)
{
    if (nSubject == OWNER_SYSTEM) {
        StrAppendF(strText, " %s", StatusItemName(OWNER_SYSTEM, nItem));
        return;
    }
    const char* lpSubject = SubjectName(nSubject, lpSubject0, true);
    if (nItem == CHARA_STATUS_VAR)
        StrAppendF(strText, " %s の 「%s」", lpSubject, CharaVarName(nCharaVar));
    else
        StrAppendF(strText, " %s の %s", lpSubject, StatusItemName(nSubject, nItem));
}

void AppendStatusCond(std::string& strText, const cEdCondition& cond, const char* lpSubject0)
{
    strText += " ：";
    // A variable on the left is followed by "が" without a blank: "「005 A」が".
    if (cond.m_nLeftType == 1) {
        AppendVar(strText, cond.m_nLeftScope, cond.m_nVar);
        strText += "が";
    } else if (cond.m_nLeftType == 0) {
        AppendStatus(strText, cond.m_nLeftTarget, cond.m_nLeftItem, cond.m_nVar, lpSubject0);
        strText += " が";
    }

    switch (cond.m_nRightType) {
    case OPERAND_CONST:
        StrAppendF(strText, " %d", static_cast<int>(cond.m_nValue));
        break;
    case OPERAND_RANDOM:
        StrAppendF(strText, " %d～%d", static_cast<int>(cond.m_nRandMin), static_cast<int>(cond.m_nRandMax));
        break;
    case OPERAND_STATUS:
        AppendStatus(strText, cond.m_nRightTarget, cond.m_nRightItem, cond.m_nRightVar, lpSubject0);
        break;
    case OPERAND_VAR:
        AppendVar(strText, cond.m_nRightScope, cond.m_nRightVar);
        break;
    default:
        break;
    }
    if (cond.m_bPercent) strText += "%";
    StrAppendF(strText, " %s", TextListRow(CompareNames, cond.m_nCompare));
}

// The state nState of the table and the name of its value nValue, counted from the state's first
// value ("巨大化" starts at 1); empty texts outside the table or the state's values.
void StateTexts(const STATEITEM* lpTable, int32_t nCount, int32_t nState, int32_t nValue, const char*& lpState,
                const char*& lpValue)
{
    lpState = "";
    lpValue = "";
    if (nState < 0 || nState >= nCount) return;
    const STATEITEM& item = lpTable[nState];
    if (item.lpName) lpState = item.lpName;
    const int64_t nRow = static_cast<int64_t>(nValue) - item.nFirst;
    if (nRow >= 0 && nRow < static_cast<int64_t>(item.vValueNames.size()) && item.vValueNames[nRow])
        lpValue = item.vValueNames[nRow];
}

void AppendStatus2Cond(std::string& strText, const cEdCondition& cond, const char* lpSubject0)
{
    const char* lpState;
    const char* lpValue;
    strText += " ：";
    if (cond.m_nLeftTarget == OWNER_SYSTEM) {
        // The scroll states are filled at the Editor's start-up.
        StateTexts(ScrollStateTable, SCROLL_STATE_COUNT, cond.m_nLeftItem, cond.m_nVar, lpState, lpValue);
        StrAppendF(strText, " %s が %s", lpState, lpValue);
    } else {
        StateTexts(CharaStateTable, CHARA_STATE_COUNT, cond.m_nLeftItem, cond.m_nVar, lpState, lpValue);
        StrAppendF(strText, " %s の %s が %s", SubjectName(cond.m_nLeftTarget, lpSubject0, true), lpState, lpValue);
    }
    StrAppendF(strText, " %s", TextListRow(CompareNames, cond.m_nCompare));
}

}  // namespace

void FormatConditionText(std::string& strText, const cEdCondition& cond, const char* lpSubject0)
{
    const int32_t nKind = cond.m_nKind;
    StrAssign(strText, TableRow(CondKindNames, COND_KIND_COUNT, nKind));
    switch (nKind) {
    case COND_COMMON_VAR:
    case COND_STAGE_VAR: {
        std::string strNumber;
        NumToStrZero(strNumber, cond.m_nVar, 3);
        StrAppendF(strText, " ： 「%s %s」 が %d %s", strNumber.c_str(),
                   VarName(nKind == COND_COMMON_VAR ? 0 : 1, cond.m_nVar), static_cast<int>(cond.m_nValue),
                   TextListRow(CompareNames, cond.m_nCompare));
        break;
    }
    case COND_CHARA_VAR:
        StrAppendF(strText, " ： キャラ変数 「%s」が %d %s", CharaVarName(cond.m_nVar), static_cast<int>(cond.m_nValue),
                   TextListRow(CompareNames, cond.m_nCompare));
        break;
    case COND_STATUS:
        AppendStatusCond(strText, cond, lpSubject0);
        break;
    case COND_STATUS2:
        AppendStatus2Cond(strText, cond, lpSubject0);
        break;
    case COND_STATE:
        StrAppendF(strText, " ： %s が %s %s", SubjectName(cond.m_nLeftTarget, lpSubject0, false),
                   TextListRow(CharaStateTestNames, cond.m_nLeftItem), TextListRow(CondSenseNames, cond.m_nCompare));
        break;
    case COND_DISTANCE:
        StrAppendF(strText, " ： %s %d %s", TextListRow(CondDirNames, cond.m_nDirection),
                   static_cast<int>(cond.m_nValue), TextListRow(CondDistNames, cond.m_nCompare));
        break;
    default:
        break;
    }
}

void FormatCharaConditionRow(std::string& strText, int32_t /*nIndex*/, const cEdCondition& cond)
{
    FormatConditionText(strText, cond, SelfTargetNames[OWNER_SELF]);
}

void FormatHeroConditionRow(std::string& strText, int32_t /*nIndex*/, const cEdCondition& cond)
{
    FormatConditionText(strText, cond, HeroTargetNames[OWNER_SELF]);
}
