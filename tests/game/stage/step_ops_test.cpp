// The per-step operations of a character: contact flags and the step's start position, gravity,
// standing on ground, landing on a block and bumping a ceiling with their triggers, leaving a block
// character, placing on a stage cell; and how a block entry meets an object's group.
#include "game/flow/trigger.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/conditions.h"
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What happened to a probe, in order: "moved x", "moved y" (with y at that moment) and the
// triggers fired on it. Events compare by what happened; y is read where a test needs it.
struct EVENT {
    std::string what;
    int32_t nTrigger;
    double dY;
    bool operator==(const EVENT& o) const { return what == o.what && nTrigger == o.nTrigger; }
};
std::vector<EVENT> s_stepEvents;

void RecordTrigger(const cCharaBase*, int32_t nTrigger) { s_stepEvents.push_back({"trigger", nTrigger, 0}); }

class cEventProbe : public cCharaBase {
public:
    int32_t OnMovedX() override
    {
        s_stepEvents.push_back({"moved x", 0, m_dY});
        return 0;
    }
    int32_t OnMovedY() override
    {
        s_stepEvents.push_back({"moved y", 0, m_dY});
        return 0;
    }
};

class StepOps : public StageFixture {
protected:
    StepOps() : m_pfnSaved(g_pfnTriggerFired)
    {
        s_stepEvents.clear();
        g_pfnTriggerFired = RecordTrigger;
    }
    ~StepOps() override { g_pfnTriggerFired = m_pfnSaved; }

    static cEdBlock Block(int8_t nType, int8_t nIgnoreGroup = -1)
    {
        cEdBlock b;
        b.m_nGraphic = 1;
        b.m_nBlockType = nType;
        b.m_nIgnoreForce = nIgnoreGroup;
        return b;
    }
    // A block whose appearance needs stage variable 3 to be 1.
    static cEdBlock BlockOnVariable(int8_t nType)
    {
        cEdBlock b = Block(nType);
        cEdCondition cond;
        cond.m_nKind = COND_STAGE_VAR;
        cond.m_nVar = 3;
        cond.m_nValue = 1;
        b.m_CondList.push_back(cond);
        return b;
    }

private:
    void (*m_pfnSaved)(const cCharaBase*, int32_t);
};

TEST_F(StepOps, ContactFlagsAndTheStepsStartPosition)
{
    cEventProbe c;
    c.m_bContactLeft = c.m_bContactRight = c.m_bContactUp = c.m_bContactDown = 1;
    c.m_nMoveState18 = 1;
    c.ClearContactFlags();
    EXPECT_EQ(c.m_bContactLeft + c.m_bContactRight + c.m_bContactUp + c.m_bContactDown, 0);
    EXPECT_EQ(c.m_nMoveState18, 1) << "only the four contact flags";

    c.m_dX = 10.5;
    c.m_dY = 20.25;
    c.m_dRight = 41.5;
    c.m_dBottom = 51.25;
    c.SavePrevPosition();
    EXPECT_EQ(c.m_PrevRect.dLeft, 10.5);
    EXPECT_EQ(c.m_PrevRect.dTop, 20.25);
    EXPECT_EQ(c.m_PrevRect.dRight, 41.5);
    EXPECT_EQ(c.m_PrevRect.dBottom, 51.25);
    c.m_dX = 99;
    c.m_dY = 98;
    c.m_dRight = 97;
    c.m_dBottom = 96;
    c.RestorePrevPosition();
    EXPECT_EQ(c.m_dX, 10.5);
    EXPECT_EQ(c.m_dY, 20.25);
    EXPECT_EQ(c.m_dRight, 41.5);
    EXPECT_EQ(c.m_dBottom, 51.25);
    EXPECT_TRUE(s_stepEvents.empty()) << "no move is reported";
}

