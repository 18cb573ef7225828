// The player's set-up from its placed entry: the box against blocks from the stage's ranges, the
// picture, the body, shot and item areas at every scale, walking and flying, and the hit boxes in
// the order the stage shows them; what the player keeps from step to step.
#include "game/play/player_input.h"
#include "tests/game/stage/player_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tests place a player from an entry and the fixture's hit ranges and compare the resulting
// box, picture offset, areas and hit boxes with values worked out by hand. Setup derives them
// once, and ChangeMoveType and OnScaleChanged derive them again from the same ranges or from the
// base values at scale 1. Area offsets are measured from the corner of the box against blocks, so
// a change of that box shifts them too. The other tests cover the state that Setup clears, the
// edges computed from the position and the list of touched items.
struct AREA {
    int32_t x, y, w, h;
    bool operator==(const AREA& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// GoogleTest finds this by the type's namespace, so it has to stay beside AREA; without it a
// failed comparison would print raw bytes.
void PrintTo(const AREA& a, std::ostream* os) { *os << "(" << a.x << ", " << a.y << ", " << a.w << " x " << a.h << ")"; }

// Current gives the values at the present scale, Base the ones at scale 1 from which they are
// multiplied.
AREA Current(const HITRECT& r) { return {r.nOffsetX, r.nOffsetY, r.nWidth, r.nHeight}; }
AREA Base(const HITRECT& r) { return {r.nBaseOffsetX, r.nBaseOffsetY, r.nBaseWidth, r.nBaseHeight}; }

// Keeps the order of the list, so comparing the result checks the sorting as well as the kinds.
std::vector<int32_t> Kinds(const cPlayer& p)
{
    std::vector<int32_t> v;
    for (const HITBOX& b : p.m_vHitBoxes) v.push_back(b.nKind);
    return v;
}

class PlayerSetup : public PlayerFixture {};

TEST_F(PlayerSetup, BoxPictureAndAreasFollowTheStagesRangesAndTheEntrysScale)
{
    // Ranges of the fixture: walking box 20 x 28 at the bottom, flying box 24 x 24 centred, body
    // walking 16 x 26 at the bottom, flying 18 x 18 centred, shots 12 x 14, items 30 x 30.
    struct CASE {
        int8_t nScale, nFlight;
        // The box sits in a cell of 32 dots: width 20 gives (32 - 20) / 2 = 6, and height 28 at
        // the bottom gives 32 - 28 = 4. The scale then multiplies both, to 18 and 12 at scale 3.
        int32_t nWidth, nHeight, nPicX, nPicY, nDraw;
        // Offsets are the place in the cell less the picture offset. The walking body, 16 x 26 at
        // the bottom, lies at (8, 6) in the cell and so at (2, 2) from the box; the item area, 30
        // x 30 centred, lies at (1, 1) and so at (-5, -3).
        AREA body, shot, item;
        int32_t bNoGravity, nSqueezeGuard;
    };
    const CASE cases[] = {
        {1, 0, 20, 28, 6, 4, 32, {2, 2, 16, 26}, {4, 5, 12, 14}, {-5, -3, 30, 30}, 0, 0},
        // Scale 0 is read as 1. Flying from the set-up on counts as a change of the flying state.
        {0, 1, 24, 24, 4, 4, 32, {3, 3, 18, 18}, {6, 5, 12, 14}, {-3, -3, 30, 30}, 1, 2},
        {3, 0, 60, 84, 18, 12, 96, {6, 6, 48, 78}, {12, 15, 36, 42}, {-15, -9, 90, 90}, 0, 0},
        {2, 2, 48, 48, 8, 8, 64, {6, 6, 36, 36}, {12, 10, 24, 28}, {-6, -6, 60, 60}, 1, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << int{c.nScale} << " flight " << int{c.nFlight});
        // Each case needs a new player: a flying state left by the case before would count as a
        // change and set the squeeze guard to 2 for a walking one. The reference must be taken
        // after this line, as the old object is gone.
        scene.m_vPlayers.assign(1, cPlayer());
        cPlayer& p = SetUpPlayer(PlayerEntry(c.nScale, c.nFlight));
        EXPECT_EQ(p.m_nWidth, c.nWidth);
        EXPECT_EQ(p.m_nHeight, c.nHeight);
        EXPECT_EQ(p.m_nPicOffsetX, c.nPicX);
        EXPECT_EQ(p.m_nPicOffsetY, c.nPicY);
        EXPECT_EQ(p.m_nDrawWidth, c.nDraw);
        EXPECT_EQ(p.m_nDrawHeight, c.nDraw);
        EXPECT_EQ(Current(p.m_BodyHit), c.body);
        EXPECT_EQ(Current(p.m_ShotHit), c.shot);
        EXPECT_EQ(Current(p.m_ItemHit), c.item);
        EXPECT_EQ(p.m_bNoGravity, c.bNoGravity);
        EXPECT_EQ(p.m_nSqueezeGuard, c.nSqueezeGuard);
        EXPECT_EQ(p.m_Entry.m_nGiant, c.nScale == 0 ? 1 : c.nScale);
        // The base values stay those of scale 1.
        const int32_t s = c.nScale == 0 ? 1 : c.nScale;
        // The expected sizes and offsets are exact multiples of the scale, so the division loses
        // nothing, also for negative offsets such as -15 / 3 = -5.
        EXPECT_EQ(p.m_nBaseWidth, c.nWidth / s);
        EXPECT_EQ(Base(p.m_ItemHit), (AREA{c.item.x / s, c.item.y / s, c.item.w / s, c.item.h / s}));
        // The hit boxes carry the scaled sizes.
        ASSERT_EQ(p.m_vHitBoxes.Count(), 4);
        for (const HITBOX& b : p.m_vHitBoxes) {
            // For a block box the item area is picked here without meaning; the branch below
            // compares that box with the player's own size.
            const AREA& a = b.nKind == HITBOX_BODY ? c.body : b.nKind == HITBOX_SHOT ? c.shot : c.item;
            if (b.nKind == HITBOX_BLOCK) {
                EXPECT_EQ(b.nWidth, c.nWidth);
                EXPECT_EQ(b.nHeight, c.nHeight);
            } else {
                EXPECT_EQ(b.nWidth, a.w);
                EXPECT_EQ(b.nHeight, a.h);
            }
        }
    }
}

TEST_F(PlayerSetup, TheGivenEntrysScaleOfZeroBecomesOne)
{
    cEdChara entry = PlayerEntry(0);
    // Setup corrects the entry it is given as well as the player's copy, so callers must expect
    // their object to change.
    Player1().Setup(1, entry, 0, 0);
    EXPECT_EQ(entry.m_nGiant, 1);
}

TEST_F(PlayerSetup, IdentityInputJumpAndBlockStateStartAnew)
{
    SetSubSteps(4, 0.4);
    cEdChara entry = PlayerEntry(1, 0, 0);
    entry.m_nPlayerNo = 0;
    entry.m_nForce = 3;
    entry.m_nGraphic = 7;
    entry.m_FlowList.push_back(Flow({Command(1, 5)}));
    entry.m_FlowList.push_back(Flow({Command(1, 5), Command(2, 5)}));

    // What a previous attempt left behind.
    cPlayer& p = Player1();
    // Each value differs from its starting value, so a field that Setup forgot to reset would show
    // below.
    p.m_lTouchedItems.push_back(4);
    p.m_nHoldSteps = 9;
    p.m_bMayJump = 0;
    p.m_bNoJumpBlock = 1;
    p.m_nMoveState6 = 1;
    p.m_nStepWord1 = p.m_nStepWord2 = 5;
    p.m_nBlockAction = BLOCK_ACTION_LEFT;
    p.m_dBlockActionAmount = 2.5;
    p.m_nBlockActionSteps = 30;
    p.m_nBlockActionWord = 200;
    p.m_nFlowRunCount = 77;
    p.m_nPrevFacing = 1;

    p.Setup(12, entry, 300.5, 400.5);
    EXPECT_EQ(p.m_nId, 12);
    EXPECT_EQ(p.m_nKind, 0);
    EXPECT_EQ(p.m_nGroup, 3);
    EXPECT_EQ(p.m_nGraphicCell, 7);
    EXPECT_EQ(p.m_dPlaceX, 300.5);
    EXPECT_EQ(p.m_dPlaceY, 400.5);
    EXPECT_EQ(p.m_lpInput, &g_vPlayerInput[0]);
    EXPECT_EQ(p.m_nFacing, 0);
    // The previous facing is set equal to the entry's facing, so the first step does not see a
    // turn.
    EXPECT_EQ(p.m_nPrevFacing, 0);
    EXPECT_TRUE(p.m_lTouchedItems.empty());
    EXPECT_EQ(p.m_nHoldSteps, 0);
    EXPECT_EQ(p.m_bMayJump, 1);
    EXPECT_EQ(p.m_bNoJumpBlock, 0);
    EXPECT_EQ(p.m_nMoveState6, 0);
    EXPECT_EQ(p.m_nStepWord1, 0);
    EXPECT_EQ(p.m_nStepWord2, 0);
    EXPECT_EQ(p.m_nBlockAction, BLOCK_ACTION_NONE);
    EXPECT_EQ(p.m_dBlockActionAmount, 0.0);
    EXPECT_EQ(p.m_nBlockActionSteps, 0);
    EXPECT_EQ(p.m_nBlockActionWord, 0);
    EXPECT_EQ(p.m_nFlowRunCount, 0);
    EXPECT_EQ(p.m_dSpeedBlockBase, 1.0);  // 4 / N
    ASSERT_EQ(p.m_vFlows.Count(), 2);
    EXPECT_EQ(p.m_vFlows[1].m_vCommands.Count(), 2);
    // Flows point into the player's own copy of the entry, not into the one passed in, which may
    // be gone after the call.
    EXPECT_EQ(p.m_vFlows[1].m_lpDef, &p.m_Entry.m_FlowList[1]);
}

TEST_F(PlayerSetup, BoxAgainstBlocksSitsCentredOrAtTheBottomOfTheCell)
{
    struct CASE {
        int32_t w, h, nPos, bFlying;
        int32_t nOffX, nOffY;
    };
    // Across, the offset is (32 - w) / 2, cut to a whole number: 31 gives 0. Down, position 0
    // centres in the same way and position 1 uses 32 - h. A box larger than the cell gets negative
    // offsets: 40 gives -4 centred and -8 at the bottom.
    const CASE cases[] = {
        {20, 28, 1, 0, 6, 4}, {20, 28, 0, 0, 6, 2}, {31, 31, 0, 0, 0, 0}, {31, 31, 1, 0, 0, 1},
        {32, 32, 1, 1, 0, 0}, {40, 40, 1, 1, -4, -8}, {40, 40, 0, 1, -4, -4}, {8, 2, 1, 1, 12, 30},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " pos " << c.nPos << " flying " << c.bFlying);
        SetRange(c.bFlying ? PLAYER_HIT_FLY_BLOCK : PLAYER_HIT_WALK_BLOCK, c.w, c.h, c.nPos);
        // The other movement's range must not be read.
        SetRange(c.bFlying ? PLAYER_HIT_WALK_BLOCK : PLAYER_HIT_FLY_BLOCK, 2, 2, 1 - c.nPos);
        cPlayer& p = Player1();
        p.m_bNoGravity = c.bFlying;
        // The starting 99s show that the offsets are overwritten and not added to.
        int32_t x = 99, y = 99, w = 0, h = 0;
        p.GetBlockHitRange(x, y, w, h);
        EXPECT_EQ(x, c.nOffX);
        EXPECT_EQ(y, c.nOffY);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

// The guard is set to 2 only when the player changes between walking and flying; going from flight
// type 1 to 3 leaves it at 0. Landing stops velocity and inertia on both axes, while taking off
// keeps them.
TEST_F(PlayerSetup, ChangingTheMoveTypeGuardsAgainstSqueezesAndStopsAPlayerThatLands)
{
    struct CASE {
        int8_t nFrom;
        int32_t nTo;
        int32_t nSqueezeGuard;
        bool bStopped;
        uint8_t nContactMode;
    };
    const CASE cases[] = {
        {0, 2, 2, false, 1},  // takes off: the velocity stays
        {2, 0, 2, true, 1},   // lands: velocity and inertia 0
        {0, 0, 0, false, 1},
        {1, 3, 0, false, 2},  // flies on, now dying on blocks
        {3, 0, 2, true, 1},
        {0, 7, 0, false, 1},  // an unknown setting changes nothing
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.nFrom} << " -> " << c.nTo);
        scene.m_vPlayers.assign(1, cPlayer());
        cPlayer& p = SetUpPlayer(PlayerEntry(1, c.nFrom));
        // Setting up a flying player leaves the guard at 2, so it is cleared to see what the
        // change itself does.
        p.m_nSqueezeGuard = 0;
        p.m_dVx = 1;
        p.m_dVy = -2;
        p.m_dInertiaX = 3;
        p.m_dInertiaY = -4;
        p.m_dX = 700;
        p.m_dY = 500;
        p.ChangeMoveType(c.nTo, 0);
        // The entry stores the new setting even if it is an unknown one such as 7, which leaves
        // the movement as it was.
        EXPECT_EQ(p.m_Entry.m_nFlight, c.nTo);
        EXPECT_EQ(p.m_nSqueezeGuard, c.nSqueezeGuard);
        EXPECT_EQ(p.m_nContactMode, c.nContactMode);
        EXPECT_EQ(p.m_dVx, c.bStopped ? 0.0 : 1.0);
        EXPECT_EQ(p.m_dVy, c.bStopped ? 0.0 : -2.0);
        EXPECT_EQ(p.m_dInertiaX, c.bStopped ? 0.0 : 3.0);
        EXPECT_EQ(p.m_dInertiaY, c.bStopped ? 0.0 : -4.0);
        // The box changes between 20 x 28 and 24 x 24, but the position is not adjusted for it.
        EXPECT_EQ(p.m_dX, 700.0);
        EXPECT_EQ(p.m_dY, 500.0);
        EXPECT_EQ(p.m_nWidth, p.m_bNoGravity ? 24 : 20);
    }
}

TEST_F(PlayerSetup, TheBodyAreaFollowsTheEntrysBodyRangeKind)
{
    // Walking: picture offset (6, 4).
    struct CASE {
        int8_t nKind;
        // Each area is its place in the cell less (6, 4): 12 x 14 centred lies at (10, 9) and
        // gives (4, 5), and the full cell at (0, 0) gives (-6, -4).
        AREA body;
    };
    const CASE cases[] = {
        {0, {2, 2, 16, 26}},   // "キャラ対キャラの当たり判定範囲（推奨）", at the bottom
        {1, {4, 5, 12, 14}},   // "キャラ対ショットの当たり判定範囲", centred
        {2, {5, 9, 10, 6}},    // "ショット対キャラの当たり判定範囲"
        {3, {-6, -4, 32, 32}}, // "32×32"
        {9, {1, 2, 3, 4}},     // other kinds leave it as it was
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.nKind});
        scene.m_vPlayers.assign(1, cPlayer());
        cPlayer& p = Player1();
        // Values that no range produces, so the last case can tell an untouched area from a
        // computed one.
        p.m_BodyHit = HITRECT{{}, 1, 2, 3, 4, 1, 2, 3, 4};
        cEdChara entry = PlayerEntry(1, 0, 1, c.nKind);
        p.Setup(1, entry, 0, 0);
        EXPECT_EQ(Current(p.m_BodyHit), c.body);
        EXPECT_EQ(Base(p.m_BodyHit), c.body);
    }
}

