// The status operation (command kind 22, item kind 7) for a stage character whose target is
// player 1: HP and SP through their calculation modes and AddHP / AddSP, the invincibility
// switch, every other status and system value with its range and follow-ups, variables, the
// operand drawn before the target is looked up and the pending-death check.
#include "game/flow/flow_instance.h"
#include "game/flow/item_commands.h"
#include "game/flow/status_command.h"
#include "game/flow/status_fields.h"
#include "game/flow/status_operand.h"
#include "game/flow/status_ops.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_graphics.h"
#include "model/flow/param_layout.h"
#include "status_fixture.h"

#include <climits>
#include <cmath>

namespace {

// A status operation: left side status of a subject, the operation, a constant operand.
cEdCommand StatusCmd(int32_t nSubject, int32_t nItem, int32_t nOp, int32_t nConst)
{
    // The 18 zeroed parameters matter: the options a test leaves alone then read 0, which selects
    // a status on the left side, a constant operand, calculation mode 0, no percentage, no gauge
    // and no invincibility switch. Tests overwrite single entries afterwards.
    cEdCommand cmd;
    cmd.m_nKind = 22;
    cmd.m_ParamList.assign(18, 0);
    cmd.m_ParamList[PARAM_STATUS_LEFT_OWNER] = nSubject;
    cmd.m_ParamList[PARAM_STATUS_LEFT_ITEM] = nItem;
    cmd.m_ParamList[PARAM_STATUS_OPERATION] = nOp;
    cmd.m_ParamList[PARAM_STATUS_CONST] = nConst;
    return cmd;
}

using StatusCommand = StatusFixture;

// The player runs the operation on itself with 50 of 200 HP and 20 of 80 SP. Mode 0 takes the
// operand as it stands, mode 1 as a percentage of the maximum and mode 2 as a percentage of the
// current value: + 10 gives 50 + 10 = 60, 50 + 20 = 70 and 50 + 5 = 55.
TEST_F(StatusCommand, HpAndSpByCalculationMode)
{
    // The result is held between 0 and the maximum, so 50 x 100 = 5000 ends at 200. A division or
    // remainder by 0 leaves the value as it was.
    struct CASE {
        const char* lpWhat;
        int32_t nItem, nOp, nConst, nMode;
        int32_t nWant;
    } cases[] = {
        {"HP + 10", STATUS_HP, STATUS_OP_ADD, 10, 0, 60},
        {"HP + 10 % of the maximum", STATUS_HP, STATUS_OP_ADD, 10, 1, 70},
        {"HP + 10 % of the current value", STATUS_HP, STATUS_OP_ADD, 10, 2, 55},
        {"another mode applies nothing", STATUS_HP, STATUS_OP_SET, 10, 3, 50},
        {"HP held to the maximum", STATUS_HP, STATUS_OP_MUL, 100, 0, 200},
        {"HP held to 0", STATUS_HP, STATUS_OP_SUB, 999999, 0, 0},
        {"HP x 30 %", STATUS_HP, STATUS_OP_PERCENT, 30, 0, 15},
        {"HP / 0", STATUS_HP, STATUS_OP_DIV, 0, 0, 50},
        {"HP % 0", STATUS_HP, STATUS_OP_MOD, 0, 0, 50},
        {"HP % 7", STATUS_HP, STATUS_OP_MOD, 7, 0, 1},
        {"SP = 40 % of the maximum 80", STATUS_SP, STATUS_OP_SET, 40, 1, 32},
        {"SP - 5 % of the current 20", STATUS_SP, STATUS_OP_SUB, 5, 2, 19},
    };
    for (const CASE& c : cases) {
        // Set again for every row, since the row before has written its result into these fields.
        player().m_nHP = 50;
        // The entry's SP is the maximum and the player's own field below is the current value;
        // mode 1 takes its percentage of the first, mode 2 of the second.
        player().m_Entry.m_nSP = 80;
        player().m_nSP = 20;
        cEdCommand cmd = StatusCmd(STATUS_SELF, c.nItem, c.nOp, c.nConst);
        cmd.m_ParamList[PARAM_STATUS_PERCENT_MODE] = c.nMode;
        RunStatusOperation(&player(), cmd);
        EXPECT_EQ(c.nItem == STATUS_HP ? player().m_nHP : player().m_nSP, c.nWant) << c.lpWhat;
    }
}

// A change of HP or SP starts the matching gauge when the bar parameter is set. Without it the
// value changes silently and the gauge's frame count stays 0.
TEST_F(StatusCommand, GaugeOnlyWhenAsked)
{
    for (int32_t bGauge : {0, 1}) {
        // Empty gauges at the start of a pass, so that frames found afterwards come from this
        // pass's commands.
        player().m_HPGauge = GAUGE{};
        player().m_SPGauge = GAUGE{};
        player().m_Entry.m_nSP = 10;
        cEdCommand cmd = StatusCmd(STATUS_TARGET, STATUS_HP, STATUS_OP_SUB, 5);
        cmd.m_ParamList[PARAM_STATUS_BAR] = bGauge;
        RunStatusOperation(&chara(), cmd);
        EXPECT_EQ(player().m_HPGauge.nFrames > 0, bGauge != 0);
        // The same command is used again with its operand 5 and its bar flag, now adding to SP,
        // which has a gauge of its own.
        cmd.m_ParamList[PARAM_STATUS_LEFT_ITEM] = STATUS_SP;
        cmd.m_ParamList[PARAM_STATUS_OPERATION] = STATUS_OP_ADD;
        RunStatusOperation(&chara(), cmd);
        EXPECT_EQ(player().m_SPGauge.nFrames > 0, bGauge != 0);
    }
}

// The switch makes the operation skip an invincible subject, whichever status it is about to
// change. Defence is tested next to HP to show that the skip is not limited to damage.
TEST_F(StatusCommand, InvincibleLeftSide)
{
    // Both nonzero invincibility values, 1 and 2, count as invincible. With the switch set and
    // invincibility 0 the change goes through: HP 50 + 10 = 60 and defence 0 + 10 = 10.
    struct CASE {
        int32_t nInvincible, bSwitch;
        int32_t nWantHP, nWantDefence;
    } cases[] = {
        {1, 1, 50, 0},   // switch on, invincible: nothing at all
        {2, 1, 50, 0},
        {1, 0, 60, 10},  // without the switch the HP changes though invincible
        {0, 1, 60, 10},
    };
    for (const CASE& c : cases) {
        player().m_nHP = 50;
        player().m_Entry.m_nDefence = 0;
        player().m_Entry.m_nInvincible = static_cast<int8_t>(c.nInvincible);
        cEdCommand cmd = StatusCmd(STATUS_TARGET, STATUS_HP, STATUS_OP_ADD, 10);
        cmd.m_ParamList[PARAM_STATUS_INVINCIBLE_OFF] = c.bSwitch;
        RunStatusOperation(&chara(), cmd);
        cmd.m_ParamList[PARAM_STATUS_LEFT_ITEM] = STATUS_DEFENCE;
        RunStatusOperation(&chara(), cmd);
        EXPECT_EQ(player().m_nHP, c.nWantHP) << c.nInvincible << " " << c.bSwitch;
        EXPECT_EQ(player().m_Entry.m_nDefence, c.nWantDefence) << c.nInvincible << " " << c.bSwitch;
    }
}

// Results are worked out wide and then held to the range of the status. Defence 999999 x 4295 is
// 4294995705, which would wrap to 28409 in 32 bits, yet it must end at 999999. Likewise impact 10
// + 120 = 130 must stop at 20 and not turn negative as it would in 8 bits.
TEST_F(StatusCommand, StatusesTheirRangesAndWidths)
{
    // The percentage here is of the status's own current value: 50 % of -15 is -7.5 and gives -8,
    // not -7. A division, in contrast, drops the fraction: -7 / -2 gives 3.
    struct CASE {
        const char* lpWhat;
        int32_t nItem, nStart, nOp, nConst, bPercent;
        int32_t nWant;
    } cases[] = {
        {"character ID 50 x 6", STATUS_CHARA_ID, 50, STATUS_OP_MUL, 6, 0, 99},
        {"character ID + 256 (not cut to 8 bits)", STATUS_CHARA_ID, 1, STATUS_OP_ADD, 256, 0, 99},
        {"Z = 9", STATUS_Z, 0, STATUS_OP_SET, 9, 0, 7},
        {"mark number - 5", STATUS_MARK, 3, STATUS_OP_SUB, 5, 0, 0},
        {"mark number x 1000", STATUS_MARK, 100, STATUS_OP_MUL, 1000, 0, 119},
        {"contact power may go negative", STATUS_POWER, 10, STATUS_OP_SUB, 30, 0, -20},
        {"contact impact 15 x 2", STATUS_IMPACT, 15, STATUS_OP_MUL, 2, 0, 20},
        {"contact impact -20 x 127", STATUS_IMPACT, -20, STATUS_OP_MUL, 127, 0, -20},
        {"contact impact 10 + 120", STATUS_IMPACT, 10, STATUS_OP_ADD, 120, 0, 20},
        {"contact impact = 50 % of -15", STATUS_IMPACT, -15, STATUS_OP_SET, 50, 1, -8},
        {"defence 999999 x 4295", STATUS_DEFENCE, 999999, STATUS_OP_MUL, 4295, 0, 999999},
        {"defence + 10 % of 999999", STATUS_DEFENCE, 999999, STATUS_OP_ADD, 10, 1, 999999},
        {"impact resistance - 3", STATUS_IMPACT_RESIST, 2, STATUS_OP_SUB, 3, 0, 0},
        {"stopping ease x 150 %", STATUS_STOP_EASE, 100, STATUS_OP_PERCENT, 150, 0, 150},
        {"score given may go negative", STATUS_SCORE, 0, STATUS_OP_SUB, 2000000, 0, -999999},
        {"character variable 3 = -5", STATUS_VAR, 1, STATUS_OP_SET, -5, 0, -5},
        {"character variable 3 / -2", STATUS_VAR, -7, STATUS_OP_DIV, -2, 0, 3},
        {"unknown operation: unchanged", STATUS_MARK, 30, 9, 5, 0, 30},
    };
    for (const CASE& c : cases) {
        cEdCommand cmd = StatusCmd(STATUS_SELF, c.nItem, c.nOp, c.nConst);
        cmd.m_ParamList[PARAM_STATUS_PERCENT] = c.bPercent;
        // The command and the reference below must name the same variable, or the start value and
        // the result would belong to different ones. Rows on other statuses are not affected by
        // it.
        cmd.m_ParamList[PARAM_STATUS_LEFT_VAR] = 3;
        const cStatusRef ref = CharaStatusRef(chara(), c.nItem, 3);
        ASSERT_TRUE(ref.IsValid()) << c.lpWhat;
        // The start value is written through the same kind of reference that reads the result, so
        // one loop serves fields of different widths.
        ref.Set(c.nStart);
        RunStatusOperation(&chara(), cmd);
        EXPECT_EQ(ref.Get(), c.nWant) << c.lpWhat;
    }
    // A character variable outside the nine, and a status outside the table, change nothing.
    cEdCommand cmd = StatusCmd(STATUS_SELF, STATUS_VAR, STATUS_OP_SET, 5);
    // The character's variables have the indices 0 to 8, so 9 is the first one outside.
    cmd.m_ParamList[PARAM_STATUS_LEFT_VAR] = 9;
    RunStatusOperation(&chara(), cmd);
    cmd.m_ParamList[PARAM_STATUS_LEFT_ITEM] = 15;
    RunStatusOperation(&chara(), cmd);
    // Variable 3 still holds the 3 from the division row, the last row that wrote it. A variable
    // row added after that one changes this expectation.
    for (int32_t i = 0; i < chara().m_vVars.Count(); i++) EXPECT_EQ(chara().m_vVars[i], i == 3 ? 3 : 0) << i;
}

// Lowering a maximum pulls the current value down with it: HP 80 falls to 50, and SP 30 falls to
// 24 when the maximum becomes 40 % of 60. Raising the maximum does not refill anything.
TEST_F(StatusCommand, MaximumLowersTheCurrentValue)
{
    chara().m_nHP = 80;
    // The entry holds the maximum SP and the next line sets the current one.
    chara().m_Entry.m_nSP = 60;
    chara().m_nSP = 30;
    RunStatusOperation(&chara(), StatusCmd(STATUS_SELF, STATUS_MAX_HP, STATUS_OP_SET, 50));
    EXPECT_EQ(chara().m_Entry.m_nHP, 50);
    EXPECT_EQ(chara().m_nHP, 50);
    RunStatusOperation(&chara(), StatusCmd(STATUS_SELF, STATUS_MAX_HP, STATUS_OP_ADD, 100));
    EXPECT_EQ(chara().m_nHP, 50);  // a higher maximum leaves HP alone
    cEdCommand cmd = StatusCmd(STATUS_SELF, STATUS_MAX_SP, STATUS_OP_SET, 40);
    cmd.m_ParamList[PARAM_STATUS_PERCENT] = 1;  // 40 % of 60
    RunStatusOperation(&chara(), cmd);
    EXPECT_EQ(chara().m_Entry.m_nSP, 24);
    EXPECT_EQ(chara().m_nSP, 24);
    // The character changed its own maximum and its HP stayed above 0, so no death check is asked
    // for.
    EXPECT_EQ(scene.m_bHpCheckPending, 0);
}

// The operation does not deal with the death itself; it raises a flag on the scene when a
// character other than the one running it is left with 0 HP. A maximum lowered to 0 counts too,
// because it takes the current HP down with it.
TEST_F(StatusCommand, AnotherCharacterBroughtToZeroHpIsChecked)
{
    struct CASE {
        const char* lpWhat;
        bool bOnTarget;
        int32_t nItem, nOp, nConst;
        int32_t bWant;
    } cases[] = {
        {"target's HP to 0", true, STATUS_HP, STATUS_OP_SET, 0, 1},
        {"target's maximum HP to 0", true, STATUS_MAX_HP, STATUS_OP_SET, 0, 1},
        {"target's HP to 1", true, STATUS_HP, STATUS_OP_SET, 1, 0},
        {"target's SP to 0", true, STATUS_SP, STATUS_OP_SET, 0, 0},
        {"own HP to 0", false, STATUS_HP, STATUS_OP_SET, 0, 0},
    };
    for (const CASE& c : cases) {
        // Cleared by hand, or a row expecting 0 would see the flag raised by the row before.
        scene.m_bHpCheckPending = 0;
        // The row on the maximum HP writes 0 here. Without putting 200 back, the next row's HP of
        // 1 would be held to 0 and raise the flag.
        player().m_Entry.m_nHP = 200;
        player().m_nHP = 50;
        chara().m_nHP = 100;
        RunStatusOperation(&chara(), StatusCmd(c.bOnTarget ? STATUS_TARGET : STATUS_SELF, c.nItem, c.nOp, c.nConst));
        EXPECT_EQ(scene.m_bHpCheckPending, c.bWant) << c.lpWhat;
    }
    // The last row did bring the character's own HP to 0, so its missing flag is not due to a
    // command that had no effect. This needs that row to stay last.
    EXPECT_EQ(chara().m_nHP, 0);
}

// The order shows in the random state: even with no target the number is drawn, so later random
// results depend on the command having run. A lookup of the target first would skip the draw and
// shift the sequence.
TEST_F(StatusCommand, OperandIsTakenBeforeTheTarget)
{
    chara().m_lpTarget = nullptr;
    chara().m_nHP = 100;
    cEdCommand cmd = StatusCmd(STATUS_TARGET, STATUS_HP, STATUS_OP_SET, 0);
    cmd.m_ParamList[PARAM_STATUS_RIGHT_KIND] = OPERAND_RANDOM;
    cmd.m_ParamList[PARAM_STATUS_RAND_MIN] = 1;
    cmd.m_ParamList[PARAM_STATUS_RAND_MAX] = 5;
    SeedRandom(11);
    RunStatusOperation(&chara(), cmd);
    // One step from seed 11 gives 11 x 214013 + 2531011 = 4885154; no draw or a second one would
    // leave another state.
    EXPECT_EQ(GetRandomState(), 11u * 214013u + 2531011u);  // one draw
    // Without a target the operation falls back neither on the character itself nor on player 1,
    // whose HP is checked next.
    EXPECT_EQ(chara().m_nHP, 100);
    EXPECT_EQ(player().m_nHP, 50);
    EXPECT_EQ(scene.m_bHpCheckPending, 0);

    // A random operand on the character itself lands between the bounds, whichever comes first.
    cmd.m_ParamList[PARAM_STATUS_LEFT_OWNER] = STATUS_SELF;
    // The bounds are given in reverse, 60 and 57, and both belong to the range, which makes four
    // possible results.
    cmd.m_ParamList[PARAM_STATUS_RAND_MIN] = 60;
    cmd.m_ParamList[PARAM_STATUS_RAND_MAX] = 57;
    bool abSeen[4] = {};
    for (int32_t i = 0; i < 200; i++) {
        RunStatusOperation(&chara(), cmd);
        // These two must be ASSERTs: they leave the test before an HP outside 57 to 60 could index
        // past the four flags.
        ASSERT_GE(chara().m_nHP, 57);
        ASSERT_LE(chara().m_nHP, 60);
        abSeen[chara().m_nHP - 57] = true;
    }
    // All four values have to turn up in the 200 runs, which fails if one of the bounds is left
    // out. The draws continue from seed 11, so the outcome is the same on every run.
    for (bool b : abSeen) EXPECT_TRUE(b);
}

// From INT_MIN to INT_MAX there are 2^32 values, a span that does not fit in 32 bits and would
// become 0 there, ruining the remainder taken with it.
TEST_F(StatusCommand, RandomSpanOfTheWholeRangeDoesNotOverflow)
{
    SeedRandom(3);
    // The draw is read ahead and the seed set again, so RandomBetween gets this same number. It is
    // smaller than the span, so the result is simply the lower bound plus r.
    const int32_t r = NextRandom();
    SeedRandom(3);
    EXPECT_EQ(RandomBetween(INT_MAX, INT_MIN), static_cast<int32_t>(static_cast<int64_t>(INT_MIN) + r));
    // Equal bounds leave a span of 1 and a single possible value.
    EXPECT_EQ(RandomBetween(-999999, -999999), -999999);
}

// An operand status that the subject does not have cancels the whole operation; it is not read as
// 0. Defence therefore stays 5, where a 0 would have been written otherwise.
TEST_F(StatusCommand, OperandFromAMissingStatusDoesNothing)
{
    chara().m_Entry.m_nDefence = 5;
    cEdCommand cmd = StatusCmd(STATUS_SELF, STATUS_DEFENCE, STATUS_OP_SET, 0);
    cmd.m_ParamList[PARAM_STATUS_RIGHT_KIND] = OPERAND_STATUS;
    cmd.m_ParamList[PARAM_STATUS_RIGHT_OWNER] = STATUS_SELF;
    cmd.m_ParamList[PARAM_STATUS_RIGHT_ITEM] = STATUS_SIGHT;  // a stage character has none
    RunStatusOperation(&chara(), cmd);
    EXPECT_EQ(chara().m_Entry.m_nDefence, 5);
    cmd.m_ParamList[PARAM_STATUS_RIGHT_OWNER] = STATUS_TARGET;  // the player's sight range
    player().m_Entry.m_nSightRange = 12;
    RunStatusOperation(&chara(), cmd);
    EXPECT_EQ(chara().m_Entry.m_nDefence, 12);
}

// Left kind 1 selects a variable, so the owner and item passed as 0 play no part. Results are held
// to -999999 to 999999: 1000 x 5000 stops at 999999. The percentage is of the variable's own
// value, 150 % of -30 being -45.
TEST_F(StatusCommand, Variables)
{
    struct CASE {
        const char* lpWhat;
        int32_t nKind, nIndex, nStart, nOp, nConst, bPercent;
        int32_t nWant;
    } cases[] = {
        {"common variable + 4", 0, 5, 10, STATUS_OP_ADD, 4, 0, 14},
        {"stage variable x big", 1, 200, 1000, STATUS_OP_MUL, 5000, 0, 999999},
        {"common variable = 150 % of itself", 0, 1, -30, STATUS_OP_SET, 150, 1, -45},
        {"stage variable - 999999", 1, 255, -999999, STATUS_OP_SUB, 999999, 0, -999999},
    };
    for (const CASE& c : cases) {
        cEdCommand cmd = StatusCmd(0, 0, c.nOp, c.nConst);
        cmd.m_ParamList[PARAM_STATUS_LEFT_KIND] = 1;
        cmd.m_ParamList[PARAM_STATUS_LEFT_SET] = c.nKind;
        cmd.m_ParamList[PARAM_STATUS_LEFT_VAR] = c.nIndex;
        cmd.m_ParamList[PARAM_STATUS_PERCENT] = c.bPercent;
        // A reference to the variable itself, so the start value goes in and the result is read
        // back without passing through the code under test.
        int32_t& n = c.nKind == 0 ? g_PlayData.m_vVar[c.nIndex] : scene.m_vStageVars[c.nIndex];
        n = c.nStart;
        RunStatusOperation(&chara(), cmd);
        EXPECT_EQ(n, c.nWant) << c.lpWhat;
    }
    // Indices outside the vectors write nothing (and reach no checked access).
    const cVector<int32_t> common = g_PlayData.m_vVar;
    // Whole copies of both vectors, so a write that landed on any other index would show as well.
    const cVector<int32_t> stage = scene.m_vStageVars;
    for (int32_t nIndex : {-1, 256, 40000}) {
        // Set 0 is the common variables and set 1 the stage's; 2 is neither and must write
        // nothing.
        for (int32_t nKind : {0, 1, 2}) {
            cEdCommand cmd = StatusCmd(0, 0, STATUS_OP_SET, 1);
            cmd.m_ParamList[PARAM_STATUS_LEFT_KIND] = 1;
            cmd.m_ParamList[PARAM_STATUS_LEFT_SET] = nKind;
            cmd.m_ParamList[PARAM_STATUS_LEFT_VAR] = nIndex;
            RunStatusOperation(&chara(), cmd);
        }
    }
    EXPECT_EQ(g_PlayData.m_vVar, common);
    EXPECT_EQ(scene.m_vStageVars, stage);
}

// Time is held to 0..999, score to 0..999999 and lives to 0..99, with one exception: 999999 lives
// mean unlimited, and neither subtracting nor setting changes that. Half of 99 is 49.5 and becomes
// 50.
TEST_F(StatusCommand, SystemValues)
{
    struct CASE {
        const char* lpWhat;
        int32_t nItem, nStart, nOp, nConst, bPercent;
        int32_t nWant;
    } cases[] = {
        {"time + 2000", SYSTEM_TIME, 100, STATUS_OP_ADD, 2000, 0, 999},
        {"time x 50 %", SYSTEM_TIME, 99, STATUS_OP_SET, 50, 1, 50},
        {"score - 10", SYSTEM_SCORE, 5, STATUS_OP_SUB, 10, 0, 0},
        {"score x 3", SYSTEM_SCORE, 400000, STATUS_OP_MUL, 3, 0, 999999},
        {"lives + 200", SYSTEM_LIVES, 3, STATUS_OP_ADD, 200, 0, 99},
        {"lives - 1", SYSTEM_LIVES, 3, STATUS_OP_SUB, 1, 0, 2},
        {"unlimited lives stay", SYSTEM_LIVES, 999999, STATUS_OP_SUB, 1, 0, 999999},
        {"unlimited lives stay at =", SYSTEM_LIVES, 999999, STATUS_OP_SET, 5, 0, 999999},
    };
    for (const CASE& c : cases) {
        const cStatusRef ref = SystemStatusRef(c.nItem);
        // Set stores the value without holding it to the range of the operation; otherwise 999999
        // lives could not be put in place here.
        ref.Set(c.nStart);
        cEdCommand cmd = StatusCmd(STATUS_SYSTEM, c.nItem, c.nOp, c.nConst);
        cmd.m_ParamList[PARAM_STATUS_PERCENT] = c.bPercent;
        RunStatusOperation(&chara(), cmd);
        EXPECT_EQ(ref.Get(), c.nWant) << c.lpWhat;
    }
    // A system item outside the table changes none of them.
    RunStatusOperation(&chara(), StatusCmd(STATUS_SYSTEM, 5, STATUS_OP_SET, 1));
    // The score and the time are still those left by the last row that wrote each: 400000 x 3 held
    // to 999999, and 50 % of 99.
    EXPECT_EQ(g_PlayData.m_nTotalScore, 999999);
    EXPECT_EQ(scene.m_nTimeLimit, 50);
}

// A new scroll speed is stored in the play stage and passed on to the axis. 600 is held to 480,
// and the axis moves by a tenth of that per frame, shared among the sub-steps: 480 x 0.1 / 2 = 24.
TEST_F(StatusCommand, ScrollSpeedReachesItsAxis)
{
    g_PlayStage.m_nScrollModeX = 1;
    // The number of sub-steps is kept both as an integer and as a double, and the two are set
    // alike.
    g_PlayStage.m_nSubSteps = 2;
    g_PlayStage.m_dSubSteps = 2;
    RunStatusOperation(&chara(), StatusCmd(STATUS_SYSTEM, SYSTEM_SCROLL_X, STATUS_OP_SET, 600));
    EXPECT_EQ(g_PlayStage.m_nAutoScrollX, 480);
    EXPECT_EQ(scene.m_ScrollX.m_bAutoOn, 1);
    EXPECT_DOUBLE_EQ(scene.m_ScrollX.m_dAutoSpeed, 480 * 0.1 / 2);
    // The vertical axis scrolls by the player: the new speed is kept, the axis stays still.
    scene.m_ScrollY.m_dAutoSpeed = 3;
    RunStatusOperation(&chara(), StatusCmd(STATUS_SYSTEM, SYSTEM_SCROLL_Y, STATUS_OP_SUB, 30));
    EXPECT_EQ(g_PlayStage.m_nAutoScrollY, -30);
    EXPECT_EQ(scene.m_ScrollY.m_bAutoOn, 0);
    // It was 3 before the command, so the 0 shows that the axis was really reset and not just left
    // alone.
    EXPECT_EQ(scene.m_ScrollY.m_dAutoSpeed, 0);
    // Changing the vertical speed must not disturb the horizontal axis.
    EXPECT_DOUBLE_EQ(scene.m_ScrollX.m_dAutoSpeed, 24.0);
}

// Sight range is kept in units of 16 dots: 4 + 100 is held to 40, which makes 640 dots. Only
// players have this status, so the same operation on a stage character leaves both of its fields
// alone.
TEST_F(StatusCommand, SightRangeOfPlayersOnly)
{
    DDSURFACEDATA& mask = g_StdSurfaces[STD_SIGHT_MASK];
    // The mask is a global surface shared with other tests, so it is saved here and put back once
    // the new one is released.
    const DDSURFACEDATA saved = mask;
    player().m_Entry.m_nSight = 1;
    player().m_Entry.m_nSightRange = 4;
    RunStatusOperation(&chara(), StatusCmd(STATUS_TARGET, STATUS_SIGHT, STATUS_OP_ADD, 100));
    EXPECT_EQ(player().m_Entry.m_nSightRange, 40);
    EXPECT_EQ(player().m_nSightRange, 40 * 16);
#ifndef _WIN32
    // The mask is made again at the new size (natively on the null screen; the Windows build of
    // this test has no screen to make it on).
    EXPECT_EQ(mask.nWidth, 1280 + 2 * 40 * 16);
#endif
    DDReleaseSurface(&mask);
    DDReleaseSurface(&g_StdSurfaces[STD_SIGHT_HOLE]);
    mask = saved;

    // Already matching values, 4 x 16 = 64, so a change to either field would show.
    chara().m_Entry.m_nSightRange = 4;
    chara().m_nSightRange = 64;
    RunStatusOperation(&chara(), StatusCmd(STATUS_SELF, STATUS_SIGHT, STATUS_OP_SET, 9));
    EXPECT_EQ(chara().m_Entry.m_nSightRange, 4);
    EXPECT_EQ(chara().m_nSightRange, 64);
}

// The ease is held to 200 and the braking derived from it is renewed at once: 200 x 0.01 shared
// among 4 sub-steps is 0.5. If it were not, the character would go on braking at the old rate.
TEST_F(StatusCommand, StoppingEaseSetsTheBraking)
{
    g_PlayStage.m_dSubSteps2 = 4;
    RunStatusOperation(&chara(), StatusCmd(STATUS_SELF, STATUS_STOP_EASE, STATUS_OP_SET, 250));
    EXPECT_EQ(chara().m_Entry.m_nStopEase, 200);
    EXPECT_DOUBLE_EQ(chara().m_dBraking, 200 * 0.01 / 4);
}

// The flow command and the item command lead to the same operation, so two runs of + 30 take HP
// from 50 to 80 and on to 110. An instance without a definition in between does nothing.
TEST_F(StatusCommand, ExecutorAndItemEntry)
{
    cEdCommand def = StatusCmd(STATUS_SELF, STATUS_HP, STATUS_OP_ADD, 30);
    cCommandInstance inst;
    inst.m_lpDef = &def;
    CmdStatus(&player(), inst);
    EXPECT_EQ(player().m_nHP, 80);
    inst.m_lpDef = nullptr;
    CmdStatus(&player(), inst);
    EXPECT_EQ(player().m_nHP, 80);
    // The parameters keep their layout as an item command; owner and kind are what differ.
    def.m_nOwner = 1;
    def.m_nKind = 7;
    EXPECT_EQ(g_ItemCommandTable[7](&player(), def), 0);
    EXPECT_EQ(player().m_nHP, 110);
    // A damaged record with too few parameters reads the missing ones as 0 (= 0 on variable 0).
    cEdCommand shortCmd;
    shortCmd.m_ParamList.assign(3, 0);
    shortCmd.m_ParamList[0] = 1;
    // The 9 makes the write visible, since the operation and the operand both come from zeros.
    g_PlayData.m_vVar[0] = 9;
    RunStatusOperation(&player(), shortCmd);
    EXPECT_EQ(g_PlayData.m_vVar[0], 0);
}

}  // namespace
