// The flow operation run for real among recording executors: characters with several flows whose
// other commands only record the logic steps they run on (flows told apart by the kinds of their
// commands), flow animations tagged with a flow's serial, and flows started as a trigger starts
// them.
#pragma once
#include "game/flow/cmd_fire.h"
#include "model/flow/command_kinds.h"
#include "tests/game/flow/flow_step_fixture.h"

#include <string>
#include <vector>

// One command of a test flow: kind, logic steps, parallel flag; for the flow operation (kind 16)
// its operation, target and ID.
struct OPCMD {
    int8_t nKind;
    int32_t nSteps;
    int8_t bParallel = 0;
    int32_t nOperation = 0;
    int32_t nTarget = 0;
    int32_t nId = 0;
};

struct OPFLOW {
    int8_t nId;
    int8_t nTrigger;
    std::vector<OPCMD> commands;
};

class FlowOpFixture : public FlowStepFixture {
protected:
    enum { OP_START = 0, OP_END, OP_PAUSE, OP_RESUME, OP_DELETE, OP_STOP };
    enum { THIS = 0, OTHERS = 1, BY_ID = 2 };

    // The real flow operation; every other kind records (the base puts the table back).
    FlowOpFixture() { g_CommandTable[CMD_FLOW] = CmdFlowOperation; }

    static OPCMD Op(int32_t nOperation, int32_t nTarget, int32_t nId = 0, int8_t bParallel = 0)
    {
        return OPCMD{CMD_FLOW, 0, bParallel, nOperation, nTarget, nId};
    }

    // A character with these flows (none started).
    cChara& CharaFlows(const std::vector<OPFLOW>& flows)
    {
        std::vector<cEdFlow> defs;
        for (const OPFLOW& f : flows) {
            std::vector<cEdCommand> commands;
            for (const OPCMD& c : f.commands) {
                cEdCommand cmd = Command(c.nKind, 0, c.bParallel);
                if (c.nKind == CMD_FLOW) cmd.m_ParamList = {c.nOperation, c.nTarget, c.nId};
                commands.push_back(cmd);
            }
            cEdFlow def = Flow(commands, f.nId);
            def.m_nTrigger = f.nTrigger;
            defs.push_back(def);
        }
        cChara& chara = AddChara(Entry(defs));
        chara.m_nHP = 10;
        for (size_t i = 0; i < flows.size(); i++)
            for (size_t j = 0; j < flows[i].commands.size(); j++)
                chara.m_vFlows[static_cast<int32_t>(i)].m_vCommands[static_cast<int32_t>(j)].m_nTotalTime =
                    flows[i].commands[j].nSteps;
        return chara;
    }

    void StartAll(cChara& chara)
    {
        for (int32_t i = 0; i < chara.m_vFlows.Count(); i++) StartFlow(chara, i);
    }

    // A flow animation of the flow's serial that has frames left to show.
    static void AddFlowEffect(cChara& chara, int32_t nFlow)
    {
        cFlowAnim a;
        a.m_nFlowSerial = chara.m_vFlows[nFlow].m_nSerial;
        a.m_nRemaining = 5;
        a.m_nHold = 1;
        chara.m_lFlowEffects.push_back(a);
    }
    // The flow's animations: "-" none, else one letter each: "e" ending, "r" running.
    static std::string EffectsOf(const cChara& chara, int32_t nFlow)
    {
        std::string text;
        for (const cFlowAnim& a : chara.m_lFlowEffects)
            if (a.m_nFlowSerial == chara.m_vFlows[nFlow].m_nSerial) text += a.m_bEnding ? 'e' : 'r';
        return text.empty() ? "-" : text;
    }

    // The logic steps on which commands of the kind ran, as "1 2 3".
    std::string StepsOfKind(int32_t nKind) const
    {
        std::string text;
        for (const EXECCALL& c : calls) {
            if (c.nKind != nKind) continue;
            if (!text.empty()) text += ' ';
            text += std::to_string(c.nStep);
        }
        return text;
    }
};
