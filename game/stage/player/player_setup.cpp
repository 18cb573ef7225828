// Setting the player up from its placed entry, switching it between walking and flying, and the
// hit boxes the stage can show.
#include "game/play/player_input.h"
#include "game/stage/player/player.h"
#include "game/stage/start/play_stage.h"

namespace {

// The stage's width and height of one of the player's ranges (PLAYER_HIT_...).
void PlayerRange(int32_t nRange, int32_t& nWidth, int32_t& nHeight)
{
    nWidth = g_PlayStage.m_anPlayerHit[nRange][0];
    nHeight = g_PlayStage.m_anPlayerHit[nRange][1];
}

// An area centred on the 32 x 32 cell whose picture starts at (offX, offY), current and base alike.
void SetCentredArea(HITRECT& r, int32_t nWidth, int32_t nHeight, int32_t nOffX, int32_t nOffY)
{
    r.nOffsetX = r.nBaseOffsetX = 16 - (nWidth >> 1) - nOffX;
    r.nOffsetY = r.nBaseOffsetY = 16 - (nHeight >> 1) - nOffY;
    r.nWidth = r.nBaseWidth = nWidth;
    r.nHeight = r.nBaseHeight = nHeight;
}

void MultiplyArea(HITRECT& r, int32_t v)
{
    r.nOffsetX *= v;
    r.nOffsetY *= v;
    r.nWidth *= v;
    r.nHeight *= v;
}

// A hit box with the display mode and colour of its row of the stage's settings (colour k is
// palette colour 208 + 4k, the first of four neighbouring colours).
HITBOX MakeHitBox(int32_t nKind, int32_t nRow, int32_t nWidth, int32_t nHeight)
{
    HITBOX box{};
    box.nKind = nKind;
    box.nMode = g_PlayStage.m_anPlayerHitShow[nRow];
    box.nColor = 208 + 4 * g_PlayStage.m_anPlayerHitColor[nRow];
    box.nWidth = nWidth;
    box.nHeight = nHeight;
    return box;
}

int64_t Area(const HITBOX& box) { return static_cast<int64_t>(box.nWidth) * box.nHeight; }

}  // namespace

void cPlayer::Setup(int32_t nId, cEdChara& entry, double dPlaceX, double dPlaceY)
{
    if (entry.m_nGiant == 0) entry.m_nGiant = 1;
    SetupObject(&entry, dPlaceX, dPlaceY, 0);

    int32_t nOffX = 0, nOffY = 0, nWidth = 0, nHeight = 0;
    GetBlockHitRange(nOffX, nOffY, nWidth, nHeight);
    InitObject(nId, entry.m_nControl, entry.m_nPlayerNo, entry.m_nForce, m_Entry.m_nGraphic, nullptr, 0, nOffX, nOffY,
               nWidth, nHeight, 32, 32, 1, 0, 0);
    m_lpInput = &g_vPlayerInput[m_Entry.m_nPlayerNo];

    ChangeMoveType(m_Entry.m_nFlight, 0);
    SetScale(m_Entry.m_nGiant, 1);

    m_dBlockActionAmount = 0;
    m_nFacing = m_nPrevFacing = m_Entry.m_bFaceRight;
    m_nMoveState6 = 0;
    m_bNoJumpBlock = 0;
    m_nHoldSteps = 0;
    m_bMayJump = 1;
    m_nStepWord1 = m_nStepWord2 = 0;
    m_nBlockAction = BLOCK_ACTION_NONE;
    m_nBlockActionWord = 0;
    m_dSpeedBlockBase = 4.0 / g_PlayStage.m_dSubSteps;
    m_nBlockActionSteps = 0;
    m_nFlowRunCount = 0;

    RebuildHitBoxes();
    m_lTouchedItems.clear();

    CreateFlows(m_Entry.m_FlowList, m_nFacing, 0, -1);
}

void cPlayer::GetBlockHitRange(int32_t& nOffX, int32_t& nOffY, int32_t& nWidth, int32_t& nHeight) const
{
    const int32_t nRange = m_bNoGravity ? PLAYER_HIT_FLY_BLOCK : PLAYER_HIT_WALK_BLOCK;
    PlayerRange(nRange, nWidth, nHeight);
    nOffX = (32 - nWidth) >> 1;
    nOffY = g_PlayStage.m_anPlayerHitPos[nRange] != 0 ? 32 - nHeight : (32 - nHeight) >> 1;
}

