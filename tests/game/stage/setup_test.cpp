// Setting a character up from its palette entry, its body area and animation set, erasing it from
// the stage with the links of other objects, and the unit conversions of the stage.
#include "game/stage/chara/chara.h"
#include "game/stage/shot/shot.h"
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SetupFixture : public StageFixture {};

TEST_F(SetupFixture, SetupObjectStartsFromTheEntry)
{
    cEdChara entry = Entry({});
    entry.m_nHP = 40;
    entry.m_nSP = 7;
    entry.m_bScrollSync = 1;
    entry.m_nSightRange = 5;
    entry.m_nStopEase = 25;
    SetSubSteps(2, 0.4);

    cChara c;
    c.m_lpTarget = &c;
    c.m_vOwnedObjects.push_back(nullptr);
    c.m_bDead = 1;
    c.m_nMoveState6 = 3;
    c.m_bEraseQuietly = 1;
    c.m_nInvincibleSteps = 9;
    c.m_lInvincibleFrom.push_back(INVINCIBLETIMER{1, 2});
    c.m_lFlowEffects.push_back(cFlowAnim());
    c.m_HPGauge.nFrames = 4;
    c.SetupObject(&entry, 150.5, 64.0, 3);

    EXPECT_EQ(c.m_nCloneIndex, 3);
    EXPECT_EQ(c.m_lpTarget, &Player1());
    EXPECT_TRUE(c.m_vOwnedObjects.empty());
    EXPECT_EQ(c.m_vRunningIds.Count(), FLOW_GROUP_SLOTS);
    EXPECT_EQ(c.m_vEndedIds.Count(), FLOW_GROUP_SLOTS);
    EXPECT_EQ(c.m_vStartedIds.Count(), FLOW_GROUP_SLOTS);
    EXPECT_EQ(c.m_dPlaceX, 150.5);
    EXPECT_EQ(c.m_dPlaceY, 64.0);
    EXPECT_EQ(c.m_nMoveState1, -1);
    EXPECT_EQ(c.m_bAirborne, 1);
    EXPECT_EQ(c.m_bDead, 0);
    EXPECT_EQ(c.m_nMoveState6, 0);
    EXPECT_EQ(c.m_nHP, 40);
    EXPECT_EQ(c.m_nSP, 7);
    EXPECT_EQ(c.m_HPGauge.nFrames, 0);
    EXPECT_EQ(c.m_vVars.Count(), CHARA_VARIABLES);
    EXPECT_EQ(c.m_bScrollSync, 1);
    EXPECT_EQ(c.m_bEraseQuietly, 0);
    EXPECT_EQ(c.m_nSightRange, 80);
    EXPECT_DOUBLE_EQ(c.m_dBraking, 25 * 0.01 / 4);
    EXPECT_EQ(c.m_nInvincibleSteps, 0);
    EXPECT_TRUE(c.m_lInvincibleFrom.empty());
    EXPECT_TRUE(c.m_lFlowEffects.empty());
    EXPECT_EQ(c.m_Effect.nId, 0);
    // The animation list of the entry's set: four animations, each ended by a restart.
    ASSERT_EQ(c.m_Anim.m_vAnimation.Count(), g_EdDatabase.m_vAnimeSet[0].m_vAnime.Count());
    EXPECT_EQ(c.m_Anim.m_vAnimation[0].back().nCell, ANIM_CODE_RESTART);

    // Player 1 knows its pursuer once, however often the set-up runs.
    c.SetupObject(&entry, 0, 0, 0);
    EXPECT_EQ(std::count(Player1().m_vTargetedBy.begin(), Player1().m_vTargetedBy.end(), &c), 1);

    // Without an entry the entry in place stays, and HP and SP start empty.
    c.m_Entry.m_nHP = 90;
    c.SetupObject(nullptr, 0, 0, 0);
    EXPECT_EQ(c.m_nHP, 0);
    EXPECT_EQ(c.m_Entry.m_nHP, 90);
}

