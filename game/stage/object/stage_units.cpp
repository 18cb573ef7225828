// Unit conversions with the play stage's logic sub-steps: N, N as a double, N squared and the
// gravity per sub-step G.
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/start/play_stage.h"

#include <cmath>

int32_t HblToDot(int8_t n) { return n * 16; }

double SpeedToStep(int16_t v) { return v * 0.01 / g_PlayStage.m_dSubSteps2; }

int32_t JumpSteps(double v) { return TruncToInt32(g_PlayStage.m_dSubSteps - v / g_PlayStage.m_dGravityStep); }

double cCharaBase::JumpSpeedForHeight(double dHeight) const
{
    const double g = g_PlayStage.m_dGravityStep;
    // A negative height (a damaged jump block's parameter) or gravity has no root: the jump then
    // has no height of its own rather than a speed that is not a number.
    const double dUnder = g * (g + 8.0 * dHeight);
    double v = (-g - std::sqrt(dUnder > 0 ? dUnder : 0.0)) / 2.0;
    if (m_nKind == 0) v *= 0.99 - 0.025 * g_PlayStage.m_dGravity;
    return v;
}

double cCharaBase::JumpSpeedForHbl(int8_t n) const { return JumpSpeedForHeight(n * 16.0); }

int32_t cCharaBase::JumpTimeForHbl(int8_t n) const
{
    // A frame that only draws (N 0) counts as one sub-step here.
    const int32_t nSteps = g_PlayStage.m_nSubSteps > 0 ? g_PlayStage.m_nSubSteps : 1;
    return JumpSteps(JumpSpeedForHbl(n)) / nSteps / 6 + 1;
}
