// The player's jump command step by step (fixed height, key-held height, running-speed height, off
// a block character), its flow run for one logic step, and the commands of a taken item.
#include "game/flow/trigger.h"
#include "game/play/player_input.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "tests/game/stage/player_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The jump tests call cPlayer::Jump directly, one logic step at a time, and the flow tests call
// cPlayer::RunFlows and RunItemCommands on a prepared player. A jump test puts the player on a
// block, builds the command with MakeMove and the surrounding flow with RunningFlow, then repeats
// Step. Neither gravity nor movement runs between those steps, so the tests write velocity,
// landing and take-off into the player themselves. Sounds are seen through the recorded requests.
// Input, request handler and editor settings are globals, which the fixtures put back when they
// are destroyed.
enum { KEY_BUTTON1 = KEYEVENT_DIR_LISTS };  // the key list of button 1

class PlayerJump : public PlayerFixture {
protected:
    PlayerJump()
    {
        // The request list outlives a single test, so it is emptied before recording starts;
        // otherwise JumpSounds would count sounds of an earlier test.
        s_requests.clear();
        g_pfnMainRequest = RecordRequest;
        m_ground.m_nGraphic = 1;
        m_ground.m_nBlockType = 1;
        m_ground.m_nIgnoreForce = -1;
        // HoldButton overwrites the button events of input slot 0, so the whole slot is kept for
        // the destructor.
        m_savedInput = g_vPlayerInput[0];
    }
    ~PlayerJump() override
    {
        g_pfnMainRequest = NoMainRequest;
        g_vPlayerInput[0] = m_savedInput;
    }

    // A walking player standing on a block.
    cPlayer& Standing()
    {
        cPlayer& p = SetUpPlayer(PlayerEntry());
        p.m_dX = 1000;
        p.m_dY = 600;
        Land(p);
        return p;
    }
    // Puts the player at rest on the block and clears the marks that would hold back a jump. It
    // leaves m_bMayJump alone on purpose of the tests: a key held through the landing must still
    // block the next jump after this call.
    void Land(cPlayer& p)
    {
        p.m_lpGroundBlock = &m_ground;
        p.m_bAirborne = 0;
        p.m_bJumpCut = 0;
        p.m_dVy = 0;
    }
    // The velocity is not touched, so the speed that Jump has just set is still there in the next
    // step.
    static void TakeOff(cPlayer& p)
    {
        p.m_lpGroundBlock = nullptr;
        p.m_bAirborne = 1;
    }

    // A jump command of the type with its parameters (thresholds in 1/10 dot per frame, heights
    // in half blocks), its sound, time and speed.
    void MakeMove(int32_t nType, int32_t nTime = 10, double dSpeed = -5, std::vector<int32_t> params = {})
    {
        m_cmd = Command(10, 0);
        m_cmd.m_nSound = 3;
        m_cmd.m_ParamList.clear();
        m_cmd.m_ParamList.push_back(nType);
        // The type is parameter 0 and the others follow from index 1; the loop below fills up with
        // zeros to five. MakeMove(2, 10, 0, {40, 8, 10, 2}) gives {2, 40, 8, 10, 2}, and
        // MakeMove(1) gives {1, 0, 0, 0, 0}.
        for (int32_t v : params) m_cmd.m_ParamList.push_back(v);
        while (m_cmd.m_ParamList.Count() < 5) m_cmd.m_ParamList.push_back(0);
        // A new instance drops the started mark of the previous case. It points at m_cmd, so the
        // definition has to stay in the fixture for as long as m_move is used.
        m_move = cCommandInstance();
        m_move.m_lpDef = &m_cmd;
        m_move.m_nTotalTime = m_move.m_nRemaining = nTime;
        m_move.m_dSpeed = dSpeed;
    }

