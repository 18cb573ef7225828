// What the block under a walking player does over the logic steps of drawn frames: jump and
// no-jump blocks, speed blocks and conveyors re-armed while the player stands on them, and item
// blocks that give their item once a second and again on a new landing.
#include "model/palette/palette.h"
#include "tests/game/stage/block_fixture.h"

#include <string>
#include <vector>

namespace {

enum { FLOOR_ROW = 25, FLOOR_TOP = FLOOR_ROW * 32 };

class BlockActions : public BlockFixture {
protected:
    BlockActions() : m_savedCommonItems(g_EdCommonPalette.m_vItem), m_savedStageItems(g_PlayStage.m_vPalItem) {}
    ~BlockActions() override
    {
        g_EdCommonPalette.m_vItem = m_savedCommonItems;
        g_PlayStage.m_vPalItem = m_savedStageItems;
    }

    // Player 1 walking with HP, its bottom dDrop dots above the floor row.
    cPlayer& StandingPlayer(double x, double dDrop = 0)
    {
        cPlayer& p = MakePlayer(x, FLOOR_TOP - 32 - dDrop);
        p.m_nHP = 10;
        p.m_dSpeedBlockBase = 4.0 / g_PlayStage.m_dSubSteps;
        return p;
    }

    // One logic step of the player as the play frame runs it, without the view and the block
    // characters: the block under it acts, it moves and meets the blocks on each axis, then the
    // item block. The flows of a walking player give it velocity dOwnVx of its own.
    int32_t Step(cPlayer& p, double dOwnVx = 0)
    {
        p.ClearContactFlags();
        p.RememberBlock();
        p.m_dVx = dOwnVx;
        scene.ApplyBlockAction(p);
        p.StepX();
        if (scene.CheckBlockX(p) != 0) return 2;
        p.ApplyGravity();
        p.StepY();
        if (scene.CheckBlockY(p) != 0) return 2;
        return scene.CheckItemBlock(p);
    }
    // One drawn frame: N logic steps.
    void Frame(cPlayer& p, double dOwnVx = 0)
    {
        for (int32_t i = 0; i < g_PlayStage.m_nSubSteps; i++) ASSERT_EQ(Step(p, dOwnVx), 0);
    }

    // An item of the palettes: a picture, a sound, taken once, shown above the taker.
    static cEdItem Item(int16_t nSound)
    {
        cEdItem item;
        item.m_nGraphic = 5;
        item.m_nSound = nSound;
        return item;
    }
    static cEdBlock ItemBlock(int8_t nSource, int16_t nIndex)
    {
        cEdBlock b = Block(1);
        b.m_nItemSrc = nSource;
        b.m_nItem = nIndex;
        return b;
    }
    // The common palette's items: the blank entry and one with database sound 3 (table entry 19);
    // the stage palette's: two blank entries and one with sound 4 (table entry 20).
    static void SetPaletteItems()
    {
        g_EdCommonPalette.m_vItem.assign(1, cEdItem());
        g_EdCommonPalette.m_vItem[0].m_nGraphic = 0;
        g_EdCommonPalette.m_vItem.push_back(Item(3));
        g_PlayStage.m_vPalItem.assign(2, cEdItem());
        g_PlayStage.m_vPalItem[0].m_nGraphic = 0;
        g_PlayStage.m_vPalItem[1].m_nGraphic = 0;
        g_PlayStage.m_vPalItem.push_back(Item(4));
    }

private:
    cEdItemList m_savedCommonItems;
    cEdItemList m_savedStageItems;
};

// A conveyor carries a standing player X x 0.1 dots per drawn frame however many logic steps the
// frame has: it is armed for the N steps of one frame and re-armed on the landing that the push
// at the end of the frame brings.
TEST_F(BlockActions, AConveyorCarriesAStandingPlayerPerDrawnFrame)
{
    struct CASE {
        int32_t n;
        int8_t nAction;
        int32_t nX;
        double dPerFrame;
    } cases[] = {
        {1, 4, 10, -1.0}, {4, 4, 10, -1.0}, {1, 5, 10, 1.0}, {4, 5, 10, 1.0}, {2, 4, 25, -2.5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "N " << c.n << ", action " << int(c.nAction) << ", X " << c.nX);
        SetSubSteps(c.n, 0.4);
        FillBlockMapEmpty();
        PutRow(15, 45, FLOOR_ROW, ActionBlock(c.nAction, c.nX));
        cPlayer& p = StandingPlayer(960.25, 2);
        for (int32_t f = 0; f < 10; f++) Frame(p);  // the fall onto the conveyor
        for (int32_t f = 0; f < 6; f++) {
            const double x0 = p.m_dX;
            Frame(p);
            EXPECT_DOUBLE_EQ(p.m_dX - x0, c.dPerFrame) << "frame " << f;
            EXPECT_EQ(static_cast<int32_t>(p.m_dBottom), FLOOR_TOP - 1) << "standing on the conveyor";
        }
    }
}

// A speed block multiplies the player's own velocity by X % in every step it is armed; the
// player's inertia is changed by (X % - 1) of the speed base each armed step, and a positive
// inertia slowed to zero stays at zero.
TEST_F(BlockActions, ASpeedBlockScalesTheOwnVelocity)
{
    for (int32_t n : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "N " << n);
        SetSubSteps(n, 0.4);
        FillBlockMapEmpty();
        PutRow(15, 45, FLOOR_ROW, ActionBlock(3, 50));
        cPlayer& p = StandingPlayer(960, 2);
        const double dOwn = 2.0 / n;  // two dots per drawn frame
        for (int32_t f = 0; f < 10; f++) Frame(p, dOwn);  // the fall onto the block
        for (int32_t f = 0; f < 4; f++) {
            const double x0 = p.m_dX;
            Frame(p, dOwn);
            EXPECT_DOUBLE_EQ(p.m_dX - x0, 1.0) << "half of two dots, frame " << f;
        }
    }
}

