// The one-line text of a condition in the condition lists: the appearance conditions of the block,
// item and character pages and the conditions of a flow ("コモン変数条件 ： 「005 A」 が 10 以上").
// Variable names come from the project data of FlowTextContext(); choice texts from the model's
// name tables. A value outside its table or list never ends the Editor: a choice outside its table
// reads as an empty text, a variable beyond its name list has an empty name beside its number, and
// a kind outside the eight kinds gives an empty row.
#pragma once
#include "model/flow/condition.h"

#include <cstdint>
#include <string>

// Writes the text of the condition (the string is replaced). lpSubject0 names subject row 0, "自分"
// for the conditions of characters and flows, "主人公" for those of blocks and items; rows 1 and 2
// are "ターゲット" and "システム". A null subject reads as an empty text.
void FormatConditionText(std::string& strText, const cEdCondition& cond, const char* lpSubject0);

// The row formatters of the condition lists (the record list's row signature; nIndex is the row,
// unused). These two are the condition lists' FormatCondition: the character window and the nested
// flow page take the "自分" one, the block page and item page 1 the "主人公" one.
void FormatCharaConditionRow(std::string& strText, int32_t nIndex, const cEdCondition& cond);
void FormatHeroConditionRow(std::string& strText, int32_t nIndex, const cEdCondition& cond);
