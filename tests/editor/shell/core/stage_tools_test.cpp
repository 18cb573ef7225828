/*
 * Checks the stage tools' handling of pens, layers, cursor cells, mouse events and the opening of
 * entries. Apart from the pen test, which needs only a bare state, the tests start from the
 * fixture's open, empty 20 x 15 stage. They send mouse events or call a function directly, then
 * compare the edit state, the stage layers and the requests noted by the recording host. State
 * carries over from step to step within a test, so the steps depend on their order.
 */
#include "tests/editor/shell/core/stage_tools_fixture.h"

namespace {

using ToolsTest = StageToolsTest;

// Each pen is set from range mode, so even pen 0, whose mode is 0, has to overwrite the mode to
// pass.
TEST(StageEditStatePen, PenSetsItsDragClass)
{
    cStageEditState state;
    // Indexed by pen; the last two pens share mode 3.
    const int32_t anMode[] = {0, 1, 2, 3, 3};
    for (int32_t nPen = 0; nPen < 5; nPen++) {
        state.m_nPenMode = PEN_MODE_RANGE;
        state.SetPen(nPen);
        EXPECT_EQ(state.m_nPen, nPen);
        EXPECT_EQ(state.m_nPenMode, anMode[nPen]);
    }
    state.SetPen(7);  // no such pen: the normal one
    EXPECT_EQ(state.m_nPen, 0);
    EXPECT_EQ(state.m_nPenMode, 0);
}

// Walks the layers 0, 1, 2, 0, 1 and 1 again, giving layers 0 and 1 different selections so that a
// mixed-up record would show.
TEST_F(ToolsTest, LayerChangesKeepEachLayersSelectionAndBrushSize)
{
    m_state.m_nSelIndex = 4;
    m_state.m_nSelSource = 1;
    m_state.m_nBrushWidth = 1;
    m_state.SetPen(PEN_RECT);
    m_state.m_nPenMode = PEN_MODE_RANGE;
    m_state.m_spClipBlock.reset(new cEdBlock());
    m_state.m_bClipValid = 1;

    m_state.SetLayer(1, m_host);
    EXPECT_EQ(m_state.m_nLayer, 1);
    EXPECT_EQ(m_state.m_nPrevLayer, 1);
    EXPECT_EQ(m_state.m_nPenMode, 2);  // the pen set again: range mode left
    EXPECT_EQ(m_state.m_bClipValid, 0);
    EXPECT_FALSE(m_state.m_spClipBlock);
    EXPECT_EQ(m_host.nLayerApplied, 1);
    // Leaving layer 0 stored its selection: nX takes the index, nY the source.
    EXPECT_EQ(m_state.m_LayerPen[0].nX, 4);
    EXPECT_EQ(m_state.m_LayerPen[0].nY, 1);
    EXPECT_EQ(m_state.m_nSelIndex, 0);  // the character layer's record from the start
    m_state.m_nSelIndex = 9;

    // Changing the layer for an edit leaves m_nPrevLayer alone, so it still names layer 1, while
    // SetLayer and NextLayer move both.
    m_state.SetLayerForEdit(2, m_host);
    EXPECT_EQ(m_state.m_nLayer, 2);
    EXPECT_EQ(m_state.m_nPrevLayer, 1);
    // Wraps from the last layer to the first and brings back the selection 4 and source 1 stored
    // there.
    m_state.NextLayer(m_host);
    EXPECT_EQ(m_state.m_nLayer, 0);
    EXPECT_EQ(m_state.m_nPrevLayer, 0);
    EXPECT_EQ(m_state.m_nSelIndex, 4);
    EXPECT_EQ(m_state.m_nSelSource, 1);
    m_state.NextLayer(m_host);
    EXPECT_EQ(m_state.m_nLayer, 1);
    EXPECT_EQ(m_state.m_nSelIndex, 9);
    // The same layer again keeps the selection as it is.
    m_state.m_nSelIndex = 3;
    // Layer 1 was last stored with 9; reading that record again here would overwrite the 3.
    m_state.SetLayer(1, m_host);
    EXPECT_EQ(m_state.m_nSelIndex, 3);
    // Five layer calls were made, and the one that named the current layer is counted too.
    EXPECT_EQ(m_host.nLayerApplied, 5);
}

// Both the entry and its valid flag must go, so that neither is left without the other.
TEST_F(ToolsTest, RightClickModeEmptiesTheClipboard)
{
    m_state.m_spClipItem.reset(new cEdItem());
    m_state.m_bClipValid = 1;
    m_state.SetRightClickMode(2);
    EXPECT_EQ(m_state.m_nRightClickMode, 2);
    EXPECT_EQ(m_state.m_bClipValid, 0);
    EXPECT_FALSE(m_state.m_spClipItem);
}

// Cells are 32 pixels wide. With scroll (5, 3), the point (100, 40) is view cell (3, 1), which
// gives stage cell (8, 4) and the view position (96, 32). A point outside the view is first
// clamped to its edge: x = 2000 becomes view column 19, and with scroll 15 column 34, which is
// accepted although the stage has 30 columns.
TEST_F(ToolsTest, CellFromPointConvertsInsideTheStageAndClampsOutsideTheView)
{
    MakeStage(30, 20);
    struct {
        STAGEVIEW view;
        int32_t x, y;
        int nSet;
        int32_t cx, cy, vx, vy;
    } const cases[] = {
        {{640, 480, 0, 0}, 0, 0, 1, 0, 0, 0, 0},
        {{640, 480, 0, 0}, 31, 63, 1, 0, 1, 0, 32},
        {{640, 480, 5, 3}, 100, 40, 1, 8, 4, 96, 32},
        {{640, 480, 15, 0}, 639, 10, 0, -1, -1, 0, 0},     // column 34: past the stage, unchanged
        {{640, 480, 10, 10}, 320, 320, 0, -1, -1, 0, 0},   // row 20: past the stage
        {{640, 480, 10, 5}, 639, 479, 1, 29, 19, 608, 448},
        {{640, 480, 2, 1}, -50, -3, 1, 2, 1, 0, 0},        // outside: clamped to the view
        {{640, 480, 15, 10}, 2000, 100, 1, 34, 13, 608, 96},  // outside: no stage check
        {{384, 160, 0, 0}, 400, 170, 1, 11, 4, 352, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " scrolled " << c.view.nScrollX << "," << c.view.nScrollY);
        // A cursor of -1 cannot come from a conversion here, so it shows that a refused point left
        // the state untouched.
        m_state.m_nCursorX = m_state.m_nCursorY = -1;
        m_state.m_nCursorViewX = m_state.m_nCursorViewY = 0;
        EXPECT_EQ(CellFromPoint(m_state, m_stage, c.view, c.x, c.y), c.nSet);
        EXPECT_EQ(m_state.m_nCursorX, c.cx);
        EXPECT_EQ(m_state.m_nCursorY, c.cy);
        EXPECT_EQ(m_state.m_nCursorViewX, c.vx);
        EXPECT_EQ(m_state.m_nCursorViewY, c.vy);
    }
}

// Without an open stage even the focus request and the modified mark are left out.
TEST_F(ToolsTest, MouseDoesNothingWithoutAnOpenStage)
{
    m_state.m_bStageOpen = 0;
    Mouse(STAGE_LBUTTON_DOWN, 3, 3, STAGE_BUTTON_LEFT);
    Mouse(STAGE_RBUTTON_DOWN, 3, 3, STAGE_BUTTON_RIGHT);
    EXPECT_EQ(m_state.m_bStageModified, 0);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 0);
    EXPECT_EQ(m_state.m_nPenMode, 0);
    EXPECT_EQ(m_host.nFocus, 0);
}

