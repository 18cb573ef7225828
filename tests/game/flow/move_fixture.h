// Movement commands run by their executors on a small stage scene: a character whose one flow
// holds the command under test, started as a trigger starts it and run step by step; each step's
// motion is read from the character (its velocity, or its inertia with inertia on).
#pragma once
#include "game/flow/execute_command.h"
#include "game/flow/flow_instance.h"
#include "game/flow/move_steps.h"
#include "game/stage/chara/chara.h"
#include "model/flow/command_kinds.h"
#include "model/flow/move.h"
#include "tests/game/stage/stage_fixture.h"

#include <cmath>
#include <functional>
#include <vector>

struct MOTION {
    double dx;
    double dy;
};

class MoveFixture : public StageFixture {
protected:
    // A command of the kind with its time (1/10 s) and a movement record set up by the caller
    // (speed in 1/10 dot per frame).
    static cEdCommand MoveCommand(int8_t nKind, int16_t nTime, const std::function<void(cEdMove&)>& setMove)
    {
        cEdCommand cmd = Command(nKind, nTime);
        cmd.NewMove();
        cmd.CheckData();
        if (setMove) setMove(*cmd.m_spMove);
        return cmd;
    }

    // A character at (nX, nY) with a 32 x 32 box and picture, facing right or left, flying or
    // walking, its facing fixed or not, whose only flow holds the commands (placement facing left
    // unless nPlaceFacing says otherwise). The sub-steps must be set before.
    cChara& Mover(const std::vector<cEdCommand>& commands, int32_t bFlying, int32_t nFacing = 1, int8_t bFixDir = 0,
                  int32_t nPlaceFacing = 0, double x = 320, double y = 224)
    {
        cEdChara entry = Entry({Flow(commands)});
        entry.m_bFixDir = bFixDir;
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.SetupObject(&entry, x, y, 0);
        c.m_lpTarget = nullptr;
        c.m_bNoGravity = bFlying;
        c.m_nFacing = nFacing;
        c.m_nWidth = c.m_nHeight = c.m_nDrawWidth = c.m_nDrawHeight = 32;
        // Four animations of one interruptible frame each (standing, walking, flying, flying on).
        cAnimationList anims;
        for (int32_t i = 0; i < 4; i++) {
            cAnimation a;
            a.push_back(ANIMFRAME{1, 6, 0});
            a.push_back(ANIMFRAME{ANIM_CODE_RESTART, 0, 0});
            anims.push_back(a);
        }
        c.m_Anim.SetAnimations(anims);
        Place(c, x, y);
        c.CreateFlows(c.m_Entry.m_FlowList, nPlaceFacing, 0, -1);
        c.m_nHP = 10;
        scene.m_lpRunningObject = &c;
        c.m_vFlows[0].Start();
        scene.m_lpRunningObject = nullptr;
        return c;
    }

    // The box and its picture at (x, y) in stage and screen dots alike (the scroll at 0).
    static void Place(cCharaBase& c, double x, double y)
    {
        c.m_dX = x;
        c.m_dY = y;
        c.m_dRight = x + c.m_nWidth - 1;
        c.m_dBottom = y + c.m_nHeight - 1;
        c.m_nScreenLeft = static_cast<int32_t>(x);
        c.m_nScreenTop = static_cast<int32_t>(y);
        c.m_nScreenRight = c.m_nScreenLeft + c.m_nDrawWidth - 1;
        c.m_nScreenBottom = c.m_nScreenTop + c.m_nDrawHeight - 1;
    }

    // One logic step of the character's flows; the motion the commands gave it. A walking
    // character's vertical velocity is cleared first (no gravity runs here).
    MOTION Step(cChara& c)
    {
        if (!c.m_bNoGravity) c.m_dVy = 0;
        c.RunFlows(0);
        return MOTION{c.m_dVx, c.m_dVy};
    }

    // Runs until the flow ends (at most nMax steps), moving the box by each motion; the steps run.
    int32_t RunToEnd(cChara& c, int32_t nMax = 100000)
    {
        int32_t n = 0;
        while (c.m_vFlows[0].m_bActive && n < nMax) {
            const MOTION m = Step(c);
            Place(c, c.m_dX + m.dx, c.m_dY + m.dy);
            n++;
        }
        return n;
    }
};
