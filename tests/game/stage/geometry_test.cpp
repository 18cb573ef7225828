// The objects' own geometry and movement: initialisation and flying settings, the clamps against
// the scroll limits, the stage area and the map with their codes, moves under the speed limit,
// gravity, braking, knock-back speeds, the screen rectangle, the view, stage and erase-area tests,
// rectangle overlaps, block corners and scaling about the centre.
#include "game/stage/chara/chara.h"
#include "model/stage/stage_parts.h"
#include "tests/game/stage/geometry_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An object that records the box's far edges when its bounds are told to follow.
class cBoundsProbe : public cObject {
public:
    void UpdateBoundsX() override { dRightSeen = m_dRight; }
    void UpdateBoundsY() override { dBottomSeen = m_dBottom; }
    double dRightSeen = -1;
    double dBottomSeen = -1;
};

class ObjectGeometry : public GeometryFixture {};

TEST_F(ObjectGeometry, InitObjectSetsIdentityPictureAndBoxAndStartsTheAnimation)
{
    static const int32_t s_anWalk[] = {5, 2, 0, ANIM_CODE_RESTART, 0, 0};
    static const int32_t s_anFly[] = {7, 3, 1, 8, 3, 0, ANIM_CODE_HOLD, 0, 0};
    static const int32_t* const s_lpTable[] = {s_anWalk, s_anFly, nullptr};

    cObject o;
    o.m_dX = 123.5;  // the position is the caller's
    o.m_dVx = 4;
    o.m_dInertiaY = -2;
    o.m_bActive = 1;
    o.m_bOnScreen = 1;
    o.m_bAppearedOnce = 1;
    o.m_Anim.m_vAnimation.push_back(cAnimation{ANIMFRAME{9, 1, 0}});
    o.InitObject(17, 3, 2, 5, 44, s_lpTable, 1, 6, 8, 20, 24, 32, 40, 1, 2, -4);

    EXPECT_EQ(o.m_nId, 17);
    EXPECT_EQ(o.m_nKind, 3);
    EXPECT_EQ(o.m_nInputIndex, 2);
    EXPECT_EQ(o.m_nGroup, 5);
    EXPECT_EQ(o.m_nGraphicCell, 44);
    EXPECT_EQ(o.m_nLifeSteps, LIFE_FOREVER);
    ASSERT_EQ(o.m_Anim.m_vAnimation.Count(), 2);
    EXPECT_EQ(o.m_Anim.m_nAnimation, 1);
    EXPECT_EQ(o.m_Anim.m_nFrame, 0);
    EXPECT_EQ(o.m_Anim.GetCell(), 7);
    EXPECT_EQ(o.m_nPicOffsetX, 6);
    EXPECT_EQ(o.m_nBasePicOffsetX, 6);
    EXPECT_EQ(o.m_nPicOffsetY, 8);
    EXPECT_EQ(o.m_nBasePicOffsetY, 8);
    EXPECT_EQ(o.m_nWidth, 20);
    EXPECT_EQ(o.m_nBaseWidth, 20);
    EXPECT_EQ(o.m_nHeight, 24);
    EXPECT_EQ(o.m_nBaseHeight, 24);
    EXPECT_EQ(o.m_nDrawWidth, 32);
    EXPECT_EQ(o.m_nBaseDrawWidth, 32);
    EXPECT_EQ(o.m_nDrawHeight, 40);
    EXPECT_EQ(o.m_nBaseDrawHeight, 40);
    EXPECT_EQ(o.m_dVx, 0);
    EXPECT_EQ(o.m_dInertiaY, 0);
    EXPECT_EQ(o.m_bActive, 0);
    EXPECT_EQ(o.m_bOnScreen, 0);
    EXPECT_EQ(o.m_bAppearedOnce, 0);
    EXPECT_EQ(o.m_nFacing, 1);
    EXPECT_EQ(o.m_nCloneIndex, -4);
    EXPECT_EQ(o.m_bNoGravity, 1);  // flying setting 2: flies, hits blocks
    EXPECT_EQ(o.m_nContactMode, 1);
    EXPECT_EQ(o.m_dX, 123.5);

    // Without a table the animation list stays as it was.
    cObject p;
    p.m_Anim.m_vAnimation.push_back(cAnimation{ANIMFRAME{9, 1, 0}});
    p.InitObject(1, 0, 0, 0, 0, nullptr, 3, 0, 0, 16, 16, 32, 32, 0, 0, 0);
    EXPECT_EQ(p.m_Anim.m_vAnimation.Count(), 1);
    EXPECT_EQ(p.m_Anim.m_nAnimation, 0);
}

