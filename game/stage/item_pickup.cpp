// Interim: items are not picked up until the pick-up is built.
#include "game/stage/stage_scene.h"

int32_t cStageScene::PickUpItems(cPlayer&) { return 0; }
