// The movement executors: each logic step of its command a movement finds its motion and hands it
// to ApplyMoveStep; the stage runtime then moves the character.
#include "game/flow/move_commands.h"

#include "game/flow/flow_instance.h"
#include "game/flow/move_steps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/waves.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"

#include <cmath>

namespace {

enum { TURN_CLOCKWISE = 0, TURN_COUNTER = 1, TURN_CLOCKWISE_FACING_LEFT = 2, TURN_COUNTER_FACING_LEFT = 3 };
enum { FACE_LEFT = 0, FACE_RIGHT, FACE_TARGET, FACE_AWAY_FROM_TARGET, FACE_LAST_BLOCK, FACE_AWAY_FROM_LAST_BLOCK };

// The pointer belongs to the command's definition. Null means there is no definition or no
// movement data, and callers must check for it.
const cEdMove* MoveOf(const cCommandInstance& cmd)
{
    return cmd.m_lpDef && cmd.m_lpDef->m_spMove ? cmd.m_lpDef->m_spMove.get() : nullptr;
}

// The width is halved as an integer: left 100 and width 33 give 116.
double ScreenCentreX(const cCharaBase& c) { return static_cast<double>(c.m_nScreenLeft) + (c.m_nDrawWidth >> 1); }

// The aim at a target character: characters that move vertically approach the target's point by
// the disabled axes, the others only horizontally at its centre plus the target X offset.
void AimAt(cCharaBase& chara, cCommandInstance& cmd, const cCharaBase* lpTarget, double tx, double ty)
{
    if (chara.m_bNoGravity) {
        ChooseApproach(chara, cmd, lpTarget, tx, ty);
        return;
    }
    const cEdMove* lpMove = MoveOf(cmd);
    // Cleared before the axis test, so that a disabled horizontal axis leaves the character
    // without motion instead of with the previous aim.
    cmd.m_dVx = cmd.m_dVy = 0;
    cmd.m_nDirection = 0;
    if (lpMove && lpMove->m_bNoMoveX) return;
    chara.ApproachX(cmd, lpTarget, tx, chara.m_bScrollSync, lpMove ? lpMove->m_bSmooth : 0);
    cmd.m_dVy = 0;
}

// The point a charge or homing move aims at on the target now.
void TargetPoint(const cCharaBase& chara, const cCharaBase& target, const cCommandInstance& cmd, double& tx,
                 double& ty)
{
    // Starts from the centre of the target's screen rectangle: left 200, width 32 and an offset of
    // 10 give 226.
    tx = ScreenCentreX(target) + cmd.m_nTargetX;
    ty = static_cast<double>(target.m_nScreenTop) + (target.m_nDrawHeight >> 1) + cmd.m_nTargetY;
    if (chara.m_bNoGravity) target.GetMoveTarget(tx, ty, cmd);
}

}  // namespace

// The vector is worked out on the first step and kept in the command, so a target that moves or an
// input that changes later does not bend the path.
void CmdStraightMove(cCharaBase* lpChara, cCommandInstance& cmd)
{
    const cEdMove* lpMove = MoveOf(cmd);
    if (!lpChara || !lpMove) return;
    cCharaBase& chara = *lpChara;
    if (!cmd.m_bStarted) {
        cmd.m_bStarted = 1;
        if (lpMove->m_nDirMode == 1) {
            TargetVector(chara, cmd);
        } else {
            const int32_t nCode = ResolveDirection(chara, cmd.m_nTurn, FlowInputSlot());
            if (cmd.m_nAngle == 0)
                DirectionVector(chara, nCode, cmd.m_dSpeed, cmd);
            else
                AngleVector(chara, nCode, cmd.m_dSpeed, cmd.m_nAngle, cmd);
        }
    } else {
        // Under gravity the vertical part of the vector counts on the first step alone; from the
        // second step on it is dropped.
        if (!chara.m_bNoGravity) cmd.m_dVy = 0;
        // Compares with the facing stored at the end of the previous step, so each turn flips the
        // kept vector once.
        if (lpMove->m_bReverseOnTurn && chara.m_Entry.m_bFixDir && chara.m_nFacing != cmd.m_nLastFacing) {
            cmd.m_dVx = -cmd.m_dVx;
            cmd.m_dVy = -cmd.m_dVy;
        }
    }
    ApplyMoveStep(chara, cmd.m_dVx, cmd.m_dVy, cmd.m_nDirection, cmd, 0);
    // Stored after ApplyMoveStep, so a change of facing made during that call is not taken for a
    // turn on the next step.
    cmd.m_nLastFacing = chara.m_nFacing;
}

