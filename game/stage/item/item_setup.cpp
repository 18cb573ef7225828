// Setting an item up from its palette entry and putting it on a stage cell.
#include "game/stage/item/item.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/stage/stage_tables.h"

namespace {

// The item picture: cell 0 for 15 ticks, cell 1 for 15 ticks, again from the start; no frame of
// it may be cut short.
const int32_t kItemAnim[] = {0, 15, 1, 1, 15, 1, ANIM_CODE_RESTART, 0, 1};
const int32_t* const kItemAnimTable[] = {kItemAnim, nullptr};

enum { FLY_THROUGH_BLOCKS = 1 };

}  // namespace

void cItem::Setup(int32_t nId, cEdItem& entry, int32_t bCarried)
{
    if (entry.m_nGiant == 0) entry.m_nGiant = 1;
    m_Entry = entry;

    // The box is the stage's range of items against characters, centred on the cell.
    const int32_t nWidth = g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][0];
    const int32_t nHeight = g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][1];
    InitObject(nId, 0, 0, 0, m_Entry.m_nGraphic, kItemAnimTable, 0, 16 - (nWidth >> 1), 16 - (nHeight >> 1), nWidth,
               nHeight, STAGE_CELL_DOTS, STAGE_CELL_DOTS, 0, FLY_THROUGH_BLOCKS, 0);
    m_bScrollSync = 0;

    m_bCarried = bCarried;
    if (bCarried)
        m_bActive = 1;
    else
        SetScale(EntryScale(), 1);
}

void cItem::SetBlockPos(int32_t nColumn, int32_t nRow)
{
    const cStageScene* lpScene = StageScene();
    m_dX = (static_cast<double>(nColumn) + lpScene->m_ScrollX.m_nMargin) * STAGE_CELL_DOTS + m_nBasePicOffsetX + 0.5;
    m_dY = (static_cast<double>(nRow) + lpScene->m_ScrollY.m_nMargin) * STAGE_CELL_DOTS + m_nBasePicOffsetY;
    AdjustPositionForScale(EntryScale(), 1);
    ClampX(2);
    ClampY(2);
}

int32_t cItem::AdjustForScale(int32_t nNew, int32_t nOld)
{
    if (nNew == nOld) return nNew;
    m_dY -= static_cast<double>(nNew - nOld) * (static_cast<double>(m_nBaseHeight) + m_nBasePicOffsetY);
    return ClampY(2);
}
