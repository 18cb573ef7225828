// The walk that turns on a stage played as the Game plays it: the default project's enemy between
// two walls turns at each of them, and on a raised platform it turns back at both ledges, also
// with its facing fixed. Its flow is started here whenever it is idle, as its "always" trigger
// does.
#include "game/flow/trigger.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/support/stage_build.h"
#include "tools/factory/factory_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const char kStage[] = "data\\stg4\\Turn.stg4_420";

enum { WIDTH = 20, HEIGHT = 15, FLOOR = HEIGHT - 1, BORDER = 10 };

struct WALK {
    double dMinX = 1e9;    // the box's left edge, stage dots
    double dMaxRight = -1e9;
    double dMinY = 1e9;
    double dMaxY = -1e9;
    int32_t nTurns = 0;    // facing changes
};

class TurnHarness : public ::testing::Test {
protected:
    // The small stage with a floor along the bottom row, the extra blocks and the factory's slime
    // on a cell; started and run to play.
    cChara* Play(const std::vector<cEdBlock>& extra, int16_t nX, int16_t nY, int8_t bFixDir)
    {
        cEdPalette palette;
        BuildFactoryPalette(palette);
        cEdStage stage = cStageHarness::SmallStage();
        stage.m_nWidth = WIDTH;
        stage.m_nHeight = HEIGHT;
        ClearEntries(stage.m_vBlock);
        for (int16_t x = 0; x < WIDTH; x++) stage.m_vBlock.push_back(SolidBlock(x, FLOOR));
        for (const cEdBlock& b : extra) stage.m_vBlock.push_back(b);
        cEdChara slime = palette.m_vChara[FCHARA_SLIME];
        slime.m_nX = nX;
        slime.m_nY = nY;
        slime.m_bFixDir = bFixDir;
        slime.m_nBodyPower = 0;  // the player is not the subject here
        stage.m_vChara.push_back(slime);
        if (h.SaveStage(stage, kStage) != 1 || h.Start(kStage) != 1) return nullptr;
        h.Step();
        if (!h.Scene() || h.Scene()->m_lCharas.size() != 1) return nullptr;
        return &h.Scene()->m_lCharas.front();
    }

    // Frames of play with the slime's flow started whenever it is idle; where it went.
    WALK Walk(cChara& c, int32_t nFrames)
    {
        WALK w;
        int32_t nFacing = c.m_nFacing;
        for (int32_t i = 0; i < nFrames; i++) {
            if (!c.m_vFlows[0].m_bActive) {
                cStageScene* lpScene = h.Scene();
                lpScene->m_lpRunningObject = &c;
                c.m_vFlows[0].Start();
                lpScene->m_lpRunningObject = nullptr;
            }
            h.Step();
            w.dMinX = std::min(w.dMinX, c.m_dX);
            w.dMaxRight = std::max(w.dMaxRight, c.m_dRight);
            w.dMinY = std::min(w.dMinY, c.m_dY);
            w.dMaxY = std::max(w.dMaxY, c.m_dY);
            if (c.m_nFacing != nFacing) w.nTurns++;
            nFacing = c.m_nFacing;
        }
        return w;
    }

    cStageHarness h;
};

TEST_F(TurnHarness, TheDefaultEnemyTurnsAtEachWall)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    for (int8_t bFixDir : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "fixed facing " << int(bFixDir));
        // Walls two cells high at columns 5 and 14.
        cChara* lpSlime = Play({SolidBlock(5, FLOOR - 1), SolidBlock(5, FLOOR - 2), SolidBlock(14, FLOOR - 1),
                                SolidBlock(14, FLOOR - 2)},
                               9, FLOOR - 1, bFixDir);
        ASSERT_NE(lpSlime, nullptr);
        cChara& c = *lpSlime;
        Walk(c, 30);  // lands on the floor
        const WALK w = Walk(c, 1500);
        const double dLeftWall = (5 + 1 + BORDER) * 32;
        const double dRightWall = (14 + BORDER) * 32;
        EXPECT_GE(w.dMinX, dLeftWall);
        EXPECT_LT(w.dMaxRight, dRightWall);
        EXPECT_LT(w.dMinX, dLeftWall + 4) << "it reached the left wall";
        EXPECT_GT(w.dMaxRight, dRightWall - 5) << "it reached the right wall";
        if (!bFixDir) {
            EXPECT_GE(w.nTurns, 3) << "it turned at each wall, more than once";
        }
        EXPECT_LT(w.dMaxY - w.dMinY, 1.0) << "on the floor all the time (only the step's gravity before landing)";
    }
}

TEST_F(TurnHarness, TheEnemyTurnsBackAtLedges)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    for (int8_t bFixDir : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "fixed facing " << int(bFixDir));
        // A platform of columns 6..11 on row 10, the slime on it.
        std::vector<cEdBlock> platform;
        for (int16_t x = 6; x <= 11; x++) platform.push_back(SolidBlock(x, 10));
        cChara* lpSlime = Play(platform, 8, 9, bFixDir);
        ASSERT_NE(lpSlime, nullptr);
        cChara& c = *lpSlime;
        Walk(c, 30);
        const WALK w = Walk(c, 1500);
        EXPECT_LT(w.dMaxY - w.dMinY, 1.0) << "it never fell off";
        EXPECT_LT(w.dMaxY, (10 + BORDER) * 32) << "it stays on the platform";
        EXPECT_LT(w.dMinX, (6 + BORDER) * 32 + 8) << "it went to the left ledge";
        EXPECT_GT(w.dMaxRight, (12 + BORDER) * 32 - 8) << "and to the right one";
        if (!bFixDir) {
            EXPECT_GE(w.nTurns, 3);
        }
    }
}

}  // namespace
