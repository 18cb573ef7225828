// The six scenes of the Game: the title, world map, map menu, challenge and option scenes
// (game/shell/scene_*.h) and the stage scene (game/stage).
#pragma once
#include "game/play/scene.h"

// The scene object of an id (null for an id outside the six, or without memory), bound to the
// scene manager at start-up.
cScene* CreateGameScene(int32_t nId);

// Draws the system texts first .. first + count - 1 one per line (with a blank cursor column when
// bCursor) in a box of the menu font at (x, y) on the back buffer; nothing for count 0.
void DrawMenuTexts(int x, int y, int32_t nFirst, int32_t nCount, int bCursor);