void CmdGroundTurnMove(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (!lpChara || lpChara->m_bNoGravity) return;
    cCharaBase& chara = *lpChara;
    // While a knock acts, the character keeps its forward speed and GroundTurnStep is skipped. A
    // wall report in m_nMoveState18 is therefore not used up here and can still turn the character
    // afterwards.
    if (chara.m_dKnockX != 0 || chara.m_dKnockY != 0) {
        cmd.m_dVx = chara.FacingSign() * cmd.m_dSpeed;
        cmd.m_dVy = 0;
        cmd.m_nDirection = 0;
    } else {
        GroundTurnStep(chara, cmd);
    }
    ApplyMoveStep(chara, cmd.m_dVx, 0, cmd.m_nDirection, cmd, 1);
}

void CmdCircleMove(cCharaBase* lpChara, cCommandInstance& cmd)
{
    const cEdMove* lpMove = MoveOf(cmd);
    // A zero radius or a speed that is infinite or not a number ends the step before the phases
    // are set up.
    if (!lpChara || !lpMove || cmd.m_nRadius == 0 || !std::isfinite(cmd.m_dSpeed)) return;
    cCharaBase& chara = *lpChara;
    if (!cmd.m_bStarted) {
        cmd.m_bStarted = 1;
        cmd.m_dPhaseX = cmd.m_dPhaseY = cmd.m_nStartAngle;
    }
    int32_t nSense = cmd.m_nTurn;
    // The two facing-dependent senses are resolved anew on each step, so a character that turns in
    // mid-circle also reverses its rotation. Value 2 is clockwise while facing left and
    // counter-clockwise while facing right; value 3 is the opposite.
    if (nSense == TURN_CLOCKWISE_FACING_LEFT) nSense = chara.m_nFacing ? TURN_COUNTER : TURN_CLOCKWISE;
    if (nSense == TURN_COUNTER_FACING_LEFT) nSense = chara.m_nFacing ? TURN_CLOCKWISE : TURN_COUNTER;
    // The phases run in degrees x N; the speed is degrees per step.
    const double dIncrement = cmd.m_dSpeed * g_PlayStage.m_dSubSteps;
    double dx = 0;
    double dy = 0;
    if (!lpMove->m_bNoMoveX) dx = -WaveOffset(cmd.m_nRadius, 1, cmd.m_dPhaseX, dIncrement, 0) * cmd.m_dSpeed;
    if (chara.m_bNoGravity && !lpMove->m_bNoMoveY) {
        // The two shifts lie 180 degrees apart, so the vertical wave runs in opposite phase for
        // the two senses while the horizontal one stays the same. Under gravity there is no
        // vertical part and the character just swings sideways.
        const double dShift = nSense == TURN_COUNTER ? 90 : 270;
        dy = -WaveOffset(cmd.m_nRadius, 1, cmd.m_dPhaseY, dIncrement, dShift) * cmd.m_dSpeed;
    }
    cmd.m_dVx = dx;
    cmd.m_dVy = dy;
    ApplyMoveStep(chara, dx, dy, 0, cmd, 0);
}

// Aims once, at the point where the target is on the first step, and then keeps that velocity;
// CmdHomingMove is the one that renews its aim.
void CmdChargeMove(cCharaBase* lpChara, cCommandInstance& cmd)
{
    const cEdMove* lpMove = MoveOf(cmd);
    if (!lpChara || !lpMove) return;
    cCharaBase& chara = *lpChara;
    if (!cmd.m_bStarted) {
        // Set even when there is no target. The velocity then stays 0, and a target gained later
        // is not picked up by this run of the command.
        cmd.m_bStarted = 1;
        cmd.m_dVx = cmd.m_dVy = 0;
        cmd.m_nDirection = 0;
        if (const cCharaBase* lpTarget = chara.m_lpTarget) {
            double tx = 0;
            double ty = 0;
            TargetPoint(chara, *lpTarget, cmd, tx, ty);
            if (chara.m_bNoGravity) {
                ChooseApproach(chara, cmd, lpTarget, tx, ty);
            } else if (!lpMove->m_bNoMoveX) {
                cCharaBase::CalcApproachX(cmd.m_dVx, cmd.m_dVy, cmd.m_nDirection, lpTarget, ScreenCentreX(chara),
                                          tx, cmd.m_dSpeed, chara.m_bScrollSync, lpMove->m_bSmooth);
            }
        }
    } else if (!chara.m_bNoGravity) {
        cmd.m_dVy = 0;
    }
    ApplyMoveStep(chara, cmd.m_dVx, cmd.m_dVy, cmd.m_nDirection, cmd, 0);
}

