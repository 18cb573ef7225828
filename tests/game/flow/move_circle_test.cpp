// The circle move: a full turn brings the character back, its path is a circle of the radius in
// both senses at any N, and a set-up without time, angular speed or radius does nothing.
#include "tests/game/flow/move_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CircleMove : public MoveFixture {
protected:
    // A circle of nRadius half blocks from nStart to nEnd degrees in nTime tenths of a second.
    cChara& Circler(int16_t nRadius, int16_t nStart, int16_t nEnd, int16_t nTime, int8_t nSense, int32_t bFlying = 1,
                    int8_t nTimeMode = 0, int16_t nSpeed = 0)
    {
        return Mover({MoveCommand(CMD_MOVE_CIRCLE, nTime, [&](cEdMove& m) {
                         m.m_nExtra = nRadius;
                         m.m_nAngle = nStart;
                         m.m_nDistance = nEnd;
                         m.m_nDir = nSense;
                         m.m_nTimeMode = nTimeMode;
                         m.m_nSpeed = nSpeed;
                     })},
                     bFlying);
    }
};

// 360 degrees in the command's time: back on the start within 0.001 dot, the farthest point one
// diameter (2 x radius x 16 dots) away, on the side the sense says: 左回り first moves left from
// the top of its circle and 右回り left from the bottom.
TEST_F(CircleMove, AFullTurnReturnsToTheStart)
{
    for (int32_t n : {1, 3}) {
        SetSubSteps(n, 0.4);
        for (int8_t nSense : {0, 1}) {
            for (int16_t nStart : {0, 45}) {
                SCOPED_TRACE(testing::Message() << "N " << n << " sense " << int(nSense) << " start " << nStart);
                cChara& c = Circler(2, nStart, static_cast<int16_t>(nStart + 360), 20, nSense);
                const double x0 = c.m_dX;
                const double y0 = c.m_dY;
                double dFar = 0;
                double dLowestY = y0;
                double dHighestY = y0;
                const int32_t nSteps = RunToEnd(c);
                EXPECT_EQ(nSteps, 20 * 6 * n);
                // RunToEnd moved the box; the farthest point needs the path: run it again.
                Place(c, x0, y0);
                scene.m_lpRunningObject = &c;
                c.m_vFlows[0].Start();
                scene.m_lpRunningObject = nullptr;
                while (c.m_vFlows[0].m_bActive) {
                    const MOTION m = Step(c);
                    Place(c, c.m_dX + m.dx, c.m_dY + m.dy);
                    dFar = std::max(dFar, std::hypot(c.m_dX - x0, c.m_dY - y0));
                    dLowestY = std::max(dLowestY, c.m_dY);
                    dHighestY = std::min(dHighestY, c.m_dY);
                }
                EXPECT_NEAR(c.m_dX, x0, 0.001);
                EXPECT_NEAR(c.m_dY, y0, 0.001);
                EXPECT_NEAR(dFar, 64.0, 0.1) << "one diameter";
                if (nStart == 0) {
                    // From the top of the circle (左回り) the path lies below the start; from its
                    // bottom (右回り) above it.
                    const double dReach = nSense == 1 ? dLowestY - y0 : y0 - dHighestY;
                    EXPECT_NEAR(dReach, 64.0, 0.1);
                }
            }
        }
    }
}

// The sense by the facing: setting 2 turns 右回り facing left and 左回り facing right; setting 3
// the other way round. Compared with the plain senses' first vertical motion.
TEST_F(CircleMove, SenseByFacing)
{
    auto firstDy = [&](int8_t nSense, int32_t nFacing) {
        cChara& c = Circler(2, 0, 360, 10, nSense);
        c.m_nFacing = nFacing;
        return Step(c).dy;
    };
    const double dClockwise = firstDy(0, 1);
    const double dCounter = firstDy(1, 1);
    ASSERT_NE(dClockwise, dCounter);
    EXPECT_EQ(firstDy(2, 0), dClockwise);
    EXPECT_EQ(firstDy(2, 1), dCounter);
    EXPECT_EQ(firstDy(3, 0), dCounter);
    EXPECT_EQ(firstDy(3, 1), dClockwise);
}

// A walking character takes only the horizontal swing: x goes out and back by the diameter.
TEST_F(CircleMove, AWalkerSwingsHorizontally)
{
    cChara& c = Circler(1, 90, 270, 10, 0, 0);
    const double x0 = c.m_dX;
    while (c.m_vFlows[0].m_bActive) {
        const MOTION m = Step(c);
        EXPECT_EQ(m.dy, 0.0);
        Place(c, c.m_dX + m.dx, c.m_dY);
    }
    EXPECT_NEAR(c.m_dX - x0, 32.0, 0.1) << "half a turn from 90 degrees: one diameter to the right";
}

// Nothing moves with radius 0, with time 0 ("時間を指定") or with angular speed 0 ("速度を指定"), and
// no speed or time becomes inf or NaN.
TEST_F(CircleMove, NoRadiusTimeOrSpeedDoesNothing)
{
    struct CASE {
        int16_t nRadius, nTime;
        int8_t nTimeMode;
        int16_t nSpeed;
    };
    const CASE cases[] = {{0, 10, 0, 0}, {2, 0, 0, 0}, {2, 10, 1, 0}};
    for (const CASE& k : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << k.nRadius << " time " << k.nTime << " mode "
                                        << int(k.nTimeMode));
        cChara& c = Circler(k.nRadius, 0, 360, k.nTime, 0, 1, k.nTimeMode, k.nSpeed);
        const cCommandInstance& cmd = c.m_vFlows[0].m_vCommands[0];
        EXPECT_TRUE(std::isfinite(cmd.m_dSpeed));
        EXPECT_GE(cmd.m_nTotalTime, 0);
        for (int32_t i = 0; i < 5; i++) {
            const MOTION m = Step(c);
            EXPECT_EQ(m.dx, 0.0);
            EXPECT_EQ(m.dy, 0.0);
        }
    }
}

// "速度を指定": the time comes from the angular speed (tenths of a degree per frame).
TEST_F(CircleMove, SpeedGivesTheTime)
{
    SetSubSteps(2, 0.4);
    cChara& c = Circler(2, 0, 180, 1, 0, 1, 1, 30);  // 3 degrees per frame: 60 frames, 120 steps
    EXPECT_EQ(c.m_vFlows[0].m_vCommands[0].m_nTotalTime, 120);
    const double x0 = c.m_dX;
    const double y0 = c.m_dY;
    EXPECT_EQ(RunToEnd(c), 120);
    EXPECT_NEAR(std::hypot(c.m_dX - x0, c.m_dY - y0), 64.0, 0.1) << "half a turn: across the circle";
}

}  // namespace
