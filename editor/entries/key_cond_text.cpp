#include "editor/entries/key_cond_text.h"

#include "base/strings.h"
#include "model/flow/key_cond.h"

#include <cstring>

const char* const KeyCondShortNames[KEY_COND_KEYS + 1] = {
    "方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
    "アn", "Z", "X", "C", "V", "A", "S", "D", "F", "",
};
const char* const KeyCondJudgeSeparators[4] = {"+", "･", "/", ""};

void FormatKeyCondition(std::string& strText, int32_t /*nIndex*/, const cEdKeyCond& keyCond)
{
    if (keyCond.m_bPressUnlimited)
        strText = "1～∞ ： ";
    else
        StrFormat(strText, "%d～%d ： ", static_cast<int>(keyCond.m_nPressMin),
                  static_cast<int>(keyCond.m_nPressMax));
    const int32_t nJudge = keyCond.m_nJudgeType;
    const char* lpSeparator = (nJudge >= 0 && nJudge < 3) ? KeyCondJudgeSeparators[nJudge] : KeyCondJudgeSeparators[0];
    const int32_t nKeys = keyCond.m_KeyList.Count() < KEY_COND_KEYS ? keyCond.m_KeyList.Count() : KEY_COND_KEYS;
    bool bAny = false;
    for (int32_t i = 0; i < nKeys; i++) {
        if (keyCond.m_KeyList[i] != KEY_STATE_PRESSED) continue;
        strText += KeyCondShortNames[i];
        strText += ' ';
        strText += lpSeparator;
        strText += ' ';
        bAny = true;
    }
    // The last separator with the blanks either side (the separator is one character, whatever
    // its bytes).
    if (bAny) strText.erase(strText.size() - std::strlen(lpSeparator) - 2);
}