    // The running flow: with a key condition "button 1 pressed" or without key conditions.
    void RunningFlow(bool bKeyCond)
    {
        m_keyCond = cEdKeyCond();
        // The condition first accepts any state of each key list, then asks for button 1 alone, so
        // no other key can decide the outcome.
        m_keyCond.m_KeyList.assign(KEY_COND_KEYS, KEY_STATE_ANY);
        m_keyCond.m_KeyList[KEY_BUTTON1] = KEY_STATE_PRESSED;
        m_flow = cFlowInstance();
        if (bKeyCond) m_flow.m_vKeyConds.push_back(&m_keyCond);
        // Jump receives only the command; the flow and its key conditions reach it through the
        // scene. The tests without a flow set this pointer to null.
        scene.m_lpFlowContext = &m_flow;
    }

    static void HoldButton(bool bHeld)
    {
        // This list has to belong to the button named in RunningFlow's condition. It is replaced
        // and not extended, so one event alone tells whether the button is down.
        cVector<KEYEVENT>& events = g_vPlayerInput[0].m_vButtonEvents[0];
        events.clear();
        events.push_back(KEYEVENT{bHeld ? 1 : 0, 1});
    }

    // One logic step of the command (the flow run clears the handled mark before it).
    void Step(cPlayer& p, bool bHeld)
    {
        HoldButton(bHeld);
        // Jump does nothing while this mark is set, so without the reset a second Step would have
        // no effect.
        p.m_bJumpDone = 0;
        p.Jump(m_move);
    }

    // MakeMove gives the command sound 3, which the request carries as 3 + 16 = 19. Requests with
    // another number are not counted.
    int32_t JumpSounds() const
    {
        int32_t n = 0;
        for (const MAINREQUEST& r : s_requests)
            if (r.nRequest == MAINREQUEST_PLAYSE && r.nParam1 == 3 + 16) n++;
        return n;
    }

    // The player, the command instance and the scene keep pointers to these objects, so they are
    // members and not locals of the helpers that fill them.
    cEdBlock m_ground;
    cEdCommand m_cmd;
    cCommandInstance m_move;
    cEdKeyCond m_keyCond;
    cFlowInstance m_flow;

private:
    cPlayerInput m_savedInput;
};

// Type 1 with the key let go during the rise: the upward speed is multiplied by 0.3 once, here
// from -4 to -1.2, and the cut mark stops it from happening again in the same jump.
TEST_F(PlayerJump, TypeOneReleasedEarlyKeepsThreeTenthsOfTheRise)
{
    cPlayer& p = Standing();
    MakeMove(1, 10, -5);
    RunningFlow(true);

    Step(p, true);
    EXPECT_EQ(p.m_dVy, -5.0);
    EXPECT_EQ(p.m_bJumping, 1);
    EXPECT_EQ(m_move.m_bStarted, 1);
    EXPECT_EQ(JumpSounds(), 1);
    TakeOff(p);

    Step(p, true);
    // The step that started the jump counts too, so two steps with the key down give 2.
    EXPECT_EQ(p.m_nHoldSteps, 2);
    p.m_dVy = -4;  // gravity at work
    Step(p, false);
    EXPECT_DOUBLE_EQ(p.m_dVy, -4 * 0.3);
    EXPECT_EQ(p.m_bJumpCut, 1);
    EXPECT_EQ(p.m_nHoldSteps, 0);
    // Letting go allows the next press to jump, but m_bJumpCut still holds that back until the
    // player has landed.
    EXPECT_EQ(p.m_bMayJump, 1);
    // Pressed again in the air: no second jump and no second cut.
    Step(p, true);
    Step(p, false);
    // A second cut would have left -1.2 x 0.3 = -0.36.
    EXPECT_DOUBLE_EQ(p.m_dVy, -4 * 0.3);
    EXPECT_EQ(JumpSounds(), 1);
}