TEST_F(ObjectGeometry, SetMoveTypeGivesGravityAndBlockContactOfEachFlyingSetting)
{
    struct CASE {
        int32_t nType;
        int32_t bNoGravity;
        int32_t nContactMode;
    } cases[] = {
        {0, 0, 1},   // OFF: walks, blocks stop it
        {1, 1, 0},   // "ON (ブロックをすり抜ける)"
        {2, 1, 1},   // "ON (ブロックに当たる)"
        {3, 1, 2},   // "ON (ブロックに当たると即死)"
        {4, 7, 9},   // unknown settings change nothing
        {-1, 7, 9},
    };
    for (const CASE& c : cases) {
        cObject o;
        o.m_bNoGravity = 7;
        o.m_nContactMode = 9;
        o.SetMoveType(c.nType);
        EXPECT_EQ(o.m_bNoGravity, c.bNoGravity) << c.nType;
        EXPECT_EQ(o.m_nContactMode, c.nContactMode) << c.nType;
    }
}

// Horizontal axis of a 40-cell stage: map 0..1919, stage area 320..1599; scroll limits 480..1311.
TEST_F(ObjectGeometry, ClampXHoldsOrClassifiesByMode)
{
    struct CASE {
        int32_t nMode;
        double dX;
        int32_t nBaseMax;  // 0: as laid out
        int32_t nMax;
        double dWantX;
        int32_t nWantCode;
    } cases[] = {
        // Mode 2: the map holds, the stage area and the scroll limits only classify.
        {2, -3, 0, 0, 0, 3},
        {2, 1901, 0, 0, 1900, 3},     // right 1920 is past the map's last dot 1919
        {2, 1900.5, 0, 0, 1900.5, 2}, // right 1919.5 is not: beyond the stage area only
        {2, 1899, 0, 0, 1899, 2},     // right edge one dot inside the map
        {2, 1900, 0, 0, 1900, 2},     // right edge on the map's last dot
        {2, 1899, 1920, 0, 1899, 1},  // ... inside a stage area that reaches the map's end
        {2, 1900, 1920, 0, 1900, 1},
        {2, 1899, 1920, 1920, 1899, 0},  // ... and inside scroll limits that do too
        {2, 1900, 1920, 1920, 1900, 0},
        {2, 319.5, 0, 0, 319.5, 2},
        {2, 320, 0, 0, 320, 1},       // in the stage, left of the scroll limits
        {2, 1293, 0, 0, 1293, 1},     // right 1312 reaches the scroll limit
        {2, 1292, 0, 0, 1292, 0},
        // Mode 0: held in the scroll limits.
        {0, 470, 0, 0, 480, 0},
        {0, 1300, 0, 0, 1292, 0},
        {0, 700.25, 0, 0, 700.25, 0},
        // Mode 1: held in the stage area; the scroll limits classify.
        {1, 300, 0, 0, 320, 0},
        {1, 1590, 0, 0, 1580, 0},
        {1, 400, 0, 0, 400, 1},
        {1, 1300, 0, 0, 1300, 1},
        {1, 600, 0, 0, 600, 0},
        // Other modes only update the edges and cells.
        {7, -50, 0, 0, -50, 0},
    };
    for (const CASE& c : cases) {
        LayOutAxes(40, 30);
        scene.m_ScrollX.m_nMin = 480;
        scene.m_ScrollX.m_nMax = c.nMax ? c.nMax : 1312;
        if (c.nBaseMax) scene.m_ScrollX.m_nBaseMax = c.nBaseMax;
        cBoundsProbe o;
        o.m_nWidth = 20;
        o.m_dX = c.dX;
        EXPECT_EQ(o.ClampX(c.nMode), c.nWantCode) << c.nMode << " " << c.dX;
        EXPECT_EQ(o.m_dX, c.dWantX) << c.nMode << " " << c.dX;
        EXPECT_EQ(o.m_dRight, c.dWantX + 19) << c.dX;
        EXPECT_EQ(o.dRightSeen, o.m_dRight) << c.dX;
        EXPECT_EQ(o.m_nCellLeft, static_cast<int32_t>(std::trunc(c.dWantX)) >> 5) << c.dX;
        EXPECT_EQ(o.m_nCellRight, static_cast<int32_t>(std::trunc(c.dWantX + 19)) >> 5) << c.dX;
    }
}