TEST_F(ToolsTest, MouseRoutesPressesToThePenOutsideRangeModeOnly)
{
    // A visible graphic in the brush makes any stroke that slips through range mode leave an
    // occupied cell.
    m_state.m_vBrushBlock.assign(1, Block(3));
    // A left press marks the stage modified whatever the pen does, and focuses the editor.
    m_state.SetPen(PEN_EDIT);
    Mouse(STAGE_LBUTTON_DOWN, 1, 1, STAGE_BUTTON_LEFT);
    EXPECT_EQ(m_state.m_bStageModified, 1);
    EXPECT_EQ(m_host.nFocus, 1);
    EXPECT_TRUE(m_host.vOpened.empty());  // an empty cell opens nothing
    // Range mode: the pen gets nothing.
    m_state.SetPen(PEN_NORMAL);
    Mouse(STAGE_RBUTTON_DOWN, 4, 4, STAGE_BUTTON_RIGHT);
    EXPECT_EQ(m_state.m_nPenMode, PEN_MODE_RANGE);
    EXPECT_EQ(m_host.nFocus, 2);
    Mouse(STAGE_LBUTTON_DOWN, 2, 2, STAGE_BUTTON_LEFT | STAGE_BUTTON_RIGHT);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 0);
    // Releasing the right button ends range mode and replaces the brush with the single cell
    // picked up at (4, 4).
    Mouse(STAGE_RBUTTON_UP, 4, 4);
    Mouse(STAGE_LBUTTON_DOWN, 2, 2, STAGE_BUTTON_LEFT);
    EXPECT_EQ(BlockAt(2, 2), 0);  // the brush is now the picked-up empty cell
    // Four presses and one release have been sent by now, against four focus requests.
    EXPECT_EQ(m_host.nFocus, 4);
    // Events outside the mouse range are not the tools'.
    Mouse(0x207, 2, 2, 0);
    Mouse(0x1FF, 2, 2, 0);
    EXPECT_EQ(m_host.nFocus, 4);
}

