// フローの操作: starts, ends, pauses, resumes, deletes or permanently stops flows of the running
// character. The flows are reached by their index: starting a flow may run commands (a stage-start
// flow runs at once) that change the character's flow vector.
#include "game/flow/cmd_fire.h"

#include "game/flow/flow_instance.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/command.h"
#include "model/flow/param_layout.h"

namespace {

// The operations, as the rows of FlowOperationNames.
enum { FLOW_OP_START = 0, FLOW_OP_END, FLOW_OP_PAUSE, FLOW_OP_RESUME, FLOW_OP_DELETE, FLOW_OP_STOP };

int32_t Param(const cEdCommand& def, int32_t nIndex)
{
    return nIndex < def.m_ParamList.Count() ? def.m_ParamList[nIndex] : -1;
}

// The index of the flow that runs the command: the stage's current flow when it is one of the
// character's, else the flow that holds the command; -1 when neither.
int32_t ThisFlowIndex(const cCharaBase& chara, const cCommandInstance& cmd)
{
    const cVector<cFlowInstance>& flows = chara.m_vFlows;
    const cStageScene* lpScene = StageScene();
    const cFlowInstance* lpCurrent = lpScene ? lpScene->m_lpFlowContext : nullptr;
    for (int32_t i = 0; i < flows.Count(); i++)
        if (&flows[i] == lpCurrent) return i;
    for (int32_t i = 0; i < flows.Count(); i++)
        for (const cCommandInstance& c : flows[i].m_vCommands)
            if (&c == &cmd) return i;
    return -1;
}

void Operate(cCharaBase& chara, int32_t nFlow, int32_t nOperation)
{
    if (nFlow < 0 || nFlow >= chara.m_vFlows.Count()) return;
    cFlowInstance& flow = chara.m_vFlows[nFlow];
    switch (nOperation) {
    case FLOW_OP_START: {
        flow.End(chara);
        chara.RemoveFlowEffects(flow.m_nSerial);
        flow.Start();
        // Start may have run a stage-start flow, and its commands may have changed the vector.
        if (nFlow < chara.m_vFlows.Count()) chara.m_vFlows[nFlow].m_bAbort = 1;
        break;
    }
    case FLOW_OP_END:
        flow.End(chara);
        chara.RemoveFlowEffects(flow.m_nSerial);
        flow.m_bAbort = 1;
        break;
    case FLOW_OP_PAUSE:
        flow.Pause();
        chara.EndFlowEffects(flow.m_nSerial);
        flow.m_bAbort = 1;
        break;
    case FLOW_OP_RESUME:
        flow.Resume();
        chara.ResumeFlowEffects(flow.m_nSerial);
        break;
    case FLOW_OP_DELETE:
        flow.m_bDeleted = 1;
        chara.m_bFlowsDeleted = 1;
        flow.m_bAbort = 1;
        break;
    case FLOW_OP_STOP:
        flow.Stop(chara);
        chara.RemoveFlowEffects(flow.m_nSerial);
        flow.m_bAbort = 1;
        break;
    default: break;
    }
}

}  // namespace

void CmdFlowOperation(cCharaBase* lpChara, cCommandInstance& cmd)
{
    if (!lpChara || !cmd.m_lpDef) return;
    cCharaBase& chara = *lpChara;
    const int32_t nOperation = Param(*cmd.m_lpDef, PARAM_FLOW_OPERATION);
    const int32_t nTarget = Param(*cmd.m_lpDef, PARAM_FLOW_TARGET);
    const int32_t nId = Param(*cmd.m_lpDef, PARAM_FLOW_ID);
    const int32_t nThis = ThisFlowIndex(chara, cmd);

    switch (nTarget) {
    case FLOW_TARGET_THIS: Operate(chara, nThis, nOperation); break;
    case FLOW_TARGET_OTHERS:
        for (int32_t i = 0; i < chara.m_vFlows.Count(); i++)
            if (i != nThis) Operate(chara, i, nOperation);
        break;
    case FLOW_TARGET_ID:
        if (nId == 0) break;
        for (int32_t i = 0; i < chara.m_vFlows.Count(); i++) {
            const cEdFlow* lpDef = chara.m_vFlows[i].m_lpDef;
            if (lpDef && lpDef->m_nID == nId) Operate(chara, i, nOperation);
        }
        break;
    default: break;
    }
}
