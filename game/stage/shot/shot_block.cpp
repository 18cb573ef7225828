// Whether a shot's body covers a block that stops it: the corner cells of a small body, the cells
// under a 32-dot grid of a wide one.
#include "game/stage/block/block_map.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/shot/shot.h"

bool cShot::HitsBlock() const
{
    if (m_Params.m_bPassBlocks == 1) return false;
    if (m_nWidth <= 32) return TouchesBlock() != 0;
    // A body wider than a block may pass over one between its corners: every 32 dots across and
    // down, and the far edges.
    const int32_t nLeft = TruncToInt32(m_dX);
    const int32_t nTop = TruncToInt32(m_dY);
    for (int32_t j = 0;; j += 32) {
        const int32_t dy = j < m_nHeight - 1 ? j : m_nHeight - 1;
        for (int32_t i = 0;; i += 32) {
            const int32_t dx = i < m_nWidth - 1 ? i : m_nWidth - 1;
            if (BlockAt((nLeft + dx) >> 5, (nTop + dy) >> 5).GetHitType(m_nGroup) != 0) return true;
            if (dx == m_nWidth - 1) break;
        }
        if (dy >= m_nHeight - 1) break;
    }
    return false;
}
