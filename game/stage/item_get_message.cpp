// The item-get picture: the icon of a taken item rising above player 1 for half a second.
#include "game/stage/item_get_message.h"

#include "game/stage/player.h"
#include "game/stage/stage_scene.h"

namespace {

enum {
    MESSAGE_ICON = 2,           // a graphic icon
    ABOVE_PLAYER = 4,           // "主人公の上に表示"
    SHOWN_FOR_FRAMES = 2,       // "時間で指定"
    ITEM_GET_FRAMES = 30,
};

}  // namespace

void ShowItemGetMessage(cPlayer& player, int32_t nIconKind, int32_t nCell, int32_t nFrame)
{
    MESSAGEENTRY message{MESSAGE_ICON};
    message.nIconSource = nIconKind;
    message.nIconCell = nCell;
    message.nIconFrame = nFrame;
    message.nPositionMode = ABOVE_PLAYER;
    message.nDisplayMode = SHOWN_FOR_FRAMES;
    message.nObjectId = player.m_nId;
    message.nFramesLeft = ITEM_GET_FRAMES;
    message.bPauses = 0;  // it holds while the game waits for something else
    StageScene()->m_lMessages.push_back(message);
}
