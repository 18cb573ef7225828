// Keeping an object's position against the scroll limits, the stage area and the map; moving it by
// its velocity under the speed limit; plain gravity, braking and the knock-back speed of an impact.
#include "game/stage/object/int_clamp.h"
#include "game/stage/object/object.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <cmath>

namespace {

// Holds or classifies one axis's position pos with the box size: nFar is added to the code of a
// far-side (right or bottom) finding, 0 horizontally and 3 vertically.
int32_t HoldOnAxis(double& dPos, int32_t nSize, const cScroll& a, int32_t nMode, int32_t nFar)
{
    const double dSize = nSize;
    const double dFarEdge = dSize + dPos - 1;
    switch (nMode) {
    case 0:
        if (dPos < a.m_nMin)
            dPos = a.m_nMin;
        else if (dFarEdge >= a.m_nMax)
            dPos = a.m_nMax - dSize;
        return cObject::CLAMP_INSIDE;
    case 1:
        if (dPos < a.m_nBaseMin) {
            dPos = a.m_nBaseMin;
            return cObject::CLAMP_INSIDE;
        }
        if (dFarEdge >= a.m_nBaseMax) {
            dPos = a.m_nBaseMax - dSize;
            return cObject::CLAMP_INSIDE;
        }
        if (dPos < a.m_nMin) return cObject::CLAMP_SCROLL;
        if (dFarEdge >= a.m_nMax) return cObject::CLAMP_SCROLL + nFar;
        return cObject::CLAMP_INSIDE;
    case 2:
        // The map's far edge is tested before the stage area's near edge: a box larger than the
        // map ends at the far edge.
        if (dPos < 0) {
            dPos = 0;
            return cObject::CLAMP_MAP;
        }
        if (dFarEdge >= a.m_nExtent) {
            dPos = a.m_nExtent - dSize;
            return cObject::CLAMP_MAP + nFar;
        }
        if (dPos < a.m_nBaseMin) return cObject::CLAMP_STAGE;
        if (dFarEdge >= a.m_nBaseMax) return cObject::CLAMP_STAGE + nFar;
        if (dPos < a.m_nMin) return cObject::CLAMP_SCROLL;
        if (dFarEdge >= a.m_nMax) return cObject::CLAMP_SCROLL + nFar;
        return cObject::CLAMP_INSIDE;
    default:
        return cObject::CLAMP_INSIDE;
    }
}

// The start speed that covers d hbl while it decays by 1/N per step.
double ImpactSpeed(double d)
{
    const double nd = g_PlayStage.m_dSubSteps;
    if (d > 0) return (std::sqrt(1 + 128 * nd * d) - 1) / (2 * nd);
    if (d < 0) return -(std::sqrt(1 - 128 * nd * d) - 1) / (2 * nd);
    return 0;
}

}  // namespace

void LimitSpeed(double& v)
{
    const double dMax = g_PlayStage.m_dSpeedLimitStep;
    if (v > dMax)
        v = dMax;
    else if (v < -dMax)
        v = -dMax;
}

int32_t cObject::ClampX(int32_t nMode)
{
    const int32_t nCode = HoldOnAxis(m_dX, m_nWidth, StageScene()->m_ScrollX, nMode, 0);
    m_dRight = m_nWidth + m_dX - 1;
    UpdateBoundsX();
    m_nCellLeft = TruncToInt32(m_dX) >> 5;
    m_nCellRight = TruncToInt32(m_dRight) >> 5;
    return nCode;
}

int32_t cObject::ClampY(int32_t nMode)
{
    const int32_t nCode = HoldOnAxis(m_dY, m_nHeight, StageScene()->m_ScrollY, nMode, 3);
    m_dBottom = m_nHeight + m_dY - 1;
    UpdateBoundsY();
    m_nCellTop = TruncToInt32(m_dY) >> 5;
    m_nCellBottom = TruncToInt32(m_dBottom) >> 5;
    return nCode;
}

int32_t cObject::MoveX(int32_t nMode)
{
    LimitSpeed(m_dVx);
    m_dX += m_dVx;
    const int32_t nCode = ClampX(nMode);
    return nCode >= CLAMP_SCROLL && nCode <= CLAMP_MAP ? nCode : CLAMP_INSIDE;
}

int32_t cObject::MoveY(int32_t nMode)
{
    LimitSpeed(m_dVy);
    m_dY += m_dVy;
    const int32_t nCode = ClampY(nMode);
    return nCode >= CLAMP_SCROLL && nCode <= CLAMP_MAP_BOTTOM ? nCode : CLAMP_INSIDE;
}

void cObject::ApplyPlainGravity()
{
    if (!m_bNoGravity) m_dVy += g_PlayStage.m_dGravityStep;
}

void cObject::Decelerate(double& dValue, int32_t bEnabled) const
{
    if (!bEnabled || dValue == 0) return;
    if (dValue > 0) {
        dValue -= m_dBraking;
        if (dValue < 0) dValue = 0;
    } else {
        dValue += m_dBraking;
        if (dValue > 0) dValue = 0;
    }
}

void cObject::CalcImpactVelocity(double& dVx, double& dVy, int8_t nImpact, double dx, double dy)
{
    if (nImpact == 0) return;
    const double s = std::fabs(dx) + std::fabs(dy);
    if (s == 0) {
        dVx = 0;
        dVy = 0;
        return;
    }
    dVx = ImpactSpeed(dx * nImpact / s);
    dVy = ImpactSpeed(dy * nImpact / s);
}
