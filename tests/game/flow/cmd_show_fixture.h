// The presentation commands on a small stage scene: player 1 and one stage character, a request
// hook that records sounds and music, and a pause loop that records the wait record it was started
// with and what the stage's effect and picture lists held then. A command runs through its
// executor-table entry (as the running character's flow steps it) or through the item table
// (as the player's item runs it). The globals it touches are put back afterwards.
#pragma once
#include "game/flow/execute_command.h"
#include "game/flow/flow_instance.h"
#include "game/flow/item_commands.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/wait_record.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/start_tables.h"
#include "model/flow/command_kinds.h"
#include "tests/game/stage/stage_fixture.h"

#include <initializer_list>
#include <vector>

struct PAUSESEEN {
    cWaitRecord wait;
    int32_t nEffects;
    int32_t nPictures;
};

class CmdShowFixture : public StageFixture {
protected:
    CmdShowFixture()
        : m_savedEffects(g_EdDatabase.m_vEffect),
          m_savedPictures(g_EdDatabase.m_vPicture),
          m_savedAnimeTable(g_vAnimeTable),
          m_savedScrA(g_vScrEffectTableA),
          m_savedScrB(g_vScrEffectTableB),
          m_savedBacks(g_PlayStage.m_vBack),
          m_savedHooks(g_EndPlayHooks),
          m_pfnSavedRequest(g_pfnMainRequest)
    {
        s_lpCurrent = this;
        g_pfnMainRequest = [](const MAINREQUEST& r) {
            s_lpCurrent->requests.push_back(r);
            return 1;
        };
        g_EndPlayHooks.pfnPauseLoop = [](cStageScene* lpScene) {
            s_lpCurrent->pauses.push_back(PAUSESEEN{lpScene->m_Wait, lpScene->m_lEffects.Count(),
                                                    lpScene->m_lPictures.Count()});
            if (s_lpCurrent->m_pfnDuringPause) s_lpCurrent->m_pfnDuringPause(*lpScene);
        };
        Player1().m_nKind = 0;
        scene.m_lCharas.emplace_back();
        Chara().m_nKind = 1;
    }
    ~CmdShowFixture() override
    {
        scene.ClearPictures();
        g_EdDatabase.m_vEffect = m_savedEffects;
        g_EdDatabase.m_vPicture = m_savedPictures;
        g_vAnimeTable = m_savedAnimeTable;
        g_vScrEffectTableA = m_savedScrA;
        g_vScrEffectTableB = m_savedScrB;
        g_PlayStage.m_vBack = m_savedBacks;
        g_EndPlayHooks = m_savedHooks;
        g_pfnMainRequest = m_pfnSavedRequest;
        s_lpCurrent = nullptr;
    }

    cChara& Chara() { return scene.m_lCharas.back(); }

    // A command of a presentation kind with its parameters.
    static cEdCommand Show(int8_t nKind, std::initializer_list<int32_t> params)
    {
        cEdCommand cmd;
        cmd.m_nKind = nKind;
        for (int32_t p : params) cmd.m_ParamList.push_back(p);
        return cmd;
    }

    // One logic step of the command in a flow of the character (flow serial nSerial).
    void RunInFlow(cCharaBase& chara, cEdCommand cmd, int32_t nSerial = 1)
    {
        cFlowInstance flow;
        flow.m_nSerial = nSerial;
        cCommandInstance inst;
        inst.m_lpDef = &cmd;
        scene.m_lpRunningObject = &chara;
        scene.m_lpFlowContext = &flow;
        scene.m_lpRunningCommand = &inst;
        ExecuteCommand(&chara, inst);
        scene.m_lpRunningObject = nullptr;
        scene.m_lpFlowContext = nullptr;
        scene.m_lpRunningCommand = nullptr;
    }
    // The command as the item kind of the same command, run for player 1; the item result.
    int32_t RunAsItem(cEdCommand cmd)
    {
        const int32_t nItemKind = cmd.m_nKind - ITEM_KIND_OFFSET;
        cmd.m_nKind = static_cast<int8_t>(nItemKind);
        cmd.m_nOwner = CMD_OWNER_ITEM;
        return g_ItemCommandTable[nItemKind](&Player1(), cmd);
    }
    // Runs the command through the path: 0 the character's flow, 1 player 1's item.
    cCharaBase& RunBy(int32_t nPath, cEdCommand cmd)
    {
        if (nPath == 0) {
            RunInFlow(Chara(), cmd);
            return Chara();
        }
        EXPECT_EQ(RunAsItem(cmd), 0);
        return Player1();
    }

    std::vector<MAINREQUEST> requests;
    std::vector<PAUSESEEN> pauses;
    void (*m_pfnDuringPause)(cStageScene& scene) = nullptr;

private:
    cVector<cEdEffect> m_savedEffects;
    cVector<cEdPicture> m_savedPictures;
    FRAMETABLE m_savedAnimeTable;
    EFFECTTABLE m_savedScrA;
    EFFECTTABLE m_savedScrB;
    cVector<cEdStageBack> m_savedBacks;
    ENDPLAYHOOKS m_savedHooks;
    int32_t (*m_pfnSavedRequest)(const MAINREQUEST&);
    static inline CmdShowFixture* s_lpCurrent = nullptr;
};