TEST_F(BlockActions, AFiftyPercentBlockSlowsPositiveInertiaWithoutReversingIt)
{
    for (int32_t n : {2, 4}) {
        SCOPED_TRACE(testing::Message() << "N " << n);
        SetSubSteps(n, 0.4);
        FillBlockMapEmpty();
        PutRow(15, 45, FLOOR_ROW, ActionBlock(3, 50));
        cPlayer& p = StandingPlayer(960, 2);
        for (int32_t f = 0; f < 10; f++) Frame(p);
        p.m_dInertiaX = 0.01;
        int32_t nFrames = 0;
        double dPrev = p.m_dInertiaX;
        while (p.m_dInertiaX > 0 && nFrames < 100) {
            const double x0 = p.m_dX;
            Frame(p);
            nFrames++;
            EXPECT_LT(p.m_dInertiaX, dPrev) << "slower every frame";
            EXPECT_GE(p.m_dX, x0) << "never backwards";
            dPrev = p.m_dInertiaX;
        }
        EXPECT_EQ(p.m_dInertiaX, 0) << "stopped, not reversed";
        EXPECT_GT(nFrames, 1);
        for (int32_t f = 0; f < 5; f++) Frame(p);
        EXPECT_EQ(p.m_dInertiaX, 0);
    }
    // On a plain block (and at 100 %) nothing changes the inertia; at 150 % it grows.
    for (int32_t nPercent : {0, 100, 150}) {
        SCOPED_TRACE(testing::Message() << nPercent << " %");
        SetSubSteps(4, 0.4);
        FillBlockMapEmpty();
        PutRow(15, 45, FLOOR_ROW, nPercent ? ActionBlock(3, nPercent) : Block(1));
        cPlayer& p = StandingPlayer(960, 2);
        for (int32_t f = 0; f < 10; f++) Frame(p);
        p.m_dInertiaX = 0.01;
        for (int32_t f = 0; f < 3; f++) Frame(p);
        if (nPercent == 150)
            EXPECT_GT(p.m_dInertiaX, 0.01);
        else
            EXPECT_EQ(p.m_dInertiaX, 0.01);
    }
}