TEST_F(SetupFixture, BodyHitRectAroundTheCell)
{
    cChara c;
    c.m_nPicOffsetX = 4;
    c.m_nPicOffsetY = 6;
    c.SetBodyHitRect(0, 21, 15);
    EXPECT_EQ(c.m_BodyHit.nOffsetX, 16 - 4 - 10);
    EXPECT_EQ(c.m_BodyHit.nOffsetY, 16 - 6 - 7);
    EXPECT_EQ(c.m_BodyHit.nWidth, 21);
    EXPECT_EQ(c.m_BodyHit.nHeight, 15);
    EXPECT_EQ(c.m_BodyHit.nBaseOffsetX, c.m_BodyHit.nOffsetX);
    EXPECT_EQ(c.m_BodyHit.nBaseHeight, 15);
    c.SetBodyHitRect(1, 21, 15);  // standing on the bottom of the cell
    EXPECT_EQ(c.m_BodyHit.nOffsetY, 32 - 6 - 15);
    EXPECT_EQ(c.m_BodyHit.nBaseOffsetY, 32 - 6 - 15);
}

TEST_F(SetupFixture, SetAnimSetBuildsFramesAndKeepsARunningSet)
{
    cEdAnimeSet set;
    set.m_vAnime.resize(2);
    set.m_vAnime[0].m_vFrame.clear();
    for (int32_t cell : {3, 4}) {
        cEdAnimeFrame f;
        f.m_nFrame = cell;
        f.m_nTime = cell - 1;
        set.m_vAnime[0].m_vFrame.push_back(f);
    }
    set.m_vAnime[1].m_vFrame.clear();
    g_EdDatabase.m_vAnimeSet.push_back(set);
    const int16_t nSet = static_cast<int16_t>(g_EdDatabase.m_vAnimeSet.Count() - 1);

    cChara c;
    c.m_Anim.m_nAnimation = 1;
    c.m_Anim.m_nFrame = 1;
    c.m_Anim.m_nTick = 3;
    c.SetAnimSet(nSet, 0);
    ASSERT_EQ(c.m_Anim.m_vAnimation.Count(), 2);
    const cAnimation& a = c.m_Anim.m_vAnimation[0];
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a[0].nCell, 3);
    EXPECT_EQ(a[0].nDuration, 12);
    EXPECT_EQ(a[1].nCell, 4);
    EXPECT_EQ(a[1].nDuration, 18);
    EXPECT_EQ(a[2].nCell, ANIM_CODE_RESTART);
    ASSERT_EQ(c.m_Anim.m_vAnimation[1].Count(), 1);
    EXPECT_EQ(c.m_Anim.m_nFrame, 0);
    EXPECT_EQ(c.m_Anim.m_nTick, 0);
    EXPECT_EQ(c.m_Anim.m_nAnimation, 1);  // the animation number stays
    EXPECT_EQ(c.m_Entry.m_nAnimeSet, nSet);

    // The same set again without force: the running animation is left as it is.
    c.m_Anim.m_nFrame = 1;
    c.m_Anim.m_nTick = 5;
    c.m_Anim.m_vAnimation[0][0].nDuration = 77;
    c.SetAnimSet(nSet, 0);
    EXPECT_EQ(c.m_Anim.m_nFrame, 1);
    EXPECT_EQ(c.m_Anim.m_nTick, 5);
    EXPECT_EQ(c.m_Anim.m_vAnimation[0][0].nDuration, 77);
    // With force it is built again.
    c.SetAnimSet(nSet, 1);
    EXPECT_EQ(c.m_Anim.m_nTick, 0);
    EXPECT_EQ(c.m_Anim.m_vAnimation[0][0].nDuration, 12);

    // The base animation switches without force on any frame of the set (walking to standing).
    for (int32_t nFrame : {0, 1, 2}) {
        c.m_Anim.m_nAnimation = 0;
        c.m_Anim.m_nFrame = nFrame;
        EXPECT_EQ(c.m_Anim.Change(1, 0), 1) << nFrame;
        EXPECT_EQ(c.m_Anim.m_nAnimation, 1);
    }
}

