// Interim: the end of a play counts nothing until the totals and the ranking are built.
#include "game/stage/stage_scene.h"

void cStageScene::EndPlay() {}
