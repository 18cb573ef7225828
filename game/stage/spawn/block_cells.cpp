/*
 * Copies whole block entries between the block map and a caller's variable, skipping a copy onto
 * itself.
 */
#include "game/stage/spawn/block_cells.h"

#include "game/stage/block/block_map.h"

void CopyBlockCell(cEdBlock& dst, const cEdBlock& src)
{
    if (&dst != &src) dst = src;
}

void SaveBlockCell(int32_t nCell, cEdBlock& saved) { CopyBlockCell(saved, g_vBlockMap[nCell]); }

void RestoreBlockCell(int32_t nCell, const cEdBlock& saved) { CopyBlockCell(g_vBlockMap[nCell], saved); }
