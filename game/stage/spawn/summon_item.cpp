// An item summoned by a command: set up as a placed item is, but standing on the 32 x 32 cell whose
// top-left is the summon point (no border added: the point is in map dots), moved by the entry's
// placement offsets. Outside the stage it is taken out again and uses no id; with the command's
// "存在時間(1/10s)" it lives that long, otherwise for ever.
#include "game/stage/item/item.h"
#include "game/stage/scene/stage_scene.h"

namespace {

enum { HOLD_IN_MAP = 2 };

// As cItem::SetBlockPos, on the cell whose top-left is (dLeft, dTop) in map dots.
void PutItemOnCellAt(cItem& item, double dLeft, double dTop)
{
    item.m_dX = dLeft + item.m_nBasePicOffsetX;
    item.m_dY = dTop + item.m_nBasePicOffsetY;
    const int32_t nScale = item.m_Entry.m_nGiant < 1 ? 1 : item.m_Entry.m_nGiant;
    item.AdjustPositionForScale(nScale, 1);
    item.ClampX(HOLD_IN_MAP);
    item.ClampY(HOLD_IN_MAP);
}

}  // namespace

void cStageScene::SummonItem(cList<cItem>& list, double x, double y, const cEdShot& params, cEdItem& entry,
                             int32_t* lpNextId)
{
    list.emplace_back();
    cItem& item = list.back();
    item.Setup(*lpNextId, entry, 0);
    PutItemOnCellAt(item, x, y);
    item.m_dX += entry.m_nOffsetX;
    item.m_dRight += entry.m_nOffsetX;
    item.m_dY += entry.m_nOffsetY;
    item.m_dBottom += entry.m_nOffsetY;
    if (!item.IsInStage(cObject::INSIDE_STAGE_AREA)) {
        list.pop_back();
        return;
    }
    item.ClampX(HOLD_IN_MAP);
    item.ClampY(HOLD_IN_MAP);
    item.CalcScreenRect();
    if (params.m_bRange) item.m_nLifeSteps = SummonLifeSteps(params.m_nRange);
    ++*lpNextId;
}
