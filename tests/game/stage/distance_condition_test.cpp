// The distance condition "距離条件" of a character against player 1: the ranges on one axis
// around the character's picture by its facing, the circle around its box centre, and "以内" or
// "外".
#include "game/stage/object/conditions.h"
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

namespace {

class DistanceCondition : public StageFixture {
protected:
    DistanceCondition()
    {
        // The view at (100, 50) of the map. The character's picture is 32 x 32 at screen (300, 200)
        // (its box at map (400, 250)): centre 316 on x, 216 on y.
        scene.m_ScrollX.m_dPos = 100.75;
        scene.m_ScrollY.m_dPos = 50.5;
        chara.m_dX = 400.5;
        chara.m_dY = 250;
        chara.m_nWidth = chara.m_nHeight = 32;
        chara.m_nDrawWidth = chara.m_nDrawHeight = 32;
        // A screen rectangle left from elsewhere: the test must compute its own.
        chara.m_nScreenLeft = chara.m_nScreenTop = -1000;
    }

    // Player 1's picture on screen as last computed: [left, right] x [top, bottom], with the
    // inset (its picture offset) taken off both ends of the axis tested.
    void PlacePlayer1(int32_t nLeft, int32_t nRight, int32_t nTop, int32_t nBottom, int32_t nInset)
    {
        cPlayer& p = Player1();
        p.m_nScreenLeft = nLeft;
        p.m_nScreenRight = nRight;
        p.m_nScreenTop = nTop;
        p.m_nScreenBottom = nBottom;
        p.m_nPicOffsetX = p.m_nPicOffsetY = nInset;
    }

    static cEdCondition Distance(int8_t nRange, int32_t nHbl, int8_t nCompare)
    {
        cEdCondition c;
        c.m_nKind = COND_DISTANCE;
        c.m_nDirection = nRange;
        c.m_nValue = nHbl;
        c.m_nCompare = nCompare;
        return c;
    }

