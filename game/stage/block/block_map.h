// The block map of the stage in play: one block record per 32 x 32-dot cell of the block layer with
// its border, in cell order. The cell of column c and row r is c + (r << shift), shift being the
// horizontal scroll axis's width shift; a dot (x, y) lies in column x >> 5 and row y >> 5. The stage
// set-up fills it; block summons write into it. Every read goes through the checked vector access
// (a cell outside the map is logged, the window is asked to close and the first cell is used).
#pragma once
#include "base/containers.h"
#include "model/palette/block.h"

#include <cstdint>

extern cVector<cEdBlock> g_vBlockMap;

// A dot's column (row) is its x (y) shifted right by this.
enum { BLOCK_CELL_SHIFT = 5 };

// The stage scene's width shift (0 without a scene).
int32_t BlockCellShift();
// The cell index of a column and row with a width shift. Worked unsigned so that a negative row
// gives an index outside the map rather than undefined behaviour; the checked access then
// reports it.
inline int32_t BlockCellIndexFor(int32_t nColumn, int32_t nRow, int32_t nShift)
{
    return static_cast<int32_t>(static_cast<uint32_t>(nColumn) + (static_cast<uint32_t>(nRow) << (nShift & 31)));
}
// The cell index of a column and row with the stage scene's width shift.
int32_t BlockCellIndex(int32_t nColumn, int32_t nRow);
// The block record of a column and row (through the checked access).
cEdBlock& BlockAt(int32_t nColumn, int32_t nRow);
