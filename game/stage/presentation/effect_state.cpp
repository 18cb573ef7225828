#include "game/stage/presentation/effect_state.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The change per frame that takes the value from a to b in the running time (1/10 s units, six
// frames each). Worked in double: a damaged file's extreme parameters overflow no integer.
double SpeedOver(int32_t a, int32_t b, int32_t nTenths)
{
    return std::fabs(static_cast<double>(b) - static_cast<double>(a)) / (static_cast<double>(nTenths) * 6.0);
}

// Restarts an effect from the table that its direction names: record and values copied, the
// frame counter back to 0.
void CopyEntry(CHARAEFFECTSTATE& effect, const EFFECTTABLE& normal, const EFFECTTABLE& reversed)
{
    const CHARAEFFECTSTATE& entry = effect.bReversedNow ? reversed[effect.nId] : normal[effect.nId];
    effect.lpRecord = entry.lpRecord;
    effect.v = entry.v;
    effect.nTicks = 0;
}

void Start(CHARAEFFECTSTATE& effect, int32_t nId, int32_t nRunType, int32_t bLoop, const EFFECTTABLE& normal,
           const EFFECTTABLE& reversed)
{
    effect.nId = static_cast<int16_t>(nId);
    effect.nRunType = nRunType;
    effect.bLoop = bLoop;
    effect.bReversedNow = nRunType == EFFECT_RUN_REVERSE ? 1 : 0;
    CopyEntry(effect, normal, reversed);
}

void NextRound(CHARAEFFECTSTATE& effect, const EFFECTTABLE& normal, const EFFECTTABLE& reversed)
{
    if (effect.nRunType == EFFECT_RUN_ROUND) effect.bReversedNow = !effect.bReversedNow;
    CopyEntry(effect, normal, reversed);
}

// One frame of a value moving from a towards b; true while the end is not passed. The screen
// effects compare the whole part of the value.
bool Advance(double& dValue, int32_t a, int32_t b, double dSpeed, bool bWholePart)
{
    if (b < a) {
        dValue -= dSpeed;
        return (bWholePart ? std::trunc(dValue) : dValue) >= b;
    }
    dValue += dSpeed;
    return (bWholePart ? std::trunc(dValue) : dValue) <= b;
}

// Past the end a looping effect, or the way out of a round trip, starts its next round.
bool GoesOn(const CHARAEFFECTSTATE& effect)
{
    return effect.bLoop || (effect.nRunType == EFFECT_RUN_ROUND && !effect.bReversedNow);
}

}  // namespace

void SetupCharaEffect(CHARAEFFECTSTATE& entry, cVector<cEdCharaEffect>& list, int32_t n, int32_t bReversed)
{
    entry.nId = static_cast<int16_t>(n);
    cEdCharaEffect& record = list[n];
    entry.lpRecord = &record;
    const int32_t nKind = record.m_nKind;
    if (nKind < 1 || nKind > 16) return;
    int32_t* p = record.m_anParam;
    EFFECTVALUES& v = entry.v;
    if (nKind == 6 || nKind == 14) {
        // Timers: the value counts 1/10 s units up to the running time.
        v.nFrom = 0;
        v.nTo = p[EFFECT_PARAM_TIME];
        v.dCurrent = 0;
        v.dSpeed = 1.0 / 6.0;
        v.nWork1 = v.nWork2 = 0;
        return;
    }
    if (bReversed) std::swap(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2]);
    v.nFrom = p[EFFECT_PARAM_1];
    v.nTo = p[EFFECT_PARAM_2];
    v.dCurrent = p[EFFECT_PARAM_1];
    v.dSpeed = SpeedOver(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], p[EFFECT_PARAM_TIME]);
    if (nKind == 4 || nKind == 5) v.nWork1 = 0;
}

void SetupScrEffect(CHARAEFFECTSTATE& entry, cVector<cEdScrEffect>& list, int32_t n, int32_t bReversed)
{
    entry.nId = static_cast<int16_t>(n);
    cEdScrEffect& record = list[n];
    entry.lpRecord = &record;
    int32_t* p = record.m_anParam;
    EFFECTVALUES& v = entry.v;
    switch (record.m_nKind) {
    case 1:  // from a start point to an end point
        if (bReversed) {
            std::swap(p[EFFECT_PARAM_1], p[EFFECT_PARAM_3]);
            std::swap(p[EFFECT_PARAM_2], p[EFFECT_PARAM_4]);
        }
        v.dScrValue = 0;
        v.dSpeed = 1.0 / 6.0;
        v.nWork1 = p[EFFECT_PARAM_1];
        v.nWork2 = p[EFFECT_PARAM_2];
        break;
    case 2:
    case 3:  // timers with a second value
        v.dScrValue = 0;
        v.dCurrent = 0;
        v.dSpeed = 1.0 / 6.0;
        v.nWork1 = 0;
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        if (bReversed) std::swap(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2]);
        v.dScrValue = p[EFFECT_PARAM_1];
        v.dSpeed = SpeedOver(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], p[EFFECT_PARAM_TIME]);
        if (record.m_nKind == 6 || record.m_nKind == 7) v.nWork1 = 0;
        break;
    case 8:  // timer
        v.dScrValue = 0;
        v.dSpeed = 1.0 / 6.0;
        v.nWork1 = v.nWork2 = 0;
        break;
    default:
        break;
    }
}

void cCharaEffect::Set(int32_t nId, int32_t nRunType, int32_t bLoop)
{
    Start(*this, nId, nRunType, bLoop, g_vCharaEffectTableA, g_vCharaEffectTableB);
}

void cCharaEffect::Restart() { NextRound(*this, g_vCharaEffectTableA, g_vCharaEffectTableB); }

int32_t cCharaEffect::Step()
{
    if (Advance(v.dCurrent, v.nFrom, v.nTo, v.dSpeed, false)) return 0;
    if (!GoesOn(*this)) return 1;
    Restart();
    return 0;
}

void cScrEffect::Set(int32_t nId, int32_t nRunType, int32_t bLoop)
{
    Start(*this, nId, nRunType, bLoop, g_vScrEffectTableA, g_vScrEffectTableB);
}

void cScrEffect::Restart() { NextRound(*this, g_vScrEffectTableA, g_vScrEffectTableB); }

int32_t cScrEffect::Step(int32_t nFrom, int32_t nTo, double dSpeed)
{
    if (Advance(v.dScrValue, nFrom, nTo, dSpeed, true)) return 0;
    if (!GoesOn(*this)) return 1;
    Restart();
    return 0;
}
