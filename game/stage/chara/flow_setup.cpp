// Creating, copying, relinking and deleting the flow instances of a character.
#include "game/stage/chara/chara_base.h"
#include "game/stage/chara/move_setup.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/start/play_stage.h"
#include "model/database/database.h"

namespace {

enum { CMD_JUMP = 10, CMD_SWORD = 12 };

// The sub-steps of a frame for integer divisions (a frame that only draws counts as one).
int32_t DivisorSteps() { return g_PlayStage.m_nSubSteps > 0 ? g_PlayStage.m_nSubSteps : 1; }

// The lead-in of an animation: the display times (1/10 s) of its frames before the first frame
// that runs the command.
int64_t LeadInTenths(int32_t nAnime)
{
    int64_t nTenths = 0;
    for (const cEdAnimeFrame& f : g_EdDatabase.m_vAnime[nAnime].m_vFrame) {
        if (f.m_bCommand) break;
        nTenths += f.m_nTime;
    }
    return nTenths;
}

// The cues of one flow instance: each command with an animation starts it early enough that it
// ends when the command starts; when the commands before it are too short, it starts at step 0
// with its beginning skipped.
void BuildCues(cFlowInstance& flow)
{
    const int64_t n = g_PlayStage.m_nSubSteps;
    int64_t nElapsed = 0;
    for (int32_t j = 0; j < flow.m_vCommands.Count(); j++) {
        const cCommandInstance& cmd = flow.m_vCommands[j];
        const cEdCommand& def = *cmd.m_lpDef;
        if (def.m_nAnime != 0) {
            const int64_t nFrames = LeadInTenths(def.m_nAnime) * 6;
            const int64_t nSteps = n * nFrames;
            ANIMCUE cue{};
            cue.nAnime = def.m_nAnime;
            cue.nHold = ClampToInt16(static_cast<int64_t>(def.m_nTime) * 6);
            cue.bLoop = def.m_nKind == CMD_JUMP || def.m_nKind == CMD_SWORD ? 0 : 1;
            int64_t nLeft = nSteps;
            for (int32_t k = j - 1; k >= 0 && nLeft > 0; k--) {
                const cCommandInstance& before = flow.m_vCommands[k];
                if (!before.m_lpDef->m_bParallel) nLeft -= before.m_nTotalTime;
            }
            if (nLeft <= 0) {
                cue.nStart = ClampToInt32(nElapsed - nSteps);
                cue.nSkip = 0;
                cue.nLength = ClampToInt16(nFrames);
            } else {
                int64_t nSkip = nLeft / DivisorSteps();
                if (nSkip > nFrames) nSkip = nFrames;
                cue.nStart = 0;
                cue.nSkip = ClampToInt16(nSkip);
                cue.nLength = ClampToInt16(nFrames - nSkip);
            }
            flow.m_vCues.push_back(cue);
        }
        if (!def.m_bParallel) nElapsed += cmd.m_nTotalTime;
    }
}

// The instance of a flow: serial, definition, key conditions, commands with their times, speeds
// and movement set-up, then the cues.
void MakeInstance(cFlowInstance& flow, int32_t k, cEdFlow& def, cCharaBase& chara, int32_t nFacing)
{
    const int64_t n = g_PlayStage.m_nSubSteps;
    const double nd = g_PlayStage.m_dSubSteps;
    const int32_t nClone = chara.m_nCloneIndex;
    flow.m_nIndex = k;
    flow.m_nSerial = chara.m_nFlowSerial++;
    flow.m_lpDef = &def;
    for (cEdKeyCond& key : def.m_KeyCondList) flow.m_vKeyConds.push_back(&key);
    for (cEdCommand& cmdDef : def.m_CmdList) {
        flow.m_vCommands.push_back(cCommandInstance());
        cCommandInstance& cmd = flow.m_vCommands.back();
        cmd.m_lpDef = &cmdDef;
        cmd.m_nTotalTime = ClampToInt32((static_cast<int64_t>(cmdDef.m_nTimePerClone) * nClone + cmdDef.m_nTime) * n * 6);
        if (cmdDef.m_spMove) {
            const cEdMove& move = *cmdDef.m_spMove;
            cmd.m_dSpeed = (static_cast<double>(move.m_nSpeedPerClone) * nClone + move.m_nSpeed) * 0.1 / nd;
            if (move.m_bInertia) cmd.m_dSpeed2 = move.m_nMaxSpeed * 0.1 / nd;
            cmd.m_nTurn = move.m_nDir;
        }
        const int32_t nKind = cmdDef.m_nKind;
        if (nKind >= 0 && nKind < COMMAND_KIND_COUNT && g_MoveSetupTable[nKind])
            g_MoveSetupTable[nKind](cmd, chara, nFacing);
    }
    BuildCues(flow);
}

}  // namespace

