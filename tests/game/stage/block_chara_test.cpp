// Block characters against the player and the other characters: the overlap measures, landing on
// one and riding it, leaving it, head bumps, pushes from the sides and from above and below, the
// squeeze, the small step back out of blocks, the flying objects' pushes and refusals, and the
// fit test of a rising or sinking character. Objects are built directly in the stage scene's
// character list on an empty block map; triggers are read from the recorder.
#include "game/stage/block/block_chara_geometry.h"
#include "tests/game/stage/block_fixture.h"

#include <string>
#include <vector>

namespace {

using Triggers = std::vector<int32_t>;

class BlockCharaPass : public BlockFixture {
protected:
    // A living, acting block character of the scene's list with a w x h box at (x, y), moving by
    // (vx, vy) per step: at the start of the step it was that far back.
    cChara& AddBlockChara(double x, double y, int32_t w, int32_t h, double vx = 0, double vy = 0)
    {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.m_nId = m_nNextId++;
        c.m_Entry.m_bBlock = 1;
        c.m_bActive = 1;
        MakeChara(c, x, y, w, h);
        c.m_dVx = vx;
        c.m_dVy = vy;
        c.m_PrevRect = DRECT{c.m_dX - vx, c.m_dY - vy, c.m_dRight - vx, c.m_dBottom - vy};
        return c;
    }
    // The object moved by (vx, vy) in this step to a 32 x 32 box at (x, y).
    static void Moving(cCharaBase& obj, double vx, double vy)
    {
        obj.m_dVx = vx;
        obj.m_dVy = vy;
        obj.m_PrevRect = DRECT{obj.m_dX - vx, obj.m_dY - vy, obj.m_dRight - vx, obj.m_dBottom - vy};
    }
    // Player 1 walking, its 32 x 32 box at (x, y) after moving by (vx, vy).
    cPlayer& Walker(double x, double y, double vx = 0, double vy = 0)
    {
        cPlayer& p = MakePlayer(x, y);
        p.m_nId = 1;
        Moving(p, vx, vy);
        return p;
    }
    // A walking computer character outside the list, its 32 x 32 box at (x, y).
    static void Computer(cChara& c, double x, double y, double vx = 0, double vy = 0)
    {
        c.m_nId = 2;
        MakeChara(c, x, y);
        Moving(c, vx, vy);
    }
    // A block character moves on by (dx, dy) in a new step.
    static void Step(cChara& c, double dx, double dy)
    {
        c.SavePrevPosition();
        c.m_dVx = dx;
        c.m_dVy = dy;
        c.m_dX += dx;
        c.m_dY += dy;
        c.OnMovedX();
        c.OnMovedY();
    }
    static void ExpectRect(const DRECT& r, const cObject& obj)
    {
        EXPECT_EQ(r.dLeft, obj.m_dX);
        EXPECT_EQ(r.dTop, obj.m_dY);
        EXPECT_EQ(r.dRight, obj.m_dRight);
        EXPECT_EQ(r.dBottom, obj.m_dBottom);
    }
    int32_t Pass(cCharaBase& obj) { return scene.BlockCharaCollisions(obj, scene.m_lCharas); }

