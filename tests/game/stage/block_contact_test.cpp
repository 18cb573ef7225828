// An object against the blocks after a move: how far a side is pushed back, which contact flag
// and triggers follow, which contacts kill, which side is tested first, the ground under the
// feet and the steps in the air, the second pass after the block characters, and objects that fly
// through blocks.
#include "tests/game/stage/block_fixture.h"

#include <functional>
#include <string>

namespace {

class BlockContact : public BlockFixture {
protected:
    // Blocks of one type on the 4 x 4 cells around an object at (650, 650) of 32 x 32 dots, so
    // that every side of its box lies in them (left column 20, right column 21, top row 20,
    // bottom row 21).
    static void Surround(int8_t nType)
    {
        for (int32_t r = 19; r <= 22; r++) PutRow(19, 22, r, Block(nType));
    }
};

TEST_F(BlockContact, ASideInASolidBlockIsPushedBackToTheCellsEdge)
{
    struct CASE {
        const char* lpName;
        bool bLeft;
        double x;          // the box is 32 wide: right = x + 31
        int32_t nColumn;   // the solid block, rows 20 and 21
        double dExpectX;
    } cases[] = {
        {"left edge exactly on a cell boundary: a whole cell", true, 640.0, 20, 672.0},
        {"left edge inside the cell", true, 650.5, 20, 672.5},
        {"left edge on the cell's last dot", true, 671.0, 20, 672.0},
        {"right edge on the cell's first dot", false, 641.0, 21, 640.0},
        {"right edge inside the cell", false, 660.7, 21, 640.7},
        {"right edge on the cell's last dot: a whole cell", false, 672.0, 21, 640.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        FillBlockMapEmpty();
        s_fired.clear();
        Put(c.nColumn, 20, Block(1));
        Put(c.nColumn, 21, Block(1));
        cChara obj;
        MakeChara(obj, c.x, 650);
        obj.m_dInertiaX = 3;
        obj.m_nMoveState1 = -1;
        EXPECT_EQ(c.bLeft ? scene.CheckBlockLeft(obj) : scene.CheckBlockRight(obj), 0);
        EXPECT_DOUBLE_EQ(obj.m_dX, c.dExpectX);
        EXPECT_DOUBLE_EQ(obj.m_dRight, c.dExpectX + 31) << "the character's box follows";
        EXPECT_EQ(obj.m_bContactLeft, c.bLeft ? 1 : 0);
        EXPECT_EQ(obj.m_bContactRight, c.bLeft ? 0 : 1);
        EXPECT_EQ(obj.m_dInertiaX, 0);
        EXPECT_EQ(obj.m_nMoveState1, c.bLeft ? 0 : 1) << "the side of the last wall";
        const std::vector<int32_t> want = {TRIGGER_BLOCK_HIT, TRIGGER_BLOCK_LEFT_OR_RIGHT,
                                           c.bLeft ? TRIGGER_BLOCK_LEFT : TRIGGER_BLOCK_RIGHT};
        EXPECT_EQ(FiredOn(obj), want);
    }
}

TEST_F(BlockContact, NoBlockOnTheSideNoContact)
{
    // Blocks right beside the box but not under its sides.
    Put(19, 20, Block(2));
    Put(22, 20, Block(2));
    PutRow(19, 22, 19, Block(2));
    PutRow(19, 22, 22, Block(2));
    cChara obj;
    MakeChara(obj, 640, 640);  // columns 20..20, rows 20..20
    obj.m_nMoveState1 = -1;
    obj.m_dVy = 1;
    for (auto check : {&cStageScene::CheckBlockX, &cStageScene::CheckBlockY, &cStageScene::RecheckBlockX,
                       &cStageScene::RecheckBlockY}) {
        EXPECT_EQ((scene.*check)(obj), 0);
    }
    EXPECT_EQ(obj.m_dX, 640);
    EXPECT_EQ(obj.m_dY, 640);
    EXPECT_EQ(obj.m_bContactLeft + obj.m_bContactRight + obj.m_bContactUp + obj.m_bContactDown, 0);
    EXPECT_EQ(obj.m_nMoveState1, -1);
    EXPECT_TRUE(s_fired.empty());
}

// Who a solid or deadly block stops and whom it kills, on each of the four sides: a deadly block
// is an ordinary block for a computer character and death (2, nothing moved) for a player
// character; an object that flies and dies on blocks dies on any of them; one that flies and
// collides meets them as a walker does; one that flies through blocks meets nothing.
TEST_F(BlockContact, WhomABlockStopsAndWhomItKills)
{
    struct SUBJECT {
        const char* lpName;
        bool bPlayer;
        int32_t nFlying;  // the flying setting
        int8_t nBlock;    // the block type around it
        int32_t nResult;
        bool bContact;
    } subjects[] = {
        {"character, solid", false, 0, 1, 0, true},
        {"character, deadly: ground like any block", false, 0, 2, 0, true},
        {"player, solid", true, 0, 1, 0, true},
        {"player, deadly", true, 0, 2, 2, false},
        {"flying character that collides, deadly", false, 2, 2, 0, true},
        {"flying character that dies on blocks, solid", false, 3, 1, 2, false},
        {"flying player that collides, deadly", true, 2, 2, 2, false},
        {"flying player that dies on blocks, solid", true, 3, 1, 2, false},
        {"character flying through blocks, deadly", false, 1, 2, 0, false},
        {"player flying through blocks, deadly", true, 1, 2, 0, false},
    };
    struct SIDE {
        const char* lpName;
        int32_t (cStageScene::*check)(cCharaBase&);
        int32_t cCharaBase::*flag;
    } sides[] = {
        {"left", &cStageScene::CheckBlockLeft, &cCharaBase::m_bContactLeft},
        {"right", &cStageScene::CheckBlockRight, &cCharaBase::m_bContactRight},
        {"up", &cStageScene::CheckBlockUp, &cCharaBase::m_bContactUp},
        {"down", &cStageScene::CheckBlockDown, &cCharaBase::m_bContactDown},
    };
    for (const SUBJECT& s : subjects) {
        for (const SIDE& side : sides) {
            SCOPED_TRACE(std::string(s.lpName) + ", " + side.lpName);
            FillBlockMapEmpty();
            Surround(s.nBlock);
            cChara chara;
            scene.m_vPlayers[0] = cPlayer();
            cCharaBase& obj = s.bPlayer ? static_cast<cCharaBase&>(Player1()) : chara;
            obj.m_nKind = s.bPlayer ? 0 : 1;
            SetFlying(obj, s.nFlying);
            Shape(obj, 650, 650, 32, 32);
            EXPECT_EQ((scene.*side.check)(obj), s.nResult);
            EXPECT_EQ(obj.*side.flag, s.bContact ? 1 : 0);
            if (!s.bContact) {
                EXPECT_EQ(obj.m_dX, 650);
                EXPECT_EQ(obj.m_dY, 650);
            }
        }
    }
}

// The horizontal check tests the side the object moves to first and stops at the first death:
// between a solid wall on the left and a deadly one on the right, a player moving right dies
// without touching the left wall; standing or moving left it is pushed off the left wall first.
// A flying object that collides always tests the right side first. Vertically the same with the
// feet (moving down) and the head.
TEST_F(BlockContact, TheSideMovedToIsTestedFirst)
{
    struct CASE {
        const char* lpName;
        bool bVertical;
        double dSpeed;
        int32_t nFlying;
        bool bNearSideMet;  // the left wall (or the ceiling) was met before the death
    } cases[] = {
        {"moving right", false, 1.0, 0, false},
        {"standing", false, 0.0, 0, true},
        {"moving left", false, -1.0, 0, true},
        {"flying, moving left", false, -1.0, 2, false},
        {"falling", true, 1.0, 0, false},
        {"standing", true, 0.0, 0, true},
        {"rising", true, -1.0, 0, true},
        {"flying, rising", true, -1.0, 2, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.bVertical ? "vertical, " : "horizontal, ") + c.lpName);
        FillBlockMapEmpty();
        s_fired.clear();
        for (int32_t i = 19; i <= 22; i++) {
            // Solid column 20 and deadly column 21, or solid row 20 and deadly row 21.
            Put(c.bVertical ? i : 20, c.bVertical ? 20 : i, Block(1));
            Put(c.bVertical ? i : 21, c.bVertical ? 21 : i, Block(2));
        }
        cPlayer& p = MakePlayer(650, 650);
        SetFlying(p, c.nFlying);
        if (c.bVertical) {
            p.m_dVy = c.dSpeed;
            EXPECT_EQ(scene.CheckBlockY(p), 2);
            EXPECT_EQ(p.m_bContactUp, c.bNearSideMet ? 1 : 0);
        } else {
            p.m_dVx = c.dSpeed;
            EXPECT_EQ(scene.CheckBlockX(p), 2);
            EXPECT_EQ(p.m_bContactLeft, c.bNearSideMet ? 1 : 0);
        }
        EXPECT_EQ(FiredOn(p).empty(), !c.bNearSideMet);
    }
}

// Landing: the box's bottom comes to the last dot of the row above the block, the fall ends, and
// the block becomes the ground and the block last landed on. A computer character stands on the
// block of its bottom line; a player on the one nearest the middle of its feet.
TEST_F(BlockContact, LandingOnABlock)
{
    // Columns 20 and 21 of row 22 are solid. A box at x = 660 has the bottom line points 660
    // (column 20) and 691 (column 21), the foot row 660, 676 and 691: the line keeps column 20
    // (15 dots from its centre 675 against 16), the foot row column 21 (676 is 1 dot away).
    struct CASE {
        bool bPlayer;
        int32_t nGroundColumn;
    } cases[] = {{false, 20}, {true, 21}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.bPlayer ? "player" : "character");
        FillBlockMapEmpty();
        s_fired.clear();
        PutRow(20, 21, 22, Block(1));
        cChara chara;
        MakeChara(chara, 660, 680.4);  // bottom 711.4, in row 22
        cCharaBase& obj = c.bPlayer ? static_cast<cCharaBase&>(MakePlayer(660, 680.4)) : chara;
        obj.m_dVy = 3;
        obj.m_dInertiaY = 1;
        obj.m_nMoveState7 = 5;
        obj.m_bAirborne = 1;
        EXPECT_EQ(scene.CheckBlockDown(obj), 0);
        EXPECT_EQ(obj.m_lpGroundBlock, Cell(c.nGroundColumn, 22));
        EXPECT_EQ(obj.m_lpMoveState9, Cell(c.nGroundColumn, 22));
        EXPECT_DOUBLE_EQ(obj.m_dBottom, 703.4) << "on the last dot of row 21";
        EXPECT_EQ(obj.m_dVy, 0);
        EXPECT_EQ(obj.m_dInertiaY, 0);
        EXPECT_EQ(obj.m_bContactDown, 1);
        EXPECT_EQ(obj.m_nMoveState7, 0);
        EXPECT_EQ(obj.m_bAirborne, 0);
        const std::vector<int32_t> want = {TRIGGER_BLOCK_HIT, TRIGGER_BLOCK_ABOVE_OR_BELOW, TRIGGER_BLOCK_BELOW};
        EXPECT_EQ(FiredOn(obj), want);
    }
}

