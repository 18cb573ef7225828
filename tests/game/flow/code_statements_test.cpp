// Statements that succeed: precedence and grouping, numbers and wrapping, every field's clamp,
// the follow-ups of HP, the maxima, lives, sight and scrolling, rand and the gauges.
#include "code_test_fixture.h"

#include <climits>

namespace {

// Runs case tables of valid statements over the fixture's plain values, with no stage behind them.
// ParseCode is called directly where the value of an expression matters, and Run where the stored
// result and its follow-ups matter. Follow-ups are seen through the gauges of the characters, the
// pending flag of the HP check and the recorded sight and scroll calls, while random numbers come
// from a scripted list. The cases share one fixture object, so each loop must reset whatever an
// earlier row could have changed.
TEST_F(cCodeTest, ArithmeticAndGroups)
{
    // Two rows worth tracing: "20 / 3 * 3" divides first and drops the remainder, 6 x 3 = 18, and
    // "65536 * 65536" is 2^32, which wraps to 0 in 32 bits.
    struct CASE {
        const char* lpText;
        int32_t nValue;  // ParseCode's value
    } cases[] = {
        {"7 + 2 * 3", 13},
        {"7 - 2 - 1", 4},              // left to right
        {"( 7 + 2 ) * 3", 27},
        {"(7 + 2) * 3", 27},           // the group starts a word
        {"((1 + 2) * (3 + 4)) - 1", 20},
        {"20 / 3 * 3", 18},
        {"-7 / 2", -3},                // toward zero
        {"-7 % 3", -1},                // sign of the left value
        {"7 % -3", 1},
        {"2147483647 + 1", INT_MIN},   // wraps
        {"-2147483648 - 1", INT_MAX},
        {"65536 * 65536", 0},
        {"-2147483648 / -1", INT_MIN},
        {"-2147483648 % -1", 0},
        {"99999999999", INT_MAX},      // numbers saturate
        {"-99999999999", INT_MIN},
        {"12abc", 12},                 // the leading number of a word
        {"abc", 0},
        {"hp=hp+10", 0},               // one word
        {"", 0},
        {"   ", 0},
        {"1 2 3", 3},                  // no operator: the last token read
        {"foo(3) + 1", 1},             // no function: the word reads as a number
    };
    for (const CASE& c : cases) {
        // ParseCode is called without RunCode around it, so the flag is cleared by hand and a
        // failing row cannot spoil the next.
        m_Ctx.m_bError = 0;
        EXPECT_EQ(ParseCode(c.lpText, m_Ctx), c.nValue) << c.lpText;
        EXPECT_EQ(m_Ctx.m_bError, 0) << c.lpText;
    }
    EXPECT_TRUE(m_Hooks.boxes.empty());
}

TEST_F(cCodeTest, AssignmentsStoreTheClampedValue)
{
    // Arithmetic wraps before the store clamps: "C255 = 2147483647 + 1" becomes INT_MIN and is
    // then held to -999999. Rows that check two variables pack them into one number: "C3 = (C4 =
    // 6) + 1" leaves C3 = 7 and C4 = 6, read as 7 x 10 + 6 = 76.
    struct CASE {
        const char* lpText;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture
        // comes in as the argument.
        int32_t (*pfnRead)(cCodeTest&);
        int32_t nExpected;
    } cases[] = {
        {"C1 = 7 + 2 * 3", [](cCodeTest& t) { return t.m_vCommon[1]; }, 13},
        {"C1 = 7 - 2 - 1", [](cCodeTest& t) { return t.m_vCommon[1]; }, 4},
        {"C1 = ( 7 + 2 ) * 3", [](cCodeTest& t) { return t.m_vCommon[1]; }, 27},
        {"C1 = (7 + 2) * 3", [](cCodeTest& t) { return t.m_vCommon[1]; }, 27},
        {"C255 = 2147483647 + 1", [](cCodeTest& t) { return t.m_vCommon[255]; }, -999999},
        {"S0 = 1234567", [](cCodeTest& t) { return t.m_vStage[0]; }, 999999},
        {"v8 = -5", [](cCodeTest& t) { return t.m_Chara.m_vVars[8]; }, -5},
        {"my.v1 = 9", [](cCodeTest& t) { return t.m_Chara.m_vVars[1]; }, 9},
        {"tg.v3 = 9", [](cCodeTest& t) { return t.m_Target.m_vVars[3]; }, 9},
        {"pl.v2 = tg.hp", [](cCodeTest& t) { return t.m_Player.m_vVars[2]; }, 30},
        {"hp = -5", [](cCodeTest& t) { return t.m_Chara.m_nHP; }, 0},
        {"sp = 99", [](cCodeTest& t) { return t.m_Chara.m_nSP; }, 40},
        {"msp = 0", [](cCodeTest& t) { return t.m_Chara.m_Entry.m_nSP; }, 1},
        {"mhp = 5000000", [](cCodeTest& t) { return t.m_Chara.m_Entry.m_nHP; }, 999999},
        {"cid = 150", [](cCodeTest& t) { return int32_t{t.m_Chara.m_Entry.m_nCharaID}; }, 99},
        {"z = -3", [](cCodeTest& t) { return int32_t{t.m_Chara.m_Entry.m_nZ}; }, 0},
        {"mark = 500", [](cCodeTest& t) { return int32_t{t.m_Chara.m_Entry.m_nMark}; }, 119},
        {"sight = 41", [](cCodeTest& t) { return int32_t{t.m_Chara.m_Entry.m_nSightRange}; }, 40},
        {"power = -5000000", [](cCodeTest& t) { return t.m_Chara.m_Entry.m_nBodyPower; }, -999999},
        {"imp = -21", [](cCodeTest& t) { return int32_t{t.m_Chara.m_Entry.m_nBodyImpact}; }, -20},
        {"imp = 300", [](cCodeTest& t) { return int32_t{t.m_Chara.m_Entry.m_nBodyImpact}; }, 20},
        {"def = -1", [](cCodeTest& t) { return t.m_Chara.m_Entry.m_nDefence; }, 0},
        {"impd = 21", [](cCodeTest& t) { return int32_t{t.m_Chara.m_Entry.m_nImpactResist}; }, 20},
        {"stop = 70000", [](cCodeTest& t) { return int32_t{t.m_Chara.m_Entry.m_nStopEase}; }, 200},
        {"getsc = 77", [](cCodeTest& t) { return t.m_Chara.m_Entry.m_nScore; }, 77},
        {"sys.time = 1000", [](cCodeTest& t) { return t.m_nTime; }, 999},
        {"time = tg.v3 + 4", [](cCodeTest& t) { return t.m_nTime; }, 4},
        {"score = score - 600", [](cCodeTest& t) { return t.m_nScore; }, 0},
        {"life = 150", [](cCodeTest& t) { return t.m_nLives; }, 99},
        {"C2 = life + 1", [](cCodeTest& t) { return t.m_vCommon[2]; }, 4},
        {"C3 = (C4 = 6) + 1", [](cCodeTest& t) { return t.m_vCommon[3] * 10 + t.m_vCommon[4]; }, 76},
        {"C1 = 5 C2 = 6", [](cCodeTest& t) { return t.m_vCommon[1] * 10 + t.m_vCommon[2]; }, 56},
    };
    for (const CASE& c : cases) {
        // Each row starts from a rebuilt fixture. The characters are replaced by assignment, which
        // keeps their addresses valid for the context, and fields that SetUp does not touch, such
        // as the mark or the sight range, return to their defaults.
        TearDown();
        m_Chara = cCharaBase();
        m_Target = cCharaBase();
        m_Player = cCharaBase();
        // SetUp only binds the addresses of these three, so their starting values have to be
        // restored here.
        m_nTime = 100;
        m_nScore = 500;
        m_nLives = 3;
        SetUp();
        EXPECT_EQ(Run(c.lpText), 1) << c.lpText;
        EXPECT_EQ(c.pfnRead(*this), c.nExpected) << c.lpText;
    }
    // The boxes are not cleared between rows, so this one check covers the whole table.
    EXPECT_TRUE(m_Hooks.boxes.empty());
}

TEST_F(cCodeTest, HpChangesStartTheGauges)
{
    // 95 + 10 is held to the maximum of 100, so the gauge shows the real change of +5 and not the
    // +10 asked for.
    EXPECT_EQ(Run("hp = hp + 10"), 1);
    EXPECT_EQ(m_Chara.m_nHP, 100);
    EXPECT_EQ(m_Chara.m_HPGauge.nFrames, 120);
    EXPECT_DOUBLE_EQ(m_Chara.m_HPGauge.dDeltaPixels, 5 * 50.0 / 100);  // +5 of 100
    EXPECT_EQ(m_Chara.m_SPGauge.nFrames, 0);

    // 20 - 30 is held to 0, a change of -20; on a maximum of 40 that is -25 pixels of a 50-pixel
    // gauge.
    EXPECT_EQ(Run("sp = sp - 30"), 1);
    EXPECT_EQ(m_Chara.m_nSP, 0);
    EXPECT_DOUBLE_EQ(m_Chara.m_SPGauge.dDeltaPixels, -20 * 50.0 / 40);

    // Another character's HP: no gauge of the runner.
    m_Chara.m_HPGauge = GAUGE{};
    EXPECT_EQ(Run("tg.hp = 1"), 1);
    EXPECT_EQ(m_Target.m_nHP, 1);
    EXPECT_EQ(m_Chara.m_HPGauge.nFrames, 0);
    EXPECT_EQ(m_Target.m_HPGauge.nFrames, 0);
}

TEST_F(cCodeTest, MaximumHpHoldsTheHp)
{
    // Lowering the maximum pulls the HP down with it, and an HP of 0 is raised to 1. In the last
    // row "mhp = 10" first brings 80 down to 10, then "hp = 90" is held to that new maximum.
    struct CASE {
        int32_t nHP;
        const char* lpText;
        int32_t nMaxHP, nHPAfter;
    } cases[] = {
        {80, "mhp = 50", 50, 50},
        {0, "mhp = 50", 50, 1},
        {30, "mhp = 50", 50, 30},
        {80, "mhp = -4", 1, 1},
        // A maximum lowered earlier in the statement holds a later HP assignment too.
        {80, "mhp = 10 hp = 90", 10, 10},
    };
    for (const CASE& c : cases) {
        // Earlier rows lowered the maximum, so it is put back before the HP is set.
        m_Chara.m_Entry.m_nHP = 100;
        m_Chara.m_nHP = c.nHP;
        EXPECT_EQ(Run(c.lpText), 1) << c.lpText;
        EXPECT_EQ(m_Chara.m_Entry.m_nHP, c.nMaxHP) << c.lpText << " from " << c.nHP;
        EXPECT_EQ(m_Chara.m_nHP, c.nHPAfter) << c.lpText << " from " << c.nHP;
    }
    // SP follows the same rule: setting its maximum lifts an SP of 0 to 1.
    m_Chara.m_Entry.m_nSP = 40;
    m_Chara.m_nSP = 0;
    EXPECT_EQ(Run("msp = 30"), 1);
    EXPECT_EQ(m_Chara.m_nSP, 1);
}

TEST_F(cCodeTest, HpOfAnotherCharacterAtZeroAsksForTheDeathCheck)
{
    // The check is asked for when the HP of a character other than the runner ends at 0 after
    // clamping: 30 - 100 is held to 0 and counts, while a variable set to 0 does not.
    struct CASE {
        const char* lpText;
        int32_t bPending;
    } cases[] = {
        {"tg.hp = 0", 1},
        {"tg.hp = tg.hp - 100", 1},
        {"pl.hp = 0", 1},
        {"hp = 0", 0},      // its own flow run stops it
        {"my.hp = 0", 0},
        {"tg.hp = 1", 0},
        {"tg.v1 = 0", 0},
    };
    for (const CASE& c : cases) {
        // A 1 left by one row would pass for the result of the next, so the flag and both HP
        // values are reset.
        m_bHpCheck = 0;
        m_Target.m_nHP = 30;
        m_Player.m_nHP = 50;
        EXPECT_EQ(Run(c.lpText), 1) << c.lpText;
        EXPECT_EQ(m_bHpCheck, c.bPending) << c.lpText;
    }
}

TEST_F(cCodeTest, UnlimitedLivesStayUnlimited)
{
    m_nLives = CODE_UNLIMITED_LIVES;
    // The assignment succeeds but leaves the unlimited marker in place.
    EXPECT_EQ(Run("life = 5"), 1);
    EXPECT_EQ(m_nLives, CODE_UNLIMITED_LIVES);
    EXPECT_EQ(Run("C1 = life + 1"), 1);  // reads as none left
    EXPECT_EQ(m_vCommon[1], 1);
    // An ordinary count is read and written normally: 2 + 3 = 5.
    m_nLives = 2;
    EXPECT_EQ(Run("life = life + 3"), 1);
    EXPECT_EQ(m_nLives, 5);
}

TEST_F(cCodeTest, SightAndScrollFollowUps)
{
    EXPECT_EQ(Run("sight = 5"), 1);         // a stage character only stores it
    EXPECT_TRUE(m_vSightCalls.empty());
    EXPECT_EQ(Run("pl.sight = 12"), 1);
    ASSERT_EQ(m_vSightCalls.size(), 1u);
    EXPECT_EQ(m_vSightCalls[0], &m_Player);
    EXPECT_EQ(m_Player.m_Entry.m_nSightRange, 12);

    // The callback receives the axis, 0 for x and 1 for y, and the speed after clamping, so 600
    // arrives as 480. The second statement shows that the "sys." prefix reaches the same kind of
    // field.
    EXPECT_EQ(Run("scrlx = 600"), 1);
    EXPECT_EQ(Run("sys.scrly = -3"), 1);
    ASSERT_EQ(m_vScrollCalls.size(), 2u);
    EXPECT_EQ(m_vScrollCalls[0], std::make_pair(0, 480));
    EXPECT_EQ(m_vScrollCalls[1], std::make_pair(1, -3));
    EXPECT_EQ(m_nScrollX, 480);
    EXPECT_EQ(m_nScrollY, -3);
    EXPECT_TRUE(m_Hooks.boxes.empty());
}

TEST_F(cCodeTest, RandDrawsOnceBetweenItsBounds)
{
    // The value is the lower bound plus the draw modulo the span, where the span counts both ends.
    // For "rand(2 * 5, (1 + 1))" the bounds 10 and 2 are put in order, the span is 9, and a draw
    // of 4 gives 2 + 4 = 6.
    struct CASE {
        const char* lpText;
        int32_t nDraw;
        int32_t nValue;
    } cases[] = {
        {"rand(0,5)", 32767, 1},                              // 32767 mod 6 = 1
        {"rand(5,0)", 32767, 1},                             // either order
        {"rand(0,5)", 11, 5},
        {"rand(-3,-3)", 999, -3},
        {"rand(2 * 5, (1 + 1))", 4, 2 + 4 % 9},
        {"rand(rand(0,0),1) + 10", 1, 11},                    // nested: two draws
        {"rand(-2147483648,2147483647)", 7, INT_MIN + 7},     // span 2^32 in 64 bits
    };
    for (const CASE& c : cases) {
        // A list of one number repeats for each draw. The nested row therefore draws 1 twice: the
        // inner call gives 1 mod 1 = 0, the outer 1 mod 2 = 1, and adding 10 makes 11.
        m_vRandom = {c.nDraw};
        m_nDraws = 0;
        m_Ctx.m_bError = 0;
        EXPECT_EQ(ParseCode(c.lpText, m_Ctx), c.nValue) << c.lpText;
        EXPECT_EQ(m_Ctx.m_bError, 0) << c.lpText;
    }
    // These draws are all below the span of 6, so C5 takes 3, 4 and 2 in turn.
    m_vRandom = {3, 4, 2};
    m_nDraws = 0;
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(Run("C5 = rand(0,5)"), 1);
        EXPECT_GE(m_vCommon[5], 0);
        EXPECT_LE(m_vCommon[5], 5);
    }
    // Three statements used exactly three draws, and C5 holds the last of them.
    EXPECT_EQ(m_nDraws, 3u);
    EXPECT_EQ(m_vCommon[5], 2);
}

}  // namespace
