// A stage scene whose two scroll axes are laid out for a stage of a given size as the stage set-up
// lays them out (a border of 10 blocks on every side, the view at the top-left of the stage), for
// the tests of the objects' geometry and movement. The system switch of the older auto-scroll, the
// stage's no-damage-off-screen setting and the block map are restored or emptied afterwards.
#pragma once
#include "game/stage/block/block_map.h"
#include "model/system/system.h"
#include "tests/game/stage/stage_fixture.h"

class GeometryFixture : public StageFixture {
protected:
    GeometryFixture()
        : m_bSavedOldAutoScroll(g_EdSystem.m_bOldAutoScroll),
          m_bSavedNoDamageOffScreen(g_PlayStage.m_bNoDamageOffScreen)
    {
        g_EdSystem.m_bOldAutoScroll = 0;
        LayOutAxes(40, 30);
    }
    ~GeometryFixture() override
    {
        g_EdSystem.m_bOldAutoScroll = m_bSavedOldAutoScroll;
        g_PlayStage.m_bNoDamageOffScreen = m_bSavedNoDamageOffScreen;
        g_vBlockMap.clear();
    }

    // Both axes for a stage of w x h cells; the scroll limits are the whole stage.
    void LayOutAxes(int32_t w, int32_t h)
    {
        cScroll& x = scene.m_ScrollX;
        x = cScroll();
        x.m_nAxis = 0;
        x.m_nView = 640;
        x.m_nMargin = 10;
        x.m_nExtent = w * 32 + 640;
        x.m_nCells = w + 20;
        x.m_nStride = 1;
        x.m_nShift = 0;
        while (x.m_nStride <= w + 19) {
            x.m_nStride <<= 1;
            x.m_nShift++;
        }
        x.m_nBaseMin = 320;
        x.m_nBaseMax = (w + 10) * 32;
        x.m_nMin = x.m_nBaseMin;
        x.m_nMax = x.m_nBaseMax;
        x.m_dPos = 320;

        cScroll& y = scene.m_ScrollY;
        y = cScroll();
        y.m_nAxis = 1;
        y.m_nView = 480;
        y.m_nMargin = 10;
        y.m_nExtent = h * 32 + 640;
        y.m_nCells = y.m_nStride = h + 20;
        y.m_nBaseMin = 320;
        y.m_nBaseMax = (h + 10) * 32;
        y.m_nMin = y.m_nBaseMin;
        y.m_nMax = y.m_nBaseMax;
        y.m_dPos = 320;
    }

    // The block map of the laid-out stage filled with blocks that stop nothing.
    void FillBlockMapEmpty()
    {
        cEdBlock empty;
        empty.m_nBlockType = 0;
        g_vBlockMap.assign(scene.m_ScrollY.m_nCells * scene.m_ScrollX.m_nStride, empty);
    }

private:
    int32_t m_bSavedOldAutoScroll;
    int32_t m_bSavedNoDamageOffScreen;
};