TEST_F(PlayerSetup, ChangingTheMoveTypeWithTheScaleMultipliesBoxPictureAndAreasInPlace)
{
    cPlayer& p = SetUpPlayer(PlayerEntry(2, 0));
    p.m_dX = 800.5;
    p.m_dY = 600.25;
    // The second argument asks for the entry's scale, here 2: the flying box of 24 becomes 48
    // while the base width stays 24.
    p.ChangeMoveType(2, 1);
    EXPECT_EQ(p.m_nWidth, 48);
    EXPECT_EQ(p.m_nHeight, 48);
    EXPECT_EQ(p.m_nBaseWidth, 24);
    EXPECT_EQ(p.m_nPicOffsetX, 8);
    EXPECT_EQ(p.m_nPicOffsetY, 8);
    EXPECT_EQ(p.m_nBasePicOffsetX, 4);
    EXPECT_EQ(p.m_nDrawWidth, 64);
    EXPECT_EQ(p.m_nBaseDrawWidth, 32);
    EXPECT_EQ(Current(p.m_BodyHit), (AREA{6, 6, 36, 36}));
    EXPECT_EQ(Base(p.m_BodyHit), (AREA{3, 3, 18, 18}));
    EXPECT_EQ(Current(p.m_ShotHit), (AREA{12, 10, 24, 28}));
    EXPECT_EQ(Current(p.m_ItemHit), (AREA{-6, -6, 60, 60}));
    EXPECT_EQ(p.m_dX, 800.5);
    EXPECT_EQ(p.m_dY, 600.25);
    // Without the scale the same change gives the sizes at scale 1.
    p.ChangeMoveType(0, 0);
    // The entry's scale is still 2, but with the argument at 0 it is not applied, so a caller that
    // wants the scaled size has to ask for it.
    EXPECT_EQ(p.m_nWidth, 20);
    EXPECT_EQ(Current(p.m_ItemHit), (AREA{-5, -3, 30, 30}));
}