void CmdHomingMove(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (!lpChara || !MoveOf(cmd)) return;
    cCharaBase& chara = *lpChara;
    const cCharaBase* lpTarget = chara.m_lpTarget;
    // Without a target the step is neither applied nor counted, so the renewal rhythm pauses until
    // there is one again.
    if (!lpTarget) return;
    // Drops a point left from an earlier run, which would otherwise become the first aim.
    if (cmd.m_nStepCount == 0) cmd.m_lWork.clear();
    // This command uses m_nRadius as the number of steps between two renewals of the aim.
    const int32_t nDelay = cmd.m_nRadius;
    // Testing for nDelay <= 0 first keeps the remainder from dividing by zero; such a delay renews
    // the aim on every step. A delay of 30 renews it on steps 0, 30 and 60.
    if (nDelay <= 0 || cmd.m_nStepCount % nDelay == 0) {
        CMDWORK now{0, 0};
        TargetPoint(chara, *lpTarget, cmd, now.dX, now.dY);
        CMDWORK aim = now;
        if (nDelay > 0) {
            // Where the target was at the previous renewal; the present position for the next one.
            if (!cmd.m_lWork.empty()) {
                // The queue holds one point between renewals. With a delay of 30, step 0 finds it
                // empty and aims at the present point, step 30 aims at the point of step 0, and
                // step 60 at that of step 30.
                aim = cmd.m_lWork.front();
                cmd.m_lWork.pop_front();
            }
            cmd.m_lWork.push_back(now);
        }
        AimAt(chara, cmd, lpTarget, aim.dX, aim.dY);
    }
    ApplyMoveStep(chara, cmd.m_dVx, cmd.m_dVy, cmd.m_nDirection, cmd, 0);
    // Stops at the maximum: going past it would be signed overflow, and a count that came back to
    // 0 would look like the first step.
    if (cmd.m_nStepCount < INT32_MAX) cmd.m_nStepCount++;
}

void CmdAvoidOffscreenMove(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (!lpChara || !MoveOf(cmd)) return;
    cCharaBase& chara = *lpChara;
    // Worked out anew on each step, so the motion ends once the character is back inside the
    // margin. Without auto-scroll, a move to the left in the 640-wide view acts from a left edge
    // of 609 and stops at 608.
    AvoidOffscreenVector(chara, ResolveDirection(chara, cmd.m_nTurn, FlowInputSlot()), cmd.m_dSpeed, cmd);
    if (!chara.m_bNoGravity) cmd.m_dVy = 0;
    ApplyMoveStep(chara, cmd.m_dVx, cmd.m_dVy, cmd.m_nDirection, cmd, 0);
    if (cmd.m_nStepCount < INT32_MAX) cmd.m_nStepCount++;
}

// Works on the character itself and leaves the command untouched. It clears what other sources
// have added so far and sets m_bMovementHeld.
void CmdDisableMove(cCharaBase* lpChara, cCommandInstance&)
{
    if (!lpChara) return;
    lpChara->m_dInertiaX = lpChara->m_dInertiaY = 0;
    lpChara->m_dVx = lpChara->m_dVy = 0;
    lpChara->m_bMovementHeld = 1;
}

void CmdDirection(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (!lpChara || !cmd.m_lpDef) return;
    cCharaBase& chara = *lpChara;
    // Returns without counting the step, so the sound and the turn wait for the first step on
    // which m_bFixDir is set.
    if (!chara.m_Entry.m_bFixDir) return;
    if (cmd.m_nStepCount == 0) {
        // Plays even when the facing then stays as it is, for example when there is no target to
        // face.
        PlaySE(cmd.m_lpDef->m_nSound);
        const cCharaBase* lpTarget = chara.m_lpTarget;
        const int32_t nLast = chara.m_nMoveState1;  // 0 left, 1 right, -1 none
        const cVector<int32_t>& params = cmd.m_lpDef->m_ParamList;
        // A parameter list that is too short gives -1, which matches no case and keeps the facing.
        const int32_t nHow = params.Count() > PARAM_DIRECTION_FACING ? params[PARAM_DIRECTION_FACING] : -1;
        switch (nHow) {
        case FACE_LEFT: chara.m_nFacing = 0; break;
        case FACE_RIGHT: chara.m_nFacing = 1; break;
        case FACE_TARGET:
            // With equal centres the character faces left, and in the opposite case below it faces
            // right.
            if (lpTarget) chara.m_nFacing = ScreenCentreX(*lpTarget) > ScreenCentreX(chara) ? 1 : 0;
            break;
        case FACE_AWAY_FROM_TARGET:
            if (lpTarget) chara.m_nFacing = ScreenCentreX(*lpTarget) > ScreenCentreX(chara) ? 0 : 1;
            break;
        case FACE_LAST_BLOCK:
            // -1 means no block is recorded; it must not reach m_nFacing, which holds 0 or 1.
            if (nLast == 0 || nLast == 1) chara.m_nFacing = nLast;
            break;
        case FACE_AWAY_FROM_LAST_BLOCK:
            if (nLast == 0 || nLast == 1) chara.m_nFacing = 1 - nLast;
            break;
        default: break;
        }
    }
    if (cmd.m_nStepCount < INT32_MAX) cmd.m_nStepCount++;
}

void CmdJump(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (!lpChara) return;
    lpChara->Jump(cmd);
    // Counted after the call, so Jump runs with a step count of 0 the first time.
    if (cmd.m_nStepCount < INT32_MAX) cmd.m_nStepCount++;
}
