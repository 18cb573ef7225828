// The presentation commands of the whole stage: the screen effect, the screen colour, the
// background layers, sound effects and music.
#include "game/flow/cmd_show.h"

#include "game/flow/status_operand.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/flow/param_layout.h"

namespace {

enum { BACK_SHOW = 0, BACK_HIDE = 1, BACK_FLIP = 2 };

// A player is measured against the view (there is none without a stage scene); a stage character
// by its on-screen flag of this step.
bool IsOffScreen(const cCharaBase& chara)
{
    if (chara.m_nKind != 0) return chara.m_bOnScreen == 0;
    return !StageScene() || chara.IsOnScreen() == 0;
}

}  // namespace

void CmdScreenEffect(cCharaBase*, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene) return;
    const int32_t nEffect = CommandParam(cmd, PARAM_CHARA_EFFECT_ENTRY);
    if (!IndexChecked(nEffect, g_vScrEffectTableA.Count(), sizeof(g_vScrEffectTableA[0])) ||
        !IndexChecked(nEffect, g_vScrEffectTableB.Count(), sizeof(g_vScrEffectTableB[0])))
        return;
    lpScene->m_ScrEffect.Set(nEffect, CommandParam(cmd, PARAM_CHARA_EFFECT_RUN),
                             CommandParam(cmd, PARAM_CHARA_EFFECT_LOOP));
}

void CmdScreenColor(cCharaBase*, const cEdCommand& cmd)
{
    if (cStageScene* lpScene = StageScene()) lpScene->SetScreenColor(cmd.m_ParamList);
}

void CmdBackground(cCharaBase*, const cEdCommand& cmd)
{
    const int32_t nLayer = CommandParam(cmd, PARAM_BACK_LAYER);
    cVector<cEdStageBack>& layers = g_PlayStage.m_vBack;
    if (nLayer < 1 || nLayer > layers.Count()) return;
    int32_t& bShown = layers[nLayer - 1].m_bShowFirst;
    switch (CommandParam(cmd, PARAM_BACK_ACTION)) {
    case BACK_SHOW: bShown = 1; break;
    case BACK_HIDE: bShown = 0; break;
    case BACK_FLIP: bShown = bShown ? 0 : 1; break;
    default: break;
    }
}

void CmdSound(cCharaBase* lpChara, const cEdCommand& cmd)
{
    if (cmd.m_bSoundOnScreenOnly && lpChara && IsOffScreen(*lpChara)) return;
    PlaySE(CommandParam(cmd, PARAM_DB_ENTRY));
}

void CmdBgm(cCharaBase*, const cEdCommand& cmd)
{
    RequestBgm(CommandParam(cmd, PARAM_BGM_ENTRY), CommandParam(cmd, PARAM_BGM_LOOP));
}