TEST_F(PlayerSetup, HitBoxesOfEqualAreaKeepTheOrderBlockItemBodyShot)
{
    // Four shapes of area 400.
    SetRange(PLAYER_HIT_WALK_BLOCK, 10, 40, 1);
    SetRange(PLAYER_HIT_WALK_CHARA, 40, 10, 1);
    SetRange(PLAYER_HIT_SHOT, 8, 50);
    SetRange(PLAYER_HIT_ITEM, 20, 20);
    // With equal areas the size cannot decide, so the fixed order block, item, body, shot shows.
    cPlayer& p = SetUpPlayer(PlayerEntry());
    EXPECT_EQ(Kinds(p), (std::vector<int32_t>{HITBOX_BLOCK, HITBOX_ITEM, HITBOX_BODY, HITBOX_SHOT}));

    // Larger areas first.
    SetRange(PLAYER_HIT_SHOT, 21, 21);
    SetRange(PLAYER_HIT_WALK_BLOCK, 2, 2, 1);
    // The same move type again still reads the ranges and rebuilds the list. The shot area is now
    // 21 x 21 = 441, item and body stay at 400 in their fixed order, and the block box is 4.
    p.ChangeMoveType(0, 0);
    EXPECT_EQ(Kinds(p), (std::vector<int32_t>{HITBOX_SHOT, HITBOX_ITEM, HITBOX_BODY, HITBOX_BLOCK}));
    for (const HITBOX& b : p.m_vHitBoxes) {
        EXPECT_EQ(b.nX, 0);
        EXPECT_EQ(b.nY, 0);
        EXPECT_EQ(b.nCounter, 0);
    }
}