TEST_F(ObjectGeometry, ClampXCellsOfANegativePositionTruncateTowardZeroFirst)
{
    cObject o;
    o.m_nWidth = 20;
    o.m_dX = -50.5;  // truncated -50, then shifted: cell -2; right -31.5 -> -31 -> -1
    o.ClampX(7);
    EXPECT_EQ(o.m_nCellLeft, -2);
    EXPECT_EQ(o.m_nCellRight, -1);
    o.m_dX = -0.5;  // truncated 0: cell 0
    o.ClampX(7);
    EXPECT_EQ(o.m_nCellLeft, 0);
}

// Vertical axis of a 30-cell stage: map 0..1599, stage area 320..1279; scroll limits 400..1183.
TEST_F(ObjectGeometry, ClampYTellsTheTopAndBottomSidesApart)
{
    struct CASE {
        int32_t nMode;
        double dY;
        int32_t nHeight;
        double dWantY;
        int32_t nWantCode;
    } cases[] = {
        {2, -1, 24, 0, 3},
        {2, 1580, 24, 1576, 6},
        {2, 0, 1700, -100, 6},   // taller than the map: the bottom edge is tested first
        {2, 319, 24, 319, 2},
        {2, 1257, 24, 1257, 5},  // bottom 1280
        {2, 399, 24, 399, 1},
        {2, 1161, 24, 1161, 4},  // bottom 1184 reaches the scroll limit
        {2, 1160, 24, 1160, 0},
        {1, 300, 24, 320, 0},
        {1, 1270, 24, 1256, 0},
        {1, 350, 24, 350, 1},
        {1, 1170, 24, 1170, 4},
        {1, 700, 24, 700, 0},
        {0, 390, 24, 400, 0},
        {0, 1170, 24, 1160, 0},
        {3, 5000, 24, 5000, 0},
    };
    for (const CASE& c : cases) {
        scene.m_ScrollY.m_nMin = 400;
        scene.m_ScrollY.m_nMax = 1184;
        cBoundsProbe o;
        o.m_nHeight = c.nHeight;
        o.m_dY = c.dY;
        EXPECT_EQ(o.ClampY(c.nMode), c.nWantCode) << c.nMode << " " << c.dY;
        EXPECT_EQ(o.m_dY, c.dWantY) << c.nMode << " " << c.dY;
        EXPECT_EQ(o.m_dBottom, c.dWantY + c.nHeight - 1) << c.dY;
        EXPECT_EQ(o.dBottomSeen, o.m_dBottom) << c.dY;
        EXPECT_EQ(o.m_nCellTop, static_cast<int32_t>(std::trunc(c.dWantY)) >> 5) << c.dY;
        EXPECT_EQ(o.m_nCellBottom, static_cast<int32_t>(std::trunc(c.dWantY + c.nHeight - 1)) >> 5) << c.dY;
    }
}