// A conveyor stops inertia against its direction and leaves inertia along it.
TEST_F(BlockActions, AConveyorStopsInertiaAgainstIt)
{
    SetSubSteps(2, 0.4);
    struct CASE {
        int8_t nAction;
        double dInertia;
        double dAfter;
    } cases[] = {{4, 2.0, 0.0}, {4, -2.0, -2.0}, {5, -2.0, 0.0}, {5, 2.0, 2.0}};
    for (const CASE& c : cases) {
        Put(20, FLOOR_ROW, ActionBlock(c.nAction, 10));
        cPlayer& p = StandingPlayer(640);
        p.m_nBlockActionSteps = 0;
        p.m_lpGroundBlock = Cell(20, FLOOR_ROW);
        p.m_dInertiaX = c.dInertia;
        p.m_dVx = 0;
        EXPECT_EQ(scene.ApplyBlockAction(p), 0);
        EXPECT_EQ(p.m_dInertiaX, c.dAfter) << "action " << int(c.nAction) << ", inertia " << c.dInertia;
        EXPECT_DOUBLE_EQ(p.m_dVx, c.nAction == 4 ? -0.5 : 0.5);
        EXPECT_EQ(p.m_nBlockActionSteps, 1);
    }
}

// Arming an action: a jump block throws the player up with the block-jump sound (X's low byte in
// half blocks), a no-jump block forbids jumping and any other block allows it again.
TEST_F(BlockActions, JumpAndNoJumpBlocks)
{
    struct CASE {
        const char* lpName;
        int8_t nAction;
        int32_t nX;
        int32_t nJumpHbl;  // -999: no jump
        int32_t bNoJumpAfter;
    } cases[] = {
        {"jump 4 hbl", 1, 4, 4, 0},
        {"jump: only the low byte counts", 1, 0x104, 4, 0},
        {"jump: the low byte of a larger X", 1, 0x20A, 10, 0},
        {"no jump", 2, 0, -999, 1},
        {"no action", 0, 0, -999, 0},
        {"speed", 3, 100, -999, 0},
        {"conveyor", 4, 10, -999, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_requests.clear();
        Put(20, FLOOR_ROW, ActionBlock(c.nAction, c.nX));
        cPlayer& p = StandingPlayer(640);
        p.m_bNoJumpBlock = c.nAction == 2 ? 0 : 1;
        p.m_nBlockActionSteps = 0;
        p.m_bJumping = 0;
        p.m_dVy = 0.5;
        p.m_lpGroundBlock = Cell(20, FLOOR_ROW);
        EXPECT_EQ(scene.ApplyBlockAction(p), 0);
        EXPECT_EQ(p.m_bNoJumpBlock, c.bNoJumpAfter);
        const bool bJump = c.nJumpHbl != -999;
        EXPECT_EQ(s_requests.size(), bJump ? 1u : 0u);
        if (bJump) {
            EXPECT_EQ(s_requests[0].nRequest, MAINREQUEST_PLAYSE);
            EXPECT_EQ(s_requests[0].nParam1, SE_JUMP_BLOCK);
            EXPECT_DOUBLE_EQ(p.m_dVy, p.JumpSpeedForHbl(static_cast<int8_t>(c.nJumpHbl)));
            EXPECT_EQ(p.m_bJumping, 1);
        }
    }
}

// No action arms while the player flies, stands on nothing, stands on a block that lets its group
// through, or while an action is still in force; a flying player is not carried either.
TEST_F(BlockActions, WhenNoActionArms)
{
    SetSubSteps(4, 0.4);
    cEdBlock conveyor = ActionBlock(4, 10);
    cEdBlock passable = ActionBlock(4, 10);
    passable.m_nIgnoreForce = 2;
    Put(20, FLOOR_ROW, conveyor);
    Put(21, FLOOR_ROW, passable);
    struct CASE {
        const char* lpName;
        int32_t nFlying;
        int32_t nColumn;  // -1: no ground
        int32_t nStepsBefore;
        int32_t nStepsAfter;
        double dVxAfter;
    } cases[] = {
        {"flying", 2, 20, 0, 0, 0.0},
        {"flying with an action in force", 2, 20, 3, 3, 0.0},
        {"no ground", 0, -1, 0, 0, 0.0},
        {"a block that lets the group through", 0, 21, 0, 0, 0.0},
        {"an action in force goes on and is not re-armed", 0, 20, 2, 1, 0.25},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cPlayer& p = StandingPlayer(640);
        p.m_nGroup = 2;
        SetFlying(p, c.nFlying);
        p.m_lpGroundBlock = c.nColumn < 0 ? nullptr : Cell(c.nColumn, FLOOR_ROW);
        p.m_nBlockAction = 5;  // a right conveyor armed before
        p.m_dBlockActionAmount = 0.25;
        p.m_nBlockActionSteps = c.nStepsBefore;
        p.m_dVx = 0;
        EXPECT_EQ(scene.ApplyBlockAction(p), 0);
        EXPECT_EQ(p.m_nBlockActionSteps, c.nStepsAfter);
        EXPECT_EQ(p.m_nBlockAction, 5);
        EXPECT_DOUBLE_EQ(p.m_dVx, c.dVxAfter);
    }
}

// The last armed step presses the player onto its block by one dot, unless it is moving up.
TEST_F(BlockActions, TheLastArmedStepPressesOntoTheBlock)
{
    struct CASE {
        double dVy;
        double dAfter;
    } cases[] = {{0.0, 1.0}, {0.3, 1.3}, {-2.0, -2.0}};
    for (const CASE& c : cases) {
        cPlayer& p = StandingPlayer(640);
        p.m_lpGroundBlock = nullptr;
        p.m_nBlockAction = 4;
        p.m_nBlockActionSteps = 1;
        p.m_dVy = c.dVy;
        scene.ApplyBlockAction(p);
        EXPECT_EQ(p.m_nBlockActionSteps, 0);
        EXPECT_DOUBLE_EQ(p.m_dVy, c.dAfter);
    }
}

class ItemBlocks : public BlockActions {
protected:
    ItemBlocks() { SetPaletteItems(); }

    // The logic steps, counted from 0, in which an item with sound table entry nEntry was given.
    std::vector<int32_t> Gives(cPlayer& p, int32_t nSteps, int32_t nEntry, int32_t& nStep)
    {
        std::vector<int32_t> steps;
        for (int32_t i = 0; i < nSteps; i++, nStep++) {
            const int32_t nBefore = SoundRequests(nEntry);
            EXPECT_EQ(Step(p), 0);
            if (SoundRequests(nEntry) > nBefore) steps.push_back(nStep);
        }
        return steps;
    }
};

// Standing on an item block the player gets its item (its sound) on landing and then once every
// N x 60 logic steps; on a heavy stage a standing player meets its block in every step, so the
// timer alone decides.
TEST_F(ItemBlocks, OncePerSecondWhileStanding)
{
    for (int32_t n : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "N " << n);
        SetSubSteps(n, 1.0 * n * n);  // gravity 1 dot per step
        FillBlockMapEmpty();
        s_requests.clear();
        PutRow(15, 45, FLOOR_ROW, ItemBlock(1, 1));
        cPlayer& p = StandingPlayer(800, 3.5);
        int32_t nStep = 0;
        const std::vector<int32_t> gives = Gives(p, 3 * 60 * n + 10, 19, nStep);
        ASSERT_EQ(gives.size(), 4u);
        EXPECT_EQ(gives[0], 2) << "the landing step (falling 1, 2, then 3 dots)";
        for (size_t i = 1; i < gives.size(); i++) EXPECT_EQ(gives[i] - gives[i - 1], 60 * n);
    }
}

