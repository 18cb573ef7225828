// The player's flows in one logic step, and the commands of an item that a character takes.
#include "game/flow/item_commands.h"
#include "game/flow/trigger.h"
#include "game/stage/player/player.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

int32_t cPlayer::RunFlows(int32_t bDying)
{
    cStageScene* lpScene = StageScene();
    lpScene->m_lpRunningObject = this;
    lpScene->m_bHpCheckPending = 0;

    // The velocity the flows start from. With the older auto-scroll a flying player moves with
    // the scroll; otherwise only a player synchronised with it does.
    if (g_EdSystem.m_bOldAutoScroll) {
        if (m_bNoGravity) {
            m_dVx = ScrollShare(lpScene->m_ScrollX);
            m_dVy = ScrollShare(lpScene->m_ScrollY);
        } else {
            m_dVx = 0;
        }
    } else if (m_bScrollSync) {
        m_dVx = ScrollShare(lpScene->m_ScrollX);
        if (m_bNoGravity) m_dVy = ScrollShare(lpScene->m_ScrollY);
    } else {
        m_dVx = 0;
        if (m_bNoGravity) m_dVy = 0;
    }

    ResetRunFlags();
    m_nStepWord1 = m_nStepWord2 = 0;
    m_bJumpDone = 0;

    RunFlowAnimCues(this);

    for (int32_t i = 0; i < m_vFlows.Count(); i++) {
        cFlowInstance& flow = m_vFlows[i];
        if (!flow.m_bActive) continue;
        const int32_t nTrigger = flow.m_lpDef ? flow.m_lpDef->m_nTrigger : 0;
        if (flow.m_vCommands.empty()) {
            flow.End(*this);
            continue;
        }
        // While dying only the flows of "死亡した時" run.
        if (flow.m_bPaused || flow.m_bStopped || (bDying && nTrigger != TRIGGER_DEATH)) continue;
        // A command may add or remove flows: the instance is looked up again after its step.
        if (flow.Step()) m_vFlows[i].End(*this);
        // Unlike a character, the player does not vanish quietly: only its HP ends the run.
        if (!bDying && nTrigger != TRIGGER_DEATH && m_nHP <= 0) return 1;
    }

    EndFlowRun();

    // "フローの変更" of items taken while the flows were fired or ran, in the order they came, on the
    // flows as the clean-up left them. The list is taken first: a change never adds to it again.
    cVector<cEdCommand> vPending;
    vPending.swap(m_vPendingFlowChanges);
    for (int32_t i = 0; i < vPending.Count(); i++) CmdFlowChange(this, vPending[i], 1);

    m_nFlowRunCount++;

    // Standing still: the standing animation (walking 0, flying 2).
    if (!m_bMovedByCommand && m_dInertiaX == 0 && m_dInertiaY == 0) m_Anim.Change(m_bNoGravity ? 2 : 0, 0);

    // A jump goes on only in steps in which its command runs.
    if (!m_bJumpDone) {
        m_nHoldSteps = 0;
        m_bMayJump = 1;
        m_nMoveState6 = 0;
    }
    return 0;
}

int32_t RunItemCommands(cCharaBase* lpOwner, cEdCommandList& commands)
{
    StageScene()->m_bItemMessage = 0;
    for (int32_t i = 0; i < commands.Count(); i++) {
        cEdCommand& cmd = commands[i];
        const int32_t nKind = cmd.m_nKind;
        const int32_t r =
            nKind >= 0 && nKind < ITEM_COMMAND_COUNT ? g_ItemCommandTable[nKind](lpOwner, cmd) : 0;
        if (lpOwner->m_nHP <= 0) return 2;
        if (r != 0) return r;
    }
    return lpOwner->m_nHP > 0 ? 0 : 2;
}
