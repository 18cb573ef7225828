// Undo steps when memory runs out: a push whose copy fails is cancelled and leaves the stacks
// usable, an undo never fails for memory; every allocation of the operation fails in turn.
#include "tests/editor/shell/core/stage_undo_fixture.h"
#include "tests/game/stage/alloc_fault.h"

#include <vector>

namespace {

using UndoAllocTest = UndoStageTest;

// Every cell of every layer occupied, so that a snapshot copies named entries everywhere.
void FillStage(cEdStage& stage)
{
    for (int32_t y = 0; y < stage.m_nHeight; y++) {
        for (int32_t x = 0; x < stage.m_nWidth; x++) {
            const int32_t n = stage.CellIndex(x, y);
            stage.m_vBlock[n] = UndoStageTest::PaletteCell<cEdBlock>(1 + (x + y) % 3);
            stage.m_vChara[n] = UndoStageTest::PaletteCell<cEdChara>(1 + x % 3);
            stage.m_vItem[n] = UndoStageTest::PaletteCell<cEdItem>(1 + y % 3);
        }
    }
}

TEST_F(UndoAllocTest, APushWhoseCopyFailsIsCancelled)
{
    for (int32_t nBefore : {1, 3}) {  // steps held before the push; 3 fills the stack
        SCOPED_TRACE(testing::Message() << nBefore << " steps before");
        int nFailures = 0;
        for (int64_t nFail = 1; nFail < 100000; nFail++) {
            ResetEntries(m_stage.m_vBlock, m_stage.m_nPitch * m_stage.m_nHeight);
            ResetEntries(m_stage.m_vChara, m_stage.m_nPitch * m_stage.m_nHeight);
            ResetEntries(m_stage.m_vItem, m_stage.m_nPitch * m_stage.m_nHeight);
            Arm(3);
            std::vector<LAYERS> states{Layers(m_stage)};
            for (int32_t i = 0; i < nBefore; i++) {
                PushUndo(m_state, UNDO_ALL, m_stage);
                if (i == 0)
                    FillStage(m_stage);
                else
                    m_stage.m_vItem[m_stage.CellIndex(i, 0)] = cEdItem();
                states.push_back(Layers(m_stage));
            }
            FailAllocation(nFail);
            PushUndo(m_state, UNDO_ALL, m_stage);
            const bool bFailed = AllocationFailed();
            FailAllocation(0);
            EXPECT_EQ(DifferentCells(m_stage, states.back()), 0);
            if (!bFailed) {
                EXPECT_EQ(m_state.m_nUndoSteps, std::min(nBefore + 1, 3));
                break;
            }
            nFailures++;
            // No step added; a full stack lost its oldest step, whose slot was being written.
            const int32_t nLeft = nBefore == 3 ? 2 : nBefore;
            ASSERT_EQ(m_state.m_nUndoSteps, nLeft) << "allocation " << nFail;
            for (int32_t i = 0; i < nLeft; i++) {
                ASSERT_EQ(m_state.Undo(m_stage), 1);
                ASSERT_EQ(DifferentCells(m_stage, states[states.size() - 2 - static_cast<size_t>(i)]), 0)
                    << "allocation " << nFail << ", undo " << i;
            }
            EXPECT_EQ(m_state.Undo(m_stage), 0);
        }
        EXPECT_GT(nFailures, 0);
    }
}

TEST_F(UndoAllocTest, AnUndoOrRedoNeverFailsForMemory)
{
    Arm(2);
    PushUndo(m_state, UNDO_ALL, m_stage);
    FillStage(m_stage);
    const LAYERS full = Layers(m_stage);
    // A changed palette: the redone cells take the new name, which needs memory.
    const std::string name = "a block name long enough to need storage of its own";
    g_EdCommonPalette.m_vBlock[1].m_strName = name;
    int nFailures = 0;
    for (int64_t nFail = 1; nFail < 1000; nFail++) {
        SCOPED_TRACE(testing::Message() << "allocation " << nFail);
        FailAllocation(nFail);
        const int nUndo = m_state.Undo(m_stage);
        const bool bUndoFailed = AllocationFailed();
        FailAllocation(0);
        ASSERT_EQ(nUndo, 1);
        ASSERT_EQ(m_stage.m_vBlock[m_stage.CellIndex(0, 0)].m_nGraphic, 0);
        FailAllocation(nFail);
        const int nRedo = m_state.Redo(m_stage);
        const bool bRedoFailed = AllocationFailed();
        FailAllocation(0);
        ASSERT_EQ(nRedo, 1);
        ASSERT_EQ(m_state.m_nUndoSteps, 1);
        ASSERT_EQ(m_state.m_nRedoSteps, 0);
        // The cells are back whether or not they could take the new name.
        for (int32_t y = 0; y < m_stage.m_nHeight; y++)
            for (int32_t x = 0; x < m_stage.m_nWidth; x++)
                ASSERT_EQ(m_stage.m_vBlock[m_stage.CellIndex(x, y)].m_nGraphic,
                          full.vBlock[m_stage.CellIndex(x, y)].m_nGraphic);
        if (bUndoFailed || bRedoFailed) {
            nFailures++;
            continue;
        }
        EXPECT_EQ(m_stage.m_vBlock[m_stage.CellIndex(0, 0)].m_strName, name);
        break;
    }
    EXPECT_GT(nFailures, 0);
}

}  // namespace