int32_t cCharaBase::CreateFlows(cEdFlowList& flows, int32_t nFacing, int32_t bInsert, int32_t nPosition)
{
    const int32_t nCount = flows.Count();
    if (!bInsert) {
        // The instances point at the given flows (the entry's own list when a set-up calls).
        m_vFlows.assign(static_cast<size_t>(nCount), cFlowInstance());
        for (int32_t i = 0; i < nCount; i++) MakeInstance(m_vFlows[i], i, flows[i], *this, nFacing);
        return nCount;
    }
    // The copies go into the entry first and the new instances point at them, so that the
    // set-up writes into the entry's own commands (the jump time); RelinkFlows then puts every
    // instance in order.
    const cEdFlowList added(flows);
    cEdFlowList& entryFlows = m_Entry.m_FlowList;
    int32_t nEntryBase = entryFlows.Count();
    int32_t nBase = m_vFlows.Count();
    if (nPosition >= 0 && nPosition < entryFlows.Count()) {
        nEntryBase = nPosition;
        if (nPosition < nBase) nBase = nPosition;
    }
    entryFlows.insert(entryFlows.begin() + nEntryBase, added.begin(), added.end());
    m_vFlows.insert(m_vFlows.begin() + nBase, static_cast<size_t>(nCount), cFlowInstance());
    for (int32_t i = 0; i < nCount; i++)
        MakeInstance(m_vFlows[nBase + i], nBase + i, entryFlows[nEntryBase + i], *this, nFacing);
    RelinkFlows();
    return nCount;
}

void cCharaBase::AssignFlows(const cVector<cFlowInstance>& flows)
{
    m_vFlows = flows;
    RelinkFlows();
}

void cCharaBase::RelinkFlows()
{
    for (int32_t i = 0; i < m_vFlows.Count(); i++) {
        cFlowInstance& flow = m_vFlows[i];
        cEdFlow& def = m_Entry.m_FlowList[i];
        flow.m_nIndex = i;
        flow.m_lpDef = &def;
        for (int32_t j = 0; j < flow.m_vKeyConds.Count(); j++) flow.m_vKeyConds[j] = &def.m_KeyCondList[j];
        for (int32_t j = 0; j < flow.m_vCommands.Count(); j++) flow.m_vCommands[j].m_lpDef = &def.m_CmdList[j];
    }
}

void cCharaBase::DeleteFlowAt(int32_t i)
{
    cFlowInstance& flow = m_vFlows[i];
    flow.End(*this);
    RemoveFlowEffects(flow.m_nSerial);
    m_Entry.m_FlowList.Erase(static_cast<uint32_t>(i));
    m_vFlows.Erase(static_cast<uint32_t>(i));
    RelinkFlows();
}

int32_t cCharaBase::DeleteFlowsById(int32_t nId)
{
    if (nId == 0) {
        for (cFlowInstance& flow : m_vFlows) flow.End(*this);
        m_vFlows.clear();
        m_Entry.m_FlowList.clear();
        m_lFlowEffects.clear();
        RelinkFlows();
        return 0;
    }
    int32_t nFirst = -1;
    for (int32_t i = 0; i < m_vFlows.Count();) {
        const int32_t nFlowId = m_vFlows[i].m_lpDef ? m_vFlows[i].m_lpDef->m_nID : 0;
        if (nFlowId == 0 || nFlowId != nId) {
            i++;
            continue;
        }
        if (nFirst < 0) nFirst = i;
        DeleteFlowAt(i);
    }
    return nFirst;
}

void cCharaBase::ClearFrameFlowFlags()
{
    for (cFlowInstance& flow : m_vFlows) flow.m_bStarted = 0;
    for (uint8_t& b : m_vStartedIds) b = 0;
}
