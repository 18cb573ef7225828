// Flows stepped on a small stage scene: characters set up from entries whose commands take given
// numbers of logic steps, and every executor of the command table replaced by a recorder that
// notes the logic step, the command and the stage's current pointers of each call. A recorded
// command may also ask its executor to abort its flow or to start its own flow again.
#pragma once
#include "game/flow/execute_command.h"
#include "game/flow/flow_instance.h"
#include "game/flow/trigger.h"
#include "game/stage/chara/chara.h"
#include "tests/game/stage/stage_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

// One command of a test flow: its kind, its total time in logic steps and its parallel flag.
struct STEPCMD {
    int8_t nKind;
    int32_t nSteps;
    int8_t bParallel;
};

// One executor call.
struct EXECCALL {
    int32_t nStep;  // the test's logic step (1 for the first RunFlows)
    int32_t nCommand;  // index of the command in its flow
    int32_t nKind;
    const cCharaBase* lpChara;
    bool bCurrentChara;    // the stage's current character was the one passed
    bool bCurrentFlow;     // the stage's current flow held the command
    bool bCurrentCommand;  // the stage's current command was the one passed
};

class FlowStepFixture : public StageFixture {
protected:
    enum { P = 1 };  // a command's parallel flag

    FlowStepFixture()
    {
        std::copy(g_CommandTable, g_CommandTable + COMMAND_KIND_COUNT, m_saved);
        std::fill(g_CommandTable, g_CommandTable + COMMAND_KIND_COUNT, &Record);
        s_lpCurrent = this;
    }
    ~FlowStepFixture() override
    {
        std::copy(m_saved, m_saved + COMMAND_KIND_COUNT, g_CommandTable);
        s_lpCurrent = nullptr;
    }

    // A character whose first flow has these commands (trigger and group of the flow given).
    cChara& CharaWith(const std::vector<STEPCMD>& commands, int8_t nTrigger = TRIGGER_ALWAYS, int8_t nGroup = 0)
    {
        std::vector<cEdCommand> defs;
        for (const STEPCMD& c : commands) defs.push_back(Command(c.nKind, 0, c.bParallel));
        cEdFlow flow = Flow(defs, 0, nGroup);
        flow.m_nTrigger = nTrigger;
        cChara& chara = AddChara(Entry({flow}));
        chara.m_nHP = 10;
        SetSteps(chara.m_vFlows[0], commands);
        return chara;
    }

    static void SetSteps(cFlowInstance& flow, const std::vector<STEPCMD>& commands)
    {
        for (size_t j = 0; j < commands.size(); j++) flow.m_vCommands[j].m_nTotalTime = commands[j].nSteps;
    }

    // Starts a flow as a trigger does: with the character as the stage's current one.
    void StartFlow(cChara& chara, int32_t nFlow = 0)
    {
        scene.m_lpRunningObject = &chara;
        chara.m_vFlows[nFlow].Start();
        scene.m_lpRunningObject = nullptr;
    }

    // One logic step of the character's flows (the test's step count goes up first).
    int32_t RunStep(cChara& chara)
    {
        m_nStep++;
        return chara.RunFlows(0);
    }

    // The logic steps on which a command's executor ran, as "1 2 3".
    std::string StepsOf(int32_t nCommand) const
    {
        std::string text;
        for (const EXECCALL& c : calls) {
            if (c.nCommand != nCommand) continue;
            if (!text.empty()) text += ' ';
            text += std::to_string(c.nStep);
        }
        return text;
    }

    std::vector<EXECCALL> calls;
    int32_t m_nStep = 0;
    int32_t nAbortAt = -1;    // the command (index) whose executor sets its flow's abort
    int32_t nRestartAt = -1;  // the command whose executor starts its own flow again

private:
    static void Record(cCharaBase* lpChara, cCommandInstance& cmd)
    {
        FlowStepFixture& self = *s_lpCurrent;
        cStageScene& s = self.scene;
        cFlowInstance* lpFlow = s.m_lpFlowContext;
        int32_t nIndex = -1;
        if (lpFlow)
            for (int32_t j = 0; j < lpFlow->m_vCommands.Count(); j++)
                if (&lpFlow->m_vCommands[j] == &cmd) nIndex = j;
        self.calls.push_back(EXECCALL{self.m_nStep, nIndex, cmd.m_lpDef->m_nKind, lpChara,
                                      s.m_lpRunningObject == lpChara, nIndex >= 0, s.m_lpRunningCommand == &cmd});
        if (!lpFlow) return;
        if (nIndex == self.nAbortAt) lpFlow->m_bAbort = 1;
        if (nIndex == self.nRestartAt) lpFlow->Start();
    }

    static inline FlowStepFixture* s_lpCurrent = nullptr;
    COMMANDPROC m_saved[COMMAND_KIND_COUNT];
};