// A deadly block under the feet: the character lands on it; the player dies there without
// moving, with that block as the one landed on (the line's block, not the foot row's).
TEST_F(BlockContact, LandingOnADeadlyBlock)
{
    PutRow(20, 21, 22, Block(2));
    cChara chara;
    MakeChara(chara, 660, 680.4);
    EXPECT_EQ(scene.CheckBlockDown(chara), 0);
    EXPECT_EQ(chara.m_bContactDown, 1);
    EXPECT_EQ(chara.m_lpMoveState9, Cell(20, 22));

    cPlayer& p = MakePlayer(660, 680.4);
    EXPECT_EQ(scene.CheckBlockDown(p), 2);
    EXPECT_EQ(p.m_lpMoveState9, Cell(20, 22));
    EXPECT_EQ(p.m_lpGroundBlock, Cell(20, 22));
    EXPECT_EQ(p.m_bContactDown, 0);
    EXPECT_DOUBLE_EQ(p.m_dY, 680.4);
}

// No block under the feet: no ground, one more step without ground; after 8N such steps the
// object is in the air and player 1 may jump again, unless the player rides a block character.
TEST_F(BlockContact, StepsWithoutGroundMakeTheObjectAirborne)
{
    SetSubSteps(2, 0.4);  // 16 steps
    struct CASE {
        const char* lpName;
        bool bPlayer;
        int32_t bRiding;
        int32_t nStepsBefore;
        int32_t bAirborne;
        int32_t bMayJump;
    } cases[] = {
        {"character, 15th step", false, 0, 14, 0, 0},
        {"character, 16th step", false, 0, 15, 1, 0},
        {"character, later", false, 0, 40, 1, 0},
        {"player, 15th step", true, 0, 14, 0, 0},
        {"player, 16th step", true, 0, 15, 1, 1},
        {"player riding a block character", true, 1, 15, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cChara chara;
        MakeChara(chara, 660, 650);
        cPlayer& p = MakePlayer(660, 650);
        cCharaBase& obj = c.bPlayer ? static_cast<cCharaBase&>(p) : chara;
        p.m_bMayJump = 0;
        obj.m_bAirborne = 0;
        obj.m_bOnBlockChara = c.bRiding;
        obj.m_nMoveState7 = c.nStepsBefore;
        obj.m_lpGroundBlock = Cell(0, 0);
        EXPECT_EQ(scene.CheckBlockDown(obj), 0);
        EXPECT_EQ(obj.m_lpGroundBlock, nullptr);
        EXPECT_EQ(obj.m_nMoveState7, c.nStepsBefore + 1);
        EXPECT_EQ(obj.m_bAirborne, c.bAirborne);
        EXPECT_EQ(p.m_bMayJump, c.bMayJump);
    }
}

// The ground is given up before the vertical check, so a player killed by a deadly ceiling before
// its feet were tested stands on nothing.
TEST_F(BlockContact, TheVerticalCheckStartsWithoutGround)
{
    PutRow(20, 21, 20, Block(2));
    cPlayer& p = MakePlayer(650, 650);
    p.m_lpGroundBlock = Cell(0, 0);
    p.m_dVy = -1;
    EXPECT_EQ(scene.CheckBlockY(p), 2);
    EXPECT_EQ(p.m_lpGroundBlock, nullptr);
    EXPECT_EQ(p.m_bContactUp, 0);
}

// The second pass tests the right side before the left one whatever the speed. A box at x = 650
// with its left edge in a solid column 20 and its right edge in a solid column 21: the first pass
// of an object moving left pushes it off the left wall to 672, then back by a whole cell to 640;
// the second pushes it off the right wall to 640, then off the left wall to 672.
TEST_F(BlockContact, TheHorizontalRecheckTestsRightThenLeft)
{
    Put(20, 20, Block(1));
    Put(21, 20, Block(1));
    const std::vector<int32_t> leftThenRight = {TRIGGER_BLOCK_HIT,  TRIGGER_BLOCK_LEFT_OR_RIGHT, TRIGGER_BLOCK_LEFT,
                                                TRIGGER_BLOCK_HIT,  TRIGGER_BLOCK_LEFT_OR_RIGHT, TRIGGER_BLOCK_RIGHT};
    const std::vector<int32_t> rightThenLeft = {TRIGGER_BLOCK_HIT,  TRIGGER_BLOCK_LEFT_OR_RIGHT, TRIGGER_BLOCK_RIGHT,
                                                TRIGGER_BLOCK_HIT,  TRIGGER_BLOCK_LEFT_OR_RIGHT, TRIGGER_BLOCK_LEFT};
    cChara first;
    MakeChara(first, 650, 640);
    first.m_dVx = -2;
    EXPECT_EQ(scene.CheckBlockX(first), 0);
    EXPECT_EQ(first.m_dX, 640);
    EXPECT_EQ(FiredOn(first), leftThenRight);

    cChara second;
    MakeChara(second, 650, 640);
    second.m_dVx = -2;
    EXPECT_EQ(scene.RecheckBlockX(second), 0);
    EXPECT_EQ(second.m_dX, 672);
    EXPECT_EQ(second.m_bContactRight, 1);
    EXPECT_EQ(second.m_bContactLeft, 1);
    EXPECT_EQ(FiredOn(second), rightThenLeft);

    // A deadly wall on the right kills the player in the second pass as well.
    FillBlockMapEmpty();
    Put(21, 20, Block(2));
    cPlayer& p = MakePlayer(650, 640);
    p.m_dVx = -2;
    EXPECT_EQ(scene.RecheckBlockX(p), 2);
}

// The second vertical pass: the feet as on landing (a player on its foot-row block) but without
// counting steps in the air, then the head.
TEST_F(BlockContact, TheVerticalRecheck)
{
    // Nothing below: neither the ground nor the steps in the air change.
    cChara air;
    MakeChara(air, 660, 650);
    air.m_nMoveState7 = 3;
    air.m_lpGroundBlock = Cell(0, 0);
    EXPECT_EQ(scene.RecheckBlockY(air), 0);
    EXPECT_EQ(air.m_nMoveState7, 3);
    EXPECT_EQ(air.m_lpGroundBlock, Cell(0, 0));

    struct CASE {
        const char* lpName;
        bool bPlayer;
        int8_t nBlock;
        int32_t nResult;
        int32_t nGroundColumn;
        bool bLanded;
    } cases[] = {
        {"character on solid blocks", false, 1, 0, 20, true},
        {"player on solid blocks", true, 1, 0, 21, true},
        {"character on deadly blocks", false, 2, 0, 20, true},
        {"player on deadly blocks", true, 2, 2, 21, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        FillBlockMapEmpty();
        PutRow(20, 21, 22, Block(c.nBlock));
        cChara chara;
        MakeChara(chara, 660, 680.4);
        cCharaBase& obj = c.bPlayer ? static_cast<cCharaBase&>(MakePlayer(660, 680.4)) : chara;
        EXPECT_EQ(scene.RecheckBlockY(obj), c.nResult);
        EXPECT_EQ(obj.m_lpGroundBlock, Cell(c.nGroundColumn, 22));
        EXPECT_EQ(obj.m_lpMoveState9, Cell(c.nGroundColumn, 22));
        EXPECT_EQ(obj.m_bContactDown, c.bLanded ? 1 : 0);
    }

    // A ceiling: the head is pushed down even when the feet found nothing.
    FillBlockMapEmpty();
    PutRow(20, 21, 20, Block(1));
    cChara head;
    MakeChara(head, 660, 650);
    EXPECT_EQ(scene.RecheckBlockY(head), 0);
    EXPECT_EQ(head.m_bContactUp, 1);
    EXPECT_EQ(head.m_dY, 672);

    // An object that flies and dies on blocks dies on solid ground in the second pass too.
    FillBlockMapEmpty();
    PutRow(20, 21, 22, Block(1));
    cChara flier;
    MakeChara(flier, 660, 680.4);
    SetFlying(flier, 3);
    EXPECT_EQ(scene.RecheckBlockY(flier), 2);
}

// An object that flies through blocks: no block operation reports anything or touches it, and it
// stands in nothing solid.
TEST_F(BlockContact, AnObjectFlyingThroughBlocksMeetsNone)
{
    Surround(2);
    cChara block;
    block.m_Entry.m_bBlock = 1;
    block.m_bActive = 1;
    block.m_nId = 9;
    MakeChara(block, 640, 640, 96, 96);
    scene.m_lCharas.push_back(block);

    for (bool bPlayer : {false, true}) {
        SCOPED_TRACE(bPlayer ? "player" : "character");
        cChara chara;
        chara.m_nKind = 1;
        cCharaBase& obj = bPlayer ? static_cast<cCharaBase&>(Player1()) : chara;
        obj.m_nKind = bPlayer ? 0 : 1;
        SetFlying(obj, 1);
        Shape(obj, 650, 650, 32, 32);
        obj.m_dVx = 1;
        obj.m_dVy = 1;
        obj.m_lpGroundBlock = Cell(0, 0);
        const std::vector<std::function<int32_t()>> checks = {
            [&] { return scene.CheckBlockX(obj); },     [&] { return scene.CheckBlockLeft(obj); },
            [&] { return scene.CheckBlockRight(obj); }, [&] { return scene.CheckBlockY(obj); },
            [&] { return scene.CheckBlockUp(obj); },    [&] { return scene.CheckBlockDown(obj); },
            [&] { return scene.RecheckBlockX(obj); },   [&] { return scene.RecheckBlockY(obj); },
            [&] { return scene.HitsBlock(obj); },       [&] { return scene.HitsSolidChara(obj, scene.m_lCharas); },
        };
        for (const auto& check : checks) EXPECT_EQ(check(), 0);
        EXPECT_EQ(obj.m_dX, 650);
        EXPECT_EQ(obj.m_dY, 650);
        EXPECT_EQ(obj.m_bContactLeft + obj.m_bContactRight + obj.m_bContactUp + obj.m_bContactDown, 0);
        EXPECT_EQ(obj.m_lpGroundBlock, Cell(0, 0));
        EXPECT_TRUE(FiredOn(obj).empty());

        // Flying but colliding, the same object stands in the blocks.
        SetFlying(obj, 2);
        EXPECT_EQ(scene.HitsBlock(obj), 1);
    }
}

}  // namespace
