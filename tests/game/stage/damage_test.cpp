// Damage by a character's body and by a shot: power less defence (held to 0..999999, a power of 0
// or less unchanged), the triggers "ダメージを受けた時" and "衝撃を受けた時", the hit effect and the
// knock-back that come with the hit.
#include "game/stage/chara/chara_base.h"
#include "game/stage/shot/shot.h"
#include "model/database/database.h"
#include "tests/game/stage/damage_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Runs one table of hits through both TakeDamage and TakeShotDamage, so a body and a shot must
// give the same HP, death result, triggers and knock-back mark. Two further tests cover a target
// whose entry is marked invincible and the effect that a hit adds to the scene. The fired triggers
// gather in one static list shared by all cases, which the table tests therefore clear before each
// hit.
class Damage : public DamageFixture {};

// nDied is the return value expected of the hit, and triggers lists the numbers in firing order,
// damage before impact.
struct DAMAGECASE {
    const char* lpWhat;
    int32_t nPower, nDefence;
    int8_t nImpact;
    int32_t nHP, nMaxHP;
    int32_t nDied, nHPAfter;
    std::vector<int32_t> triggers;
};

const std::vector<DAMAGECASE>& DamageCases()
{
    // With power 30 and defence 10, 100 HP become 80. Power 999999 less defence -5 is 1000004,
    // held to 999999, so 1000000 HP leave 1; one point more than the limit makes the hold visible.
    // INT32_MAX less INT32_MIN does not fit in 32 bits, yet must end at the same limit.
    static const std::vector<DAMAGECASE> cases = {
        {"power less defence", 30, 10, 0, 100, 100, 0, 80, {TRIGGER_DAMAGE}},
        {"defence above the power takes nothing", 10, 15, 0, 100, 100, 0, 100, {TRIGGER_DAMAGE}},
        {"power 0: nothing, no trigger", 0, 0, 0, 100, 100, 0, 100, {}},
        {"a negative power heals, whatever the defence", -7, 50, 0, 60, 100, 0, 67, {TRIGGER_DAMAGE}},
        {"the lowest power heals to the maximum", INT32_MIN, 0, 0, 60, 100, 0, 100, {TRIGGER_DAMAGE}},
        {"damage held to 999999", 999999, -5, 0, 1000000, 1000000, 0, 1, {TRIGGER_DAMAGE}},
        {"a negative defence adds (held)", INT32_MAX, INT32_MIN, 0, 1000000, 1000000, 0, 1, {TRIGGER_DAMAGE}},
        {"a killing hit still fires", 50, 0, 0, 50, 100, 1, 0, {TRIGGER_DAMAGE}},
        {"impact alone", 0, 0, 3, 100, 100, 0, 100, {TRIGGER_IMPACT}},
        {"damage, then impact", 20, 0, -3, 100, 100, 0, 80, {TRIGGER_DAMAGE, TRIGGER_IMPACT}},
        {"the defence takes all, the impact still knocks", 20, 30, 5, 100, 100, 0, 100, {TRIGGER_DAMAGE, TRIGGER_IMPACT}},
    };
    return cases;
}

TEST_F(Damage, ByACharactersBody)
{
    for (const DAMAGECASE& c : DamageCases()) {
        // The objects of each case are new but may get the address of earlier ones, and FiredOn()
        // tells objects apart by address, so old entries would be counted again.
        Fired().clear();
        cCharaBase target, attacker;
        MakeChara(target, c.nMaxHP);
        // Must follow MakeChara, which fills the HP to the maximum; the healing rows start at 60
        // of 100.
        target.m_nHP = c.nHP;
        target.m_Entry.m_nDefence = c.nDefence;
        attacker.m_Entry.m_nBodyPower = c.nPower;
        attacker.m_Entry.m_nBodyImpact = c.nImpact;
        // Gives the knock-back a direction to follow.
        attacker.m_dVx = 1;
        EXPECT_EQ(target.TakeDamage(attacker), c.nDied) << c.lpWhat;
        EXPECT_EQ(target.m_nHP, c.nHPAfter) << c.lpWhat;
        EXPECT_EQ(FiredOn(target), c.triggers) << c.lpWhat;
        EXPECT_TRUE(FiredOn(attacker).empty()) << c.lpWhat;
        // The sign of the impact does not matter here: -3 knocks back just as 3 does.
        EXPECT_EQ(target.m_bKnockedBack, c.nImpact != 0 ? 1 : 0) << c.lpWhat;
    }
}

