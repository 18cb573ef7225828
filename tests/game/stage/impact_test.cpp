// Knock-back: the impact reduced by the impact resistance (towards 0, within 20 hbl, in 8-bit
// arithmetic), the start speeds along the hit's direction, the inertia and fall cancelled against
// the knock, the direction of a character's and of a shot's hit, the knock in the vertical step and
// its decay by 1/N per step.
#include "game/stage/chara/chara_base.h"
#include "game/stage/shot/shot.h"
#include "model/palette/block.h"
#include "tests/game/stage/damage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how a hit becomes a knock speed on cCharaBase and how that speed is then used up.
// ApplyCharaImpact and ApplyShotImpact choose a direction and a strength, and their results match
// those of ApplyImpact, which sets m_dKnockX and m_dKnockY and cancels opposing motion.
// ApplyKnockY then feeds the vertical part into m_dVy, and DecayKnockX and DecayKnockY slow each
// axis. Expected speeds come from KnockFor, and they depend on the sub-step count N that
// SetSubSteps sets for the whole stage, so a test that changes N must pass the same N to KnockFor.
class Impact : public DamageFixture {};

// The start speed that, slowing by 1/N each step, covers 16 x |c| dots (c in hbl).
double KnockFor(double c, int32_t n)
{
    if (c == 0) return 0;
    const double nd = n;
    // Speeds v, v - 1/N, v - 2/N and so on down to 0 add up to about v * (N * v + 1) / 2. Setting
    // that to 16 * |c| gives N * v * v + v - 32 * |c| = 0, and this is its positive root. For c =
    // 1 and N = 1 it is (sqrt(129) - 1) / 2 = 5.18.
    const double v = (std::sqrt(1 + 128 * nd * std::fabs(c)) - 1) / (2 * nd);
    return c < 0 ? -v : v;
}

// The resistance is taken from the size of the impact and the sign is kept: 10 against 3 leaves 7,
// -10 leaves -7, and 5 against 7 leaves nothing. Only the ratio of dx and dy matters, so 8 along
// (3, -1) splits into 6 and -2.
TEST_F(Impact, TheResistanceShrinksTheImpactTowardsZero)
{
    struct CASE {
        const char* lpWhat;
        int8_t nImpact, nResist;
        double dx, dy;
        double dKnockX, dKnockY;  // expected; NAN: as before (0.5, -0.25)
    } cases[] = {
        {"reduced", 10, 3, 1, 0, KnockFor(7, 1), 0},
        {"reduced, to the left", 10, 3, -1, 0, KnockFor(-7, 1), 0},
        {"a negative impact pushes against the direction", -10, 3, 1, 0, KnockFor(-7, 1), 0},
        {"shared between the axes by their size", 8, 0, 3, -1, KnockFor(6, 1), KnockFor(-2, 1)},
        {"held to 20 hbl", 30, 0, 1, 0, KnockFor(20, 1), 0},
        {"held to -20 hbl", -30, 0, 1, 0, KnockFor(-20, 1), 0},
        {"no direction stops the knock", 5, 0, 0, 0, 0, 0},
        {"swallowed: the knock stays", 5, 7, 1, 0, NAN, NAN},
        {"swallowed from below: the knock stays", -5, 7, 1, 0, NAN, NAN},
        // 120 + 20 is taken as a byte: -116, which leaves nothing.
        {"worked in 8 bits", 120, -20, 1, 0, NAN, NAN},
    };
    for (const CASE& c : cases) {
        cCharaBase chara;
        chara.m_Entry.m_nImpactResist = c.nResist;
        // Starting from speeds other than 0 tells a knock that was stopped (0, 0) from one that
        // was left alone (0.5, -0.25).
        chara.m_dKnockX = 0.5;
        chara.m_dKnockY = -0.25;
        chara.ApplyImpact(c.nImpact, c.dx, c.dy);
        // NAN marks the rows that keep the old speed; it has to be found with isnan because it
        // never compares equal to anything.
        EXPECT_DOUBLE_EQ(chara.m_dKnockX, std::isnan(c.dKnockX) ? 0.5 : c.dKnockX) << c.lpWhat;
        EXPECT_DOUBLE_EQ(chara.m_dKnockY, std::isnan(c.dKnockY) ? -0.25 : c.dKnockY) << c.lpWhat;
        // The mark is set in each row, even where the impact was swallowed or had no direction.
        EXPECT_EQ(chara.m_bKnockedBack, 1) << c.lpWhat;
    }

    // The start speed depends on N: the knock covers the same distance in any number of steps.
    SetSubSteps(4, 0.4);
    cCharaBase chara;
    chara.ApplyImpact(6, 1, 0);
    EXPECT_DOUBLE_EQ(chara.m_dKnockX, KnockFor(6, 4));
}

