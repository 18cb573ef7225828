// The row text of a key condition in the flow page's key-condition list.
#pragma once
#include "model/flow/key_cond.h"

#include <cstdint>
#include <string>

// "1～∞ ： " or "first～last ： ", then every key whose state is 押 by its short name, the keys
// joined by the judge type's separator ("+", "･" or "/") with a blank either side ("1～5 ： Z + X");
// keys at 離 or "--" are not listed. nIndex is the row (unused).
void FormatKeyCondition(std::string& strText, int32_t nIndex, const cEdKeyCond& keyCond);

// The short key names of the row text, in the order of the key list (closed by an empty text).
extern const char* const KeyCondShortNames[KEY_COND_KEYS + 1];
// The separators by judge type (closed by an empty text); a judge type outside them joins with "+".
extern const char* const KeyCondJudgeSeparators[4];
