// HP and SP: the invincibility test of a loss, healing held to the maximum, death at 0, the result
// of an SP change on a character without SP, and the gauge animation of each change.
#include "game/stage/chara/chara_base.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Runs AddHP, AddSP and the two gauge starters on new characters and compares the return value,
// the value left and the gauge animation with expected numbers. A table row sets the maximum
// through m_Entry and the current value on the character itself, makes one change, and hands the
// matching gauge to ExpectGauge. Lengths are in pixels of a bar that is 50 long when full, so a
// value or a change is scaled by 50 / maximum. The last test calls the starters alone, after the
// value was set by hand, because they read the current value and do not apply the change.
struct GAUGEWANT {
    int32_t nFrames;
    double dDeltaPixels;
    int32_t nValuePixels;
};

void ExpectGauge(const GAUGE& g, const GAUGEWANT& want, const char* lpWhat)
{
    // The checks do not stop at the first mismatch, so one run reports each wrong field. lpWhat
    // names the table row, which the line numbers in here cannot tell.
    EXPECT_EQ(g.nFrames, want.nFrames) << lpWhat;
    EXPECT_DOUBLE_EQ(g.dDeltaPixels, want.dDeltaPixels) << lpWhat;
    // The gauge runs its change over one second of drawn frames.
    EXPECT_DOUBLE_EQ(g.dStepPixels, want.dDeltaPixels / 60.0) << lpWhat;
    EXPECT_EQ(g.nValuePixels, want.nValuePixels) << lpWhat;
}

// Stands for a gauge that was never started. It proves a start was refused only on a new
// character, since an earlier animation would leave its own numbers behind.
const GAUGEWANT NO_GAUGE = {0, 0, 0};

// In the first row 80 - 30 leaves 50, so the gauge ends at 50 * 50 / 100 = 25 pixels after moving
// -30 * 50 / 100 = -15. A heal is cut before the gauge is worked out: 90 + 25 stops at 100, and
// the gauge moves by the 10 gained, 5 pixels. The INT32 rows need the sum to be held without
// wrapping around.
TEST(AddHP, LossGainDeathAndTheGauge)
{
    // nResult is 1 when the change kills and 0 otherwise, also when invincibility swallows the
    // change. A deadly change starts no gauge even with bAnimate set.
    struct CASE {
        const char* lpWhat;
        int32_t nMax, nHP;
        int8_t nInvincible;
        int32_t nDelta, bForce, bAnimate;
        int32_t nResult, nHPAfter;
        GAUGEWANT gauge;
    } cases[] = {
        {"a loss", 100, 80, 0, -30, 0, 1, 0, 50, {120, -15.0, 25}},
        {"the gauge's new length is rounded down", 100, 80, 0, -47, 0, 1, 0, 33, {120, -23.5, 16}},
        {"no gauge unless asked", 100, 80, 0, -30, 0, 0, 0, 50, NO_GAUGE},
        {"invincible: a loss changes nothing", 100, 80, 1, -5, 0, 1, 0, 80, NO_GAUGE},
        {"invincible (shots pass): the same", 100, 80, 2, -5, 0, 1, 0, 80, NO_GAUGE},
        {"invincible: a forced loss applies", 100, 80, 1, -5, 1, 1, 0, 75, {120, -2.5, 37}},
        {"invincible: a gain applies", 100, 80, 1, 10, 0, 1, 0, 90, {120, 5.0, 45}},
        {"a heal past the maximum fills exactly to it", 100, 90, 0, 25, 0, 1, 0, 100, {120, 5.0, 50}},
        {"the largest heal", 100, 1, 0, INT32_MAX, 0, 1, 0, 100, {120, 49.5, 50}},
        {"a heal at the maximum changes nothing", 100, 100, 0, 7, 0, 1, 0, 100, NO_GAUGE},
        {"down to exactly 0 dies", 100, 30, 0, -30, 0, 1, 1, 0, NO_GAUGE},
        {"past 0 dies at 0", 100, 30, 0, -31, 0, 1, 1, 0, NO_GAUGE},
        {"the largest loss dies at 0", 100, 30, 0, INT32_MIN, 0, 1, 1, 0, NO_GAUGE},
        {"nothing at all", 100, 30, 0, 0, 0, 1, 0, 30, NO_GAUGE},
    };
    for (const CASE& c : cases) {
        cCharaBase chara;
        // The entry's m_nHP is the maximum, while the character's own m_nHP is the current value.
        chara.m_Entry.m_nHP = c.nMax;
        chara.m_Entry.m_nInvincible = c.nInvincible;
        chara.m_nHP = c.nHP;
        EXPECT_EQ(chara.AddHP(c.nDelta, c.bForce, c.bAnimate), c.nResult) << c.lpWhat;
        EXPECT_EQ(chara.m_nHP, c.nHPAfter) << c.lpWhat;
        ExpectGauge(chara.m_HPGauge, c.gauge, c.lpWhat);
    }
}

