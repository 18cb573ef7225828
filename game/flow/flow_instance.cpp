#include "game/flow/flow_instance.h"

#include "game/stage/chara/chara_base.h"

void cCommandInstance::Restart()
{
    m_nRemaining = m_nTotalTime;
    m_bDone = 0;
    m_nStepCount = 0;
    m_bStarted = 0;
    m_dPhaseX = 0;
    m_dPhaseY = 0;
    m_nKind = m_lpDef ? m_lpDef->m_nKind : 0;
    m_bParallel = m_lpDef ? m_lpDef->m_bParallel : 0;
}

namespace {

// Every command of the flow loses its remaining time; a flow with a group marks it ended.
void CutOff(cFlowInstance& flow, cCharaBase& chara)
{
    for (cCommandInstance& cmd : flow.m_vCommands) cmd.m_nRemaining = 0;
    const int32_t nGroup = flow.m_lpDef ? flow.m_lpDef->m_nGroup : 0;
    if (nGroup != 0) {
        chara.m_vEndedIds[nGroup] = 1;
        chara.m_bFlowEnded = 1;
    }
}

}  // namespace

void cFlowInstance::End(cCharaBase& chara)
{
    if (!m_bActive) return;
    m_bActive = 0;
    CutOff(*this, chara);
}

void cFlowInstance::Stop(cCharaBase& chara)
{
    m_bStopped = 1;
    if (m_bActive) CutOff(*this, chara);
}
