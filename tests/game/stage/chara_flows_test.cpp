// A stage character's flow run for one logic step: the step's own velocity with the auto-scroll,
// the per-step flags, which flows run (paused, stopped, dying), the end of the run when the
// character vanished or lost its HP, the clean-up of deleted flows and ended groups, and the
// standing animation.
#include "game/flow/trigger.h"
#include "tests/game/stage/chara_fixture.h"

#include <gtest/gtest.h>

namespace {

// Each test builds a character through SetUpChara, overwrites the fields it cares about and then
// calls RunFlows directly, so no other part of a logic step takes part. The argument tells
// RunFlows whether the character is dying, and a result of 1 means a flow that ran ended the run
// early. The table tests empty the scene's character list before every case, which destroys the
// previous character, so a reference from SetUpChara is good only within its own case.
class CharaFlows : public CharaFixture {};

// Vx is replaced in every case, by 0 or by the scroll speed, while Vy depends on the flight: a
// walking character keeps its 5 as its fall, and a flying one takes 0 or the vertical scroll. A
// clamped axis drops only its own share, so flying with X clamped gives (0, -0.5).
TEST_F(CharaFlows, TheStepStartsFromTheAutoScrollOfARidingCharacter)
{
    struct CASE {
        const char* lpWhat;
        int32_t bLegacy, bSync;
        int8_t nFlight;
        int32_t bClampedX, bClampedY;
        double dWantVx, dWantVy;
    } cases[] = {
        {"walking", 0, 0, 0, 0, 0, 0, 5},
        {"flying", 0, 0, 2, 0, 0, 0, 0},
        {"walking with the scroll keeps its fall", 0, 1, 0, 0, 0, 1.5, 5},
        {"flying with the scroll", 0, 1, 2, 0, 0, 1.5, -0.5},
        {"flying with the scroll held across", 0, 1, 2, 1, 0, 0, -0.5},
        {"flying with the scroll held down", 0, 1, 2, 0, 1, 1.5, 0},
        {"older auto-scroll: flying", 1, 1, 2, 0, 0, 0, 0},
        {"older auto-scroll: walking", 1, 1, 0, 0, 0, 0, 5},
    };
    // The two speeds differ in size and sign, so mixed-up axes would show. Both are exact in
    // binary, which lets the doubles be compared with EXPECT_EQ.
    scene.m_ScrollX.m_dAutoSpeed = 1.5;
    scene.m_ScrollY.m_dAutoSpeed = -0.5;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        g_EdSystem.m_bOldAutoScroll = c.bLegacy;
        scene.m_ScrollX.m_bClamped = c.bClampedX;
        scene.m_ScrollY.m_bClamped = c.bClampedY;
        scene.m_lCharas.clear();
        cChara& chara = SetUpChara(CharaEntry(c.nFlight), 700, 700);
        chara.m_bScrollSync = c.bSync;
        // No case expects 3, so a Vx left over from before the step fails everywhere.
        chara.m_dVx = 3;
        chara.m_dVy = 5;
        EXPECT_EQ(chara.RunFlows(0), 0);
        EXPECT_EQ(chara.m_dVx, c.dWantVx);
        EXPECT_EQ(chara.m_dVy, c.dWantVy);
    }
}

TEST_F(CharaFlows, TheStepsFlagsStartAnewAndTheSceneForgetsTheRunningCharacter)
{
    cChara& chara = SetUpChara(CharaEntry(), 700, 700);
    cChara other;
    cFlowInstance flow;
    cCommandInstance command;
    // The addresses of these locals only serve as non-null values that the run has to clear.
    scene.m_lpRunningObject = &other;
    scene.m_lpFlowContext = &flow;
    scene.m_lpRunningCommand = &command;
    scene.m_bHpCheckPending = 1;
    // Every flag starts at the opposite of its expected value; the two brakes are the ones that
    // return to 1 instead of 0.
    chara.m_bMovementHeld = 1;
    chara.m_bBrakeX = 0;
    chara.m_bBrakeY = 0;
    chara.m_bHiddenThisStep = 1;
    chara.m_bMovedByCommand = 1;
    // Counts down by one per run: 2 becomes 1 in the first, 0 in the second and stays 0 in the
    // third.
    chara.m_nSqueezeGuard = 2;

    EXPECT_EQ(chara.RunFlows(0), 0);
    EXPECT_EQ(chara.m_bMovementHeld, 0);
    EXPECT_EQ(chara.m_bBrakeX, 1);
    EXPECT_EQ(chara.m_bBrakeY, 1);
    EXPECT_EQ(chara.m_bHiddenThisStep, 0);
    EXPECT_EQ(chara.m_bMovedByCommand, 0);
    EXPECT_EQ(chara.m_nSqueezeGuard, 1);
    EXPECT_EQ(scene.m_bHpCheckPending, 0);
    EXPECT_EQ(scene.m_lpRunningObject, nullptr);
    EXPECT_EQ(scene.m_lpFlowContext, nullptr);
    EXPECT_EQ(scene.m_lpRunningCommand, nullptr);

    // The squeeze guard stops at 0.
    chara.RunFlows(0);
    chara.RunFlows(0);
    EXPECT_EQ(chara.m_nSqueezeGuard, 0);
}

