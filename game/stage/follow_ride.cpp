// Interim: nothing rides a block character until the block-character pass is built.
#include "game/stage/stage_scene.h"

int32_t cStageScene::FollowRide(cCharaBase&, cList<cChara>&) { return 0; }