TEST_F(PlayerJump, HeldForTheWholeCommandTheRiseIsFullAndTheKeyMustBeReleasedBeforeTheNextJump)
{
    cPlayer& p = Standing();
    // The command lasts 3 steps, so the third step with the key held uses it up.
    MakeMove(1, 3, -5);
    RunningFlow(true);
    Step(p, true);
    TakeOff(p);
    Step(p, true);
    p.m_dVy = -4;
    Step(p, true);  // the third step: the rise is no longer extended, nor cut
    EXPECT_EQ(p.m_bJumpCut, 1);
    // The key has not been let go since the jump began, so the permission for another jump is
    // still missing.
    EXPECT_EQ(p.m_bMayJump, 0);
    EXPECT_EQ(p.m_dVy, -4.0);

    // Held through the fall and the landing: no new jump while the key stays down.
    p.m_dVy = 1;
    Step(p, true);
    EXPECT_EQ(p.m_dVy, 1.0);
    EXPECT_EQ(p.m_bMayJump, 0);
    // Landing clears m_bJumpCut, which leaves m_bMayJump as the mark that holds the player down in
    // the three steps below.
    Land(p);
    for (int32_t i = 0; i < 3; i++) Step(p, true);
    EXPECT_EQ(p.m_dVy, 0.0);
    EXPECT_EQ(p.m_bMayJump, 0);
    EXPECT_EQ(JumpSounds(), 1);
    // Released on the ground: the command ends and the next press may jump.
    Step(p, false);
    EXPECT_EQ(p.m_bMayJump, 1);
    // Letting go on the ground sets the remaining time to 0; the command has to be restarted
    // before the next press can use it.
    EXPECT_EQ(m_move.m_nRemaining, 0);
    m_move.Restart();
    Step(p, true);
    EXPECT_EQ(p.m_dVy, -5.0);
    EXPECT_EQ(JumpSounds(), 2);
}

// Types 1 and 2 take the press from the key conditions of the running flow, so with no condition
// to look at they see no press even though the button is down. Type 0 does not ask for a key.
TEST_F(PlayerJump, KeyTypesInAFlowWithoutKeyConditionsNeverJumpTypeZeroDoes)
{
    struct CASE {
        int32_t nType;
        bool bFlow;  // a running flow without key conditions, or none at all
        bool bJumps;
    };
    const CASE cases[] = {
        {1, true, false}, {2, true, false}, {1, false, false}, {2, false, false},
        {0, true, true},  {0, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << (c.bFlow ? " in a flow" : " without a flow"));
        s_requests.clear();
        cPlayer& p = Standing();
        // The heights 4 and 2 follow the thresholds 0 and 0, so a type 2 jump that did start would
        // have a real height and would show in the velocity.
        MakeMove(c.nType, 10, -5, {0, 4, 0, 2});
        RunningFlow(false);
        if (!c.bFlow) scene.m_lpFlowContext = nullptr;
        for (int32_t i = 0; i < 3; i++) Step(p, true);  // the key is down all along
        EXPECT_EQ(p.m_dVy, c.bJumps ? -5.0 : 0.0);
        EXPECT_EQ(m_move.m_bStarted, c.bJumps ? 1 : 0);
        // Type 0 runs three steps on the block but sounds once: a jump that has started and still
        // moves up is not started again.
        EXPECT_EQ(JumpSounds(), c.bJumps ? 1 : 0);
        // The step counts as handled even when the command did not jump.
        EXPECT_EQ(p.m_bJumpDone, 1);
    }
}

// With time 60 the command outlasts the first jump. The step after landing only ends the old jump,
// and the step after that starts the new one, which makes two sounds.
TEST_F(PlayerJump, TypeZeroJumpsAgainAfterLandingWhileTheCommandLasts)
{
    cPlayer& p = Standing();
    MakeMove(0, 60, -5);
    RunningFlow(false);
    Step(p, false);  // the key does not matter
    EXPECT_EQ(p.m_dVy, -5.0);
    TakeOff(p);
    // Positive speed is downwards, so the player is falling when it lands.
    p.m_dVy = 2;
    Step(p, false);
    Land(p);
    // Set by hand to show that the step on the ground clears it; while set, it would block the
    // next jump.
    p.m_bKnockedBack = 1;
    Step(p, false);  // on the ground: the jump is over, the command may start another
    EXPECT_EQ(m_move.m_bStarted, 0);
    EXPECT_EQ(p.m_bKnockedBack, 0);
    EXPECT_EQ(p.m_nHoldSteps, 0);
    Step(p, false);
    EXPECT_EQ(p.m_dVy, -5.0);
    EXPECT_EQ(JumpSounds(), 2);
}