TEST_F(SetupFixture, EraseCharaClearsEveryLinkToIt)
{
    cEdChara entry = Entry({});
    entry.m_nForce = 2;
    Player1().SetupObject(&entry, 0, 0, 0);
    Player1().m_vTargetedBy.clear();
    scene.m_vCharaGroups[2].push_back(&Player1());
    for (int i = 0; i < 5; i++) AddChara(entry);
    auto it = scene.m_lCharas.begin();
    cChara& victim = *it;
    cChara* hunters[3] = {&*std::next(it, 1), &*std::next(it, 2), &*std::next(it, 3)};
    cChara& bystander = *std::next(it, 4);
    for (cChara& c : scene.m_lCharas) scene.m_vCharaGroups[2].push_back(&c);
    for (cChara* h : hunters) {
        h->m_lpTarget = &victim;
        victim.m_vTargetedBy.push_back(h);
    }
    // The victim stands twice in player 1's list (nothing may be left of it).
    Player1().m_vTargetedBy.push_back(&victim);
    cShot aimed;
    aimed.m_lpTarget = &victim;
    victim.m_vOwnedObjects.push_back(&aimed);

    auto next = EraseChara(scene.m_lCharas, scene.m_lCharas.begin());

    EXPECT_EQ(&*next, hunters[0]);
    EXPECT_EQ(scene.m_lCharas.size(), 4u);
    for (cChara* h : hunters) EXPECT_EQ(h->m_lpTarget, nullptr);
    EXPECT_EQ(aimed.m_lpTarget, nullptr);
    EXPECT_EQ(bystander.m_lpTarget, &Player1());
    const cVector<cCharaBase*>& back = Player1().m_vTargetedBy;
    ASSERT_EQ(back.Count(), 4);  // the other four characters, in order
    EXPECT_EQ(back[0], hunters[0]);
    EXPECT_EQ(back[3], &bystander);
    const cList<cCharaBase*>& group = scene.m_vCharaGroups[2];
    ASSERT_EQ(group.size(), 5u);
    EXPECT_EQ(group.front(), &Player1());
    EXPECT_EQ(*std::next(group.begin()), hunters[0]);
}

TEST_F(SetupFixture, JumpSpeedAndTime)
{
    SetSubSteps(1, 1.0);
    cChara chara;
    chara.m_nKind = 1;
    const double v = (-1 - std::sqrt(513.0)) / 2;
    EXPECT_DOUBLE_EQ(chara.JumpSpeedForHbl(4), v);
    EXPECT_DOUBLE_EQ(chara.JumpSpeedForHeight(64.0), v);
    EXPECT_EQ(JumpSteps(v), 12);
    EXPECT_EQ(chara.JumpTimeForHbl(4), 3);
    cPlayer player;
    player.m_nKind = 0;
    EXPECT_DOUBLE_EQ(player.JumpSpeedForHbl(4), 0.965 * v);
    EXPECT_EQ(player.JumpTimeForHbl(4), 3);

    // Two sub-steps: G = 0.25 per step, the player's factor still from the raw gravity 1.0.
    SetSubSteps(2, 1.0);
    const double v2 = (-0.25 - std::sqrt(0.25 * (0.25 + 8 * 64))) / 2;
    EXPECT_DOUBLE_EQ(chara.JumpSpeedForHbl(4), v2);
    EXPECT_DOUBLE_EQ(player.JumpSpeedForHbl(4), 0.965 * v2);
    EXPECT_EQ(JumpSteps(v2), 25);  // 2 + 23.13
    EXPECT_EQ(chara.JumpTimeForHbl(4), 3);  // 25 / 2 / 6 + 1

    // A stage without gravity holds the steps to int32 instead of converting infinity.
    SetSubSteps(1, 0.0);
    EXPECT_EQ(JumpSteps(-3.0), INT32_MAX);

    // A negative height (a jump block's damaged parameter read as a signed byte) or a negative
    // gravity gives a number: no root, only the gravity's half step.
    struct CASE {
        double dGravity;
        int8_t nHbl;
        double dSpeed;
    } cases[] = {{1.0, -3, -0.5}, {1.0, -128, -0.5}, {-1.0, 4, 0.5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "gravity " << c.dGravity << ", " << int(c.nHbl) << " hbl");
        SetSubSteps(1, c.dGravity);
        EXPECT_DOUBLE_EQ(chara.JumpSpeedForHbl(c.nHbl), c.dSpeed);
        EXPECT_GE(chara.JumpTimeForHbl(c.nHbl), 1);
    }
}

TEST_F(SetupFixture, UnitConversions)
{
    EXPECT_EQ(HblToDot(4), 64);
    EXPECT_EQ(HblToDot(-128), -2048);
    SetSubSteps(3, 0.4);
    EXPECT_DOUBLE_EQ(SpeedToStep(90), 0.1);
    EXPECT_DOUBLE_EQ(SpeedToStep(-9), -0.01);
}

}  // namespace