// A new landing gives the item at once: after a fall long enough to be in the air (8N steps) in
// the landing step; on another block cell of the row in the step after the landing there.
TEST_F(ItemBlocks, AgainAtOnceOnANewLanding)
{
    for (int32_t n : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "N " << n);
        SetSubSteps(n, 1.0 * n * n);
        FillBlockMapEmpty();
        s_requests.clear();
        PutRow(15, 45, FLOOR_ROW, ItemBlock(1, 1));
        cPlayer& p = StandingPlayer(800);
        int32_t nStep = 0;
        ASSERT_EQ(Gives(p, 5, 19, nStep).size(), 1u);

        // Lifted and dropped: the fall takes more than 8N steps, far less than N x 60.
        p.m_dY -= 80 * n;
        p.ClampY(-1);
        int32_t nLanding = -1;
        for (int32_t i = 0; i < 60 * n - 20 && nLanding < 0; i++, nStep++) {
            const int32_t nBefore = SoundRequests(19);
            ASSERT_EQ(Step(p), 0);
            if (p.m_bContactDown) {
                nLanding = nStep;
                EXPECT_EQ(SoundRequests(19), nBefore + 1) << "given in the landing step";
            } else {
                EXPECT_EQ(SoundRequests(19), nBefore) << "nothing in the air";
            }
        }
        ASSERT_GE(nLanding, 0);

        // A step to the next cell of the row: a new block landed on.
        Gives(p, 5, 19, nStep);
        p.m_dX += 32;
        p.ClampX(-1);
        const int32_t nMoved = nStep;
        const std::vector<int32_t> gives = Gives(p, 5, 19, nStep);
        ASSERT_EQ(gives.size(), 1u);
        EXPECT_EQ(gives[0], nMoved + 1) << "landed on the new cell in the first step, given in the second";
    }
}

