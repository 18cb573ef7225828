/*
 * Gives the stock templates their access to the fields of cEdChara. A store copies from the player
 * character's entry into the stock and an apply copies from the stock into the next stage's player
 * entry, both through CopyStockField with one flag per call. Only the store uses SetStockEffect,
 * and only the apply uses FixStockGraphic.
 */
#include "game/play/chara_stock.h"

void CopyStockField(cEdChara& to, const cEdChara& from, int nFlag)
{
    switch (nFlag) {
    case STOCK_GRAPHIC:
        to.m_nGraphic = from.m_nGraphic;
        to.m_nGraphicKind = from.m_nGraphicKind;
        to.m_nGraphicShift = from.m_nGraphicShift;
        break;
    case STOCK_ANIME_SET: to.m_nAnimeSet = from.m_nAnimeSet; break;
    case STOCK_Z: to.m_nZ = from.m_nZ; break;
    case STOCK_TRANSPARENT: to.m_bTransparent = from.m_bTransparent; break;
    case STOCK_CHARA_EFFECT: to.m_nStartEffect = from.m_nStartEffect; break;
    case STOCK_FIXED_DIRECTION: to.m_bFixDir = from.m_bFixDir; break;
    case STOCK_FLY: to.m_nFlight = from.m_nFlight; break;
    case STOCK_INVINCIBLE: to.m_nInvincible = from.m_nInvincible; break;
    case STOCK_GIANT: to.m_nGiant = from.m_nGiant; break;
    case STOCK_SCROLL_SYNC: to.m_bScrollSync = from.m_bScrollSync; break;
    case STOCK_SIGHT:
        to.m_nSight = from.m_nSight;
        to.m_nSightRange = from.m_nSightRange;
        break;
    // This is the HP field of the entry; the HP left after a stage travels separately, in the
    // stock record's own m_nHP.
    case STOCK_MAX_HP: to.m_nHP = from.m_nHP; break;
    case STOCK_MAX_SP: to.m_nSP = from.m_nSP; break;
    case STOCK_BODY_RANGE: to.m_nBodyRange = from.m_nBodyRange; break;
    case STOCK_BODY_POWER: to.m_nBodyPower = from.m_nBodyPower; break;
    case STOCK_BODY_IMPACT: to.m_nBodyImpact = from.m_nBodyImpact; break;
    case STOCK_DEFENCE: to.m_nDefence = from.m_nDefence; break;
    case STOCK_IMPACT_RESIST: to.m_nImpactResist = from.m_nImpactResist; break;
    case STOCK_STOP: to.m_nStopEase = from.m_nStopEase; break;
    case STOCK_FLOWS: to.m_FlowList = from.m_FlowList; break;
    // A flag without entry fields leaves the target as it was.
    default: break;
    }
}

// Fills the same field as the STOCK_CHARA_EFFECT case, so the apply later copies it like any other
// entry field.
void SetStockEffect(cEdChara& to, int16_t nEffect) { to.m_nStartEffect = nEffect; }

void FixStockGraphic(cEdChara& e)
{
    if (e.m_nGraphic == 0) e.m_nGraphic = 1;
}