TEST_F(StepOps, GravityActsOnlyOnAFreeObjectNotKnockedUpwards)
{
    // Two sub-steps: the stage's gravity 0.4 per frame squared is 0.1 per sub-step squared.
    SetSubSteps(2, 0.4);
    struct CASE {
        const char* lpWhat;
        int32_t bNoGravity, bOnBlockChara, bHeld;
        double dKnockY;
        bool bFalls;
    } cases[] = {
        {"free", 0, 0, 0, 0, true},
        {"knocked downwards", 0, 0, 0, 2.5, true},
        {"flying", 1, 0, 0, 0, false},
        {"riding a block character", 0, 1, 0, 0, false},
        {"movement held", 0, 0, 1, 0, false},
        {"knocked upwards", 0, 0, 0, -0.01, false},
    };
    for (const CASE& c : cases) {
        cEventProbe o;
        o.m_bNoGravity = c.bNoGravity;
        o.m_bOnBlockChara = c.bOnBlockChara;
        o.m_bMovementHeld = c.bHeld;
        o.m_dKnockY = c.dKnockY;
        o.m_dVy = 1.0;
        o.ApplyGravity();
        EXPECT_DOUBLE_EQ(o.m_dVy, c.bFalls ? 1.1 : 1.0) << c.lpWhat;
    }
}

TEST_F(StepOps, HitTypeOfABlockForAGroup)
{
    scene.m_vStageVars[3] = 0;
    struct CASE {
        const char* lpWhat;
        cEdBlock block;
        int32_t nGroup;
        int32_t nWant;
    } cases[] = {
        {"not solid", Block(0), 2, 0},
        {"solid", Block(1), 2, 1},
        {"deadly", Block(2), 2, 2},
        {"lets the own group through", Block(2, 2), 2, 0},
        {"lets another group through", Block(2, 3), 2, 2},
        {"lets group 0 through", Block(1, 0), 0, 0},
        {"255 lets no group through", Block(1, static_cast<int8_t>(255)), 7, 1},
        {"255 is no group even for -1", Block(1, static_cast<int8_t>(255)), 255, 1},
        {"conditions that do not hold", BlockOnVariable(1), 2, 0},
    };
    for (const CASE& c : cases) EXPECT_EQ(c.block.GetHitType(c.nGroup), c.nWant) << c.lpWhat;

    // The conditions hold: the block type again; the pass-through group still counts.
    scene.m_vStageVars[3] = 1;
    EXPECT_EQ(BlockOnVariable(2).GetHitType(2), 2);
    cEdBlock passes = BlockOnVariable(2);
    passes.m_nIgnoreForce = 2;
    EXPECT_EQ(passes.GetHitType(2), 0);
}

TEST_F(StepOps, HitTypeKeepsAppearingBlocksSolidOnceTheyCheckOnce)
{
    cEdBlock once = BlockOnVariable(1);
    once.m_bCondOnce = 1;
    cEdBlock every = BlockOnVariable(1);
    scene.m_vStageVars[3] = 1;
    EXPECT_EQ(once.GetHitType(0), 1);
    EXPECT_EQ(every.GetHitType(0), 1);
    scene.m_vStageVars[3] = 0;
    EXPECT_EQ(once.GetHitType(0), 1) << "held once, holds for good";
    EXPECT_EQ(every.GetHitType(0), 0);
    // A copy of the cell takes the mark with it.
    const cEdBlock copy = once;
    EXPECT_EQ(copy.GetHitType(0), 1);
}

TEST_F(StepOps, OnGroundOnASolidBlockOrABlockCharacter)
{
    scene.m_vStageVars[3] = 0;
    cEdBlock solid = Block(1), empty = Block(0), passes = Block(1, 4), hidden = BlockOnVariable(1);
    struct CASE {
        const char* lpWhat;
        cEdBlock* lpGround;
        int32_t bOnBlockChara;
        bool bWant;
    } cases[] = {
        {"no block", nullptr, 0, false},
        {"solid block", &solid, 0, true},
        {"not solid block", &empty, 0, false},
        {"block that lets the group through", &passes, 0, false},
        {"block that has not appeared", &hidden, 0, false},
        {"block character alone", nullptr, 1, true},
        {"block character over a block that lets the group through", &passes, 1, true},
        {"solid block and block character", &solid, 1, true},
    };
    for (const CASE& c : cases) {
        cEventProbe o;
        o.m_nGroup = 4;
        o.m_lpGroundBlock = c.lpGround;
        o.m_bOnBlockChara = c.bOnBlockChara;
        EXPECT_EQ(o.IsOnGround(), c.bWant) << c.lpWhat;
    }
}

