// What a character does in every logic step besides moving: the contact flags and the position
// of the step's start, gravity, standing on ground, landing on a block, bumping a ceiling and
// leaving a block character that carried it.
#include "game/flow/trigger.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/start/play_stage.h"
#include "model/palette/block.h"

void cCharaBase::ClearContactFlags()
{
    m_bContactLeft = 0;
    m_bContactRight = 0;
    m_bContactUp = 0;
    m_bContactDown = 0;
}

void cCharaBase::SavePrevPosition()
{
    m_PrevRect.dLeft = m_dX;
    m_PrevRect.dTop = m_dY;
    m_PrevRect.dRight = m_dRight;
    m_PrevRect.dBottom = m_dBottom;
}

void cCharaBase::RestorePrevPosition()
{
    m_dX = m_PrevRect.dLeft;
    m_dY = m_PrevRect.dTop;
    m_dRight = m_PrevRect.dRight;
    m_dBottom = m_PrevRect.dBottom;
}

void cCharaBase::ApplyGravity()
{
    if (m_bNoGravity || m_bOnBlockChara || m_bMovementHeld || m_dKnockY < 0) return;
    m_dVy += g_PlayStage.m_dGravityStep;
}

bool cCharaBase::IsOnGround() const
{
    if (m_lpGroundBlock && m_lpGroundBlock->GetHitType(m_nGroup) != 0) return true;
    return m_bOnBlockChara != 0;
}

void cCharaBase::LandOnBlock()
{
    m_dVy = 0;
    m_dInertiaY = 0;
    m_bContactDown = 1;
    m_bAirborne = 0;
    m_bJumpCut = 0;
    m_bJumping = 0;
    m_nMoveState7 = 0;
    m_bKnockedBack = 0;
    // Players clear their jump block in their own jump handling.
    if (m_nKind != 0) m_nMoveState6 = 0;
    // The bottom comes to the last dot of the row above the 32-dot row it is in.
    m_dY -= (TruncToInt32(m_dBottom) & 31) + 1;
    OnMovedY();
    FireTrigger(this, TRIGGER_BLOCK_HIT);
    FireTrigger(this, TRIGGER_BLOCK_ABOVE_OR_BELOW);
    FireTrigger(this, TRIGGER_BLOCK_BELOW);
}

void cCharaBase::HitCeiling()
{
    m_bJumpCut = 1;
    m_bJumping = 1;
    m_bContactUp = 1;
    m_nMoveState6 = 1;
    m_dVy = 0;
    m_dInertiaY = 0;
    // The top comes to the first dot of the next 32-dot row (a whole block when it was on one).
    m_dY += 32 - (TruncToInt32(m_dY) & 31);
    OnMovedY();
    FireTrigger(this, TRIGGER_BLOCK_HIT);
    FireTrigger(this, TRIGGER_BLOCK_ABOVE_OR_BELOW);
    FireTrigger(this, TRIGGER_BLOCK_ABOVE);
}

void cCharaBase::LeaveCharaSupport(int32_t bSetPushed)
{
    m_bOnBlockChara = 0;
    if (m_dKnockY == 0) m_dVy = 0;
    if (bSetPushed) m_nMoveState18 = 1;
}
