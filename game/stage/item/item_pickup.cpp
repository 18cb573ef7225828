// Player 1 picking up the items it touches, once per logic step: an item taken once leaves the
// stage; one taken while touched is given again only after the player has left it; one that
// cannot be taken is never touched.
#include "game/flow/trigger.h"
#include "game/stage/item/give_item.h"
#include "game/stage/scene/stage_scene.h"

int32_t cStageScene::PickUpItems(cPlayer& player)
{
    const DRECT& area = player.m_ItemHit.Rect;
    for (auto it = m_lItems.begin(); it != m_lItems.end();) {
        cItem& item = *it;
        const int32_t nTake = item.m_Entry.m_nTakeMode;
        if (!item.m_bActive || (nTake != ITEM_TAKE_ONCE && nTake != ITEM_TAKE_TOUCH)) {
            ++it;
            continue;
        }
        if (!item.OverlapsRect(area.dLeft, area.dTop, area.dRight, area.dBottom)) {
            // Left behind: the next touch gives it again.
            if (nTake == ITEM_TAKE_TOUCH) player.ForgetTouch(item.m_nId);
            ++it;
            continue;
        }
        FireTrigger(&player, TRIGGER_ITEM_HIT);
        if (nTake == ITEM_TAKE_TOUCH) {
            if (!player.IsNewTouch(item.m_nId)) {
                ++it;
                continue;
            }
            player.m_lTouchedItems.push_back(item.m_nId);
        }
        const int32_t nResult = GiveItem(&item, &player);
        if (nTake == ITEM_TAKE_ONCE)
            it = m_lItems.erase(it);
        else
            ++it;
        if (nResult != 0) return nResult;
    }
    return 0;
}