// An impact of 0 returns before anything else, unlike one swallowed by the resistance: no mark is
// set, and the inertia of -3 survives although it opposes the direction.
TEST_F(Impact, ImpactZeroDoesNothing)
{
    cCharaBase chara;
    chara.m_dKnockX = 0.5;
    chara.m_dInertiaX = -3;
    chara.ApplyImpact(0, 1, 0);
    EXPECT_EQ(chara.m_dKnockX, 0.5);
    EXPECT_EQ(chara.m_dInertiaX, -3);
    EXPECT_EQ(chara.m_bKnockedBack, 0);
}

// The resistance of 7 eats the impact of 5, so the old knock of 0.5 stays, but the steps after the
// speed calculation still run.
TEST_F(Impact, SwallowedImpactStillMarksTheKnockAndCancelsOpposingInertia)
{
    cCharaBase chara;
    chara.m_Entry.m_nImpactResist = 7;
    chara.m_dKnockX = 0.5;
    chara.m_dInertiaX = -1;
    chara.m_dInertiaY = 2;
    chara.ApplyImpact(5, 1, 0);
    EXPECT_EQ(chara.m_dKnockX, 0.5) << "no new speed";
    EXPECT_EQ(chara.m_dInertiaX, 0) << "against the knock";
    EXPECT_EQ(chara.m_dInertiaY, 2) << "no vertical knock to oppose";
    EXPECT_EQ(chara.m_bKnockedBack, 1);
}

// Direction (1, -1) splits the impact of 6 into 3 to the right and 3 upwards. Motion is cancelled
// per axis and only when its sign opposes the knock there, so the fall speed m_dVy goes together
// with a downward inertia when the knock points up.
TEST_F(Impact, InertiaAndFallAgainstTheKnockAreCancelled)
{
    struct CASE {
        const char* lpWhat;
        double dx, dy;
        double dInertiaX, dInertiaY, dVy;
        double dInertiaXAfter, dInertiaYAfter, dVyAfter;
    } cases[] = {
        {"against on every axis", 1, -1, -2, 3, 4, 0, 0, 0},
        {"along on every axis", 1, -1, 2, -3, -4, 2, -3, -4},
        {"within 1e-8 of 0 counts as no motion", 1, -1, -5e-9, 5e-9, 5e-9, -5e-9, 5e-9, 5e-9},
        {"just beyond 1e-8 counts", 1, -1, -2e-8, 2e-8, 2e-8, 0, 0, 0},
        {"no vertical knock keeps the fall", 1, 0, 0, 3, 4, 0, 3, 4},
    };
    for (const CASE& c : cases) {
        cCharaBase chara;
        chara.m_dInertiaX = c.dInertiaX;
        chara.m_dInertiaY = c.dInertiaY;
        chara.m_dVy = c.dVy;
        chara.ApplyImpact(6, c.dx, c.dy);
        EXPECT_EQ(chara.m_dInertiaX, c.dInertiaXAfter) << c.lpWhat;
        EXPECT_EQ(chara.m_dInertiaY, c.dInertiaYAfter) << c.lpWhat;
        EXPECT_EQ(chara.m_dVy, c.dVyAfter) << c.lpWhat;
    }
}

