/*
 * Runs the text of a command as a code statement for one character of the stage being played. The
 * flow form takes the command record out of the instance and drops the result; the record form
 * binds a fresh context and passes it to RunCode. Binding stores addresses inside the scene,
 * g_PlayData and g_PlayStage, so assignments change the play directly and a context must not
 * outlive the scene.
 */
#include "game/flow/code_cmd.h"

#include "base/random.h"
#include "game/flow/code_eval.h"
#include "game/flow/status_fields.h"
#include "game/play/chara_stock.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

// The Editor's checker passes exactly the variable indexes the play holds.
static_assert(int{COMMON_VARIABLES} == int{CODE_VARIABLES} && int{STAGE_VARIABLES} == int{CODE_VARIABLES}, "C0..C255 and S0..S255");

void BindStageCodeContext(cCodeContext& ctx, cStageScene& scene, cCharaBase* lpChara)
{
    ctx.m_lpChara = lpChara;
    // Copied once at binding, so a later change of target does not reach this context.
    ctx.m_lpTarget = lpChara ? lpChara->m_lpTarget : nullptr;
    ctx.m_lpPlayer = scene.m_vPlayers.empty() ? nullptr : &scene.m_vPlayers[0];
    ctx.m_lpTime = &scene.m_nTimeLimit;
    ctx.m_lpScrollSpeedX = &g_PlayStage.m_nAutoScrollX;
    ctx.m_lpScrollSpeedY = &g_PlayStage.m_nAutoScrollY;
    ctx.m_lpScore = &g_PlayData.m_nTotalScore;
    ctx.m_lpLives = &g_PlayData.m_nLives;
    ctx.m_lpCommonVars = &g_PlayData.m_vVar;
    ctx.m_lpStageVars = &scene.m_vStageVars;
    ctx.m_lpHpCheckPending = &scene.m_bHpCheckPending;
    ctx.m_fnRandom = NextRandom;
    // The same follow-ups as the status operations' (a player's sight radius and mask, the scroll
    // axis with the stage's mode).
    ctx.m_fnSightChanged = [](cCharaBase& player) { AfterCharaStatusChange(player, STATUS_SIGHT); };
    // The speed argument is ignored because the assignment has already written it through
    // m_lpScrollSpeedX or m_lpScrollSpeedY.
    ctx.m_fnScrollChanged = [](int32_t nAxis, int32_t) {
        AfterSystemStatusChange(nAxis == 0 ? SYSTEM_SCROLL_X : SYSTEM_SCROLL_Y);
    };
}

int32_t CmdCode(cCharaBase* lpChara, cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene || !lpChara) return 0;
    cCodeContext ctx;
    BindStageCodeContext(ctx, *lpScene, lpChara);
    return RunCode(cmd.m_strText.c_str(), ctx);
}

void CmdCode(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (cmd.m_lpDef) CmdCode(lpChara, *cmd.m_lpDef);
}
