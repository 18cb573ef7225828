// A block summoned by a command into the block map, and the test of what the new block covers.
// The summon point is in map dots; the cell is the one under the point 16.5 dots right of and below
// it. A cell outside the map (past its border, or a column past the end of its row, which would
// reach into the next row) is left alone, as is a cell whose block refuses block summons. The
// summon types: 0 writes the entry, 1 erases the cell, 2 erases a present block whose conditions
// hold and writes the entry into any other cell, once per cell and command (the toggle list).
// Written with one of the two failure checks, a block that would cover the player or a character
// it stops is undone: the cell comes back as it was.
#include "game/stage/block/block_map.h"
#include "game/stage/object/conditions.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/spawn/block_cells.h"
#include "model/palette/palette.h"
#include "model/stage/stage_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The column (or row) of a summon coordinate: trunc(v + 16.5) >> 5; -1 for a point left of (or
// above) the map, or one that is no number or too large to be a dot.
int32_t SummonCell(double v)
{
    const double d = std::trunc(v + 16.5);
    if (!(d >= 0) || d > 2147483647.0) return -1;
    return static_cast<int32_t>(d) >> BLOCK_CELL_SHIFT;
}

// The cell becomes the empty block of the common palette, its satisfied flag cleared.
void EraseCell(int32_t nCell)
{
    cEdBlock& cell = g_vBlockMap[nCell];
    CopyBlockCell(cell, g_EdCommonPalette.m_vBlock[0]);
    cell.m_bCondMet = 0;
}

// Writes the entry (satisfied flag cleared) and tests what it covers; with a failure check the
// cell is saved first and restored when the test fails. 1 when the block stays.
int32_t PutBlock(cStageScene& scene, int32_t nCell, int32_t nColumn, int32_t nRow, const cEdShot& params,
                 const cEdBlock& entry)
{
    const bool bChecked = params.m_bFailOnPlayer != 0 || params.m_bFailOnEnemy != 0;
    cEdBlock saved;
    if (bChecked) SaveBlockCell(nCell, saved);
    cEdBlock& cell = g_vBlockMap[nCell];
    CopyBlockCell(cell, entry);
    cell.m_bCondMet = 0;
    if (scene.CheckSummonedBlock(nCell, nColumn, nRow, params) && bChecked) {
        RestoreBlockCell(nCell, saved);
        return 0;
    }
    return 1;
}

}  // namespace

int32_t cStageScene::SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& entry)
{
    const int32_t nColumn = SummonCell(x);
    const int32_t nRow = SummonCell(y);
    if (nColumn < 0 || nColumn >= m_ScrollX.m_nCells || nRow < 0 || nRow >= m_ScrollY.m_nCells) return 0;
    const int64_t nIndex = nColumn + (static_cast<int64_t>(nRow) << (m_ScrollX.m_nShift & 31));
    if (nIndex >= g_vBlockMap.Count()) return 0;
    const int32_t nCell = static_cast<int32_t>(nIndex);
    if (g_vBlockMap[nCell].m_bNoSummon) return 0;

    switch (params.m_nSummonBlockMode) {
    case BLOCK_SUMMON_ERASE: EraseCell(nCell); return 1;
    case BLOCK_SUMMON_PUT: return PutBlock(*this, nCell, nColumn, nRow, params, entry);
    case BLOCK_SUMMON_TOGGLE: {
        if (std::find(m_vToggledCells.begin(), m_vToggledCells.end(), nCell) != m_vToggledCells.end()) return 0;
        const cEdBlock& cell = g_vBlockMap[nCell];
        if (cell.m_nGraphic != 0 && TestBlockConditions(cell))
            EraseCell(nCell);
        else if (!PutBlock(*this, nCell, nColumn, nRow, params, entry))
            return 0;
        m_vToggledCells.push_back(nCell);
        return 1;
    }
    default: return 0;
    }
}

int32_t cStageScene::CheckSummonedBlock(int32_t nCell, int32_t nColumn, int32_t nRow, const cEdShot& params)
{
    const cEdBlock& block = g_vBlockMap[nCell];
    const double dLeft = static_cast<double>(nColumn) * STAGE_CELL_DOTS;
    const double dTop = static_cast<double>(nRow) * STAGE_CELL_DOTS;
    const double dRight = dLeft + STAGE_CELL_DOTS - 0.1;
    const double dBottom = dTop + STAGE_CELL_DOTS - 0.1;
    // Whoever the block stops and covers is held against being squeezed out of it for two steps.
    for (cPlayer& player : m_vPlayers) {
        if (player.m_bDead || block.GetHitType(player.m_nGroup) == 0) continue;
        if (!player.OverlapsRect(dLeft, dTop, dRight, dBottom)) continue;
        player.m_nSqueezeGuard = 2;
        if (params.m_bFailOnPlayer) return 1;
    }
    for (cChara& chara : m_lCharas) {
        if (!chara.m_bActive || chara.m_bDead || block.GetHitType(chara.m_nGroup) == 0) continue;
        if (!chara.OverlapsRect(dLeft, dTop, dRight, dBottom)) continue;
        chara.m_nSqueezeGuard = 2;
        if (params.m_bFailOnEnemy) return 1;
    }
    return 0;
}
