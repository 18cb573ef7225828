#include "game/flow/trigger.h"

#include "game/flow/key_match.h"
#include "game/play/player_input.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/conditions.h"
#include "game/stage/object/key_conditions.h"
#include "game/stage/player/player.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/start_tables.h"

#include <climits>

void (*g_pfnTriggerFired)(const cCharaBase* lpObject, int32_t nTrigger) = nullptr;

namespace {

bool GroupMarked(const cVector<uint8_t>& marks, int32_t nGroup)
{
    return nGroup > 0 && nGroup < marks.Count() && marks[nGroup] != 0;
}

// The run-state gate, and for always-flows the group gate: a flow of a group waits while the
// group runs or after one of its flows started in this drawn frame.
bool MayStart(const cCharaBase& chara, const cFlowInstance& flow, int32_t nTrigger)
{
    if (!flow.m_lpDef || flow.m_lpDef->m_nTrigger != nTrigger) return false;
    if (flow.m_bActive || flow.m_bPaused || flow.m_bStopped || flow.m_bStarted) return false;
    if (nTrigger != TRIGGER_ALWAYS) return true;
    const int32_t nGroup = flow.m_lpDef->m_nGroup;
    return nGroup == 0 || (!GroupMarked(chara.m_vRunningIds, nGroup) && !GroupMarked(chara.m_vStartedIds, nGroup));
}

// The direction held when the flow starts: player 1's keys for a stage character, the player's own
// input record for a player (that of its entry's player number until it is bound; 0 when the
// record does not exist).
int32_t PressedKeySnapshot(const cCharaBase& chara)
{
    const cPlayerInput* lpInput = nullptr;
    int32_t nRecord = 0;
    if (const cPlayer* lpPlayer = dynamic_cast<const cPlayer*>(&chara)) {
        lpInput = lpPlayer->m_lpInput;
        nRecord = lpPlayer->m_Entry.m_nPlayerNo;
    }
    if (!lpInput && nRecord >= 0 && nRecord < g_vPlayerInput.Count()) lpInput = &g_vPlayerInput[nRecord];
    return lpInput ? GetPressedKeyIndex(*lpInput) : 0;
}

}  // namespace

int32_t FireTrigger(cCharaBase* lpObject, int32_t nTrigger)
{
    if (g_pfnTriggerFired) g_pfnTriggerFired(lpObject, nTrigger);
    // "なし" flows start only through the flow operation.
    if (!lpObject || nTrigger == TRIGGER_NEVER) return 0;
    cStageScene* lpScene = StageScene();
    if (lpScene) lpScene->m_lpRunningObject = lpObject;
    int32_t nStarted = 0;
    int32_t nSnapshot = -1;  // read when the first flow starts
    // By index: a stage-start flow runs at once and its commands may add flows to the vector.
    for (int32_t i = 0; i < lpObject->m_vFlows.Count(); i++) {
        cFlowInstance& flow = lpObject->m_vFlows[i];
        if (!MayStart(*lpObject, flow, nTrigger)) continue;
        if (!TestFlowConditions(flow, lpObject)) continue;
        if (!KeyConditionGate(lpObject, flow)) continue;
        if (nSnapshot < 0) nSnapshot = PressedKeySnapshot(*lpObject);
        flow.m_nKeySnapshot = nSnapshot;
        flow.Start();
        nStarted++;
    }
    if (lpScene) {
        lpScene->m_lpRunningObject = nullptr;
        lpScene->m_lpFlowContext = nullptr;
        lpScene->m_lpRunningCommand = nullptr;
    }
    return nStarted;
}

namespace {

// The frames of an animation of the database as a flow animation plays them (from the run-time
// frame table); false for an index the table does not hold.
bool CueFrames(int32_t nAnime, cAnimation& frames)
{
    if (nAnime < 0 || nAnime >= g_vAnimeTable.Count()) return false;
    for (const RUNFRAME& f : g_vAnimeTable[nAnime]) frames.push_back(ANIMFRAME{f.nValue, f.nDuration, f.nFlag});
    return true;
}

// The cue's animation on the character: priority 1, the cue's length and command time, the
// flow's serial; advanced by the skip (none when the skip plays it out); its hold frame (the first frame that runs the command)
// lengthened by the command time less one frame when that is 2 or more and the cue holds.
void StartCue(cCharaBase& chara, const cFlowInstance& flow, const ANIMCUE& cue)
{
    cFlowAnim anim;
    cAnimation frames;
    if (!CueFrames(cue.nAnime, frames)) return;
    anim.m_Anim.m_vAnimation.push_back(frames);
    anim.m_nPriority = 1;
    anim.m_nRemaining = cue.nLength;
    anim.m_nHold = cue.nHold;
    anim.m_nFlowSerial = flow.m_nSerial;
    anim.m_Anim.Start(0, 1);
    // A skip that reaches the end (an animation without a command frame in front of the flow's
    // first command) leaves nothing to show: stepping it on would run past its last frame.
    for (int32_t k = 0; k < cue.nSkip; k++)
        if (anim.m_Anim.Step() == RUNFRAME_END) return;
    if (cue.nHold >= 2 && cue.bLoop) {
        for (ANIMFRAME& f : anim.m_Anim.m_vAnimation[0]) {
            if (f.nCell < 0 || !f.nNoInterrupt) continue;
            const int64_t nLonger = static_cast<int64_t>(f.nDuration) + cue.nHold - 1;
            f.nDuration = nLonger > INT32_MAX ? INT32_MAX : static_cast<int32_t>(nLonger);
            break;
        }
    }
    chara.m_lFlowEffects.push_back(anim);
}

}  // namespace

int32_t RunFlowAnimCues(cCharaBase* lpObject)
{
    if (!lpObject) return 0;
    cCharaBase& chara = *lpObject;
    // A permanently stopped flow keeps its active flag but never steps again: its cue at the
    // step it stopped on would start anew in every run.
    for (int32_t i = 0; i < chara.m_vFlows.Count(); i++) {
        const cFlowInstance& flow = chara.m_vFlows[i];
        if (!flow.m_bActive || flow.m_bPaused || flow.m_bStopped) continue;
        for (const ANIMCUE& cue : flow.m_vCues)
            if (cue.nStart == flow.m_nSteps) StartCue(chara, flow, cue);
    }
    return 0;
}
