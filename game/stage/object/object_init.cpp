// Initialising a runtime object's identity, picture and box, and its way of moving.
#include "game/stage/object/object.h"

// The position is not written here. Each current size and picture offset is set together with its
// base copy, so both start out equal.
void cObject::InitObject(int32_t nId, int32_t nKind, int32_t nPlayerNo, int32_t nGroup, int32_t nGraphicCell,
                         const int32_t* const* lpAnimTable, int32_t nAnim, int32_t nPicOffsetX, int32_t nPicOffsetY,
                         int32_t nWidth, int32_t nHeight, int32_t nDrawWidth, int32_t nDrawHeight, int32_t nFacing,
                         int32_t nFlying, int16_t nCloneIndex)
{
    m_nId = nId;
    m_nKind = nKind;
    m_nInputIndex = nPlayerNo;
    m_nGroup = nGroup;
    m_nGraphicCell = nGraphicCell;
    m_nLifeSteps = LIFE_FOREVER;
    // The table goes in before Start picks nAnim; with a null table m_Anim is left as it was.
    if (lpAnimTable) {
        m_Anim.SetAnimationTable(lpAnimTable);
        m_Anim.Start(nAnim, 1);
    }
    m_nPicOffsetX = m_nBasePicOffsetX = nPicOffsetX;
    m_nPicOffsetY = m_nBasePicOffsetY = nPicOffsetY;
    m_nWidth = m_nBaseWidth = nWidth;
    m_nHeight = m_nBaseHeight = nHeight;
    m_nDrawWidth = m_nBaseDrawWidth = nDrawWidth;
    m_nDrawHeight = m_nBaseDrawHeight = nDrawHeight;
    m_dVx = m_dVy = 0;
    m_dInertiaX = m_dInertiaY = 0;
    // The object starts inactive, so FindTarget passes over it until m_bActive is set.
    m_bActive = 0;
    m_bOnScreen = 0;
    m_bAppearedOnce = 0;
    m_nFacing = nFacing;
    m_nCloneIndex = nCloneIndex;
    SetMoveType(nFlying);
}

// Splits the setting into gravity and contact: mode 0 passes through blocks, 1 is stopped by them
// and 2 dies on touching one. Type 0 alone keeps gravity.
void cObject::SetMoveType(int32_t nType)
{
    switch (nType) {
    case 0:  // OFF
        m_bNoGravity = 0;
        m_nContactMode = 1;
        break;
    case 1:  // "ON (ブロックをすり抜ける)"
        m_bNoGravity = 1;
        m_nContactMode = 0;
        break;
    case 2:  // "ON (ブロックに当たる)"
        m_bNoGravity = 1;
        m_nContactMode = 1;
        break;
    case 3:  // "ON (ブロックに当たると即死)"
        m_bNoGravity = 1;
        m_nContactMode = 2;
        break;
    // Other values change neither field, so the previous way of moving stays in force.
    default:
        break;
    }
}