// Vanishing and lost HP are looked at only after a flow has run, so a vanished character whose one
// flow is paused still gives 0. A flow with the death trigger is exempt from the HP check but not
// from the vanishing check: with 0 HP it gives 0, and with the vanished mark 1.
TEST_F(CharaFlows, TheRunEndsWhenTheCharacterVanishedOrARunningFlowLeftItWithoutHP)
{
    enum { RUNS = 0, PAUSED = 1, STOPPED = 2, INACTIVE = 3, NO_COMMANDS = 4 };
    struct CASE {
        const char* lpWhat;
        int32_t nFlow;
        int8_t nTrigger;
        int32_t bDying;
        int32_t nHP;
        int32_t bVanished;
        int32_t nWant;
    } cases[] = {
        {"a flow runs with HP left", RUNS, TRIGGER_ALWAYS, 0, 5, 0, 0},
        {"a flow ran and no HP is left", RUNS, TRIGGER_ALWAYS, 0, 0, 0, 1},
        {"HP below 0", RUNS, TRIGGER_DAMAGE, 0, -3, 0, 1},
        {"a death flow ran without HP", RUNS, TRIGGER_DEATH, 0, 0, 0, 0},
        {"dying: the death flow runs without HP", RUNS, TRIGGER_DEATH, 1, 0, 0, 0},
        {"dying: other flows wait", RUNS, TRIGGER_ALWAYS, 1, 0, 0, 0},
        {"a paused flow does not run", PAUSED, TRIGGER_ALWAYS, 0, 0, 0, 0},
        {"a stopped flow does not run", STOPPED, TRIGGER_ALWAYS, 0, 0, 0, 0},
        {"an inactive flow does not run", INACTIVE, TRIGGER_ALWAYS, 0, 0, 0, 0},
        {"a flow without commands only ends", NO_COMMANDS, TRIGGER_ALWAYS, 0, 0, 0, 0},
        {"vanished after a flow ran", RUNS, TRIGGER_ALWAYS, 0, 5, 1, 1},
        {"vanished while dying, after the death flow", RUNS, TRIGGER_DEATH, 1, 0, 1, 1},
        {"vanished, no flow ran", PAUSED, TRIGGER_ALWAYS, 0, 5, 1, 0},
        {"vanished, a flow waits for the death", RUNS, TRIGGER_ALWAYS, 1, 5, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cEdChara entry = CharaEntry();
        if (c.nFlow == NO_COMMANDS)
            entry.m_FlowList.push_back(Flow({}));
        else
            entry.m_FlowList.push_back(Flow({Command(CMD_WAIT, 10)}));
        // The trigger has to be in the entry before SetUpChara, which takes the entry by value; a
        // later change here would not reach the character.
        entry.m_FlowList[0].m_nTrigger = c.nTrigger;
        scene.m_lCharas.clear();
        cChara& chara = SetUpChara(entry, 700, 700);
        cFlowInstance& flow = chara.m_vFlows[0];
        // Set after Setup, so that the case alone decides the flow's state, whatever Setup chose
        // for the trigger.
        flow.m_bActive = c.nFlow != INACTIVE;
        flow.m_bPaused = c.nFlow == PAUSED;
        flow.m_bStopped = c.nFlow == STOPPED;
        chara.m_nHP = c.nHP;
        chara.m_bEraseQuietly = c.bVanished;
        EXPECT_EQ(chara.RunFlows(c.bDying), c.nWant);
        // Only the flow without commands ended.
        EXPECT_EQ(chara.m_vFlows[0].m_bActive, c.nFlow != INACTIVE && c.nFlow != NO_COMMANDS);
    }
}

TEST_F(CharaFlows, TheFirstFlowToEndTheRunLeavesTheLaterOnesUnrun)
{
    cEdChara entry = CharaEntry();
    entry.m_FlowList.push_back(Flow({Command(CMD_WAIT, 10)}));
    entry.m_FlowList.push_back(Flow({}));
    cChara& chara = SetUpChara(entry, 700, 700);
    chara.m_vFlows[0].m_bActive = 1;
    chara.m_vFlows[1].m_bActive = 1;
    // With 0 HP the check after the first flow already returns 1.
    chara.m_nHP = 0;
    EXPECT_EQ(chara.RunFlows(0), 1);
    // The second flow, without commands, would have ended had the run reached it.
    EXPECT_EQ(chara.m_vFlows[1].m_bActive, 1);
}

TEST_F(CharaFlows, DeletedFlowsLeaveAndEndedGroupsStopRunningAfterTheRun)
{
    cEdChara entry = CharaEntry();
    entry.m_FlowList.push_back(Flow({}, 1, 3));  // ID "A", group "c": ends for want of commands
    entry.m_FlowList.push_back(Flow({Command(CMD_WAIT, 10)}, 2));
    entry.m_FlowList.push_back(Flow({Command(CMD_WAIT, 10)}, 3));
    entry.m_FlowList.push_back(Flow({Command(CMD_WAIT, 10)}, 4));
    cChara& chara = SetUpChara(entry, 700, 700);
    // Active, so that the run reaches its missing commands and ends it, which in turn ends group
    // 3.
    chara.m_vFlows[0].m_bActive = 1;
    chara.m_vRunningIds[3] = 1;
    // No flow here belongs to group 5, so nothing marks it as ended and the clean-up has to leave
    // it alone.
    chara.m_vRunningIds[5] = 1;  // a group still running
    // Two neighbours marked deleted: the walk looks at the same place again after a removal.
    chara.m_vFlows[1].m_bDeleted = 1;
    chara.m_vFlows[2].m_bDeleted = 1;
    chara.m_bFlowsDeleted = 1;

    EXPECT_EQ(chara.RunFlows(0), 0);
    // Asserted, because the lines below index element 1 of both lists.
    ASSERT_EQ(chara.m_vFlows.Count(), 2);
    ASSERT_EQ(chara.m_Entry.m_FlowList.Count(), 2);
    // The flow with ID 4 moved from index 3 to 1 in both lists, so its definition pointer has to
    // follow to the new place; the old one would name a removed element.
    EXPECT_EQ(chara.m_vFlows[1].m_lpDef, &chara.m_Entry.m_FlowList[1]);
    EXPECT_EQ(chara.m_vFlows[1].m_lpDef->m_nID, 4);
    EXPECT_EQ(chara.m_bFlowsDeleted, 0);
    EXPECT_EQ(chara.m_vRunningIds[3], 0);
    EXPECT_EQ(chara.m_vEndedIds[3], 0);
    EXPECT_EQ(chara.m_vRunningIds[5], 1);
    EXPECT_EQ(chara.m_bFlowEnded, 0);

    // A deletion mark alone, without the character's flag, removes nothing.
    chara.m_vFlows[0].m_bDeleted = 1;
    // The first run reset m_bFlowsDeleted, so this one sees the mark on the flow without the
    // character's flag.
    chara.RunFlows(0);
    EXPECT_EQ(chara.m_vFlows.Count(), 2);
}

// Inertia on either axis counts as movement and leaves the animation as it was: the flying
// character with -0.5 down stays on animation 0, although its standing one is 2.
TEST_F(CharaFlows, ACharacterThatDidNotMoveShowsItsStandingAnimation)
{
    struct CASE {
        const char* lpWhat;
        int8_t nFlight;
        double dInertiaX, dInertiaY;
        int32_t nAnimBefore, nFrameBefore;
        int32_t nWantAnim, nWantFrame;
    } cases[] = {
        {"walking: animation 0", 0, 0, 0, 1, 2, 0, 0},
        {"flying: animation 2", 2, 0, 0, 0, 2, 2, 0},
        {"already standing: not restarted", 0, 0, 0, 0, 2, 0, 2},
        {"moving by inertia across", 0, 0.5, 0, 1, 2, 1, 2},
        {"moving by inertia down", 2, 0, -0.5, 0, 2, 0, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        cChara& chara = SetUpChara(CharaEntry(c.nFlight), 700, 700);
        // Four animations of four interruptible frames.
        chara.m_Anim.m_vAnimation.assign(4, cAnimation(4, ANIMFRAME{1, 5, 0}));
        chara.m_dBraking = 0;
        chara.m_dInertiaX = c.dInertiaX;
        chara.m_dInertiaY = c.dInertiaY;
        chara.m_Anim.m_nAnimation = c.nAnimBefore;
        // Frame 2 tells a restart from no change: switching animations goes back to frame 0, while
        // a character already on its standing animation keeps 2.
        chara.m_Anim.m_nFrame = c.nFrameBefore;
        chara.RunFlows(0);
        EXPECT_EQ(chara.m_Anim.m_nAnimation, c.nWantAnim);
        EXPECT_EQ(chara.m_Anim.m_nFrame, c.nWantFrame);
    }
}

}  // namespace
