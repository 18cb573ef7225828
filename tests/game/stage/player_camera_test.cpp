// The camera that follows the player, the areas the player stays in (the scroll area flying, the
// stage area walking, the view while the view scrolls by itself), the player's screen rectangle,
// and its movement in one logic step.
#include "tests/game/stage/player_fixture.h"

#include <gtest/gtest.h>

namespace {

// The fixture's stage is 40 x 30 cells: the stage area (and the scroll limits) run from 320 to
// 1600 horizontally and from 320 to 1280 vertically; the map is 1920 x 1600.
class PlayerCamera : public PlayerFixture {
protected:
    cPlayer& Walker(double x = 1000, double y = 600)
    {
        cPlayer& p = SetUpPlayer(PlayerEntry(1, 0));
        p.m_dX = x;
        p.m_dY = y;
        return p;
    }
    cPlayer& Flyer(double x = 1000, double y = 600)
    {
        cPlayer& p = SetUpPlayer(PlayerEntry(1, 2));
        p.m_dX = x;
        p.m_dY = y;
        return p;
    }
};

TEST_F(PlayerCamera, WithoutAutoScrollTheCameraCentresThePlayerAndStopsAtTheLimits)
{
    // The walking box is 20 x 28: the view starts at x - 310 and y - 226.
    struct CASE {
        double x, y;
        double dPosX, dPosY;
    };
    const CASE cases[] = {
        {900, 700, 590, 474},
        {900.5, 700.25, 590.5, 474.25},
        {400, 400, 320, 320},     // held at the first limits
        {630, 546, 320, 320},     // exactly at them
        {1270, 1026, 960, 800},   // the view ends exactly at the last limits
        {1500, 1200, 960, 800},   // held at the last limits
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        cPlayer& p = Walker(c.x, c.y);
        scene.m_ScrollX.m_dPos = scene.m_ScrollY.m_dPos = 0;
        p.OnMovedX();
        p.OnMovedY();
        EXPECT_EQ(scene.m_ScrollX.m_dPos, c.dPosX);
        EXPECT_EQ(scene.m_ScrollY.m_dPos, c.dPosY);
        if (c.dPosX == c.x - 310) {
            // The box's centre is on the view's centre.
            EXPECT_EQ(p.m_dX + (p.m_nWidth >> 1) - scene.m_ScrollX.m_dPos, 320.0);
        }
    }
}

TEST_F(PlayerCamera, TheCameraFollowsTheCurrentScrollLimits)
{
    scene.m_ScrollX.m_nMin = 640;
    scene.m_ScrollX.m_nMax = 1400;
    cPlayer& p = Walker(700);
    p.OnMovedX();
    EXPECT_EQ(scene.m_ScrollX.m_dPos, 640.0);
    p.m_dX = 1300;
    p.OnMovedX();
    EXPECT_EQ(scene.m_ScrollX.m_dPos, 760.0);
}

TEST_F(PlayerCamera, WithAutoScrollTheCameraIgnoresThePlayerOnThatAxis)
{
    scene.m_ScrollX.m_bAutoOn = 1;
    scene.m_ScrollX.m_dPos = 500;
    cPlayer& p = Walker(1200, 700);
    p.OnMovedX();
    p.OnMovedY();
    EXPECT_EQ(scene.m_ScrollX.m_dPos, 500.0);
    EXPECT_EQ(scene.m_ScrollY.m_dPos, 474.0);  // the other axis still follows

    scene.m_ScrollX.m_bAutoOn = 0;
    scene.m_ScrollY.m_bAutoOn = 1;
    scene.m_ScrollY.m_dPos = 333;
    p.OnMovedX();
    p.OnMovedY();
    EXPECT_EQ(scene.m_ScrollX.m_dPos, 890.0);
    EXPECT_EQ(scene.m_ScrollY.m_dPos, 333.0);
}

TEST_F(PlayerCamera, AWalkingPlayerLeftOfTheAutoScrolledViewIsPushedToItsLeftEdge)
{
    scene.m_ScrollX.m_bAutoOn = 1;
    scene.m_ScrollX.m_dPos = 700.5;
    cPlayer& p = Walker(650, 700);
    p.m_bContactLeft = 0;
    EXPECT_EQ(p.OnMovedX(), 0);
    EXPECT_EQ(scene.m_ScrollX.m_dPos, 700.5);
    scene.KeepInViewX(p);
    EXPECT_EQ(p.m_bContactLeft, 1);
    EXPECT_EQ(p.m_bContactRight, 0);
    EXPECT_EQ(p.m_dX, 700.5);
    EXPECT_EQ(scene.m_ScrollX.m_dPos, 700.5);

    // Inside the view nothing happens.
    p.m_bContactLeft = 0;
    p.m_dX = 900;
    scene.KeepInViewX(p);
    EXPECT_EQ(p.m_bContactLeft, 0);
    EXPECT_EQ(p.m_dX, 900.0);
}

TEST_F(PlayerCamera, AFlyingPlayerStaysInTheScrollAreaAWalkingOneInTheStageArea)
{
    // Scroll limits narrower than the stage area.
    scene.m_ScrollX.m_nMin = 640;
    scene.m_ScrollX.m_nMax = 1280;
    scene.m_ScrollY.m_nMin = 480;
    scene.m_ScrollY.m_nMax = 1000;
    struct CASE {
        bool bFlying;
        double x, y;
        double dX, dY;  // where it stays
        int32_t nCodeX, nCodeY;
    };
    const CASE cases[] = {
        {true, 500, 700, 640, 700, 0, 0},
        {true, 1270, 990, 1256, 976, 0, 0},  // 24 x 24 box: its far edges on the last dots
        {true, 900, 400, 900, 480, 0, 0},
        {false, 500, 700, 500, 700, 1, 0},   // outside the scroll limits, inside the stage area
        {false, 300, 300, 320, 320, 0, 0},   // held at the stage area
        {false, 1590, 1270, 1580, 1252, 0, 0},
        {false, 1270, 990, 1270, 990, 1, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bFlying ? "flying" : "walking") << " at " << c.x << ", " << c.y);
        cPlayer& p = c.bFlying ? Flyer(c.x, c.y) : Walker(c.x, c.y);
        EXPECT_EQ(p.OnMovedX(), c.nCodeX);
        EXPECT_EQ(p.OnMovedY(), c.nCodeY);
        EXPECT_EQ(p.m_dX, c.dX);
        EXPECT_EQ(p.m_dY, c.dY);
        EXPECT_EQ(p.m_dRight, c.dX + p.m_nWidth - 1);
        EXPECT_EQ(p.m_dBottom, c.dY + p.m_nHeight - 1);
    }
}