void cPlayer::ChangeMoveType(int32_t nFlyingSetting, int32_t bApplyScale)
{
    const int32_t bWasFlying = m_bNoGravity;
    m_Entry.m_nFlight = static_cast<int8_t>(nFlyingSetting);
    SetMoveType(nFlyingSetting);
    if (m_bNoGravity != bWasFlying) m_nSqueezeGuard = 2;
    if (bWasFlying && !m_bNoGravity) {
        m_dVx = m_dVy = 0;
        m_dInertiaX = m_dInertiaY = 0;
    }

    int32_t nOffX = 0, nOffY = 0, nWidth = 0, nHeight = 0;
    GetBlockHitRange(nOffX, nOffY, nWidth, nHeight);
    m_nWidth = m_nBaseWidth = nWidth;
    m_nHeight = m_nBaseHeight = nHeight;
    m_nDrawWidth = m_nBaseDrawWidth = 32;
    m_nDrawHeight = m_nBaseDrawHeight = 32;
    m_nPicOffsetX = m_nBasePicOffsetX = nOffX;
    m_nPicOffsetY = m_nBasePicOffsetY = nOffY;

    // "体当たりの当たり判定範囲"; other kinds leave the body area as it is.
    int32_t w = 0, h = 0;
    switch (m_Entry.m_nBodyRange) {
    case 0: {  // "キャラ対キャラの当たり判定範囲（推奨）"
        const int32_t nRange = m_bNoGravity ? PLAYER_HIT_FLY_CHARA : PLAYER_HIT_WALK_CHARA;
        PlayerRange(nRange, w, h);
        SetBodyHitRect(g_PlayStage.m_anPlayerHitPos[nRange], w, h);
        break;
    }
    case 1:  // "キャラ対ショットの当たり判定範囲"
        PlayerRange(PLAYER_HIT_SHOT, w, h);
        SetBodyHitRect(0, w, h);
        break;
    case 2:  // "ショット対キャラの当たり判定範囲"
        SetBodyHitRect(0, g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_CHARA][0],
                       g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_CHARA][1]);
        break;
    case 3:  // "32×32"
        SetBodyHitRect(0, 32, 32);
        break;
    default:
        break;
    }

    PlayerRange(PLAYER_HIT_SHOT, w, h);
    SetCentredArea(m_ShotHit, w, h, nOffX, nOffY);
    PlayerRange(PLAYER_HIT_ITEM, w, h);
    SetCentredArea(m_ItemHit, w, h, nOffX, nOffY);

    if (bApplyScale) {
        const int32_t v = m_Entry.m_nGiant;
        m_nWidth *= v;
        m_nHeight *= v;
        m_nPicOffsetX *= v;
        m_nPicOffsetY *= v;
        m_nDrawWidth *= v;
        m_nDrawHeight *= v;
        MultiplyArea(m_BodyHit, v);
        MultiplyArea(m_ShotHit, v);
        MultiplyArea(m_ItemHit, v);
    }

    RebuildHitBoxes();
}

void cPlayer::RebuildHitBoxes()
{
    m_vHitBoxes.clear();
    m_vHitBoxes.push_back(MakeHitBox(HITBOX_BLOCK, HIT_SHOW_BLOCK, m_nWidth, m_nHeight));
    m_vHitBoxes.push_back(MakeHitBox(HITBOX_ITEM, HIT_SHOW_ITEM, m_ItemHit.nWidth, m_ItemHit.nHeight));
    m_vHitBoxes.push_back(MakeHitBox(HITBOX_BODY, HIT_SHOW_CHARA, m_BodyHit.nWidth, m_BodyHit.nHeight));
    m_vHitBoxes.push_back(MakeHitBox(HITBOX_SHOT, HIT_SHOW_SHOT, m_ShotHit.nWidth, m_ShotHit.nHeight));
    // Largest first, equal areas in the order above: an insertion sort, which needs no buffer.
    for (int32_t i = 1; i < m_vHitBoxes.Count(); i++) {
        const HITBOX box = m_vHitBoxes[i];
        int32_t j = i;
        for (; j > 0 && Area(m_vHitBoxes[j - 1]) < Area(box); j--) m_vHitBoxes[j] = m_vHitBoxes[j - 1];
        m_vHitBoxes[j] = box;
    }
}
