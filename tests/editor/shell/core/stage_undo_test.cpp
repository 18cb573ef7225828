#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "tests/support/test_support.h"

namespace {

enum : uint64_t { CELL_BYTES = 459 + 1361 + 453 };

TEST(UndoSnapshotSize, IsThePitchTimesTheHeightTimesTheCellEstimate)
{
    EXPECT_EQ(UndoSnapshotSize(1, 1), CELL_BYTES);
    EXPECT_EQ(UndoSnapshotSize(256, 64), 37240832u);
    EXPECT_EQ(UndoSnapshotSize(20, 15), 32u * 15u * CELL_BYTES);
    // The pitch, not the width: every width from 257 to 512 takes a 512 row.
    EXPECT_EQ(UndoSnapshotSize(257, 10), UndoSnapshotSize(512, 10));
    EXPECT_EQ(UndoSnapshotSize(511, 10), UndoSnapshotSize(512, 10));
    EXPECT_LT(UndoSnapshotSize(256, 10), UndoSnapshotSize(257, 10));
    EXPECT_EQ(UndoSnapshotSize(512, 512), 595853312u);
}

TEST(UndoCountForMemory, LowersTheCountToWhatTheFreeMemoryHolds)
{
    const uint64_t s = UndoSnapshotSize(20, 15);
    const uint64_t big = UndoSnapshotSize(512, 512);
    struct {
        int32_t nCount;
        uint64_t nSnapshot;
        uint64_t nFree;
        int32_t nExpected;
    } const cases[] = {
        {3, s, UINT64_MAX / 4, 3},
        {3, s, s + 2 * s * 3, 3},        // exactly enough
        {3, s, s + 2 * s * 3 - 1, 2},    // one byte short: (free - S) / (2 S)
        {3, s, s + 2 * s, 1},
        {3, s, s + 2 * s - 1, 0},
        {3, s, s, 0},
        {3, s, s - 1, 0},                // below one snapshot
        {3, s, 0, 0},
        {0, s, UINT64_MAX / 4, 0},
        // 512 x 512 and nine steps: S + 18 S is beyond 32 bits.
        {9, big, 19 * big, 9},
        {9, big, 19 * big - 1, 8},
        {9, big, 5ull << 30, 4},
        {9, big, big - 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nCount << " steps of " << c.nSnapshot << " with " << c.nFree);
        EXPECT_EQ(UndoCountForMemory(c.nCount, c.nSnapshot, c.nFree), c.nExpected);
    }
}

class SetupUndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_pfnFreeMemory;
        s_nFree = UINT64_MAX / 4;
        g_pfnFreeMemory = [] { return s_nFree; };
    }
    void TearDown() override
    {
        g_pfnFreeMemory = m_saved;
        g_StageEditState.ClearUndo();
        s_nUndoLimit = 0;
    }
    // The undo storage names n slots per layer and stack, none holding a cell yet (a slot takes
    // its layers with its first step), both flag vectors n zeros, no step.
    static void ExpectArmed(const cStageEditState& state, size_t n)
    {
        EXPECT_EQ(state.m_vUndoBlock.size(), n);
        EXPECT_EQ(state.m_vUndoChara.size(), n);
        EXPECT_EQ(state.m_vUndoItem.size(), n);
        EXPECT_EQ(state.m_vRedoBlock.size(), n);
        EXPECT_EQ(state.m_vRedoChara.size(), n);
        EXPECT_EQ(state.m_vRedoItem.size(), n);
        EXPECT_EQ(state.m_vUndoFlags, std::vector<int32_t>(n, 0));
        EXPECT_EQ(state.m_vRedoFlags, std::vector<int32_t>(n, 0));
        EXPECT_EQ(UndoStorageBytes(state), 0u);
        EXPECT_EQ(state.m_nUndoSteps, 0);
        EXPECT_EQ(state.m_nRedoSteps, 0);
    }

    static uint64_t s_nFree;
    uint64_t (*m_saved)() = nullptr;
    cStageEditState m_state;
};
uint64_t SetupUndoTest::s_nFree = 0;

TEST_F(SetupUndoTest, ArmsTheStepsForTheStageSizeAndClearsWhatWasThere)
{
    s_nUndoLimit = 3;
    m_state.m_nUndoSteps = 2;
    m_state.m_nRedoSteps = 1;
    m_state.SetupUndo(3, 20, 15);
    ExpectArmed(m_state, 3);
    EXPECT_EQ(s_nUndoLimit, 3);

    m_state.SetupUndo(2, 257, 2);
    ExpectArmed(m_state, 2);

    m_state.ClearUndo();
    ExpectArmed(m_state, 0);
    EXPECT_EQ(m_state.m_vUndoBlock.capacity(), 0u);  // no storage left
}

TEST_F(SetupUndoTest, NoCountOrNoSizeLeavesNoUndo)
{
    m_state.SetupUndo(2, 20, 15);
    for (int32_t nCount : {0, -1}) {
        m_state.SetupUndo(nCount, 20, 15);
        ExpectArmed(m_state, 0);
    }
    m_state.SetupUndo(2, 0, 15);
    ExpectArmed(m_state, 0);
}

TEST_F(SetupUndoTest, ShortMemoryLowersTheCountAndTheSetting)
{
    cHookRecorder hooks;
    const uint64_t s = UndoSnapshotSize(20, 15);
    s_nUndoLimit = 5;
    s_nFree = s + 2 * s * 5 - 1;
    m_state.SetupUndo(5, 20, 15);
    ExpectArmed(m_state, 4);
    EXPECT_EQ(s_nUndoLimit, 4);

    s_nUndoLimit = 5;
    s_nFree = s - 1;
    m_state.SetupUndo(5, 20, 15);
    ExpectArmed(m_state, 0);
    EXPECT_EQ(s_nUndoLimit, 0);
    // The report goes through the debug box, which the Editor never shows.
    EXPECT_TRUE(hooks.boxes.empty());
}

TEST_F(SetupUndoTest, TheLargestStageWithNineStepsIsWeighedWithoutOverflow)
{
    // 19 S is about 11 GB: a 32-bit product would wrap and allow all nine steps.
    s_nUndoLimit = 9;
    s_nFree = UndoSnapshotSize(512, 512) - 1;
    m_state.SetupUndo(9, 512, 512);
    ExpectArmed(m_state, 0);
    EXPECT_EQ(s_nUndoLimit, 0);
}

}  // namespace
