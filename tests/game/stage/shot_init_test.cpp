// Setting shots and swords up: facing, body and hit box, group, scale, velocity, acceleration,
// and the range shortened to what one drawn frame can cover.
#include "tests/game/stage/shot_fixture.h"

#include <cmath>

namespace {

class ShotInit : public ShotFixture {};

TEST_F(ShotInit, FacingFollowsTheSpawnVelocityAndZeroKeepsTheOwners)
{
    struct CASE {
        double vx;
        int32_t nOwnerFacing;
        int32_t nWant;
    };
    const CASE cases[] = {
        {2.5, 0, 1}, {-0.1, 1, 0}, {0.0, 1, 1}, {0.0, 0, 0}, {-0.0, 1, 1},
    };
    for (const CASE& c : cases) {
        Player1().m_nFacing = c.nOwnerFacing;
        const cShot s = Make(Player1(), Params(10), Spawn(1000, 500, c.vx, 3.0, 10));
        EXPECT_EQ(s.m_nFacing, c.nWant) << c.vx << " " << c.nOwnerFacing;
    }
}

TEST_F(ShotInit, BodyAndHitBoxComeFromTheStageAndSitCentredInTheCell)
{
    g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_SHOT][0] = 8;
    g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_SHOT][1] = 6;
    g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_CHARA][0] = 12;
    g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_CHARA][1] = 10;
    g_PlayStage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_SHOT][0] = 20;
    g_PlayStage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_SHOT][1] = 4;
    g_PlayStage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_CHARA][0] = 6;
    g_PlayStage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_CHARA][1] = 14;
    cChara enemy;
    enemy.m_nKind = 1;
    enemy.m_nId = 44;
    enemy.m_nInputIndex = 3;
    struct CASE {
        cCharaBase* lpOwner;
        int8_t nScale;
        int32_t w, h, picX, picY;
        // The picture cell and the hit rectangle on the stage, the position at (1000, 500).
        int32_t cellLeft, cellTop, hitLeft, hitTop, hitRight, hitBottom;
    };
    const CASE cases[] = {
        // Player shots: body 8 x 6 from (1000, 500), cell from (996, 495), hit 12 x 10 two and
        // three dots into the cell.
        {&Player1(), 1, 8, 6, 4, 5, 996, 495, 998, 498, 1009, 507},
        // Character shots: body 20 x 4, cell from (1002, 494), hit 6 x 14 inside it.
        {&enemy, 1, 20, 4, -2, 6, 1002, 494, 1007, 495, 1012, 508},
        // Twice the size: body 16 x 12, cell 32 x 32 from (992, 490), hit 24 x 20 inside it.
        {&Player1(), 2, 16, 12, 8, 10, 992, 490, 996, 496, 1019, 515},
    };
    for (const CASE& c : cases) {
        cEdShot p = Params(10);
        p.m_nScale = c.nScale;
        const cShot s = Make(*c.lpOwner, p, Spawn(1000, 500, -1, 0, 10));
        SCOPED_TRACE(c.w);
        EXPECT_EQ(s.m_bIsShot, 1);
        EXPECT_EQ(s.m_nOwnerId, c.lpOwner->m_nId);
        EXPECT_EQ(s.m_nKind, c.lpOwner->m_nKind);
        EXPECT_EQ(s.m_nInputIndex, c.lpOwner->m_nInputIndex);
        EXPECT_EQ(s.m_nWidth, c.w);
        EXPECT_EQ(s.m_nHeight, c.h);
        EXPECT_EQ(s.m_nPicOffsetX, c.picX);
        EXPECT_EQ(s.m_nPicOffsetY, c.picY);
        EXPECT_EQ(s.m_nDrawWidth, 16 * c.nScale);
        EXPECT_EQ(s.m_nDrawHeight, 16 * c.nScale);
        EXPECT_EQ(s.m_dX, 1000);
        EXPECT_EQ(s.m_dY, 500);
        EXPECT_EQ(s.m_dX - s.m_nPicOffsetX, c.cellLeft);
        EXPECT_EQ(s.m_dY - s.m_nPicOffsetY, c.cellTop);
        EXPECT_EQ(s.m_HitRect.Rect.dLeft, c.hitLeft);
        EXPECT_EQ(s.m_HitRect.Rect.dTop, c.hitTop);
        EXPECT_EQ(s.m_HitRect.Rect.dRight, c.hitRight);
        EXPECT_EQ(s.m_HitRect.Rect.dBottom, c.hitBottom);
        EXPECT_EQ(s.m_nLifeSteps, LIFE_FOREVER);
        EXPECT_EQ(s.m_bNoGravity, 1);
    }
}

TEST_F(ShotInit, ScaleZeroBecomesOneInTheCommandsOwnRecord)
{
    cEdShot source = Params(10);
    source.m_nScale = 0;
    cShot s;
    s.Init(7, Player1(), 11, source, Spawn(1000, 500, 1, 0, 1));
    EXPECT_EQ(source.m_nScale, 1);
    EXPECT_EQ(s.m_Params.m_nScale, 1);
    EXPECT_EQ(s.m_nId, 7);
    EXPECT_EQ(s.m_nWidth, 16);
}

TEST_F(ShotInit, AShotGrowingLaterKeepsItsCentre)
{
    cShot s = Make(Player1(), Params(10), Spawn(1000, 500, 1, 0, 1));
    s.SetScale(3, 1);  // 16 x 16 becomes 48 x 48
    EXPECT_EQ(s.m_dX, 984);
    EXPECT_EQ(s.m_dY, 484);
    EXPECT_EQ(s.m_dBottom, 531);
    s.SetScale(1, 3);
    EXPECT_EQ(s.m_dX, 1000);
    EXPECT_EQ(s.m_dY, 500);
}