// The attacker's speed is the direction and its m_nBodyImpact the strength. At (2, 1.5) a walker's
// fall is dropped and all 8 go sideways, while a flyer shares them as 2 : 1.5. The comparison is
// signed, so a walker rising at -3 is below 1.6 as well and gives no vertical push.
TEST_F(Impact, ACharactersHitFollowsItsMotionButNotAWalkersFall)
{
    // N = 2, gravity 0.4 a frame: 0.1 a step; a walker's vy below 8 x N x 0.1 = 1.6 is its own fall.
    SetSubSteps(2, 0.4);
    struct CASE {
        const char* lpWhat;
        int8_t nFlight;
        double dVx, dVy;
        double dKnockX, dKnockY;
    } cases[] = {
        {"a walker's slow fall is no push", 0, 2, 1.5, KnockFor(8, 2), 0},
        {"a walker falling fast pushes down", 0, 2, 2, KnockFor(4, 2), KnockFor(4, 2)},
        {"a walker falling at exactly 8 x N x G pushes down", 0, 0, 1.6, 0, KnockFor(8, 2)},
        {"a walker rising is no push either", 0, 0, -3, 0, 0},
        {"a flyer's slow motion pushes", 1, 2, 1.5, KnockFor(8.0 * 2 / 3.5, 2), KnockFor(8.0 * 1.5 / 3.5, 2)},
        {"a walker standing still stops the knock", 0, 0, 0.5, 0, 0},
    };
    for (const CASE& c : cases) {
        cCharaBase target, attacker;
        // A knock already running shows that a hit without direction sets both axes to 0 and does
        // not skip them.
        target.m_dKnockX = target.m_dKnockY = 9;
        attacker.m_Entry.m_nBodyImpact = 8;
        attacker.m_Entry.m_nFlight = c.nFlight;
        attacker.m_dVx = c.dVx;
        attacker.m_dVy = c.dVy;
        target.ApplyCharaImpact(attacker);
        EXPECT_DOUBLE_EQ(target.m_dKnockX, c.dKnockX) << c.lpWhat;
        EXPECT_DOUBLE_EQ(target.m_dKnockY, c.dKnockY) << c.lpWhat;
    }
}

// A fired shot moving at (-1, 3) splits its impact of 6 into -1.5 and 4.5. Only at rest does it
// fall back to its facing, whereas a sword ignores its speed altogether, as the rows with a speed
// against the facing show.
TEST_F(Impact, AShotPushesAlongItsMotionASwordByItsFacing)
{
    struct CASE {
        const char* lpWhat;
        int32_t bIsShot, nFacing;
        double dVx, dVy;
        double dKnockX, dKnockY;
    } cases[] = {
        {"a fired shot: its motion", 1, 1, -1, 3, KnockFor(-1.5, 1), KnockFor(4.5, 1)},
        {"a fired shot at rest: its facing, right", 1, 1, 0, 0, KnockFor(6, 1), 0},
        {"a sword facing right", 0, 1, -5, 5, KnockFor(6, 1), 0},
        {"a sword facing left", 0, 0, 5, 5, KnockFor(-6, 1), 0},
    };
    for (const CASE& c : cases) {
        cCharaBase chara;
        cShot shot;
        shot.m_bIsShot = c.bIsShot;
        shot.m_nFacing = c.nFacing;
        shot.m_dVx = c.dVx;
        shot.m_dVy = c.dVy;
        shot.m_Params.m_nImpact = 6;
        chara.ApplyShotImpact(shot);
        EXPECT_DOUBLE_EQ(chara.m_dKnockX, c.dKnockX) << c.lpWhat;
        EXPECT_DOUBLE_EQ(chara.m_dKnockY, c.dKnockY) << c.lpWhat;
        EXPECT_EQ(chara.m_bKnockedBack, 1) << c.lpWhat;
    }
}

// With N = 4 a step takes 0.25 off the size of the speed. What is left at 0.25 or below becomes
// exactly 0, so 0.2 must not swing over to -0.05.
TEST_F(Impact, TheKnockDecaysByOneNthAStepToZero)
{
    SetSubSteps(4, 0.4);
    struct CASE {
        double dKnock, dAfter;
    } cases[] = {{1.0, 0.75}, {0.2, 0}, {0.25, 0}, {-1.0, -0.75}, {-0.2, 0}, {0, 0}};
    for (const CASE& c : cases) {
        cCharaBase chara;
        chara.m_dKnockX = c.dKnock;
        // The vertical knock gets the opposite sign, so each row tests both directions at once.
        chara.m_dKnockY = -c.dKnock;
        chara.DecayKnockX();
        EXPECT_DOUBLE_EQ(chara.m_dKnockX, c.dAfter) << c.dKnock;
        EXPECT_DOUBLE_EQ(chara.m_dKnockY, -c.dKnock) << "each axis on its own";
        chara.DecayKnockY();
        EXPECT_DOUBLE_EQ(chara.m_dKnockY, c.dAfter == 0 ? 0 : -c.dAfter) << c.dKnock;
    }

    // From an impact to rest: the steps' speeds add up to the impact's 16 dots an hbl.
    SetSubSteps(1, 0.4);
    cCharaBase chara;
    chara.ApplyImpact(1, 1, 0);  // six steps of about 5.18, 4.18, ... 0.18 dots
    double dTravelled = 0;
    int32_t nSteps = 0;
    // The loop relies on the decay landing on exactly 0; the limit of 100 turns a decay that
    // misses it into a failed check instead of an endless run.
    while (chara.m_dKnockX != 0 && nSteps < 100) {
        dTravelled += chara.m_dKnockX;
        chara.DecayKnockX();
        nSteps++;
    }
    // The six speeds add up to about 16.07. The formula is exact only when the last speed is a
    // whole 1/N, hence the tolerance.
    EXPECT_NEAR(dTravelled, 16, 0.1);
    EXPECT_EQ(nSteps, 6);
}

