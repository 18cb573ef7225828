/*
 * Turns two held keys, polled once per call, into a save request for one entry of g_aReplay, with
 * a single refusal countdown shared by both keys.
 */
#include "game/stage/replay/replay_keys.h"

#include "game/play/scene.h"
#include "game/stage/replay/replay.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_hooks.h"
#include "model/system/system.h"

namespace {

int32_t s_nRefusalWait = 0;

}  // namespace

int32_t SaveReplayByKey()
{
    if (g_SceneManager.m_nStartType == START_REPLAY || !g_EdSystem.m_bReplaySave) return 0;
    // Counted before the keys are read, so the wait also runs out while neither is held. Set to
    // 60, it lets the 60th later counted call buzz again.
    if (s_nRefusalWait > 0) s_nRefusalWait--;
    int32_t nBuffer;
    if (StageKeyHeld(VKEY_F1))
        nBuffer = 0;
    else if (StageKeyHeld(VKEY_F2))
        nBuffer = 1;
    else
        return 0;
    if (g_aReplay[nBuffer].replay.Empty()) {
        if (s_nRefusalWait <= 0) {
            PlaySystemSE(SE_ERROR);
            s_nRefusalWait = REPLAY_REFUSAL_FRAMES;
        }
        return 0;
    }
    PlaySystemSE(SE_DECIDE);
    SendMainRequest(MAINREQUEST_SAVEREPLAY, nBuffer, 0);
    return 1;
}

void ResetReplayKeys() { s_nRefusalWait = 0; }

int32_t g_bFixedRecordingSeed = 0;
int32_t g_nFixedRecordingSeed = 0;
