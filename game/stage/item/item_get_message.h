// The item-get picture: the icon of a taken item shown above player 1 for a moment.
#pragma once
#include <cstdint>

class cPlayer;

// Shows the icon (its graphic kind, cell and frame) above the player for 30 frames: a graphic-icon
// message at the player, timed, that does not count down while the game waits, is appended to the
// stage's messages (the stage drawing draws and ends it).
void ShowItemGetMessage(cPlayer& player, int32_t nIconKind, int32_t nCell, int32_t nFrame);
