// The runtime object classes: rectangles, placing the picture centre, keeping the feet in place on
// a scale change, and copying objects and whole characters.
#include "game/stage/chara/chara.h"
#include "game/stage/object/geometry.h"
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(Rectangles, OverlapWithInclusiveEdges)
{
    const DRECT a{10, 10, 19, 19};
    struct CASE {
        DRECT b;
        bool bOverlap;
    } cases[] = {
        {{20, 10, 29, 19}, false},  // one dot to the right
        {{19, 10, 29, 19}, true},   // shares the right edge
        {{0, 0, 10, 10}, true},     // shares one corner dot
        {{0, 0, 9.5, 9.5}, false},  // half a dot away from the corner
        {{10, 20, 19, 25}, false},  // one dot below
        {{12, 12, 14, 14}, true},   // inside
        {{0, 0, 40, 40}, true},     // around it
        {{10, 19, 19, 30}, true},   // shares the bottom edge
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(IsDRectOverlap(a, c.b), c.bOverlap) << c.b.dLeft << "," << c.b.dTop;
        EXPECT_EQ(IsDRectOverlap(c.b, a), c.bOverlap) << c.b.dLeft << "," << c.b.dTop;
    }
}

TEST(Rectangles, CopyAndClearWholeHitAreas)
{
    const HITRECT src{{1.5, 2, 33, 44}, 5, 6, 7, 8, 9, 10, 11, 12};
    HITRECT dst{};
    CopyDRect2(dst, src);
    EXPECT_EQ(dst.Rect.dLeft, 1.5);
    EXPECT_EQ(dst.Rect.dBottom, 44);
    EXPECT_EQ(dst.nOffsetX, 5);
    EXPECT_EQ(dst.nBaseHeight, 12);
    ClearDRect2(dst);
    EXPECT_EQ(dst.Rect.dRight, 0);
    EXPECT_EQ(dst.nWidth, 0);
    EXPECT_EQ(dst.nBaseOffsetY, 0);
    DRECT r{};
    CopyDRect(r, src.Rect);
    EXPECT_EQ(r.dRight, 33);
    ClearDRect(r);
    EXPECT_EQ(r.dTop, 0);
}

// A character that counts the moves reported to it.
class cCountingProbe : public cCharaBase {
public:
    int32_t OnMovedX() override { return ++nMovedX; }
    int32_t OnMovedY() override { return ++nMovedY; }
    int nMovedX = 0;
    int nMovedY = 0;
};

TEST(PictureCentre, SetCenterMovesByTheDistanceToTheCentre)
{
    cCountingProbe c;
    c.m_dX = 100.25;
    c.m_dY = 50;
    c.m_nScreenLeft = 40;
    c.m_nDrawWidth = 33;  // centre 40 + 16
    c.m_nScreenTop = 10;
    c.m_nDrawHeight = 32;  // centre 26

    c.SetCenterX(56);  // already there
    EXPECT_EQ(c.m_dX, 100.25);
    EXPECT_EQ(c.nMovedX, 1);

    c.SetCenterX(50);
    EXPECT_EQ(c.m_dX, 94.25);
    c.SetCenterY(36);
    EXPECT_EQ(c.m_dY, 60);
    EXPECT_EQ(c.nMovedY, 1);

    cCommandInstance move;
    move.m_dVx = 3;
    move.m_dVy = -2;
    move.m_dSpeed = 4;
    // The centre comes from the last screen rectangle (not recomputed here).
    c.SetCenterStop(60, 30, move);
    EXPECT_EQ(c.m_dX, 98.25);
    EXPECT_EQ(c.m_dY, 64);
    EXPECT_EQ(c.nMovedX, 3);
    EXPECT_EQ(c.nMovedY, 2);
    EXPECT_EQ(move.m_dVx, 0);
    EXPECT_EQ(move.m_dVy, 0);
    EXPECT_EQ(move.m_dSpeed, 4);

    // The plain object has no centre to move.
    cObject o;
    o.m_dX = 7;
    o.SetCenterX(100);
    EXPECT_EQ(o.m_dX, 7);
}

class ScaleFixture : public StageFixture {};

