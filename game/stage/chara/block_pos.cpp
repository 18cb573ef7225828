// Placing a character on a stage cell: the stage set-up puts every placed character on its cell,
// and the warp command "ワープ" moves one to a cell. Columns and rows count from the stage's first
// cell; the map's empty border is added here.
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"

namespace {

// The entry's scale; a stored 0 counts as 1.
int32_t EntryScale(const cEdChara& entry) { return entry.m_nGiant < 1 ? 1 : entry.m_nGiant; }

// The border blocks of the horizontal (0) or vertical (1) scroll axis; none without a scene.
int32_t Margin(int32_t nAxis)
{
    const cStageScene* lpScene = StageScene();
    if (!lpScene) return 0;
    return nAxis == 0 ? lpScene->m_ScrollX.m_nMargin : lpScene->m_ScrollY.m_nMargin;
}

}  // namespace

void cCharaBase::SetBlockPos(int32_t nColumn, int32_t nRow)
{
    SetBlockPosX(nColumn);
    SetBlockPosY(nRow);
}

void cCharaBase::SetBlockPosX(int32_t nColumn)
{
    m_dX = (static_cast<double>(nColumn) + Margin(0)) * 32 + m_nBasePicOffsetX + 0.5;
    // A larger character grows to both sides of the cell's centre.
    KeepCentreOnScale(EntryScale(m_Entry), 1);
    OnMovedX();
}

void cCharaBase::SetBlockPosY(int32_t nRow)
{
    m_dY = (static_cast<double>(nRow) + Margin(1)) * 32 + m_nBasePicOffsetY;
    // A larger character grows upwards from the cell's bottom.
    AdjustForScale(EntryScale(m_Entry), 1);
    OnMovedY();
}
