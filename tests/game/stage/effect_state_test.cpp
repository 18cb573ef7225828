// Character and screen effects: the prepared start states of every kind, starting from the
// normal or the reversed table, and the stepping of a running effect through its rounds.
#include "game/stage/presentation/effect_state.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

template <class R>
R Record(int32_t nKind, std::vector<int32_t> params)
{
    R r;
    r.m_nKind = nKind;
    for (size_t i = 0; i < params.size(); i++) r.m_anParam[i] = params[i];
    return r;
}

// Prepared values of record 0 of a one-record list (normal, or reversed in the list itself).
template <class R, class SETUP>
EFFECTVALUES Prepared(const R& record, int32_t bReversed, SETUP setup, std::vector<int32_t>* lpParamsAfter = nullptr)
{
    cVector<R> list(1, record);
    CHARAEFFECTSTATE entry;
    setup(entry, list, 0, bReversed);
    EXPECT_EQ(entry.lpRecord, &list[0]);
    if (lpParamsAfter) lpParamsAfter->assign(list[0].m_anParam, list[0].m_anParam + EFFECT_PARAM_COUNT);
    return entry.v;
}

struct VALUES {
    int32_t nFrom, nTo;
    double dCurrent, dSpeed;
    int32_t nWork1, nWork2;
    double dScrValue;
};

void ExpectValues(const EFFECTVALUES& v, const VALUES& want, const char* lpWhat)
{
    EXPECT_EQ(v.nFrom, want.nFrom) << lpWhat;
    EXPECT_EQ(v.nTo, want.nTo) << lpWhat;
    EXPECT_DOUBLE_EQ(v.dCurrent, want.dCurrent) << lpWhat;
    EXPECT_DOUBLE_EQ(v.dSpeed, want.dSpeed) << lpWhat;
    EXPECT_EQ(v.nWork1, want.nWork1) << lpWhat;
    EXPECT_EQ(v.nWork2, want.nWork2) << lpWhat;
    EXPECT_DOUBLE_EQ(v.dScrValue, want.dScrValue) << lpWhat;
}

// The tables of the running effects: record i of a list with the given kinds and parameters.
template <class R, class SETUP>
void BuildTables(cVector<R>& normal, cVector<R>& reversed, EFFECTTABLE& a, EFFECTTABLE& b, SETUP setup)
{
    reversed = normal;
    a.assign(normal.size(), CHARAEFFECTSTATE{});
    b.assign(normal.size(), CHARAEFFECTSTATE{});
    for (int32_t i = 0; i < normal.Count(); i++) {
        setup(a[i], normal, i, 0);
        setup(b[i], reversed, i, 1);
    }
}

// Steps until the effect reports its end; the number of the call that reported it (0 = none
// within the limit) and the values seen.
template <class STEP>
int32_t CallsToEnd(STEP step, int32_t nLimit)
{
    for (int32_t n = 1; n <= nLimit; n++)
        if (step()) return n;
    return 0;
}

}  // namespace

TEST(EffectSetup, CharacterEffectKinds)
{
    const double d6 = 1.0 / 6.0;
    struct CASE {
        int32_t nKind;
        std::vector<int32_t> params;
        int32_t bReversed;
        VALUES want;
        std::vector<int32_t> paramsAfter;
    };
    const CASE cases[] = {
        // Moving values: from p1 to p2 in p0 tenths of a second; reversed in the copy.
        {1, {10, 0, 60, 7, 8}, 0, {0, 60, 0, 1.0, 0, 0, 0}, {10, 0, 60, 7, 8}},
        {1, {10, 0, 60, 7, 8}, 1, {60, 0, 60, 1.0, 0, 0, 0}, {10, 60, 0, 7, 8}},
        {16, {5, 100, 40}, 0, {100, 40, 100, 2.0, 0, 0, 0}, {5, 100, 40, 0, 0}},
        {4, {2, -6, 6}, 0, {-6, 6, -6, 1.0, 0, 0, 0}, {2, -6, 6, 0, 0}},
        // Timers count tenths up to p0, never reversed.
        {6, {25, 3, 9}, 1, {0, 25, 0, d6, 0, 0, 0}, {25, 3, 9, 0, 0}},
        {14, {4, 1, 2}, 0, {0, 4, 0, d6, 0, 0, 0}, {4, 1, 2, 0, 0}},
        // Kinds outside 1..16 only name their record.
        {0, {10, 1, 2}, 1, {0, 0, 0, 0, 0, 0, 0}, {10, 1, 2, 0, 0}},
        {17, {10, 1, 2}, 1, {0, 0, 0, 0, 0, 0, 0}, {10, 1, 2, 0, 0}},
    };
    for (const CASE& c : cases) {
        std::vector<int32_t> after;
        const EFFECTVALUES v =
            Prepared(Record<cEdCharaEffect>(c.nKind, c.params), c.bReversed, SetupCharaEffect, &after);
        const std::string what = "kind " + std::to_string(c.nKind) + (c.bReversed ? " reversed" : "");
        ExpectValues(v, c.want, what.c_str());
        EXPECT_EQ(after, c.paramsAfter) << what;
    }
}

