// The velocities that take a character (or a shot) toward a point or away from it, in screen dots,
// with the share of the automatic scrolling: a mover that does not ride the scroll and aims at a
// target that does leads it so that it still closes in at its own speed.
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

#include <cmath>

namespace {

// 1/sqrt(2): the flight runs diagonally at the speed's share on each axis.
const double DIAGONAL = 0.7071067811865476;

// The auto-scroll of the two axes in this step: an axis counts when it has a speed and is not
// held at its limit.
struct SCROLLSTEP {
    bool bMovesX;
    bool bMovesY;
    double sx;  // its speed, 0 when it does not count
    double sy;

    SCROLLSTEP()
    {
        const cStageScene* lpScene = StageScene();
        const cScroll& ax = lpScene->m_ScrollX;
        const cScroll& ay = lpScene->m_ScrollY;
        bMovesX = ax.m_dAutoSpeed != 0 && !ax.m_bClamped;
        bMovesY = ay.m_dAutoSpeed != 0 && !ay.m_bClamped;
        sx = bMovesX ? ax.m_dAutoSpeed : 0;
        sy = bMovesY ? ay.m_dAutoSpeed : 0;
    }
    // Adds (or takes away) the moving axes' speeds; an axis that does not count is not touched.
    void Add(double& vx, double& vy) const
    {
        if (bMovesX) vx += sx;
        if (bMovesY) vy += sy;
    }
    void Subtract(double& vx, double& vy) const
    {
        if (bMovesX) vx -= sx;
        if (bMovesY) vy -= sy;
    }
};

bool LegacyAutoScroll() { return g_EdSystem.m_bOldAutoScroll != 0; }

int32_t DirectionOf(double vx) { return vx < 0 ? 1 : vx > 0 ? 2 : 0; }

// Of the two roots of w z^2 - x z + c = 0 (c = r - v^2), the one on the side of sign: for a point
// inside the speed's circle the roots lie on both sides of 0 and this is the one that closes in.
// False when there is no real root.
bool RootOnSide(double& z, double w, double x, double r, double v, double dSign)
{
    const double disc = x * x - 4 * w * (r - v * v);
    if (!(disc >= 0)) return false;
    const double root = std::sqrt(disc);
    z = (dSign < 0 ? x - root : x + root) / (2 * w);
    return true;
}

// The approach velocity (vx, vy) of magnitude V turned so that its difference to the scroll
// velocity (Q, O) points from (x, y) at (tx, ty): the mover keeps its speed while the target
// rides the scroll. Without such a velocity the approach velocity stays as it is.
void InterceptCorrection(double& vx, double& vy, double x, double y, double tx, double ty, double Q, double O)
{
    if (Q == 0 && O == 0) return;
    const double dx = tx - x;
    const double dy = ty - y;
    const double V = std::sqrt(vx * vx + vy * vy);
    const double k = O * dx - Q * dy;
    const double R = k * k;
    if (std::fabs(dy) < std::fabs(dx)) {
        const double dx2 = dx * dx;
        if (dx2 == 0) return;
        const double dy2 = dy * dy;
        const double W = dy2 / dx2 + 1;
        const double X = (2 * Q * dy2 - 2 * O * dx * dy) / dx2;
        double A;
        if (!RootOnSide(A, W, X, R / dx2, V, dx)) return;
        vx = A;
        if (Q - vx != 0) {
            const double t = (x - tx) / (Q - vx);
            if (t != 0) vy = (dy + t * O) / t;
        }
    } else {
        const double dy2 = dy * dy;
        if (dy2 == 0) return;
        const double dx2 = dx * dx;
        const double W = dx2 / dy2 + 1;
        const double X = (2 * O * dx2 - 2 * Q * dx * dy) / dy2;
        double B;
        if (!RootOnSide(B, W, X, R / dy2, V, dy)) return;
        vy = B;
        if (O - vy != 0) {
            const double t = (y - ty) / (O - vy);
            if (t != 0) vx = (dx + t * Q) / t;
        }
    }
}

// The move asks to snap onto the point on arrival ("ブレを防止（※実行速度は低下）").
bool SnapsOnArrival(const cCommandInstance& move)
{
    return move.m_lpDef && move.m_lpDef->m_spMove && move.m_lpDef->m_spMove->m_bSmooth;
}

}  // namespace

