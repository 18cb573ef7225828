// Knock-back: the speeds that a hit's impact gives, reduced by the impact resistance, and their
// decay step by step. The knock speeds start so that, slowing by 1/N each step, they carry the
// character the impact's half blocks along the hit's direction.
#include "game/stage/chara/chara_base.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"

#include <cmath>

namespace {

constexpr int8_t IMPACT_MAX = 20;  // hbl

// Signs that oppose each other, values within 1e-8 of 0 counting as no sign.
bool Opposite(double a, double b)
{
    const double eps = 1e-8;
    return (a > eps && b < -eps) || (a < -eps && b > eps);
}

// The impact left after the resistance: it only shrinks towards 0 and stays within 20 hbl. The
// sum is taken as the 8-bit value the impact is held in.
int8_t ResistedImpact(int8_t nImpact, int8_t nResist)
{
    if (nImpact < 0) {
        const int8_t f = static_cast<int8_t>(nImpact + nResist);
        if (f < -IMPACT_MAX) return -IMPACT_MAX;
        return f > 0 ? 0 : f;
    }
    const int8_t f = static_cast<int8_t>(nImpact - nResist);
    if (f < 0) return 0;
    return f > IMPACT_MAX ? IMPACT_MAX : f;
}

// A fired shot that moves pushes along its motion; a sword, or a shot at rest, pushes away to
// the side it faces.
bool KnockFollowsMotion(const cShot& shot)
{
    return shot.m_bIsShot != 0 && std::fabs(shot.m_dVx) + std::fabs(shot.m_dVy) != 0;
}

// One knock speed 1/N nearer to 0, not past it.
void Decay(double& dKnock)
{
    const double d = 1.0 / g_PlayStage.m_dSubSteps;
    if (dKnock > 0) {
        dKnock -= d;
        if (dKnock < 0) dKnock = 0;
    } else if (dKnock < 0) {
        dKnock += d;
        if (dKnock > 0) dKnock = 0;
    }
}

}  // namespace

void cCharaBase::ApplyImpact(int8_t nImpact, double dx, double dy)
{
    if (nImpact == 0) return;
    // An impact that the resistance swallows leaves the knock speeds as they were.
    CalcImpactVelocity(m_dKnockX, m_dKnockY, ResistedImpact(nImpact, m_Entry.m_nImpactResist), dx, dy);
    if (Opposite(m_dKnockX, m_dInertiaX)) m_dInertiaX = 0;
    if (Opposite(m_dKnockY, m_dInertiaY)) m_dInertiaY = 0;
    if (Opposite(m_dKnockY, m_dVy)) m_dVy = 0;
    m_bKnockedBack = 1;
}

void cCharaBase::ApplyCharaImpact(const cCharaBase& attacker)
{
    double dy = attacker.m_dVy;
    // A walking attacker's own gravity is no push downwards.
    const double dFallLimit = static_cast<double>(g_PlayStage.m_nSubSteps8) * g_PlayStage.m_dGravityStep;
    if (attacker.m_Entry.m_nFlight == 0 && attacker.m_dVy < dFallLimit) dy = 0;
    ApplyImpact(attacker.m_Entry.m_nBodyImpact, attacker.m_dVx, dy);
}

void cCharaBase::ApplyShotImpact(const cShot& shot)
{
    if (KnockFollowsMotion(shot))
        ApplyImpact(shot.m_Params.m_nImpact, shot.m_dVx, shot.m_dVy);
    else
        ApplyImpact(shot.m_Params.m_nImpact, shot.m_nFacing ? 1.0 : -1.0, 0);
}

void cCharaBase::DecayKnockX() { Decay(m_dKnockX); }

void cCharaBase::DecayKnockY() { Decay(m_dKnockY); }
