/*
 * Finds a cell's block record from its column and row, reading the scene's width shift on each
 * call.
 */
#include "game/stage/block/block_map.h"

#include "game/stage/scene/stage_scene.h"

cVector<cEdBlock> g_vBlockMap;

int32_t BlockCellShift()
{
    const cStageScene* lpScene = StageScene();
    return lpScene ? lpScene->m_ScrollX.m_nShift : 0;
}

// With shift 7, column 3 and row 2 give 3 + 256 = 259.
int32_t BlockCellIndex(int32_t nColumn, int32_t nRow) { return BlockCellIndexFor(nColumn, nRow, BlockCellShift()); }

cEdBlock& BlockAt(int32_t nColumn, int32_t nRow) { return g_vBlockMap[BlockCellIndex(nColumn, nRow)]; }
