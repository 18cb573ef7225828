// The totals of a play: what a finished part adds to the play data's sums, and the extra lives
// that the world score earns on the way.
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

namespace {

enum {
    MAX_LIVES = 99,
    EXTRA_LIFE_FRAMES = 30,
};

int32_t Add(int32_t a, int32_t b) { return ClampToInt32(static_cast<int64_t>(a) + b); }

// The extra-life display: its rising icon above player 1 for 30 frames while the game waits in
// the nested loop, which counts the frames down; the icon goes again after the wait.
void ShowExtraLife(cStageScene& scene)
{
    scene.m_lMessages.emplace_back();
    cMessage& message = scene.m_lMessages.back();
    // It counts down while the game waits for it.
    message.Create(MESSAGE_EXTRA_LIFE, nullptr, 0, 0, 0, MESSAGE_ABOVE_PLAYER, 0, 0, 0, 0, 0, MESSAGE_FOR_FRAMES,
                   EXTRA_LIFE_FRAMES, 1, scene.m_vPlayers[0].m_nId, 0, 0);
    scene.m_Wait.Set(WAIT_EXTRA_LIFE, 0, EXTRA_LIFE_FRAMES, 0);
    if (g_EndPlayHooks.pfnPauseLoop) g_EndPlayHooks.pfnPauseLoop(&scene);
    scene.RemoveMessage(&message);
}

}  // namespace

void cStageScene::AddStageTotals()
{
    cPlayData& data = g_PlayData;
    const int32_t nWorldBefore = data.m_nWorldScore;
    data.m_nWorldScore = Add(data.m_nWorldScore, data.m_nPartScore);
    if (!m_bTimeLimitOff) data.m_nRestTime = Add(data.m_nRestTime, m_nTimeLimit);
    data.m_nClearTime = Add(data.m_nClearTime, m_nPlayTime);
    const cPlayer& player = m_vPlayers[0];
    data.m_nRestHP = Add(data.m_nRestHP, player.m_nHP);
    data.m_nRestSP = Add(data.m_nRestSP, player.m_nSP);

    const int32_t nInterval = g_EdSystem.m_n1UpScore;
    if (data.m_nLives == UNLIMITED_VALUE || !g_EdSystem.m_b1UpOnClear || nInterval == 0) return;
    const int32_t nLives = data.m_nWorldScore / nInterval - nWorldBefore / nInterval;
    for (int32_t i = 0; i < nLives; i++) {
        data.m_nLives = data.m_nLives < MAX_LIVES ? data.m_nLives + 1 : MAX_LIVES;
        PlaySystemSE(SE_EXTRA_LIFE);
        ShowExtraLife(*this);
    }
}