    cChara chara;
};

enum { SIDES = 0, FRONT = 1, BACK = 2, VERTICAL = 3, FRONT_Y = 4, BACK_Y = 5, CIRCLE = 6 };
enum { LEFT = 0, RIGHT = 1 };

TEST_F(DistanceCondition, RangesOnOneAxisByFacing)
{
    // r = 2 hbl = 32 dots. The picture spans 300..332 around its centre 316 (x) and 200..232
    // around 216 (y); a range reaches r beyond it on the sides the kind names and stops at the
    // centre on the others.
    struct CASE {
        const char* lpWhat;
        int8_t nRange;
        int32_t nFacing;
        int32_t nLeft, nRight, nTop, nBottom, nInset;
        int32_t nHbl;
        bool bInside;
    } cases[] = {
        {"sides: right end of the range", SIDES, LEFT, 364, 395, 0, 10, 0, 2, true},
        {"sides: beyond the right end", SIDES, LEFT, 365, 396, 0, 10, 0, 2, false},
        {"sides: left end", SIDES, RIGHT, 236, 268, 0, 10, 0, 2, true},
        {"sides: beyond the left end", SIDES, RIGHT, 236, 267, 0, 10, 0, 2, false},
        {"sides: the inset counts", SIDES, LEFT, 360, 395, 0, 10, 5, 2, false},
        {"sides: no range is the picture", SIDES, LEFT, 332, 363, 0, 10, 0, 0, true},
        {"sides: no range, one dot past", SIDES, LEFT, 333, 363, 0, 10, 0, 0, false},
        {"sides: the other axis does not count", SIDES, LEFT, 340, 350, 900, 950, 0, 2, true},
        // The front of a character facing right ends at the picture's centre behind it: a player
        // whose inset picture ends left of 316 is out, however close.
        {"front, facing right: inset picture ends at 315", FRONT, RIGHT, 290, 321, 0, 10, 6, 40, false},
        {"front, facing right: inset picture ends at 317", FRONT, RIGHT, 290, 321, 0, 10, 4, 2, true},
        {"front, facing right: ahead", FRONT, RIGHT, 364, 380, 0, 10, 0, 2, true},
        {"front, facing right: too far ahead", FRONT, RIGHT, 365, 380, 0, 10, 0, 2, false},
        {"front, facing left: behind", FRONT, LEFT, 340, 380, 0, 10, 0, 2, false},
        {"front, facing left: ahead", FRONT, LEFT, 268, 299, 0, 10, 0, 2, true},
        {"back, facing right: behind", BACK, RIGHT, 268, 299, 0, 10, 0, 2, true},
        {"back, facing right: ahead", BACK, RIGHT, 340, 360, 0, 10, 0, 2, false},
        {"back, facing left: behind", BACK, LEFT, 340, 364, 0, 10, 0, 2, true},
        {"back, facing left: ahead", BACK, LEFT, 250, 299, 0, 10, 0, 2, false},
        {"vertical: above", VERTICAL, LEFT, 0, 10, 150, 168, 0, 2, true},
        {"vertical: too far above", VERTICAL, LEFT, 0, 10, 150, 167, 0, 2, false},
        {"vertical: below", VERTICAL, RIGHT, 0, 10, 264, 300, 0, 2, true},
        {"front Y, facing right: below", FRONT_Y, RIGHT, 0, 10, 240, 260, 0, 2, true},
        {"front Y, facing right: above", FRONT_Y, RIGHT, 0, 10, 170, 210, 0, 2, false},
        {"front Y, facing left: above", FRONT_Y, LEFT, 0, 10, 170, 210, 0, 2, true},
        {"back Y, facing right: above", BACK_Y, RIGHT, 0, 10, 170, 210, 0, 2, true},
        {"back Y, facing left: above", BACK_Y, LEFT, 0, 10, 170, 210, 0, 2, false},
        {"back Y, facing left: below, the inset counts", BACK_Y, LEFT, 0, 10, 240, 270, 25, 2, false},
        {"back Y, facing left: below", BACK_Y, LEFT, 0, 10, 240, 270, 10, 2, true},
    };
    for (const CASE& c : cases) {
        chara.m_nFacing = c.nFacing;
        PlacePlayer1(c.nLeft, c.nRight, c.nTop, c.nBottom, c.nInset);
        EXPECT_EQ(chara.TestDistanceCondition(Distance(c.nRange, c.nHbl, 0)), c.bInside) << c.lpWhat << " (以内)";
        EXPECT_EQ(chara.TestDistanceCondition(Distance(c.nRange, c.nHbl, 1)), !c.bInside) << c.lpWhat << " (外)";
        EXPECT_FALSE(chara.TestDistanceCondition(Distance(c.nRange, c.nHbl, 2))) << c.lpWhat;
        EXPECT_EQ(chara.m_nScreenLeft, 300) << c.lpWhat;
        EXPECT_EQ(chara.m_nScreenTop, 200) << c.lpWhat;
    }
}

TEST_F(DistanceCondition, ACircleAroundTheBoxCentre)
{
    // The character's box centre is (416.5, 266) on the map; player 1's box is 20 x 40.
    struct CASE {
        double dx, dy;
        bool bInside;
    } cases[] = {
        {32, 0, true},       // on the circle
        {32.01, 0, false},
        {0, -32, true},
        {-22.6, 22.6, true},   // 31.96 away
        {-22.7, 22.7, false},  // 32.10 away: a square of side 2r would hold it
        {0, 0, true},
    };
    cPlayer& p = Player1();
    p.m_nWidth = 20;
    p.m_nHeight = 40;
    // Player 1's screen rectangle is far away: the circle does not look at it.
    PlacePlayer1(-500, -400, -500, -400, 0);
    for (const CASE& c : cases) {
        p.m_dX = 416.5 + c.dx - 10;
        p.m_dY = 266 + c.dy - 20;
        EXPECT_EQ(chara.TestDistanceCondition(Distance(CIRCLE, 2, 0)), c.bInside) << c.dx << "," << c.dy;
        EXPECT_EQ(chara.TestDistanceCondition(Distance(CIRCLE, 2, 1)), !c.bInside) << c.dx << "," << c.dy;
    }
}

TEST_F(DistanceCondition, OtherRangesAreOutsideAndItIsConditionKind7)
{
    PlacePlayer1(300, 331, 200, 231, 0);
    Player1().m_dX = chara.m_dX;
    Player1().m_dY = chara.m_dY;
    Player1().m_nWidth = Player1().m_nHeight = 32;
    for (int8_t nRange : {int8_t(7), int8_t(-1), int8_t(50)}) {
        EXPECT_FALSE(chara.TestDistanceCondition(Distance(nRange, 40, 0))) << int(nRange);
        EXPECT_TRUE(chara.TestDistanceCondition(Distance(nRange, 40, 1))) << int(nRange);
    }
    // Through the condition list of a flow or a character.
    EXPECT_EQ(TestCondition(Distance(SIDES, 1, 0), &chara), 1);
    EXPECT_EQ(TestCondition(Distance(SIDES, 1, 1), &chara), 0);
    EXPECT_EQ(TestCondition(Distance(CIRCLE, 0, 0), &chara), 1);
}

}  // namespace