TEST_F(StepOps, LandingPutsTheBottomOnTheRowAboveThenFiresTheTriggers)
{
    struct CASE {
        double dBottom;
        double dWantBottom;
        int32_t nUp;
    } cases[] = {
        {95.7, 63.7, 32},  // 95 AND 31 = 31: a whole block up
        {97.3, 95.3, 2},   // 97 AND 31 = 1: two dots up
        {96.0, 95.0, 1},   // on the row's first dot: one dot up
        {127.99, 95.99, 32},
        {64.5, 63.5, 1},
    };
    for (const CASE& c : cases) {
        cEventProbe o;
        o.m_nKind = 1;
        o.m_nHeight = 32;
        o.m_dY = c.dBottom - 31;
        o.m_dBottom = c.dBottom;
        const double dStartY = o.m_dY;
        s_stepEvents.clear();
        o.LandOnBlock();
        EXPECT_DOUBLE_EQ(o.m_dY + 31, c.dWantBottom) << c.dBottom;
        EXPECT_EQ(o.m_dY, dStartY - c.nUp) << c.dBottom;
        const std::vector<EVENT> want = {{"moved y", 0, 0}, {"trigger", 9, 0}, {"trigger", 13, 0}, {"trigger", 15, 0}};
        EXPECT_EQ(s_stepEvents, want) << c.dBottom;
        ASSERT_FALSE(s_stepEvents.empty());
        EXPECT_EQ(s_stepEvents[0].dY, o.m_dY) << "the move is reported after it is made";
    }
}

TEST_F(StepOps, LandingEndsFallAndJumpAndFreesTheJumpOfCharactersOnly)
{
    for (int32_t nKind : {0, 1}) {
        cEventProbe o;
        o.m_nKind = nKind;
        o.m_dBottom = 100;
        o.m_dVy = 3;
        o.m_dInertiaY = 1.5;
        o.m_dVx = 2;
        o.m_bAirborne = o.m_bJumpCut = o.m_bJumping = o.m_bKnockedBack = 1;
        o.m_nMoveState7 = 5;
        o.m_nMoveState6 = 1;
        o.LandOnBlock();
        EXPECT_EQ(o.m_dVy, 0);
        EXPECT_EQ(o.m_dInertiaY, 0);
        EXPECT_EQ(o.m_dVx, 2) << "the horizontal motion goes on";
        EXPECT_EQ(o.m_bContactDown, 1);
        EXPECT_EQ(o.m_bContactUp, 0);
        EXPECT_EQ(o.m_bAirborne + o.m_bJumpCut + o.m_bJumping + o.m_bKnockedBack + o.m_nMoveState7, 0);
        EXPECT_EQ(o.m_nMoveState6, nKind == 0 ? 1 : 0) << "a player character keeps its jump block";
    }
}

TEST_F(StepOps, ACeilingPushesTheTopToTheNextRowAndBlocksTheJump)
{
    struct CASE {
        double dY;
        double dWantY;
    } cases[] = {
        {64.0, 96.0},  // on a row's first dot: a whole block down
        {70.5, 96.5},
        {95.9, 96.9},  // 95 AND 31 = 31: one dot down
        {0.25, 32.25},
    };
    for (const CASE& c : cases) {
        cEventProbe o;
        o.m_dY = c.dY;
        o.m_dVy = -4;
        o.m_dInertiaY = -1;
        s_stepEvents.clear();
        o.HitCeiling();
        EXPECT_DOUBLE_EQ(o.m_dY, c.dWantY) << c.dY;
        EXPECT_EQ(o.m_dVy, 0);
        EXPECT_EQ(o.m_dInertiaY, 0);
        EXPECT_EQ(o.m_bJumpCut, 1);
        EXPECT_EQ(o.m_bJumping, 1);
        EXPECT_EQ(o.m_bContactUp, 1);
        EXPECT_EQ(o.m_bContactDown, 0);
        EXPECT_EQ(o.m_nMoveState6, 1);
        const std::vector<EVENT> want = {{"moved y", 0, 0}, {"trigger", 9, 0}, {"trigger", 13, 0}, {"trigger", 14, 0}};
        EXPECT_EQ(s_stepEvents, want) << c.dY;
        ASSERT_FALSE(s_stepEvents.empty());
        EXPECT_EQ(s_stepEvents[0].dY, c.dWantY);
    }
}

