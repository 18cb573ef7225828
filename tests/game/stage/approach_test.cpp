// Velocities toward or away from a point: the plain approach, flight, the share of the automatic
// scrolling for synchronised and unsynchronised movers and targets, the intercept of a target that
// rides the scroll, the one-axis approaches and the snap onto the point on arrival.
#include "game/stage/chara/chara.h"
#include "tests/game/stage/geometry_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Approach : public GeometryFixture {
protected:
    // The auto-scroll speed of each axis in this step (an axis at its limit does not count).
    void Scroll(double sx, double sy, int32_t bHeldX = 0, int32_t bHeldY = 0)
    {
        scene.m_ScrollX.m_dAutoSpeed = sx;
        scene.m_ScrollY.m_dAutoSpeed = sy;
        scene.m_ScrollX.m_bClamped = bHeldX;
        scene.m_ScrollY.m_bClamped = bHeldY;
    }

    // AimVelocity from (100, 100) toward (100 + dx, 100 + dy).
    int32_t Aim(double dx, double dy, double dSpeed, const cCharaBase* lpTarget = nullptr, int32_t bMoverSync = 0,
                int32_t bNoFlee = 0, int32_t bSnap = 0)
    {
        return cCharaBase::AimVelocity(vx, vy, nDir, lpTarget, 100, 100, 100 + dx, 100 + dy, dSpeed, bMoverSync,
                                       bNoFlee, bSnap);
    }

    double vx = 99;
    double vy = 99;
    int32_t nDir = 99;
};

TEST_F(Approach, AimingAtTheOwnCentreGivesNoMotion)
{
    EXPECT_EQ(Aim(0, 0, 5), 0);
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(vy, 0);
    EXPECT_EQ(nDir, 0);
    EXPECT_EQ(Aim(0, 0, 5, nullptr, 0, 0, 1), 1);  // and it has arrived
    EXPECT_FALSE(std::isnan(vx) || std::isnan(vy));
}

TEST_F(Approach, PlainApproachRunsAtTheSpeedAndArrivesWithinOneStep)
{
    struct CASE {
        double dx, dy, dSpeed;
        int32_t bSnap;
        double dWantVx, dWantVy;
        int32_t nWantDir, nWantResult;
    } cases[] = {
        {30, 40, 5, 0, 3, 4, 2, 0},
        {-30, -40, 5, 0, -3, -4, 1, 0},
        {0, -50, 5, 0, 0, -5, 0, 0},
        {3, -4, 5, 1, 3, -4, 2, 1},   // within one step on both axes
        {3, -4, 5, 0, 3, -4, 2, 0},   // ... but the caller does not stop there
        {5, 0, 5, 1, 5, 0, 2, 0},     // exactly one step away is not yet there
        {4.9, -4.9, 5, 1, 4.9 / std::sqrt(2 * 4.9 * 4.9) * 5, -4.9 / std::sqrt(2 * 4.9 * 4.9) * 5, 2, 1},
        // A negative speed with flight refused moves straight away along the line.
        {30, 40, -5, 0, -3, -4, 1, 0},
    };
    for (const CASE& c : cases) {
        const int32_t r = Aim(c.dx, c.dy, c.dSpeed, nullptr, 0, c.dSpeed < 0, c.bSnap);
        EXPECT_NEAR(vx, c.dWantVx, 1e-12) << c.dx << "," << c.dy;
        EXPECT_NEAR(vy, c.dWantVy, 1e-12) << c.dx << "," << c.dy;
        EXPECT_EQ(nDir, c.nWantDir) << c.dx << "," << c.dy;
        EXPECT_EQ(r, c.nWantResult) << c.dx << "," << c.dy;
    }
}

TEST_F(Approach, NegativeSpeedFleesDiagonallyAndNeverArrives)
{
    const double s = 5 / std::sqrt(2.0);
    struct CASE {
        double dx, dy;
        double dSignX, dSignY;
        int32_t nWantDir;
    } cases[] = {
        {30, 40, -1, -1, 1},    // target down-right: flee up-left
        {-30, 40, 1, -1, 2},
        {30, -40, -1, 1, 1},
        {-30, -40, 1, 1, 2},
        {0, 0, 1, 1, 2},        // on the point: down-right
        {1, -1, -1, 1, 1},      // close enough to have arrived: flight never does
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Aim(c.dx, c.dy, -5, nullptr, 0, 0, 1), 0) << c.dx << "," << c.dy;
        EXPECT_NEAR(vx, c.dSignX * s, 1e-12) << c.dx << "," << c.dy;
        EXPECT_NEAR(vy, c.dSignY * s, 1e-12) << c.dx << "," << c.dy;
        EXPECT_EQ(nDir, c.nWantDir);
    }
}