TEST_F(ShotInit, SameGroupTakesTheOwnersGroupAndLeavesTheOwnerAlone)
{
    cPlayer& owner = Player1();
    owner.m_nGroup = 5;
    owner.m_Entry.m_nGroup = 6;  // the entry's group may differ from the one the owner fights for
    for (int8_t bSame : {0, 1}) {
        cEdShot p = Params(10);
        p.m_bUserFaction = bSame;
        p.m_nFaction = 2;
        const cShot s = Make(owner, p, Spawn(1000, 500, 1, 0, 1));
        EXPECT_EQ(s.m_nGroup, bSame ? 5 : 2);
        EXPECT_EQ(owner.m_nGroup, 5);
        EXPECT_EQ(owner.m_Entry.m_nGroup, 6);
    }
}

TEST_F(ShotInit, VelocityAndAccelerationPerStep)
{
    SetSubSteps(2, 0.4);
    cEdShot p = Params(50);
    p.m_bAccel = 1;
    p.m_nAccel = 30;
    p.m_nAccelPerClone = 10;
    SPAWNPARAMS sp = Spawn(1000, 500, 3, -4, 5);
    sp.nCloneIndex = 2;
    const cShot s = Make(Player1(), p, sp);
    EXPECT_EQ(s.m_nCloneIndex, 2);
    EXPECT_DOUBLE_EQ(s.m_dOwnVx, 1.5);
    EXPECT_DOUBLE_EQ(s.m_dOwnVy, -2);
    EXPECT_EQ(s.m_bAccelOn, 1);
    // (30 + 10 x 2) x 0.1 / 2 = 2.5 along (0.6, -0.8), per second: / 2 / 60.
    EXPECT_DOUBLE_EQ(s.m_dAccel, 2.5);
    EXPECT_DOUBLE_EQ(s.m_dInertiaX, 1.5 / 120);
    EXPECT_DOUBLE_EQ(s.m_dInertiaY, -2.0 / 120);
    EXPECT_EQ(s.m_dVx, 0);
    EXPECT_EQ(s.m_dVy, 0);
}

TEST_F(ShotInit, ARangeTooShortForOneFrameSlowsTheShotToCoverItInNSteps)
{
    SetSubSteps(2, 0.4);
    cEdShot p = Params(200);
    p.m_bRange = 1;
    SPAWNPARAMS sp = Spawn(1000, 500, -12, 16, 20);
    sp.nRange = 2;  // 32 dots less the width 16: 16 dots, where 20 dots a frame would go
    cShot* s = Fire(Player1(), p, sp);
    EXPECT_EQ(s->m_nRangeSteps, 2);
    EXPECT_DOUBLE_EQ(std::fabs(s->m_dOwnVx) + std::fabs(s->m_dOwnVy), 8);
    EXPECT_DOUBLE_EQ(s->m_dOwnVy / s->m_dOwnVx, -16.0 / 12);
    Steps(2);
    ASSERT_EQ(scene.m_lShots.size(), 1u);
    EXPECT_NEAR(std::fabs(s->m_dX - 1000) + std::fabs(s->m_dY - 500), 16, 1e-9);
    Steps(1);
    EXPECT_TRUE(scene.m_lShots.empty());
    EXPECT_TRUE(scene.m_vShotGroups[1].empty());
}

TEST_F(ShotInit, RangeStepsFromTheDistanceAndTheSpeed)
{
    struct CASE {
        int32_t n;
        int16_t nSpeed;  // 0.1 dot per frame
        int32_t nRange;  // hbl
        int32_t nWant;
    };
    const CASE cases[] = {
        {1, 20, 3, 16},   // 48 - 16 = 32 dots at 2 a step
        {4, 20, 3, 64},   // at 0.5 a step
        {1, 30, 3, 10},   // 32 / 3 truncated
        {3, 0, 5, 3},     // no speed: one drawn frame
        {1, 20, 1, 1},    // no distance left: one frame
        {1, 400, 1, 1},   // no distance, faster than the width per frame: width / speed, held to N
    };
    for (const CASE& c : cases) {
        SetSubSteps(c.n, 0.4);
        cEdShot p = Params(c.nSpeed);
        p.m_bRange = 1;
        SPAWNPARAMS sp = Spawn(1000, 500, -c.nSpeed * 0.1, 0, c.nSpeed * 0.1);
        sp.nRange = c.nRange;
        const cShot s = Make(Player1(), p, sp);
        EXPECT_EQ(s.m_nRangeSteps, c.nWant) << c.n << " " << c.nSpeed << " " << c.nRange;
    }
}

TEST_F(ShotInit, SwordTakesTheSizeOfItsFirstFrame)
{
    SetSwordType({SwordFrame(SWORD_FRONT, 20, 10), SwordFrame(SWORD_UP, 40, 8)});
    SPAWNPARAMS sp;
    sp.nWidth = 20;
    sp.nHeight = 10;
    const cShot s = Make(Player1(), Params(), sp, 12);
    EXPECT_EQ(s.m_bIsShot, 0);
    EXPECT_EQ(s.m_nWidth, 20);
    EXPECT_EQ(s.m_nHeight, 10);
    EXPECT_EQ(s.m_nPicOffsetX, 0);
    EXPECT_EQ(s.m_nPicOffsetY, 0);
    EXPECT_EQ(s.m_HitRect.nWidth, 20);
    EXPECT_EQ(s.m_HitRect.nHeight, 10);
    EXPECT_EQ(s.m_HitRect.nOffsetX, 0);
    EXPECT_EQ(s.m_Anim.m_nAnimation, 0);
    const cShot shot = Make(Player1(), Params(), Spawn(1000, 500, 1, 0, 1));
    EXPECT_EQ(shot.m_Anim.m_nAnimation, 1);
}

}  // namespace
