/*
 * Copies the state shared by characters and players, and shifts their position for a new scale or
 * a wanted screen centre. Copy construction and assignment both go through Assign; assignment also
 * tells the block-character indexes when the block flag or the id has changed. Each position
 * change ends in OnMovedX or OnMovedY, which do nothing here and let a derived class react, for
 * example by holding the character in the map.
 */
#include "game/stage/chara/chara_base.h"

#include "game/stage/block/block_chara_index.h"
#include "model/system/system.h"

void ClearEffectState(CHARAEFFECTSTATE& effect)
{
    effect.nId = 0;
    effect.lpRecord = nullptr;
    effect.nTicks = 0;
    effect.v.nWork1 = 0;
    effect.v.nWork2 = 0;
}

cCharaBase::cCharaBase() = default;

cCharaBase::cCharaBase(const cCharaBase& other) : cObject()
{
    // During construction the virtual call resolves to this class's Assign, even when a derived
    // object is being built, so derived fields are left to the derived constructor.
    Assign(other);
    m_bMovementHeld = 0;
}

cCharaBase& cCharaBase::operator=(const cCharaBase& other)
{
    // Both values are read before Assign overwrites them. An assignment can turn a list node into
    // a block character or back without the node moving, which an index would not notice by
    // itself.
    const int8_t nWasBlock = m_Entry.m_bBlock;
    const int32_t nWasId = m_nId;
    Assign(other);
    if (m_Entry.m_bBlock != nWasBlock || m_nId != nWasId) cBlockCharaIndex::EntryChanged();
    return *this;
}

cCharaBase::~cCharaBase() = default;

void cCharaBase::Assign(const cCharaBase& other)
{
    if (this == &other) return;
    CopyState(other);
    m_lpTarget = other.m_lpTarget;
    m_vTargetedBy = other.m_vTargetedBy;
    m_vOwnedObjects = other.m_vOwnedObjects;
    // The entry must be in place before AssignFlows, which points the copied flow instances at the
    // flows of this object's own entry.
    m_Entry = other.m_Entry;
    m_nFlowSerial = other.m_nFlowSerial;
    AssignFlows(other.m_vFlows);
    m_vRunningIds = other.m_vRunningIds;
    m_vEndedIds = other.m_vEndedIds;
    m_vStartedIds = other.m_vStartedIds;
    m_bFlowEnded = other.m_bFlowEnded;
    m_bFlowsDeleted = other.m_bFlowsDeleted;
    m_dPlaceX = other.m_dPlaceX;
    m_dPlaceY = other.m_dPlaceY;
    m_bMovedByCommand = other.m_bMovedByCommand;
    m_dKnockX = other.m_dKnockX;
    m_dKnockY = other.m_dKnockY;
    m_bKnockedBack = other.m_bKnockedBack;
    m_dLastKnockY = other.m_dLastKnockY;
    // m_bMovementHeld keeps this object's value.
    m_nMoveState1 = other.m_nMoveState1;
    m_bAirborne = other.m_bAirborne;
    m_bJumpCut = other.m_bJumpCut;
    m_bJumping = other.m_bJumping;
    m_nMoveState5 = other.m_nMoveState5;
    m_nMoveState6 = other.m_nMoveState6;
    m_nMoveState7 = other.m_nMoveState7;
    m_lpGroundBlock = other.m_lpGroundBlock;
    m_lpMoveState9 = other.m_lpMoveState9;
    m_lpMoveState10 = other.m_lpMoveState10;
    m_nSqueezeGuard = other.m_nSqueezeGuard;
    m_bDead = other.m_bDead;
    m_nDeathFrames = other.m_nDeathFrames;
    m_bContactLeft = other.m_bContactLeft;
    m_bContactRight = other.m_bContactRight;
    m_bContactUp = other.m_bContactUp;
    m_bContactDown = other.m_bContactDown;
    m_nMoveState18 = other.m_nMoveState18;
    m_bOnBlockChara = other.m_bOnBlockChara;
    m_nMoveState20 = other.m_nMoveState20;
    m_ContactRect = other.m_ContactRect;
    m_PrevRect = other.m_PrevRect;
    m_nHP = other.m_nHP;
    m_HPGauge = other.m_HPGauge;
    m_nSP = other.m_nSP;
    m_SPGauge = other.m_SPGauge;
    m_vVars = other.m_vVars;
    m_nInvincibleSteps = other.m_nInvincibleSteps;
    m_lInvincibleFrom = other.m_lInvincibleFrom;
    m_lFlowEffects = other.m_lFlowEffects;
    m_Effect = other.m_Effect;
    m_bEraseQuietly = other.m_bEraseQuietly;
    m_bPlayerMark = other.m_bPlayerMark;
    m_nSightRange = other.m_nSightRange;
    m_bHiddenThisStep = other.m_bHiddenThisStep;
    m_BodyHit = other.m_BodyHit;
    m_ShotHit = other.m_ShotHit;
}

