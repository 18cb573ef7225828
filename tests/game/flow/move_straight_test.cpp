// The straight move: directions, angles, time and distance, target coordinates and the input
// direction, with the resolution of direction codes.
#include "tests/game/flow/move_fixture.h"

#include <gtest/gtest.h>

namespace {

const double S2 = 0.7071067811865476;

class StraightMove : public MoveFixture {};

// Direction codes as the characters see them: front and back by the facing, the input slot, and
// the held diagonals of a walking character.
TEST_F(StraightMove, ResolvesDirectionCodes)
{
    struct CASE {
        int32_t nCode, nFacing, bFlying, nSlot, nExpected;
    };
    const CASE cases[] = {
        {DIR_FRONT, 1, 0, 0, DIR_RIGHT},      {DIR_FRONT, 0, 0, 0, DIR_LEFT},
        {DIR_BACK, 1, 0, 0, DIR_LEFT},        {DIR_BACK, 0, 0, 0, DIR_RIGHT},
        {DIR_FRONT_Y, 1, 1, 0, DIR_DOWN},     {DIR_FRONT_Y, 0, 1, 0, DIR_UP},
        {DIR_BACK_Y, 1, 1, 0, DIR_UP},        {DIR_BACK_Y, 0, 1, 0, DIR_DOWN},
        {DIR_UP_RIGHT, 1, 0, 0, DIR_UP_RIGHT},  // a set diagonal stays one for walkers too
        {DIR_INPUT, 1, 1, 0, DIR_RIGHT},      {DIR_INPUT, 0, 1, 0, DIR_LEFT},  // neutral: the front
        {DIR_INPUT, 1, 1, 1, DIR_LEFT},       {DIR_INPUT, 0, 1, 2, DIR_RIGHT},
        {DIR_INPUT, 1, 1, 3, DIR_UP},         {DIR_INPUT, 1, 1, 4, DIR_DOWN},
        {DIR_INPUT, 1, 1, 5, DIR_UP_LEFT},    {DIR_INPUT, 1, 1, 6, DIR_DOWN_LEFT},
        {DIR_INPUT, 0, 1, 7, DIR_UP_RIGHT},   {DIR_INPUT, 0, 1, 8, DIR_DOWN_RIGHT},
        {DIR_INPUT, 1, 0, 5, DIR_LEFT},       {DIR_INPUT, 1, 0, 6, DIR_LEFT},
        {DIR_INPUT, 0, 0, 7, DIR_RIGHT},      {DIR_INPUT, 0, 0, 8, DIR_RIGHT},
        {DIR_INPUT, 1, 0, 3, DIR_UP},  // up stays up (its motion is dropped later)
    };
    cChara& c = Mover({Command(CMD_WAIT, 1)}, 0);
    for (const CASE& k : cases) {
        c.m_nFacing = k.nFacing;
        c.m_bNoGravity = k.bFlying;
        EXPECT_EQ(ResolveDirection(c, k.nCode, k.nSlot), k.nExpected)
            << "code " << k.nCode << " facing " << k.nFacing << " flying " << k.bFlying << " slot " << k.nSlot;
    }
}

// Every direction at speed s: both parts when flying, the horizontal one only when walking; the
// facing turns to the side of the motion.
TEST_F(StraightMove, MovesAlongEachDirection)
{
    struct CASE {
        int8_t nDir;
        double dx, dy;  // per unit of speed
        int32_t nFacing; // afterwards, from facing right (1) or left (0) when neither side
    };
    const CASE cases[] = {
        {DIR_LEFT, -1, 0, 0},        {DIR_RIGHT, 1, 0, 1},        {DIR_UP, 0, -1, 1},
        {DIR_DOWN, 0, 1, 1},         {DIR_UP_LEFT, -S2, -S2, 0},  {DIR_DOWN_LEFT, -S2, S2, 0},
        {DIR_UP_RIGHT, S2, -S2, 1},  {DIR_DOWN_RIGHT, S2, S2, 1},
    };
    for (int32_t n : {1, 4}) {
        SetSubSteps(n, 0.4);
        const double s = 2.5 / n;  // 25 tenths of a dot per frame
        for (int32_t bFlying : {1, 0}) {
            for (const CASE& k : cases) {
                cChara& c = Mover({MoveCommand(CMD_MOVE_LINE, 1, [&](cEdMove& m) {
                                      m.m_nDir = k.nDir;
                                      m.m_nSpeed = 25;
                                  })},
                                  bFlying, 1);
                for (int32_t i = 0; i < 3; i++) {
                    const MOTION m = Step(c);
                    EXPECT_DOUBLE_EQ(m.dx, k.dx * s) << "dir " << int(k.nDir) << " N " << n << " flying " << bFlying;
                    EXPECT_DOUBLE_EQ(m.dy, bFlying ? k.dy * s : 0.0) << "dir " << int(k.nDir) << " N " << n;
                }
                EXPECT_EQ(c.m_nFacing, k.nFacing) << "dir " << int(k.nDir);
                EXPECT_EQ(c.m_bMovedByCommand, 1);
                EXPECT_EQ(c.m_Anim.m_nAnimation, bFlying ? 3 : 1) << "moving animation";
            }
        }
    }
}

// An angle turns the direction's base angle: 右上 at 10 degrees runs along 145 degrees.
TEST_F(StraightMove, AnAngleTurnsTheBaseAngle)
{
    const double pi = 3.14159265358979323846;
    struct CASE {
        int8_t nDir;
        int16_t nAngle;
        double dDegrees;
    };
    const CASE cases[] = {{DIR_UP_RIGHT, 10, 145}, {DIR_LEFT, 30, 30}, {DIR_DOWN, 90, 360}, {DIR_RIGHT, -45, 135}};
    for (const CASE& k : cases) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_LINE, 1, [&](cEdMove& m) {
                              m.m_nDir = k.nDir;
                              m.m_nAngle = k.nAngle;
                              m.m_nSpeed = 10;
                          })},
                          1);
        const MOTION m = Step(c);
        const double a = k.dDegrees * pi / 180;
        EXPECT_NEAR(m.dx, -std::cos(a), 1e-12) << "dir " << int(k.nDir) << " angle " << k.nAngle;
        EXPECT_NEAR(m.dy, -std::sin(a), 1e-12) << "dir " << int(k.nDir) << " angle " << k.nAngle;
    }
}