TEST_F(Approach, ScrollShareBySynchronisation)
{
    // The plain approach toward (30, 40) at speed 5 is (3, 4); the scroll moves (2, 0.5).
    cChara synced, unsynced;
    synced.m_bScrollSync = 1;
    struct CASE {
        const char* lpWhat;
        int32_t bLegacy;
        const cCharaBase* lpTarget;
        int32_t bMoverSync;
        int32_t bHeldX;
        double dWantVx, dWantVy;
    } cases[] = {
        {"legacy, no target", 1, nullptr, 0, 0, 5, 4.5},
        {"legacy, synced target", 1, &synced, 1, 0, 5, 4.5},
        {"no target", 0, nullptr, 0, 0, 3, 4},
        {"synced mover, unsynced target", 0, &unsynced, 1, 0, 1, 3.5},
        {"both synced", 0, &synced, 1, 0, 3, 4},
        {"neither synced", 0, &unsynced, 0, 0, 1, 3.5},
        {"held horizontal axis", 0, &unsynced, 1, 1, 3, 3.5},
        {"legacy, held horizontal axis", 1, nullptr, 0, 1, 3, 4.5},
    };
    for (const CASE& c : cases) {
        g_EdSystem.m_bOldAutoScroll = c.bLegacy;
        Scroll(2, 0.5, c.bHeldX);
        Aim(30, 40, 5, c.lpTarget, c.bMoverSync);
        EXPECT_NEAR(vx, c.dWantVx, 1e-12) << c.lpWhat;
        EXPECT_NEAR(vy, c.dWantVy, 1e-12) << c.lpWhat;
    }

    // The direction follows the velocity with its share: straight up, pushed right.
    g_EdSystem.m_bOldAutoScroll = 1;
    Scroll(2, 0);
    Aim(0, -40, 5);
    EXPECT_EQ(nDir, 2);
}

TEST_F(Approach, FlightScrollShareBySynchronisation)
{
    const double s = 5 / std::sqrt(2.0);
    cChara synced, unsynced;
    synced.m_bScrollSync = 1;
    struct CASE {
        const char* lpWhat;
        int32_t bLegacy;
        const cCharaBase* lpTarget;
        int32_t bMoverSync;
        double dShare;  // +1 adds the scroll, -1 takes it away, 0 leaves it
    } cases[] = {
        {"legacy", 1, nullptr, 0, 1},
        {"no target", 0, nullptr, 0, 0},
        {"unsynced mover, synced target", 0, &synced, 0, -1},
        {"synced mover, unsynced target", 0, &unsynced, 1, -1},
        {"neither synced", 0, &unsynced, 0, 0},
        {"both synced", 0, &synced, 1, 0},
    };
    for (const CASE& c : cases) {
        g_EdSystem.m_bOldAutoScroll = c.bLegacy;
        Scroll(6, -0.5);
        Aim(-30, 40, -5, c.lpTarget, c.bMoverSync, 0, 1);
        EXPECT_NEAR(vx, s + c.dShare * 6, 1e-12) << c.lpWhat;
        EXPECT_NEAR(vy, -s - c.dShare * 0.5, 1e-12) << c.lpWhat;
        // The facing is that of the flight itself, before the scroll's share.
        EXPECT_EQ(nDir, 2) << c.lpWhat;
    }
}

