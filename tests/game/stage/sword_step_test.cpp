// A sword beside its owner: where each kind of frame puts it with its offsets and flips, its
// frames in time, and its end.
#include "tests/game/stage/shot_fixture.h"

namespace {

// Steps single sword shots through SwordStep() and checks their position, size, facing, current
// frame and return value, where 0 means the sword goes on and 1 that it has ended. Each test loads
// sword type 0 with SetSwordType(), builds the shot with Sword() and only then steps it. The
// constructor fixes the owner and the scroll, on which the expected positions rest.
class SwordStep : public ShotFixture {
protected:
    SwordStep()
    {
        // The owner's picture: 32 x 32 at stage (1000, 500); the view scrolled by a fraction.
        MakePlayer(1000, 500);
        Player1().m_nDrawWidth = Player1().m_nDrawHeight = 32;
        // The two fractions differ, so a position worked out with the wrong axis shows up.
        scene.m_ScrollX.m_dPos = 320.5;
        scene.m_ScrollY.m_dPos = 320.25;
    }
    cShot Sword(int8_t nScale = 1)
    {
        cEdShot p = Params();
        p.m_nScale = nScale;
        SPAWNPARAMS sp;
        // Reads the first frame of type 0, so SetSwordType() must come before; the size goes in
        // unscaled.
        sp.nWidth = g_EdDatabase.m_vSwordType[0].m_vPos[0].m_nWidth;
        sp.nHeight = g_EdDatabase.m_vSwordType[0].m_vPos[0].m_nHeight;
        return Make(Player1(), p, sp, 12);
    }
};

TEST_F(SwordStep, ItStandsWhereItsFrameSaysWithOffsetsAndFlips)
{
    // Owner on screen from (680, 180): L = 1000.5, R = 1031.5, T = 500.25, B = 531.25.
    struct CASE {
        const char* lpWhat;
        int32_t nDirection, nOwnerFacing, ox, oy, bMirrorX, bMirrorY;
        int8_t nScale;
        double x, y;
        int32_t nFacing;
    };
    // In front, facing left: x = L - 20 = 980.5, y = T + 16 - 5 = 511.25; facing right, x = R + 1
    // = 1032.5. Offsets grow with the scale: x = L - 40 + 6 = 966.5. Flips count only when the
    // owner faces right, so the left row with both set still moves by +3, +2.
    const CASE cases[] = {
        {"front, left", SWORD_FRONT, 0, 0, 0, 0, 0, 1, 980.5, 511.25, 0},
        {"front, right", SWORD_FRONT, 1, 0, 0, 0, 0, 1, 1032.5, 511.25, 1},
        {"back, left", SWORD_BACK, 0, 0, 0, 0, 0, 1, 1032.5, 511.25, 1},
        {"back, right", SWORD_BACK, 1, 0, 0, 0, 0, 1, 980.5, 511.25, 0},
        {"above", SWORD_UP, 0, 0, 0, 0, 0, 1, 1006.5, 490.25, 0},
        {"below", SWORD_DOWN, 1, 0, 0, 0, 0, 1, 1006.5, 532.25, 1},
        {"offsets, left", SWORD_FRONT, 0, 3, 2, 1, 1, 1, 983.5, 513.25, 0},
        {"offsets, right, x flipped", SWORD_FRONT, 1, 3, 2, 1, 0, 1, 1029.5, 513.25, 1},
        {"offsets, right, y flipped", SWORD_FRONT, 1, 3, 2, 0, 1, 1, 1035.5, 509.25, 1},
        {"twice the size", SWORD_FRONT, 0, 3, 2, 0, 0, 2, 966.5, 510.25, 0},
    };
    for (const CASE& c : cases) {
        SetSwordType({SwordFrame(c.nDirection, 20, 10, 5, c.ox, c.oy, c.bMirrorX, c.bMirrorY)});
        Player1().m_nFacing = c.nOwnerFacing;
        cShot s = Sword(c.nScale);
        EXPECT_EQ(s.SwordStep(), 0) << c.lpWhat;
        EXPECT_DOUBLE_EQ(s.m_dX, c.x) << c.lpWhat;
        EXPECT_DOUBLE_EQ(s.m_dY, c.y) << c.lpWhat;
        EXPECT_EQ(s.m_nFacing, c.nFacing) << c.lpWhat;
        EXPECT_EQ(s.m_nWidth, 20 * c.nScale);
        EXPECT_EQ(s.m_nDrawHeight, 10 * c.nScale);
        EXPECT_EQ(s.m_HitRect.nWidth, 20 * c.nScale);
        // The hit rectangle is in whole dots: 980.5 gives 980.
        EXPECT_EQ(s.m_HitRect.Rect.dLeft, static_cast<int32_t>(c.x));
    }
}

TEST_F(SwordStep, FramesLastTheirTimeAndTheSwordEndsAfterTheLast)
{
    for (int32_t n : {1, 2}) {
        SetSubSteps(n, 0.4);
        SetSwordType({SwordFrame(SWORD_FRONT, 20, 10, 1), SwordFrame(SWORD_UP, 8, 30, 1)});
        cShot s = Sword();
        // 1/10 s = 6 N steps: the next frame follows once that many have passed.
        int32_t nSteps = 0;
        int32_t nResult = 0;
        // The limit stops a sword that never ends; the longest expected run is 26 steps.
        while (nResult == 0 && nSteps < 100) {
            nResult = s.SwordStep();
            nSteps++;
            if (nSteps == 6 * n + 1) {
                EXPECT_EQ(s.m_nSwordFrame, 1) << n;
            } else if (nSteps == 6 * n) {
                EXPECT_EQ(s.m_nSwordFrame, 0) << n;
                EXPECT_EQ(s.m_nWidth, 20);
            } else if (nSteps == 6 * n + 2) {
                EXPECT_EQ(s.m_nWidth, 8);  // the second frame's size from its first step on
                EXPECT_EQ(s.m_nHeight, 30);
            }
        }
        // Each frame takes one step more than its 6 N, the one that moves on: 14 in all for N = 1.
        EXPECT_EQ(nSteps, 2 * (6 * n + 1)) << n;
    }
}

TEST_F(SwordStep, ItEndsWhenItsOwnerIsGone)
{
    // A long frame, so that the second step can end the sword only through the owner.
    SetSwordType({SwordFrame(SWORD_FRONT, 20, 10, 50)});
    cShot s = Sword();
    EXPECT_EQ(s.SwordStep(), 0);
    s.m_nOwnerId = 999;
    EXPECT_EQ(s.SwordStep(), 1);
}

}  // namespace