// With a maximum of 0 even a gain of 999999 is held to 0 and so returns 1. Invincibility is tested
// first, which is why the same character survives a change of 0 or -5 that is not forced.
TEST(AddHP, WithoutMaximumEveryChangePastTheInvincibilityTestIsDeath)
{
    struct CASE {
        int8_t nInvincible;
        int32_t nDelta, bForce;
        int32_t nResult;
    } cases[] = {
        {0, 0, 0, 1}, {0, 5, 0, 1}, {0, -5, 0, 1}, {0, 0, 1, 1}, {0, 999999, 1, 1},
        // The invincibility test keeps a non-positive change away, a gain or a forced change passes.
        {1, 0, 0, 0}, {1, -5, 0, 0}, {1, 5, 0, 1}, {1, 0, 1, 1},
    };
    for (const CASE& c : cases) {
        cCharaBase chara;
        chara.m_Entry.m_nHP = 0;
        chara.m_Entry.m_nInvincible = c.nInvincible;
        EXPECT_EQ(chara.AddHP(c.nDelta, c.bForce, 1), c.nResult) << c.nInvincible << " " << c.nDelta << " " << c.bForce;
        EXPECT_EQ(chara.m_nHP, 0);
        ExpectGauge(chara.m_HPGauge, NO_GAUGE, "no gauge without a maximum");
    }
}

// Unlike AddHP, reaching 0 returns 0 here; 1 means that the maximum is 0 or less. The gauge treats
// the two directions differently: a refill counts only what was gained (18 + 9 stops at 20, so 2 *
// 50 / 20 = 5 pixels), but a use counts the full amount asked for (-15 with 10 left gives -37.5,
// not -25). The largest use therefore gives -5368709120 pixels, which must be computed in floating
// point.
TEST(AddSP, ChangesHeldToTheMaximumAndNoSPAtAllIsTheFailure)
{
    struct CASE {
        const char* lpWhat;
        int32_t nMax, nSP, nDelta, bAnimate;
        int32_t nResult, nSPAfter;
        GAUGEWANT gauge;
    } cases[] = {
        {"a use", 20, 10, -4, 1, 0, 6, {120, -10.0, 15}},
        {"running out is no failure", 20, 10, -10, 1, 0, 0, {120, -25.0, 0}},
        {"more than is left leaves 0", 20, 10, -15, 1, 0, 0, {120, -37.5, 0}},
        {"a refill past the maximum fills exactly to it", 20, 18, 9, 1, 0, 20, {120, 5.0, 50}},
        {"no gauge unless asked", 20, 10, -4, 0, 0, 6, NO_GAUGE},
        {"no change, no gauge", 20, 10, 0, 1, 0, 10, NO_GAUGE},
        {"the largest use", 20, 10, INT32_MIN, 1, 0, 0, {120, -5368709120.0, 0}},
        {"no SP at all", 0, 0, 5, 1, 1, 0, NO_GAUGE},
        {"no SP at all, a use", 0, 0, -5, 1, 1, 0, NO_GAUGE},
        {"a maximum below 0", -3, 0, 5, 1, 1, 0, NO_GAUGE},
    };
    for (const CASE& c : cases) {
        cCharaBase chara;
        chara.m_Entry.m_nSP = c.nMax;
        chara.m_nSP = c.nSP;
        EXPECT_EQ(chara.AddSP(c.nDelta, c.bAnimate), c.nResult) << c.lpWhat;
        EXPECT_EQ(chara.m_nSP, c.nSPAfter) << c.lpWhat;
        ExpectGauge(chara.m_SPGauge, c.gauge, c.lpWhat);
    }
}

TEST(Gauges, StartedDirectlyAfterAChangeMadeElsewhere)
{
    cCharaBase chara;
    chara.m_Entry.m_nHP = 300;
    chara.m_nHP = 299;
    chara.m_Entry.m_nSP = 8;
    chara.m_nSP = 3;
    // The HP is already 299, so -3 only sets the distance: -3 * 50 / 300 = -0.5 pixels. The end
    // length is 299 * 50 / 300 = 49.83, rounded down to 49.
    chara.StartHPGauge(-3);
    ExpectGauge(chara.m_HPGauge, {120, -0.5, 49}, "HP");
    chara.StartSPGauge(2);
    ExpectGauge(chara.m_SPGauge, {120, 12.5, 18}, "SP");

    // No change leaves a running animation as it is.
    chara.m_HPGauge.nFrames = 40;
    // A restart would put the count back to 120, so 40 shows that the call returned early.
    chara.StartHPGauge(0);
    EXPECT_EQ(chara.m_HPGauge.nFrames, 40);

    // Without a maximum no gauge starts (and nothing divides by it).
    cCharaBase empty;
    empty.m_Entry.m_nHP = 0;
    empty.m_Entry.m_nSP = 0;
    empty.StartHPGauge(5);
    empty.StartSPGauge(-5);
    ExpectGauge(empty.m_HPGauge, NO_GAUGE, "HP without a maximum");
    ExpectGauge(empty.m_SPGauge, NO_GAUGE, "SP without a maximum");
}

}  // namespace