TEST_F(Approach, InterceptKeepsTheSpeedAndClosesInOnAScrollingTarget)
{
    cChara target;
    target.m_bScrollSync = 1;

    // The example: target at (-100, 50), speed 5, the scroll moving 2 to the right.
    Scroll(2, 0);
    Aim(-100, 50, 5, &target);
    EXPECT_NEAR(vx, -4, 1e-12);
    EXPECT_NEAR(vy, 3, 1e-12);  // 5 in all, not 5.88
    EXPECT_EQ(nDir, 1);

    // In every direction and for several scroll velocities: the speed stays and, seen on screen
    // (the velocity less the scroll's), the mover heads straight at the target.
    const double aTargets[][2] = {{100, 50}, {-100, 50}, {100, -50}, {-100, -50}, {50, 100}, {-50, 100},
                                  {50, -100}, {-50, -100}, {100, 0}, {-100, 0}, {0, 100}, {0, -100},
                                  {70, 70}, {-70, 70}};
    const double aScrolls[][2] = {{2, 0}, {-2, 0}, {0, 1.5}, {0, -1.5}, {-1, 0.7}, {3, -2}, {4.5, 0}};
    for (const auto& t : aTargets) {
        for (const auto& s : aScrolls) {
            Scroll(s[0], s[1]);
            Aim(t[0], t[1], 5, &target);
            const double ex = vx - s[0];
            const double ey = vy - s[1];
            EXPECT_NEAR(std::sqrt(vx * vx + vy * vy), 5, 1e-9) << t[0] << "," << t[1] << " / " << s[0] << "," << s[1];
            EXPECT_NEAR(ex * t[1] - ey * t[0], 0, 1e-9) << t[0] << "," << t[1] << " / " << s[0] << "," << s[1];
            EXPECT_GT(ex * t[0] + ey * t[1], 0) << t[0] << "," << t[1] << " / " << s[0] << "," << s[1];
            EXPECT_EQ(nDir, vx < 0 ? 1 : vx > 0 ? 2 : 0);
        }
    }

    // An axis held at its limit has no share; with both held the plain approach stays.
    Scroll(2, 1.5, 1, 0);
    Aim(-100, 50, 5, &target);
    EXPECT_NEAR(std::sqrt(vx * vx + vy * vy), 5, 1e-9);
    EXPECT_NEAR(vx * 50 - (vy - 1.5) * -100, 0, 1e-9);
    Scroll(2, 1.5, 1, 1);
    Aim(-30, 40, 5, &target);
    EXPECT_NEAR(vx, -3, 1e-12);
    EXPECT_NEAR(vy, 4, 1e-12);

    // The older behaviour only adds the scroll, synchronised target or not.
    g_EdSystem.m_bOldAutoScroll = 1;
    Scroll(2, 0);
    Aim(-30, 40, 5, &target);
    EXPECT_NEAR(vx, -1, 1e-12);
    EXPECT_NEAR(vy, 4, 1e-12);
}

TEST_F(Approach, InterceptOutOfReachKeepsThePlainApproach)
{
    // A scroll much faster than the mover across the line to the target: no velocity of that
    // speed closes in; the plain approach stays and nothing becomes not-a-number.
    cChara target;
    target.m_bScrollSync = 1;
    struct CASE {
        double dx, dy, sx, sy;
    } cases[] = {{-10, 100, 10, 0}, {100, -10, 0, 10}, {-10, -100, -10, 0}, {100, 10, 0, -10}};
    for (const CASE& c : cases) {
        Scroll(c.sx, c.sy);
        Aim(c.dx, c.dy, 1, &target);
        const double d = std::sqrt(c.dx * c.dx + c.dy * c.dy);
        EXPECT_FALSE(std::isnan(vx) || std::isnan(vy)) << c.dx << "," << c.dy;
        EXPECT_NEAR(vx, c.dx / d, 1e-12) << c.dx << "," << c.dy;
        EXPECT_NEAR(vy, c.dy / d, 1e-12) << c.dx << "," << c.dy;
    }
}

TEST_F(Approach, OneAxisApproachesGoAtTheSpeedAndAddTheOlderScrollShare)
{
    cChara synced, unsynced;
    synced.m_bScrollSync = 1;
    struct CASE {
        const char* lpWhat;
        double dFrom, dTo, dSpeed;
        int32_t bSnap, bLegacy;
        const cCharaBase* lpTarget;
        int32_t bMoverSync, bHeld;
        double dWantX;   // CalcApproachX's vx (scroll 1.5 on x)
        int32_t nWantDirX;
        double dWantY;   // CalcApproachY's vy (scroll -0.5 on y)
        int32_t nWantResult;
    } cases[] = {
        {"toward", 10, 50, 3, 0, 0, nullptr, 0, 0, 3, 2, 3, 0},
        {"back", 50, 10, 3, 0, 0, nullptr, 0, 0, -3, 1, -3, 0},
        {"on the point", 10, 10, 3, 1, 0, nullptr, 0, 0, -3, 1, -3, 1},
        {"within a step", 10, 12, 3, 1, 0, nullptr, 0, 0, 3, 2, 3, 1},
        {"one step away", 10, 13, 3, 1, 0, nullptr, 0, 0, 3, 2, 3, 0},
        {"within, no snap", 10, 12, 3, 0, 0, nullptr, 0, 0, 3, 2, 3, 0},
        {"older share", 10, 50, 3, 0, 1, &synced, 0, 0, 4.5, 2, 2.5, 0},
        {"older, synced mover", 10, 50, 3, 0, 1, &synced, 1, 0, 3, 2, 3, 0},
        {"older, unsynced target", 10, 50, 3, 0, 1, &unsynced, 0, 0, 3, 2, 3, 0},
        {"older, no target", 10, 50, 3, 0, 1, nullptr, 0, 0, 3, 2, 3, 0},
        {"older, held axis", 10, 50, 3, 0, 1, &synced, 0, 1, 3, 2, 3, 0},
        {"new behaviour", 10, 50, 3, 0, 0, &synced, 0, 0, 3, 2, 3, 0},
    };
    for (const CASE& c : cases) {
        g_EdSystem.m_bOldAutoScroll = c.bLegacy;
        Scroll(1.5, -0.5, c.bHeld, c.bHeld);
        vx = vy = 99;
        int32_t r = cCharaBase::CalcApproachX(vx, vy, nDir, c.lpTarget, c.dFrom, c.dTo, c.dSpeed, c.bMoverSync,
                                              c.bSnap);
        EXPECT_EQ(vx, c.dWantX) << c.lpWhat;
        EXPECT_EQ(vy, 0) << c.lpWhat;
        EXPECT_EQ(nDir, c.nWantDirX) << c.lpWhat;
        EXPECT_EQ(r, c.nWantResult) << c.lpWhat;

        vx = vy = 99;
        r = cCharaBase::CalcApproachY(vx, vy, nDir, c.lpTarget, c.dFrom, c.dTo, c.dSpeed, c.bMoverSync, c.bSnap);
        EXPECT_EQ(vy, c.dWantY) << c.lpWhat;
        EXPECT_EQ(vx, 0) << c.lpWhat;
        EXPECT_EQ(nDir, 0) << c.lpWhat;
        EXPECT_EQ(r, c.nWantResult) << c.lpWhat;
    }
}

