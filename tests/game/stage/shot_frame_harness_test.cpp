// Shots in the play frame of a stage played headless: they move in every logic step, at the same
// speed per drawn frame whatever N, and a shot at the map's edge leaves within the frame.
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

namespace {

const char kStage[] = "data\\stg4\\Shots.stg4_420";

cShot ShotOf(cStageScene& scene, double x, double y, double vx)
{
    cEdShot p;
    p.m_bUserFaction = 0;
    p.m_nFaction = 1;
    p.m_nScale = 1;
    p.m_nSpeed = 20;
    SPAWNPARAMS sp;
    sp.nX = static_cast<int32_t>(x);
    sp.nY = static_cast<int32_t>(y);
    sp.dVx = vx;
    sp.dSpeed = vx < 0 ? -vx : vx;
    cShot s;
    s.Init(scene.m_nNextShotId++, scene.m_vPlayers[0], 11, p, sp);
    return s;
}

TEST(ShotFrameHarness, ShotsMoveThroughTheDrawnFramesAndLeaveAtTheEdge)
{
    for (int32_t nLevel : {1, 4}) {
        SCOPED_TRACE(nLevel);
        cStageHarness h;
        ASSERT_TRUE(h.Ready()) << h.Failure();
        cEdStage stage = cStageHarness::SmallStage();
        stage.m_nHitLevel = nLevel;
        ASSERT_EQ(h.SaveStage(stage, kStage), 1);
        ASSERT_EQ(h.Start(kStage), 1);
        ASSERT_TRUE(h.RunToPlay());
        cStageScene* lpScene = h.Scene();
        ASSERT_NE(lpScene, nullptr);
        ASSERT_EQ(g_PlayStage.m_nSubSteps, nLevel);
        const cPlayer& player = lpScene->m_vPlayers[0];
        const double x0 = static_cast<int32_t>(player.m_dX) + 64;
        const double y0 = static_cast<int32_t>(player.m_dY) - 64;
        cShot* lpShot = AddShot(ShotOf(*lpScene, x0, y0, 2));
        AddShot(ShotOf(*lpScene, 0, y0, 0));  // at the map's left edge
        h.Step();
        ASSERT_EQ(h.Scene(), lpScene);
        ASSERT_EQ(lpScene->m_lShots.size(), 1u);
        EXPECT_EQ(&lpScene->m_lShots.front(), lpShot);
        EXPECT_DOUBLE_EQ(lpShot->m_dX, x0 + 2);
        h.Step();
        EXPECT_DOUBLE_EQ(lpShot->m_dX, x0 + 4);
        EXPECT_DOUBLE_EQ(lpShot->m_dY, y0);
        EXPECT_EQ(lpScene->m_vShotGroups[1].size(), 1u);
    }
}

}  // namespace
