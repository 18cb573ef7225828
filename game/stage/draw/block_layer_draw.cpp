// The block layer over the view: only the 21 x 16 cells that the view can show are visited.
#include "game/media/surface_ops.h"
#include "game/stage/block/block_hit.h"
#include "game/stage/block/block_map.h"
#include "game/stage/object/conditions.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"

namespace {

enum { VIEW_COLUMNS = 21, VIEW_ROWS = 16, CELL_MASK = 31 };

}  // namespace

void cStageScene::DrawBlocks(int32_t bFront)
{
    const int32_t x = TruncToInt32(m_ScrollX.m_dPos);
    const int32_t y = TruncToInt32(m_ScrollY.m_dPos);
    const int32_t nFirstColumn = x >> BLOCK_CELL_SHIFT;
    const int32_t nFirstRow = y >> BLOCK_CELL_SHIFT;
    for (int32_t nRow = 0; nRow < VIEW_ROWS; nRow++) {
        const int32_t r = nFirstRow + nRow;
        if (r < 0 || r >= m_ScrollY.m_nCells) continue;
        for (int32_t nColumn = 0; nColumn < VIEW_COLUMNS; nColumn++) {
            const int32_t c = nFirstColumn + nColumn;
            if (c < 0 || c >= m_ScrollX.m_nCells) continue;
            const cEdBlock& block = BlockAt(c, r);
            if (block.m_nGraphic == 0 || (block.m_bFront != 0) != (bFront != 0) || block.m_bTransparent) continue;
            // Tested for player 1; the cell's entry keeps its check-once mark.
            if (!TestBlockConditions(block)) continue;
            DrawBlockEntry(block, &BackBuffer, nColumn * 32 - (x & CELL_MASK), nRow * 32 - (y & CELL_MASK));
        }
    }
}
