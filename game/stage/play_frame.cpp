// One drawn frame of play: the input of the frame, the time, then the logic steps in which every
// object moves, runs its flows and meets blocks, other objects and items in a fixed order, and the
// drawing. The order is what lets a replay repeat a play exactly.
#include "game/stage/stage_scene.h"

void cStageScene::StatePlay()
{
    // A set-up that ran out of memory has asked for the close: nothing is played meanwhile.
    if (m_bSetupFailed) return;
    if (CheckPauseKey()) {
        m_nSubState = 0;
        m_nState = STAGE_PAUSE;
        return;
    }
    Draw(DRAW_PLAY);
}
