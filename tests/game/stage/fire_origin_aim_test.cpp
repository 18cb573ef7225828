// The angle toward the owner's target (no target, the rounded plain angle, the lead of a target
// that rides the auto-scroll) and the placements that turn a row by the angle offset or toward
// the target, with the origin on the owner's outline or beside it.
#include "tests/game/stage/fire_origin_fixture.h"

#include <gtest/gtest.h>

namespace {

class AimAngle : public FireOriginFixture {
protected:
    // The view at (1000.75, 320.5); the wide owner 48 x 32 at screen (100, 200); its target
    // 32 x 48 at screen (300, 150), centre (316, 174) on screen and (1316, 494) on the stage
    // through the truncated view.
    AimAngle()
    {
        ScrollTo(1000.75, 320.5);
        Picture(owner, 100, 200, 48, 32);
        Picture(target, 300, 150, 32, 48);
        owner.m_lpTarget = &target;
    }
};

TEST_F(AimAngle, WithoutATargetTheFacingGivesTheAngle)
{
    owner.m_lpTarget = nullptr;
    struct CASE {
        int32_t nFacing, nWant;
    } cases[] = {{1, 180}, {0, 0}};
    for (const CASE& c : cases) {
        owner.m_nFacing = c.nFacing;
        SPAWNPARAMS s = Spawn(SPAWN_DIR_LEFT, 16, 9);
        EXPECT_EQ(AngleToTarget(1316, 494, owner, Params(1, 0), s), c.nWant) << c.nFacing;
        EXPECT_EQ(s.dSpeed, 9);
    }
}

// The point (1316 - dx, 494 - dy): the target lies dx right and dy below it.
TEST_F(AimAngle, PlainAngleIsRoundedToTheNearestDegree)
{
    struct CASE {
        const char* lpName;
        int32_t dx, dy;
        int32_t nWant;
    } cases[] = {
        {"right", 100, 0, 180},
        {"left", -100, 0, 360},
        {"below", 0, 100, 270},
        {"above", 0, -100, 90},
        {"208.81 up to 209", 100, 55, 209},
        {"207.47 down to 207", 100, 52, 207},
        {"151.19 down to 151", 100, -55, 151},
        {"28.81 up to 29", -100, -55, 29},
        {"208.36 (the view's fraction as a real would give 209)", 100, 54, 208},
    };
    for (const CASE& c : cases) {
        SPAWNPARAMS s = Spawn(SPAWN_DIR_LEFT, 16, 9);
        EXPECT_EQ(AngleToTarget(1316 - c.dx, 494 - c.dy, owner, Params(1, 0), s), c.nWant) << c.lpName;
        EXPECT_EQ(s.dSpeed, 9) << c.lpName;
    }
}

// N = 2; the shot's speed 40 and 10 per clone, clone 1: 2.5 dots per step (the spawn record
// says 9 before). Auto-scroll 1.5 dots per step. Point A is 100 dots below the target's centre
// on screen, point B 100 dots left of it. Leading a target above while the view moves right takes
// (1.5, -2): 126.87 degrees, truncated; leading one to the right while the view moves down takes
// (2, 1.5): 216.87. The speed becomes the lead's, 2.5 x N.
TEST_F(AimAngle, AutoScrollLeadsATargetThatRidesIt)
{
    SetSubSteps(2, 0.4);
    struct CASE {
        const char* lpName;
        bool bPointB;
        double dScrollX, dScrollY;
        int32_t bHeldX;
        int8_t bShotSync;
        int32_t bTargetSync;
        int32_t nWant;
        double dWantSpeed;
    } cases[] = {
        {"view moves right", false, 1.5, 0, 0, 0, 1, 126, 5},
        {"view moves right, target to the right", true, 1.5, 0, 0, 0, 1, 180, 5},
        {"view moves down", true, 0, 1.5, 0, 0, 1, 216, 5},
        {"view held at its limit across, moving down", true, 1.5, 1.5, 1, 0, 1, 216, 5},
        {"view held at its limit", false, 1.5, 0, 1, 0, 1, 90, 9},
        {"shot rides the scroll", false, 1.5, 0, 0, 1, 1, 90, 9},
        {"target does not ride it", false, 1.5, 0, 0, 0, 0, 90, 9},
        {"no auto-scroll", false, 0, 0, 0, 0, 1, 90, 9},
    };
    for (const CASE& c : cases) {
        scene.m_ScrollX.m_dAutoSpeed = c.dScrollX;
        scene.m_ScrollY.m_dAutoSpeed = c.dScrollY;
        scene.m_ScrollX.m_bClamped = c.bHeldX;
        target.m_bScrollSync = c.bTargetSync;
        cEdShot p = Params(1, 0);
        p.m_nSpeed = 40;
        p.m_nSpeedPerClone = 10;
        p.m_bScrollSync = c.bShotSync;
        SPAWNPARAMS s = Spawn(SPAWN_DIR_LEFT, 16, 9);
        s.nCloneIndex = 1;
        const int32_t x = c.bPointB ? 1216 : 1316;
        const int32_t y = c.bPointB ? 494 : 594;
        EXPECT_EQ(AngleToTarget(x, y, owner, p, s), c.nWant) << c.lpName;
        EXPECT_DOUBLE_EQ(s.dSpeed, c.dWantSpeed) << c.lpName;
        EXPECT_TRUE(target.m_vOwnedObjects.empty()) << c.lpName;
    }
}

struct TURNED {
    const char* lpName;
    int32_t d;
    int32_t nAngle;
    int8_t bAim, bRotate;
    int32_t nBaseX, nBaseY, nStepX, nStepY;
    double dVx, dVy;
};

void ExpectTurned(const SPAWNPARAMS& s, const TURNED& r)
{
    EXPECT_EQ(s.nBaseX, r.nBaseX) << r.lpName;
    EXPECT_EQ(s.nBaseY, r.nBaseY) << r.lpName;
    EXPECT_EQ(s.nStepX, r.nStepX) << r.lpName;
    EXPECT_EQ(s.nStepY, r.nStepY) << r.lpName;
    EXPECT_NEAR(s.dVx, r.dVx, 1e-12) << r.lpName;
    EXPECT_NEAR(s.dVy, r.dVy, 1e-12) << r.lpName;
}

// Wide owner, three 16 x 16 objects 16 dots apart at speed 2, offsets (3, -2). Without the
// origin's rotation the row stays where "直進A" puts it. With it, the origin goes round the
// outline (at 20: (1091, 515); at 110: (1130, 503)) and the row turns across the direction,
// growing from the side the signs of sin and cos choose. Aiming from the owner's moved centre
// (1127, 534) gives 168, and again from the rotated origin's centre (1155, 532) 167.
TEST_F(AimAngle, StraightATurnsTheVelocityAndWithTheRotationTheRow)
{
    const TURNED rows[] = {
        {"offset 30 keeps the row", SPAWN_DIR_LEFT, 30, 0, 0, 1088, 494, 0, 32, -1.7320508075688772, -1.0},
        {"aimed from the row's first centre: 178 + 10", SPAWN_DIR_LEFT, 10, 1, 0, 1088, 494, 0, 32,
         1.9805361374831405, 0.27834620192013104},
        {"rotated to 20: sin and cos both positive", SPAWN_DIR_LEFT, 20, 0, 1, 1083, 543, 10, -30,
         -1.8793852415718169, -0.6840402866513374},
        {"rotated to 110: cos negative", SPAWN_DIR_UP, 20, 0, 1, 1163, 511, -30, -10, 0.6840402866513374,
         -1.8793852415718169},
        {"rotated and aimed: 168 for the origin, 167 for the row", SPAWN_DIR_LEFT, 0, 1, 1, 1154, 555, -7, -31,
         1.9487401295704705, -0.44990210868772956},
    };
    for (const TURNED& r : rows) {
        cEdShot p = Params(3, 1);
        p.m_bAimAtTarget = r.bAim;
        p.m_bShiftByAngle = r.bRotate;
        SPAWNPARAMS s = Spawn(r.d, 16, 2, 3, -2, r.nAngle);
        PlaceStraightARotated(s, p, owner);
        ExpectTurned(s, r);
    }
}

// The square owner 32 x 32 at screen (100, 200) in a view at (1000, 320): the origin lands on
// whole dots above it through K, and the row of three lies horizontally centred on it.
TEST_F(AimAngle, RotatedOriginWithOffset90FiredLeftSitsOnTopWithAHorizontalRow)
{
    ScrollTo(1000, 320);
    Picture(owner, 100, 200, 32, 32);
    cEdShot p = Params(3, 1);
    p.m_bShiftByAngle = 1;
    SPAWNPARAMS s = Spawn(SPAWN_DIR_LEFT, 16, 2, 0, 0, 90);
    PlaceStraightARotated(s, p, owner);
    EXPECT_EQ(s.nBaseX, 1076);
    EXPECT_EQ(s.nBaseY, 504);  // bottom at 519, the owner's top at 520
    EXPECT_EQ(s.nStepX, 32);
    EXPECT_EQ(s.nStepY, 0);
    EXPECT_NEAR(s.dVx, 0, 1e-12);
    EXPECT_NEAR(s.dVy, -2, 1e-12);
}

// Wide owner, speed 2, offsets (3, -2): "直進B" down beside the right side (facing right) at
// (1151, 534); the rotation flag is not used. Aimed from (1159, 542): 162.9999 rounds to 163.
TEST_F(AimAngle, StraightBTurnsOnlyTheVelocity)
{
    owner.m_nFacing = 1;
    const TURNED rows[] = {
        {"offset 20: 290", SPAWN_DIR_DOWN, 20, 0, 0, 1151, 534, 0, -32, -0.6840402866513363, 1.879385241571817},
        {"rotation flag set, offset 20", SPAWN_DIR_DOWN, 20, 0, 1, 1151, 534, 0, -32, -0.6840402866513363,
         1.879385241571817},
        {"aimed: 163", SPAWN_DIR_DOWN, 0, 1, 1, 1151, 534, 0, -32, 1.9126095119260709, -0.5847434094454741},
    };
    for (const TURNED& r : rows) {
        cEdShot p = Params(3, 1);
        p.m_bAimAtTarget = r.bAim;
        p.m_bShiftByAngle = r.bRotate;
        SPAWNPARAMS s = Spawn(r.d, 16, 2, 3, -2, r.nAngle);
        PlaceStraightBRotated(s, p, owner);
        ExpectTurned(s, r);
    }
}

// Wide owner, offsets (3, -2), fired left: without the rotation flag the fan's plain origin;
// with it the outline point at 20 (1091, 515) or, aimed, at 168 + 5 (1145, 529), then the
// offsets.
TEST_F(AimAngle, SpreadRotatedPutsTheFanOriginOnTheOutline)
{
    struct CASE {
        const char* lpName;
        int32_t nAngle;
        int8_t bAim, bRotate;
        int32_t nWantX, nWantY;
    } cases[] = {
        {"no rotation", 20, 0, 0, 1088, 526},
        {"no rotation, aimed", 20, 1, 0, 1088, 526},
        {"rotated by 20", 20, 0, 1, 1094, 513},
        {"rotated, aimed, offset 5", 5, 1, 1, 1148, 527},
    };
    for (const CASE& c : cases) {
        cEdShot p = Params(3, 30);
        p.m_bAimAtTarget = c.bAim;
        p.m_bShiftByAngle = c.bRotate;
        SPAWNPARAMS s = Spawn(SPAWN_DIR_LEFT, 16, 2, 3, -2, c.nAngle);
        PlaceSpreadRotated(s, p, owner);
        EXPECT_EQ(s.nBaseX, c.nWantX) << c.lpName;
        EXPECT_EQ(s.nBaseY, c.nWantY) << c.lpName;
    }
}

}  // namespace
