// The motions toward a point: target coordinates of a straight move, and the approach toward a
// target character by the command's disabled axes.
#include "game/flow/flow_instance.h"
#include "game/flow/move_steps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"

#include <cmath>

namespace {

enum { TARGET_FROM_PLACEMENT = 0, TARGET_FROM_SELF = 1, TARGET_ABSOLUTE = 2, TARGET_SCREEN = 3 };

// The vector from the character to its target point on one axis: pos is the box's edge, size its
// extent, place its edge where it was placed, the origin of the stage and the scroll position.
double AxisVector(int32_t nBase, double pos, int32_t nSize, double place, int32_t nTarget, double dOrigin,
                  double dScroll)
{
    const double centre = pos + nSize * 0.5;
    switch (nBase) {
    case TARGET_FROM_PLACEMENT: return place + nTarget - pos;
    case TARGET_FROM_SELF: return nTarget;
    case TARGET_ABSOLUTE: return dOrigin + nTarget + 16 - centre;
    case TARGET_SCREEN: return dScroll + nTarget + 16 - centre;
    default: return 0;
    }
}

}  // namespace

void TargetVector(const cCharaBase& chara, cCommandInstance& cmd)
{
    cmd.m_dVx = cmd.m_dVy = 0;
    cmd.m_nDirection = 0;
    const cEdMove* lpMove = cmd.m_lpDef ? cmd.m_lpDef->m_spMove.get() : nullptr;
    if (!lpMove) return;
    const cStageScene* lpScene = StageScene();
    const double dOriginX = lpScene ? lpScene->m_ScrollX.m_nMargin * 32.0 : 0;
    const double dOriginY = lpScene ? lpScene->m_ScrollY.m_nMargin * 32.0 : 0;
    const double dScrollX = lpScene ? lpScene->m_ScrollX.m_dPos : 0;
    const double dScrollY = lpScene ? lpScene->m_ScrollY.m_dPos : 0;
    const int32_t nBase = lpMove->m_nTargetBase;
    const double vx = lpMove->m_bTargetX ? AxisVector(nBase, chara.m_dX, chara.m_nWidth, chara.m_dPlaceX,
                                                      cmd.m_nTargetX, dOriginX, dScrollX)
                                         : 0;
    const double vy = lpMove->m_bTargetY ? AxisVector(nBase, chara.m_dY, chara.m_nHeight, chara.m_dPlaceY,
                                                      cmd.m_nTargetY, dOriginY, dScrollY)
                                         : 0;
    const double dDistance = std::sqrt(vx * vx + vy * vy);
    if (dDistance > 0) {
        cmd.m_dVx = lpMove->m_bNoMoveX ? 0 : vx / dDistance * cmd.m_dSpeed;
        cmd.m_dVy = lpMove->m_bNoMoveY || !chara.m_bNoGravity ? 0 : vy / dDistance * cmd.m_dSpeed;
    }
    if (chara.m_Entry.m_bFixDir == 0) cmd.m_nDirection = cmd.m_dVx < -1e-8 ? 1 : cmd.m_dVx > 1e-8 ? 2 : 0;
    if (!lpMove->m_bStopAtTarget) return;
    // The command ends on arrival: as many steps as the distance takes (a point it is on: now).
    if (dDistance == 0) {
        cmd.m_nRemaining = 1;
        return;
    }
    const double dSpeed = std::fabs(cmd.m_dSpeed);
    if (!(dSpeed > 0) || !std::isfinite(dSpeed)) return;
    const int32_t nSteps = TruncToInt32(dDistance / dSpeed);
    cmd.m_nRemaining = nSteps < 1 ? 1 : nSteps;
}

void ChooseApproach(cCharaBase& chara, cCommandInstance& cmd, const cCharaBase* lpTarget, double tx, double ty)
{
    const cEdMove* lpMove = cmd.m_lpDef ? cmd.m_lpDef->m_spMove.get() : nullptr;
    const bool bNoX = lpMove && lpMove->m_bNoMoveX;
    const bool bNoY = lpMove && lpMove->m_bNoMoveY;
    const int32_t bSync = chara.m_bScrollSync;
    const int32_t bSnap = lpMove ? lpMove->m_bSmooth : 0;
    if (!bNoX && !bNoY)
        chara.ApproachXY(cmd, lpTarget, tx, ty, bSync, bSnap);
    else if (!bNoX)
        chara.ApproachX(cmd, lpTarget, tx, bSync, bSnap);
    else if (!bNoY)
        chara.ApproachY(cmd, lpTarget, ty, bSync, bSnap);
    else {
        cmd.m_dVx = cmd.m_dVy = 0;
        cmd.m_nDirection = 0;
    }
}
