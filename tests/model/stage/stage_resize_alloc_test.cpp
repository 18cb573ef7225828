// A resize that memory cannot hold: whichever allocation fails, the stage keeps its size and
// every placed entry, and reports the failure.
#include "tests/game/stage/alloc_fault.h"
#include "tests/model/stage/stage_fixture.h"

namespace {

using StageResizeAllocTest = StageTest;

TEST_F(StageResizeAllocTest, AFailedAllocationKeepsTheStage)
{
    // Growing on the left and the top, shrinking so that the player must be rescued.
    struct CASE {
        int32_t nWidth, nHeight, nDirX, nDirY;
    } cases[] = {{7, 5, 1, 1}, {3, 2, 1, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight);
        int nFailures = 0;
        for (int64_t nFail = 1; nFail < 100000; nFail++) {
            cEdStage stage;
            ASSERT_EQ(stage.SetSize(5, 4, 0, 0), 1);
            MarkCells(stage);
            stage.m_vChara[stage.CellIndex(1, 1)] = Player();
            const cEdStage before = stage;
            FailAllocation(nFail);
            const int nResult = stage.SetSize(c.nWidth, c.nHeight, c.nDirX, c.nDirY);
            const bool bFailed = AllocationFailed();
            FailAllocation(0);
            if (!bFailed) {
                EXPECT_EQ(nResult, 1);
                EXPECT_EQ(stage.m_nWidth, c.nWidth);
                break;
            }
            nFailures++;
            EXPECT_EQ(nResult, 0) << "allocation " << nFail;
            EXPECT_EQ(stage.m_nWidth, 5);
            EXPECT_EQ(stage.m_nHeight, 4);
            EXPECT_EQ(stage.m_nPitch, 8);
            EXPECT_TRUE(stage.m_vBlock == before.m_vBlock) << "allocation " << nFail;
            EXPECT_TRUE(stage.m_vChara == before.m_vChara) << "allocation " << nFail;
            EXPECT_TRUE(stage.m_vItem == before.m_vItem) << "allocation " << nFail;
        }
        EXPECT_GT(nFailures, 0);
    }
}

}  // namespace
