// The common set-up of characters and players from their palette entry.
#include "game/stage/block/block_chara_index.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "model/database/database.h"

#include <algorithm>

// Rebuilds the common state in order: links and flow records, movement, then the entry's values.
// The entry must be copied before the lines that read m_Entry, such as the sight range and the
// start effect.
void cCharaBase::SetupObject(const cEdChara* lpEntry, double dPlaceX, double dPlaceY, int16_t nCloneIndex)
{
    m_nCloneIndex = nCloneIndex;
    m_vTargetedBy.clear();
    m_vOwnedObjects.clear();

    cCharaBase* lpPlayer1 = &StageScene()->m_vPlayers[0];
    m_lpTarget = lpPlayer1;
    cVector<cCharaBase*>& back = lpPlayer1->m_vTargetedBy;
    // The back-link is added only if absent, so setting up the same object again leaves one entry.
    // EraseChara walks this list to clear the m_lpTarget of those listed.
    if (std::find(back.begin(), back.end(), this) == back.end()) back.push_back(this);

    m_nFlowSerial = 0;
    m_vRunningIds.assign(FLOW_GROUP_SLOTS, 0);
    m_vEndedIds.assign(FLOW_GROUP_SLOTS, 0);
    m_vStartedIds.assign(FLOW_GROUP_SLOTS, 0);
    m_bFlowEnded = 0;
    m_bFlowsDeleted = 0;

    m_dPlaceX = dPlaceX;
    m_dPlaceY = dPlaceY;

    // The movement state.
    m_dKnockX = m_dKnockY = 0;
    m_bKnockedBack = 0;
    m_dLastKnockY = 0;
    m_bMovementHeld = 0;
    m_nMoveState1 = -1;
    m_bAirborne = 1;
    m_bJumpCut = m_bJumping = 0;
    m_nMoveState5 = m_nMoveState6 = m_nMoveState7 = 0;
    m_lpGroundBlock = m_lpMoveState9 = m_lpMoveState10 = nullptr;
    m_nSqueezeGuard = 0;
    m_bDead = 0;
    m_nDeathFrames = 0;
    m_bContactLeft = m_bContactRight = m_bContactUp = m_bContactDown = 0;
    m_nMoveState18 = 0;
    m_bOnBlockChara = 0;
    m_nMoveState20 = 0;

    m_nHP = m_nSP = 0;
    m_HPGauge = GAUGE{};
    m_SPGauge = GAUGE{};
    m_vVars.assign(CHARA_VARIABLES, 0);

    // With a null entry, HP and SP stay 0 and the previous m_Entry supplies the settings further
    // down.
    if (lpEntry) {
        const int8_t nWasBlock = m_Entry.m_bBlock;
        m_Entry = *lpEntry;
        // The index is told only when the block flag differs from the one held before the copy.
        if (m_Entry.m_bBlock != nWasBlock) cBlockCharaIndex::EntryChanged();
        m_nHP = m_Entry.m_nHP;
        m_nSP = m_Entry.m_nSP;
    }

    m_bScrollSync = static_cast<uint8_t>(m_Entry.m_bScrollSync);
    m_bEraseQuietly = 0;
    m_bHiddenThisStep = 0;
    m_nSightRange = HblToDot(m_Entry.m_nSightRange);
    m_dBraking = SpeedToStep(m_Entry.m_nStopEase);

    ClearEffectState(m_Effect);
    if (m_Entry.m_nStartEffect != 0) m_Effect.Set(m_Entry.m_nStartEffect, m_Entry.m_nStartEffectRun, m_Entry.m_bStartEffectLoop);

    m_nInvincibleSteps = 0;
    m_lInvincibleFrom.clear();

    // Forced, because m_Entry already holds this very number and an unforced call would return at
    // once.
    SetAnimSet(m_Entry.m_nAnimeSet, 1);

    m_lFlowEffects.clear();
}

void cCharaBase::SetBodyHitRect(int32_t bBottomAligned, int32_t nWidth, int32_t nHeight)
{
    HITRECT& r = m_BodyHit;
    // Centres the width on 16, the middle of the 32-dot cell, less the picture offset: width 20
    // with offset 4 gives 16 - 4 - 10 = 2.
    r.nOffsetX = 16 - m_nPicOffsetX - (nWidth >> 1);
    // Bottom-aligned, height 24 with offset 8 gives 32 - 8 - 24 = 0; centred, it gives 16 - 8 - 12
    // = -4.
    r.nOffsetY = bBottomAligned ? 32 - m_nPicOffsetY - nHeight : 16 - m_nPicOffsetY - (nHeight >> 1);
    r.nWidth = nWidth;
    r.nHeight = nHeight;
    r.nBaseOffsetX = r.nOffsetX;
    r.nBaseOffsetY = r.nOffsetY;
    r.nBaseWidth = nWidth;
    r.nBaseHeight = nHeight;
}

void cCharaBase::SetAnimSet(int16_t nAnimSet, int32_t bForce)
{
    // An unforced call with the current number leaves the running animation where it is.
    if (!bForce && m_Entry.m_nAnimeSet == nAnimSet) return;
    m_Entry.m_nAnimeSet = nAnimSet;
    m_Anim.m_vAnimation.clear();
    const cEdAnimeSet& set = g_EdDatabase.m_vAnimeSet[nAnimSet];
    for (const cEdAnime& anime : set.m_vAnime) {
        cAnimation frames;
        // Every frame may be interrupted: the movement and the standing animation switch the base
        // animation without force, which a frame that refuses it would stop for good.
        for (const cEdAnimeFrame& f : anime.m_vFrame)
            frames.push_back(ANIMFRAME{f.m_nFrame, ClampToInt32(static_cast<int64_t>(f.m_nTime) * 6), 0});
        // The restart code closes each list, so even an animation without frames has one element.
        frames.push_back(ANIMFRAME{ANIM_CODE_RESTART, 0, 0});
        m_Anim.m_vAnimation.push_back(frames);
    }
    // The old position could lie beyond the new lists, so playback starts again from frame 0.
    m_Anim.m_nFrame = 0;
    m_Anim.m_nTick = 0;
}
