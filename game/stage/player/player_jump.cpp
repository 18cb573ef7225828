// The player's jump command "ジャンプ", step by step while the command runs: the jump starts from
// the ground, rises higher while the key is held (type 1) or by the running speed (type 2), and a
// key released early cuts the rise.
#include "game/stage/object/int_clamp.h"
#include "game/stage/object/key_conditions.h"
#include "game/stage/player/player.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <cmath>

namespace {

// "ジャンプタイプ"
enum {
    JUMP_FIXED = 0,     // "高さがキーで調節できない"
    JUMP_HELD = 1,      // "高さがキーで調節できる(主人公のみ有効)"
    JUMP_BY_SPEED = 2,  // "慣性移動速度に応じて高さを決定(主人公のみ有効)"
};

// A jump from a block character is this much stronger (1.02 in single precision).
const double RIDE_JUMP_FACTOR = 1.0199999809265137;
// What a rise keeps of its speed when the key is let go early.
const double CUT_RISE_FACTOR = 0.3;

int32_t JumpParam(const cCommandInstance& move, int32_t i)
{
    const cEdCommand* lpDef = move.m_lpDef;
    if (!lpDef || i >= lpDef->m_ParamList.Count()) return 0;
    return lpDef->m_ParamList[i];
}

// The height in half blocks for the running speed h: the maximum from the first threshold on,
// the minimum up to the second, in between in proportion to the first.
int32_t HeightForSpeed(const cCommandInstance& move, double h)
{
    const double nd = g_PlayStage.m_dSubSteps;
    const double t1 = JumpParam(move, 1) / (10 * nd);
    const double t3 = JumpParam(move, 3) / (10 * nd);
    const int32_t nMax = JumpParam(move, 2);
    const int32_t nMin = JumpParam(move, 4);
    if (h >= t1) return nMax;
    if (h > t3) return TruncToInt32((static_cast<double>(nMax) - nMin) * (h / t1) + nMin);
    return nMin;
}

void PlayJumpSound(const cCommandInstance& move)
{
    if (move.m_lpDef) PlaySE(move.m_lpDef->m_nSound);
}

}  // namespace

int32_t cPlayer::Jump(cCommandInstance& move)
{
    if (m_bNoGravity || m_bJumpDone) return 0;

    const cStageScene* lpScene = StageScene();
    const cFlowInstance* lpFlow = lpScene->m_lpFlowContext;
    const bool bKeyConds = lpFlow && !lpFlow->m_vKeyConds.empty();

    const int32_t nType = JumpParam(move, 0);
    int32_t bHeld = 0;
    if (nType == JUMP_FIXED) {
        bHeld = 1;
    } else {
        // Types 1 and 2 follow the flow's last key condition; without one the key is never held.
        if (bKeyConds && m_lpInput) {
            const cEdKeyCond* lpLast = lpFlow->m_vKeyConds[lpFlow->m_vKeyConds.Count() - 1];
            bHeld = lpLast && TestKeyCondNow(*m_lpInput, *lpLast) ? 1 : 0;
        }
        if (nType == JUMP_BY_SPEED)
            move.m_dSpeed = JumpSpeedForHeight(HeightForSpeed(move, std::fabs(m_dInertiaX)) * 16.0);
    }

    if (bHeld && !m_bNoJumpBlock) {
        m_nHoldSteps++;
        const bool bMayRise = (m_bJumpCut == 0 || m_bOnBlockChara) && m_bMayJump && m_nMoveState6 == 0;
        if (m_nHoldSteps >= move.m_nTotalTime && bMayRise && (m_dVy < 0 || m_bOnBlockChara)) {
            // Held for the whole command: the rise is not extended any more.
            m_bJumpCut = 1;
            m_bMayJump = 0;
        } else if (!m_bAirborne && m_nHoldSteps <= g_PlayStage.m_nSubSteps && bMayRise && !m_bKnockedBack &&
                   !move.m_bStarted) {
            m_bJumping = 1;
            if (!m_bOnBlockChara) {
                m_dVy = move.m_dSpeed;
                move.m_bStarted = 1;
                PlayJumpSound(move);
            } else if (lpScene->m_nSubStepIndex == g_PlayStage.m_nSubSteps) {
                // Off a block character only in the frame's last step, where its motion is done.
                m_dVy = move.m_dSpeed * RIDE_JUMP_FACTOR;
                m_bOnBlockChara = 0;
                move.m_bStarted = 1;
                PlayJumpSound(move);
            }
        }
    } else {
        // Released (or not allowed): an early release cuts the rise.
        if (m_nHoldSteps > 0 && m_nHoldSteps < move.m_nTotalTime && !m_bJumpCut && !m_nMoveState6 &&
            !m_bNoJumpBlock && !m_bKnockedBack) {
            m_bOnBlockChara = 0;
            if (m_dVy < 0) m_dVy *= CUT_RISE_FACTOR;
            m_bJumpCut = 1;
        }
        m_nHoldSteps = 0;
        m_bMayJump = 1;
        m_nMoveState6 = 0;
    }

    if (IsOnGround() && m_dVy >= 0 && (!bKeyConds || !bHeld)) {
        m_nHoldSteps = 0;
        m_bMayJump = 1;
        m_nMoveState6 = 0;
        m_bKnockedBack = 0;
        if (!bKeyConds)
            move.m_bStarted = 0;  // the command can start another jump while it lasts
        else
            move.m_nRemaining = 0;  // the key was let go on the ground: the command ends
    }
    m_bJumpDone = 1;
    return 0;
}