// "時間と距離を指定": the distance is covered exactly in the command's time, at any N.
TEST_F(StraightMove, TimeAndDistanceCoverTheDistanceInTheTime)
{
    for (int32_t n : {1, 4}) {
        SetSubSteps(n, 0.4);
        for (int8_t nUnit : {0, 1}) {
            cChara& c = Mover({MoveCommand(CMD_MOVE_LINE, 7, [&](cEdMove& m) {
                                  m.m_nDir = DIR_RIGHT;
                                  m.m_nTimeMode = 1;
                                  m.m_nDistance = 9;
                                  m.m_nDistanceUnit = nUnit;  // 0 half blocks, 1 dots
                              })},
                              0);
            const double x0 = c.m_dX;
            EXPECT_EQ(RunToEnd(c), 7 * 6 * n) << "steps at N " << n;
            EXPECT_NEAR(c.m_dX - x0, nUnit == 1 ? 9.0 : 144.0, 1e-9) << "N " << n << " unit " << int(nUnit);
        }
    }
}

// Toward target coordinates with "目標座標に着いたら静止": the command ends when it arrives, within
// one step's motion of the point, long before its time; each target type measures from its own
// origin.
TEST_F(StraightMove, StopsAtTargetCoordinates)
{
    struct CASE {
        int8_t nBase;
        double dTargetX, dTargetY;  // the point in stage dots the box's left and top (or centre) reach
        bool bCentre;               // the point is for the centre of the box
    };
    // The character is placed at (320, 224) but starts at (250, 300).
    const CASE cases[] = {
        {0, 320 + 101, 224 + 64, false},                      // from the placement
        {1, 250 + 101, 300 + 64, false},                      // from the character
        {2, 10 * 32 + 101 + 16, 10 * 32 + 64 + 16, true},    // absolute (border of 10 cells)
        {3, 101 + 16, 64 + 16, true},                         // on screen (scroll at 0)
    };
    scene.m_ScrollX.m_nMargin = 10;
    scene.m_ScrollY.m_nMargin = 10;
    for (const CASE& k : cases) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_LINE, 100, [&](cEdMove& m) {
                              m.m_nDirMode = 1;
                              m.m_nTargetBase = k.nBase;
                              m.m_bTargetX = m.m_bTargetY = 1;
                              m.m_nTargetX = 3;
                              m.m_nTargetDotX = 5;
                              m.m_nTargetY = 2;
                              m.m_nSpeed = 30;
                              m.m_bStopAtTarget = 1;
                          })},
                          1);
        Place(c, 250, 300);
        const int32_t nSteps = RunToEnd(c);
        EXPECT_LT(nSteps, 600) << "ended before its time, type " << int(k.nBase);
        const double x = k.bCentre ? c.m_dX + 16 : c.m_dX;
        const double y = k.bCentre ? c.m_dY + 16 : c.m_dY;
        const double dLeft = std::hypot(k.dTargetX - x, k.dTargetY - y);
        EXPECT_LT(dLeft, 3.0) << "within one step of the point, type " << int(k.nBase);
        EXPECT_GT(nSteps, 1);
    }
}

