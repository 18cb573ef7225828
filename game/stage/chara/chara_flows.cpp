// A stage character's flows for one logic step: the step's own velocity (the auto-scroll's
// share for characters that ride it), the per-step flags, the animation cues, then each active
// flow stepped in order; flows deleted or groups ended during the run are cleaned up afterwards,
// and a character that no command moved shows its standing animation.
#include "game/flow/flow_instance.h"
#include "game/flow/trigger.h"
#include "game/stage/chara/chara.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

int32_t cChara::RunFlows(int32_t bDying)
{
    cStageScene* lpScene = StageScene();
    lpScene->m_lpRunningObject = this;
    lpScene->m_bHpCheckPending = 0;

    // The step's own velocity. A walking character keeps its vy: gravity accumulates in it. With
    // the system's older auto-scroll behaviour no character rides the scroll.
    if (!g_EdSystem.m_bOldAutoScroll && m_bScrollSync) {
        m_dVx = ScrollShare(lpScene->m_ScrollX);
        if (m_bNoGravity) m_dVy = ScrollShare(lpScene->m_ScrollY);
    } else {
        m_dVx = 0;
        if (m_bNoGravity) m_dVy = 0;
    }

    ResetRunFlags();

    RunFlowAnimCues(this);

    // A command may add or remove flows: the count is read anew for every flow.
    for (int32_t i = 0; i < m_vFlows.Count(); i++) {
        if (!m_vFlows[i].m_bActive) continue;
        if (m_vFlows[i].m_vCommands.empty()) {
            m_vFlows[i].End(*this);
            continue;
        }
        const int32_t nTrigger = m_vFlows[i].m_lpDef ? m_vFlows[i].m_lpDef->m_nTrigger : 0;
        if (m_vFlows[i].m_bPaused || m_vFlows[i].m_bStopped) continue;
        // While dying only the flows of "死亡した時" run.
        if (bDying && nTrigger != TRIGGER_DEATH) continue;
        if (m_vFlows[i].Step()) m_vFlows[i].End(*this);
        if (m_bEraseQuietly) return 1;
        if (!bDying && nTrigger != TRIGGER_DEATH && m_nHP <= 0) return 1;
    }

    EndFlowRun();

    // The standing animation: 0 walking, 2 flying.
    if (!m_bMovedByCommand && m_dInertiaX == 0 && m_dInertiaY == 0) m_Anim.Change(m_bNoGravity ? 2 : 0, 0);
    return 0;
}
