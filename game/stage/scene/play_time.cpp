// The time of a play: the stage's time limit and the time the play has taken. Both count drawn
// frames as sixtieths of a second, whatever the stage's frame rate (stages are tuned to that).
#include "base/timer.h"
#include "game/stage/scene/stage_scene.h"

namespace {

const int32_t TIME_LIMIT_MAX = 999;
const int32_t PLAY_TIME_MAX = 599999;
const int32_t FRAMES_PER_SECOND = 60;

}  // namespace

int32_t cStageScene::CountTimeLimit(int32_t nDelta)
{
    if (!EveryNFrames(1, FRAMES_PER_SECOND) || m_bTimeLimitOff) return 0;
    const int64_t nNew = static_cast<int64_t>(m_nTimeLimit) + nDelta;
    if (nNew > TIME_LIMIT_MAX) {
        m_nTimeLimit = TIME_LIMIT_MAX;
        return 0;
    }
    if (nNew <= 0) {
        m_nTimeLimit = 0;
        return 1;
    }
    m_nTimeLimit = static_cast<int32_t>(nNew);
    return 0;
}

void cStageScene::CountPlayTime()
{
    if (m_nPlayTime >= PLAY_TIME_MAX) return;
    m_nPlayFrames++;
    const int64_t nTime = static_cast<int64_t>(m_nPlayFrames) * 100 / FRAMES_PER_SECOND;
    m_nPlayTime = static_cast<int32_t>(nTime < PLAY_TIME_MAX ? nTime : int64_t{PLAY_TIME_MAX});
}