// The current layer is 0 but only the item layer is occupied at the cell, so opening the entry
// also switches the layer.
TEST_F(ToolsTest, RightDoubleClickOpensTheEntryUnderTheCursor)
{
    m_stage.m_vItem[m_stage.CellIndex(6, 2)] = Item(5);
    Mouse(STAGE_RBUTTON_DBLCLK, 6, 2, STAGE_BUTTON_RIGHT);
    ASSERT_EQ(m_host.vOpened.size(), 1u);
    EXPECT_EQ(m_host.vOpened[0], std::make_pair(2, m_stage.CellIndex(6, 2)));
    EXPECT_EQ(m_state.m_nLayer, 2);
    EXPECT_EQ(m_state.m_nPrevLayer, 0);  // the layer to return to
    EXPECT_EQ(m_state.m_nEditItem, m_stage.CellIndex(6, 2));
    EXPECT_EQ(m_state.m_nOpenFrom, 0);
    // The edit pen opens it with a left press.
    m_state.SetPen(PEN_EDIT);
    m_stage.m_vBlock[m_stage.CellIndex(1, 1)] = Block(2);
    Mouse(STAGE_LBUTTON_DOWN, 1, 1, STAGE_BUTTON_LEFT);
    ASSERT_EQ(m_host.vOpened.size(), 2u);
    EXPECT_EQ(m_host.vOpened[1], std::make_pair(0, m_stage.CellIndex(1, 1)));
    // The first opening left layer 2 current, so that is now the layer to return to.
    EXPECT_EQ(m_state.m_nPrevLayer, 2);
}

TEST_F(ToolsTest, EntryLayerFollowsTheOrderOfTheCurrentLayer)
{
    // Occupied layers as bits (1 blocks, 2 characters, 4 items) -> the layer opened from each
    // current layer.
    struct {
        int nOccupied;
        // The search starts at the current layer: from 0 it goes 0, 1, 2; from 1 it goes 1, 2, 0;
        // from 2 it goes 2, 1, 0. With blocks and items occupied (5), layer 1 therefore gives 2,
        // and with blocks and characters (3), layer 2 gives 1.
        int32_t anLayer[3];
    } const cases[] = {
        {0, {-1, -1, -1}}, {1, {0, 0, 0}}, {2, {1, 1, 1}}, {4, {2, 2, 2}},
        {3, {0, 1, 1}},    {5, {0, 2, 2}}, {6, {1, 1, 2}}, {7, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        // A new stage for each case, or entries of the previous one would stay in the cell.
        MakeStage(20, 15);
        const int32_t nCell = m_stage.CellIndex(7, 8);
        if (c.nOccupied & 1) m_stage.m_vBlock[nCell] = Block(1);
        if (c.nOccupied & 2) m_stage.m_vChara[nCell] = Chara(1);
        if (c.nOccupied & 4) m_stage.m_vItem[nCell] = Item(1);
        for (int32_t nCurrent = 0; nCurrent < 3; nCurrent++) {
            SCOPED_TRACE(testing::Message() << "occupied " << c.nOccupied << " from layer " << nCurrent);
            // Set anew each time, because EditEntryAt below changes the layer when it opens an
            // entry.
            m_state.m_nLayer = nCurrent;
            EXPECT_EQ(EntryLayerAt(m_state, m_stage, 7, 8), c.anLayer[nCurrent]);
            // EditEntryAt takes its cell from the cursor in the state, unlike EntryLayerAt, which
            // is given the coordinates.
            m_state.m_nCursorX = 7;
            m_state.m_nCursorY = 8;
            m_host.vOpened.clear();
            EXPECT_EQ(EditEntryAt(m_host, m_state, m_stage), c.anLayer[nCurrent]);
            EXPECT_EQ(m_host.vOpened.size(), c.anLayer[nCurrent] < 0 ? 0u : 1u);
            // When nothing is found, the current layer stays.
            EXPECT_EQ(m_state.m_nLayer, c.anLayer[nCurrent] < 0 ? nCurrent : c.anLayer[nCurrent]);
        }
    }
    // A cell outside the stage.
    EXPECT_EQ(EntryLayerAt(m_state, m_stage, 20, 0), -1);
    EXPECT_EQ(EntryLayerAt(m_state, m_stage, 0, -1), -1);
}

}  // namespace
