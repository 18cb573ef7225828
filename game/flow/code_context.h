// What a code-execution statement reads and writes: the characters it may name, the system
// values, the common and stage variables, the random generator and the follow-ups of some
// assignments. The Game binds it to the stage scene for each command (code_cmd.h); tests bind it
// to plain values. A pointer left null is a value the statement cannot reach.
#pragma once
#include "base/containers.h"

#include <cstdint>
#include <functional>

class cCharaBase;

class cCodeContext {
public:
    cCharaBase* m_lpChara = nullptr;   // "my": the character running the statement
    cCharaBase* m_lpTarget = nullptr;  // "tg": its target (null when it has none)
    cCharaBase* m_lpPlayer = nullptr;  // "pl": the first player

    // ---- system values ----
    int32_t* m_lpTime = nullptr;          // stage time in seconds
    int32_t* m_lpScrollSpeedX = nullptr;  // auto-scroll speeds (1/10 dot per frame)
    int32_t* m_lpScrollSpeedY = nullptr;
    int32_t* m_lpScore = nullptr;
    int32_t* m_lpLives = nullptr;         // CODE_UNLIMITED_LIVES: unlimited

    cVector<int32_t>* m_lpCommonVars = nullptr;  // C<n>
    cVector<int32_t>* m_lpStageVars = nullptr;   // S<n>

    // Set when a character other than the running one was brought below 1 HP.
    int32_t* m_lpHpCheckPending = nullptr;

    // One draw of the stage's random generator (NextRandom unless a test binds another).
    std::function<int32_t()> m_fnRandom;
    // A player's sight range was assigned: its sight radius and the sight mask follow.
    std::function<void(cCharaBase& player)> m_fnSightChanged;
    // An auto-scroll speed was assigned: nAxis 0 horizontal, 1 vertical, with the new speed.
    std::function<void(int32_t nAxis, int32_t nSpeed)> m_fnScrollChanged;

    // Set by every error of the statement being run; RunCode clears it first.
    int32_t m_bError = 0;
};
