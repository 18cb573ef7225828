// The player held inside the view while the view scrolls by itself or the player flies: which
// positions are put back, where to, with which contact flag, and when the bottom edge kills.
#include "tests/game/stage/block_fixture.h"

namespace {

class ViewLimits : public BlockFixture {
protected:
    // Player 1 with a 24 x 24 box inside a 32 x 32 picture (offset 4, 8), walking or flying.
    cPlayer& ViewPlayer(double x, double y, int32_t nFlying)
    {
        cPlayer& p = MakePlayer(x, y, 24, 24);
        SetFlying(p, nFlying);
        p.m_nPicOffsetX = 4;
        p.m_nPicOffsetY = 8;
        p.m_nDrawWidth = 32;
        p.m_nDrawHeight = 32;
        return p;
    }
};

TEST_F(ViewLimits, HorizontallyTheBoxStaysInsideTheView)
{
    struct CASE {
        const char* lpName;
        int32_t bAuto;
        int32_t nFlying;
        double x;
        int32_t bLeft;
        int32_t bRight;
        double dExpectX;
    } cases[] = {
        // The view at 400.5 scrolling by itself: whole dots of both are compared.
        {"on the view's left edge", 1, 0, 400.2, 0, 0, 400.2},
        {"one dot left of it", 1, 0, 399.9, 1, 0, 400.5},
        {"far left of it", 1, 0, 100.0, 1, 0, 400.5},
        {"right edge one dot short of the view's last", 1, 0, 1015.0, 0, 0, 1015.0},
        {"right edge on the view's last dot", 1, 0, 1016.0, 0, 1, 1015.5},
        {"right of the view", 1, 0, 1200.0, 0, 1, 1015.5},
        {"flying, the view scrolling", 1, 2, 399.9, 1, 0, 400.5},
        // The view held still: the difference is cut, so a fraction left of the edge is inside.
        {"walking, the view held", 0, 0, 100.0, 0, 0, 100.0},
        {"flying, a fraction left of the held view", 0, 2, 399.9, 0, 0, 399.9},
        {"flying, a dot left of the held view", 0, 2, 399.0, 1, 0, 400.5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_ScrollX.m_bAutoOn = c.bAuto;
        scene.m_ScrollX.m_dPos = 400.5;
        cPlayer& p = ViewPlayer(c.x, 640, c.nFlying);
        scene.KeepInViewX(p);
        EXPECT_EQ(p.m_bContactLeft, c.bLeft);
        EXPECT_EQ(p.m_bContactRight, c.bRight);
        EXPECT_DOUBLE_EQ(p.m_dX, c.dExpectX);
        EXPECT_DOUBLE_EQ(p.m_dRight, c.dExpectX + 23) << "the box follows";
        EXPECT_EQ(p.m_bContactUp + p.m_bContactDown, 0);
    }
}

// The same vertically; a walking player put back at the bottom edge has been pushed off the view
// and dies (2), a flying one is only held.
TEST_F(ViewLimits, VerticallyTheBottomEdgeKillsAWalkingPlayer)
{
    struct CASE {
        const char* lpName;
        int32_t bAuto;
        int32_t nFlying;
        double y;
        int32_t nResult;
        int32_t bUp;
        int32_t bDown;
        double dExpectY;
    } cases[] = {
        {"on the view's top edge", 1, 0, 500.0, 0, 0, 0, 500.0},
        {"above it", 1, 0, 499.5, 0, 1, 0, 500.0},
        {"bottom one dot short of the view's last", 1, 0, 955.0, 0, 0, 0, 955.0},
        {"bottom on the view's last dot, walking", 1, 0, 956.0, 2, 0, 1, 955.0},
        {"bottom on the view's last dot, flying", 1, 2, 956.0, 0, 0, 1, 955.0},
        {"walking, the view held", 0, 0, 1100.0, 0, 0, 0, 1100.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_ScrollY.m_bAutoOn = c.bAuto;
        scene.m_ScrollY.m_dPos = 500.0;
        cPlayer& p = ViewPlayer(700, c.y, c.nFlying);
        EXPECT_EQ(scene.KeepInViewY(p), c.nResult);
        EXPECT_EQ(p.m_bContactUp, c.bUp);
        EXPECT_EQ(p.m_bContactDown, c.bDown);
        EXPECT_DOUBLE_EQ(p.m_dY, c.dExpectY);
        EXPECT_DOUBLE_EQ(p.m_dBottom, c.dExpectY + 23);
        EXPECT_EQ(p.m_bContactLeft + p.m_bContactRight, 0);
    }
}

}  // namespace
