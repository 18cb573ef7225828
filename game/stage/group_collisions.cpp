// Interim: objects meet only blocks until the group hits are built.
#include "game/stage/stage_scene.h"

int32_t cStageScene::GroupCollisions() { return 0; }
