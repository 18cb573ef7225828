// The group hits in the stage played as the Game plays it: the set-up picks the logic steps in
// which shots meet characters from the stage's hit-test level and shot precision, and the play
// frame runs the group hits in every logic step.
#include "game/flow/trigger.h"
#include "game/stage/shot/shot.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/support/stage_build.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char kGroupHitsStage[] = "data\\stg4\\GroupHits.stg4_420";

// A computer character of group 3 on a cell, flying and carrying nothing.
cEdChara FlyingEnemy(int16_t x, int16_t y)
{
    cEdChara c = ComputerChara(x, y);
    c.m_nFlight = 2;
    c.m_nForce = 3;
    return c;
}

// Precision 2 at level 10 (N = 10): a shot lying on a character is felt in steps 1 and 6 of every
// frame; the character's own flows run in all ten.
TEST(GroupHitsHarness, ShotsMeetCharactersInTheStepsThePrecisionPicks)
{
    cStageHarness h;
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = cStageHarness::SmallStage();
    stage.m_nHitLevel = 10;
    stage.m_nShotPrecision = 2;
    stage.m_bNoDamageOffScreen = 0;
    stage.m_vChara.push_back(FlyingEnemy(8, 10));
    ASSERT_EQ(h.SaveStage(stage, kGroupHitsStage), 1);
    ASSERT_EQ(h.Start(kGroupHitsStage), 1);
    ASSERT_TRUE(h.RunToPlay());
    cStageScene* lpScene = h.Scene();
    ASSERT_NE(lpScene, nullptr);
    ASSERT_EQ(lpScene->m_lCharas.size(), 1u);
    const cChara& enemy = lpScene->m_lCharas.front();

    // A shot of another group without power, impact or item: felt, never used up.
    cShot shot;
    shot.m_nGroup = 5;
    shot.m_bIsShot = 1;
    shot.m_nLifeSteps = LIFE_FOREVER;
    shot.m_HitRect.Rect = enemy.m_ShotHit.Rect;
    // Standing still on the enemy, inside the map and through blocks: the shots move in the
    // play frame.
    shot.m_nWidth = shot.m_nHeight = 16;
    shot.m_dX = enemy.m_dX;
    shot.m_dY = enemy.m_dY;
    shot.m_dRight = shot.m_dX + 15;
    shot.m_dBottom = shot.m_dY + 15;
    shot.m_Params.m_bPassBlocks = 1;
    AddShot(shot);

    for (int32_t nFrame = 0; nFrame < 2; nFrame++) {
        SCOPED_TRACE(nFrame);
        h.triggers.clear();
        h.Step();
        ASSERT_EQ(h.Scene(), lpScene);
        std::vector<int32_t> felt, always;
        for (const HARNESSTRIGGER& t : h.triggers) {
            if (t.lpObject != &enemy) continue;
            if (t.nTrigger == TRIGGER_SHOT_HIT) felt.push_back(t.nSubStep);
            if (t.nTrigger == TRIGGER_ALWAYS) always.push_back(t.nSubStep);
        }
        EXPECT_EQ(felt, (std::vector<int32_t>{1, 6}));
        EXPECT_EQ(always.size(), 10u);
    }
    EXPECT_EQ(lpScene->m_lShots.size(), 1u);
}

}  // namespace
