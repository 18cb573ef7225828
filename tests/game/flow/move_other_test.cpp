// The ground turn's steps, the charge and homing moves toward the target, the off-screen avoiding
// move, the movement disable, the direction change and the jump command.
#include "game/stage/scene/sound_requests.h"
#include "tests/game/flow/move_fixture.h"

#include <gtest/gtest.h>

namespace {

class OtherMoves : public MoveFixture {
protected:
    // A target character (not running flows) with its box at (x, y).
    cChara& Target(double x, double y)
    {
        scene.m_lCharas.push_back(cChara());
        cChara& t = scene.m_lCharas.back();
        t.m_nWidth = t.m_nHeight = t.m_nDrawWidth = t.m_nDrawHeight = 32;
        Place(t, x, y);
        return t;
    }
};

// Without a ledge under it, the walk goes forward; the turn request of a wall reverses it for this
// step, turns the character (even with its facing fixed) and is used up.
TEST_F(OtherMoves, GroundTurnTurnsOnTheRequest)
{
    for (int8_t bFixDir : {0, 1}) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_TURN, 10, [](cEdMove& m) { m.m_nSpeed = 20; })}, 0, 1, bFixDir);
        EXPECT_DOUBLE_EQ(Step(c).dx, 2.0);
        c.m_nMoveState18 = 1;
        EXPECT_DOUBLE_EQ(Step(c).dx, -2.0) << "fixed " << int(bFixDir);
        EXPECT_EQ(c.m_nFacing, 0);
        EXPECT_EQ(c.m_nMoveState18, 0);
        EXPECT_DOUBLE_EQ(Step(c).dx, -2.0) << "on along the new facing";
        // Knocked back: forward, no turn, the request waits.
        c.m_dKnockX = 1.5;
        c.m_nMoveState18 = 1;
        EXPECT_DOUBLE_EQ(Step(c).dx, -2.0);
        EXPECT_EQ(c.m_nMoveState18, 1);
        EXPECT_EQ(c.m_nFacing, 0);
    }
    // A flying character does not walk.
    cChara& f = Mover({MoveCommand(CMD_MOVE_TURN, 10, [](cEdMove& m) { m.m_nSpeed = 20; })}, 1);
    EXPECT_DOUBLE_EQ(Step(f).dx, 0.0);
}

// The charge aims once at the target and keeps that motion; without a target it does not move
// but lasts its whole time.
TEST_F(OtherMoves, ChargeAimsOnceAndLastsItsTime)
{
    for (int32_t bFlying : {1, 0}) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_CHARGE, 2, [](cEdMove& m) { m.m_nSpeed = 50; })}, bFlying, 1, 0, 0, 100,
                          100);
        cChara& t = Target(400, 400);  // (300, 300) from the centre
        c.m_lpTarget = &t;
        const MOTION first = Step(c);
        EXPECT_NEAR(first.dx, bFlying ? 5 * 0.7071067811865476 : 5.0, 1e-9) << "flying " << bFlying;
        EXPECT_NEAR(first.dy, bFlying ? 5 * 0.7071067811865476 : 0.0, 1e-9);
        Place(t, 0, 0);  // the target moves away: the charge goes on as it started
        const MOTION second = Step(c);
        EXPECT_DOUBLE_EQ(second.dx, first.dx);
        EXPECT_DOUBLE_EQ(second.dy, first.dy);
    }
    cChara& c = Mover({MoveCommand(CMD_MOVE_CHARGE, 2, [](cEdMove& m) { m.m_nSpeed = 50; })}, 1);
    const double x0 = c.m_dX;
    const double y0 = c.m_dY;
    EXPECT_EQ(RunToEnd(c), 12) << "its full time";
    EXPECT_EQ(c.m_dX, x0);
    EXPECT_EQ(c.m_dY, y0);
}

// The homing move follows the target with its delay: it aims anew every d steps at where the
// target was at the renewal before; with d = 0 at the target every step.
TEST_F(OtherMoves, HomingFollowsWithItsDelay)
{
    for (int16_t nDelay : {0, 3}) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_HOMING, 10, [&](cEdMove& m) {
                              m.m_nSpeed = 10;
                              m.m_nExtra = nDelay;
                          })},
                          0, 1, 0, 0, 300, 100);
        cChara& t = Target(500, 100);  // to the right
        c.m_lpTarget = &t;
        std::vector<double> dx;
        for (int32_t i = 0; i < 8; i++) {
            dx.push_back(Step(c).dx);
            if (i == 0) Place(t, 100, 100);  // then to the left
        }
        if (nDelay == 0) {
            const std::vector<double> expected = {1, -1, -1, -1, -1, -1, -1, -1};
            EXPECT_EQ(dx, expected);
        } else {
            // Steps 0..2 aim right (now), 3..5 at the position of step 0 (right), 6.. at step 3's.
            const std::vector<double> expected = {1, 1, 1, 1, 1, 1, -1, -1};
            EXPECT_EQ(dx, expected);
        }
    }
    cChara& lone = Mover({MoveCommand(CMD_MOVE_HOMING, 10, [](cEdMove& m) { m.m_nSpeed = 10; })}, 1);
    const MOTION m = Step(lone);
    EXPECT_EQ(m.dx, 0.0);
    EXPECT_EQ(lone.m_bMovedByCommand, 0) << "nothing without a target";
}