TEST_F(Damage, ByAShot)
{
    for (const DAMAGECASE& c : DamageCases()) {
        Fired().clear();
        cCharaBase target;
        MakeChara(target, c.nMaxHP);
        target.m_nHP = c.nHP;
        target.m_Entry.m_nDefence = c.nDefence;
        cShot shot;
        shot.m_bIsShot = 1;
        shot.m_dVx = -2;
        // A shot brings power and impact in its own parameters, where a body takes them from the
        // character's entry.
        shot.m_Params.m_nPower = c.nPower;
        shot.m_Params.m_nImpact = c.nImpact;
        EXPECT_EQ(target.TakeShotDamage(shot), c.nDied) << c.lpWhat;
        EXPECT_EQ(target.m_nHP, c.nHPAfter) << c.lpWhat;
        EXPECT_EQ(FiredOn(target), c.triggers) << c.lpWhat;
        EXPECT_EQ(target.m_bKnockedBack, c.nImpact != 0 ? 1 : 0) << c.lpWhat;
    }
}

TEST_F(Damage, AnEntryMarkedInvincibleLosesNothingButTheTriggersFire)
{
    cCharaBase target, attacker;
    MakeChara(target, 100);
    target.m_Entry.m_nInvincible = 1;
    attacker.m_Entry.m_nBodyPower = 40;
    attacker.m_Entry.m_nBodyImpact = 4;
    attacker.m_dVx = -1;
    EXPECT_EQ(target.TakeDamage(attacker), 0);
    EXPECT_EQ(target.m_nHP, 100);
    EXPECT_EQ(FiredOn(target), (std::vector<int32_t>{TRIGGER_DAMAGE, TRIGGER_IMPACT}));
    // The attacker's speed is -1, so the knock must be negative as well.
    EXPECT_LT(target.m_dKnockX, 0) << "knocked back along the attacker's motion";
}

TEST_F(Damage, TheHitEffectOfTheAttackerOrTheShot)
{
    const cVector<cEdEffect> saved = g_EdDatabase.m_vEffect;
    // Ten blank effects, so that the indices 4 and 9 used below exist whatever the database held
    // before.
    g_EdDatabase.m_vEffect.assign(10, cEdEffect());
    // The shot with scale 3 uses this effect, which may be shown enlarged.
    g_EdDatabase.m_vEffect[9].m_bAllowGiant = 1;
    cCharaBase target, attacker;
    MakeChara(target, 100);
    attacker.m_Entry.m_nBodyPower = 1;
    target.TakeDamage(attacker);
    EXPECT_TRUE(scene.m_lEffects.empty()) << "no body-attack effect";
    attacker.m_Entry.m_nBodyEffect = 4;
    target.TakeDamage(attacker);
    // Guards the call of back() on the next line, which needs a list that is not empty.
    ASSERT_EQ(scene.m_lEffects.size(), 1u);
    EXPECT_EQ(scene.m_lEffects.back().m_nEffect, 4);

    cShot shot;
    shot.m_Params.m_nPower = 1;
    target.TakeShotDamage(shot);
    // The one effect still listed is that of the second body hit.
    EXPECT_EQ(scene.m_lEffects.size(), 1u) << "no hit effect of the shot";
    shot.m_Params.m_nEffect = 9;
    shot.m_Params.m_nScale = 3;
    // A killing shot shows its effect too, grown to the shot's scale.
    shot.m_Params.m_nPower = 1000;
    // The power is far above the target's maximum of 100 HP, so this hit reports a death.
    EXPECT_EQ(target.TakeShotDamage(shot), 1);
    ASSERT_EQ(scene.m_lEffects.size(), 2u);
    EXPECT_EQ(scene.m_lEffects.back().m_nEffect, 9);
    EXPECT_EQ(scene.m_lEffects.back().m_nWidth, 96);
    EXPECT_EQ(scene.m_lEffects.back().m_bStretched, 1);
    g_EdDatabase.m_vEffect = saved;
}

}  // namespace
