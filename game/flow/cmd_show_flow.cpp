// The executor-table entries of the presentation commands: each hands its command record to the
// command's body (the animation command also the serial of the flow being stepped).
#include "game/flow/cmd_show.h"

#include "game/flow/flow_instance.h"
#include "game/stage/scene/stage_scene.h"

namespace {

// Adapts the executor table's calls to the command bodies, which take the command record instead
// of the running instance. The body is a template argument, so each wrapper is bound to its own at
// compile time. An instance without a record does nothing, and a null character is passed on for
// the body to handle.
template <void (*BODY)(cCharaBase*, const cEdCommand&)>
void Forward(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (cmd.m_lpDef) BODY(lpChara, *cmd.m_lpDef);
}

}  // namespace

void FlowGraphic(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdGraphic>(lpChara, cmd); }
void FlowBaseAnimSet(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdBaseAnimSet>(lpChara, cmd); }
// CmdAnime takes a third argument and does not fit BODY, so the record check is repeated here.
void FlowAnime(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (!cmd.m_lpDef) return;
    const cStageScene* lpScene = StageScene();
    const cFlowInstance* lpFlow = lpScene ? lpScene->m_lpFlowContext : nullptr;
    // Without a stage or a current flow the animation gets serial 0.
    CmdAnime(lpChara, *cmd.m_lpDef, lpFlow ? lpFlow->m_nSerial : 0);
}
void FlowEffect(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdEffect>(lpChara, cmd); }
void FlowCharaEffect(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdCharaEffect>(lpChara, cmd); }
// This body ignores the character, so a null one does not stop it.
void FlowScreenEffect(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdScreenEffect>(lpChara, cmd); }
void FlowPicture(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdPicture>(lpChara, cmd); }
void FlowScreenColor(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdScreenColor>(lpChara, cmd); }
void FlowBackground(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdBackground>(lpChara, cmd); }
void FlowSound(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdSound>(lpChara, cmd); }
void FlowBgm(cCharaBase* lpChara, cCommandInstance& cmd) { Forward<CmdBgm>(lpChara, cmd); }
