// What the flow runs of characters and players share: the flags a run sets afresh and the
// clean-up after it.
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"

// Resets a character's per-run flags, then, once the run is over, detaches the scene from it and
// carries out the flow deletions and endings that were only marked meanwhile.
void cCharaBase::ResetRunFlags()
{
    m_bMovementHeld = 0;
    m_bBrakeX = 1;
    m_bBrakeY = 1;
    m_bHiddenThisStep = 0;
    m_bMovedByCommand = 0;
    if (m_nSqueezeGuard > 0) m_nSqueezeGuard--;
}

void cCharaBase::EndFlowRun()
{
    cStageScene* lpScene = StageScene();
    lpScene->m_lpRunningObject = nullptr;
    lpScene->m_lpFlowContext = nullptr;
    lpScene->m_lpRunningCommand = nullptr;

    if (m_bFlowsDeleted) {
        // DeleteFlowAt closes the gap, so i stays put after a deletion: with flow 1 of three
        // deleted, the old flow 2 is tested next at index 1.
        for (int32_t i = 0; i < m_vFlows.Count();) {
            if (m_vFlows[i].m_bDeleted)
                DeleteFlowAt(i);
            else
                i++;
        }
        m_bFlowsDeleted = 0;
    }
    if (m_bFlowEnded) {
        for (int32_t g = 0; g < m_vEndedIds.Count(); g++) {
            // An id without an ended mark keeps its running mark.
            if (!m_vEndedIds[g]) continue;
            m_vRunningIds[g] = 0;
            m_vEndedIds[g] = 0;
        }
        m_bFlowEnded = 0;
    }
}

double cCharaBase::ScrollShare(const cScroll& axis) { return axis.m_bClamped ? 0 : axis.m_dAutoSpeed; }
