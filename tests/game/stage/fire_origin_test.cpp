// Where the straight rows, the fan and the centre formations start beside the owner, and the
// origin on the owner's outline: every direction, with a view scrolled by a fraction of a dot so
// that the terms that truncate the scroll first and those that add it as a real tell apart.
#include "tests/game/stage/fire_origin_fixture.h"

#include <gtest/gtest.h>

namespace {

class FireOrigin : public FireOriginFixture {
protected:
    // The owner 48 x 32 at screen (100, 200), the view at (1000.75, 320.5): on the stage the owner
    // covers x 1100.75 .. 1147.75 and y 520.5 .. 551.5 (before the truncations).
    void WideOwner()
    {
        Picture(owner, 100, 200, 48, 32);
        ScrollTo(1000.75, 320.5);
    }
    // The owner 32 x 32 at screen (100, 200) to (131, 231), the view at (1000, 320).
    void SquareOwner()
    {
        Picture(owner, 100, 200, 32, 32);
        ScrollTo(1000, 320);
    }
};

struct ROW {
    const char* lpName;
    int32_t d;
    int32_t nFacing;
    int32_t nBaseX, nBaseY, nStepX, nStepY;
    double dVx, dVy;
};

void ExpectRow(const SPAWNPARAMS& s, const ROW& r)
{
    EXPECT_EQ(s.nBaseX, r.nBaseX) << r.lpName;
    EXPECT_EQ(s.nBaseY, r.nBaseY) << r.lpName;
    EXPECT_EQ(s.nStepX, r.nStepX) << r.lpName;
    EXPECT_EQ(s.nStepY, r.nStepY) << r.lpName;
    EXPECT_DOUBLE_EQ(s.dVx, r.dVx) << r.lpName;
    EXPECT_DOUBLE_EQ(s.dVy, r.dVy) << r.lpName;
}

// Wide owner, three 16 x 16 objects 16 dots apart at speed 2, offsets (3, -2).
TEST_F(FireOrigin, StraightARowsLieAcrossEveryDirectionCentredOnTheOwner)
{
    WideOwner();
    const double k2 = 2 * K;
    const ROW rows[] = {
        {"left", SPAWN_DIR_LEFT, 0, 1088, 494, 0, 32, -2, 0},
        {"right", SPAWN_DIR_RIGHT, 0, 1151, 494, 0, 32, 2, 0},
        {"up", SPAWN_DIR_UP, 0, 1087, 502, 32, 0, 0, -2},
        {"down", SPAWN_DIR_DOWN, 0, 1087, 550, 32, 0, 0, 2},
        {"up-left", SPAWN_DIR_UP_LEFT, 0, 1074, 531, 32, -32, -k2, -k2},
        {"down-left (lower corner through the truncated view)", SPAWN_DIR_DOWN_LEFT, 0, 1074, 519, 32, 32, -k2, k2},
        {"up-right (right corner through the truncated view)", SPAWN_DIR_UP_RIGHT, 0, 1118, 486, 32, 32, k2, -k2},
        {"down-right", SPAWN_DIR_DOWN_RIGHT, 0, 1118, 564, 32, -32, k2, k2},
    };
    for (const ROW& r : rows) {
        SPAWNPARAMS s = Spawn(r.d, 16, 2, 3, -2);
        PlaceStraightA(s, Params(3, 1), owner);
        ExpectRow(s, r);
    }
}

TEST_F(FireOrigin, ThreeShotsFiredLeftAreCentredOnTheOwnerHeight)
{
    SquareOwner();  // the owner's top is at stage y 520
    SPAWNPARAMS s = Spawn(SPAWN_DIR_LEFT);
    PlaceStraightA(s, Params(3, 1), owner);
    const int32_t want[] = {520 - 24, 520 + 8, 520 + 40};
    for (int32_t i = 0; i < 3; i++) {
        EXPECT_EQ(s.nBaseX + i * s.nStepX, 1085) << i;
        EXPECT_EQ(s.nBaseY + i * s.nStepY, want[i]) << i;
    }
}

TEST_F(FireOrigin, StraightAUpLeftFromTheSquareOwnerStartsAtItsCorner)
{
    SquareOwner();
    SPAWNPARAMS s = Spawn(SPAWN_DIR_UP_LEFT);
    PlaceStraightA(s, Params(3, 1), owner);
    EXPECT_EQ(s.nBaseX, 1068);
    EXPECT_EQ(s.nBaseY, 533);
    EXPECT_EQ(s.nStepX, 32);
    EXPECT_EQ(s.nStepY, -32);
}

// Square owner, one 16 x 16 object: no row to centre, so the row starts at the fan's origin.
TEST_F(FireOrigin, OneShotOnADiagonalHasNoRowShift)
{
    SquareOwner();
    struct CASE {
        int32_t d;
        int32_t nWantX, nWantY;
    } cases[] = {
        {SPAWN_DIR_UP_LEFT, 1091, 511},
        {SPAWN_DIR_DOWN_LEFT, 1091, 544},
        {SPAWN_DIR_UP_RIGHT, 1124, 511},
        {SPAWN_DIR_DOWN_RIGHT, 1124, 544},
    };
    for (const CASE& c : cases) {
        SPAWNPARAMS row = Spawn(c.d);
        PlaceStraightA(row, Params(1, 1), owner);
        SPAWNPARAMS fan = Spawn(c.d);
        PlaceSpread(fan, Params(1, 1), owner);
        EXPECT_EQ(row.nBaseX, c.nWantX) << c.d;
        EXPECT_EQ(row.nBaseY, c.nWantY) << c.d;
        EXPECT_EQ(fan.nBaseX, c.nWantX) << c.d;
        EXPECT_EQ(fan.nBaseY, c.nWantY) << c.d;
    }
}

// Wide owner, three 16 x 16 objects 16 dots apart at speed 2, offsets (3, -2); up and down go
// beside the side the owner faces, the diagonals by their own side whatever the facing.
TEST_F(FireOrigin, StraightBColumnsStandOnTheOwnerBottomBesideIt)
{
    WideOwner();
    const double k2 = 2 * K;
    const ROW rows[] = {
        {"left", SPAWN_DIR_LEFT, 1, 1088, 534, 0, -32, -2, 0},
        {"right", SPAWN_DIR_RIGHT, 0, 1151, 534, 0, -32, 2, 0},
        {"up facing left", SPAWN_DIR_UP, 0, 1088, 534, 0, -32, 0, -2},
        {"up facing right", SPAWN_DIR_UP, 1, 1151, 534, 0, -32, 0, -2},
        {"down facing left", SPAWN_DIR_DOWN, 0, 1088, 534, 0, -32, 0, 2},
        {"down facing right", SPAWN_DIR_DOWN, 1, 1151, 534, 0, -32, 0, 2},
        {"up-left facing right", SPAWN_DIR_UP_LEFT, 1, 1088, 534, 0, -32, -k2, -k2},
        {"down-left facing right", SPAWN_DIR_DOWN_LEFT, 1, 1088, 534, 0, -32, -k2, k2},
        {"up-right facing left", SPAWN_DIR_UP_RIGHT, 0, 1151, 534, 0, -32, k2, -k2},
        {"down-right facing left", SPAWN_DIR_DOWN_RIGHT, 0, 1151, 534, 0, -32, k2, k2},
    };
    for (const ROW& r : rows) {
        owner.m_nFacing = r.nFacing;
        SPAWNPARAMS s = Spawn(r.d, 16, 2, 3, -2);
        PlaceStraightB(s, Params(3, 1), owner);
        ExpectRow(s, r);
    }
}

TEST_F(FireOrigin, StraightBFiredUpFacingLeftStartsBesideTheLeftSideOnTheBottomLine)
{
    SquareOwner();  // stage x 1100 .. 1131, y 520 .. 551
    owner.m_nFacing = 0;
    SPAWNPARAMS s = Spawn(SPAWN_DIR_UP, 16, 3);
    PlaceStraightB(s, Params(2, 1), owner);
    EXPECT_EQ(s.nBaseX, 1085);  // its right edge one dot inside the owner's left edge
    EXPECT_EQ(s.nBaseY, 536);   // its bottom on the owner's bottom line
    EXPECT_EQ(s.nStepX, 0);
    EXPECT_EQ(s.nStepY, -32);
    EXPECT_EQ(s.dVx, 0);
    EXPECT_EQ(s.dVy, -3);
}

// Wide owner, 16 x 16, offsets (3, -2). The diagonal corners take the truncated view: adding
// the fraction as a real would move up-right and down-right one dot right, the lower ones one
// dot down.
TEST_F(FireOrigin, SpreadOriginIsJustOutsideTheOwnerInEveryDirection)
{
    WideOwner();
    struct CASE {
        int32_t d;
        int32_t nWantX, nWantY;
    } cases[] = {
        {SPAWN_DIR_LEFT, 1088, 526},      {SPAWN_DIR_RIGHT, 1151, 526},
        {SPAWN_DIR_UP, 1119, 502},        {SPAWN_DIR_DOWN, 1119, 550},
        {SPAWN_DIR_UP_LEFT, 1097, 509},   {SPAWN_DIR_DOWN_LEFT, 1097, 542},
        {SPAWN_DIR_UP_RIGHT, 1141, 509},  {SPAWN_DIR_DOWN_RIGHT, 1141, 542},
    };
    for (const CASE& c : cases) {
        SPAWNPARAMS s = Spawn(c.d, 16, 2, 3, -2);
        s.nStepX = 7;
        s.dVx = 5;
        PlaceSpread(s, Params(3, 30), owner);
        EXPECT_EQ(s.nBaseX, c.nWantX) << c.d;
        EXPECT_EQ(s.nBaseY, c.nWantY) << c.d;
        EXPECT_EQ(s.nStepX, 7) << c.d;  // the fan sets its own velocities
        EXPECT_EQ(s.dVx, 5) << c.d;
    }
}

// Wide owner (centre at stage 1124.75, 536.5), offsets (3, -2); objects of 16 and of 32 dots.
TEST_F(FireOrigin, CentreFormationsStartOnTheOwnerCentreWhateverTheDirection)
{
    WideOwner();
    const int32_t dirs[] = {SPAWN_DIR_LEFT,      SPAWN_DIR_RIGHT,     SPAWN_DIR_UP,       SPAWN_DIR_DOWN,
                            SPAWN_DIR_UP_LEFT,   SPAWN_DIR_DOWN_LEFT, SPAWN_DIR_UP_RIGHT, SPAWN_DIR_DOWN_RIGHT};
    for (int32_t d : dirs) {
        SPAWNPARAMS s = Spawn(d, 16, 2, 3, -2);
        PlaceCentre(s, Params(8, 0), owner);
        EXPECT_EQ(s.nBaseX, 1119) << d;
        EXPECT_EQ(s.nBaseY, 526) << d;
        SPAWNPARAMS big = Spawn(d, 32, 2, 3, -2);
        PlaceCentre(big, Params(8, 0), owner);
        EXPECT_EQ(big.nBaseX, 1111) << d;
        EXPECT_EQ(big.nBaseY, 518) << d;
    }
}

// 16 x 16 objects with offsets (3, -2), which the rotation never adds. The wide owner with the
// fractional view, then the square owner with a whole view, where the corners' K x K halves
// land the origin exactly on whole dots beside each side.
TEST_F(FireOrigin, RotateOriginGoesRoundTheOwnerOutline)
{
    struct CASE {
        const char* lpName;
        bool bSquare;
        int32_t c;
        int32_t nWantX, nWantY;
    } cases[] = {
        {"wide 0", false, 0, 1088, 524},       {"wide 180", false, 180, 1144, 532},
        {"wide 90", false, 90, 1120, 500},     {"wide 270", false, 270, 1112, 556},
        {"wide 45", false, 45, 1099, 505},     {"wide 315", false, 315, 1094, 545},
        {"wide 135", false, 135, 1139, 511},   {"wide 225", false, 225, 1133, 551},
        {"wide 20", false, 20, 1091, 515},     {"wide 110", false, 110, 1130, 503},
        {"square left, whole dots through K", true, 0, 1084, 528},
        {"square above, whole dots through K", true, 90, 1108, 504},
        {"square right, whole dots through K", true, 180, 1132, 528},
        {"square below, whole dots through K", true, 270, 1108, 552},
        {"square below from -90, whole dots through K", true, -90, 1108, 552},
    };
    for (const CASE& c : cases) {
        if (c.bSquare)
            SquareOwner();
        else
            WideOwner();
        SPAWNPARAMS s = Spawn(SPAWN_DIR_LEFT, 16, 2, 3, -2);
        RotateOrigin(s, owner, c.c);
        EXPECT_EQ(s.nBaseX, c.nWantX) << c.lpName;
        EXPECT_EQ(s.nBaseY, c.nWantY) << c.lpName;
    }
}

}  // namespace
