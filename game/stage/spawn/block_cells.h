// Whole cells of the block map, copied and put back: a block summon that must be undone keeps the
// cell as it was and restores it. A cell is the whole block entry: every field, its condition list
// and the satisfied flag of its appearance conditions.
#pragma once
#include "model/palette/block.h"

#include <cstdint>

// dst becomes a copy of src, satisfied flag included.
void CopyBlockCell(cEdBlock& dst, const cEdBlock& src);
// The block map's cell nCell into saved (through the checked access).
void SaveBlockCell(int32_t nCell, cEdBlock& saved);
// saved back into the block map's cell nCell (through the checked access).
void RestoreBlockCell(int32_t nCell, const cEdBlock& saved);