TEST(EffectSetup, ScreenEffectKinds)
{
    const double d6 = 1.0 / 6.0;
    struct CASE {
        int32_t nKind;
        int32_t bReversed;
        VALUES want;
        std::vector<int32_t> paramsAfter;
    };
    // Every case starts from the parameters 10, 20, 80, 30, 40.
    const CASE cases[] = {
        // A movement from (p1, p2) to (p3, p4); reversed it runs from (p3, p4).
        {1, 0, {0, 0, 0, d6, 20, 80, 0}, {10, 20, 80, 30, 40}},
        {1, 1, {0, 0, 0, d6, 30, 40, 0}, {10, 30, 40, 20, 80}},
        // Timers with a second value.
        {2, 1, {0, 0, 0, d6, 0, 0, 0}, {10, 20, 80, 30, 40}},
        {3, 0, {0, 0, 0, d6, 0, 0, 0}, {10, 20, 80, 30, 40}},
        // Values from p1 to p2: 60 apart in 60 frames.
        {4, 0, {0, 0, 0, 1.0, 0, 0, 20}, {10, 20, 80, 30, 40}},
        {5, 1, {0, 0, 0, 1.0, 0, 0, 80}, {10, 80, 20, 30, 40}},
        {7, 0, {0, 0, 0, 1.0, 0, 0, 20}, {10, 20, 80, 30, 40}},
        {13, 1, {0, 0, 0, 1.0, 0, 0, 80}, {10, 80, 20, 30, 40}},
        {8, 1, {0, 0, 0, d6, 0, 0, 0}, {10, 20, 80, 30, 40}},
        {14, 1, {0, 0, 0, 0, 0, 0, 0}, {10, 20, 80, 30, 40}},
    };
    for (const CASE& c : cases) {
        std::vector<int32_t> after;
        const EFFECTVALUES v =
            Prepared(Record<cEdScrEffect>(c.nKind, {10, 20, 80, 30, 40}), c.bReversed, SetupScrEffect, &after);
        const std::string what = "kind " + std::to_string(c.nKind) + (c.bReversed ? " reversed" : "");
        ExpectValues(v, c.want, what.c_str());
        EXPECT_EQ(after, c.paramsAfter) << what;
    }
}

// A damaged file's parameters: no running time, or the extremes of the 32-bit range.
TEST(EffectSetup, DamagedParametersStayDefined)
{
    const EFFECTVALUES none = Prepared(Record<cEdCharaEffect>(1, {0, 5, 5}), 0, SetupCharaEffect);
    EXPECT_TRUE(std::isnan(none.dSpeed));
    const EFFECTVALUES wide = Prepared(Record<cEdCharaEffect>(2, {1, INT32_MIN, INT32_MAX}), 0, SetupCharaEffect);
    EXPECT_DOUBLE_EQ(wide.dSpeed, 4294967295.0 / 6.0);
    const EFFECTVALUES scr = Prepared(Record<cEdScrEffect>(9, {-1, INT32_MAX, INT32_MIN}), 1, SetupScrEffect);
    EXPECT_DOUBLE_EQ(scr.dScrValue, INT32_MIN);
    EXPECT_DOUBLE_EQ(scr.dSpeed, -4294967295.0 / 6.0);

    // A character effect of no running time ends at its first step.
    cVector<cEdCharaEffect> list(2, Record<cEdCharaEffect>(1, {0, 5, 9})), copy;
    BuildTables(list, copy, g_vCharaEffectTableA, g_vCharaEffectTableB, SetupCharaEffect);
    cCharaEffect effect;
    effect.Set(1, EFFECT_RUN_NORMAL, 0);
    EXPECT_EQ(effect.Step(), 1);
}