TEST_F(PlayerCamera, TheScreenRectangleTakesWholeDotsWhileTheAxisScrollsByItself)
{
    struct CASE {
        int32_t bAuto;
        double x, pos;
        int32_t nLeft;
    };
    // Walking picture offsets (6, 4), drawn 32 x 32.
    const CASE cases[] = {
        {0, 100.2, 50.7, 43},  // (100.2 - 50.7 - 6) truncated
        {1, 100.2, 50.7, 44},  // 100 - 50 - 6
        {0, 100.8, 50.2, 44},
        {1, 100.8, 50.2, 44},
        {0, 50.5, 60.0, -15},  // truncated toward zero
        {1, 50.5, 60.0, -16},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "auto " << c.bAuto << " x " << c.x << " pos " << c.pos);
        cPlayer& p = Walker(c.x, c.x + 100);
        scene.m_ScrollX.m_bAutoOn = scene.m_ScrollY.m_bAutoOn = c.bAuto;
        scene.m_ScrollX.m_dPos = c.pos;
        scene.m_ScrollY.m_dPos = c.pos + 100;
        p.CalcScreenRectCamera();
        EXPECT_EQ(p.m_nScreenLeft, c.nLeft);
        EXPECT_EQ(p.m_nScreenRight, c.nLeft + 31);
        EXPECT_EQ(p.m_nScreenTop, c.nLeft + 2);
        EXPECT_EQ(p.m_nScreenBottom, c.nLeft + 2 + 31);
    }
}

class PlayerStep : public PlayerCamera {};

TEST_F(PlayerStep, HorizontalStepByKnockBackOrBrakedInertiaUnderTheSpeedLimit)
{
    // N = 1: the speed limit is 6 dots per step.
    struct CASE {
        double dKnock, dInertia, dBraking;
        int32_t bBrake;
        double dVx;  // the step's velocity before
        double dInertiaAfter, dVxAfter;
    };
    const CASE cases[] = {
        {3, 5, 0.5, 1, 1, 5, 3},         // the knock-back replaces the movement
        {-2, 0, 0, 1, 0, 0, -2},
        {0, 2, 0.5, 1, 1, 1.5, 2.5},     // inertia braked, then added
        {0, 2, 0.5, 0, 1, 2, 3},         // braking off
        {0, -0.25, 0.5, 1, 0, 0, 0},     // braked to rest, not past it
        {0, 0, 0.5, 1, 4, 0, 4},
        {0, 5, 0, 1, 4, 5, 6},           // the speed limit
        {0, -5, 0, 1, -4, -5, -6},
        {9, 0, 0, 1, 0, 0, 6},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "knock " << c.dKnock << " inertia " << c.dInertia << " vx " << c.dVx);
        cPlayer& p = Walker(1000);
        p.m_dKnockX = c.dKnock;
        p.m_dInertiaX = c.dInertia;
        p.m_dBraking = c.dBraking;
        p.m_bBrakeX = c.bBrake;
        p.m_dVx = c.dVx;
        EXPECT_EQ(p.StepX(), 0);
        EXPECT_EQ(p.m_dInertiaX, c.dInertiaAfter);
        EXPECT_EQ(p.m_dVx, c.dVxAfter);
        EXPECT_EQ(p.m_dX, 1000 + c.dVxAfter);
        EXPECT_EQ(scene.m_ScrollX.m_dPos, p.m_dX - 310);  // the camera followed
    }
}

