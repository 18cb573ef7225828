#include "game/stage/block/block_map.h"

#include "game/stage/scene/stage_scene.h"

cVector<cEdBlock> g_vBlockMap;

int32_t BlockCellIndex(int32_t nColumn, int32_t nRow)
{
    const cStageScene* lpScene = StageScene();
    const int32_t nShift = lpScene ? lpScene->m_ScrollX.m_nShift : 0;
    // Worked unsigned so that a negative row gives an index outside the map rather than undefined
    // behaviour; the checked access then reports it.
    const uint32_t nIndex = static_cast<uint32_t>(nColumn) + (static_cast<uint32_t>(nRow) << (nShift & 31));
    return static_cast<int32_t>(nIndex);
}

cEdBlock& BlockAt(int32_t nColumn, int32_t nRow) { return g_vBlockMap[BlockCellIndex(nColumn, nRow)]; }
