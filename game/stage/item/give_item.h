// Giving an item to a character: what a picked-up item, an item block, a shot's item and the item
// that a dying character drops do.
#pragma once
#include <cstdint>

class cCharaBase;
class cEdItem;
class cItem;

// The pick-up kinds of an item (its entry's m_nTakeMode).
enum {
    ITEM_TAKE_ONCE = 0,   // given once, then gone
    ITEM_TAKE_TOUCH = 1,  // given on every new touch, stays
    ITEM_TAKE_NEVER = 2,  // cannot be taken
};

// Nothing (0) for no item or no character, an item without a picture, one that cannot be taken
// (pick-up kind 2) or one that is not active. Otherwise the item-get picture shows above player 1
// when the item asks for it ("取得時、キャラの頭上にアイテムを表示"), the item's sound plays and its
// commands run on the character: 2 when its HP fell to 0 or below, 1 when a command ended the
// stage, else 0.
int32_t GiveItem(cItem* lpItem, cCharaBase* lpChara);

// The item entry that a block or a shot names ("取得アイテム"): source 1 the common palette, 2 the
// stage palette; null for source 0, another source or an index the palette does not have.
cEdItem* FindPaletteItem(int32_t nSource, int32_t nIndex);
// An item object made from a palette entry for the moment and given to the character at once (an
// item block's or a shot's item). It is set up as a released item and made active, since only
// active items are given. GiveItem's result.
int32_t GiveTemporaryItem(cEdItem& entry, cCharaBase* lpChara);