TEST_F(PlayerStep, ASpeedPercentBlockScalesInertiaWithoutReversingIt)
{
    for (int32_t n : {1, 4}) {
        SetSubSteps(n, 0.4);
        // The change per step: (4 / N) / N / 60 x (factor - 1).
        const double d = 4.0 / n / n / 60.0;
        struct CASE {
            double dFactor, dInertia;
            int32_t nSteps;
            double dAfter;
        };
        const CASE cases[] = {
            {0.5, 2.0, 10, 2.0 - d / 2},
            {0.5, -2.0, 10, -2.0 + d / 2},
            {0.5, d / 4, 10, 0.0},   // slowed to rest, not turned round
            {0.5, -d / 4, 10, 0.0},
            {1.5, 2.0, 10, 2.0 + d / 2},
            {1.5, -2.0, 10, -2.0 - d / 2},
            {0.5, 2.0, 0, 2.0},      // the block's time is over
        };
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "N " << n << " factor " << c.dFactor << " inertia " << c.dInertia);
            cPlayer& p = Walker(1000);
            p.m_dBraking = 0;
            p.m_nBlockAction = BLOCK_ACTION_SPEED;
            p.m_dBlockActionAmount = c.dFactor;
            p.m_nBlockActionSteps = c.nSteps;
            p.m_dInertiaX = c.dInertia;
            p.m_dVx = 0;
            p.StepX();
            EXPECT_DOUBLE_EQ(p.m_dInertiaX, c.dAfter);
            EXPECT_DOUBLE_EQ(p.m_dVx, c.dAfter);
        }
        // A conveyor's action leaves the inertia alone here.
        cPlayer& p = Walker(1000);
        p.m_dBraking = 0;
        p.m_nBlockAction = BLOCK_ACTION_LEFT;
        p.m_dBlockActionAmount = 0.5;
        p.m_nBlockActionSteps = 10;
        p.m_dInertiaX = 2;
        p.StepX();
        EXPECT_EQ(p.m_dInertiaX, 2.0);
    }
}

TEST_F(PlayerStep, AWalkingPlayerFallingOutOfTheStageGivesSeven)
{
    // The walking box is 28 high; the stage area ends at 1280, the map at 1600.
    struct CASE {
        bool bFlying;
        double y, vy;
        int32_t nResult;
        double dY;
    };
    const CASE cases[] = {
        {false, 600, 3, 0, 603},
        {false, 1250, 6, 7, 1252},     // below the stage area: held at its bottom, and dies
        {false, 1570, 6, 7, 1252},     // at the map's bottom
        {false, 1240, 20, 4, 1246},    // below the scroll limits, at the speed limit of 6
        {false, 1000, 3, 4, 1003},
        {true, 1254, 6, 0, 1256},      // flying: held in the scroll area
        {true, 324, -6, 0, 320},
    };
    scene.m_ScrollY.m_nMax = 1000;
    scene.m_ScrollY.m_nBaseMax = 1280;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bFlying ? "flying" : "walking") << " y " << c.y << " vy " << c.vy);
        scene.m_ScrollY.m_nMax = c.bFlying ? 1280 : 1000;
        cPlayer& p = c.bFlying ? Flyer(1000, c.y) : Walker(1000, c.y);
        p.m_dVy = c.vy;
        EXPECT_EQ(p.StepY(), c.nResult);
        EXPECT_EQ(p.m_dY, c.dY);
    }
}

TEST_F(PlayerStep, VerticalInertiaMovesOnlyAFlyingPlayerThatIsNotKnockedBack)
{
    struct CASE {
        bool bFlying;
        double dKnock, dInertia;
        double dVyAfter, dInertiaAfter;
    };
    const CASE cases[] = {
        {true, 0, 2, 1.5, 1.5},   // braked by 0.5, then added
        {false, 0, 2, 0, 2},      // a walking player's vertical inertia waits for its landing
        {true, 1, 2, 1, 2},       // the knock-back moves it instead
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bFlying ? "flying" : "walking") << " knock " << c.dKnock);
        cPlayer& p = c.bFlying ? Flyer(1000, 600) : Walker(1000, 600);
        p.m_dBraking = 0.5;
        p.m_bBrakeY = 1;
        p.m_dKnockY = c.dKnock;
        p.m_dLastKnockY = 0;
        p.m_dInertiaY = c.dInertia;
        p.m_dVy = 0;
        p.StepY();
        EXPECT_EQ(p.m_dVy, c.dVyAfter);
        EXPECT_EQ(p.m_dInertiaY, c.dInertiaAfter);
        EXPECT_EQ(p.m_dY, 600 + c.dVyAfter);
    }
}

}  // namespace
