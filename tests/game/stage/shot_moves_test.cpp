// The movement kinds: aiming once, homing, the wave and the fall, the homing correction with
// acceleration, and the acceleration split along a direction.
#include "tests/game/stage/shot_fixture.h"

#include <cmath>
#include <string>

namespace {

class ShotMoves : public ShotFixture {
protected:
    ShotMoves()
    {
        // Player 1 and a character of group 3 both show their picture centre at screen (296, 296).
        Player1().CalcScreenRect();
        scene.m_lCharas.push_back(cChara());
        target = &scene.m_lCharas.back();
        MakeChara(*target, 600, 600);
        Present(*target, 296, 296);
        scene.m_vCharaGroups[3].push_back(target);
    }
    // A character's picture centre on the screen, alive and on screen.
    static void Present(cChara& c, int32_t cx, int32_t cy)
    {
        c.m_nDrawWidth = c.m_nDrawHeight = 32;
        c.m_nScreenLeft = cx - 16;
        c.m_nScreenTop = cy - 16;
        c.m_bActive = 1;
        c.m_bOnScreen = 1;
    }
    // A shot whose picture centre is at screen (326, 256): 30 dots right of and 40 above the
    // targets, flying up at one dot a frame; speed 50 (5 a step at N = 1).
    cShot Aimed(int8_t nKind, int16_t p1, int16_t p2, int16_t p3, int16_t nSpeed = 50)
    {
        cEdShot p = Params(nSpeed, nKind);
        p.m_nMoveParam[0] = p1;
        p.m_nMoveParam[1] = p2;
        p.m_nMoveParam[2] = p3;
        Player1().m_lpTarget = target;
        return Make(Player1(), p, Spawn(638, 568, 0, -1, nSpeed * 0.1));
    }
    // The step (counted from 0) on which the own velocity first becomes the aim (-3, 4), or -1.
    static int32_t TurnsOn(cShot& s, int32_t nSteps)
    {
        for (int32_t i = 0; i < nSteps; i++) {
            s.Step();
            if (s.m_dOwnVx != 0) {
                EXPECT_DOUBLE_EQ(s.m_dOwnVx, -3 * std::fabs(s.m_dMoveSpeed) / 5);
                EXPECT_DOUBLE_EQ(s.m_dOwnVy, 4 * std::fabs(s.m_dMoveSpeed) / 5);
                return i;
            }
        }
        return -1;
    }
    cChara* target = nullptr;
};

TEST_F(ShotMoves, AimingKindsTurnOnceOnTheStepTheirParameterGives)
{
    struct CASE {
        int8_t nKind;
        int16_t p1;
        int16_t nSpeed;
        int32_t nWant;
    };
    const CASE cases[] = {
        {1, 0, 50, 0},    // at once
        {2, 0, 50, 0},
        {3, 0, 50, 0},
        {1, 1, 50, 3},    // 16 / 5 truncated
        {3, 2, 40, 8},    // 32 / 4
        {2, 1, -50, -1},  // a negative speed never meets its step
    };
    for (const CASE& c : cases) {
        cShot s = Aimed(c.nKind, c.p1, 3, 0, c.nSpeed);
        EXPECT_EQ(TurnsOn(s, 12), c.nWant) << int(c.nKind) << " " << c.p1 << " " << c.nSpeed;
        if (c.nWant >= 0) {
            EXPECT_EQ(s.m_bMoveDone, 1);
            // Turned once: the target moving away changes nothing.
            const double vx = s.m_dOwnVx;
            Present(*target, 100, 400);
            Player1().m_nScreenLeft = 84;
            s.Step();
            EXPECT_EQ(s.m_dOwnVx, vx);
            Present(*target, 296, 296);
            Player1().CalcScreenRect();
        }
    }
}

TEST_F(ShotMoves, WithoutATargetTheAimIsSpentUnchanged)
{
    struct CASE {
        int8_t nKind;
        const char* lpWhat;
    };
    const CASE cases[] = {{2, "empty group"}, {3, "dead target"}, {6, "dead target"}};
    for (const CASE& c : cases) {
        target->m_bDead = c.nKind != 2;
        cShot s = Aimed(c.nKind, 0, c.nKind == 2 ? 5 : 999, 0);
        s.Step();
        EXPECT_EQ(s.m_dOwnVx, 0) << c.lpWhat;
        EXPECT_DOUBLE_EQ(s.m_dOwnVy, -1) << c.lpWhat;
        EXPECT_EQ(s.m_bMoveDone, c.nKind == 6 ? 0 : 1);
    }
}

TEST_F(ShotMoves, HomingEndZeroEndsAtOnceWithoutACorrection)
{
    for (int16_t nEnd : {0, 999}) {
        cShot s = Aimed(4, 0, nEnd, 0);
        s.Step();
        EXPECT_EQ(s.m_bMoveDone, nEnd == 0 ? 1 : 0);
        EXPECT_DOUBLE_EQ(s.m_dOwnVx, nEnd == 0 ? 0 : -3);
        EXPECT_DOUBLE_EQ(s.m_dOwnVy, nEnd == 0 ? -1 : 4);
    }
}

TEST_F(ShotMoves, HomingSteersFromItsStartToItsEnd)
{
    // Start after 1 hbl (3 steps), end after 2 hbl (6 steps) at 5 dots a step.
    cShot s = Aimed(6, 1, 2, 0);
    std::string seen;
    for (int32_t i = 0; i < 8; i++) {
        s.Step();
        seen += s.m_dOwnVx != 0 ? 'S' : '-';
        s.m_dOwnVx = 0;  // every correction shows anew
        s.m_dOwnVy = -1;
    }
    EXPECT_EQ(seen, "---SSS--");
    EXPECT_EQ(s.m_bMoveDone, 1);
}

TEST_F(ShotMoves, NearestHomingKindsChooseAgainEveryStep)
{
    scene.m_lCharas.push_back(cChara());
    cChara& other = scene.m_lCharas.back();
    MakeChara(other, 700, 600);
    scene.m_vCharaGroups[3].push_back(&other);
    for (int8_t nKind : {5, 7}) {
        Present(other, 326 + 80, 256);  // 80 away; the first target 70
        cShot s = Aimed(nKind, 0, 999, 3);
        s.Step();
        EXPECT_DOUBLE_EQ(s.m_dOwnVx, -3) << int(nKind);
        EXPECT_DOUBLE_EQ(s.m_dOwnVy, 4);
        Present(other, 326 + 60, 256);
        s.Step();
        EXPECT_DOUBLE_EQ(s.m_dOwnVx, 5) << int(nKind);
        EXPECT_DOUBLE_EQ(s.m_dOwnVy, 0);
    }
}

TEST_F(ShotMoves, WithAccelerationHomingTurnsOnlyTheAccelerationAfterItsFirstStep)
{
    cEdShot p = Params(50, 4);
    p.m_nMoveParam[1] = 999;
    p.m_bAccel = 1;
    p.m_nAccel = 600;  // 60 a second: 1 a step at N = 1
    cShot s = Make(Player1(), p, Spawn(638, 568, 0, -1, 5));
    EXPECT_DOUBLE_EQ(s.m_dInertiaY, -1);  // along the fire direction, up
    // The first homing step sets the velocity to the aim; the acceleration still points up.
    s.Step();
    EXPECT_DOUBLE_EQ(s.m_dOwnVx, -3);
    EXPECT_DOUBLE_EQ(s.m_dOwnVy, 4 - 1);
    // Later steps keep the velocity and turn the acceleration toward the target, now straight
    // to the left.
    Player1().m_nScreenTop -= 40;
    s.Step();
    EXPECT_DOUBLE_EQ(s.m_dInertiaX, -1);
    EXPECT_DOUBLE_EQ(s.m_dInertiaY, 0);
    EXPECT_DOUBLE_EQ(s.m_dOwnVx, -4);
    EXPECT_DOUBLE_EQ(s.m_dOwnVy, 3);
}

TEST_F(ShotMoves, TheFallLetsGravityTakeOverOnItsTurn)
{
    cEdShot p = Params(50, 9);
    p.m_nMoveParam[0] = 1;  // 3 steps at 5 a step
    Fire(Player1(), p, Spawn(1000, 500, 0, -5, 5));
    cShot& s = scene.m_lShots.front();
    const double want[] = {-5, -5, -5, -4.6, -4.2, -3.8};
    for (double vy : want) {
        Steps(1);
        EXPECT_NEAR(s.m_dVy, vy, 1e-12);
    }
    EXPECT_EQ(s.m_bNoGravity, 0);
    EXPECT_EQ(s.m_bMoveDone, 1);
}

TEST_F(ShotMoves, AccelerationSplitsAlongTheDirection)
{
    SetSubSteps(2, 0.4);
    cShot s;
    s.m_dAccel = 6;  // 6 / 2 / 60 = 0.05 a step
    struct CASE {
        double dx, dy, wantX, wantY;
    };
    const CASE cases[] = {
        {0, 0, 0, 0},         {0, 3, 0, 0.05},         {0, -3, 0, -0.05},      {5, 0, 0.05, 0},
        {-5, 0, -0.05, 0},    {3, -4, 0.03, -0.04},    {-3, 4, -0.03, 0.04},
    };
    for (const CASE& c : cases) {
        double x = 9, y = 9;
        s.SetAccelDirection(x, y, c.dx, c.dy);
        EXPECT_NEAR(x, c.wantX, 1e-15) << c.dx << " " << c.dy;
        EXPECT_NEAR(y, c.wantY, 1e-15) << c.dx << " " << c.dy;
    }
}

TEST_F(ShotMoves, TheWaveSwingsAcrossThePath)
{
    SetSubSteps(10, 0.4);
    cEdShot p = Params(20, 8);
    p.m_nMoveParam[0] = 1;   // 16 dots
    p.m_nMoveParam[1] = 90;  // a quarter turn a frame
    Fire(Player1(), p, Spawn(1000, 500, -2, 0, 2));
    cShot& s = scene.m_lShots.front();
    // Fired left the swing starts at 180 degrees: about 16 sin(180 + 90 t) dots across the path,
    // down first. The steps lose a little of each turn (a component that would change its sign
    // rests at 0 for a step), so the far side falls short of the full width of 32 dots.
    double y[8];
    for (int32_t f = 0; f < 8; f++) {
        Steps(10);
        y[f] = s.m_dY - 500;
        EXPECT_NEAR(s.m_dX, 1000 - 2 * (f + 1), 1e-6);
    }
    EXPECT_NEAR(y[0], -16, 1.0);
    EXPECT_GT(y[2] - y[0], 27);
    EXPECT_LT(y[2] - y[0], 32.5);
    EXPECT_NEAR(y[1], (y[0] + y[2]) / 2, 1.0);
    // One turn every four frames.
    for (int32_t f = 0; f < 4; f++) EXPECT_NEAR(y[f + 4], y[f], 0.5) << f;
    EXPECT_EQ(s.m_Params.m_nMoveParam[0], 16);
}

TEST_F(ShotMoves, AWaveWithoutSpeedDoesNotSwing)
{
    cEdShot p = Params(20, 8);
    p.m_nMoveParam[0] = 4;
    p.m_nMoveParam[1] = 0;
    p.m_nMoveParam[2] = 30;
    Fire(Player1(), p, Spawn(1000, 500, -2, 0, 2));
    Steps(5);
    const cShot& s = scene.m_lShots.front();
    EXPECT_EQ(s.m_dX, 990);
    EXPECT_EQ(s.m_dY, 500);
}

}  // namespace
