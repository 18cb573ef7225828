// The shot, sword and summon commands run through a character's flow run: the firing character of
// the fire fixture with one flow that holds the command, the sound requests recorded, and the
// sword types and palettes that the tests change restored afterwards.
#pragma once
#include "game/flow/execute_command.h"
#include "game/stage/scene/requests.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "model/system/system_tables.h"
#include "tests/game/stage/fire_fixture.h"

#include <vector>

class FireCmdFixture : public FireFixture {
protected:
    enum { SOUND = 5 };  // database sound of the commands

    FireCmdFixture()
        : m_pfnSavedRequest(g_pfnMainRequest),
          m_savedSwords(g_EdDatabase.m_vSwordType),
          m_savedCommon(g_EdCommonPalette)
    {
        s_requests.clear();
        g_pfnMainRequest = RecordRequest;
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
    }
    ~FireCmdFixture() override
    {
        g_pfnMainRequest = m_pfnSavedRequest;
        g_EdDatabase.m_vSwordType = m_savedSwords;
        g_EdCommonPalette = m_savedCommon;
    }

    // A command of the kind lasting nTime (1/10 s) with the sound and a shot record of one object
    // fired to the left.
    static cEdCommand FireCommand(int8_t nKind, int16_t nTime, int8_t nCount = 1)
    {
        cEdCommand cmd;
        cmd.m_nKind = nKind;
        cmd.m_nTime = nTime;
        cmd.m_nSound = SOUND;
        cmd.NewShot();
        *cmd.m_spShot = Params(0, nCount, 2);
        return cmd;
    }

    // The firing character (flying, facing left, on screen) whose one flow holds the command,
    // started as a trigger starts it.
    cChara& Firer(const cEdCommand& cmd)
    {
        cEdChara entry = CharaEntry(1);
        cEdFlow flow;
        flow.m_CmdList.push_back(cmd);
        entry.m_FlowList.push_back(flow);
        cChara& c = SetUpChara(entry, OWNER_X, OWNER_Y);
        c.m_nFacing = 0;
        c.m_nHP = 10;
        c.m_bOnScreen = 1;
        scene.m_lpRunningObject = &c;
        c.m_vFlows[0].Start();
        scene.m_lpRunningObject = nullptr;
        return c;
    }

    // Logic steps of the character's flows until its flow ends (at most nMax); the steps run.
    static int32_t RunToEnd(cChara& c, int32_t nMax = 10000)
    {
        int32_t n = 0;
        while (c.m_vFlows[0].m_bActive && n < nMax) {
            c.RunFlows(0);
            n++;
        }
        return n;
    }

    // Requests to play the commands' sound.
    static int32_t Sounds()
    {
        int32_t n = 0;
        for (const MAINREQUEST& r : s_requests)
            if (r.nRequest == MAINREQUEST_PLAYSE && r.nParam1 == SOUND + SYSTEM_SOUND_COUNT - 1) n++;
        return n;
    }

private:
    int32_t (*m_pfnSavedRequest)(const MAINREQUEST&);
    cVector<cEdSwordType> m_savedSwords;
    cEdPalette m_savedCommon;
};
