// The item-get picture: the icon of a taken item shown above player 1 for a moment.
#pragma once
#include <cstdint>

class cPlayer;

// Shows the icon (its graphic kind, cell and frame) above the player for 30 frames. Nothing is
// shown until the stage has its on-screen messages.
void ShowItemGetMessage(cPlayer& player, int32_t nIconKind, int32_t nCell, int32_t nFrame);