int32_t cCharaBase::AdjustForScale(int32_t nNew, int32_t nOld)
{
    if (nNew == nOld) return 0;
    // Negative y is upwards. Going from scale 1 to 2 with a base height of 32 moves y by -32 under
    // the old setting; otherwise, with a picture offset of 4 and a draw height of 40, by 4 - 40 =
    // -36. Shrinking makes d negative and moves y down by the same rule.
    const double d = static_cast<double>(nNew) - nOld;
    // "飛行キャラを巨大化させたときの初期位置の変化はバージョン2.60以前の動作を適用する"
    if (g_EdSystem.m_bOldGiantFlyStart)
        m_dY -= d * m_nBaseHeight;
    else
        m_dY += d * (static_cast<double>(m_nBasePicOffsetY) - m_nBaseDrawHeight);
    return OnMovedY();
}

void cCharaBase::SetCenter(int32_t x, int32_t y)
{
    SetCenterX(x);
    SetCenterY(y);
}

void cCharaBase::SetCenterStop(int32_t x, int32_t y, cCommandInstance& move)
{
    SetCenter(x, y);
    move.m_dVx = 0;
    move.m_dVy = 0;
}

void cCharaBase::SetCenterX(int32_t x)
{
    // Only the difference between two screen positions is added to the map position, so the scroll
    // offset is not needed, but m_nScreenLeft has to match the present m_dX. With a left edge of
    // 100 and a width of 33 the centre is 100 + 16 = 116, and a wanted 120 adds 4.
    const double dCentre = static_cast<double>(m_nScreenLeft) + (m_nDrawWidth >> 1);
    m_dX += static_cast<double>(x) - dCentre;
    OnMovedX();
}

void cCharaBase::SetCenterXStop(int32_t x, cCommandInstance& move)
{
    SetCenterX(x);
    // The move's whole motion ends, on the vertical axis too, although only x was placed.
    move.m_dVx = 0;
    move.m_dVy = 0;
}

void cCharaBase::SetCenterY(int32_t y)
{
    const double dCentre = static_cast<double>(m_nScreenTop) + (m_nDrawHeight >> 1);
    m_dY += static_cast<double>(y) - dCentre;
    OnMovedY();
}

void cCharaBase::SetCenterYStop(int32_t y, cCommandInstance& move)
{
    SetCenterY(y);
    move.m_dVx = 0;
    move.m_dVy = 0;
}

// Null means that this kind of object has no item to drop, so a caller holding a base pointer must
// test for it.
cItem* cCharaBase::GetDropItem() { return nullptr; }
int32_t cCharaBase::OnMovedX() { return 0; }
int32_t cCharaBase::OnMovedY() { return 0; }
int32_t cCharaBase::StepX() { return 0; }
int32_t cCharaBase::StepY() { return 0; }
int32_t cCharaBase::RunFlows(int32_t) { return 0; }
int32_t cCharaBase::Jump(cCommandInstance&) { return 0; }
