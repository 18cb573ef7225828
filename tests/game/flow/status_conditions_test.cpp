// The three status conditions for a stage character whose target is player 1: statuses,
// variables and system values against the four kinds of operand, the state bytes and scroll
// modes, and the character's states.
#include "game/flow/status_conditions.h"
#include "game/flow/status_fields.h"
#include "game/flow/status_operand.h"
#include "status_fixture.h"

namespace {

// Subject 0 is the character itself, 1 its target and 2 the system values. Comparison 0 is equal,
// 1 not equal and 2 greater or equal. Tests that need another left side or operand change the
// fields afterwards.
cEdCondition Status(int8_t nSubject, int8_t nItem, int8_t nCompare, int32_t nConst)
{
    cEdCondition cond;
    cond.m_nKind = COND_STATUS;
    cond.m_nLeftType = 0;
    cond.m_nLeftTarget = nSubject;
    cond.m_nLeftItem = nItem;
    cond.m_nRightType = OPERAND_CONST;
    cond.m_nValue = nConst;
    cond.m_nCompare = nCompare;
    return cond;
}

using StatusCondition = StatusFixture;

// A left side that does not exist makes the condition false whatever the comparison. Most of those
// rows ask for "not equal to 5", which would hold if the missing value were read as 0.
TEST_F(StatusCondition, LeftSides)
{
    g_PlayData.m_vVar[3] = 5;
    scene.m_vStageVars[7] = -2;
    chara().m_vVars[2] = 40;
    // 44 is what remains of 300 in 8 bits (300 - 256), so the row comparing with 300 holds.
    chara().m_Entry.m_nCharaID = 44;
    player().m_nHP = 100;  // of 200
    scene.m_nTimeLimit = 120;
    // On the left side the time is read as stored, 120, even while it is not counting. As an
    // operand it reads 0 then, which the Operands test covers.
    scene.m_bTimeLimitOff = 1;

    // With the percentage on, the constant is a share of the status's maximum: 50 % of 200 is 100,
    // equal to the target's HP. Variables, 8-bit statuses and system values have no such base and
    // count as 0, so -2 is less than 50 % of it, and 5 is not equal to it.
    struct CASE {
        const char* lpWhat;
        int8_t nLeftType, nScope, nSubject, nItem;
        int16_t nVar;
        int8_t nCompare, bPercent;
        int32_t nConst;
        bool bWant;
    } cases[] = {
        {"common variable", 1, 0, 0, 0, 3, 0, 0, 5, true},
        {"stage variable", 1, 1, 0, 0, 7, 5, 0, 0, true},
        {"a variable's percentage is of nothing", 1, 0, 0, 0, 3, 0, 1, 50, false},
        {"a variable's percentage compares with 0", 1, 1, 0, 0, 7, 5, 1, 50, true},
        {"a variable outside the vector", 1, 0, 0, 0, 256, 1, 0, 5, false},
        {"another variable kind", 1, 2, 0, 0, 3, 0, 0, 5, false},
        {"character variable", 0, 0, 0, 0, 2, 2, 0, 40, true},
        {"character variable outside the nine", 0, 0, 0, 0, 9, 1, 0, 40, false},
        {"target's HP", 0, 0, 1, 1, 0, 0, 0, 100, true},
        {"target's HP as a percentage of its maximum", 0, 0, 1, 1, 0, 0, 1, 50, true},
        {"HP percentage held to the range", 0, 0, 1, 1, 0, 3, 1, -80, false},
        {"character ID in 8 bits (300 is 44)", 0, 0, 0, 5, 0, 0, 0, 300, true},
        {"8-bit percentage is of 0", 0, 0, 0, 5, 0, 4, 1, 90, true},
        {"time as stored while not counting", 0, 0, 2, 0, 0, 0, 0, 120, true},
        {"system percentage is of 0", 0, 0, 2, 0, 0, 0, 1, 50, false},
        {"lives", 0, 0, 2, 4, 0, 0, 0, 3, true},
        {"a status outside the table", 0, 0, 0, 15, 0, 1, 0, 5, false},
        {"a system value outside the table", 0, 0, 2, 5, 0, 1, 0, 5, false},
        {"another subject", 0, 0, 3, 1, 0, 1, 0, 5, false},
        {"another left kind", 2, 0, 0, 1, 0, 1, 0, 5, false},
    };
    for (const CASE& c : cases) {
        cEdCondition cond = Status(c.nSubject, c.nItem, c.nCompare, c.nConst);
        cond.m_nLeftType = c.nLeftType;
        cond.m_nLeftScope = c.nScope;
        cond.m_nVar = c.nVar;
        cond.m_bPercent = c.bPercent;
        EXPECT_EQ(TestStatusCondition(cond, &chara()), c.bWant ? 1 : 0) << c.lpWhat;
    }
}

// Unlimited lives on the left make the condition false for all six comparisons. Against 999999
// "equal" would otherwise hold, and against 0 "not equal" would, so both constants are tried.
TEST_F(StatusCondition, UnlimitedLivesAreNeverCompared)
{
    g_PlayData.m_nLives = UNLIMITED_LIVES_VALUE;
    for (int8_t nCompare = 0; nCompare < 6; nCompare++) {
        EXPECT_EQ(TestStatusCondition(Status(2, 4, nCompare, 999999), &chara()), 0) << int(nCompare);
        EXPECT_EQ(TestStatusCondition(Status(2, 4, nCompare, 0), &chara()), 0) << int(nCompare);
    }
    // As an operand they read 0.
    cEdCondition cond = Status(0, 0, 0, 0);
    // The left side becomes the character's own variable 1, which is 0 in this test.
    cond.m_nVar = 1;
    cond.m_nRightType = OPERAND_STATUS;
    cond.m_nRightTarget = 2;
    cond.m_nRightItem = 4;
    EXPECT_EQ(TestStatusCondition(cond, &chara()), 1);
    // A real 0 gives the same answer as unlimited lives. The 2 that follows shows that the operand
    // does follow the number of lives.
    g_PlayData.m_nLives = 0;
    EXPECT_EQ(TestStatusCondition(cond, &chara()), 1);
    g_PlayData.m_nLives = 2;
    EXPECT_EQ(TestStatusCondition(cond, &chara()), 0);
}

// Each source is set to 7, the same as the left side, so a row holds when its operand was really
// read from there.
TEST_F(StatusCondition, Operands)
{
    // Left: the character's variable 1, compared equal with the operand.
    chara().m_vVars[1] = 7;
    player().m_Entry.m_nSightRange = 7;
    player().m_nSP = 7;
    // Also 7, so the row on the stage character's sight range fails because the status does not
    // exist there, not because the value differs.
    chara().m_Entry.m_nSightRange = 7;
    g_PlayData.m_vVar[10] = 7;
    scene.m_vStageVars[11] = 7;
    scene.m_nTimeLimit = 7;
    struct CASE {
        const char* lpWhat;
        int8_t nKind, nSubject, nItem, nScope;
        int16_t nVar;
        int8_t bTimeOff;
        bool bWant;
    } cases[] = {
        {"player's SP", OPERAND_STATUS, 1, 2, 0, 0, 0, true},
        {"player's sight range", OPERAND_STATUS, 1, 8, 0, 0, 0, true},
        {"a stage character's sight range: none", OPERAND_STATUS, 0, 8, 0, 0, 0, false},
        {"own variable 1", OPERAND_STATUS, 0, 0, 0, 1, 0, true},
        {"time while counting", OPERAND_STATUS, 2, 0, 0, 0, 0, true},
        {"time reads 0 while stopped", OPERAND_STATUS, 2, 0, 0, 0, 1, false},
        {"common variable", OPERAND_VAR, 0, 0, 0, 10, 0, true},
        {"stage variable", OPERAND_VAR, 0, 0, 1, 11, 0, true},
        {"a variable outside its vector reads 0", OPERAND_VAR, 0, 0, 1, 300, 0, false},
    };
    for (const CASE& c : cases) {
        cEdCondition cond = Status(0, 0, 0, 0);
        cond.m_nVar = 1;
        cond.m_nRightType = c.nKind;
        cond.m_nRightTarget = c.nSubject;
        cond.m_nRightItem = c.nItem;
        cond.m_nRightScope = c.nScope;
        cond.m_nRightVar = c.nVar;
        scene.m_bTimeLimitOff = c.bTimeOff;
        EXPECT_EQ(TestStatusCondition(cond, &chara()), c.bWant ? 1 : 0) << c.lpWhat;
        // "でない" holds exactly when the operand exists and differs.
        cond.m_nCompare = 1;
        // The one row whose operand does not exist; for it both "equal" and "not equal" are false.
        // A variable outside its vector and a stopped time are different: they read 0, so 7 "not
        // equal" 0 holds.
        const bool bMissing = c.nItem == 8 && c.nSubject == 0;
        EXPECT_EQ(TestStatusCondition(cond, &chara()), (!c.bWant && !bMissing) ? 1 : 0) << c.lpWhat;
    }
}

// The comparisons are "not equal" ones that would hold for ordinary values, so a 0 can come only
// from the missing target or, in the last check, from the missing character.
TEST_F(StatusCondition, WithoutTargetNothingHolds)
{
    chara().m_lpTarget = nullptr;
    EXPECT_EQ(TestStatusCondition(Status(1, 1, 1, -1), &chara()), 0);  // target's HP != -1
    cEdCondition cond = Status(0, 1, 1, 0);                              // own HP != target's SP
    cond.m_nRightType = OPERAND_STATUS;
    cond.m_nRightTarget = 1;
    cond.m_nRightItem = 2;
    EXPECT_EQ(TestStatusCondition(cond, &chara()), 0);
    EXPECT_EQ(TestStatusCondition(Status(0, 1, 1, -1), nullptr), 0);
}

// The bounds are reversed on purpose. The operand is 100 + r % 4, so HP 100 is greater or equal
// only when the remainder is 0: r = 8 gives 100 and holds, r = 6 gives 102 and does not.
TEST_F(StatusCondition, RandomOperandDrawsOncePerTest)
{
    cEdCondition cond = Status(0, 1, 2, 0);  // own HP (100) >= a number in 100..103
    cond.m_nRightType = OPERAND_RANDOM;
    cond.m_nRandMin = 103;
    cond.m_nRandMax = 100;
    int32_t nHeld = 0;
    for (int32_t i = 0; i < 64; i++) {
        SeedRandom(static_cast<uint32_t>(i));
        // The number the condition is about to draw is read ahead; the seed is then set again so
        // that both see the same one.
        const int32_t r = NextRandom();
        SeedRandom(static_cast<uint32_t>(i));
        const int32_t bHeld = TestStatusCondition(cond, &chara());
        EXPECT_EQ(bHeld, r % 4 == 0 ? 1 : 0) << i;
        EXPECT_EQ(GetRandomState(), (static_cast<uint32_t>(i) * 214013u + 2531011u)) << "one draw";
        nHeld += bHeld;
    }
    // Both outcomes have to occur among the 64 seeds, or the loop would prove nothing about the
    // comparison.
    EXPECT_GT(nHeld, 0);
    EXPECT_LT(nHeld, 64);
}

// These are compared as numbers, not as on/off flags: flight 2 is greater than 1, and giant 4 is
// less than 5. Subject 2 reads the scroll modes, item 0 for X and item 1 for Y.
TEST_F(StatusCondition, StateBytesAndScrollModes)
{
    cEdChara& e = player().m_Entry;
    e.m_bTransparent = 1;
    e.m_bFixDir = 0;
    e.m_nFlight = 2;
    e.m_nInvincible = 1;
    e.m_nGiant = 4;
    e.m_bScrollSync = 1;
    g_PlayStage.m_nScrollModeX = 1;
    g_PlayStage.m_nScrollModeY = 0;
    // The rows expecting 0 include items outside the table (0 and 7 for a character, 2 for the
    // scroll modes), a subject 3 and a comparison 6. Such a condition is false even where the
    // values would agree.
    struct CASE {
        int8_t nSubject, nItem;
        int16_t nValue;
        int8_t nCompare;
        int32_t nWant;
    } cases[] = {
        {1, 1, 1, 0, 1}, {1, 2, 0, 0, 1}, {1, 3, 2, 0, 1}, {1, 3, 1, 4, 1}, {1, 4, 1, 0, 1}, {1, 5, 4, 0, 1},
        {1, 5, 5, 5, 1}, {1, 6, 1, 1, 0}, {1, 0, 0, 0, 0}, {1, 7, 0, 0, 0}, {0, 1, 0, 0, 1}, {2, 0, 1, 0, 1},
        {2, 1, 0, 0, 1}, {2, 1, 1, 0, 0}, {2, 2, 0, 0, 0}, {3, 1, 1, 0, 0}, {1, 1, 1, 6, 0},
    };
    for (const CASE& c : cases) {
        cEdCondition cond;
        cond.m_nKind = COND_STATUS2;
        cond.m_nLeftTarget = c.nSubject;
        cond.m_nLeftItem = c.nItem;
        // In this condition the field carries the value to compare with, not the index of a
        // variable.
        cond.m_nVar = c.nValue;
        cond.m_nCompare = c.nCompare;
        EXPECT_EQ(TestStatusCondition2(&chara(), cond), c.nWant)
            << int(c.nSubject) << " " << int(c.nItem) << " " << c.nValue << " " << int(c.nCompare);
    }
    // A missing target is false here as well, also for "not equal".
    chara().m_lpTarget = nullptr;
    cEdCondition cond;
    cond.m_nLeftTarget = 1;
    cond.m_nLeftItem = 1;
    cond.m_nCompare = 1;
    EXPECT_EQ(TestStatusCondition2(&chara(), cond), 0);
}

// Standing means neither jumping nor in the air, but riding a block character counts as standing
// even with the airborne flag set. Having no gravity comes first: the flying row is riding too and
// still does not stand.
TEST_F(StatusCondition, CharacterStates)
{
    struct CASE {
        const char* lpWhat;
        int8_t nItem;
        int32_t nFacing, bNoGravity, bOnBlockChara, bJumping, bAirborne, bOnScreen;
        bool bWant;
    } cases[] = {
        {"faces left", 0, 0, 0, 0, 0, 0, 0, true},
        {"faces left, facing right", 0, 1, 0, 0, 0, 0, 0, false},
        {"faces right", 1, 1, 0, 0, 0, 0, 0, true},
        {"standing", 2, 0, 0, 0, 0, 0, 0, true},
        {"jumping", 2, 0, 0, 0, 1, 0, 0, false},
        {"falling", 2, 0, 0, 0, 0, 1, 0, false},
        {"riding a block character while falling", 2, 0, 0, 1, 0, 1, 0, true},
        {"flying", 2, 0, 1, 1, 0, 0, 0, false},
        {"on screen", 3, 0, 0, 0, 0, 0, 1, true},
        {"off screen", 3, 0, 0, 0, 0, 0, 0, false},
        {"an unknown state", 4, 0, 0, 0, 0, 0, 1, false},
    };
    for (const CASE& c : cases) {
        cChara& ch = chara();
        // Every field the rows use is written each time, so no state is carried over from the row
        // before.
        ch.m_nFacing = c.nFacing;
        ch.m_bNoGravity = c.bNoGravity;
        ch.m_bOnBlockChara = c.bOnBlockChara;
        ch.m_bJumping = c.bJumping;
        ch.m_bAirborne = c.bAirborne;
        ch.m_bOnScreen = c.bOnScreen;
        cEdCondition cond;
        cond.m_nKind = COND_STATE;
        cond.m_nLeftTarget = 0;
        cond.m_nLeftItem = c.nItem;
        EXPECT_EQ(TestStatusCondition3(&ch, cond), c.bWant ? 1 : 0) << c.lpWhat;
        cond.m_nCompare = 1;  // でないなら
        // The negated form is the exact opposite, so an unknown state, false in itself, becomes
        // true. A missing target behaves differently and stays false when negated.
        EXPECT_EQ(TestStatusCondition3(&ch, cond), c.bWant ? 0 : 1) << c.lpWhat;
    }
}

// For a player the box is compared with the scroll position instead of reading the on-screen flag.
// With the view starting at 1000, a box at 1100 to 1131 lies inside and one at 1700 to 1731 lies
// past its right edge.
TEST_F(StatusCondition, PlayerOnScreenIsMeasuredAgainstTheView)
{
    cEdCondition cond;
    cond.m_nKind = COND_STATE;
    cond.m_nLeftTarget = 1;  // the character's target, player 1
    cond.m_nLeftItem = 3;
    // Left at 0 for the whole test, so the first check can hold only through the position.
    player().m_bOnScreen = 0;  // not what a player is judged by
    scene.m_ScrollX.m_dPos = 1000;
    player().m_dX = 1100;
    player().m_dRight = 1131;
    player().m_dY = 100;
    player().m_dBottom = 131;
    EXPECT_EQ(TestStatusCondition3(&chara(), cond), 1);
    player().m_dX = 1700;
    player().m_dRight = 1731;
    EXPECT_EQ(TestStatusCondition3(&chara(), cond), 0);
    chara().m_lpTarget = nullptr;
    cond.m_nCompare = 1;
    EXPECT_EQ(TestStatusCondition3(&chara(), cond), 0);  // no target: false, also negated
}

}  // namespace