TEST_F(PlayerSetup, EachHitBoxTakesTheDisplayModeAndColourOfItsRow)
{
    g_PlayStage.m_anPlayerHitShow[HIT_SHOW_BLOCK] = 1;
    g_PlayStage.m_anPlayerHitColor[HIT_SHOW_BLOCK] = 0;  // "赤"
    g_PlayStage.m_anPlayerHitShow[HIT_SHOW_CHARA] = 2;
    g_PlayStage.m_anPlayerHitColor[HIT_SHOW_CHARA] = 3;  // "黄"
    g_PlayStage.m_anPlayerHitShow[HIT_SHOW_SHOT] = 0;
    g_PlayStage.m_anPlayerHitColor[HIT_SHOW_SHOT] = 7;   // "虹"
    g_PlayStage.m_anPlayerHitShow[HIT_SHOW_ITEM] = 1;
    g_PlayStage.m_anPlayerHitColor[HIT_SHOW_ITEM] = 5;   // "青紫"
    cPlayer& p = SetUpPlayer(PlayerEntry());
    struct EXPECTED {
        int32_t nMode, nColor;
    };
    // Indexed by the kind of the hit box: block, body, item, shot. The colour is 208 plus 4 for
    // each step of the setting, so 3 gives 220, 5 gives 228 and 7 gives 236.
    const EXPECTED byKind[4] = {{1, 208}, {2, 220}, {1, 228}, {0, 236}};
    for (const HITBOX& b : p.m_vHitBoxes) {
        SCOPED_TRACE(testing::Message() << "kind " << b.nKind);
        EXPECT_EQ(b.nMode, byKind[b.nKind].nMode);
        EXPECT_EQ(b.nColor, byKind[b.nKind].nColor);
    }
}