// At or above the first threshold the height is 8, at or below the second it is 2. In between, the
// speed is divided by the first threshold, not by the gap: half of t1 gives 6 x 0.5 + 2 = 5. The
// second threshold itself gives 2, though the formula would give 3.5. The direction of the run
// does not matter.
TEST_F(PlayerJump, TypeTwoTakesItsHeightFromTheRunningSpeed)
{
    for (int32_t n : {1, 2}) {
        SetSubSteps(n, 0.5);
        // Thresholds 40 and 10 (1/10 dot per frame): 4 / N and 1 / N dots per step; heights 8 and 2.
        const double t1 = 4.0 / n;
        struct CASE {
            double dInertia;
            int32_t nHeight;
        };
        const CASE cases[] = {
            {t1 * 1.25, 8}, {t1, 8}, {-t1, 8},
            {t1 * 0.5, 5},       // 6 x 0.5 + 2
            {-t1 * 0.75, 6},     // 6 x 0.75 + 2 = 6.5, truncated
            {t1 * 0.25, 2},      // the second threshold itself
            {t1 * 0.125, 2}, {0, 2},
        };
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "N " << n << " inertia " << c.dInertia);
            cPlayer& p = Standing();
            p.m_dInertiaX = c.dInertia;
            // The speed passed in is 0, so a rise can only come from the height that Jump works
            // out.
            MakeMove(2, 10, 0, {40, 8, 10, 2});
            RunningFlow(true);
            Step(p, true);
            // A height unit is half a block, 16 dots, so height 8 is 128 dots. Jump writes the
            // speed it found into the command instance as well.
            EXPECT_EQ(m_move.m_dSpeed, p.JumpSpeedForHeight(c.nHeight * 16.0));
            EXPECT_EQ(p.m_dVy, m_move.m_dSpeed);
            // The comparison above would also hold if both speeds were 0, so the upward direction
            // is checked separately.
            EXPECT_LT(p.m_dVy, 0.0);
        }
    }
}

TEST_F(PlayerJump, AJumpFromABlockCharacterStartsOnlyInTheFramesLastStepAndIsStronger)
{
    SetSubSteps(4, 0.4);
    cPlayer& p = Standing();
    // Without a ground block, only the block character carries the player.
    p.m_lpGroundBlock = nullptr;
    p.m_bOnBlockChara = 1;
    MakeMove(0, 60, -5);
    RunningFlow(false);
    // In steps 1 to 3 of the 4 the jump waits: the player stays on the character and the command
    // stays unstarted, so step 4 can still start it.
    for (int32_t i = 1; i <= 3; i++) {
        scene.m_nSubStepIndex = i;
        Step(p, true);
        EXPECT_EQ(p.m_dVy, 0.0);
        EXPECT_EQ(p.m_bOnBlockChara, 1);
        EXPECT_EQ(m_move.m_bStarted, 0);
    }
    EXPECT_EQ(JumpSounds(), 0);
    scene.m_nSubStepIndex = 4;
    Step(p, true);
    // The factor is 1.02 as a float widened to double, hence 1.0199999809265137. The comparison is
    // exact, so a factor written as the double 1.02 would fail it.
    EXPECT_EQ(p.m_dVy, -5 * 1.0199999809265137);
    EXPECT_EQ(p.m_dVy, -5 * static_cast<double>(1.02f));
    EXPECT_EQ(p.m_bOnBlockChara, 0);
    EXPECT_EQ(m_move.m_bStarted, 1);
    EXPECT_EQ(JumpSounds(), 1);
}