class RunningEffects : public testing::Test {
protected:
    void SetUp() override
    {
        // Character effect 1 moves from 0 to 60 in one second (1.0 a frame).
        cVector<cEdCharaEffect>& chara = m_vChara;
        chara.assign(2, cEdCharaEffect{});
        chara[1] = Record<cEdCharaEffect>(1, {10, 0, 60});
        BuildTables(chara, m_vCharaCopy, g_vCharaEffectTableA, g_vCharaEffectTableB, SetupCharaEffect);
        // Screen effect 1 moves from 0 to 2.
        m_vScr.assign(2, cEdScrEffect{});
        m_vScr[1] = Record<cEdScrEffect>(4, {1, 0, 2});
        BuildTables(m_vScr, m_vScrCopy, g_vScrEffectTableA, g_vScrEffectTableB, SetupScrEffect);
    }
    void TearDown() override
    {
        g_vCharaEffectTableA.clear();
        g_vCharaEffectTableB.clear();
        g_vScrEffectTableA.clear();
        g_vScrEffectTableB.clear();
    }

    cVector<cEdCharaEffect> m_vChara, m_vCharaCopy;
    cVector<cEdScrEffect> m_vScr, m_vScrCopy;
};

TEST_F(RunningEffects, StartingTakesTheEntryOfItsDirection)
{
    cCharaEffect effect;
    effect.nTicks = 9;
    effect.Set(1, EFFECT_RUN_REVERSE, 0);
    EXPECT_EQ(effect.nId, 1);
    EXPECT_EQ(effect.bReversedNow, 1);
    EXPECT_EQ(effect.nTicks, 0);
    EXPECT_EQ(effect.lpRecord, &m_vCharaCopy[1]);
    EXPECT_EQ(effect.v.nFrom, 60);
    EXPECT_DOUBLE_EQ(effect.v.dCurrent, 60);

    // Any other run type starts from the normal table.
    for (int32_t nRunType : {int32_t{EFFECT_RUN_NORMAL}, int32_t{EFFECT_RUN_ROUND}, int32_t{7}}) {
        effect.Set(1, nRunType, 1);
        EXPECT_EQ(effect.bReversedNow, 0);
        EXPECT_EQ(effect.nRunType, nRunType);
        EXPECT_EQ(effect.bLoop, 1);
        EXPECT_EQ(effect.lpRecord, &m_vChara[1]);
        EXPECT_EQ(effect.v.nTo, 60);
    }
}

TEST_F(RunningEffects, CharacterEffectRuns)
{
    cCharaEffect effect;
    // Normal: 1.0 a call; the 61st call passes 60 and ends the effect.
    effect.Set(1, EFFECT_RUN_NORMAL, 0);
    for (int32_t n = 1; n <= 60; n++) {
        ASSERT_EQ(effect.Step(), 0) << n;
        ASSERT_DOUBLE_EQ(effect.v.dCurrent, n);
    }
    EXPECT_EQ(effect.Step(), 1);
    EXPECT_DOUBLE_EQ(effect.v.dCurrent, 61);

    // Reversed: from 60 down, ending when the value falls below 0.
    effect.Set(1, EFFECT_RUN_REVERSE, 0);
    EXPECT_EQ(CallsToEnd([&] { return effect.Step(); }, 1000), 61);
    EXPECT_DOUBLE_EQ(effect.v.dCurrent, -1);

    // There and back: the way out, the turn, the way back, then the end.
    effect.Set(1, EFFECT_RUN_ROUND, 0);
    EXPECT_EQ(CallsToEnd([&] { return effect.Step(); }, 1000), 122);
    EXPECT_EQ(effect.bReversedNow, 1);
}

