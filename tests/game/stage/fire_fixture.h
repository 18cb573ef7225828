// A computer character in the middle of a laid-out 40 x 30 stage that fires or summons by a
// command of a given code, player 1 (its target) with a known picture on screen, and readers of
// the shots it fired: the angle of each velocity, the ids and clone numbers. Player 1's input and
// the random state are restored afterwards.
#pragma once
#include "base/random.h"
#include "game/flow/flow_instance.h"
#include "game/play/player_input.h"
#include "game/stage/spawn/fire_pattern.h"
#include "model/flow/command.h"
#include "tests/game/stage/chara_fixture.h"

#include <cmath>
#include <vector>

class FireFixture : public CharaFixture {
protected:
    enum {
        OWNER_X = 640,  // the owner's box in stage dots (the view starts at 320, 320)
        OWNER_Y = 560,
        // Player 1's picture on screen: a 32 x 32 picture whose centre is at stage (636, 536).
        TARGET_LEFT = 300,
        TARGET_TOP = 200,
        TARGET_SIZE = 32,
        TARGET_CENTRE_X = 300 + 16 + 320,
        TARGET_CENTRE_Y = 200 + 16 + 320,
    };

    FireFixture() : m_savedInput(g_vPlayerInput), m_nSavedRandom(GetRandomState())
    {
        FillBlockMapEmpty();
        if (g_vPlayerInput.empty()) g_vPlayerInput.resize(1);
        g_vPlayerInput[0].ResetKeyEvents();
        cPlayer& p1 = Player1();
        p1.m_nKind = 0;
        p1.m_nScreenLeft = TARGET_LEFT;
        p1.m_nScreenTop = TARGET_TOP;
        p1.m_nDrawWidth = p1.m_nDrawHeight = TARGET_SIZE;
        p1.m_nScreenRight = TARGET_LEFT + TARGET_SIZE - 1;
        p1.m_nScreenBottom = TARGET_TOP + TARGET_SIZE - 1;
        m_Command.m_lpDef = &m_CommandDef;
        m_CommandDef.m_nKind = SPAWN_SHOT;
    }
    ~FireFixture() override
    {
        g_vPlayerInput = m_savedInput;
        SetRandomState(m_nSavedRandom);
    }

    // The firing character: flying, computer-operated, facing as given, aimed at player 1.
    cChara& Owner(int32_t nFacing)
    {
        cChara& owner = SetUpChara(CharaEntry(1), OWNER_X, OWNER_Y);
        owner.m_nFacing = nFacing;
        return owner;
    }

    // Shot parameters: formation, count, "方向", speed 10 (1 dot per frame), straight movement,
    // nothing mirrored.
    static cEdShot Params(int8_t nPattern, int8_t nCount, int8_t nDir)
    {
        cEdShot params;
        params.m_nPattern = nPattern;
        params.m_nCount = nCount;
        params.m_nDir = nDir;
        params.m_nSpeed = 10;
        params.m_nScale = 1;
        params.m_nMoveType = 0;
        // The record's defaults mirror the angle and the x offset for an owner facing right.
        params.m_bMirrorRotation = 0;
        params.m_bMirrorX = 0;
        return params;
    }

    void Fire(cCharaBase& owner, cEdShot& params) { FirePattern(scene.m_lShots, owner, m_Command, params); }

    // The angle of each shot's velocity, 0 .. 360 (0 left, 90 up).
    std::vector<double> FiredAngles() const
    {
        std::vector<double> v;
        for (const cShot& s : scene.m_lShots) {
            double a = std::atan2(-s.m_dOwnVy, -s.m_dOwnVx) * 180 / 3.14159265358979323846;
            if (a < -1e-9) a += 360;
            v.push_back(a);
        }
        return v;
    }
    // The speed of each shot in dots per frame (N = 1).
    std::vector<double> FiredSpeeds() const
    {
        std::vector<double> v;
        for (const cShot& s : scene.m_lShots) v.push_back(std::hypot(s.m_dOwnVx, s.m_dOwnVy));
        return v;
    }
    std::vector<int32_t> FiredClones() const
    {
        std::vector<int32_t> v;
        for (const cShot& s : scene.m_lShots) v.push_back(s.m_nCloneIndex);
        return v;
    }

    cEdCommand m_CommandDef;
    cCommandInstance m_Command;

private:
    cVector<cPlayerInput> m_savedInput;
    uint32_t m_nSavedRandom;
};

// Angles equal to 1e-9 degrees, as lists.
inline void ExpectAngles(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); i++) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "object " << i;
}
