// HP and SP of a character or player, and the animation of their gauges over the picture.
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"

namespace {

enum {
    GAUGE_FRAMES = 120,  // frames a gauge animates after a change
    GAUGE_PIXELS = 50,   // gauge length of the full maximum
};

// A positive delta limited to what is missing to the maximum (64 bits: it never overflows).
int64_t LimitGain(int32_t nValue, int32_t nDelta, int32_t nMax)
{
    const int64_t nMissing = static_cast<int64_t>(nMax) - nValue;
    return nDelta > 0 && nDelta > nMissing ? nMissing : nDelta;
}

// value + delta held to 0..maximum (a maximum below 0 leaves 0).
int32_t HeldValue(int32_t nValue, int64_t nDelta, int32_t nMax)
{
    int64_t v = nValue + nDelta;
    if (v > nMax) v = nMax;
    if (v < 0) v = 0;
    return static_cast<int32_t>(v);
}

// The gauge's animation of a change to nValue (of nMax, at least 1).
void StartGauge(GAUGE& gauge, int32_t nValue, int32_t nDelta, int32_t nMax)
{
    if (nDelta == 0 || nMax <= 0) return;
    gauge.nFrames = GAUGE_FRAMES;
    gauge.nValuePixels = ClampToInt32(static_cast<int64_t>(nValue) * GAUGE_PIXELS / nMax);
    gauge.dDeltaPixels = static_cast<double>(nDelta) * GAUGE_PIXELS / nMax;
    gauge.dStepPixels = gauge.dDeltaPixels * (1.0 / 60.0);
}

}  // namespace

int32_t cCharaBase::AddHP(int32_t nDelta, int32_t bForce, int32_t bAnimate)
{
    if (!bForce && nDelta <= 0 && m_Entry.m_nInvincible != 0) return 0;
    // A heal beyond the maximum fills it exactly; the gauge shows the gain made.
    const int64_t d = LimitGain(m_nHP, nDelta, m_Entry.m_nHP);
    m_nHP = HeldValue(m_nHP, d, m_Entry.m_nHP);
    if (m_nHP <= 0) {
        m_nHP = 0;
        return 1;
    }
    if (bAnimate) StartHPGauge(ClampToInt32(d));
    return 0;
}

void cCharaBase::StartHPGauge(int32_t nDelta) { StartGauge(m_HPGauge, m_nHP, nDelta, m_Entry.m_nHP); }

// 1 when the character has no SP at all; an SP that runs out is no failure.
int32_t cCharaBase::AddSP(int32_t nDelta, int32_t bAnimate)
{
    const int64_t d = LimitGain(m_nSP, nDelta, m_Entry.m_nSP);
    m_nSP = HeldValue(m_nSP, d, m_Entry.m_nSP);
    if (m_Entry.m_nSP <= 0) return 1;
    if (bAnimate) StartSPGauge(ClampToInt32(d));
    return 0;
}

void cCharaBase::StartSPGauge(int32_t nDelta) { StartGauge(m_SPGauge, m_nSP, nDelta, m_Entry.m_nSP); }
