// Player 1 of a stage played as the Game plays it: set up from the stage file's player entry and
// player ranges by every attempt, and set up anew by a retry whatever the last attempt changed.
#include "game/play/player_input.h"
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char kPlayerStage[] = "data\\stg4\\Player.stg4_420";

// A flying player at scale "×4" (2) with its own ranges and every hit box shown.
cEdStage PlayerStage()
{
    cEdStage stage = cStageHarness::SmallStage("player");
    cEdChara& player = stage.m_vChara[0];
    player.m_nFlight = 2;  // "ON (ブロックに当たる)"
    player.m_nGiant = 2;
    player.m_bFaceRight = 1;
    const int32_t ranges[PLAYER_HIT_COUNT][2] = {{20, 28}, {24, 22}, {16, 26}, {18, 18}, {12, 14}, {30, 30}};
    for (int32_t i = 0; i < PLAYER_HIT_COUNT; i++) {
        stage.m_anPlayerHit[i][0] = ranges[i][0];
        stage.m_anPlayerHit[i][1] = ranges[i][1];
    }
    for (int32_t i = 0; i < 4; i++) stage.m_anPlayerHitPos[i] = 0;
    for (int32_t i = 0; i < HIT_SHOW_COUNT; i++) {
        stage.m_anPlayerHitShow[i] = 2;
        stage.m_anPlayerHitColor[i] = i;
    }
    return stage;
}

std::vector<int32_t> Kinds(const cPlayer& p)
{
    std::vector<int32_t> v;
    for (const HITBOX& b : p.m_vHitBoxes) v.push_back(b.nKind);
    return v;
}

// nCounter: the frames drawn since the set-up (each draw steps every shown box's colour counter).
void ExpectFlyingAtScaleTwo(const cPlayer& p, int32_t nCounter)
{
    EXPECT_EQ(p.m_bNoGravity, 1);
    EXPECT_EQ(p.m_nBaseWidth, 24);
    EXPECT_EQ(p.m_nBaseHeight, 22);
    EXPECT_EQ(p.m_nWidth, 48);
    EXPECT_EQ(p.m_nHeight, 44);
    EXPECT_EQ(p.m_nPicOffsetX, 8);
    EXPECT_EQ(p.m_nPicOffsetY, 10);
    EXPECT_EQ(p.m_BodyHit.nWidth, 36);
    EXPECT_EQ(p.m_ItemHit.nWidth, 60);
    EXPECT_EQ(p.m_ShotHit.nHeight, 28);
    EXPECT_EQ(p.m_lpInput, &g_vPlayerInput[0]);
    EXPECT_EQ(p.m_nFacing, 1);
    EXPECT_EQ(p.m_bMayJump, 1);
    // Item 3600, box 2112, body 1296, shot 672.
    EXPECT_EQ(Kinds(p), (std::vector<int32_t>{HITBOX_ITEM, HITBOX_BLOCK, HITBOX_BODY, HITBOX_SHOT}));
    for (const HITBOX& b : p.m_vHitBoxes) {
        EXPECT_EQ(b.nMode, HITBOX_OUTLINE);
        EXPECT_EQ(b.nCounter, nCounter % 32);
    }
}

TEST(PlayerHarness, EveryAttemptSetsThePlayerUpFromTheStage)
{
    cStageHarness h;
    ASSERT_TRUE(h.Ready()) << h.Failure();
    ASSERT_EQ(h.SaveStage(PlayerStage(), kPlayerStage), 1);
    ASSERT_EQ(h.Start(kPlayerStage), 1);
    // Every frame before play (the fade-in, the start displays) draws the stage once.
    int32_t nFrames = 0;
    while (h.Scene() == nullptr || h.Scene()->m_nState != STAGE_PLAY) {
        ASSERT_LT(nFrames, 600);
        h.Step();
        nFrames++;
    }
    cStageScene& scene = *h.Scene();
    ASSERT_EQ(scene.m_vPlayers.Count(), 1);
    ExpectFlyingAtScaleTwo(scene.m_vPlayers[0], nFrames);

    // The last attempt landed the player, shrank it and left jump and block state behind.
    cPlayer& p = scene.m_vPlayers[0];
    p.m_Entry.m_nGiant = 1;
    p.ChangeMoveType(0, 1);
    p.m_bMayJump = 0;
    p.m_nBlockAction = BLOCK_ACTION_RIGHT;
    p.m_nBlockActionSteps = 40;
    p.m_lTouchedItems.push_back(3);
    for (HITBOX& b : p.m_vHitBoxes) b.nCounter = 17;
    ASSERT_EQ(p.m_bNoGravity, 0);

    scene.SetStage(1, 0);
    ASSERT_EQ(scene.m_vPlayers.Count(), 1);
    const cPlayer& q = scene.m_vPlayers[0];
    ExpectFlyingAtScaleTwo(q, 0);
    EXPECT_EQ(q.m_nBlockAction, BLOCK_ACTION_NONE);
    EXPECT_EQ(q.m_nBlockActionSteps, 0);
    EXPECT_TRUE(q.m_lTouchedItems.empty());
}

}  // namespace
