// Starting and stepping flows and commands.
#include "base/log/msgbox.h"
#include "game/flow/execute_command.h"
#include "game/flow/flow_instance.h"
#include "game/flow/trigger.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/param_layout.h"

namespace {

// Commands from this kind on may run in a stage-start flow's immediate run.
enum { FIRST_STAGE_START_KIND = CMD_FLOW };

cCharaBase* CurrentChara()
{
    cStageScene* lpScene = StageScene();
    return lpScene ? lpScene->m_lpRunningObject : nullptr;
}

void SetCurrentFlow(cFlowInstance* lpFlow)
{
    if (cStageScene* lpScene = StageScene()) lpScene->m_lpFlowContext = lpFlow;
}

cFlowInstance* CurrentFlow()
{
    cStageScene* lpScene = StageScene();
    return lpScene ? lpScene->m_lpFlowContext : nullptr;
}

// The group's entry of one of the character's group-mark vectors, when it has one.
void MarkGroup(cVector<uint8_t>& marks, int32_t nGroup)
{
    if (nGroup > 0 && nGroup < marks.Count()) marks[nGroup] = 1;
}

// The record of a command (a command without one counts as an empty command).
const cEdCommand& Def(const cCommandInstance& cmd)
{
    static const cEdCommand s_empty;
    return cmd.m_lpDef ? *cmd.m_lpDef : s_empty;
}

// A message that keeps its window open until a key (its show mode is 0).
bool IsHoldingMessage(const cCommandInstance& cmd)
{
    if (cmd.m_nKind != CMD_MESSAGE) return false;
    const cEdCommand& def = Def(cmd);
    return def.m_ParamList.Count() <= PARAM_MESSAGE_SHOW || def.m_ParamList[PARAM_MESSAGE_SHOW] == 0;
}

// A stage-start flow runs at once: each parallel command of kind 16 and above takes one step (they
// are meant to take no time), until an executor aborts; then the flow ends. The flow and command
// that were current before (a command of another flow that started this one) are current again
// afterwards.
void RunAtOnce(cFlowInstance& flow)
{
    cStageScene* lpScene = StageScene();
    cFlowInstance* lpOuterFlow = CurrentFlow();
    cCommandInstance* lpOuterCommand = lpScene ? lpScene->m_lpRunningCommand : nullptr;
    flow.m_bRunningAtOnce = 1;
    SetCurrentFlow(&flow);
    flow.m_bAbort = 0;
    flow.m_nCurrent = 0;
    for (int32_t i = 0; i < flow.m_vCommands.Count(); i++) {
        cCommandInstance& cmd = flow.m_vCommands[i];
        // Not restarted, the command takes its kind and parallel flag from its record here.
        const cEdCommand& def = Def(cmd);
        cmd.m_nKind = def.m_nKind;
        cmd.m_bParallel = def.m_bParallel;
        if (cmd.m_nKind < FIRST_STAGE_START_KIND || !cmd.m_bParallel) continue;
        if (cmd.Step() == 0) DebugBoxF("%s", "使用時間0なので、ここにくることはあり得ないはず！");
        if (flow.m_bAbort) break;
        cmd.m_bDone = 1;
    }
    flow.m_bRunningAtOnce = 0;
    if (cCharaBase* lpChara = CurrentChara()) flow.End(*lpChara);
    SetCurrentFlow(lpOuterFlow);
    if (lpScene) lpScene->m_lpRunningCommand = lpOuterCommand;
}

}  // namespace

void cFlowInstance::Start()
{
    m_bActive = 1;
    m_nCurrent = 0;
    m_nSteps = 0;
    m_bMessageHold = 0;
    for (cCommandInstance& cmd : m_vCommands) cmd.m_bDone = 0;
    m_bStarted = 1;
    m_bRestarted = 1;
    if (!m_lpDef) return;

    cCharaBase* lpChara = CurrentChara();
    if (m_lpDef->m_nTrigger == TRIGGER_ALWAYS && m_lpDef->m_nGroup != 0 && lpChara) {
        MarkGroup(lpChara->m_vRunningIds, m_lpDef->m_nGroup);
        MarkGroup(lpChara->m_vStartedIds, m_lpDef->m_nGroup);
    }
    // A command of the immediate run that starts this same flow again only resets it: the run
    // under way goes on (or stops on the command's abort) and ends it.
    if (m_lpDef->m_nTrigger == TRIGGER_STAGE_START && !m_vCommands.empty() && !m_bRunningAtOnce) RunAtOnce(*this);
}

int32_t cFlowInstance::Step()
{
    SetCurrentFlow(this);
    m_bAbort = 0;
    m_bRestarted = 0;
    const int32_t nLast = m_vCommands.Count() - 1;
    if (nLast < 0) return 1;

    for (int32_t i = 0; i <= m_nCurrent; i++) {
        if (i > nLast) continue;
        cCommandInstance& cmd = m_vCommands[i];
        if (cmd.m_bDone) continue;
        if (cmd.m_nRemaining == 0) {
            cmd.Restart();
            if (!IsHoldingMessage(cmd) && !cmd.m_bParallel) m_bMessageHold = 0;
        }
        if (cmd.m_bParallel) {
            const int32_t bFinished = cmd.Step();
            // Started again by the command: nothing of this step is recorded over the new start.
            if (m_bRestarted) return 0;
            if (bFinished) {
                cmd.m_bDone = 1;
                if (i == nLast) return 1;
            }
            // The next command starts in this same step.
            if (i == m_nCurrent) m_nCurrent++;
            if (m_bAbort) return 0;
            continue;
        }
        const int32_t bFinished = cmd.Step();
        if (m_bRestarted) return 0;
        if (!bFinished) {
            if (m_bAbort) return 0;
            continue;
        }
        cmd.m_bDone = 1;
        if (IsHoldingMessage(cmd)) m_bMessageHold = 1;
        if (i == nLast) return 1;
        // The next command starts in the next step.
        m_nCurrent++;
        break;
    }

    if (m_vCommands[nLast].m_bDone) return 1;
    m_nSteps++;
    return 0;
}

int32_t cCommandInstance::Step()
{
    cStageScene* lpScene = StageScene();
    if (lpScene) lpScene->m_lpRunningCommand = this;
    ExecuteKind(lpScene ? lpScene->m_lpRunningObject : nullptr, m_nKind, *this);
    if (m_nRemaining > 1) {
        m_nRemaining--;
        return 0;
    }
    m_nRemaining = 0;
    return 1;
}