TEST_F(PlayerSetup, AreasScaleFromTheirBaseAndSitOnTheWholeDotsOfThePosition)
{
    cPlayer& p = SetUpPlayer(PlayerEntry());
    p.OnScaleChanged(3);
    EXPECT_EQ(Current(p.m_BodyHit), (AREA{6, 6, 48, 78}));
    EXPECT_EQ(Current(p.m_ShotHit), (AREA{12, 15, 36, 42}));
    EXPECT_EQ(Current(p.m_ItemHit), (AREA{-15, -9, 90, 90}));
    // Back to scale 1 for the edges below. Scaling starts from the base values, so going to 3 and
    // back leaves no trace.
    p.OnScaleChanged(1);

    p.m_dX = 1000.75;
    p.m_dY = 600.5;
    // The two axes are updated separately; the edges checked below need both calls.
    p.UpdateBoundsX();
    p.UpdateBoundsY();
    // The position loses its fraction first, 1000.75 to 1000, and the offset 2 gives 1002. The
    // right edge is the last dot inside: 1002 + 16 - 1 = 1017.
    EXPECT_EQ(p.m_BodyHit.Rect.dLeft, 1002.0);
    EXPECT_EQ(p.m_BodyHit.Rect.dRight, 1017.0);
    EXPECT_EQ(p.m_BodyHit.Rect.dTop, 602.0);
    EXPECT_EQ(p.m_BodyHit.Rect.dBottom, 627.0);
    EXPECT_EQ(p.m_ShotHit.Rect.dLeft, 1004.0);
    EXPECT_EQ(p.m_ShotHit.Rect.dBottom, 618.0);
    EXPECT_EQ(p.m_ItemHit.Rect.dLeft, 995.0);
    EXPECT_EQ(p.m_ItemHit.Rect.dRight, 1024.0);
    EXPECT_EQ(p.m_ItemHit.Rect.dTop, 597.0);
    EXPECT_EQ(p.m_ItemHit.Rect.dBottom, 626.0);
}

