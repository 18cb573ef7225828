// Whether an object's box touches a block that stops its group: the block map's cells under the
// four corners of the box.
#include "game/stage/block/block_map.h"
#include "game/stage/object/object.h"

int32_t cObject::TouchesBlock() const
{
    // Top-left, bottom-left, top-right, bottom-right.
    const int32_t anCorner[4][2] = {
        {m_nCellLeft, m_nCellTop},
        {m_nCellLeft, m_nCellBottom},
        {m_nCellRight, m_nCellTop},
        {m_nCellRight, m_nCellBottom},
    };
    for (const auto& c : anCorner)
        if (BlockAt(c[0], c[1]).GetHitType(m_nGroup) != 0) return 1;
    return 0;
}

int32_t cObject::TouchesBlock(int32_t) const { return TouchesBlock(); }
