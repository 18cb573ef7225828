// A shot's steps in the shot list: speed per drawn frame at any N, lifetime, range with and
// without keeping the shot at its end, the auto-scroll it rides, the erase area and the blocks.
#include "tests/game/stage/shot_fixture.h"

namespace {

class ShotStep : public ShotFixture {};

TEST_F(ShotStep, SpeedTwentyMovesTwoDotsPerDrawnFrameAtAnyN)
{
    for (int32_t n : {1, 4}) {
        SetSubSteps(n, 0.4);
        scene.m_lShots.clear();
        scene.m_vShotGroups[1].clear();
        cShot* s = Fire(Player1(), Params(20), Spawn(1000, 500, -2, 0, 2));
        Steps(n);
        EXPECT_DOUBLE_EQ(s->m_dX, 998) << n;
        Steps(n);
        EXPECT_DOUBLE_EQ(s->m_dX, 996) << n;
        EXPECT_EQ(s->m_dY, 500);
        EXPECT_EQ(s->m_nFacing, 0);
    }
}

TEST_F(ShotStep, LifetimeEndsTheShotOnTheStepAfterItsTime)
{
    for (int32_t n : {1, 3}) {
        SetSubSteps(n, 0.4);
        cEdShot p = Params(0);
        p.m_bLifetime = 1;
        SPAWNPARAMS sp = Spawn(1000, 500, 0, 0, 0);
        sp.nLifetime = 10;  // one second
        Fire(Player1(), p, sp);
        Steps(60 * n);
        EXPECT_EQ(scene.m_lShots.size(), 1u) << n;
        Steps(1);
        EXPECT_TRUE(scene.m_lShots.empty()) << n;
        EXPECT_TRUE(scene.m_vShotGroups[1].empty());
    }
}

TEST_F(ShotStep, ARangeWithoutSpeedLastsOneDrawnFrameUnlessKeptAtItsEnd)
{
    for (int32_t n : {1, 3}) {
        for (int8_t bKeep : {0, 1}) {
            SetSubSteps(n, 0.4);
            scene.m_lShots.clear();
            scene.m_vShotGroups[1].clear();
            cEdShot p = Params(0);
            p.m_bRange = 1;
            p.m_bNoVanishAtEnd = bKeep;
            SPAWNPARAMS sp = Spawn(1000, 500, 0, 0, 0);
            sp.nRange = 5;
            Fire(Player1(), p, sp);
            Steps(n);
            EXPECT_EQ(scene.m_lShots.size(), 1u);
            Steps(1);
            EXPECT_EQ(scene.m_lShots.size(), bKeep ? 1u : 0u) << n;
            Steps(10 * n);
            EXPECT_EQ(scene.m_lShots.size(), bKeep ? 1u : 0u) << n;
        }
    }
}

TEST_F(ShotStep, AtTheEndOfItsRangeAKeptShotStopsAndRidesTheAutoScroll)
{
    struct CASE {
        const char* lpWhat;
        int8_t bSync;
        int32_t bAxisAtLimit;
        double x1, x2, x3;
    };
    // Two dots a step for one step (a range of one half block), then the auto-scroll of 1.5 a
    // step alone.
    const CASE cases[] = {
        {"riding", 1, 0, 1003.5, 1005, 1006.5},
        {"axis held", 1, 1, 1002, 1004, 1004},
        {"not synced", 0, 0, 1002, 1002, 1002},
    };
    for (const CASE& c : cases) {
        scene.m_lShots.clear();
        scene.m_vShotGroups[1].clear();
        scene.m_ScrollX.m_dAutoSpeed = 1.5;
        scene.m_ScrollX.m_bClamped = c.bAxisAtLimit;
        cEdShot p = Params(20, 9);  // falls after 40 hbl: not within these steps
        p.m_nMoveParam[0] = 40;
        p.m_bRange = 1;
        p.m_bNoVanishAtEnd = 1;
        p.m_bScrollSync = c.bSync;
        SPAWNPARAMS sp = Spawn(1000, 500, 2, 0, 2);
        sp.nRange = 1;
        cShot* s = Fire(Player1(), p, sp);
        const double want[3] = {c.x1, c.x2, c.x3};
        for (double x : want) {
            Steps(1);
            EXPECT_DOUBLE_EQ(s->m_dX, x) << c.lpWhat;
        }
        EXPECT_EQ(s->m_dOwnVx, 0);
        EXPECT_EQ(s->m_Params.m_nMoveType, 0);
        EXPECT_EQ(s->m_bNoGravity, 1);
        EXPECT_EQ(s->m_dY, 500);
    }
}

TEST_F(ShotStep, TheEraseAreaIsLookedAtInTheFirstStepOfAFrameAndNeverForASword)
{
    SetSubSteps(2, 0.4);
    SetSwordType({SwordFrame(SWORD_FRONT, 20, 10, 50)});
    // At the map's left edge a shot is out whatever its area says.
    cShot* lpShot = Fire(Player1(), Params(0), Spawn(0, 500, 0, 0, 0));
    scene.m_nSubStepIndex = 2;
    StepShots();
    EXPECT_EQ(scene.m_lShots.size(), 1u);
    scene.m_nSubStepIndex = 1;
    StepShots();
    EXPECT_TRUE(scene.m_lShots.empty());
    EXPECT_TRUE(scene.m_vShotGroups[1].empty());
    (void)lpShot;

    // A sword held against the same edge by its owner stays.
    MakePlayer(10, 500);
    Player1().m_nDrawWidth = Player1().m_nDrawHeight = 32;
    SPAWNPARAMS sp;
    sp.nWidth = 20;
    sp.nHeight = 10;
    cShot* lpSword = Fire(Player1(), Params(), sp, 12);
    scene.m_nSubStepIndex = 1;
    StepShots();
    ASSERT_EQ(scene.m_lShots.size(), 1u);
    EXPECT_EQ(lpSword->m_dX, 0);
}

TEST_F(ShotStep, AShotTallerThanTheMapIsHeldTwiceOnItsVerticalStep)
{
    // A map 40 dots high. A 64-dot shot held to one edge is beyond the other, and the second hold
    // puts it there; a shot that fits is held once.
    scene.m_ScrollY.m_nExtent = 40;
    const struct {
        int32_t nHeight;
        double dY, dHeld;
    } cases[] = {
        {64, 10, 0},     // 11: past the bottom, to 40 - 64 = -24, then back to the top
        {64, -5, -24},   // -4: above the top, to 0, then to the bottom edge
        {64, -24, -24},  // -23: to 0, then back to -24
        {8, 35, 32},     // 36: past the bottom, to 32, and there it stays
        {8, 10, 11},     // inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dY);
        cShot s = Make(Player1(), Params(0), Spawn(100, 0, 0, 0, 0));
        s.m_nHeight = c.nHeight;
        s.m_dY = c.dY;
        s.m_dVy = 1;
        s.m_dInertiaY = 0;
        s.MoveY();
        EXPECT_EQ(s.m_dY, c.dHeld);
        EXPECT_EQ(s.m_dBottom, c.dHeld + c.nHeight - 1);
        EXPECT_EQ(s.m_nCellTop, static_cast<int32_t>(c.dHeld) >> 5);
    }
}

TEST_F(ShotStep, AShotLeavesOnTheBlockItFliesInto)
{
    Put(32, 15, Block(1));  // dots 1024 .. 1055, 480 .. 511
    for (int8_t bPierce : {0, 1}) {
        scene.m_lShots.clear();
        scene.m_vShotGroups[1].clear();
        cEdShot p = Params(40);
        p.m_bPassBlocks = bPierce;
        Fire(Player1(), p, Spawn(1000, 490, 4, 0, 4));
        Steps(2);  // right edge at 1023
        EXPECT_EQ(scene.m_lShots.size(), 1u);
        Steps(1);
        EXPECT_EQ(scene.m_lShots.size(), bPierce ? 1u : 0u);
    }
}

TEST_F(ShotStep, ShotsGoOnInListOrderAndLeaveFromTheMiddle)
{
    cEdShot life = Params(0);
    life.m_bLifetime = 1;
    SPAWNPARAMS brief = Spawn(1000, 500, 1, 0, 1);
    brief.nLifetime = 0;
    Fire(Player1(), Params(10), Spawn(900, 500, 1, 0, 1));
    Fire(Player1(), life, brief);
    cEdShot other = Params(10);
    other.m_nFaction = 4;
    Fire(Player1(), other, Spawn(800, 500, -1, 0, 1));
    Steps(1);
    ASSERT_EQ(scene.m_lShots.size(), 2u);
    EXPECT_EQ(scene.m_lShots.front().m_dX, 901);
    EXPECT_EQ(scene.m_lShots.back().m_dX, 799);
    ASSERT_EQ(scene.m_vShotGroups[1].size(), 1u);
    EXPECT_EQ(scene.m_vShotGroups[1].front(), &scene.m_lShots.front());
    ASSERT_EQ(scene.m_vShotGroups[4].size(), 1u);
    EXPECT_EQ(scene.m_vShotGroups[4].front(), &scene.m_lShots.back());
}

}  // namespace
