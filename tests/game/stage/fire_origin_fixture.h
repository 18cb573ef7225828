// An owner and its target with their pictures on screen as CalcScreenRect leaves them, the view
// scrolled to a chosen point, and the spawn record and shot parameters of a formation, for the
// tests of where formations start.
#pragma once
#include "game/stage/chara/chara.h"
#include "game/stage/spawn/fire_origin.h"
#include "model/flow/shot.h"
#include "tests/game/stage/geometry_fixture.h"

#include <cmath>

class FireOriginFixture : public GeometryFixture {
protected:
    FireOriginFixture() { owner.m_lpTarget = nullptr; }

    // The picture at screen (l, t), w x h dots (right and bottom inclusive).
    static void Picture(cCharaBase& c, int32_t l, int32_t t, int32_t w, int32_t h)
    {
        c.m_nScreenLeft = l;
        c.m_nScreenTop = t;
        c.m_nScreenRight = l + w - 1;
        c.m_nScreenBottom = t + h - 1;
        c.m_nDrawWidth = w;
        c.m_nDrawHeight = h;
    }

    void ScrollTo(double sx, double sy)
    {
        scene.m_ScrollX.m_dPos = sx;
        scene.m_ScrollY.m_dPos = sy;
    }

    // A record for objects of size x size dots flying at speed, fired in direction d by a clone
    // whose fire position is moved by (ox, oy).
    static SPAWNPARAMS Spawn(int32_t d, int32_t size = 16, double speed = 2, int32_t ox = 0, int32_t oy = 0,
                             int32_t nAngle = 0)
    {
        SPAWNPARAMS s;
        s.nDirection = d;
        s.nWidth = s.nHeight = size;
        s.dSpeed = speed;
        s.nOffsetX = ox;
        s.nOffsetY = oy;
        s.nAngle = nAngle;
        return s;
    }

    // count objects with formation parameters p1..p3.
    static cEdShot Params(int8_t count, int16_t p1, int16_t p2 = 0, int16_t p3 = 0)
    {
        cEdShot p;
        p.m_nCount = count;
        p.m_nPatternParam[0] = p1;
        p.m_nPatternParam[1] = p2;
        p.m_nPatternParam[2] = p3;
        return p;
    }

    static inline const double K = 1 / std::sqrt(2.0);  // the diagonal velocities' share

    cChara owner;
    cChara target;
};