TEST_F(PlayerSetup, TheStepKeepsBlockAndFacingAndTheTouchedItems)
{
    cPlayer& p = SetUpPlayer(PlayerEntry());
    // Only the addresses of these blocks are compared, so they need no contents.
    cEdBlock a, b;
    p.m_lpMoveState9 = &a;
    p.m_lpMoveState10 = &b;
    p.m_nFacing = 0;
    p.m_nPrevFacing = 1;
    p.RememberBlock();
    p.RememberFacing();
    EXPECT_EQ(p.m_lpMoveState10, &a);
    EXPECT_EQ(p.m_nPrevFacing, 0);

    p.m_lTouchedItems.push_back(5);
    p.m_lTouchedItems.push_back(8);
    // Item 5 is in the list twice; ForgetTouch must remove both, or the item would still not count
    // as a new touch.
    p.m_lTouchedItems.push_back(5);
    EXPECT_EQ(p.IsNewTouch(5), 0);
    EXPECT_EQ(p.IsNewTouch(6), 1);
    p.ForgetTouch(5);
    EXPECT_EQ(p.IsNewTouch(5), 1);
    EXPECT_EQ(p.IsNewTouch(8), 0);
    p.ForgetTouch(8);
    EXPECT_TRUE(p.m_lTouchedItems.empty());
}

}  // namespace
