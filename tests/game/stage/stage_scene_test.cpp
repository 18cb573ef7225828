// The stage scene's containers and state when it is made and deleted.
#include "game/stage/scene/stage_scene.h"

#include <gtest/gtest.h>

namespace {

TEST(StageScene, StartsEmptyWithItsGroupsAndVariables)
{
    cStageScene scene;
    EXPECT_EQ(scene.m_nState, -1);
    EXPECT_EQ(scene.m_bQuitRequested, 0);
    EXPECT_EQ(scene.m_lpRunningObject, nullptr);
    EXPECT_EQ(scene.m_lpFlowContext, nullptr);
    EXPECT_EQ(scene.m_lpRunningCommand, nullptr);
    EXPECT_TRUE(scene.m_vPlayers.empty());
    EXPECT_TRUE(scene.m_lCharas.empty());
    EXPECT_TRUE(scene.m_lItems.empty());
    EXPECT_TRUE(scene.m_lShots.empty());
    EXPECT_TRUE(scene.m_lMessages.empty());
    ASSERT_EQ(scene.m_vCharaGroups.Count(), 8);
    ASSERT_EQ(scene.m_vShotGroups.Count(), 8);
    for (int32_t g = 0; g < 8; g++) {
        EXPECT_TRUE(scene.m_vCharaGroups[g].empty());
        EXPECT_TRUE(scene.m_vShotGroups[g].empty());
    }
    // S0 .. S255: the Editor's S255 is a variable of its own.
    ASSERT_EQ(scene.m_vStageVars.Count(), 256);
    scene.m_vStageVars[255] = 7;
    EXPECT_EQ(scene.m_vStageVars[255], 7);
    EXPECT_EQ(scene.m_ScrollX.m_dPos, 0);
    EXPECT_EQ(scene.m_ScrollY.m_nExtent, 0);
    EXPECT_EQ(scene.m_ScreenColor.nPrevAlpha, 0);
    EXPECT_EQ(scene.m_Wait.m_nSpare, 0);
    EXPECT_EQ(scene.m_ScrEffect.nId, 0);
}

TEST(StageScene, DeletingTheSceneForgetsOnlyItself)
{
    cStageScene* lpScene = new cStageScene;
    g_lpStageScene = lpScene;
    EXPECT_EQ(StageScene(), lpScene);
    delete lpScene;
    EXPECT_EQ(g_lpStageScene, nullptr);

    // A stage scene made after another one was deleted leaves the newer one in place.
    cStageScene* lpOld = new cStageScene;
    cStageScene current;
    g_lpStageScene = &current;
    delete lpOld;
    EXPECT_EQ(g_lpStageScene, &current);
    g_lpStageScene = nullptr;
}

}  // namespace
