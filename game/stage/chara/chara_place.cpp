// Setting a stage character up from its palette entry and putting it on a stage cell.
#include "game/stage/chara/chara.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

namespace {

// The body area of the body-hit range kinds ("体当たりの当たり判定範囲").
enum {
    BODY_RANGE_CHARA = 0,      // "キャラ対キャラの当たり判定範囲（推奨）"
    BODY_RANGE_SHOT = 1,       // "キャラ対ショットの当たり判定範囲"
    BODY_RANGE_ENEMY_SHOT = 2, // "ショット対キャラの当たり判定範囲"
    BODY_RANGE_CELL = 3,       // "32×32"
};

// Offset 0, 0 and size 32 x 32, current and base alike.
void FillCell(HITRECT& r)
{
    r.nOffsetX = r.nBaseOffsetX = 0;
    r.nOffsetY = r.nBaseOffsetY = 0;
    r.nWidth = r.nBaseWidth = 32;
    r.nHeight = r.nBaseHeight = 32;
}

}  // namespace

void cChara::Setup(int32_t nId, cEdChara& entry, const cItem* lpCarried, double dPlaceX, double dPlaceY,
                   int16_t nCloneIndex)
{
    if (entry.m_nGiant == 0) entry.m_nGiant = 1;
    SetupObject(&entry, dPlaceX, dPlaceY, nCloneIndex);

    const cEdStage& stage = g_PlayStage;
    const bool bBlock = m_Entry.m_bBlock != 0;
    const bool bFlying = m_Entry.m_nFlight != 0;

    // The box within the 32 x 32 cell: the enemy range against blocks, centred, or standing on
    // the cell's bottom when its position is "下".
    int32_t nOffX = 0, nOffY = 0, nWidth = 32, nHeight = 32;
    if (!bBlock) {
        const int32_t r = bFlying ? ENEMY_HIT_FLY_BLOCK : ENEMY_HIT_WALK_BLOCK;
        nWidth = stage.m_anEnemyHit[r][0];
        nHeight = stage.m_anEnemyHit[r][1];
        nOffX = (32 - nWidth) >> 1;
        nOffY = stage.m_anEnemyHitPos[r] != 0 ? 32 - nHeight : (32 - nHeight) >> 1;
    }

    InitObject(nId, entry.m_nControl, entry.m_nPlayerNo, entry.m_nForce, m_Entry.m_nGraphic, nullptr, 0, nOffX, nOffY,
               nWidth, nHeight, 32, 32, m_Entry.m_bFaceRight, m_Entry.m_nFlight, nCloneIndex);

    if (bBlock) {
        FillCell(m_BodyHit);
        FillCell(m_ShotHit);
    } else {
        switch (m_Entry.m_nBodyRange) {
        case BODY_RANGE_CHARA: {
            const int32_t r = bFlying ? ENEMY_HIT_FLY_CHARA : ENEMY_HIT_WALK_CHARA;
            SetBodyHitRect(stage.m_anEnemyHitPos[r] != 0, stage.m_anEnemyHit[r][0], stage.m_anEnemyHit[r][1]);
            break;
        }
        case BODY_RANGE_SHOT:
            SetBodyHitRect(0, stage.m_anEnemyHit[ENEMY_HIT_SHOT][0], stage.m_anEnemyHit[ENEMY_HIT_SHOT][1]);
            break;
        case BODY_RANGE_ENEMY_SHOT:
            SetBodyHitRect(0, stage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_CHARA][0],
                           stage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_CHARA][1]);
            break;
        case BODY_RANGE_CELL: SetBodyHitRect(0, m_nDrawWidth, m_nDrawHeight); break;
        default: break;  // the body area stays as it is
        }
        const int32_t nShotW = stage.m_anEnemyHit[ENEMY_HIT_SHOT][0];
        const int32_t nShotH = stage.m_anEnemyHit[ENEMY_HIT_SHOT][1];
        HITRECT& s = m_ShotHit;
        s.nOffsetX = s.nBaseOffsetX = 16 - (nShotW >> 1) - nOffX;
        s.nOffsetY = s.nBaseOffsetY = 16 - (nShotH >> 1) - nOffY;
        s.nWidth = s.nBaseWidth = nShotW;
        s.nHeight = s.nBaseHeight = nShotH;
    }

    SetScale(m_Entry.m_nGiant, 1);

    m_bActing = 0;
    m_nIconCounter = 0;

    if (lpCarried)
        m_CarriedItem = *lpCarried;
    else
        m_CarriedItem.m_Entry.m_nGraphic = 0;

    // The action range ("範囲"): "画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲".
    const int32_t nRange = m_Entry.m_nActRange;
    m_bIgnoreViewX = nRange == 2 || nRange == 3;
    m_bIgnoreViewY = nRange == 1 || nRange == 3;

    m_bWokeOnce = 0;
    m_nSpareWord = 0;

    // Walking starts with animation 1, flying with 0; the standing animation takes over after the
    // first logic step without movement.
    m_Anim.Start(m_bNoGravity ? 0 : 1, 1);

    CreateFlows(m_Entry.m_FlowList, m_nFacing, 0, -1);
}

void cChara::SetBlockPos(int32_t nColumn, int32_t nRow)
{
    const cStageScene* lpScene = StageScene();
    m_dX = (static_cast<double>(nColumn) + lpScene->m_ScrollX.m_nMargin) * 32 + m_nBasePicOffsetX + 0.5;
    m_dY = (static_cast<double>(nRow) + lpScene->m_ScrollY.m_nMargin) * 32 + m_nBasePicOffsetY;
    AdjustPositionForScale(m_Entry.m_nGiant, 1);
    OnMovedX();
    OnMovedY();
}