class ApproachMove : public Approach {
protected:
    ApproachMove()
    {
        def.m_spMove.reset(new cEdMove());
        move.m_lpDef = &def;
        move.m_dSpeed = 5;
        mover.m_dX = 300;
        mover.m_dY = 200;
        mover.m_nScreenLeft = 100;
        mover.m_nDrawWidth = 32;  // centre 116
        mover.m_nScreenTop = 50;
        mover.m_nDrawHeight = 48;  // centre 74
    }
    cEdCommand def;
    cCommandInstance move;
    cChara mover;
};

TEST_F(ApproachMove, ArrivalSnapsTheCentreOntoThePointWhenTheMoveAsks)
{
    struct CASE {
        int8_t bSmooth;
        int32_t bSnap;
        double tx, ty;
        bool bSnapped;
    } cases[] = {
        {1, 1, 118.7, 71.2, true},
        {0, 1, 118.7, 71.2, false},  // arrived, but the move does not ask for it
        {1, 0, 118.7, 71.2, false},
        {1, 1, 130, 71.2, false},    // not yet there
    };
    for (const CASE& c : cases) {
        def.m_spMove->m_bSmooth = c.bSmooth;
        mover.m_dX = 300;
        mover.m_dY = 200;
        move.m_dVx = move.m_dVy = 0;
        mover.ApproachXY(move, nullptr, c.tx, c.ty, 0, c.bSnap);
        EXPECT_EQ(move.m_nDirection, 2);
        if (c.bSnapped) {
            EXPECT_EQ(mover.m_dX, 302);  // centre 116 -> 118
            EXPECT_EQ(mover.m_dY, 197);  // centre 74 -> 71
            EXPECT_EQ(move.m_dVx, 0);
            EXPECT_EQ(move.m_dVy, 0);
        } else {
            EXPECT_EQ(mover.m_dX, 300);
            EXPECT_EQ(mover.m_dY, 200);
            const double dx = c.tx - 116, dy = c.ty - 74, d = std::sqrt(dx * dx + dy * dy);
            EXPECT_NEAR(move.m_dVx, dx / d * 5, 1e-12);
            EXPECT_NEAR(move.m_dVy, dy / d * 5, 1e-12);
        }
    }
}

TEST_F(ApproachMove, OneAxisMovesFromThePictureCentre)
{
    def.m_spMove->m_bSmooth = 1;
    mover.ApproachX(move, nullptr, 113.5, 0, 1);  // 2.5 left of the centre: arrived
    EXPECT_EQ(mover.m_dX, 297);
    EXPECT_EQ(move.m_dVx, 0);
    EXPECT_EQ(move.m_nDirection, 1);

    mover.m_dX = 300;
    mover.ApproachX(move, nullptr, 140, 0, 1);
    EXPECT_EQ(mover.m_dX, 300);
    EXPECT_EQ(move.m_dVx, 5);
    EXPECT_EQ(move.m_dVy, 0);
    EXPECT_EQ(move.m_nDirection, 2);

    mover.ApproachY(move, nullptr, 77.9, 0, 1);
    EXPECT_EQ(mover.m_dY, 203);
    EXPECT_EQ(move.m_dVy, 0);
    EXPECT_EQ(move.m_nDirection, 0);

    mover.m_dY = 200;
    mover.ApproachY(move, nullptr, 20, 0, 1);
    EXPECT_EQ(mover.m_dY, 200);
    EXPECT_EQ(move.m_dVy, -5);
    EXPECT_EQ(move.m_dVx, 0);
}

}  // namespace
