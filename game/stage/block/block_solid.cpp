// Whether an object stands in anything solid where it is now: a block at a corner of the cells it
// covers, or a block character over its box. A summon or a warp that lands an object there puts it
// back. An object that flies through blocks stands in nothing.
#include "game/stage/block/block_chara_index.h"
#include "game/stage/block/block_map.h"
#include "game/stage/scene/stage_scene.h"

int32_t cStageScene::HitsBlock(const cObject& obj)
{
    if (PassesBlocks(obj)) return 0;
    const int32_t nCell =
        BlockAtCorners(obj.m_nCellLeft, obj.m_nCellTop, obj.m_nCellRight, obj.m_nCellBottom, obj.m_nGroup);
    if (g_vBlockMap[nCell].GetHitType(obj.m_nGroup) != 0) return 1;
    return HitsSolidChara(obj, m_lCharas);
}

int32_t cStageScene::HitsSolidChara(const cObject& obj, const cList<cChara>& list) const
{
    if (PassesBlocks(obj)) return 0;
    return ForBlockEntries(list, [&](const cChara& c) {
        // A living, acting block character other than the object itself (told apart by id).
        if (c.m_bDead || !c.m_bActive || c.m_nId == obj.m_nId) return false;
        return c.m_dX <= obj.m_dRight && c.m_dRight >= obj.m_dX && c.m_dY <= obj.m_dBottom && c.m_dBottom >= obj.m_dY;
    });
}