// In the air a walker's m_dVy still contains the knock of the step before, so that is taken out
// first: 4 - 3 + 2 = 3. A flyer simply adds the knock, 0.5 + 2 = 2.5, whatever the last one was.
// With a knock of 0 the swap is skipped and m_dVy stays 4, but the remembered knock is still
// cleared.
TEST_F(Impact, TheVerticalStepTakesTheKnock)
{
    cEdBlock solid;
    solid.m_nGraphic = 1;
    solid.m_nBlockType = 1;
    solid.m_nIgnoreForce = -1;
    struct CASE {
        const char* lpWhat;
        int32_t bNoGravity, bOnGround;
        double dKnockY, dLastKnockY, dVy;
        double dVyAfter, dKnockYAfter;
    } cases[] = {
        {"a flyer adds it", 1, 0, 2, 1, 0.5, 2.5, 2},
        {"a flyer on ground adds it too", 1, 1, 2, 1, 0.5, 2.5, 2},
        {"a walker swaps last step's knock for this one", 0, 0, 2, 3, 4, 3, 2},
        {"a walker knocked up on ground rises", 0, 1, -2, 0, 0, -2, -2},
        {"a walker knocked down on ground stops the knock", 0, 1, 2, 1, 0.5, 0.5, 0},
        {"no knock leaves vy", 0, 0, 0, 3, 4, 4, 0},
    };
    for (const CASE& c : cases) {
        cCharaBase chara;
        chara.m_bNoGravity = c.bNoGravity;
        // The character only points at the block, so solid has to outlive the loop's characters.
        chara.m_lpGroundBlock = c.bOnGround ? &solid : nullptr;
        chara.m_dKnockY = c.dKnockY;
        chara.m_dLastKnockY = c.dLastKnockY;
        chara.m_dVy = c.dVy;
        chara.ApplyKnockY();
        EXPECT_DOUBLE_EQ(chara.m_dVy, c.dVyAfter) << c.lpWhat;
        EXPECT_DOUBLE_EQ(chara.m_dKnockY, c.dKnockYAfter) << c.lpWhat;
        // The value remembered is the knock after the ground check, so a knock stopped by the
        // ground is stored as 0 and nothing is taken out of m_dVy in the next step.
        EXPECT_DOUBLE_EQ(chara.m_dLastKnockY, c.dKnockYAfter) << c.lpWhat << ": remembered for the next step";
    }

    // Riding a block character counts as ground.
    cCharaBase rider;
    // No ground block is set here; this flag alone has to stop the downward knock.
    rider.m_bOnBlockChara = 1;
    rider.m_dKnockY = 1;
    rider.ApplyKnockY();
    EXPECT_EQ(rider.m_dKnockY, 0);

    // A block that lets the walker's group through is no ground.
    cEdBlock open = solid;
    // The block differs from solid in this field only. As it equals the walker's group, the walker
    // counts as airborne, and the knock of 1 stays and goes into m_dVy.
    open.m_nIgnoreForce = 3;
    cCharaBase walker;
    walker.m_nGroup = 3;
    walker.m_lpGroundBlock = &open;
    walker.m_dKnockY = 1;
    walker.ApplyKnockY();
    EXPECT_EQ(walker.m_dKnockY, 1);
    EXPECT_EQ(walker.m_dVy, 1);
}

}  // namespace