TEST_F(ScaleFixture, AdjustForScaleKeepsTheFeetInPlace)
{
    struct CASE {
        int32_t bBoxHeight;  // the system switch for the older enlargement
        int32_t nNew, nOld;
        double dWantY;
    } cases[] = {
        {1, 2, 1, 300 - 24},            // up by the box height
        {0, 2, 1, 300 + (4 - 32)},      // up by drawn height minus picture offset
        {0, 3, 1, 300 + 2 * (4 - 32)},
        {1, 1, 3, 300 + 2 * 24},        // shrinking moves down
        {1, 2, 2, 300},                 // nothing when equal
    };
    for (const CASE& c : cases) {
        g_EdSystem.m_bOldGiantFlyStart = c.bBoxHeight;
        cCountingProbe chara;
        chara.m_dY = 300;
        chara.m_nBaseHeight = 24;
        chara.m_nBasePicOffsetY = 4;
        chara.m_nBaseDrawHeight = 32;
        const int32_t r = chara.AdjustForScale(c.nNew, c.nOld);
        EXPECT_EQ(chara.m_dY, c.dWantY) << c.bBoxHeight << " " << c.nNew << "<-" << c.nOld;
        EXPECT_EQ(chara.nMovedY, c.nNew == c.nOld ? 0 : 1);
        EXPECT_EQ(r, chara.nMovedY);
    }
}

TEST_F(ScaleFixture, SetScaleScalesTheBoxAndKeepsItsCentre)
{
    g_EdSystem.m_bOldGiantFlyStart = 1;
    cCountingProbe chara;
    chara.m_dX = 200;
    chara.m_dY = 300;
    chara.m_nBaseWidth = chara.m_nWidth = 20;
    chara.m_nBaseHeight = chara.m_nHeight = 24;
    chara.m_nBasePicOffsetX = chara.m_nPicOffsetX = 6;
    chara.m_nBasePicOffsetY = chara.m_nPicOffsetY = 8;
    chara.m_nBaseDrawWidth = chara.m_nDrawWidth = 32;
    chara.m_nBaseDrawHeight = chara.m_nDrawHeight = 32;
    scene.m_ScrollX.m_nExtent = 1920;  // a map wide enough for the scaled box
    chara.SetScale(2, 1);
    EXPECT_EQ(chara.m_nWidth, 40);
    EXPECT_EQ(chara.m_nHeight, 48);
    EXPECT_EQ(chara.m_nPicOffsetX, 12);
    EXPECT_EQ(chara.m_nPicOffsetY, 16);
    EXPECT_EQ(chara.m_nDrawWidth, 64);
    EXPECT_EQ(chara.m_nDrawHeight, 64);
    EXPECT_EQ(chara.m_dX, 190);  // half the base width to the left
    EXPECT_EQ(chara.m_dY, 276);  // the base height up
    EXPECT_EQ(chara.m_nBaseWidth, 20);
}

TEST_F(ScaleFixture, CopyStateCopiesTheWholeObjectPart)
{
    cChara a;
    a.m_nId = 7;
    a.m_nLifeSteps = LIFE_FOREVER;
    a.m_nFacing = 1;
    a.m_nCloneIndex = -3;
    a.m_Anim.m_vAnimation.push_back(cAnimation{ANIMFRAME{5, 6, 1}, ANIMFRAME{ANIM_CODE_RESTART, 0, 1}});
    a.m_Anim.m_nFrame = 1;
    a.m_nScreenBottom = 99;
    a.m_dVy = -2.5;
    a.m_nContactMode = 2;
    a.m_bAppearedOnce = 1;
    a.m_nHP = 50;  // not part of the object
    cChara b;
    b.CopyState(a);
    EXPECT_EQ(b.m_nId, 7);
    EXPECT_EQ(b.m_nLifeSteps, LIFE_FOREVER);
    EXPECT_EQ(b.m_nFacing, 1);
    EXPECT_EQ(b.m_nCloneIndex, -3);
    ASSERT_EQ(b.m_Anim.m_vAnimation.Count(), 1);
    EXPECT_EQ(b.m_Anim.m_vAnimation[0][0].nCell, 5);
    EXPECT_EQ(b.m_Anim.m_nFrame, 1);
    EXPECT_EQ(b.m_nScreenBottom, 99);
    EXPECT_EQ(b.m_dVy, -2.5);
    EXPECT_EQ(b.m_nContactMode, 2);
    EXPECT_EQ(b.m_bAppearedOnce, 1);
    EXPECT_EQ(b.m_nHP, 0);
    EXPECT_EQ(b.GetDropItem(), &b.m_CarriedItem);
}