// Which blocks give what: either palette, nothing for a missing entry, a block that lets the
// player's group through or a flying player; the sub-step result of the item comes back at once.
TEST_F(ItemBlocks, WhatABlockGives)
{
    SetSubSteps(2, 0.4);
    struct CASE {
        const char* lpName;
        int8_t nSource;
        int16_t nIndex;
        int32_t nFlying;
        int32_t nIgnoreGroup;
        int32_t nHP;
        int32_t nResult;
        int32_t nEntryGiven;  // sound table entry heard, 0 none
        int32_t nTimer;       // the item-block timer afterwards
    } cases[] = {
        {"common palette", 1, 1, 0, -1, 10, 0, 19, 119},
        {"stage palette", 2, 2, 0, -1, 10, 0, 20, 119},
        {"no item", 0, 1, 0, -1, 10, 0, 0, 0},
        {"an index past the palette", 1, 2, 0, -1, 10, 0, 0, 0},
        {"a negative index", 2, -1, 0, -1, 10, 0, 0, 0},
        {"an unknown source", 3, 1, 0, -1, 10, 0, 0, 0},
        {"the blank entry: given, nothing happens", 1, 0, 0, -1, 10, 0, 0, 119},
        {"flying", 1, 1, 2, -1, 10, 0, 0, 0},
        {"a block that lets the group through", 1, 1, 0, 0, 10, 0, 0, 0},
        {"the item leaves the player without HP", 1, 1, 0, -1, 0, 2, 19, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_requests.clear();
        cEdBlock block = ItemBlock(c.nSource, c.nIndex);
        block.m_nIgnoreForce = static_cast<int8_t>(c.nIgnoreGroup);
        Put(20, FLOOR_ROW, block);
        cPlayer& p = StandingPlayer(640);
        SetFlying(p, c.nFlying);
        p.m_nHP = c.nHP;
        p.m_nBlockActionWord = 0;
        p.m_lpGroundBlock = Cell(20, FLOOR_ROW);
        p.m_lpMoveState9 = p.m_lpMoveState10 = Cell(20, FLOOR_ROW);
        EXPECT_EQ(scene.CheckItemBlock(p), c.nResult);
        EXPECT_EQ(SoundRequests(19) + SoundRequests(20), c.nEntryGiven ? 1 : 0);
        if (c.nEntryGiven) {
            EXPECT_EQ(SoundRequests(c.nEntryGiven), 1);
        }
        EXPECT_EQ(p.m_nBlockActionWord, c.nTimer);
    }
}

// The timer runs down only on the ground; in the air it is given up, and a landing on another
// block gives it up as well and presses the player onto the new block.
TEST_F(ItemBlocks, TheTimer)
{
    SetSubSteps(1, 0.4);
    struct CASE {
        const char* lpName;
        int32_t bAirborne;
        bool bNewBlock;
        double dVy;
        int32_t nAfter;
        double dVyAfter;
    } cases[] = {
        {"standing", 0, false, 0.0, 29, 0.0},
        {"in the air", 1, false, 0.0, 0, 0.0},
        {"landed on another block", 0, true, 0.0, 0, 1.0},
        {"landed on another block, moving up", 0, true, -1.0, 0, -1.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cPlayer& p = StandingPlayer(640);
        p.m_lpGroundBlock = nullptr;
        p.m_nBlockActionWord = 30;
        p.m_bAirborne = c.bAirborne;
        p.m_lpMoveState10 = Cell(20, FLOOR_ROW);
        p.m_lpMoveState9 = c.bNewBlock ? Cell(21, FLOOR_ROW) : Cell(20, FLOOR_ROW);
        p.m_dVy = c.dVy;
        EXPECT_EQ(scene.CheckItemBlock(p), 0);
        EXPECT_EQ(p.m_nBlockActionWord, c.nAfter);
        EXPECT_DOUBLE_EQ(p.m_dVy, c.dVyAfter);
    }
}

}  // namespace
