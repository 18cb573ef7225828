// Synthetic key input for the key-condition tests: scripts of held direction and button words
// recorded frame by frame into an input record's key events, as the stage records them, and
// key conditions built from a few key bytes. g_vPlayerInput is saved and restored by the guard.
#pragma once
#include "game/play/player_input.h"
#include "model/flow/key_cond.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

// Key bytes of the key conditions.
enum {
    KB_NEUTRAL = 0, KB_LEFT = 1, KB_RIGHT = 2, KB_UP = 3, KB_DOWN = 4, KB_LEFT_UP = 5, KB_LEFT_DOWN = 6,
    KB_RIGHT_UP = 7, KB_RIGHT_DOWN = 8, KB_ANY_DIR = 9, KB_NO_BUTTON = 10, KB_Z = 11, KB_X = 12,
};

// Some frames of the same direction word (DIRKEY_...) and button word.
struct KEYFRAMES {
    uint16_t nDir;
    uint16_t nButtons;
    int32_t nFrames;
};

// Records the frames into the input (its events reset first when bReset).
inline void PlayKeys(cPlayerInput& input, std::initializer_list<KEYFRAMES> script, bool bReset = true)
{
    if (bReset) input.ResetKeyEvents();
    for (const KEYFRAMES& k : script) {
        for (int32_t f = 0; f < k.nFrames; f++) {
            input.m_nDir = k.nDir;
            input.m_nButton = k.nButtons;
            input.RecordKeyEvents();
        }
    }
}

// A key condition testing the given key bytes with states (KEY_STATE_...), any press length.
inline cEdKeyCond KeyCond(std::initializer_list<std::pair<int32_t, int8_t>> keys, int8_t nJudge = 0)
{
    cEdKeyCond cond;
    cond.m_KeyList.assign(KEY_COND_KEYS, KEY_STATE_ANY);
    for (const auto& k : keys) cond.m_KeyList[k.first] = k.second;
    cond.m_bPressUnlimited = 1;
    cond.m_nPressMin = 1;
    cond.m_nPressMax = 999;
    cond.m_nJudgeType = nJudge;
    return cond;
}

// Holds g_vPlayerInput for a test: two fresh records, the old ones back afterwards.
class cPlayerInputGuard {
public:
    cPlayerInputGuard() : m_saved(g_vPlayerInput)
    {
        g_vPlayerInput.clear();
        g_vPlayerInput.resize(2);
        for (cPlayerInput& input : g_vPlayerInput) input.ResetKeyEvents();
    }
    ~cPlayerInputGuard() { g_vPlayerInput = m_saved; }
    cPlayerInputGuard(const cPlayerInputGuard&) = delete;
    cPlayerInputGuard& operator=(const cPlayerInputGuard&) = delete;

private:
    cVector<cPlayerInput> m_saved;
};
