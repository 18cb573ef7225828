// Setting a shot or a sword up from its command's parameters and the spawn record of its
// formation: facing, body and hit box, scale, position, velocity, acceleration, lifetime and range.
#include "game/stage/chara/chara_base.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"
#include "model/database/database.h"
#include "model/stage/stage.h"

#include <cmath>

namespace {

// Animation 0 (swords): cells 0, 1, 2 for 7 ticks each; animation 1 (shots): cells 0, 1 for 8
// ticks each. Both loop.
const int32_t kSwordAnim[] = {0, 7, 0, 1, 7, 0, 2, 7, 0, ANIM_CODE_RESTART, 0, 0};
const int32_t kShotAnim[] = {0, 8, 0, 1, 8, 0, ANIM_CODE_RESTART, 0, 0};

enum { SHOT_DOTS = 16 };  // a shot is drawn in a 16 x 16 cell

}  // namespace

const int32_t* const SHOT_ANIM_TABLE[] = {kSwordAnim, kShotAnim, nullptr};

void cShot::Init(int32_t nId, cCharaBase& owner, int32_t nCode, cEdShot& source, const SPAWNPARAMS& spawn)
{
    const cEdStage& stage = g_PlayStage;
    const double nd = stage.m_dSubSteps;
    if (source.m_nScale == 0) source.m_nScale = 1;
    m_Params = source;

    int32_t nFacing = owner.m_nFacing;
    if (spawn.dVx > 0)
        nFacing = 1;
    else if (spawn.dVx < 0)
        nFacing = 0;

    // The body, and the hit box against characters; the shot's both centred in its 16 x 16 cell.
    const bool bSword = nCode == 12;
    const bool bPlayerShot = owner.m_nKind == 0;
    int32_t nWidth = 0, nHeight = 0, nPicX = 0, nPicY = 0;
    int32_t nHitX = 0, nHitY = 0, nHitW = 0, nHitH = 0;
    if (bSword) {
        const cEdSwordPos& frame = g_EdDatabase.m_vSwordType[m_Params.m_nMoveType].m_vPos[0];
        nWidth = frame.m_nWidth;
        nHeight = frame.m_nHeight;
        nHitW = nWidth;
        nHitH = nHeight;
        m_bIsShot = 0;
    } else {
        const int32_t* lpBody = stage.m_anOtherHit[bPlayerShot ? OTHER_HIT_PLAYER_SHOT_SHOT : OTHER_HIT_ENEMY_SHOT_SHOT];
        const int32_t* lpHit = stage.m_anOtherHit[bPlayerShot ? OTHER_HIT_PLAYER_SHOT_CHARA : OTHER_HIT_ENEMY_SHOT_CHARA];
        nWidth = lpBody[0];
        nHeight = lpBody[1];
        nPicX = SHOT_DOTS / 2 - nWidth / 2;
        nPicY = SHOT_DOTS / 2 - nHeight / 2;
        nHitW = lpHit[0];
        nHitH = lpHit[1];
        // Offsets from the position (the body's top left): the cell starts nPic before it.
        nHitX = SHOT_DOTS / 2 - nHitW / 2 - nPicX;
        nHitY = SHOT_DOTS / 2 - nHitH / 2 - nPicY;
        m_bIsShot = 1;
    }
    m_nOwnerId = owner.m_nId;

    InitObject(nId, owner.m_nKind, owner.m_nInputIndex, m_Params.m_nFaction, m_Params.m_nGraphic, SHOT_ANIM_TABLE,
               bSword ? 0 : 1, nPicX, nPicY, nWidth, nHeight, SHOT_DOTS, SHOT_DOTS, nFacing, 1, spawn.nCloneIndex);
    // "使用者と同じ": the shot fights for the owner's side; the owner stays as it is.
    if (m_Params.m_bUserFaction) m_nGroup = owner.m_nGroup;

    m_HitRect.nOffsetX = m_HitRect.nBaseOffsetX = nHitX;
    m_HitRect.nOffsetY = m_HitRect.nBaseOffsetY = nHitY;
    m_HitRect.nWidth = m_HitRect.nBaseWidth = nHitW;
    m_HitRect.nHeight = m_HitRect.nBaseHeight = nHitH;
    SetScale(m_Params.m_nScale, 1);

    m_dX = spawn.nX;
    ClampX();
    m_dY = spawn.nY;
    ClampY(2);

    m_dOwnVx = spawn.dVx / nd;
    m_dOwnVy = spawn.dVy / nd;

    if (m_Params.m_bAccel) {
        m_bAccelOn = 1;
        m_dAccel = (m_Params.m_nAccel + m_Params.m_nAccelPerClone * m_nCloneIndex) * 0.1 / nd;
        SetAccelDirection(m_dInertiaX, m_dInertiaY, spawn.dVx, spawn.dVy);
    } else {
        m_dAccel = 0;
        m_dInertiaX = m_dInertiaY = 0;
        m_bAccelOn = 0;
    }

    m_dVx = m_dVy = 0;
    m_bScrollSync = m_Params.m_bScrollSync;

    if (m_Params.m_bLifetime) m_nLifeLeft = static_cast<int32_t>(spawn.nLifetime * nd * 6);

    if (m_Params.m_bRange) {
        double D = static_cast<double>(spawn.nRange) * 16 - m_nWidth;
        if (D < 0) D = 0;
        const double G = std::fabs(spawn.dSpeed / nd);
        if (D > 0 && G > 0) {
            m_nRangeSteps = static_cast<int32_t>(std::trunc(D / G));
        } else {
            m_nRangeSteps = static_cast<int32_t>(std::trunc(nd));
            if (std::trunc(G * nd) > m_nWidth) m_nRangeSteps = static_cast<int32_t>(std::trunc(m_nWidth / G));
        }
        if (m_nRangeSteps < nd) {
            // The whole range within one drawn frame: slowed to cover it in N steps.
            const double dSum = std::fabs(spawn.dVx) + std::fabs(spawn.dVy);
            if (dSum != 0) {
                m_dOwnVx = (D / nd) * spawn.dVx / dSum;
                m_dOwnVy = (D / nd) * spawn.dVy / dSum;
            }
            m_nRangeSteps = static_cast<int32_t>(std::trunc(nd));
        }
    }

    m_nMoveStep = 0;
    m_nSwordFrame = 0;
    m_nTurnStep = 0;
    m_nHomingEndStep = 0;
    m_bMoveDone = 0;
    m_lpTarget = owner.m_lpTarget;
}