TEST_F(StepOps, LeavingABlockCharacter)
{
    struct CASE {
        double dKnockY;
        int32_t bSetPushed;
        double dWantVy;
        int32_t nWantPushed;
    } cases[] = {
        {0, 0, 0, 0},
        {0, 1, 0, 1},
        {0.5, 0, 2.0, 0},   // knocked: the knock-back's speed stays
        {-0.5, 1, 2.0, 1},
    };
    for (const CASE& c : cases) {
        cEventProbe o;
        o.m_bOnBlockChara = 1;
        o.m_dKnockY = c.dKnockY;
        o.m_dVy = 2.0;
        o.LeaveCharaSupport(c.bSetPushed);
        EXPECT_EQ(o.m_bOnBlockChara, 0);
        EXPECT_EQ(o.m_dVy, c.dWantVy) << c.dKnockY;
        EXPECT_EQ(o.m_nMoveState18, c.nWantPushed);
    }
}

TEST_F(StepOps, PlacedOnAStageCellAtTheEntrysScale)
{
    // A map of 100 x 40 cells with a border of 10 blocks; the view and the stage cover it.
    for (cScroll* lpAxis : {&scene.m_ScrollX, &scene.m_ScrollY}) {
        lpAxis->m_nMargin = 10;
        lpAxis->m_nExtent = lpAxis == &scene.m_ScrollX ? 3200 : 1280;
        lpAxis->m_nBaseMin = lpAxis->m_nMin = 320;
        lpAxis->m_nBaseMax = lpAxis->m_nMax = lpAxis->m_nExtent - 320;
    }
    struct CASE {
        const char* lpWhat;
        int8_t nScale;
        int32_t bOldGiantFly;
        double dWantX, dWantY;
    } cases[] = {
        // x = (3 + 10) x 32 + 4 + 0.5; y = (5 + 10) x 32 - 8.
        {"scale 1", 1, 0, 420.5, 472},
        {"a stored 0 is scale 1", 0, 0, 420.5, 472},
        // Twice as large: x moves left by half the base width 24, y up by 1 x (-8 - 40).
        {"scale 2", 2, 0, 408.5, 424},
        // Three times: x by 2 x 12; y by 2 x 48.
        {"scale 3", 3, 0, 396.5, 376},
        // The old rule for the height: y up by the base height 30.
        {"scale 2, old rule", 2, 1, 408.5, 442},
    };
    for (const CASE& c : cases) {
        g_EdSystem.m_bOldGiantFlyStart = c.bOldGiantFly;
        cEventProbe o;
        o.m_Entry.m_nGiant = c.nScale;
        o.m_nBasePicOffsetX = 4;
        o.m_nBasePicOffsetY = -8;
        o.m_nBaseDrawHeight = 40;
        o.m_nBaseWidth = 24;
        o.m_nBaseHeight = 30;
        o.m_nWidth = 24 * (c.nScale < 1 ? 1 : c.nScale);
        o.m_nHeight = 30 * (c.nScale < 1 ? 1 : c.nScale);
        s_stepEvents.clear();
        o.SetBlockPos(3, 5);
        EXPECT_DOUBLE_EQ(o.m_dX, c.dWantX) << c.lpWhat;
        EXPECT_DOUBLE_EQ(o.m_dY, c.dWantY) << c.lpWhat;
        ASSERT_FALSE(s_stepEvents.empty());
        EXPECT_EQ(s_stepEvents.front().what, "moved x") << c.lpWhat;
        EXPECT_EQ(s_stepEvents.back().what, "moved y") << c.lpWhat;
        EXPECT_EQ(s_stepEvents.back().dY, c.dWantY) << c.lpWhat;
    }

    // Each axis alone, as the warp command places it.
    g_EdSystem.m_bOldGiantFlyStart = 0;
    cEventProbe o;
    o.m_Entry.m_nGiant = 1;
    o.m_dX = 1000;
    o.m_dY = 1000;
    o.SetBlockPosX(0);
    EXPECT_DOUBLE_EQ(o.m_dX, 320.5);
    EXPECT_EQ(o.m_dY, 1000);
    o.SetBlockPosY(0);
    EXPECT_DOUBLE_EQ(o.m_dY, 320);
    EXPECT_DOUBLE_EQ(o.m_dX, 320.5);
}

}  // namespace