TEST_F(ObjectGeometry, MovesAreHeldToTheSpeedLimitAndPassTheClampCodeOn)
{
    // Level 12: two sub-steps, speed base 60 per frame, 30 per sub-step.
    SetSubSteps(12, 0.4);
    ASSERT_EQ(g_PlayStage.m_dSpeedLimitStep, 30);
    struct CASE {
        double dV;
        double dWantV;
    } cases[] = {{90, 30}, {-90, -30}, {30, 30}, {-12.5, -12.5}, {0, 0}};
    for (const CASE& c : cases) {
        cObject o;
        o.m_nWidth = o.m_nHeight = 16;
        o.m_dX = 800;
        o.m_dY = 700;
        o.m_dVx = c.dV;
        o.m_dVy = c.dV;
        EXPECT_EQ(o.MoveX(2), 0) << c.dV;
        EXPECT_EQ(o.MoveY(2), 0) << c.dV;
        EXPECT_EQ(o.m_dX, 800 + c.dWantV) << c.dV;
        EXPECT_EQ(o.m_dY, 700 + c.dWantV) << c.dV;
        EXPECT_EQ(o.m_dVx, c.dWantV);
        EXPECT_EQ(o.m_dRight, 800 + c.dWantV + 15);
        EXPECT_EQ(o.m_dBottom, 700 + c.dWantV + 15);
    }

    // One step at three times the limit moves exactly the limit.
    SetSubSteps(1, 0.4);
    cObject o;
    o.m_nWidth = 16;
    o.m_dX = 800;
    o.m_dVx = 3 * g_PlayStage.m_dSpeedLimitStep;
    o.MoveX(2);
    EXPECT_EQ(o.m_dX, 800 + g_PlayStage.m_dSpeedLimitStep);

    // The codes of the clamp come through: the map's left edge, the stage bottom.
    cObject edge;
    edge.m_nWidth = edge.m_nHeight = 16;
    edge.m_dX = 2;
    edge.m_dVx = -5;
    EXPECT_EQ(edge.MoveX(2), 3);
    EXPECT_EQ(edge.m_dX, 0);
    edge.m_dY = 1260;
    edge.m_dVy = 5;  // bottom 1280: beyond the stage area
    EXPECT_EQ(edge.MoveY(2), 5);
    edge.m_dY = 1580;
    edge.m_dVy = 5;
    EXPECT_EQ(edge.MoveY(2), 6);
    EXPECT_EQ(edge.m_dY, 1584);
}

TEST_F(ObjectGeometry, PlainGravityActsUnlessTheObjectFlies)
{
    SetSubSteps(2, 0.4);  // 0.4 / 2^2 per sub-step
    cObject o;
    o.m_dVy = 1;
    o.ApplyPlainGravity();
    EXPECT_EQ(o.m_dVy, 1 + 0.4 / 4);
    o.m_bNoGravity = 1;
    o.ApplyPlainGravity();
    EXPECT_EQ(o.m_dVy, 1 + 0.4 / 4);
}

TEST_F(ObjectGeometry, DecelerateBrakesTowardZeroWithoutPassingIt)
{
    struct CASE {
        double dValue;
        int32_t bEnabled;
        double dWant;
    } cases[] = {
        {0.3, 1, 0},     // never -0.2
        {-0.3, 1, 0},    // never 0.2
        {2, 1, 1.5},
        {-2, 1, -1.5},
        {0.5, 1, 0},
        {2, 0, 2},       // not braking this step
        {0, 1, 0},
    };
    for (const CASE& c : cases) {
        cObject o;
        o.m_dBraking = 0.5;
        double v = c.dValue;
        o.Decelerate(v, c.bEnabled);
        EXPECT_EQ(v, c.dWant) << c.dValue;
    }
}

TEST_F(ObjectGeometry, ImpactVelocityCoversTheImpactDistanceWhileDecaying)
{
    // The given example: impact 4 straight to the right at one sub-step per frame.
    double vx = 9, vy = 9;
    cObject::CalcImpactVelocity(vx, vy, 4, 1, 0);
    EXPECT_EQ(vx, (std::sqrt(513.0) - 1) / 2);
    EXPECT_EQ(vy, 0);

    // A speed v that loses 1/N per step covers N v^2 / 2 + v / 2 dots: 16 dots per hbl of the
    // impact's share on that axis, with the axis's sign.
    struct CASE {
        int32_t nSteps;
        int8_t nImpact;
        double dx, dy;
    } cases[] = {
        {1, 4, 1, 0}, {2, 4, 1, 0}, {3, 8, 3, -1}, {1, -6, -2, 2}, {10, 20, 0.5, 0.25}, {4, -20, 0, -7},
    };
    for (const CASE& c : cases) {
        SetSubSteps(c.nSteps, 0.4);
        const double nd = c.nSteps;
        cObject::CalcImpactVelocity(vx, vy, c.nImpact, c.dx, c.dy);
        const double s = std::fabs(c.dx) + std::fabs(c.dy);
        const double hblX = c.dx * c.nImpact / s;
        const double hblY = c.dy * c.nImpact / s;
        EXPECT_NEAR(nd * vx * vx / 2 + std::fabs(vx) / 2, 16 * std::fabs(hblX), 1e-9) << int(c.nImpact);
        EXPECT_NEAR(nd * vy * vy / 2 + std::fabs(vy) / 2, 16 * std::fabs(hblY), 1e-9) << int(c.nImpact);
        EXPECT_EQ(vx < 0, hblX < 0);
        EXPECT_EQ(vy < 0, hblY < 0);
    }

    // No impact leaves the speeds alone; no direction stops them.
    vx = 3;
    vy = -2;
    cObject::CalcImpactVelocity(vx, vy, 0, 1, 1);
    EXPECT_EQ(vx, 3);
    EXPECT_EQ(vy, -2);
    cObject::CalcImpactVelocity(vx, vy, 5, 0, 0);
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(vy, 0);
}

