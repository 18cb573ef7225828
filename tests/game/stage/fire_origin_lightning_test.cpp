// The lightning formation's start at the edge of the view on the line through the target's
// centre, its steps and columns in every direction, with an odd and an even number of columns.
#include "tests/game/stage/fire_origin_fixture.h"

#include <gtest/gtest.h>

namespace {

class Lightning : public FireOriginFixture {
protected:
    // The view at (1000.75, 320.5); the owner anywhere, its target 32 x 48 at screen (tl, 150).
    void TargetAt(int32_t tl)
    {
        ScrollTo(1000.75, 320.5);
        Picture(owner, 40, 40, 32, 32);
        Picture(target, tl, 150, 32, 48);
        owner.m_lpTarget = &target;
    }
};

struct LIGHTNINGROW {
    const char* lpName;
    int32_t d;
    int32_t nTargetLeft;
    int32_t nBaseX, nBaseY, nStepX, nStepY, nColumnX, nColumnY;
    double dVx, dVy;
};

void ExpectLightningRow(const SPAWNPARAMS& s, const LIGHTNINGROW& r)
{
    EXPECT_EQ(s.nBaseX, r.nBaseX) << r.lpName;
    EXPECT_EQ(s.nBaseY, r.nBaseY) << r.lpName;
    EXPECT_EQ(s.nStepX, r.nStepX) << r.lpName;
    EXPECT_EQ(s.nStepY, r.nStepY) << r.lpName;
    EXPECT_EQ(s.nColumnStepX, r.nColumnX) << r.lpName;
    EXPECT_EQ(s.nColumnStepY, r.nColumnY) << r.lpName;
    EXPECT_DOUBLE_EQ(s.dVx, r.dVx) << r.lpName;
    EXPECT_DOUBLE_EQ(s.dVy, r.dVy) << r.lpName;
}

// Target centre on screen (316, 174); 16 x 16 objects at speed 2, offsets (3, -2); three
// columns 2 hbl apart (32 dots, the first one column back). The diagonals leave the view
// through its bottom or top edge.
TEST_F(Lightning, ThreeColumnsComeInFromTheViewEdgeInEveryDirection)
{
    const double k2 = 2 * K;
    const LIGHTNINGROW rows[] = {
        {"left", SPAWN_DIR_LEFT, 300, 1627, 452, -16, 0, 0, 32, -2, 0},
        {"right", SPAWN_DIR_RIGHT, 300, 1003, 452, 16, 0, 0, 32, 2, 0},
        {"up", SPAWN_DIR_UP, 300, 1279, 782, 0, -16, 32, 0, 0, -2},
        {"down", SPAWN_DIR_DOWN, 300, 1279, 318, 0, 16, 32, 0, 0, 2},
        {"up-left from the bottom", SPAWN_DIR_UP_LEFT, 300, 1587, 804, -11, -11, 22, -22, -k2, -k2},
        {"down-left from the top", SPAWN_DIR_DOWN_LEFT, 300, 1455, 296, -11, 11, 22, 22, -k2, k2},
        {"up-right from the bottom", SPAWN_DIR_UP_RIGHT, 300, 991, 760, 11, -11, 22, 22, k2, -k2},
        {"down-right from the top", SPAWN_DIR_DOWN_RIGHT, 300, 1123, 340, 11, 11, 22, -22, k2, k2},
    };
    for (const LIGHTNINGROW& r : rows) {
        TargetAt(r.nTargetLeft);
        SPAWNPARAMS s = Spawn(r.d, 16, 2, 3, -2);
        PlaceLightning(s, Params(4, 0, 3, 2), owner);
        ExpectLightningRow(s, r);
    }
}

// Two columns 2 hbl apart: the first half a column interval back (16 dots, 11 on a diagonal).
// Targets near the right edge (centre x 576) and the left edge (centre x 36), so the diagonals
// leave the view through its sides.
TEST_F(Lightning, TwoColumnsFromTheViewSides)
{
    const double k2 = 2 * K;
    const LIGHTNINGROW rows[] = {
        {"left", SPAWN_DIR_LEFT, 560, 1627, 468, -16, 0, 0, 32, -2, 0},
        {"up-left from the right side", SPAWN_DIR_UP_LEFT, 560, 1616, 551, -11, -11, 22, -22, -k2, -k2},
        {"down-left from the right side", SPAWN_DIR_DOWN_LEFT, 560, 1616, 417, -11, 11, 22, 22, -k2, k2},
        {"up-right from the left side", SPAWN_DIR_UP_RIGHT, 20, 992, 501, 11, -11, 22, 22, k2, -k2},
        {"down-right from the left side", SPAWN_DIR_DOWN_RIGHT, 20, 992, 467, 11, 11, 22, -22, k2, k2},
    };
    for (const LIGHTNINGROW& r : rows) {
        TargetAt(r.nTargetLeft);
        SPAWNPARAMS s = Spawn(r.d, 16, 2, 3, -2);
        PlaceLightning(s, Params(4, 0, 2, 2), owner);
        ExpectLightningRow(s, r);
    }
}

TEST_F(Lightning, ColumnsToTheRightLieAboveOnAndBelowTheTargetLineFromTheViewLeftEdge)
{
    TargetAt(300);
    SPAWNPARAMS s = Spawn(SPAWN_DIR_RIGHT);
    PlaceLightning(s, Params(1, 0, 3, 2), owner);
    const int32_t nLineY = 320 + 150 + 24 - 8;  // the object centred on the target's centre line
    for (int32_t i = 0; i < 3; i++) {
        EXPECT_EQ(s.nBaseX + i * s.nColumnStepX, 1000) << i;
        EXPECT_EQ(s.nBaseY + i * s.nColumnStepY, nLineY - 32 + 32 * i) << i;
    }
}

TEST_F(Lightning, OneColumnStaysOnTheTargetLine)
{
    TargetAt(300);
    SPAWNPARAMS s = Spawn(SPAWN_DIR_UP_LEFT);
    PlaceLightning(s, Params(2, 0, 1, 2), owner);
    EXPECT_EQ(s.nBaseX, 1606);
    EXPECT_EQ(s.nBaseY, 784);
}

// Damaged data: 32767 columns 32767 hbl apart put the first column as far back as a dot number
// goes instead of wrapping round to below the target.
TEST_F(Lightning, HugeColumnSpreadsDoNotWrap)
{
    TargetAt(300);
    SPAWNPARAMS s = Spawn(SPAWN_DIR_RIGHT);
    PlaceLightning(s, Params(1, 0, 32767, 32767), owner);
    EXPECT_EQ(s.nBaseY, 486 - 2147483647);
    EXPECT_EQ(s.nColumnStepY, 32767 * 16);
}

TEST_F(Lightning, WithoutATargetNothingIsPlaced)
{
    TargetAt(300);
    owner.m_lpTarget = nullptr;
    SPAWNPARAMS s = Spawn(SPAWN_DIR_RIGHT, 16, 2, 3, -2);
    s.nBaseX = 11;
    s.nBaseY = 12;
    s.dVx = 13;
    PlaceLightning(s, Params(1, 0, 3, 2), owner);
    PlaceLightningRotated(s, Params(1, 0, 3, 2), owner);
    EXPECT_EQ(s.nBaseX, 11);
    EXPECT_EQ(s.nBaseY, 12);
    EXPECT_EQ(s.dVx, 13);
}

// To the right (180) turned by 30: the velocity heads for 210, the start stays at the view's
// left edge.
TEST_F(Lightning, RotatedTurnsOnlyTheVelocity)
{
    TargetAt(300);
    SPAWNPARAMS s = Spawn(SPAWN_DIR_RIGHT, 16, 2, 3, -2, 30);
    PlaceLightningRotated(s, Params(1, 0, 3, 2), owner);
    EXPECT_EQ(s.nBaseX, 1003);
    EXPECT_EQ(s.nBaseY, 452);
    EXPECT_EQ(s.nStepX, 16);
    EXPECT_NEAR(s.dVx, 1.7320508075688772, 1e-12);
    EXPECT_NEAR(s.dVy, 1.0, 1e-12);
}

}  // namespace
