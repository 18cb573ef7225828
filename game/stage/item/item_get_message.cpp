// The item-get picture: the icon of a taken item rising above player 1 for half a second.
#include "game/stage/item/item_get_message.h"

#include "game/stage/player/player.h"
#include "game/stage/scene/stage_scene.h"

namespace {

enum { ITEM_GET_FRAMES = 30 };

}  // namespace

void ShowItemGetMessage(cPlayer& player, int32_t nIconKind, int32_t nCell, int32_t nFrame)
{
    // It holds while the game waits for something else (it does not pause the game itself).
    cList<cMessage>& messages = StageScene()->m_lMessages;
    messages.emplace_back();
    messages.back().Create(MESSAGE_ICON, nullptr, nIconKind, nCell, nFrame, MESSAGE_ABOVE_PLAYER, 0, 0, 0, 0, 0,
                           MESSAGE_FOR_FRAMES, ITEM_GET_FRAMES, 0, player.m_nId, 0, 0);
}
