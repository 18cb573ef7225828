// Interim: block characters are not yet solid to other objects.
#include "game/stage/stage_scene.h"

int32_t cStageScene::BlockCharaCollisions(cCharaBase&, cList<cChara>&) { return 0; }