int32_t cCharaBase::AimVelocity(double& vx, double& vy, int32_t& nDir, const cCharaBase* lpTarget, double x, double y,
                                double tx, double ty, double dSpeed, int32_t bMoverSync, int32_t bNoFlee,
                                int32_t bSnap)
{
    const SCROLLSTEP scroll;
    const double dx = tx - x;
    const double dy = ty - y;
    vx = 0;
    vy = 0;

    if (dSpeed < 0 && !bNoFlee) {
        // Flight: away from the point on the diagonal; it never arrives.
        const double s = -dSpeed * DIAGONAL;
        vx = x < tx ? -s : s;
        vy = y < ty ? -s : s;
        nDir = DirectionOf(vx);
        if (LegacyAutoScroll())
            scroll.Add(vx, vy);
        else if (lpTarget && (bMoverSync ? !lpTarget->m_bScrollSync : lpTarget->m_bScrollSync))
            scroll.Subtract(vx, vy);
        return 0;
    }

    double D = std::sqrt(dx * dx + dy * dy);
    if (D == 0) D = 1;
    vx = dx / D * dSpeed;
    vy = dy / D * dSpeed;

    if (LegacyAutoScroll()) {
        scroll.Add(vx, vy);
    } else if (lpTarget) {
        if (bMoverSync) {
            if (!lpTarget->m_bScrollSync) scroll.Subtract(vx, vy);
        } else if (!lpTarget->m_bScrollSync) {
            scroll.Subtract(vx, vy);
        } else {
            InterceptCorrection(vx, vy, x, y, tx, ty, scroll.sx, scroll.sy);
        }
    }

    nDir = DirectionOf(vx);
    const double dAbsSpeed = std::fabs(dSpeed);
    return bSnap && std::fabs(dx) < dAbsSpeed && std::fabs(dy) < dAbsSpeed;
}

int32_t cCharaBase::CalcApproachX(double& vx, double& vy, int32_t& nDir, const cCharaBase* lpTarget, double x,
                                  double tx, double dSpeed, int32_t bMoverSync, int32_t bSnap)
{
    if (x < tx) {
        nDir = 2;
        vx = dSpeed;
    } else {
        nDir = 1;
        vx = -dSpeed;
    }
    const cScroll& ax = StageScene()->m_ScrollX;
    if (!bMoverSync && lpTarget && lpTarget->m_bScrollSync && LegacyAutoScroll() && ax.m_dAutoSpeed != 0 &&
        !ax.m_bClamped)
        vx += ax.m_dAutoSpeed;
    vy = 0;
    return bSnap && std::fabs(dSpeed) > std::fabs(x - tx);
}

int32_t cCharaBase::CalcApproachY(double& vx, double& vy, int32_t& nDir, const cCharaBase* lpTarget, double y,
                                  double ty, double dSpeed, int32_t bMoverSync, int32_t bSnap)
{
    nDir = 0;
    vy = y >= ty ? -dSpeed : dSpeed;
    const cScroll& ay = StageScene()->m_ScrollY;
    if (!bMoverSync && lpTarget && lpTarget->m_bScrollSync && LegacyAutoScroll() && ay.m_dAutoSpeed != 0 &&
        !ay.m_bClamped)
        vy += ay.m_dAutoSpeed;
    vx = 0;
    return bSnap && std::fabs(dSpeed) > std::fabs(y - ty);
}

void cCharaBase::ApproachXY(cCommandInstance& move, const cCharaBase* lpTarget, double tx, double ty,
                            int32_t bMoverSync, int32_t bSnap)
{
    const double x = static_cast<double>(m_nScreenLeft) + (m_nDrawWidth >> 1);
    const double y = static_cast<double>(m_nScreenTop) + (m_nDrawHeight >> 1);
    if (AimVelocity(move.m_dVx, move.m_dVy, move.m_nDirection, lpTarget, x, y, tx, ty, move.m_dSpeed, bMoverSync, 0,
                    bSnap) &&
        SnapsOnArrival(move))
        SetCenterStop(TruncToInt32(tx), TruncToInt32(ty), move);
}

void cCharaBase::ApproachX(cCommandInstance& move, const cCharaBase* lpTarget, double tx, int32_t bMoverSync,
                           int32_t bSnap)
{
    const double x = static_cast<double>(m_nScreenLeft) + (m_nDrawWidth >> 1);
    if (CalcApproachX(move.m_dVx, move.m_dVy, move.m_nDirection, lpTarget, x, tx, move.m_dSpeed, bMoverSync, bSnap) &&
        SnapsOnArrival(move))
        SetCenterXStop(TruncToInt32(tx), move);
}

void cCharaBase::ApproachY(cCommandInstance& move, const cCharaBase* lpTarget, double ty, int32_t bMoverSync,
                           int32_t bSnap)
{
    const double y = static_cast<double>(m_nScreenTop) + (m_nDrawHeight >> 1);
    if (CalcApproachY(move.m_dVx, move.m_dVy, move.m_nDirection, lpTarget, y, ty, move.m_dSpeed, bMoverSync, bSnap) &&
        SnapsOnArrival(move))
        SetCenterYStop(TruncToInt32(ty), move);
}
