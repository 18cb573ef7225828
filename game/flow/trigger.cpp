#include "game/flow/trigger.h"

#include "game/shell/core/start_tables.h"
#include "game/stage/chara_base.h"

#include <climits>

void (*g_pfnTriggerFired)(const cCharaBase* lpObject, int32_t nTrigger) = nullptr;

// The flow interpreter fills this in; until then no flow starts and the result is 0.
int32_t FireTrigger(cCharaBase* lpObject, int32_t nTrigger)
{
    if (g_pfnTriggerFired) g_pfnTriggerFired(lpObject, nTrigger);
    return 0;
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
// flow's serial; advanced by the skip; its hold frame (the first frame that runs the command)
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
    for (int32_t k = 0; k < cue.nSkip; k++)
        if (anim.m_Anim.Step() == RUNFRAME_END) break;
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
