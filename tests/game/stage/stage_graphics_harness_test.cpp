// The stage's own pictures in a stage started as the Game starts one: the scene's first frame
// builds the shot cell sheets and loads the database's character bitmaps, sword types and effects
// of the project, and the set-up of an attempt builds player 1's sight mask when the player's
// entry has a sight.
#include "game/media/blit.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "model/database/database.h"
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char kGraphicsStage[] = "data\\stg4\\Graphics.stg4_420";

// The small stage with player 1's sight, started and set up (its first frame).
void Play(cStageHarness& h, int8_t nSight, int8_t nRange)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = cStageHarness::SmallStage();
    stage.m_vChara[0].m_nSight = nSight;
    stage.m_vChara[0].m_nSightRange = nRange;
    ASSERT_EQ(h.SaveStage(stage, kGraphicsStage), 1);
    ASSERT_EQ(h.Start(kGraphicsStage), 1);
    h.Step();
    ASSERT_NE(h.Scene(), nullptr);
}

TEST(StageGraphicsHarness, TheFirstFrameLoadsTheProjectsPictures)
{
    cStageHarness h;
    ASSERT_NO_FATAL_FAILURE(Play(h, 0, 0));
    const int32_t nBmps = g_EdDatabase.m_vBmp_CharaExc.Count();
    const int32_t nEffects = g_EdDatabase.m_vEffect.Count();
    EXPECT_EQ(g_vCharaBmpSurfaces.Count(), 4 * std::max(0, nBmps - 1));
    EXPECT_EQ(g_vSwordSurfaces.Count(), 4 * g_EdDatabase.m_vSwordType.Count());
    EXPECT_EQ(g_vEffectSurfaces.Count(), 2 * std::max(0, nEffects - 1));
    int32_t nTiles[2] = {0, 0};
    for (const DDNULLCALL& c : h.Draws())
        if (c.function == "DDBltFast" && (c.lpDest == &g_StdSurfaces[STD_SHOT_CELL_SHEET] ||
                                          c.lpDest == &g_StdSurfaces[STD_SHOT_CELL_SHEET + 1]))
            nTiles[c.lpDest - &g_StdSurfaces[STD_SHOT_CELL_SHEET]]++;
    EXPECT_EQ(nTiles[0], 240);
    EXPECT_EQ(nTiles[1], 240);
    EXPECT_TRUE(h.hooks.closes.empty());
}

// The mask keeps the size of its table row without a sight; a square sight of 4 blocks makes it
// 1408 x 1088, and a retry builds it again.
TEST(StageGraphicsHarness, TheSetUpBuildsTheSightMask)
{
    struct CASE {
        int8_t nSight;
        int32_t nWidth, nHeight;
    };
    for (const CASE& c : {CASE{0, 640, 480}, CASE{3, 1408, 1088}, CASE{1, 1408, 1088}}) {
        SCOPED_TRACE(testing::Message() << "sight " << int{c.nSight});
        cStageHarness h;
        ASSERT_NO_FATAL_FAILURE(Play(h, c.nSight, 4));
        EXPECT_EQ(g_StdSurfaces[STD_SIGHT_MASK].nWidth, c.nWidth);
        EXPECT_EQ(g_StdSurfaces[STD_SIGHT_MASK].nHeight, c.nHeight);
        DDReleaseSurface(&g_StdSurfaces[STD_SIGHT_MASK]);
        h.Scene()->SetStage(1, 0);
        EXPECT_EQ(DDHasSurface(&g_StdSurfaces[STD_SIGHT_MASK]), c.nSight != 0);
    }
}

}  // namespace
