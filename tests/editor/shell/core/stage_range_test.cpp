/*
 * Exercises the range held with the right mouse button in the stage view. A press and a move span
 * a rectangle and switch the pen mode to PEN_MODE_RANGE; the release copies the cells into the
 * brush and brings the former pen back. While the range is held, keys can turn its characters,
 * empty its cells or cut them into the brush. These actions work on the current layer, or on all
 * three with Shift, and the tests check the cells, the brush, the pen mode and the recorded undo
 * steps together.
 */
#include "tests/editor/shell/core/stage_tools_fixture.h"

namespace {

// The numbering gives each occupied cell a graphic that reveals its layer and position, so a test
// can compute what a brush or a stage cell must hold.
class RangeTest : public StageToolsTest {
protected:
    // Every cell of the stage occupied in all layers: block 100 + x + 20 y, character and item
    // 200 + ... and 300 + ...
    void FillLayers()
    {
        for (int32_t y = 0; y < m_stage.m_nHeight; y++) {
            for (int32_t x = 0; x < m_stage.m_nWidth; x++) {
                const int32_t n = m_stage.CellIndex(x, y);
                m_stage.m_vBlock[n] = Block(static_cast<int16_t>(100 + x + 20 * y));
                // On a 20 x 15 stage blocks run from 100 to 399, characters from 1000 to 1299 and
                // items from 2000 to 2299, so no number occurs in two layers. The factor 20 stays
                // fixed on smaller stages too.
                m_stage.m_vChara[n] = Chara(static_cast<int16_t>(1000 + x + 20 * y));
                m_stage.m_vItem[n] = Item(static_cast<int16_t>(2000 + x + 20 * y));
            }
        }
    }
    // A right drag from one cell to another, the button still held.
    void HoldRange(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        // No release is sent, so the range stays held and the range keys apply; a test that wants
        // the pick-up sends the release itself.
        Mouse(STAGE_RBUTTON_DOWN, x0, y0, STAGE_BUTTON_RIGHT);
        Mouse(STAGE_MOUSE_MOVE, x1, y1, STAGE_BUTTON_RIGHT);
    }
};

TEST_F(RangeTest, RightDragPicksUpTheRangeAsTheBrush)
{
    for (bool bShift : {false, true}) {
        SCOPED_TRACE(bShift ? "all layers" : "current layer");
        MakeStage(20, 15);
        FillLayers();
        m_state.m_nLayer = 1;
        // The line pen and the selected index 3 are set so that their change shows: the index must
        // drop to -1 when the range starts, and the pen must return at the release.
        m_state.SetPen(PEN_LINE);
        m_state.m_nSelIndex = 3;
        m_host.bShift = bShift;
        // From (6, 2) to (3, 4): 4 x 3 cells with (3, 2) at the top left.
        HoldRange(6, 2, 3, 4);
        EXPECT_EQ(m_state.m_nPenMode, PEN_MODE_RANGE);
        EXPECT_EQ(m_state.m_nSelIndex, -1);
        // The brush already has the size of the range during the drag, before any cell is copied.
        EXPECT_EQ(m_state.m_nBrushWidth, 4);
        EXPECT_EQ(m_state.m_nBrushHeight, 3);
        Mouse(STAGE_RBUTTON_UP, 3, 4);
        EXPECT_EQ(m_state.m_nPenMode, 1);  // the line pen again
        EXPECT_EQ(m_state.m_bDragging, 0);
        ASSERT_EQ(m_state.m_vBrushChara.Count(), 12);
        // The brush is stored row by row from the top-left cell, whichever corner the drag began
        // at. Index 5 is i = 1, j = 1, the cell (4, 3), with graphic 1000 + 4 + 60 = 1064.
        for (int32_t i = 0; i < 3; i++)
            for (int32_t j = 0; j < 4; j++)
                EXPECT_EQ(m_state.m_vBrushChara[j + i * 4].m_nGraphic, 1000 + (3 + j) + 20 * (2 + i));
        EXPECT_EQ(m_state.m_vBrushBlock.Count(), bShift ? 12 : 1);
        EXPECT_EQ(m_state.m_vBrushItem.Count(), bShift ? 12 : 1);
        if (bShift) {
            // Index 11 is the last brush cell, (6, 4), with 186; index 0 is (3, 2), with 2043 on
            // the item layer.
            EXPECT_EQ(m_state.m_vBrushBlock[11].m_nGraphic, 100 + 6 + 20 * 4);
            EXPECT_EQ(m_state.m_vBrushItem[0].m_nGraphic, 2000 + 3 + 20 * 2);
        }
        EXPECT_GT(m_host.nPaletteRedraws, 0);
        EXPECT_TRUE(m_host.vUndo.empty());  // a pick-up changes no cell
        EXPECT_FALSE(m_host.bWaitShown);
        // A fresh recorder keeps the redraws counted in this pass from satisfying the check in the
        // next.
        m_host = cToolRecorder();
    }
}

TEST_F(RangeTest, PickUpReachingPastTheStageGivesEmptyCellsThere)
{
    MakeStage(5, 4);
    FillLayers();
    Mouse(STAGE_RBUTTON_DOWN, 3, 2, STAGE_BUTTON_RIGHT);
    // Dragged out of the view: the clamped cell (19, 14) lies far past the stage.
    EXPECT_EQ(ContinueStageDrag(m_host, m_state, m_stage, VIEW, 700, 600, STAGE_BUTTON_RIGHT, 0, 0), 1);
    // From column 3 to the clamped column 19 makes 17 columns, and from row 2 to row 14 makes 13
    // rows. The brush keeps this full size although the stage ends at (4, 3).
    EXPECT_EQ(m_state.m_nBrushWidth, 17);
    EXPECT_EQ(ContinueStageDrag(m_host, m_state, m_stage, VIEW, 700, 600, 0, 0, STAGE_BUTTON_RIGHT), 0);
    ASSERT_EQ(m_state.m_vBrushBlock.Count(), 17 * 13);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nGraphic, 100 + 3 + 40);
    // Index 1 + 17 is the second cell of the second row, (4, 3), with 164. Index 2 would be (5,
    // 2), just past the right edge, so it is empty; four cells of the range lie inside the stage.
    EXPECT_EQ(m_state.m_vBrushBlock[1 + 17].m_nGraphic, 100 + 4 + 60);
    EXPECT_EQ(m_state.m_vBrushBlock[2].m_nGraphic, 0);
    EXPECT_EQ(Occupied(m_state.m_vBrushBlock), 2 * 2);
    EXPECT_TRUE(m_hooks.closes.empty());
}