TEST_F(ObjectGeometry, ScreenRectTruncatesTheScrollPositionAndThenThePicture)
{
    struct CASE {
        double dX, dY, dPosX, dPosY;
        int32_t nLeft, nTop;
    } cases[] = {
        {100.7, 80.2, 40.9, 20.99, 54, 52},   // 100.7 - 6 - 40 = 54.7; 80.2 - 8 - 20 = 52.2
        {10.5, 12, 40.9, 20.5, -35, -16},     // -35.5 and -16 truncate toward zero
        {1000, 700, 999.999, 699.999, -5, -7},
    };
    for (const CASE& c : cases) {
        scene.m_ScrollX.m_dPos = c.dPosX;
        scene.m_ScrollY.m_dPos = c.dPosY;
        cObject o;
        o.m_dX = c.dX;
        o.m_dY = c.dY;
        o.m_nPicOffsetX = 6;
        o.m_nPicOffsetY = 8;
        o.m_nDrawWidth = 32;
        o.m_nDrawHeight = 48;
        o.CalcScreenRect();
        EXPECT_EQ(o.m_nScreenLeft, c.nLeft) << c.dX;
        EXPECT_EQ(o.m_nScreenTop, c.nTop) << c.dY;
        EXPECT_EQ(o.m_nScreenRight, c.nLeft + 31);
        EXPECT_EQ(o.m_nScreenBottom, c.nTop + 47);
    }
}

TEST_F(ObjectGeometry, OnScreenTestsEachAxisWithInclusiveFarEdges)
{
    scene.m_ScrollX.m_dPos = 1000;
    scene.m_ScrollY.m_dPos = 500;
    struct CASE {
        double dX, dRight, dY, dBottom;
        int32_t bOn, bOnIgnoringX, bOnIgnoringY;
    } cases[] = {
        {980, 1000, 600, 620, 1, 1, 1},      // right edge on the view's first dot
        {980, 999.5, 600, 620, 0, 1, 0},     // half a dot left of the view
        {1639.9, 1660, 600, 620, 1, 1, 1},
        {1640, 1660, 600, 620, 0, 1, 0},     // on the dot after the view
        {1200, 1220, 470, 500, 1, 1, 1},
        {1200, 1220, 470, 499.9, 0, 0, 1},
        {1200, 1220, 979.9, 990, 1, 1, 1},
        {1200, 1220, 980, 990, 0, 0, 1},
        {0, 10, 0, 10, 0, 0, 0},             // off on both axes
    };
    for (const CASE& c : cases) {
        cObject o;
        o.m_dX = c.dX;
        o.m_dRight = c.dRight;
        o.m_dY = c.dY;
        o.m_dBottom = c.dBottom;
        EXPECT_EQ(o.IsOnScreen(), c.bOn) << c.dX << "," << c.dY;
        EXPECT_EQ(o.IsOnScreenAxes(0, 0), c.bOn) << c.dX << "," << c.dY;
        EXPECT_EQ(o.IsOnScreenAxes(1, 0), c.bOnIgnoringX) << c.dX << "," << c.dY;
        EXPECT_EQ(o.IsOnScreenAxes(0, 1), c.bOnIgnoringY) << c.dX << "," << c.dY;
        EXPECT_EQ(o.IsOnScreenAxes(1, 1), 1);
    }
}

