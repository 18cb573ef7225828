// Invincibility after a hit: the general count and the per-attacker entries, their lengths from
// the stage's times for players and for the other characters at N sub-steps, and their count down.
#include "game/stage/chara/chara_base.h"
#include "tests/game/stage/damage_fixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class Invincibility : public DamageFixture {
protected:
    Invincibility()
    {
        g_PlayStage.m_nPlayerGuardAny = 3;
        g_PlayStage.m_nPlayerGuardSame = 10;
        g_PlayStage.m_nEnemyGuardAny = 2;
        g_PlayStage.m_nEnemyGuardSame = 5;
    }
};

TEST_F(Invincibility, GeneralAgainstAllThenOnlyAgainstTheListedAttacker)
{
    struct CASE {
        int32_t nKind, nSubSteps;
        int32_t nGeneral, nSame;  // logic steps
    } cases[] = {
        {0, 1, 3, 10},  // a player: the player times
        {0, 4, 12, 40},
        {1, 1, 2, 5},   // any other kind: the enemy times
        {1, 3, 6, 15},
        {2, 2, 4, 10},
    };
    const int32_t nAttacker = 7, nOther = 8;
    for (const CASE& c : cases) {
        SetSubSteps(c.nSubSteps, 0.4);
        cCharaBase chara;
        chara.m_nKind = c.nKind;
        chara.StartInvincibleFrom(nAttacker);
        EXPECT_EQ(chara.m_nInvincibleSteps, c.nGeneral) << c.nKind << " N=" << c.nSubSteps;
        for (int32_t step = 0; step < c.nSame + 2; step++) {
            const bool bGeneral = step < c.nGeneral;
            const bool bListed = step < c.nSame;
            EXPECT_EQ(chara.IsInvincible(), bGeneral) << c.nKind << " N=" << c.nSubSteps << " step " << step;
            EXPECT_EQ(chara.IsInvincibleTo(nOther), bGeneral) << c.nKind << " N=" << c.nSubSteps << " step " << step;
            EXPECT_EQ(chara.IsInvincibleTo(nAttacker), bListed) << c.nKind << " N=" << c.nSubSteps << " step " << step;
            chara.CountInvincibility();
        }
        EXPECT_TRUE(chara.m_lInvincibleFrom.empty()) << "the entry left when its count ran out";
        EXPECT_EQ(chara.m_nInvincibleSteps, 0) << "the general count stays at 0";
    }
}

TEST_F(Invincibility, AShotHitStartsOnlyTheGeneralCount)
{
    SetSubSteps(2, 0.4);
    cCharaBase chara;
    chara.m_nKind = 1;
    chara.StartInvincible();
    EXPECT_EQ(chara.m_nInvincibleSteps, 4);
    EXPECT_TRUE(chara.m_lInvincibleFrom.empty());
    // A new hit starts the count afresh rather than adding to it.
    chara.CountInvincibility();
    chara.StartInvincible();
    EXPECT_EQ(chara.m_nInvincibleSteps, 4);
}

TEST_F(Invincibility, EachAttackerEntryCountsOnItsOwn)
{
    cCharaBase chara;
    chara.m_lInvincibleFrom.push_back({1, 1});
    chara.m_lInvincibleFrom.push_back({2, 3});
    chara.m_lInvincibleFrom.push_back({3, 0});  // already run out: leaves at the next count
    chara.m_lInvincibleFrom.push_back({2, 1});  // a second entry of attacker 2
    chara.m_nInvincibleSteps = -4;               // a damaged count comes back to 0
    chara.CountInvincibility();
    ASSERT_EQ(chara.m_lInvincibleFrom.size(), 1u);
    EXPECT_EQ(chara.m_lInvincibleFrom.front().nKey, 2);
    EXPECT_EQ(chara.m_lInvincibleFrom.front().nSteps, 2);
    EXPECT_EQ(chara.m_nInvincibleSteps, 0);
    EXPECT_FALSE(chara.IsInvincibleTo(1));
    EXPECT_TRUE(chara.IsInvincibleTo(2));
    EXPECT_FALSE(chara.IsInvincibleTo(3));
}

TEST_F(Invincibility, TimesOfZeroGiveNoInvincibilityAndHugeOnesAreHeld)
{
    g_PlayStage.m_nEnemyGuardAny = 0;
    g_PlayStage.m_nEnemyGuardSame = 0;
    cCharaBase chara;
    chara.m_nKind = 1;
    chara.StartInvincibleFrom(5);
    EXPECT_FALSE(chara.IsInvincible());
    chara.CountInvincibility();
    EXPECT_FALSE(chara.IsInvincibleTo(5)) << "an entry of 0 steps is gone after the step's count";

    SetSubSteps(10, 0.4);
    g_PlayStage.m_nEnemyGuardAny = INT32_MAX / 2;
    chara.StartInvincible();
    EXPECT_EQ(chara.m_nInvincibleSteps, INT32_MAX) << "N x the time is held to int32";
}

}  // namespace
