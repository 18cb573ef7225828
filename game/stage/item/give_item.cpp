// Giving an item: the gate, the item-get picture, the sound and the item's commands; the palette entry
// that a block or a shot names and the item made from it for the moment.
#include "game/stage/item/give_item.h"

#include "game/stage/item/item.h"
#include "game/stage/item/item_get_message.h"
#include "game/stage/player/player.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/palette/palette.h"

namespace {

enum { ITEM_FROM_COMMON = 1, ITEM_FROM_STAGE = 2 };

}  // namespace

int32_t GiveItem(cItem* lpItem, cCharaBase* lpChara)
{
    if (!lpItem || !lpChara) return 0;
    if (lpItem->m_nGraphicCell == 0 || lpItem->m_Entry.m_nTakeMode == ITEM_TAKE_NEVER || !lpItem->m_bActive) return 0;
    const cEdItem& entry = lpItem->m_Entry;
    if (entry.m_bShowOnTake)
        ShowItemGetMessage(StageScene()->m_vPlayers[0], entry.m_nGraphicKind, lpItem->m_nGraphicCell, entry.m_nFrame);
    PlaySE(entry.m_nSound);
    return RunItemCommands(lpChara, lpItem->m_Entry.m_CmdList);
}

cEdItem* FindPaletteItem(int32_t nSource, int32_t nIndex)
{
    cEdItemList* lpList = nullptr;
    if (nSource == ITEM_FROM_COMMON) lpList = &g_EdCommonPalette.m_vItem;
    if (nSource == ITEM_FROM_STAGE) lpList = &g_PlayStage.m_vPalItem;
    if (!lpList || nIndex < 0 || nIndex >= lpList->Count()) return nullptr;
    return &(*lpList)[nIndex];
}

int32_t GiveTemporaryItem(cEdItem& entry, cCharaBase* lpChara)
{
    cItem item;
    item.Setup(0, entry, 0);
    item.m_bActive = 1;
    return GiveItem(&item, lpChara);
}
