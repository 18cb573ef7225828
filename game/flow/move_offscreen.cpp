// The motion that brings a character back into view: each component of its direction moves it
// only while it is beyond that side's margin, with the auto-scroll speed added while the view
// scrolls and can still move.
#include "game/flow/flow_instance.h"
#include "game/flow/move_steps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/move.h"

#include <cmath>

namespace {

// One axis: toward the low side (left/up) when the rectangle starts beyond nFar, toward the high
// side when it ends before the near margin. nView is 640 or 480.
double AxisMotion(bool bLow, bool bHigh, int32_t nStart, int32_t nEnd, int32_t nView, const cScroll& axis,
                  double dSpeed)
{
    const int32_t nFar = nView - 32;
    const double a = axis.m_dAutoSpeed;
    const double dLimit = axis.m_nBaseMax;  // the last scroll position of the stage
    double d = 0;
    if (a == 0 || axis.m_bClamped) {
        if (bLow && nStart > nFar) d -= dSpeed;
        if (bHigh && nEnd < 32) d += dSpeed;
        return d;
    }
    const double dLead = std::fabs(a + 1);
    const double pos = axis.m_dPos;
    if (bLow && nStart > nFar - dLead && pos > axis.m_nBaseMin && pos + a <= dLimit) d += a - dSpeed;
    if (bHigh && nEnd < dLead + 32 && pos + a > axis.m_nBaseMin && pos < dLimit) d += a + dSpeed;
    return d;
}

}  // namespace

void AvoidOffscreenVector(const cCharaBase& chara, int32_t nCode, double dSpeed, cCommandInstance& cmd)
{
    const bool bLeft = nCode == DIR_LEFT || nCode == DIR_UP_LEFT || nCode == DIR_DOWN_LEFT;
    const bool bRight = nCode == DIR_RIGHT || nCode == DIR_UP_RIGHT || nCode == DIR_DOWN_RIGHT;
    const bool bUp = nCode == DIR_UP || nCode == DIR_UP_LEFT || nCode == DIR_UP_RIGHT;
    const bool bDown = nCode == DIR_DOWN || nCode == DIR_DOWN_LEFT || nCode == DIR_DOWN_RIGHT;
    cmd.m_dVx = cmd.m_dVy = 0;
    cmd.m_nDirection = 0;
    const cStageScene* lpScene = StageScene();
    if (!lpScene) return;
    cmd.m_dVx = AxisMotion(bLeft, bRight, chara.m_nScreenLeft, chara.m_nScreenRight, 640, lpScene->m_ScrollX, dSpeed);
    if (chara.m_bNoGravity)
        cmd.m_dVy = AxisMotion(bUp, bDown, chara.m_nScreenTop, chara.m_nScreenBottom, 480, lpScene->m_ScrollY, dSpeed);
}