TEST_F(RangeTest, ANewRightPressOutsideTheViewDropsTheRange)
{
    m_state.SetPen(PEN_RECT);
    m_state.m_nBrushWidth = 1;
    HoldRange(1, 1, 4, 4);
    // The button is reported both as held and as newly pressed, which ends the drag without a
    // pick-up. The pen and the 1 x 1 brush size from before the drag return, and the late release
    // below must not copy anything.
    EXPECT_EQ(ContinueStageDrag(m_host, m_state, m_stage, VIEW, -10, 50, STAGE_BUTTON_RIGHT, STAGE_BUTTON_RIGHT, 0), 0);
    EXPECT_EQ(m_state.m_nPenMode, 2);
    EXPECT_EQ(m_state.m_nBrushWidth, 1);
    EXPECT_EQ(m_state.m_nBrushHeight, 1);
    Mouse(STAGE_RBUTTON_UP, 4, 4);
    EXPECT_EQ(m_state.m_vBrushBlock.Count(), 1);
}

TEST_F(RangeTest, TurnTogglesFacingWhereTheDirectionIsNotInherited)
{
    const int32_t nOwn = m_stage.CellIndex(2, 2), nInherits = m_stage.CellIndex(3, 2), nRight = m_stage.CellIndex(2, 3);
    const int32_t nOutside = m_stage.CellIndex(5, 2);
    m_stage.m_vChara[nOwn] = Chara(1);
    m_stage.m_vChara[nInherits] = Chara(2);
    // Inherit flag 5 is the one that blocks the turn; flag 4, set on another character below, does
    // not.
    m_stage.m_vChara[nInherits].m_bbInherit[5] = 1;
    m_stage.m_vChara[nRight] = Chara(3);
    m_stage.m_vChara[nRight].m_bFaceRight = 1;
    m_stage.m_vChara[nRight].m_bbInherit[4] = 1;  // another group inherited: still turns
    m_stage.m_vChara[nOutside] = Chara(4);

    // On the block layer without Shift the characters stay.
    HoldRange(2, 2, 3, 3);
    EXPECT_EQ(OnStageRangeKey(m_host, m_state, m_stage, 'R'), 1);
    EXPECT_EQ(m_stage.m_vChara[nOwn].m_bFaceRight, 0);
    // The key still records a step for the current layer and marks the stage modified, although no
    // character turned.
    EXPECT_EQ(m_host.vUndo, std::vector<int32_t>{LAYER_FLAG_BLOCK});
    EXPECT_EQ(m_state.m_bStageModified, 1);

    for (bool bShift : {false, true}) {
        m_state.m_nLayer = bShift ? 2 : 1;
        m_host.bShift = bShift;
        EXPECT_EQ(OnStageRangeKey(m_host, m_state, m_stage, bShift ? 114 : 'R'), 1);
        // The first pass turns the characters from their own layer, the second turns them back
        // from the item layer with Shift. So nOwn goes 0, 1, 0 and nRight goes 1, 0, 1.
        const int8_t nTurned = bShift ? 0 : 1;
        EXPECT_EQ(m_stage.m_vChara[nOwn].m_bFaceRight, nTurned);
        EXPECT_EQ(m_stage.m_vChara[nRight].m_bFaceRight, 1 - nTurned);
        EXPECT_EQ(m_stage.m_vChara[nInherits].m_bFaceRight, 0);
        EXPECT_EQ(m_stage.m_vChara[nOutside].m_bFaceRight, 0);
    }
    // The recorder is not cleared in this test, so the list holds the steps of all three key
    // presses in order.
    EXPECT_EQ(m_host.vUndo, (std::vector<int32_t>{LAYER_FLAG_BLOCK, LAYER_FLAG_CHARA, LAYER_FLAG_ALL}));
    EXPECT_EQ(m_state.m_nPenMode, PEN_MODE_RANGE);  // the range is still held
}