TEST_F(RunningEffects, LoopingEffectsNeverEnd)
{
    struct CASE {
        int32_t nRunType;
        double dLow, dHigh;  // the values seen
    };
    for (const CASE& c : {CASE{EFFECT_RUN_NORMAL, 0, 60}, CASE{EFFECT_RUN_REVERSE, 0, 60}, CASE{EFFECT_RUN_ROUND, 0, 60}}) {
        cCharaEffect effect;
        effect.Set(1, c.nRunType, 1);
        double dLow = 1e9, dHigh = -1e9;
        int32_t nRestarts = 0;
        for (int32_t n = 0; n < 1000; n++) {
            effect.nTicks++;
            ASSERT_EQ(effect.Step(), 0) << "run type " << c.nRunType << " call " << n;
            if (effect.nTicks == 0) nRestarts++;
            dLow = std::min(dLow, effect.v.dCurrent);
            dHigh = std::max(dHigh, effect.v.dCurrent);
        }
        EXPECT_EQ(nRestarts, 1000 / 61) << c.nRunType;
        EXPECT_DOUBLE_EQ(dLow, c.dLow) << c.nRunType;
        EXPECT_DOUBLE_EQ(dHigh, c.dHigh) << c.nRunType;
    }
    // A round trip with the loop turns at both ends.
    cCharaEffect effect;
    effect.Set(1, EFFECT_RUN_ROUND, 1);
    std::vector<int32_t> directions;
    for (int32_t n = 0; n < 61 * 4; n++) {
        effect.Step();
        if (directions.empty() || directions.back() != effect.bReversedNow) directions.push_back(effect.bReversedNow);
    }
    EXPECT_EQ(directions, (std::vector<int32_t>{0, 1, 0, 1, 0}));
}

TEST_F(RunningEffects, ScreenEffectComparesTheWholePart)
{
    // From 0 to 2 at 0.5 a frame: 2.5 still counts as 2, so the sixth call (3.0) ends it.
    cScrEffect effect;
    effect.Set(1, EFFECT_RUN_NORMAL, 0);
    EXPECT_DOUBLE_EQ(effect.v.dScrValue, 0);
    EXPECT_EQ(CallsToEnd([&] { return effect.Step(0, 2, 0.5); }, 100), 6);
    EXPECT_DOUBLE_EQ(effect.v.dScrValue, 3.0);

    // Downwards the whole part of -0.5 is 0: the end is passed at -1.
    effect.Set(1, EFFECT_RUN_REVERSE, 0);
    EXPECT_DOUBLE_EQ(effect.v.dScrValue, 2);
    EXPECT_EQ(CallsToEnd([&] { return effect.Step(2, 0, 0.5); }, 100), 6);
    EXPECT_DOUBLE_EQ(effect.v.dScrValue, -1.0);

    // The drawer passes the start and end of the effect's current record: a round trip turns at
    // 3.0, goes back from the reversed copy's start and ends at -1; with the loop it never ends.
    auto step = [&effect] {
        const int32_t* p = effect.lpRecord->m_anParam;
        return effect.Step(p[1], p[2], 0.5);
    };
    effect.Set(1, EFFECT_RUN_ROUND, 0);
    EXPECT_EQ(CallsToEnd(step, 100), 12);
    EXPECT_DOUBLE_EQ(effect.v.dScrValue, -1.0);
    effect.Set(1, EFFECT_RUN_ROUND, 1);
    EXPECT_EQ(CallsToEnd(step, 1000), 0);
}

// Effect numbers outside the tables go through the checked access: the failure is reported, the
// program is asked to close, and the effect runs on a valid entry meanwhile.
TEST_F(RunningEffects, UnknownEffectNumberIsReported)
{
    cHookRecorder hooks;
    cCharaEffect effect;
    effect.Set(7, EFFECT_RUN_NORMAL, 0);
    EXPECT_FALSE(hooks.closes.empty());
    EXPECT_NE(effect.lpRecord, nullptr);
    cScrEffect screen;
    hooks.closes.clear();
    screen.Set(-3, EFFECT_RUN_REVERSE, 0);
    EXPECT_FALSE(hooks.closes.empty());
}