// The expected marks show how far Jump gets. A flying player leaves both untouched, and a handled
// step is left before the held key is counted. The other blocked cases are marked as handled, and
// their key is counted except on a no-jump block.
TEST_F(PlayerJump, NoJumpWhileFlyingHandledKnockedBackAirborneOrOnANoJumpBlock)
{
    struct CASE {
        const char* lpWhy;
        void (*pfnSet)(cPlayer&);
        int32_t nHoldSteps;  // afterwards
        int32_t bJumpDone;
    };
    const CASE cases[] = {
        {"flying", [](cPlayer& p) { p.m_bNoGravity = 1; }, 0, 0},
        {"handled this step", [](cPlayer& p) { p.m_bJumpDone = 1; }, 0, 1},
        {"knocked back", [](cPlayer& p) { p.m_bKnockedBack = 1; }, 1, 1},
        {"airborne", [](cPlayer& p) { p.m_bAirborne = 1; }, 1, 1},
        {"the rise was cut", [](cPlayer& p) { p.m_bJumpCut = 1; }, 1, 1},
        {"jumping blocked", [](cPlayer& p) { p.m_nMoveState6 = 1; }, 1, 1},
        {"no-jump block", [](cPlayer& p) { p.m_bNoJumpBlock = 1; }, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhy);
        s_requests.clear();
        cPlayer& p = Standing();
        MakeMove(0, 60, -5);
        RunningFlow(true);
        p.m_dVy = -1;  // moving up: the resets on the ground stay out of the way
        p.m_bJumpDone = 0;
        // Applied last, because Standing and the lines above would undo marks such as m_bAirborne,
        // m_bJumpCut or m_bJumpDone.
        c.pfnSet(p);
        HoldButton(true);
        // Called directly because Step would clear the handled mark that one of the cases sets.
        p.Jump(m_move);
        EXPECT_EQ(p.m_dVy, -1.0);
        EXPECT_EQ(m_move.m_bStarted, 0);
        EXPECT_EQ(p.m_nHoldSteps, c.nHoldSteps);
        EXPECT_EQ(p.m_bJumpDone, c.bJumpDone);
        EXPECT_EQ(JumpSounds(), 0);
    }
}

// The auto-scroll setting is a global that one test changes for each case, so the fixture keeps
// the old value and restores it.
class PlayerFlows : public PlayerFixture {
protected:
    PlayerFlows() : m_bSavedOldAutoScroll(g_EdSystem.m_bOldAutoScroll) {}
    ~PlayerFlows() override { g_EdSystem.m_bOldAutoScroll = m_bSavedOldAutoScroll; }

private:
    int32_t m_bSavedOldAutoScroll;
};

TEST_F(PlayerFlows, TheStepStartsFromTheAutoScrollsVelocityOrFromRest)
{
    // Flight 0 is a walking player and 2 a flying one. A 9 in the result means that axis kept its
    // old velocity, as the fall of a walking player does; a 0 means it was stopped.
    struct CASE {
        int32_t bOld, bSync, nFlight, bHeldX;
        double dVx, dVy;
    };
    // Auto-scroll 1.5 across and -0.5 down; the velocity before is (9, 9).
    const CASE cases[] = {
        {1, 0, 2, 0, 1.5, -0.5},  // the older auto-scroll carries a flying player
        {1, 0, 2, 1, 0, -0.5},    // not along an axis held at its limit
        {1, 1, 0, 0, 0, 9},       // nor a walking one, even synchronised; its fall goes on
        {0, 1, 2, 0, 1.5, -0.5},
        {0, 1, 2, 1, 0, -0.5},
        {0, 1, 0, 0, 1.5, 9},
        {0, 0, 2, 0, 0, 0},
        {0, 0, 0, 0, 0, 9},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "old " << c.bOld << " sync " << c.bSync << " flight " << c.nFlight
                                        << " held " << c.bHeldX);
        g_EdSystem.m_bOldAutoScroll = c.bOld;
        scene.m_ScrollX.m_dAutoSpeed = 1.5;
        scene.m_ScrollX.m_bClamped = c.bHeldX;
        scene.m_ScrollY.m_dAutoSpeed = -0.5;
        cEdChara entry = PlayerEntry(1, static_cast<int8_t>(c.nFlight));
        entry.m_bScrollSync = static_cast<int8_t>(c.bSync);
        cPlayer& p = SetUpPlayer(entry);
        p.m_dVx = p.m_dVy = 9;
        // The entry has no flows, so nothing but the start of the step can change the velocity.
        EXPECT_EQ(p.RunFlows(0), 0);
        EXPECT_EQ(p.m_dVx, c.dVx);
        EXPECT_EQ(p.m_dVy, c.dVy);
    }
}

