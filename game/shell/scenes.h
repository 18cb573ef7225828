// The six scenes of the Game. The stage scene is cStageScene (game/stage); the title, world map,
// map menu, challenge and option scenes come with their own parts of the Game; until then each is
// an empty scene that loads its bitmap set, fades in and says on screen which scene it is.
#pragma once
#include "game/shell/logic/scene.h"

// The scene object of an id, bound to the scene manager at start-up.
cScene* CreateGameScene(int32_t nId);

// The text an empty scene shows (also read by the tests through the screen).
const char* EmptySceneText(int32_t nId);

// Draws the system texts first .. first + count - 1 one per line (with a blank cursor column when
// bCursor) in a box of the menu font at (x, y) on the back buffer; nothing for count 0.
void DrawMenuTexts(int x, int y, int32_t nFirst, int32_t nCount, int bCursor);
