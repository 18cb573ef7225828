// メッセージ: a text window over the play, which may hold the play until the advance key or for
// its time.
#include "base/containers.h"
#include "game/flow/cmd_stage.h"
#include "game/flow/status_fields.h"
#include "game/flow/status_operand.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/nested_loop.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/param_layout.h"

namespace {

// The object a message of the position is placed at: the character (positions 1 to 3), player 1
// (4 to 6), none for the others.
int32_t AnchorId(const cStageScene& scene, const cCharaBase* lpChara, int32_t nPosition)
{
    if (nPosition >= MESSAGE_ABOVE_SELF && nPosition <= MESSAGE_ON_SELF) return lpChara ? lpChara->m_nId : 0;
    if (nPosition >= MESSAGE_ABOVE_PLAYER && nPosition <= MESSAGE_ON_PLAYER)
        return scene.m_vPlayers.empty() ? 0 : scene.m_vPlayers[0].m_nId;
    return 0;
}

}  // namespace

void CmdMessage(cCharaBase* lpChara, const cEdCommand& cmd, int32_t bContinue)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene || NestedQuitRequested(*lpScene)) return;
    const int32_t nPosition = CommandParam(cmd, PARAM_MESSAGE_POSITION);
    const int32_t nMode = CommandParam(cmd, PARAM_MESSAGE_SHOW);
    const int32_t nFrames = static_cast<int32_t>(
        HoldToRange(static_cast<int64_t>(CommandParam(cmd, PARAM_MESSAGE_TIME)) * FRAMES_PER_TENTH, 0, INT32_MAX));
    // A window shown until the stage ends holds nothing: the play cannot wait for it.
    const int32_t bPause = CommandParam(cmd, PARAM_MESSAGE_PAUSE) && (nMode == SHOW_UNTIL_KEY || nMode == SHOW_FOR_TIME);
    lpScene->m_lMessages.emplace_back();
    cMessage& message = lpScene->m_lMessages.back();
    message.Create(MESSAGE_TEXT, cmd.m_strText.c_str(), 0, 0, 0, nPosition, CommandParam(cmd, PARAM_MESSAGE_X),
                   CommandParam(cmd, PARAM_MESSAGE_Y), CommandParam(cmd, PARAM_MESSAGE_SHIFT_X),
                   CommandParam(cmd, PARAM_MESSAGE_SHIFT_Y), CommandParam(cmd, PARAM_MESSAGE_FIT), nMode, nFrames,
                   bPause, AnchorId(*lpScene, lpChara, nPosition), bContinue, CommandParam(cmd, PARAM_MESSAGE_VARS));
    if (!bPause) return;
    if (nMode == SHOW_UNTIL_KEY) {
        lpScene->m_Wait.Set(WAIT_MESSAGE, 1, 0, bContinue);
        if (!bContinue) PlaySystemSE(SE_MESSAGE);
    } else {
        lpScene->m_Wait.Set(WAIT_MESSAGE, 0, nFrames, bContinue);
    }
    if (g_EndPlayHooks.pfnPauseLoop) g_EndPlayHooks.pfnPauseLoop(lpScene);
    lpScene->RemoveMessage(&message);
}
