// Effects and pictures on the presentation commands' scene: effect 1 of the database (25 x 10
// cells, frames of 0.2 s and 0.3 s), the view scrolled to (100, 50) on a map with a border of
// 2 x 1 blocks, and the pictures of the character and of player 1 on screen.
#pragma once
#include "tests/game/flow/cmd_show_fixture.h"

class CmdShowEffect : public CmdShowFixture {
protected:
    CmdShowEffect()
    {
        // 0 the "none" record, 1 of 25 x 10 cells with frames of 0.2 s and 0.3 s.
        g_EdDatabase.m_vEffect.assign(2, cEdEffect());
        cEdEffect& e = g_EdDatabase.m_vEffect[1];
        e.m_nWidth = 25;
        e.m_nHeight = 10;
        e.m_vFrame.clear();
        for (int32_t t : {2, 3}) {
            cEdEffectFrame f;
            f.m_nTime = t;
            e.m_vFrame.push_back(f);
        }
        scene.m_ScrollX.m_dPos = 100;
        scene.m_ScrollY.m_dPos = 50;
        scene.m_ScrollX.m_nMargin = 2;
        scene.m_ScrollY.m_nMargin = 1;
        // Picture centres on screen: the character (216, 174), player 1 (72, 76).
        Chara().m_nScreenLeft = 200;
        Chara().m_nScreenTop = 150;
        Chara().m_nDrawWidth = 32;
        Chara().m_nDrawHeight = 48;
        Player1().m_nScreenLeft = 40;
        Player1().m_nScreenTop = 60;
        Player1().m_nDrawWidth = 64;
        Player1().m_nDrawHeight = 32;
    }
    // 一時停止 off unless given; scale (%) as given.
    static cEdCommand Effect(int32_t nEffect, int32_t nPos, int32_t nScale = 100, int32_t bPause = 0)
    {
        return Show(CMD_EFFECT, {nEffect, nPos, 3, 2, 5, -7, nScale, bPause});
    }
};