TEST_F(PlayerFlows, EachRunResetsTheStepsWordsAndEndsAJumpWhoseCommandDidNotRun)
{
    cPlayer& p = SetUpPlayer(PlayerEntry());
    // The guard loses one with each run and stops at 0: 2, 1, 0, 0 over the three runs below.
    p.m_nSqueezeGuard = 2;
    p.m_bBrakeX = p.m_bBrakeY = 0;
    p.m_bMovementHeld = p.m_bHiddenThisStep = p.m_bMovedByCommand = 1;
    p.m_nStepWord1 = p.m_nStepWord2 = 4;
    // These values describe a jump key held in the step before. No jump command runs here, so the
    // run resets the count and allows a new jump, as if the key had been let go.
    p.m_nHoldSteps = 5;
    p.m_bMayJump = 0;
    p.m_nMoveState6 = 1;
    p.m_bJumpDone = 1;
    scene.m_bHpCheckPending = 1;
    EXPECT_EQ(p.RunFlows(0), 0);
    EXPECT_EQ(p.m_nSqueezeGuard, 1);
    EXPECT_EQ(p.m_bBrakeX, 1);
    EXPECT_EQ(p.m_bBrakeY, 1);
    EXPECT_EQ(p.m_bMovementHeld, 0);
    EXPECT_EQ(p.m_bHiddenThisStep, 0);
    EXPECT_EQ(p.m_bMovedByCommand, 0);
    EXPECT_EQ(p.m_nStepWord1, 0);
    EXPECT_EQ(p.m_nStepWord2, 0);
    EXPECT_EQ(p.m_bJumpDone, 0);
    EXPECT_EQ(p.m_nHoldSteps, 0);
    EXPECT_EQ(p.m_bMayJump, 1);
    EXPECT_EQ(p.m_nMoveState6, 0);
    EXPECT_EQ(scene.m_bHpCheckPending, 0);
    EXPECT_EQ(scene.m_lpRunningObject, nullptr);
    EXPECT_EQ(p.m_nFlowRunCount, 1);
    p.RunFlows(0);
    EXPECT_EQ(p.m_nSqueezeGuard, 0);
    p.RunFlows(0);
    EXPECT_EQ(p.m_nSqueezeGuard, 0);
    EXPECT_EQ(p.m_nFlowRunCount, 3);
}

// Standing still needs both inertias at 0. The walking case moves along X and the flying one along
// Y with a negative value, so the sign must not matter.
TEST_F(PlayerFlows, StandingStillShowsTheStandingAnimation)
{
    struct CASE {
        int8_t nFlight;
        double dInertiaX, dInertiaY;
        int32_t nAnimation;
    };
    // Animation 5 runs before; walking stands with 0, flying with 2; moving by inertia keeps it.
    const CASE cases[] = {{0, 0, 0, 0}, {2, 0, 0, 2}, {0, 1, 0, 5}, {2, 0, -0.5, 5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "flight " << int{c.nFlight} << " inertia " << c.dInertiaX << ", "
                                        << c.dInertiaY);
        cPlayer& p = SetUpPlayer(PlayerEntry(1, c.nFlight));
        p.m_Anim.m_vAnimation.clear();
        p.m_Anim.m_nAnimation = 5;
        p.m_dInertiaX = c.dInertiaX;
        p.m_dInertiaY = c.dInertiaY;
        p.RunFlows(0);
        EXPECT_EQ(p.m_Anim.m_nAnimation, c.nAnimation);
    }
}

