#include "game/stage/chara/move_setup.h"

#include "game/flow/flow_instance.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/start/play_stage.h"

#include <cmath>

namespace {

const cEdMove* MoveOf(const cCommandInstance& cmd)
{
    return cmd.m_lpDef && cmd.m_lpDef->m_spMove ? cmd.m_lpDef->m_spMove.get() : nullptr;
}

// The target offset in dots, mirrored for a character placed facing right when the move says so.
void SetTargetOffsets(cCommandInstance& cmd, const cEdMove& move, int32_t nFacing)
{
    cmd.m_nTargetX = move.m_nTargetX * 32 + move.m_nTargetDotX;
    cmd.m_nTargetY = move.m_nTargetY * 32 + move.m_nTargetDotY;
    if (nFacing == 1 && move.m_bMirrorX) cmd.m_nTargetX = -cmd.m_nTargetX;
    if (nFacing == 1 && move.m_bMirrorY) cmd.m_nTargetY = -cmd.m_nTargetY;
}

// The value plus the clone value times its factor.
int64_t PerClone(int32_t nValue, int32_t nPerClone, int32_t nClone)
{
    return static_cast<int64_t>(nPerClone) * nClone + nValue;
}

void SetupStraightMove(cCommandInstance& cmd, cCharaBase& chara, int32_t nFacing)
{
    const cEdMove* lpMove = MoveOf(cmd);
    if (!lpMove) return;
    int64_t nAngle = PerClone(lpMove->m_nAngle, lpMove->m_nAnglePerClone, chara.m_nCloneIndex);
    if (nFacing == 1 && lpMove->m_bMirrorRotation) nAngle = 360 - nAngle;
    if (nAngle >= 360) nAngle %= 360;  // 360 taken away until the angle is below 360
    cmd.m_nAngle = ClampToInt32(nAngle);
    if (lpMove->m_nDirMode == 1) SetTargetOffsets(cmd, *lpMove, nFacing);
    if (lpMove->m_nTimeMode != 0) TimeToSpeed(cmd, chara.m_nCloneIndex);
}

// Ground turn move and off-screen avoiding move.
void SetupDistanceMove(cCommandInstance& cmd, cCharaBase& chara, int32_t)
{
    const cEdMove* lpMove = MoveOf(cmd);
    if (lpMove && lpMove->m_nTimeMode != 0) TimeToSpeed(cmd, chara.m_nCloneIndex);
}

void FlipTurn(int8_t& nTurn)
{
    if (nTurn == 0)
        nTurn = 1;
    else if (nTurn == 1)
        nTurn = 0;
}

void SetupCircleMove(cCommandInstance& cmd, cCharaBase& chara, int32_t nFacing)
{
    const cEdMove* lpMove = MoveOf(cmd);
    if (!lpMove) return;
    const int32_t nClone = chara.m_nCloneIndex;
    const int64_t n = g_PlayStage.m_nSubSteps;
    int32_t nExtra = 0;
    if (nFacing == 1) {
        // "右向き配置なら逆回転、開始・終了角度＋180度", then "右向き配置なら逆回転".
        if (lpMove->m_bMirrorX) {
            nExtra = 180;
            FlipTurn(cmd.m_nTurn);
        }
        if (lpMove->m_bMirrorY) FlipTurn(cmd.m_nTurn);
    }
    int64_t nRadius = PerClone(lpMove->m_nExtra, lpMove->m_nExtraPerClone, nClone);
    nRadius = nRadius < 0 ? 0 : nRadius > 20 ? 20 : nRadius;
    cmd.m_nRadius = ClampToInt32(nRadius * 16 * n);
    cmd.m_nStartAngle = ClampToInt32((nExtra + PerClone(lpMove->m_nAngle, lpMove->m_nAnglePerClone, nClone)) * n);
    cmd.m_nEndAngle = ClampToInt32((nExtra + PerClone(lpMove->m_nDistance, lpMove->m_nDistancePerClone, nClone)) * n);
    const double d = lpMove->m_nDistance > lpMove->m_nAngle
                         ? static_cast<double>(cmd.m_nEndAngle) - cmd.m_nStartAngle
                         : static_cast<double>(cmd.m_nStartAngle) - cmd.m_nEndAngle;
    const double nd = g_PlayStage.m_dSubSteps;
    // No time, no angular speed or no sub-steps: the circle does not turn (speed 0, the time kept).
    if (lpMove->m_nTimeMode == 0)
        cmd.m_dSpeed = cmd.m_nTotalTime != 0 && nd != 0 ? d / cmd.m_nTotalTime / nd : 0;
    else if (lpMove->m_nTimeMode == 1 && cmd.m_dSpeed != 0 && nd != 0 && std::isfinite(cmd.m_dSpeed))
        cmd.m_nTotalTime = TruncToInt32(d / cmd.m_dSpeed / nd);
    else if (lpMove->m_nTimeMode == 1)
        cmd.m_dSpeed = 0;
}

void SetupChargeMove(cCommandInstance& cmd, cCharaBase& chara, int32_t nFacing)
{
    const cEdMove* lpMove = MoveOf(cmd);
    if (!lpMove) return;
    SetTargetOffsets(cmd, *lpMove, nFacing);
    if (lpMove->m_nTimeMode != 0) TimeToSpeed(cmd, chara.m_nCloneIndex);
}

void SetupHomingMove(cCommandInstance& cmd, cCharaBase& chara, int32_t nFacing)
{
    const cEdMove* lpMove = MoveOf(cmd);
    if (!lpMove) return;
    SetTargetOffsets(cmd, *lpMove, nFacing);
    cmd.m_nRadius = ClampToInt32(PerClone(lpMove->m_nExtra, lpMove->m_nExtraPerClone, chara.m_nCloneIndex) *
                                 g_PlayStage.m_nSubSteps);
    if (lpMove->m_nTimeMode != 0) TimeToSpeed(cmd, chara.m_nCloneIndex);
}

// The jump speed and time come from the height (parameter 2, half blocks); the time is written
// into the command of the character's own entry, so every creation computes it afresh.
void SetupJump(cCommandInstance& cmd, cCharaBase& chara, int32_t)
{
    if (!cmd.m_lpDef) return;
    const int8_t h = static_cast<int8_t>(cmd.m_lpDef->m_ParamList[2]);
    cmd.m_dSpeed = chara.JumpSpeedForHbl(h);
    cmd.m_lpDef->m_nTime = ClampToInt16(chara.JumpTimeForHbl(h));
    cmd.m_nTotalTime = ClampToInt32(static_cast<int64_t>(cmd.m_lpDef->m_nTime) * g_PlayStage.m_nSubSteps * 6);
}

}  // namespace

const MOVESETUPPROC g_MoveSetupTable[COMMAND_KIND_COUNT] = {
    nullptr,            // 0
    nullptr,            // 1  ウエイト
    SetupStraightMove,  // 2  直線移動
    SetupDistanceMove,  // 3  地上折り返し移動
    SetupCircleMove,    // 4  円移動
    SetupChargeMove,    // 5  突撃移動
    SetupHomingMove,    // 6  誘導移動
    SetupDistanceMove,  // 7  画面外回避移動
    nullptr,            // 8  移動の無効化
    nullptr,            // 9  向き変更
    SetupJump,          // 10 ジャンプ
};
