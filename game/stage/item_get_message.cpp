#include "game/stage/item_get_message.h"

// The on-screen messages will make a message window of the icon over the player here.
void ShowItemGetMessage(cPlayer&, int32_t, int32_t, int32_t) {}