TEST_F(ObjectGeometry, InStageTestsTheMapOrTheStageArea)
{
    // Map 0..1919 x 0..1599; stage area 320..1599 x 320..1279.
    struct CASE {
        double dX, dRight, dY, dBottom;
        int32_t bInMap, bInStage;
    } cases[] = {
        {0, 1918.9, 0, 1598.9, 1, 0},
        {-0.1, 100, 10, 20, 0, 0},
        {10, 1919, 10, 20, 1, 0},  // on the map's last dots
        {10, 1920, 10, 20, 0, 0},
        {10, 20, 10, 1599, 1, 0},
        {10, 20, 10, 1600, 0, 0},
        {320, 1598.9, 320, 1278.9, 1, 1},
        {319.9, 400, 400, 500, 1, 0},
        {400, 1599, 400, 500, 1, 1},  // on the stage's last dots
        {400, 1600, 400, 500, 1, 0},
        {400, 500, 319, 500, 1, 0},
        {400, 500, 400, 1279, 1, 1},
        {400, 500, 400, 1280, 1, 0},
    };
    for (const CASE& c : cases) {
        cObject o;
        o.m_dX = c.dX;
        o.m_dRight = c.dRight;
        o.m_dY = c.dY;
        o.m_dBottom = c.dBottom;
        EXPECT_EQ(o.IsInStage(1), c.bInMap) << c.dX << "," << c.dRight << "," << c.dY << "," << c.dBottom;
        EXPECT_EQ(o.IsInStage(-2), c.bInMap);
        EXPECT_EQ(o.IsInStage(0), c.bInStage) << c.dX << "," << c.dRight << "," << c.dY << "," << c.dBottom;
    }
}

TEST_F(ObjectGeometry, OutsideAreaByTheErasingSidesAndTheMapEdges)
{
    // View at (1000.6, 500.6); map 0..1919 x 0..1599.
    scene.m_ScrollX.m_dPos = 1000.6;
    scene.m_ScrollY.m_dPos = 500.6;
    cEdDirSet all;
    all.Set(1, 1, 1, 1, 2, 1, 3, 4);
    cEdDirSet none;
    none.Set(0, 0, 0, 0, 2, 1, 3, 4);
    struct ROW {
        double dX, dY;
        int32_t bOutAll, bOutNone;
    } rows[] = {
        {917, 700, 1, 0},      // right 936 on the left line trunc(1000.6 - 2 x 32) = 936
        {917.3, 700, 0, 0},    // right 936.3 beyond it (untruncated, 936.6 would erase it)
        {1672, 700, 1, 0},     // x on the right line trunc(1000.6 + 640 + 32) = 1672
        {1671.9, 700, 0, 0},
        {1200, 1108, 1, 0},    // y on the bottom line trunc(500.6 + 480 + 4 x 32) = 1108
        {1200, 1107.9, 0, 0},
        {1200, 385, 1, 0},     // bottom 404 on the top line trunc(500.6 - 3 x 32) = 404
        {1200, 385.5, 0, 0},
        {0, 700, 1, 1},        // the map's edges erase whatever the area says
        {1200, 0, 1, 1},
        {1899.5, 700, 1, 0},   // right 1918.5: short of the map's last dot (only the right side)
        {1900, 700, 1, 1},     // right 1919 on the map's last dot
        {1200, 1580, 1, 1},    // bottom 1599
        {0.5, 700, 1, 0},
        {1200, 900, 0, 0},     // well inside
    };
    for (const ROW& r : rows) {
        cObject o;
        o.m_dX = r.dX;
        o.m_dY = r.dY;
        o.m_dRight = r.dX + 19;
        o.m_dBottom = r.dY + 19;
        EXPECT_EQ(o.IsOutsideArea(all), r.bOutAll) << r.dX << "," << r.dY;
        EXPECT_EQ(o.IsOutsideArea(none), r.bOutNone) << r.dX << "," << r.dY;
        // On screen nothing is erased, whatever the flags and the position.
        o.m_bOnScreen = 1;
        EXPECT_EQ(o.IsOutsideArea(all), 0) << r.dX << "," << r.dY;
        EXPECT_EQ(o.IsOutsideArea(none), 0) << r.dX << "," << r.dY;
    }
}