// The off-screen avoiding move brings the character back from beyond a margin only.
TEST_F(OtherMoves, AvoidOffscreenMovesOnlyBeyondTheMargin)
{
    struct CASE {
        int8_t nDir;
        double x, y;
        double dx, dy;
    };
    const CASE cases[] = {
        {DIR_LEFT, 620, 200, -1, 0},  {DIR_LEFT, 600, 200, 0, 0},   {DIR_RIGHT, -20, 200, 1, 0},
        {DIR_RIGHT, 10, 200, 0, 0},   {DIR_UP, 300, 460, 0, -1},    {DIR_DOWN, 300, -10, 0, 1},
        {DIR_UP_LEFT, 620, 460, -1, -1}, {DIR_DOWN_RIGHT, 300, 200, 0, 0},
    };
    for (const CASE& k : cases) {
        cChara& c = Mover({MoveCommand(CMD_MOVE_EVADE, 10, [&](cEdMove& m) {
                              m.m_nDir = k.nDir;
                              m.m_nSpeed = 10;
                          })},
                          1, 1, 1, 0, k.x, k.y);
        const MOTION m = Step(c);
        EXPECT_DOUBLE_EQ(m.dx, k.dx) << "dir " << int(k.nDir) << " at " << k.x << "," << k.y;
        EXPECT_DOUBLE_EQ(m.dy, k.dy) << "dir " << int(k.nDir) << " at " << k.x << "," << k.y;
    }
}

// "移動の無効化" zeroes the inertia and the step's motion, also what a parallel move gave before
// it, and holds the movement for the step.
TEST_F(OtherMoves, DisableZeroesMotionAndHoldsTheStep)
{
    cEdCommand walk = MoveCommand(CMD_MOVE_LINE, 10, [](cEdMove& m) {
        m.m_nDir = DIR_RIGHT;
        m.m_nSpeed = 10;
    });
    walk.m_bParallel = 1;
    cChara& c = Mover({walk, Command(CMD_MOVE_STOP, 10)}, 0);
    c.m_dInertiaX = 3;
    c.m_dInertiaY = -2;
    const MOTION m = Step(c);
    EXPECT_EQ(m.dx, 0.0);
    EXPECT_EQ(m.dy, 0.0);
    EXPECT_EQ(c.m_dInertiaX, 0.0);
    EXPECT_EQ(c.m_dInertiaY, 0.0);
    EXPECT_EQ(c.m_bMovementHeld, 1);
}

// "向き変更" turns only a character whose facing is fixed, on its first step.
TEST_F(OtherMoves, DirectionChangeTurnsAFixedFacing)
{
    struct CASE {
        int32_t nHow;
        int32_t bTarget;      // a target to the left
        int32_t nLastBlock;   // 0 left, 1 right, -1 none
        int32_t nFacing;      // from facing right
    };
    const CASE cases[] = {
        {0, 0, -1, 0}, {1, 0, -1, 1}, {2, 1, -1, 0}, {2, 0, -1, 1}, {3, 1, -1, 1},
        {4, 0, 0, 0},  {4, 0, -1, 1}, {5, 0, 1, 0},  {5, 0, 0, 1},
    };
    for (int8_t bFixDir : {1, 0}) {
        for (const CASE& k : cases) {
            cEdCommand turn = Command(CMD_DIRECTION, 1);
            turn.CheckData();
            turn.m_ParamList[0] = k.nHow;
            turn.m_nSound = 3;
            cChara& c = Mover({turn}, 0, 1, bFixDir, 0, 300, 100);
            if (k.bTarget) c.m_lpTarget = &Target(100, 100);
            c.m_nMoveState1 = k.nLastBlock;
            Step(c);
            EXPECT_EQ(c.m_nFacing, bFixDir ? k.nFacing : 1)
                << "how " << k.nHow << " target " << k.bTarget << " last " << k.nLastBlock << " fixed " << int(bFixDir);
        }
    }
}

// The jump command hands every step to the character's jump and counts its steps.
TEST_F(OtherMoves, JumpRunsEveryStep)
{
    cEdCommand jump = Command(CMD_JUMP, 1);
    jump.CheckData();
    cChara& c = Mover({jump}, 0);
    const int32_t nTotal = c.m_vFlows[0].m_vCommands[0].m_nTotalTime;
    ASSERT_GT(nTotal, 1);
    Step(c);
    Step(c);
    EXPECT_EQ(c.m_vFlows[0].m_vCommands[0].m_nStepCount, 2);
}

}  // namespace
