// The character effect tables as a loaded game has them at the least (row 0, the effect "none",
// that deaths start), put back as they were when the guard goes.
#pragma once
#include "game/stage/presentation/effect_state.h"

class cCharaEffectTablesGuard {
public:
    cCharaEffectTablesGuard() : m_savedA(g_vCharaEffectTableA), m_savedB(g_vCharaEffectTableB)
    {
        if (g_vCharaEffectTableA.empty()) g_vCharaEffectTableA.assign(1, CHARAEFFECTSTATE{});
        if (g_vCharaEffectTableB.empty()) g_vCharaEffectTableB.assign(1, CHARAEFFECTSTATE{});
    }
    ~cCharaEffectTablesGuard()
    {
        g_vCharaEffectTableA = m_savedA;
        g_vCharaEffectTableB = m_savedB;
    }
    cCharaEffectTablesGuard(const cCharaEffectTablesGuard&) = delete;
    cCharaEffectTablesGuard& operator=(const cCharaEffectTablesGuard&) = delete;

private:
    EFFECTTABLE m_savedA;
    EFFECTTABLE m_savedB;
};
