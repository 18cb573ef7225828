// Which characters act from the first logic step of a stage played as the Game plays it: the
// set-up's activity update sees the placed characters where the camera starts.
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

namespace {

const char kActivityStage[] = "data\\stg4\\Activity.stg4_420";

// A computer character on a cell with its action range ("範囲").
cEdChara CharaWithRange(int16_t x, int16_t y, int8_t nActRange)
{
    cEdChara c;
    c.m_strName = "enemy";
    c.m_nGraphic = 2;
    c.m_nControl = 1;
    c.m_nFlight = 2;
    c.m_nActRange = nActRange;
    c.m_nHeldItem = -1;  // carries nothing
    c.m_nX = x;
    c.m_nY = y;
    return c;
}

TEST(ActivityHarness, FarAwayOnlyACharacterOfTheWholeRangeActsFromTheFirstStep)
{
    cStageHarness h;
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = cStageHarness::SmallStage();
    stage.m_nWidth = 80;  // the camera starts at the left, near the player at column 2
    stage.m_vChara.push_back(CharaWithRange(60, 5, 3));  // "全範囲"
    stage.m_vChara.push_back(CharaWithRange(61, 5, 0));  // "画面内"
    stage.m_vChara.push_back(CharaWithRange(8, 5, 0));   // "画面内", in view
    ASSERT_EQ(h.SaveStage(stage, kActivityStage), 1);
    ASSERT_EQ(h.Start(kActivityStage), 1);
    h.Step();
    cStageScene* lpScene = h.Scene();
    ASSERT_NE(lpScene, nullptr);
    ASSERT_EQ(lpScene->m_lCharas.size(), 3u);
    int32_t nSeen = 0;
    for (const cChara& c : lpScene->m_lCharas) {
        const int32_t nColumn = static_cast<int32_t>(c.m_dX) / 32 - 10;
        SCOPED_TRACE(testing::Message() << "column " << nColumn);
        EXPECT_EQ(c.m_bActive, 1);
        if (nColumn == 60) {
            EXPECT_EQ(c.m_bOnScreen, 0);
            EXPECT_EQ(c.m_bActing, 1);
        } else if (nColumn == 61) {
            EXPECT_EQ(c.m_bOnScreen, 0);
            EXPECT_EQ(c.m_bActing, 0);
        } else {
            EXPECT_EQ(nColumn, 8);
            EXPECT_EQ(c.m_bOnScreen, 1);
            EXPECT_EQ(c.m_bActing, 1);
        }
        nSeen++;
    }
    EXPECT_EQ(nSeen, 3);
}

}  // namespace