class CopyFixture : public StageFixture {};

TEST_F(CopyFixture, CopiedFlowsPointIntoTheCopysOwnEntry)
{
    const int16_t nAnime = AddAnime({1, -1});
    cEdChara entry = Entry({Flow({Command(1, 2), Command(1, 1, 0, nAnime)}, 0, 4), Flow({Command(1, 3)}, 2)});
    cChara& src = AddChara(entry);
    src.m_vFlows[0].m_bActive = 1;
    src.m_vFlows[0].m_vCommands[0].m_nRemaining = 5;
    src.m_vFlows[0].m_vCommands[0].m_lWork.push_back(CMDWORK{1.5, 2.5});
    src.m_bMovementHeld = 1;
    src.m_nHP = 33;
    src.m_vVars[3] = 12;
    src.m_lFlowEffects.push_back(cFlowAnim());
    src.m_BodyHit.nWidth = 17;

    const auto check = [&](cChara& copy, int32_t bHeld) {
        ASSERT_EQ(copy.m_vFlows.Count(), 2);
        for (int32_t i = 0; i < 2; i++) {
            EXPECT_EQ(copy.m_vFlows[i].m_lpDef, &copy.m_Entry.m_FlowList[i]);
            for (int32_t j = 0; j < copy.m_vFlows[i].m_vCommands.Count(); j++)
                EXPECT_EQ(copy.m_vFlows[i].m_vCommands[j].m_lpDef, &copy.m_Entry.m_FlowList[i].m_CmdList[j]);
        }
        EXPECT_EQ(copy.m_vFlows[0].m_vCues.Count(), 1);
        EXPECT_EQ(copy.m_vFlows[0].m_vCommands[0].m_lWork.size(), 1u);
        EXPECT_EQ(copy.m_lpTarget, &Player1());
        EXPECT_EQ(copy.m_nHP, 33);
        EXPECT_EQ(copy.m_vVars[3], 12);
        EXPECT_EQ(copy.m_lFlowEffects.size(), 1u);
        EXPECT_EQ(copy.m_BodyHit.nWidth, 17);
        EXPECT_EQ(copy.m_bMovementHeld, bHeld);

        // Ending a flow of the copy leaves the source's flow and group marks alone.
        copy.m_vFlows[0].End(copy);
        EXPECT_EQ(copy.m_vFlows[0].m_vCommands[0].m_nRemaining, 0);
        EXPECT_EQ(copy.m_vEndedIds[4], 1);
        EXPECT_EQ(src.m_vFlows[0].m_bActive, 1);
        EXPECT_EQ(src.m_vFlows[0].m_vCommands[0].m_nRemaining, 5);
        EXPECT_EQ(src.m_vEndedIds[4], 0);
        EXPECT_EQ(src.m_bFlowEnded, 0);
    };

    cChara constructed(src);  // a copy starts with its movement not held
    check(constructed, 0);

    cChara assigned;
    assigned.m_bMovementHeld = 1;  // assignment keeps the target's value
    assigned = src;
    check(assigned, 1);

    // The same through the list the stage keeps characters in.
    scene.m_lCharas.push_back(src);
    check(scene.m_lCharas.back(), 0);
}

TEST(EffectState, ClearingForgetsTheEffect)
{
    cEdCharaEffect record;
    CHARAEFFECTSTATE e;
    e.nId = 5;
    e.lpRecord = &record;
    e.nTicks = 9;
    e.v.nWork1 = 3;
    e.v.nWork2 = 1;
    e.bLoop = 1;
    ClearEffectState(e);
    EXPECT_EQ(e.nId, 0);
    EXPECT_EQ(e.lpRecord, nullptr);
    EXPECT_EQ(e.nTicks, 0);
    EXPECT_EQ(e.v.nWork1, 0);
    EXPECT_EQ(e.v.nWork2, 0);
}

}  // namespace
