// Stage characters: the set-up from a palette entry (box and picture from the stage's enemy
// ranges, the hit areas of each body-range kind, block characters, scale, carried item, action
// range, animation and flows), placing on a cell, the areas following scale and position,
// copies, and the interim removal of a dying character.
#include "game/stage/chara/kill_chara.h"
#include "tests/game/stage/chara_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A rectangle relative to the top-left of the character's 32 x 32 picture cell (scale 1).
struct CELLRECT {
    int32_t left, top, right, bottom;
    bool operator==(const CELLRECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

void PrintTo(const CELLRECT& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ") - (" << r.right << ", " << r.bottom << ")";
}

// The box in the cell.
CELLRECT BoxInCell(const cChara& c)
{
    return {c.m_nPicOffsetX, c.m_nPicOffsetY, c.m_nPicOffsetX + c.m_nWidth - 1, c.m_nPicOffsetY + c.m_nHeight - 1};
}

// A hit area in the cell (its offsets count from the box).
CELLRECT AreaInCell(const cChara& c, const HITRECT& r)
{
    const int32_t x = c.m_nPicOffsetX + r.nOffsetX;
    const int32_t y = c.m_nPicOffsetY + r.nOffsetY;
    return {x, y, x + r.nWidth - 1, y + r.nHeight - 1};
}

class CharaSetup : public CharaFixture {};

TEST_F(CharaSetup, BoxAndAreasLieInTheCellByTheStageRanges)
{
    enum { NONE = -1 };
    struct CASE {
        const char* lpWhat;
        int8_t nFlight;
        int8_t bBlock;
        int8_t nBodyRange;
        int32_t nWalkBlockW, nWalkBlockPos;  // the walking range against blocks
        CELLRECT box, body, shot;
    } cases[] = {
        // Walking: 20 x 24 on the cell's bottom; the body 18 x 22 on the bottom, centred across;
        // the shot area 10 x 12 centred in the cell.
        {"walking, body against characters", 0, 0, 0, 20, 1, {6, 8, 25, 31}, {7, 10, 24, 31}, {11, 10, 20, 21}},
        {"walking, box centred", 0, 0, 0, 20, 0, {6, 4, 25, 27}, {7, 10, 24, 31}, {11, 10, 20, 21}},
        // A box wider than the cell starts left of it (arithmetic halving of -8).
        {"walking, box wider than the cell", 0, 0, 0, 40, 1, {-4, 8, 35, 31}, {7, 10, 24, 31}, {11, 10, 20, 21}},
        {"odd width: the extra dot on the right", 0, 0, 0, 21, 1, {5, 8, 25, 31}, {7, 10, 24, 31}, {11, 10, 20, 21}},
        // Flying: 16 x 30 centred; the body 14 x 14 centred.
        {"flying, body against characters", 2, 0, 0, 20, 1, {8, 1, 23, 30}, {9, 9, 22, 22}, {11, 10, 20, 21}},
        {"flying through blocks", 1, 0, 0, 20, 1, {8, 1, 23, 30}, {9, 9, 22, 22}, {11, 10, 20, 21}},
        // The other body ranges are centred in the cell.
        {"body against shots", 0, 0, 1, 20, 1, {6, 8, 25, 31}, {11, 10, 20, 21}, {11, 10, 20, 21}},
        {"body of the enemies' shots", 0, 0, 2, 20, 1, {6, 8, 25, 31}, {13, 12, 18, 19}, {11, 10, 20, 21}},
        {"body 32 x 32", 0, 0, 3, 20, 1, {6, 8, 25, 31}, {0, 0, 31, 31}, {11, 10, 20, 21}},
        // A block character fills its cell, whatever the ranges.
        {"block character", 0, 1, 1, 20, 1, {0, 0, 31, 31}, {0, 0, 31, 31}, {0, 0, 31, 31}},
        {"flying block character", 2, 1, 0, 20, 1, {0, 0, 31, 31}, {0, 0, 31, 31}, {0, 0, 31, 31}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        SetEnemyRange(ENEMY_HIT_WALK_BLOCK, c.nWalkBlockW, 24, c.nWalkBlockPos);
        cEdChara entry = CharaEntry(c.nFlight);
        entry.m_bBlock = c.bBlock;
        entry.m_nBodyRange = c.nBodyRange;
        cChara chara;
        chara.Setup(4, entry, nullptr, 100.0, 200.0, 0);
        EXPECT_EQ(BoxInCell(chara), c.box);
        EXPECT_EQ(AreaInCell(chara, chara.m_BodyHit), c.body);
        EXPECT_EQ(AreaInCell(chara, chara.m_ShotHit), c.shot);
        // Base values equal the current ones at scale 1.
        EXPECT_EQ(chara.m_BodyHit.nBaseOffsetX, chara.m_BodyHit.nOffsetX);
        EXPECT_EQ(chara.m_BodyHit.nBaseHeight, chara.m_BodyHit.nHeight);
        EXPECT_EQ(chara.m_ShotHit.nBaseOffsetY, chara.m_ShotHit.nOffsetY);
        EXPECT_EQ(chara.m_ShotHit.nBaseWidth, chara.m_ShotHit.nWidth);
        EXPECT_EQ(chara.m_nDrawWidth, 32);
        EXPECT_EQ(chara.m_nDrawHeight, 32);
    }
}

TEST_F(CharaSetup, AnUnknownBodyRangeLeavesTheBodyAreaAlone)
{
    cEdChara entry = CharaEntry();
    entry.m_nBodyRange = 4;
    cChara chara;
    chara.m_BodyHit.nWidth = 7;
    chara.m_BodyHit.nOffsetX = -3;
    chara.Setup(1, entry, nullptr, 100.0, 200.0, 0);
    EXPECT_EQ(chara.m_BodyHit.nWidth, 7);
    EXPECT_EQ(chara.m_BodyHit.nOffsetX, -3);
    EXPECT_EQ(AreaInCell(chara, chara.m_ShotHit), (CELLRECT{11, 10, 20, 21}));
}

TEST_F(CharaSetup, IdentityMovementAnimationFlowsAndTheStepFieldsComeFromTheEntry)
{
    cEdChara entry = CharaEntry(3);
    entry.m_nGraphic = 41;
    entry.m_nControl = 1;
    entry.m_nPlayerNo = 2;
    entry.m_nForce = 5;
    entry.m_bFaceRight = 1;
    entry.m_FlowList.push_back(Flow({Command(CMD_WAIT, 10)}));
    entry.m_FlowList.push_back(Flow({Command(CMD_WAIT, 10), Command(CMD_WAIT, 5)}));

    cChara chara;
    // What the set-up starts anew.
    chara.m_bActing = 1;
    chara.m_nIconCounter = 50;
    chara.m_bWokeOnce = 1;
    chara.m_nSpareWord = 9;
    chara.Setup(27, entry, nullptr, 112.0, 208.0, -2);

    EXPECT_EQ(chara.m_nId, 27);
    EXPECT_EQ(chara.m_nKind, 1);
    EXPECT_EQ(chara.m_nInputIndex, 2);
    EXPECT_EQ(chara.m_nGroup, 5);
    EXPECT_EQ(chara.m_nGraphicCell, 41);
    EXPECT_EQ(chara.m_nFacing, 1);
    EXPECT_EQ(chara.m_nCloneIndex, -2);
    EXPECT_EQ(chara.m_dPlaceX, 112.0);
    EXPECT_EQ(chara.m_dPlaceY, 208.0);
    // "ON (ブロックに当たると即死)": flies and dies on blocks.
    EXPECT_EQ(chara.m_bNoGravity, 1);
    EXPECT_EQ(chara.m_nContactMode, 2);
    EXPECT_EQ(chara.m_nLifeSteps, LIFE_FOREVER);
    EXPECT_EQ(chara.m_bActing, 0);
    EXPECT_EQ(chara.m_nIconCounter, 0);
    EXPECT_EQ(chara.m_bWokeOnce, 0);
    EXPECT_EQ(chara.m_nSpareWord, 0);
    // Two flows with their commands, pointing into the character's own entry.
    ASSERT_EQ(chara.m_vFlows.Count(), 2);
    EXPECT_EQ(chara.m_vFlows[1].m_vCommands.Count(), 2);
    EXPECT_EQ(chara.m_vFlows[1].m_lpDef, &chara.m_Entry.m_FlowList[1]);
}

TEST_F(CharaSetup, WalkingStartsWithAnimationOneFlyingWithZero)
{
    for (int8_t nFlight : {0, 1, 2, 3}) {
        cEdChara entry = CharaEntry(nFlight);
        cChara chara;
        chara.m_Anim.m_nAnimation = 5;
        chara.m_Anim.m_nFrame = 3;
        chara.Setup(1, entry, nullptr, 100.0, 200.0, 0);
        EXPECT_EQ(chara.m_Anim.m_nAnimation, nFlight == 0 ? 1 : 0) << int(nFlight);
        EXPECT_EQ(chara.m_Anim.m_nFrame, 0) << int(nFlight);
    }
}

TEST_F(CharaSetup, TheActionRangeTellsWhichAxesTheViewTestSkips)
{
    struct CASE {
        int8_t nRange;
        int32_t bIgnoreX, bIgnoreY;
    } cases[] = {
        {0, 0, 0},  // "画面内"
        {1, 0, 1},  // "X座標のみ画面内"
        {2, 1, 0},  // "Y座標のみ画面内"
        {3, 1, 1},  // "全範囲"
    };
    for (const CASE& c : cases) {
        cEdChara entry = CharaEntry(0, c.nRange);
        cChara chara;
        chara.m_bIgnoreViewX = chara.m_bIgnoreViewY = 7;
        chara.Setup(1, entry, nullptr, 100.0, 200.0, 0);
        EXPECT_EQ(chara.m_bIgnoreViewX, c.bIgnoreX) << int(c.nRange);
        EXPECT_EQ(chara.m_bIgnoreViewY, c.bIgnoreY) << int(c.nRange);
    }
}

TEST_F(CharaSetup, TheCarriedItemIsACopyOrNone)
{
    cItem item;
    item.m_nId = 12;
    item.m_bCarried = 1;
    item.m_bActive = 1;
    item.m_nDrawWidth = 32;
    item.m_Entry.m_nGraphic = 17;
    item.m_Entry.m_nSound = 4;

    cEdChara entry = CharaEntry();
    cChara carrier;
    carrier.Setup(1, entry, &item, 100.0, 200.0, 0);
    EXPECT_EQ(carrier.m_CarriedItem.m_bCarried, 1);
    EXPECT_EQ(carrier.m_CarriedItem.m_nId, 12);
    EXPECT_EQ(carrier.m_CarriedItem.m_bActive, 1);
    EXPECT_EQ(carrier.m_CarriedItem.m_nDrawWidth, 32);
    EXPECT_EQ(carrier.m_CarriedItem.m_Entry.m_nGraphic, 17);
    EXPECT_EQ(carrier.m_CarriedItem.m_Entry.m_nSound, 4);
    EXPECT_EQ(carrier.GetDropItem(), &carrier.m_CarriedItem);
    // The character's own copy: the original can go.
    item.m_Entry.m_nGraphic = 2;
    EXPECT_EQ(carrier.m_CarriedItem.m_Entry.m_nGraphic, 17);

    cChara empty;
    empty.m_CarriedItem.m_Entry.m_nGraphic = 9;
    empty.Setup(2, entry, nullptr, 100.0, 200.0, 0);
    EXPECT_EQ(empty.m_CarriedItem.m_Entry.m_nGraphic, 0);
    EXPECT_EQ(empty.m_CarriedItem.m_bCarried, 0);
}

TEST_F(CharaSetup, AScaleOfZeroIsOneInTheGivenEntryAndALargerScaleGrowsBoxAndAreas)
{
    cEdChara entry = CharaEntry();
    entry.m_nGiant = 0;
    cChara one;
    one.Setup(1, entry, nullptr, 100.0, 200.0, 0);
    EXPECT_EQ(entry.m_nGiant, 1);
    EXPECT_EQ(one.m_Entry.m_nGiant, 1);
    EXPECT_EQ(one.m_nWidth, 20);

    entry.m_nGiant = 2;
    entry.m_nBodyRange = 1;
    cChara two;
    two.Setup(1, entry, nullptr, 100.0, 200.0, 0);
    EXPECT_EQ(two.m_nWidth, 40);
    EXPECT_EQ(two.m_nHeight, 48);
    EXPECT_EQ(two.m_nDrawWidth, 64);
    EXPECT_EQ(two.m_nPicOffsetX, 12);
    // Both areas and their offsets doubled, the base values kept.
    EXPECT_EQ(two.m_BodyHit.nWidth, 20);
    EXPECT_EQ(two.m_BodyHit.nHeight, 24);
    EXPECT_EQ(two.m_BodyHit.nOffsetX, 10);
    EXPECT_EQ(two.m_BodyHit.nBaseOffsetX, 5);
    EXPECT_EQ(two.m_ShotHit.nOffsetY, 4);
    EXPECT_EQ(two.m_ShotHit.nBaseOffsetY, 2);

    // A block character's areas are its box.
    entry.m_bBlock = 1;
    cChara block;
    block.Setup(1, entry, nullptr, 100.0, 200.0, 0);
    EXPECT_EQ(block.m_nWidth, 64);
    for (const HITRECT* lpArea : {&block.m_BodyHit, &block.m_ShotHit}) {
        EXPECT_EQ(lpArea->nOffsetX, 0);
        EXPECT_EQ(lpArea->nOffsetY, 0);
        EXPECT_EQ(lpArea->nWidth, 64);
        EXPECT_EQ(lpArea->nHeight, 64);
    }
}

TEST_F(CharaSetup, OnACellTheCharacterStandsOnItsBottomCentredAcrossAtEveryScale)
{
    struct CASE {
        int8_t nScale;
        double dX, dY;
    } cases[] = {
        // Cell (3, 4) is map cell (13, 14): dots 416..447 across, 448..479 down. The box of 20 x 24
        // (scaled) has its centre half a dot right of the cell's centre and its bottom on the
        // cell's bottom row.
        {1, 422.5, 456.0},
        {2, 412.5, 432.0},
        {3, 402.5, 408.0},
    };
    g_EdSystem.m_bOldGiantFlyStart = 0;
    for (const CASE& c : cases) {
        cEdChara entry = CharaEntry();
        entry.m_nGiant = c.nScale;
        cChara chara;
        chara.Setup(1, entry, nullptr, 100.0, 200.0, 0);
        chara.SetBlockPos(3, 4);
        EXPECT_EQ(chara.m_dX, c.dX) << int(c.nScale);
        EXPECT_EQ(chara.m_dY, c.dY) << int(c.nScale);
        EXPECT_EQ(chara.m_dX + chara.m_nWidth / 2.0, 432.5) << int(c.nScale);
        EXPECT_EQ(chara.m_dBottom, 479.0) << int(c.nScale);
        // The geometry followed: cells and areas.
        EXPECT_EQ(chara.m_nCellBottom, 14) << int(c.nScale);
        EXPECT_EQ(chara.m_ShotHit.Rect.dLeft, std::trunc(c.dX) + chara.m_ShotHit.nOffsetX) << int(c.nScale);
    }
}

TEST_F(CharaSetup, AreasFollowThePositionInWholeDotsTowardZero)
{
    cEdChara entry = CharaEntry();
    entry.m_nBodyRange = 1;
    cChara chara;
    chara.Setup(1, entry, nullptr, 100.0, 200.0, 0);
    struct CASE {
        double dPos;
        double dStart;  // the body area's first dot: the whole dots of the position + 5 (x) or 2 (y)
    } cases[] = {{100.0, 100.0}, {100.99, 100.0}, {-3.5, -3.0}, {-0.25, 0.0}};
    for (const CASE& c : cases) {
        chara.m_dX = c.dPos;
        chara.m_dY = c.dPos;
        chara.UpdateBoundsX();
        chara.UpdateBoundsY();
        EXPECT_EQ(chara.m_BodyHit.Rect.dLeft, c.dStart + 5) << c.dPos;
        EXPECT_EQ(chara.m_BodyHit.Rect.dRight, c.dStart + 5 + 9) << c.dPos;
        EXPECT_EQ(chara.m_BodyHit.Rect.dTop, c.dStart + 2) << c.dPos;
        EXPECT_EQ(chara.m_BodyHit.Rect.dBottom, c.dStart + 2 + 11) << c.dPos;
        EXPECT_EQ(chara.m_ShotHit.Rect.dLeft, c.dStart + 5) << c.dPos;
        EXPECT_EQ(chara.m_ShotHit.Rect.dBottom, c.dStart + 2 + 11) << c.dPos;
    }
}

TEST_F(CharaSetup, MovingHoldsTheCharacterInTheMapWithTheClampCode)
{
    cChara& chara = SetUpChara(CharaEntry(), 500, 500);
    chara.m_dX = -7;
    EXPECT_EQ(chara.OnMovedX(), cObject::CLAMP_MAP);
    EXPECT_EQ(chara.m_dX, 0);
    chara.m_dY = 1600;  // the map is 1,600 dots high
    EXPECT_EQ(chara.OnMovedY(), cObject::CLAMP_MAP_BOTTOM);
    EXPECT_EQ(chara.m_dBottom, 1599);
    chara.m_dY = 500;
    EXPECT_EQ(chara.OnMovedY(), cObject::CLAMP_INSIDE);
}

TEST_F(CharaSetup, CopiesCarryTheActivityAndTheCarriedItem)
{
    cItem item;
    item.m_bCarried = 1;
    item.m_Entry.m_nGraphic = 6;
    cEdChara entry = CharaEntry();
    entry.m_FlowList.push_back(Flow({Command(CMD_WAIT, 10)}));
    cChara a;
    a.Setup(3, entry, &item, 100.0, 200.0, 0);
    a.m_bInView = 1;
    a.m_bActing = 1;
    a.m_nIconCounter = 70;
    a.m_bIgnoreViewX = 1;
    a.m_bWokeOnce = 1;
    a.m_nSpareWord = 4;

    cChara b(a);
    cChara c;
    c = a;
    for (const cChara* lpCopy : {&b, &c}) {
        EXPECT_EQ(lpCopy->m_bInView, 1);
        EXPECT_EQ(lpCopy->m_bActing, 1);
        EXPECT_EQ(lpCopy->m_nIconCounter, 70);
        EXPECT_EQ(lpCopy->m_bIgnoreViewX, 1);
        EXPECT_EQ(lpCopy->m_bIgnoreViewY, 0);
        EXPECT_EQ(lpCopy->m_bWokeOnce, 1);
        EXPECT_EQ(lpCopy->m_nSpareWord, 4);
        EXPECT_EQ(lpCopy->m_CarriedItem.m_bCarried, 1);
        EXPECT_EQ(lpCopy->m_CarriedItem.m_Entry.m_nGraphic, 6);
        EXPECT_EQ(lpCopy->m_nId, 3);
        ASSERT_EQ(lpCopy->m_vFlows.Count(), 1);
        EXPECT_EQ(lpCopy->m_vFlows[0].m_lpDef, &lpCopy->m_Entry.m_FlowList[0]);
    }
}

TEST_F(CharaSetup, ErasingACharacterRemovesItFromTheListWithItsLinks)
{
    cEdChara entry = CharaEntry();
    entry.m_nForce = 2;
    cChara& first = SetUpChara(entry, 400, 400);
    cChara& second = SetUpChara(entry, 500, 400);
    scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
    scene.m_vCharaGroups[2].push_back(&first);
    scene.m_vCharaGroups[2].push_back(&second);
    second.m_lpTarget = &first;
    first.m_vTargetedBy.push_back(&second);

    EXPECT_EQ(&*EraseChara(scene.m_lCharas, scene.m_lCharas.begin()), &second);
    ASSERT_EQ(scene.m_lCharas.size(), 1u);
    EXPECT_EQ(&scene.m_lCharas.front(), &second);
    EXPECT_EQ(second.m_lpTarget, nullptr);
    ASSERT_EQ(scene.m_vCharaGroups[2].size(), 1u);
    EXPECT_EQ(scene.m_vCharaGroups[2].front(), &second);
    const cVector<cCharaBase*>& targeted = Player1().m_vTargetedBy;
    EXPECT_EQ(std::count(targeted.begin(), targeted.end(), static_cast<cCharaBase*>(&second)), 1);
    EXPECT_EQ(targeted.Count(), 1);
}

}  // namespace
