// The Editor's working state: the initial values of a new record and what Reset puts back and
// what it leaves (undo snapshots, list clipboards, per-layer pens).
#include "model/editor/stage_edit_state.h"
#include "tests/model/record/record_fixture.h"

namespace {

using StageEditStateTest = RecordTest;

// Shared by both tests, so that a constructed record and a reset one are held to the same list.
// Members that Reset leaves alone must stay out of it, or the second test fails. ASSERT_EQ ends
// only this function; the calling test carries on.
void ExpectResetValues(const cStageEditState& s)
{
    EXPECT_EQ(s.m_strStagePath, "");
    EXPECT_EQ(s.m_bStageOpen, 0);
    EXPECT_EQ(s.m_bStageModified, 0);
    EXPECT_EQ(s.m_bPaletteModified, 0);
    EXPECT_EQ(s.m_bWorldMapModified, 0);
    EXPECT_EQ(s.m_nLayer, 0);
    EXPECT_EQ(s.m_nPrevLayer, 0);
    EXPECT_EQ(s.m_nPen, 0);
    EXPECT_EQ(s.m_nPenMode, 0);
    EXPECT_EQ(s.m_nRightClickMode, 0);
    EXPECT_EQ(s.m_nEditBlock, 0);
    EXPECT_EQ(s.m_nEditChara, 0);
    EXPECT_EQ(s.m_nEditItem, 0);
    EXPECT_EQ(s.m_lpBlockDataWnd, nullptr);
    EXPECT_EQ(s.m_lpCharaDataWnd, nullptr);
    EXPECT_EQ(s.m_lpItemDataWnd, nullptr);
    EXPECT_EQ(s.m_nSelSource, 0);
    EXPECT_EQ(s.m_nSelIndex, 0);
    EXPECT_EQ(s.m_nEntryEditMode, 0);
    EXPECT_EQ(s.m_nRangeStartX, -1);
    EXPECT_EQ(s.m_nRangeStartY, -1);
    EXPECT_EQ(s.m_bDragging, 0);
    EXPECT_EQ(s.m_nBrushWidth, 1);
    EXPECT_EQ(s.m_nBrushHeight, 1);
    EXPECT_FALSE(s.m_spClipBlock || s.m_spClipChara || s.m_spClipItem);
    EXPECT_EQ(s.m_bClipValid, 0);
    // The sizes are asserted first because the checks below index entry 0. One entry per list fits
    // the 1 by 1 brush above.
    ASSERT_EQ(s.m_vBrushBlock.size(), 1u);
    ASSERT_EQ(s.m_vBrushChara.size(), 1u);
    ASSERT_EQ(s.m_vBrushItem.size(), 1u);
    EXPECT_EQ(s.m_vBrushBlock[0].m_nBlockType, 1);  // a default entry, not a zeroed one
    EXPECT_EQ(s.m_vBrushChara[0].m_nHP, 10);
    EXPECT_EQ(s.m_vBrushItem[0].m_nZ, 6);
}

TEST_F(StageEditStateTest, NewStateHoldsTheInitialValues)
{
    cStageEditState s;
    ExpectResetValues(s);
    // The pens are checked here and not in the helper because Reset keeps them.
    for (const LayerPenRecord& pen : s.m_LayerPen) {
        EXPECT_EQ(pen.nX, 0);
        EXPECT_EQ(pen.nY, 0);
        EXPECT_EQ(pen.nWidth, 1);
        EXPECT_EQ(pen.nHeight, 1);
    }
    EXPECT_TRUE(s.m_vCondClip.empty() && s.m_vFlowClip.empty() && s.m_vCmdClip.empty() && s.m_vItemCmdClip.empty());
    EXPECT_TRUE(s.m_vUndoBlock.empty() && s.m_vRedoItem.empty() && s.m_vUndoFlags.empty());
    EXPECT_EQ(s.m_nUndoSteps, 0);
    EXPECT_EQ(s.m_nRedoSteps, 0);
    EXPECT_EQ(s.m_lpFlowPage, nullptr);
    EXPECT_EQ(s.m_lpAnimePage, nullptr);
    // Holds only if the global still has its initial values when this test starts.
    ExpectResetValues(g_StageEditState);
}

TEST_F(StageEditStateTest, ResetPutsBackTheStageAndToolStateOnly)
{
    cStageEditState s;
    // The values from here down to the clip flag differ from the initial ones, so a field set here
    // that Reset passed over would fail in ExpectResetValues.
    s.m_strStagePath = ".\\data\\stg4\\A.stg4_420";
    s.m_bStageOpen = s.m_bStageModified = s.m_bPaletteModified = s.m_bWorldMapModified = 1;
    s.m_nLayer = 2;
    s.m_nPrevLayer = 1;
    s.m_nPen = 4;
    s.m_nPenMode = 5;
    s.m_nRightClickMode = 1;
    s.m_nEditBlock = s.m_nEditChara = s.m_nEditItem = 7;
    // Any non-null address will do, since the test only compares the pointer with null afterwards.
    s.m_lpCharaDataWnd = reinterpret_cast<cCharaDataWnd*>(&s);
    s.m_nSelSource = 1;
    s.m_nSelIndex = -1;
    s.m_nEntryEditMode = 2;
    s.m_nRangeStartX = 3;
    s.m_nRangeStartY = 4;
    s.m_bDragging = 1;
    s.m_nBrushWidth = 3;
    s.m_nBrushHeight = 2;
    // Six entries for a brush of 3 by 2. Graphic 9 marks entry 0: a list merely cut down to one
    // entry would still hold it, a freshly built one holds 0.
    s.m_vBrushBlock.assign(6, cEdBlock());
    s.m_vBrushBlock[0].m_nGraphic = 9;
    s.m_spClipChara.reset(new cEdChara());
    s.m_bClipValid = 1;
    // Left as they are.
    s.m_vFlowClip.resize(2);
    s.m_vItemCmdClip.resize(1);
    s.m_LayerPen[1] = LayerPenRecord{5, 6, 2, 2};
    s.m_vUndoChara.resize(3);
    s.m_vUndoFlags.assign(3, 2);
    s.m_nUndoSteps = 2;
    // Absent from ExpectResetValues, as the 4 has to survive Reset.
    s.m_nRectWidth = 4;

    s.Reset();
    ExpectResetValues(s);
    EXPECT_EQ(s.m_vBrushBlock[0].m_nGraphic, 0);
    EXPECT_EQ(s.m_vFlowClip.size(), 2u);
    EXPECT_EQ(s.m_vItemCmdClip.size(), 1u);
    EXPECT_EQ(s.m_LayerPen[1].nX, 5);
    EXPECT_EQ(s.m_LayerPen[1].nWidth, 2);
    EXPECT_EQ(s.m_vUndoChara.size(), 3u);
    EXPECT_EQ(s.m_vUndoFlags.size(), 3u);
    EXPECT_EQ(s.m_nUndoSteps, 2);
    EXPECT_EQ(s.m_nRectWidth, 4);
}

}  // namespace