TEST_F(PlayerFlows, APlayerWithoutHPMustDieUnlessOnlyItsDeathFlowsRun)
{
    cEdChara entry = PlayerEntry();
    entry.m_FlowList.push_back(Flow({Command(1, 5)}));
    entry.m_FlowList.back().m_nTrigger = 0;
    entry.m_FlowList.push_back(Flow({Command(1, 5)}));
    entry.m_FlowList.back().m_nTrigger = TRIGGER_DEATH;
    // The result is 1 only if HP is 0, the caller does not ask for death flows, and a flow other
    // than a death flow is active.
    struct CASE {
        int32_t nHP;
        int32_t bDying;
        bool bFirstActive, bDeathActive;
        int32_t nResult;
    };
    const CASE cases[] = {
        {0, 0, true, false, 1},
        {0, 0, false, false, 0},  // no flow ran
        {0, 0, false, true, 0},   // a death flow does not end the run
        {0, 1, true, true, 0},
        {5, 0, true, true, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.nHP << " dying " << c.bDying);
        cPlayer& p = SetUpPlayer(entry);
        p.m_nHP = c.nHP;
        p.m_vFlows[0].m_bActive = c.bFirstActive;
        p.m_vFlows[1].m_bActive = c.bDeathActive;
        // A pending change shows whether the run was completed: it is gone after result 0, but
        // still waiting after result 1, where the run counter also stays at 0.
        p.m_vPendingFlowChanges.push_back(Command(1, 0));
        EXPECT_EQ(p.RunFlows(c.bDying), c.nResult);
        EXPECT_EQ(p.m_nFlowRunCount, c.nResult ? 0 : 1);
        EXPECT_EQ(p.m_vPendingFlowChanges.empty(), c.nResult == 0);
    }
}

TEST_F(PlayerFlows, EmptyFlowsEndDeletedFlowsGoAndEndedGroupsStopRunning)
{
    cEdChara entry = PlayerEntry();
    entry.m_FlowList.push_back(Flow({}, 0, 2));
    entry.m_FlowList.push_back(Flow({Command(1, 5)}, 4));
    entry.m_FlowList.push_back(Flow({Command(1, 5)}, 5));
    cPlayer& p = SetUpPlayer(entry);
    p.m_vFlows[0].m_bActive = 1;
    // The empty flow belongs to group 2, so the group's running count must match its active mark
    // before the run; the end of the flow takes it from 1 to 0.
    p.m_vRunningIds[2] = 1;
    // The mark on the flow names what to remove, and m_bFlowsDeleted tells the run that there is
    // something to remove. Afterwards the flow with ID 5 has moved up to index 1.
    p.m_vFlows[1].m_bDeleted = 1;
    p.m_bFlowsDeleted = 1;
    p.RunFlows(0);
    EXPECT_EQ(p.m_vFlows[0].m_bActive, 0);
    EXPECT_EQ(p.m_vRunningIds[2], 0);
    EXPECT_EQ(p.m_vEndedIds[2], 0);
    EXPECT_EQ(p.m_bFlowEnded, 0);
    // The next line reads index 1, so the test has to stop here if the count is wrong.
    ASSERT_EQ(p.m_vFlows.Count(), 2);
    EXPECT_EQ(p.m_vFlows[1].m_lpDef->m_nID, 5);
    EXPECT_EQ(p.m_bFlowsDeleted, 0);
}

TEST_F(PlayerFlows, ItemCommandsEndWithTwoWhenTheTakerHasNoHPLeft)
{
    cPlayer& p = SetUpPlayer(PlayerEntry());
    cEdCommandList commands;
    cEdCommand cmd;
    cmd.m_nKind = 19;  // "効果音の再生"
    commands.push_back(cmd);
    cmd.m_nKind = 99;  // outside the item table
    commands.push_back(cmd);
    struct CASE {
        int32_t nHP;
        int32_t nResult;
    };
    for (const CASE& c : {CASE{5, 0}, CASE{0, 2}, CASE{-3, 2}}) {
        // Set again for each case, since the run is expected to clear it whatever the HP.
        scene.m_bItemMessage = 1;
        p.m_nHP = c.nHP;
        EXPECT_EQ(RunItemCommands(&p, commands), c.nResult);
        EXPECT_EQ(scene.m_bItemMessage, 0);
    }
    // The HP check does not depend on a command having run: an empty list also gives 2.
    cEdCommandList none;
    p.m_nHP = 0;
    EXPECT_EQ(RunItemCommands(&p, none), 2);
}

}  // namespace