TEST_F(ObjectGeometry, OverlapsRectCountsTouchingEdges)
{
    cObject o;
    o.m_dX = 10;
    o.m_dY = 20;
    o.m_dRight = 19;
    o.m_dBottom = 29;
    struct CASE {
        double l, t, r, b;
        int32_t bWant;
    } cases[] = {
        {19, 20, 30, 29, 1},   // shares the right edge
        {19.5, 20, 30, 29, 0},
        {0, 0, 10, 20, 1},     // one corner dot
        {0, 0, 9.9, 20, 0},
        {12, 29, 14, 40, 1},   // shares the bottom edge
        {12, 29.1, 14, 40, 0},
        {12, 0, 14, 19.9, 0},
        {0, 0, 100, 100, 1},   // around it
        {12, 22, 14, 24, 1},   // inside it
        {5, 25, 40, 25, 1},    // a horizontal segment through it
    };
    for (const CASE& c : cases) EXPECT_EQ(o.OverlapsRect(c.l, c.t, c.r, c.b), c.bWant) << c.l << "," << c.t;
}

TEST_F(ObjectGeometry, TouchesBlockLooksAtTheFourCornerCellsOnly)
{
    FillBlockMapEmpty();
    cObject o;
    o.m_nGroup = 3;
    o.m_nWidth = 40;
    o.m_nHeight = 70;
    o.m_dX = 2 * 32 + 10;  // cells 2..3
    o.m_dY = 4 * 32 + 5;   // cells 4..6
    o.ClampX(7);
    o.ClampY(7);
    ASSERT_EQ(o.m_nCellRight, 3);
    ASSERT_EQ(o.m_nCellBottom, 6);
    EXPECT_EQ(o.TouchesBlock(), 0);

    struct CASE {
        int32_t nColumn, nRow;
        int8_t nIgnoreGroup;
        int32_t bWant;
    } cases[] = {
        {2, 4, -1, 1}, {2, 6, -1, 1}, {3, 4, -1, 1}, {3, 6, -1, 1},  // each corner
        {2, 5, -1, 0}, {3, 5, -1, 0},                                // the middle of an edge
        {4, 4, -1, 0}, {1, 6, -1, 0}, {2, 7, -1, 0},                 // next to the box
        {3, 6, 3, 0},                                                // it lets group 3 through
        {3, 6, 2, 1},
    };
    for (const CASE& c : cases) {
        FillBlockMapEmpty();
        cEdBlock& b = BlockAt(c.nColumn, c.nRow);
        b.m_nBlockType = 1;
        b.m_nIgnoreForce = c.nIgnoreGroup;
        EXPECT_EQ(o.TouchesBlock(), c.bWant) << c.nColumn << "," << c.nRow;
        EXPECT_EQ(o.TouchesBlock(99), c.bWant) << c.nColumn << "," << c.nRow;
    }
}

TEST_F(ObjectGeometry, FacingSignIsPlusOneForAnyRightFacing)
{
    cObject o;
    EXPECT_EQ(o.FacingSign(), -1);
    o.m_nFacing = 1;
    EXPECT_EQ(o.FacingSign(), 1);
    o.m_nFacing = 2;
    EXPECT_EQ(o.FacingSign(), 1);
}

TEST_F(ObjectGeometry, ScalingKeepsTheHorizontalCentreInsideTheMap)
{
    cObject o;
    o.m_nBaseWidth = o.m_nWidth = 20;
    o.m_nBaseHeight = o.m_nHeight = 20;
    o.m_dX = 800;
    o.SetScale(3, 1);
    EXPECT_EQ(o.m_dX, 780);  // the centre 810 stays
    EXPECT_EQ(o.m_nWidth, 60);
    EXPECT_EQ(o.m_dRight, 839);
    EXPECT_EQ(o.m_nCellRight, 839 >> 5);

    // Near the map's left edge the wider box is held at the edge.
    cObject p;
    p.m_nBaseWidth = p.m_nWidth = 20;
    p.m_dX = 5;
    p.SetScale(3, 1);
    EXPECT_EQ(p.m_dX, 0);
    EXPECT_EQ(p.m_dRight, 59);
    // And at the right edge: 1890 - 30 leaves the 80-dot box past the map's end (1920).
    cObject q;
    q.m_nBaseWidth = q.m_nWidth = 20;
    q.m_dX = 1890;
    q.SetScale(4, 1);
    EXPECT_EQ(q.m_dX, 1920 - 80);
    // Nothing at all when the scale stays.
    q.m_dX = -7;
    q.KeepCentreOnScale(4, 4);
    EXPECT_EQ(q.m_dX, -7);
}

}  // namespace