    int32_t m_nNextId = 10;
};

// ---- the overlap measures ----

// Each measure starts at the edge of the rectangle that starts further in and runs to the far edge
// of the other, so for a rectangle inside the other they are not the intersection's size.
TEST(BlockCharaOverlap, MeasuresFromEachSide)
{
    const DRECT p{0, 0, 9, 9};
    struct CASE {
        const char* lpName;
        DRECT q;
        double dWidth;
        double dHeight;
    } cases[] = {
        {"from the right", {5, 0, 14, 9}, 5, 10},
        {"from the left", {-5, 0, 4, 9}, 5, 10},
        {"from below", {0, 7, 9, 16}, 10, 3},
        {"from above", {0, -7, 9, 2}, 10, 3},
        {"from the lower right", {6, 8, 20, 20}, 4, 2},
        {"from the upper left, on a fraction", {-10, -10, 2.5, 0.5}, 3.5, 1.5},
        {"inside it", {3, 3, 5, 5}, 7, 7},
        {"around it", {-5, -5, 20, 20}, 21, 21},
        {"the same", {0, 0, 9, 9}, 10, 10},
        {"a shared right edge", {9, 0, 18, 9}, 1, 10},
        {"a shared bottom edge", {0, 9, 9, 18}, 10, 1},
        {"a shared corner", {9, 9, 18, 18}, 1, 1},
        {"one dot right of it", {10, 0, 19, 9}, 0, 0},
        {"one dot above it", {0, -10, 9, -1}, 0, 0},
        {"apart on one axis only", {3, 10, 5, 12}, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        const OVERLAPMEASURES m = OverlapMeasures(p, c.q);
        EXPECT_EQ(m.dWidth, c.dWidth);
        EXPECT_EQ(m.dHeight, c.dHeight);
    }
    // Starting on the same edge, the far edge of the second rectangle counts: measured the other
    // way round a rectangle in the corner of P gives other measures.
    const OVERLAPMEASURES corner = OverlapMeasures(p, DRECT{0, 0, 4, 6});
    EXPECT_EQ(corner.dWidth, 5);
    EXPECT_EQ(corner.dHeight, 7);
    const OVERLAPMEASURES reverse = OverlapMeasures(DRECT{0, 0, 4, 6}, p);
    EXPECT_EQ(reverse.dWidth, 10);
    EXPECT_EQ(reverse.dHeight, 10);
}

// ---- walking objects ----

// A player falling onto a block character that stands still lands on it, slowly into its lower
// third or fast past its upper half; the character hears it once, and from then on the player
// moves with it step by step through FollowRide.
TEST_F(BlockCharaPass, APlayerLandsOnAStillCharacterAndRidesIt)
{
    struct CASE {
        const char* lpName;
        double y;
        double vy;
    } cases[] = {
        {"slowly, its feet 3 dots in", 571, 5},
        {"fast, past its upper half", 585, 30},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        s_fired.clear();
        cChara& k = AddBlockChara(490, 600, 64, 32);
        cPlayer& p = Walker(500, c.y, 0, c.vy);
        p.m_bJumping = p.m_bJumpCut = p.m_bAirborne = p.m_bKnockedBack = 1;
        p.m_nMoveState7 = 9;
        p.m_bNoJumpBlock = 1;

        EXPECT_EQ(Pass(p), 0);
        EXPECT_EQ(p.m_dY, 568);
        EXPECT_EQ(p.m_dBottom, 599) << "on the character's top";
        EXPECT_EQ(p.m_dVy, 0);
        EXPECT_EQ(p.m_bOnBlockChara, 1);
        EXPECT_EQ(p.m_nMoveState20, k.m_nId);
        ExpectRect(p.m_ContactRect, k);
        EXPECT_EQ(p.m_bJumping + p.m_bJumpCut + p.m_bAirborne + p.m_bKnockedBack + p.m_nMoveState7, 0);
        EXPECT_EQ(p.m_bNoJumpBlock, 0);
        EXPECT_EQ(p.m_bContactDown, 0) << "a character that does not rise sets no contact";
        EXPECT_EQ(FiredOn(k), (Triggers{TRIGGER_RIDDEN_BY_PLAYER, TRIGGER_RIDDEN}));
        EXPECT_EQ(FiredOn(p), (Triggers{TRIGGER_BLOCK_CHARA_HIT, TRIGGER_ON_BLOCK_CHARA}));

        // The character moves right and up, then left and down; the player keeps its place on it.
        const double dOffset = p.m_dX - k.m_dX;
        const double moves[][2] = {{3, -2}, {3, -2}, {-1, 4}, {-1.5, 4}};
        for (const auto& m : moves) {
            s_fired.clear();
            Step(k, m[0], m[1]);
            p.ClearContactFlags();
            p.SavePrevPosition();
            p.m_dVx = 0;
            EXPECT_EQ(scene.FollowRide(p, scene.m_lCharas), 0);
            EXPECT_EQ(p.m_dVx, m[0]);
            EXPECT_EQ(p.m_dVy, m[1]);
            p.ApplyGravity();  // none while riding
            p.m_dX += p.m_dVx;
            p.m_dY += p.m_dVy;
            p.OnMovedX();
            p.OnMovedY();
            EXPECT_EQ(Pass(p), 0);
            EXPECT_EQ(p.m_bOnBlockChara, 1);
            EXPECT_EQ(p.m_dX - k.m_dX, dOffset);
            EXPECT_EQ(p.m_dBottom, k.m_dY - 1);
            ExpectRect(p.m_ContactRect, k);
            EXPECT_EQ(FiredOn(k), (Triggers{TRIGGER_RIDDEN_BY_PLAYER, TRIGGER_RIDDEN}));
            EXPECT_EQ(FiredOn(p), (Triggers{TRIGGER_BLOCK_CHARA_HIT, TRIGGER_ON_BLOCK_CHARA}));
        }
    }
}

// A computer character lands the same way; the character hears only that a character rides it,
// and the computer character may jump again.
TEST_F(BlockCharaPass, AComputerCharacterLands)
{
    cChara& k = AddBlockChara(490, 600, 64, 32);
    cChara c;
    Computer(c, 500, 571, 0, 5);
    c.m_nMoveState6 = 1;
    Player1().m_bNoJumpBlock = 1;
    EXPECT_EQ(Pass(c), 0);
    EXPECT_EQ(c.m_dY, 568);
    EXPECT_EQ(c.m_bOnBlockChara, 1);
    EXPECT_EQ(c.m_nMoveState6, 0);
    EXPECT_EQ(Player1().m_bNoJumpBlock, 1) << "the player's own";
    EXPECT_EQ(FiredOn(k), (Triggers{TRIGGER_RIDDEN}));
}

// Only living, acting block characters other than the object count; the others are not met.
TEST_F(BlockCharaPass, OnlyLivingActingBlockCharactersCount)
{
    struct CASE {
        const char* lpName;
        int8_t bBlock;
        int32_t bDead;
        int32_t bActive;
        int32_t nId;  // 1 is the player's own id
        int32_t bLands;
    } cases[] = {
        {"a block character", 1, 0, 1, 10, 1},
        {"not a block character", 0, 0, 1, 10, 0},
        {"dead", 1, 1, 1, 10, 0},
        {"not active", 1, 0, 0, 10, 0},
        {"the object itself", 1, 0, 1, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        s_fired.clear();
        cChara& k = AddBlockChara(490, 600, 64, 32);
        k.m_Entry.m_bBlock = c.bBlock;
        k.m_bDead = c.bDead;
        k.m_bActive = c.bActive;
        k.m_nId = c.nId;
        cPlayer& p = Walker(500, 571, 0, 5);
        EXPECT_EQ(Pass(p), 0);
        EXPECT_EQ(p.m_bOnBlockChara, c.bLands);
        EXPECT_EQ(p.m_dY, c.bLands ? 568 : 571);
        EXPECT_EQ(FiredOn(p).size(), c.bLands ? 2u : 0u);
    }
}

// A rider stays on while a block character lies under its feet (its box recorded for the next
// FollowRide); knocked upwards, or with nothing under its feet, it leaves and counts as pushed.
TEST_F(BlockCharaPass, ARiderLeavesWhenKnockedUpOrUnsupported)
{
    struct CASE {
        const char* lpName;
        double dKnockY;
        double dGap;  // rows of air between the rider's feet and the character
        int32_t bRides;
        double dVy;   // afterwards
    } cases[] = {
        {"standing on it", 0, 0, 1, 0},
        {"4 dots of air under its feet", 0, 4, 1, 0},
        {"knocked upwards", -2, 0, 0, -1},
        {"knocked downwards", 1, 0, 1, 0},
        {"5 dots of air under its feet", 0, 5, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        cChara& k = AddBlockChara(490, 600, 64, 32);
        cPlayer& p = Walker(500, 568 - c.dGap);
        p.m_bOnBlockChara = 1;
        p.m_nMoveState20 = k.m_nId;
        p.m_ContactRect = DRECT{0, 0, 0, 0};
        p.m_nMoveState7 = 3;
        p.m_dKnockY = c.dKnockY;
        p.m_dVy = -1;
        EXPECT_EQ(Pass(p), 0);
        EXPECT_EQ(p.m_bOnBlockChara, c.bRides);
        EXPECT_EQ(p.m_nMoveState18, c.bRides ? 0 : 1);
        if (c.bRides) {
            ExpectRect(p.m_ContactRect, k);
            EXPECT_EQ(p.m_nMoveState7, 0);
        } else {
            EXPECT_EQ(p.m_dVy, c.dVy) << "the fall starts from rest unless knocked";
        }
    }
}

// Pushed from both sides with no landing, the object keeps its x and goes under the block
// character over its upper half; the side contacts are dropped and it is not squeezed.
TEST_F(BlockCharaPass, BetweenTwoCharactersWithoutLandingItKeepsItsXAndGoesUnder)
{
    {
        SCOPED_TRACE("the sides over the upper half: under the first of them");
        cChara& left = AddBlockChara(470, 490, 32, 32, 0, 0);
        AddBlockChara(530, 490, 32, 32);
        cPlayer& p = Walker(500, 500);
        EXPECT_EQ(Pass(p), 0);
        EXPECT_EQ(p.m_dX, 500);
        EXPECT_EQ(p.m_dY, left.m_dBottom + 1);
        EXPECT_EQ(p.m_bContactLeft + p.m_bContactRight, 0);
        EXPECT_EQ(p.m_bJumping + p.m_bJumpCut + p.m_nMoveState6, 3) << "no jump from under it";
        EXPECT_EQ(p.m_nMoveState18, 0) << "the side pushes were dropped";
    }
    {
        SCOPED_TRACE("low sides and one over the head: the head bump, then back to x");
        scene.m_lCharas.clear();
        cChara& over = AddBlockChara(500, 480, 32, 32);
        AddBlockChara(470, 520, 32, 8);
        AddBlockChara(530, 520, 32, 8);
        cPlayer& p = Walker(500, 500);
        EXPECT_EQ(Pass(p), 0);
        EXPECT_EQ(p.m_dX, 500);
        EXPECT_EQ(p.m_dY, over.m_dBottom + 1);
        EXPECT_EQ(p.m_bContactLeft + p.m_bContactRight + p.m_bContactUp, 0);
        EXPECT_EQ(p.m_bJumping, 1);
    }
    {
        SCOPED_TRACE("low sides only: nothing to go under, it stays");
        scene.m_lCharas.clear();
        AddBlockChara(470, 520, 32, 8);
        AddBlockChara(530, 520, 32, 8);
        cPlayer& p = Walker(500, 500);
        EXPECT_EQ(Pass(p), 0);
        EXPECT_EQ(p.m_dX, 500);
        EXPECT_EQ(p.m_dY, 500);
        EXPECT_EQ(p.m_bContactLeft + p.m_bContactRight + p.m_bJumping, 0);
    }
}

// One side alone pushes: from the left half a dot more than out of it, from the right half a dot.
TEST_F(BlockCharaPass, OneSidePushesTheObjectOut)
{
    struct CASE {
        const char* lpName;
        double x;        // the block character, 32 x 8 at y 520 (beside the lower half)
        double dX;       // the object afterwards
        int32_t bLeft;
        int32_t bRight;
    } cases[] = {
        {"from the left", 470, 502.5, 1, 0},
        {"from the right", 530, 497.5, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        AddBlockChara(c.x, 520, 32, 8);
        cPlayer& p = Walker(500, 500);
        p.m_dInertiaX = 1;
        EXPECT_EQ(Pass(p), 0);
        EXPECT_EQ(p.m_dX, c.dX);
        EXPECT_EQ(p.m_bContactLeft, c.bLeft);
        EXPECT_EQ(p.m_bContactRight, c.bRight);
        EXPECT_EQ(p.m_dInertiaX, 0);
        EXPECT_EQ(p.m_nMoveState18, 1);
    }
    // The character the object rides does not count as pushing it aside (another one under its
    // feet keeps the ride going).
    scene.m_lCharas.clear();
    cChara& k = AddBlockChara(470, 520, 32, 8);
    AddBlockChara(490, 532, 64, 32);
    cPlayer& p = Walker(500, 500);
    p.m_bOnBlockChara = 1;
    p.m_nMoveState20 = k.m_nId;
    EXPECT_EQ(Pass(p), 0);
    EXPECT_EQ(p.m_dX, 502.5);
    EXPECT_EQ(p.m_nMoveState18, 0);
}

// Inside a block character the side edges decide: moving left, the left edge is tested first and
// the object goes out to the character's right; otherwise the right edge first, out to its left.
// Its corners were all in the character, so it is squeezed all the same.
TEST_F(BlockCharaPass, InsideACharacterTheDirectionPicksTheSide)
{
    struct CASE {
        const char* lpName;
        double vx;
        double dX;
        int32_t bLeft;
    } cases[] = {
        {"moving left", -1, 560.5, 1},
        {"standing", 0, 447.5, 0},
        {"moving right", 1, 447.5, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        AddBlockChara(480, 480, 80, 80);
        cPlayer& p = Walker(500, 500, c.vx, 0);
        EXPECT_EQ(Pass(p), 2);
        EXPECT_EQ(p.m_dX, c.dX);
        EXPECT_EQ(p.m_bContactLeft, c.bLeft);
        EXPECT_EQ(p.m_bContactRight, 1 - c.bLeft);
    }
}

// Landing while pushed from both sides: the pushes are kept and the object is squeezed (2); so is
// one between a character coming down onto its head and one rising under its feet.
TEST_F(BlockCharaPass, SqueezedObjectsGive2)
{
    {
        SCOPED_TRACE("both sides and a landing");
        AddBlockChara(480, 528, 80, 32);
        AddBlockChara(470, 518, 32, 8);
        AddBlockChara(530, 518, 32, 8);
        cPlayer& p = Walker(500, 500, 0, 5);
        EXPECT_EQ(Pass(p), 2);
        EXPECT_EQ(p.m_bContactLeft, 1);
        EXPECT_EQ(p.m_bContactRight, 1);
        EXPECT_EQ(p.m_dX, 497.5) << "the right push decides";
        EXPECT_EQ(p.m_bOnBlockChara, 0) << "no landing taken";
    }
    {
        SCOPED_TRACE("one coming down onto the head, one rising under the feet");
        scene.m_lCharas.clear();
        AddBlockChara(490, 470, 64, 32, 0, 3);
        cChara& below = AddBlockChara(490, 530, 64, 32, 0, -3);
        cPlayer& p = Walker(500, 500);
        EXPECT_EQ(Pass(p), 2);
        EXPECT_EQ(p.m_bContactUp, 1);
        EXPECT_EQ(p.m_bContactDown, 1);
        EXPECT_EQ(p.m_dY, 498) << "the landing on the rising one was taken";
        EXPECT_EQ(p.m_nMoveState20, below.m_nId);
    }
    {
        SCOPED_TRACE("every corner in a character: enclosed");
        scene.m_lCharas.clear();
        AddBlockChara(480, 480, 30, 60);
        AddBlockChara(520, 480, 30, 60);
        cChara c;
        Computer(c, 500, 500);
        EXPECT_EQ(Pass(c), 2);
    }
}

// After the pushes, each contact side moves the object a tenth of a dot towards it while it
// touches a block, at most 15 times.
TEST_F(BlockCharaPass, TheSeparationMovesAtMost15TenthsPerSide)
{
    struct CASE {
        const char* lpName;
        double x0;       // the object before the push from the left (2.5 dots)
        bool bBlock;     // a solid block on cell (19, 18), right of the pushed object
        bool bPusher;
        double dX;
    } cases[] = {
        {"out after three tenths", 574.75, true, true, 576.95},
        {"still in after fifteen", 590, true, true, 591.0},
        {"no block", 590, false, true, 592.5},
        {"no contact side", 590, true, false, 590},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        FillBlockMapEmpty();
        if (c.bBlock) Put(19, 18, Block(1));
        if (c.bPusher) AddBlockChara(c.x0 - 30, 610, 32, 16);
        cChara obj;
        Computer(obj, c.x0, 600);
        EXPECT_EQ(Pass(obj), 0);
        EXPECT_NEAR(obj.m_dX, c.dX, 1e-9);
        EXPECT_EQ(obj.m_dY, 600);
    }
}

// A head bump under a character that does not rise is taken at once: the object goes under it,
// its jump cut, its speed the character's.
TEST_F(BlockCharaPass, AHeadBumpPutsTheObjectUnderTheCharacter)
{
    cChara& k = AddBlockChara(490, 480, 64, 32, 0, 1.5);
    cPlayer& p = Walker(500, 505, 0, -4);
    p.m_dInertiaY = -1;
    EXPECT_EQ(Pass(p), 0);
    EXPECT_EQ(p.m_dY, k.m_dBottom + 1);
    EXPECT_EQ(p.m_dVy, 1.5);
    EXPECT_EQ(p.m_dInertiaY, 0);
    EXPECT_EQ(p.m_bJumping + p.m_bJumpCut + p.m_nMoveState6, 3);
    EXPECT_EQ(p.m_bContactUp, 1) << "a character moving down onto the head";
    EXPECT_EQ(FiredOn(p), (Triggers{TRIGGER_BLOCK_CHARA_HIT}));
}

// The fit test: a head bump under a rising character is taken only when the object, put where the
// bump would put it, touches no block and no other block character; a landing on a sinking one
// only when it touches no block there, and a failed one ends the ride.
TEST_F(BlockCharaPass, TheFitTestLooksWhereTheObjectWouldBePut)
{
    // The object 32 x 32 at y 630 (rows 19 and 20) under a character rising to a bottom at 640:
    // the bump would put it at 641, its feet on row 21.
    struct CASE {
        const char* lpName;
        bool bBlockBelow;        // a solid block on row 21 under the object
        bool bCharaBelow;        // another block character at y 665, clear of the object now
        double dY;
    } bumps[] = {
        {"room below", false, false, 641},
        {"a block where the feet would go", true, false, 630},
        {"a character where the feet would go", false, true, 630},
    };
    for (const CASE& c : bumps) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        FillBlockMapEmpty();
        if (c.bBlockBelow) PutRow(15, 16, 21, Block(1));
        cChara& k = AddBlockChara(490, 609, 64, 32, 0, -3);
        if (c.bCharaBelow) AddBlockChara(490, 665, 64, 32);
        cPlayer& p = Walker(500, 630);
        EXPECT_EQ(Pass(p), 0);
        EXPECT_EQ(p.m_dY, c.dY);
        EXPECT_EQ(p.m_bJumping, c.dY == 641 ? 1 : 0);
        EXPECT_EQ(p.m_dVy, c.dY == 641 ? k.m_dVy : 0) << "the rising character's speed when taken";
    }

    // The object at y 645 (rows 20 and 21) falling onto a character sinking to a top at 671: the
    // landing would put it at 639, its head on row 19.
    for (bool bBlockAbove : {false, true}) {
        SCOPED_TRACE(bBlockAbove ? "a block where the head would go" : "room above");
        scene.m_lCharas.clear();
        s_fired.clear();
        FillBlockMapEmpty();
        if (bBlockAbove) PutRow(15, 16, 19, Block(1));
        cChara& k = AddBlockChara(490, 671, 64, 32, 0, 3);
        cPlayer& p = Walker(500, 645, 0, 1);
        p.m_bOnBlockChara = 1;  // riding another one until now
        p.m_nMoveState20 = 99;
        EXPECT_EQ(Pass(p), 0);
        if (bBlockAbove) {
            EXPECT_EQ(p.m_dY, 645);
            EXPECT_EQ(p.m_bOnBlockChara, 0);
            EXPECT_TRUE(FiredOn(k).empty());
        } else {
            EXPECT_EQ(p.m_dY, 639);
            EXPECT_EQ(p.m_bOnBlockChara, 1);
            EXPECT_EQ(p.m_nMoveState20, k.m_nId);
        }
    }
}

// ---- flying objects ----

// An object that dies on blocks dies as soon as a block character pushes it (2); a character that
// only touches a corner of its box pushes nothing but is still met.
TEST_F(BlockCharaPass, AFlyerThatDiesOnBlocksGives2OnAnyPush)
{
    struct CASE {
        const char* lpName;
        double x, y;  // a 32 x 32 block character; the object at (500, 500)
        int32_t nResult;
        int32_t bMet;
    } cases[] = {
        {"on its right side", 520, 500, 2, 1},
        {"on its left side", 480, 505, 2, 1},
        {"over its top", 500, 480, 2, 1},
        {"under its bottom", 505, 530, 2, 1},
        {"on a corner dot", 531, 531, 0, 1},
        {"a dot away", 532, 500, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        s_fired.clear();
        AddBlockChara(c.x, c.y, 32, 32);
        cChara obj;
        Computer(obj, 500, 500);
        SetFlying(obj, 3);
        EXPECT_EQ(Pass(obj), c.nResult);
        EXPECT_EQ(obj.m_dX, 500);
        EXPECT_EQ(obj.m_dY, 500);
        EXPECT_EQ(FiredOn(obj), c.bMet ? Triggers{TRIGGER_BLOCK_CHARA_HIT} : Triggers{});
    }
    // Flying through blocks: nothing at all.
    scene.m_lCharas.clear();
    s_fired.clear();
    AddBlockChara(520, 500, 32, 32);
    cChara obj;
    Computer(obj, 500, 500);
    SetFlying(obj, 1);
    EXPECT_EQ(Pass(obj), 0);
    EXPECT_EQ(obj.m_bContactRight, 0);
    EXPECT_TRUE(FiredOn(obj).empty());
}

// An object that flies and collides takes a push unless the character moves away from it while
// it does not follow; a refused push clears its contact and the other axis is settled instead
// (here the same character meets the other axis's edge, so the refusal shows as that push).
TEST_F(BlockCharaPass, AFlyerRefusesAPushFromACharacterMovingAway)
{
    struct CASE {
        const char* lpName;
        DRECT k;          // the block character's box
        double kvx, kvy;  // its velocity
        double vx, vy;    // the object's
        bool bTaken;
        double x, y;      // the object afterwards
    } cases[] = {
        // On the left, reaching over the top edge's first dot.
        {"left, still", {469, 480, 501, 520}, 0, 0, 0, 0, true, 502, 500},
        {"left, coming closer", {469, 480, 501, 520}, 1, 0, 0, 0, true, 502, 500},
        {"left, moving away", {469, 480, 501, 520}, -1, 0, 0, 0, false, 500, 521},
        {"left, moving away, followed", {469, 480, 501, 520}, -1, 0, -0.5, 0, true, 502, 500},
        {"left, moving away, the object going right", {469, 480, 501, 520}, -1, 0, 0.5, 0, false, 500, 521},
        // On the right, reaching over the top edge's last dot.
        {"right, still", {530, 480, 562, 520}, 0, 0, 0, 0, true, 498, 500},
        {"right, coming closer", {530, 480, 562, 520}, -1, 0, 0, 0, true, 498, 500},
        {"right, moving away", {530, 480, 562, 520}, 1, 0, 0, 0, false, 500, 521},
        {"right, moving away, followed", {530, 480, 562, 520}, 1, 0, 0.5, 0, true, 498, 500},
        {"right, moving away, the object going left", {530, 480, 562, 520}, 1, 0, -0.5, 0, false, 500, 521},
        // Above, reaching down past the left edge's first dot.
        {"up, still", {470, 470, 515, 502}, 0, 0, 0, 0, true, 500, 503},
        {"up, moving away", {470, 470, 515, 502}, 0, -1, 0, 0, false, 516, 500},
        {"up, moving away, followed", {470, 470, 515, 502}, 0, -1, 0, -0.5, true, 500, 503},
        // Below, reaching up past the left edge's last dot.
        {"down, still", {470, 529, 515, 560}, 0, 0, 0, 0, true, 500, 497},
        {"down, coming closer", {470, 529, 515, 560}, 0, -1, 0, 0, true, 500, 497},
        {"down, moving away", {470, 529, 515, 560}, 0, 1, 0, 0, false, 516, 500},
        {"down, moving away, followed", {470, 529, 515, 560}, 0, 1, 0, 0.5, true, 500, 497},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        s_fired.clear();
        AddBlockChara(c.k.dLeft, c.k.dTop, static_cast<int32_t>(c.k.dRight - c.k.dLeft + 1),
                      static_cast<int32_t>(c.k.dBottom - c.k.dTop + 1), c.kvx, c.kvy);
        cChara obj;
        Computer(obj, 500, 500, c.vx, c.vy);
        SetFlying(obj, 2);
        obj.m_dInertiaX = obj.m_dInertiaY = 2;
        EXPECT_EQ(Pass(obj), 0);
        EXPECT_EQ(obj.m_dX, c.x);
        EXPECT_EQ(obj.m_dY, c.y);
        const bool bHorizontal = c.k.dTop == 480;
        // A taken push keeps its side's contact; a refused one leaves the other axis's contact.
        const int32_t nHorizontalFlags = obj.m_bContactLeft + obj.m_bContactRight;
        const int32_t nVerticalFlags = obj.m_bContactUp + obj.m_bContactDown;
        EXPECT_EQ(nHorizontalFlags, bHorizontal == c.bTaken ? 1 : 0);
        EXPECT_EQ(nVerticalFlags, bHorizontal == c.bTaken ? 0 : 1);
        EXPECT_EQ(bHorizontal ? obj.m_dInertiaX : obj.m_dInertiaY, 0);
        EXPECT_EQ(obj.m_nMoveState18, obj.m_dX != 500 ? 1 : 0) << "pushed aside";
        EXPECT_EQ(FiredOn(obj), (Triggers{TRIGGER_BLOCK_CHARA_HIT}));
    }
}

// Of several characters pushing a flyer on one side the one that moves it furthest out wins.
TEST_F(BlockCharaPass, TheFurthestPushOfASideWins)
{
    AddBlockChara(470, 505, 32, 20);   // right edge 501
    AddBlockChara(460, 505, 44, 10);   // right edge 503
    AddBlockChara(472, 515, 30, 10);   // right edge 501
    cChara obj;
    Computer(obj, 500, 500);
    SetFlying(obj, 2);
    EXPECT_EQ(Pass(obj), 0);
    EXPECT_EQ(obj.m_dX, 504);
    EXPECT_EQ(FiredOn(obj), (Triggers{TRIGGER_BLOCK_CHARA_HIT})) << "once";
}

// ResolveBlockCharaAxis settles one axis against every block character over the box: up then
// down, or left then right; the ridden character's push does not count as being pushed aside.
TEST_F(BlockCharaPass, ResolvingOneAxis)
{
    AddBlockChara(490, 470, 64, 32);   // over the top: y 502
    AddBlockChara(490, 529, 64, 32);   // under the bottom: y 497
    cChara obj;
    Computer(obj, 500, 500);
    scene.ResolveBlockCharaAxis(obj, scene.m_lCharas, 1);
    EXPECT_EQ(obj.m_dY, 497) << "the lower push last";
    EXPECT_EQ(obj.m_bContactUp + obj.m_bContactDown, 2);
    EXPECT_EQ(obj.m_bContactLeft + obj.m_bContactRight, 0);

    scene.m_lCharas.clear();
    cChara& ridden = AddBlockChara(470, 505, 32, 20);  // right edge 501
    Computer(obj, 500, 500);
    obj.m_bOnBlockChara = 1;
    obj.m_nMoveState20 = ridden.m_nId;
    scene.ResolveBlockCharaAxis(obj, scene.m_lCharas, 0);
    EXPECT_EQ(obj.m_dX, 502);
    EXPECT_EQ(obj.m_bContactLeft, 1);
    EXPECT_EQ(obj.m_nMoveState18, 0);
    obj.m_bOnBlockChara = 0;
    Computer(obj, 500, 500);
    scene.ResolveBlockCharaAxis(obj, scene.m_lCharas, 0);
    EXPECT_EQ(obj.m_nMoveState18, 1);
}

// ---- what lies around an object ----

TEST_F(BlockCharaPass, WhatLiesUnderTheFeet)
{
    cChara& a = AddBlockChara(490, 600, 64, 32);
    AddBlockChara(560, 600, 32, 32);
    cChara obj;
    struct CASE {
        const char* lpName;
        double x, y;  // the object's box
        int32_t nRidden;
        int32_t bStands;
        int32_t bTouches;
    } cases[] = {
        {"on the ridden one", 500, 568, a.m_nId, 1, 1},
        {"4 dots of air under the feet", 500, 564, a.m_nId, 1, 1},
        {"5 dots of air under the feet", 500, 563, a.m_nId, 0, 0},
        {"on another one", 565, 568, a.m_nId, 0, 1},
        {"inside it", 500, 590, a.m_nId, 1, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        Computer(obj, c.x, c.y);
        obj.m_nMoveState20 = c.nRidden;
        EXPECT_EQ(cStageScene::StandsOnBlockChara(obj, scene.m_lCharas), c.bStands);
        EXPECT_EQ(cStageScene::TouchesBlockCharaBelow(obj, scene.m_lCharas), c.bTouches);
    }
}

TEST_F(BlockCharaPass, EnclosedWhenEveryCornerIsInACharacterNowOrAtTheStart)
{
    cChara obj;
    Computer(obj, 500, 500);  // corners (500, 500), (531, 500), (500, 530), (531, 530)
    const DRECT rHere = BoxOf(obj);
    const DRECT rRight{510, 500, 541, 531};
    struct CASE {
        const char* lpName;
        std::vector<DRECT> charas;
        DRECT rStart;
        int32_t nResult;
    } cases[] = {
        {"one character over the box", {{490, 490, 540, 540}}, rHere, 1},
        {"the lower corners a dot above the bottom", {{490, 490, 540, 530}}, rHere, 1},
        {"the bottom row only half covered", {{490, 490, 540, 529}}, rHere, 0},
        {"a corner per character", {{500, 500, 500, 500}, {531, 500, 531, 500}, {500, 530, 500, 530},
                                     {531, 530, 531, 530}}, rHere, 1},
        {"one corner free", {{500, 500, 500, 500}, {531, 500, 531, 500}, {500, 530, 500, 530}}, rHere, 0},
        {"the free corners covered at the start", {{490, 490, 530, 540}, {532, 490, 545, 540}}, rRight, 1},
        {"the start covered, now free", {{532, 490, 545, 540}}, rRight, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        scene.m_lCharas.clear();
        for (const DRECT& r : c.charas)
            AddBlockChara(r.dLeft, r.dTop, static_cast<int32_t>(r.dRight - r.dLeft + 1),
                          static_cast<int32_t>(r.dBottom - r.dTop + 1));
        EXPECT_EQ(cStageScene::IsEnclosed(obj, c.rStart, scene.m_lCharas), c.nResult);
    }
    SetFlying(obj, 1);
    EXPECT_EQ(cStageScene::IsEnclosed(obj, rHere, scene.m_lCharas), 0) << "flying through blocks";
}

TEST_F(BlockCharaPass, BlockCharactersOverTheBoxButTheExcludedOne)
{
    cChara& a = AddBlockChara(520, 500, 32, 32);
    cChara obj;
    Computer(obj, 500, 500);
    EXPECT_EQ(cStageScene::HitsBlockCharaAtFeet(obj, scene.m_lCharas, 0), 1);
    EXPECT_EQ(cStageScene::HitsBlockCharaAtFeet(obj, scene.m_lCharas, a.m_nId), 0);
    AddBlockChara(480, 531, 32, 32);  // touching the bottom-left corner
    EXPECT_EQ(cStageScene::HitsBlockCharaAtFeet(obj, scene.m_lCharas, a.m_nId), 1);
    SetFlying(obj, 1);
    EXPECT_EQ(cStageScene::HitsBlockCharaAtFeet(obj, scene.m_lCharas, 0), 0);
    SetFlying(obj, 3);
    EXPECT_EQ(cStageScene::HitsBlockCharaAtFeet(obj, scene.m_lCharas, 0), 1);
}

// ---- riding ----

TEST_F(BlockCharaPass, FollowRideAddsTheRiddenCharactersMovement)
{
    cChara& k = AddBlockChara(493, 597, 64, 32);
    struct CASE {
        const char* lpName;
        bool bPlayer;
        int32_t nFlying;
        int32_t nRidden;
        double dVx, dVy;  // afterwards, from vx 1 and vy 5
        Triggers fired;
    } cases[] = {
        {"the player", true, 0, k.m_nId, 4, -3, {TRIGGER_RIDDEN_BY_PLAYER, TRIGGER_RIDDEN}},
        {"a character", false, 0, k.m_nId, 4, -3, {TRIGGER_RIDDEN}},
        {"flying", true, 2, k.m_nId, 1, 5, {}},
        {"riding no character of the list", true, 0, 77, 1, 5, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_fired.clear();
        cChara computer;
        cCharaBase& rider = c.bPlayer ? static_cast<cCharaBase&>(Walker(500, 560)) : computer;
        if (!c.bPlayer) Computer(computer, 500, 560);
        SetFlying(rider, c.nFlying);
        rider.m_bOnBlockChara = 1;
        rider.m_nMoveState20 = c.nRidden;
        rider.m_ContactRect = DRECT{490, 600, 553, 631};  // the character's box when last seen
        rider.m_dVx = 1;
        rider.m_dVy = 5;
        EXPECT_EQ(scene.FollowRide(rider, scene.m_lCharas), 0);
        EXPECT_EQ(rider.m_dVx, c.dVx);
        EXPECT_EQ(rider.m_dVy, c.dVy);
        EXPECT_EQ(FiredOn(k), c.fired);
    }
}

}  // namespace
