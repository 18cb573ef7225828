// Direction codes, the motions of a direction and of an angle, and the application of a step's
// motion to the character.
#include "game/flow/move_steps.h"

#include "game/flow/flow_instance.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/angles.h"
#include "game/stage/object/waves.h"
#include "game/stage/scene/stage_scene.h"
#include "model/database/anime.h"
#include "model/flow/move.h"

// This is one over the square root of two, so a diagonal keeps the full speed as its length: a
// speed of 4 gives about 2.83 on each axis.
const double MOVE_DIAGONAL = 0.7071067811865476;

namespace {

bool FacingFixed(const cCharaBase& chara) { return chara.m_Entry.m_bFixDir != 0; }

// The facing result of a resolved code: 1 to the left, 2 to the right, 0 up or down; none when
// the facing is fixed.
int32_t FacingOfCode(const cCharaBase& chara, int32_t nCode)
{
    if (FacingFixed(chara)) return 0;
    switch (nCode) {
    case DIR_LEFT: case DIR_UP_LEFT: case DIR_DOWN_LEFT: return 1;
    case DIR_RIGHT: case DIR_UP_RIGHT: case DIR_DOWN_RIGHT: return 2;
    default: return 0;
    }
}

// Accelerates one axis of the inertial velocity and holds it to the maximum speed.
void Accelerate(double& dVelocity, double d, double dTurnBrake, double dMax)
{
    // Only d is converted from per second to per step; dMax is compared as it comes and must
    // already be in the unit of the velocity.
    double a = PerSecToStep(d);
    // The factor applies only when the acceleration opposes the present velocity: at velocity 3,
    // an acceleration of -0.5 with a factor of 2 gives 2. From a standstill neither test holds.
    if ((a < 0 && dVelocity > 0) || (a > 0 && dVelocity < 0)) a *= dTurnBrake;
    dVelocity += a;
    if (dVelocity > dMax) dVelocity = dMax;
    if (dVelocity < -dMax) dVelocity = -dMax;
}

}  // namespace

int32_t FlowInputSlot()
{
    const cStageScene* lpScene = StageScene();
    return lpScene && lpScene->m_lpFlowContext ? lpScene->m_lpFlowContext->m_nKeySnapshot : 0;
}

int32_t ResolveDirection(const cCharaBase& chara, int32_t nCode, int32_t nInputSlot)
{
    const bool bRight = chara.m_nFacing != 0;
    int32_t n = DIR_LEFT;
    switch (nCode) {
    case DIR_FRONT: n = bRight ? DIR_RIGHT : DIR_LEFT; break;
    case DIR_BACK: n = bRight ? DIR_LEFT : DIR_RIGHT; break;
    // The facing knows only left and right, so the vertical front is tied to it: down when facing
    // right, up when facing left.
    case DIR_FRONT_Y: n = bRight ? DIR_DOWN : DIR_UP; break;
    case DIR_BACK_Y: n = bRight ? DIR_UP : DIR_DOWN; break;
    case DIR_INPUT:
        n = DirectionOfInput(nInputSlot, bRight ? 1 : 0);
        // A held diagonal walks a character that cannot move vertically straight to its side.
        if (!chara.m_bNoGravity) {
            if (n == DIR_UP_LEFT || n == DIR_DOWN_LEFT) n = DIR_LEFT;
            if (n == DIR_UP_RIGHT || n == DIR_DOWN_RIGHT) n = DIR_RIGHT;
        }
        break;
    // Codes that are already resolved pass unchanged.
    default: n = nCode >= DIR_LEFT && nCode <= DIR_DOWN_RIGHT ? nCode : DIR_LEFT; break;
    }
    return n;
}

void DirectionVector(const cCharaBase& chara, int32_t nCode, double dSpeed, cCommandInstance& cmd)
{
    const double d = dSpeed * MOVE_DIAGONAL;
    double x = 0;
    double y = 0;
    switch (nCode) {
    case DIR_LEFT: x = -dSpeed; break;
    case DIR_RIGHT: x = dSpeed; break;
    case DIR_UP: y = -dSpeed; break;
    case DIR_DOWN: y = dSpeed; break;
    case DIR_UP_LEFT: x = -d; y = -d; break;
    case DIR_DOWN_LEFT: x = -d; y = d; break;
    case DIR_UP_RIGHT: x = d; y = -d; break;
    case DIR_DOWN_RIGHT: x = d; y = d; break;
    // Front, back and input codes match no case and give no motion, so a code has to go through
    // ResolveDirection first.
    default: break;
    }
    cmd.m_dVx = x;
    cmd.m_dVy = chara.m_bNoGravity ? y : 0;
    // The facing comes from the code, not from the sign of x: DIR_LEFT at speed -3 moves right by
    // 3 and still faces left.
    cmd.m_nDirection = FacingOfCode(chara, nCode);
}

void AngleVector(const cCharaBase& chara, int32_t nCode, double dSpeed, int32_t nAngle, cCommandInstance& cmd)
{
    // Angle 0 points left and angles grow clockwise on the screen, where y grows downward. DIR_UP
    // with an angle of 45 gives 135 degrees, which is up and to the right.
    int32_t nBase = 0;
    switch (nCode) {
    case DIR_RIGHT: nBase = 180; break;
    case DIR_UP: nBase = 90; break;
    case DIR_DOWN: nBase = 270; break;
    case DIR_UP_LEFT: nBase = 45; break;
    case DIR_DOWN_LEFT: nBase = 315; break;
    case DIR_UP_RIGHT: nBase = 135; break;
    case DIR_DOWN_RIGHT: nBase = 225; break;
    default: break;
    }
    const double a = static_cast<double>(nBase) + nAngle;
    cmd.m_dVx = -CosDeg(a) * dSpeed;
    // Dropping the y part does not lengthen x: DIR_LEFT with an angle of 60 at speed 4 moves a
    // walking character by only 2.
    cmd.m_dVy = chara.m_bNoGravity ? -SinDeg(a) * dSpeed : 0;
    cmd.m_nDirection = FacingOfCode(chara, nCode);
}

void ApplyMoveStep(cCharaBase& chara, double dx, double dy, int32_t nFacing, const cCommandInstance& cmd,
                   int32_t bForce)
{
    const cEdMove* lpMove = cmd.m_lpDef ? cmd.m_lpDef->m_spMove.get() : nullptr;
    const bool bKeepFacing = lpMove && lpMove->m_bKeepFacing;
    // bForce overrides a fixed facing but not the command's own wish to keep it. A facing result
    // of 0 leaves the character as it is.
    if (!(FacingFixed(chara) && !bForce) && !bKeepFacing) {
        if (nFacing == 1) chara.m_nFacing = 0;
        if (nFacing == 2) chara.m_nFacing = 1;
    }
    if (lpMove && lpMove->m_bInertia) {
        // With inertia dx counts as an acceleration per second and m_dSpeed2 is the maximum;
        // without it dx is dots per step.
        Accelerate(chara.m_dInertiaX, dx, lpMove->m_dTurnBrake, cmd.m_dSpeed2);
        if (chara.m_bNoGravity) Accelerate(chara.m_dInertiaY, dy, lpMove->m_dTurnBrake, cmd.m_dSpeed2);
    } else {
        // The motion is added, not assigned, so whatever the step's velocity already holds stays
        // in it.
        chara.m_dVx += dx;
        chara.m_dVy += dy;
    }
    if (lpMove && lpMove->m_bNoMoveAnime) return;
    chara.m_bMovedByCommand = 1;
    chara.m_Anim.Change(chara.m_bNoGravity ? ANIMESET_FLY_MOVE : ANIMESET_WALK, 0);
}