TEST_F(RangeTest, DeleteEmptiesTheRangeAndKeepsIt)
{
    for (bool bShift : {false, true}) {
        SCOPED_TRACE(bShift ? "all layers" : "current layer");
        MakeStage(20, 15);
        FillLayers();
        m_state.m_nLayer = 2;
        m_host.bShift = bShift;
        HoldRange(4, 5, 2, 3);
        EXPECT_EQ(OnStageRangeKey(m_host, m_state, m_stage, 'Q'), 1);
        // The stage has 20 x 15 = 300 cells, and the range from (2, 3) to (4, 5) covers 9 of them.
        EXPECT_EQ(Occupied(m_stage.m_vItem), 300 - 9);
        EXPECT_EQ(Occupied(m_stage.m_vBlock), bShift ? 300 - 9 : 300);
        EXPECT_EQ(Occupied(m_stage.m_vChara), bShift ? 300 - 9 : 300);
        // Emptied cells are default cells.
        EXPECT_TRUE(m_stage.m_vItem[m_stage.CellIndex(3, 4)] == cEdItem());
        EXPECT_EQ(m_stage.m_vItem[m_stage.CellIndex(3, 4)].m_nParent, 0);
        // This cell and the next lie directly beside and below the range, so an edge that is off
        // by one would show.
        EXPECT_EQ(ItemAt(5, 4), 2000 + 5 + 80);
        EXPECT_EQ(ItemAt(3, 6), 2000 + 3 + 120);
        EXPECT_EQ(m_host.vUndo, std::vector<int32_t>{bShift ? LAYER_FLAG_ALL : LAYER_FLAG_ITEM});
        EXPECT_EQ(m_state.m_nPenMode, PEN_MODE_RANGE);
        EXPECT_EQ(m_state.m_bStageModified, 1);
        m_host = cToolRecorder();
    }
}

TEST_F(RangeTest, CutTakesTheRangeIntoTheBrushAndRestoresThePen)
{
    FillLayers();
    m_state.m_nLayer = 0;
    m_state.SetPen(PEN_FILL);
    HoldRange(10, 10, 11, 12);
    EXPECT_EQ(OnStageRangeKey(m_host, m_state, m_stage, 100), 1);  // numeric keypad 4
    // 3 is the fill pen set above. Unlike turning and deleting, a cut ends the range at once.
    EXPECT_EQ(m_state.m_nPenMode, 3);
    EXPECT_EQ(m_state.m_bDragging, 0);
    ASSERT_EQ(m_state.m_vBrushBlock.Count(), 6);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nGraphic, 100 + 10 + 200);
    // Index 5 is the last of the 2 x 3 cells, (11, 12): 100 + 11 + 240 = 351. The brush must be
    // filled before the cells are emptied.
    EXPECT_EQ(m_state.m_vBrushBlock[5].m_nGraphic, 100 + 11 + 240);
    EXPECT_EQ(m_state.m_nBrushWidth, 2);
    EXPECT_EQ(m_state.m_nBrushHeight, 3);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 300 - 6);
    EXPECT_EQ(BlockAt(10, 11), 0);
    EXPECT_EQ(Occupied(m_stage.m_vChara), 300);
    EXPECT_EQ(m_host.vUndo, std::vector<int32_t>{LAYER_FLAG_BLOCK});
    // The release that follows picks up nothing more (the emptied cells are not the brush).
    Mouse(STAGE_RBUTTON_UP, 11, 12);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nGraphic, 100 + 10 + 200);
    // No range held: the keys do nothing.
    for (int32_t nKey : {68, 81, 82, 100, 113, 114}) EXPECT_EQ(OnStageRangeKey(m_host, m_state, m_stage, nKey), 0);
    EXPECT_EQ(m_host.vUndo.size(), 1u);
    // Another key in range mode is not a range key.
    HoldRange(0, 0, 1, 1);
    EXPECT_EQ(OnStageRangeKey(m_host, m_state, m_stage, 'X'), 0);
}

}  // namespace