// No division by zero: a point the character is on ends the command at once without motion; a
// speed of 0 moves nothing and keeps the time; nothing becomes inf or NaN.
TEST_F(StraightMove, ZeroDistanceAndZeroSpeedStayFinite)
{
    struct CASE {
        int16_t nTargetX, nSpeed;
        int32_t nSteps;
    };
    const CASE cases[] = {{0, 30, 1}, {3, 0, 60}, {0, 0, 1}};
    for (const CASE& k : cases) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_LINE, 10, [&](cEdMove& m) {
                              m.m_nDirMode = 1;
                              m.m_nTargetBase = 1;
                              m.m_bTargetX = 1;
                              m.m_nTargetX = k.nTargetX;
                              m.m_nSpeed = k.nSpeed;
                              m.m_bStopAtTarget = 1;
                          })},
                          1);
        const double x0 = c.m_dX;
        EXPECT_EQ(RunToEnd(c), k.nSteps) << "target " << k.nTargetX << " speed " << k.nSpeed;
        EXPECT_EQ(c.m_dX, x0);
        EXPECT_TRUE(std::isfinite(c.m_dVx) && std::isfinite(c.m_dVy));
    }
}

// "入力方向" follows the direction held when the flow started.
TEST_F(StraightMove, InputDirectionFollowsTheSnapshot)
{
    struct CASE {
        int32_t nSlot, bFlying;
        double dx, dy;
    };
    const CASE cases[] = {{7, 1, S2, -S2}, {7, 0, 1, 0}, {6, 0, -1, 0}, {0, 0, 1, 0}, {4, 1, 0, 1}};
    for (const CASE& k : cases) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_LINE, 1, [](cEdMove& m) {
                              m.m_nDir = DIR_INPUT;
                              m.m_nSpeed = 10;
                          })},
                          k.bFlying, 1);
        c.m_vFlows[0].m_nKeySnapshot = k.nSlot;
        const MOTION m = Step(c);
        EXPECT_DOUBLE_EQ(m.dx, k.dx) << "slot " << k.nSlot << " flying " << k.bFlying;
        EXPECT_DOUBLE_EQ(m.dy, k.dy) << "slot " << k.nSlot << " flying " << k.bFlying;
    }
}

// A facing-fixed character keeps its facing; with "速度を反転" its motion turns round when the
// facing changes during the command.
TEST_F(StraightMove, ReversesWhenAFixedFacingChanges)
{
    for (int8_t bReverse : {0, 1}) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_LINE, 10, [&](cEdMove& m) {
                              m.m_nDir = DIR_LEFT;
                              m.m_nSpeed = 10;
                              m.m_bReverseOnTurn = bReverse;
                          })},
                          0, 1, 1);
        EXPECT_DOUBLE_EQ(Step(c).dx, -1.0);
        EXPECT_EQ(c.m_nFacing, 1) << "fixed facing kept";
        c.m_nFacing = 0;
        EXPECT_DOUBLE_EQ(Step(c).dx, bReverse ? 1.0 : -1.0);
        EXPECT_DOUBLE_EQ(Step(c).dx, bReverse ? 1.0 : -1.0) << "no second reversal without a change";
    }
}

// With inertia the motion accelerates the inertial velocity up to the maximum speed, braking
// against it by the direction-change correction.
TEST_F(StraightMove, InertiaAcceleratesToTheMaximum)
{
    cChara& c = Mover({MoveCommand(CMD_MOVE_LINE, 10, [](cEdMove& m) {
                          m.m_nDir = DIR_RIGHT;
                          m.m_nSpeed = 600;  // 60 dots per frame: 1 dot per step per step at N = 1
                          m.m_bInertia = 1;
                          m.m_nMaxSpeed = 25;
                          m.m_dTurnBrake = 3.0;
                      })},
                      0);
    Step(c);
    EXPECT_DOUBLE_EQ(c.m_dInertiaX, 1.0);
    EXPECT_DOUBLE_EQ(c.m_dVx, 0.0) << "the step's velocity is left to the inertia";
    Step(c);
    EXPECT_DOUBLE_EQ(c.m_dInertiaX, 2.0);
    Step(c);
    EXPECT_DOUBLE_EQ(c.m_dInertiaX, 2.5) << "held to the maximum";
    c.m_dInertiaX = -2.0;
    Step(c);
    EXPECT_DOUBLE_EQ(c.m_dInertiaX, 1.0) << "against the velocity: 1 x 3";
}

}  // namespace
