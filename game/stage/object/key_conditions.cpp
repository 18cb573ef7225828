/*
 * Answers questions about the keys held now from entry 0 of each key's event list. TestKeyCondNow
 * counts matching and differing keys and lets the judge type decide; GetPressedKeyIndex scans the
 * direction lists in ascending order.
 */
#include "game/stage/object/key_conditions.h"

namespace {

enum { MATCH_ALL = 0, MATCH_ANY = 1, MATCH_ONE = 2 };

// The key is held now: the newest event of its list is a press. A list that never recorded an
// event holds nothing.
bool HeldNow(const cVector<KEYEVENT>& events) { return !events.empty() && events[0].bPressed != 0; }

bool KeyHeld(const cPlayerInput& input, int32_t nKey)
{
    // Button lists follow the direction lists in the numbering: index 10 is button list 0.
    if (nKey < KEYEVENT_DIR_LISTS) return HeldNow(input.m_vDirEvents[nKey]);
    return HeldNow(input.m_vButtonEvents[nKey - KEYEVENT_DIR_LISTS]);
}

}  // namespace

bool TestKeyCondNow(const cPlayerInput& input, const cEdKeyCond& keyCond)
{
    const int32_t nMode = keyCond.m_nJudgeType;
    int32_t nMatches = 0;
    int32_t nMismatches = 0;
    for (int32_t i = 0; i < KEY_COND_KEYS; i++) {
        const int32_t s = keyCond.m_KeyList[i];
        if (s == KEY_STATE_ANY) continue;
        const bool bHeld = KeyHeld(input, i);
        if ((s == KEY_STATE_PRESSED && bHeld) || (s == KEY_STATE_RELEASED && !bHeld)) {
            nMatches++;
            // One match settles this mode; the others need the full count.
            if (nMode == MATCH_ANY) break;
        } else {
            nMismatches++;
        }
    }
    switch (nMode) {
    // With every key set to "any" both counts stay 0: this mode holds, the next two fail.
    case MATCH_ALL: return nMismatches == 0;
    case MATCH_ANY: return nMatches >= 1;
    case MATCH_ONE: return nMatches == 1;
    default: return true;
    }
}

int32_t GetPressedKeyIndex(const cPlayerInput& input)
{
    for (int32_t i = 0; i < KEYEVENT_DIR_LISTS; i++)
        if (HeldNow(input.m_vDirEvents[i])) return i;
    return 0;
}
