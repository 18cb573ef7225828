// The world map edit state: three steps of undo, redo emptied by a new edit, the tool state each
// palette keeps, Reset, and the memory test of a snapshot, including an undo whose own push
// fails it.
#include "tests/editor/settings/world_fixture.h"

#include <string>

namespace {

// Keeps every mode the host is told of, in order and with repeats, so a test can compare the whole
// sequence of calls. The recorder is a local of the test that uses it, so m_lpHost has to go back
// to nullptr before the test body ends.
class cModeRecorder : public cWorldMapEditHost {
public:
    void OnPaletteMode(int32_t nMode) override { m_Modes.push_back(nMode); }
    std::vector<int32_t> m_Modes;
};

using WorldEditState = WorldFixture;

// Four paints push four snapshots, but the history holds three, so the snapshot from before the
// first paint is dropped. What is left are the maps from before paints 2, 3 and 4, which is why
// three undos end at {1, 0, 0, 0} and not at an empty row.
TEST_F(WorldEditState, FourPaintsAllowThreeUndosAndRedoBringsThemBack)
{
    // Chip n goes to cell (n, 0), so each cell's value names the paint that set it.
    for (int32_t n = 1; n <= 4; n++) PaintChip(n, 0, n);
    EXPECT_EQ(m_Host.m_nPushes, 4);
    EXPECT_EQ(m_State.UndoCount(), 3);
    // Each undo takes back the newest paint; the first paint stays.
    const int32_t want[3][4] = {{1, 2, 3, 0}, {1, 2, 0, 0}, {1, 0, 0, 0}};
    for (const auto& row : want) {
        ASSERT_EQ(m_State.Undo(m_Map.m_CellList, m_Map.m_EventList), 1);
        for (int32_t n = 1; n <= 4; n++) EXPECT_EQ(Cell(n, 0), row[n - 1]) << "cell " << n;
    }
    // With no step left, Undo returns 0 and changes neither the map nor the three redo steps,
    // which the loop of Redo calls below then uses up.
    EXPECT_EQ(m_State.Undo(m_Map.m_CellList, m_Map.m_EventList), 0);
    EXPECT_EQ(Cell(1, 0), 1);
    EXPECT_EQ(m_State.RedoCount(), 3);
    for (int i = 0; i < 3; i++) ASSERT_EQ(m_State.Redo(m_Map.m_CellList, m_Map.m_EventList), 1);
    for (int32_t n = 1; n <= 4; n++) EXPECT_EQ(Cell(n, 0), n);
    EXPECT_EQ(m_State.Redo(m_Map.m_CellList, m_Map.m_EventList), 0);
}

// After the undo, the paint of chip 6 exists only as a redo step. The new paint starts another
// line of edits and drops it, so cell (1, 0) stays 0 even when Redo is called.
TEST_F(WorldEditState, UndoThenPaintEmptiesRedo)
{
    PaintChip(0, 0, 5);
    PaintChip(1, 0, 6);
    ASSERT_EQ(m_State.Undo(m_Map.m_CellList, m_Map.m_EventList), 1);
    ASSERT_EQ(m_State.RedoCount(), 1);
    PaintChip(2, 0, 7);
    EXPECT_EQ(m_State.RedoCount(), 0);
    EXPECT_EQ(m_State.Redo(m_Map.m_CellList, m_Map.m_EventList), 0);
    EXPECT_EQ(Cell(1, 0), 0);
    EXPECT_EQ(Cell(2, 0), 7);
}

// A snapshot has to hold its own copy of each event's pages. The list has one event before and
// after the second click, so only the page count and the stage path show that the first event
// really came back.
TEST_F(WorldEditState, UndoRestoresPlacedEventsWithTheirPages)
{
    m_State.SetPalette(WORLD_PALETTE_EVENT);
    m_State.m_nSelected = 0;
    m_State.m_nBrushWidth = m_State.m_nBrushHeight = 1;
    m_State.m_Template = WorldEvent(0, 0, 7);
    m_State.m_Template.m_PageList.resize(2);
    Click(3, 4);
    // Written straight into the placed event, without a history step. The snapshot taken by the
    // second click is the first one to hold this path.
    m_Map.m_EventList[0].m_PageList[1].m_strStage = "data\\stg4\\a.stg4_0";
    // One page instead of two, so the replacing event can be told from the one it replaces.
    m_State.m_Template.m_PageList.resize(1);
    Click(3, 4);  // replaces it
    ASSERT_EQ(m_Map.m_EventList.size(), 1u);
    ASSERT_EQ(m_State.Undo(m_Map.m_CellList, m_Map.m_EventList), 1);
    ASSERT_EQ(m_Map.m_EventList.size(), 1u);
    ASSERT_EQ(m_Map.m_EventList[0].m_PageList.size(), 2u);
    EXPECT_EQ(m_Map.m_EventList[0].m_PageList[1].m_strStage, "data\\stg4\\a.stg4_0");
    // This step is the map from before the first click, when no event was placed.
    ASSERT_EQ(m_State.Undo(m_Map.m_CellList, m_Map.m_EventList), 1);
    EXPECT_TRUE(m_Map.m_EventList.empty());
}

TEST_F(WorldEditState, EachPaletteKeepsItsToolState)
{
    cModeRecorder host;
    m_State.m_lpHost = &host;
    m_State.Reset(m_Map.m_EventPalette);
    // Chip mode: a 3 x 2 range brush picked, range mode still on.
    m_State.m_nSelected = -1;
    m_State.m_bRangeMode = 1;
    m_State.m_nBrushWidth = 3;
    m_State.m_nBrushHeight = 2;
    // The event palette comes up with the values Reset gave it (row 0, range mode off, a 1 x 1
    // brush), while the chip palette's -1, 1 and 3 x 2 are set aside for the switch back.
    m_State.SetPalette(WORLD_PALETTE_EVENT);
    EXPECT_EQ(m_State.m_nSelected, 0);
    EXPECT_EQ(m_State.m_bRangeMode, 0);
    EXPECT_EQ(m_State.m_nBrushWidth, 1);
    EXPECT_EQ(m_State.m_nBrushHeight, 1);
    m_State.m_nListRow = 0;
    m_State.SetPalette(WORLD_PALETTE_CHIP);
    EXPECT_EQ(m_State.m_nPaletteMode, WORLD_PALETTE_CHIP);
    EXPECT_EQ(m_State.m_nSelected, -1);
    EXPECT_EQ(m_State.m_bRangeMode, 1);
    EXPECT_EQ(m_State.m_nBrushWidth, 3);
    EXPECT_EQ(m_State.m_nBrushHeight, 2);
    // The same mode again keeps the state; other values do nothing at all.
    m_State.m_nSelected = 4;
    m_State.SetPalette(WORLD_PALETTE_CHIP);
    EXPECT_EQ(m_State.m_nSelected, 4);
    m_State.SetPalette(2);
    m_State.SetPalette(-1);
    EXPECT_EQ(m_State.m_nPaletteMode, WORLD_PALETTE_CHIP);
    // One entry each for the switch to events, the switch back and the repeated chip call, which
    // tells the host although the mode is the same. Reset and the refused values 2 and -1 add
    // none.
    EXPECT_EQ(host.m_Modes, (std::vector<int32_t>{1, 0, 0}));
    m_State.m_lpHost = nullptr;
}

TEST_F(WorldEditState, NextPaletteAlternates)
{
    cModeRecorder host;
    m_State.m_lpHost = &host;
    m_State.Reset(m_Map.m_EventPalette);
    m_State.m_nBrushWidth = 4;
    // Reset left the chip palette current, so the three calls give event, chip, event. The fourth
    // returns to chips and brings back the brush width of 4 set there.
    for (int i = 0; i < 3; i++) m_State.NextPalette();
    EXPECT_EQ(host.m_Modes, (std::vector<int32_t>{1, 0, 1}));
    m_State.NextPalette();
    EXPECT_EQ(m_State.m_nPaletteMode, WORLD_PALETTE_CHIP);
    EXPECT_EQ(m_State.m_nBrushWidth, 4);
    m_State.m_lpHost = nullptr;
}

// Tool 0 clears range mode; tool 1 leaves it as it was. The rows that start at 0 show that neither
// tool turns it on.
TEST_F(WorldEditState, SetDragEndsRangeModeOnlyForToolZero)
{
    struct CASE {
        int32_t nTool, bRangeBefore, bRangeAfter;
    } cases[] = {{0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.nTool << " range " << c.bRangeBefore);
        m_State.m_bRangeMode = c.bRangeBefore;
        m_State.SetDrag(c.nTool);
        EXPECT_EQ(m_State.m_nTool, c.nTool);
        EXPECT_EQ(m_State.m_bRangeMode, c.bRangeAfter);
    }
}

// Fills the state with leftovers first, so that each value checked after Reset must have been set
// by it. Without templates the event palette has no row to select: -1 for the row and a 0 x 0
// brush, with which a click neither places an event nor opens a dialog.
TEST_F(WorldEditState, ResetOverAnEmptyEventPaletteSelectsNothingToPlace)
{
    m_State.m_nBrush[0][0] = 8;
    m_State.m_nBrush[2][3] = 9;
    PaintChip(0, 0, 8);
    m_State.m_bClipboardValid = 1;
    m_State.m_bRangeDragging = 1;
    // Set directly instead of through SetPalette, so no tool state is exchanged and Reset alone
    // has to bring the chip mode back.
    m_State.m_nPaletteMode = WORLD_PALETTE_EVENT;
    m_Map.m_EventPalette.clear();
    m_State.Reset(m_Map.m_EventPalette);
    EXPECT_EQ(m_State.m_nPaletteMode, WORLD_PALETTE_CHIP);
    EXPECT_EQ(m_State.m_nSelected, 0);
    EXPECT_EQ(m_State.m_nBrushWidth, 1);
    EXPECT_EQ(m_State.m_nRangeStartX, -1);
    EXPECT_EQ(m_State.m_bRangeDragging, 0);
    EXPECT_EQ(m_State.m_bClipboardValid, 0);
    EXPECT_EQ(m_State.UndoCount() + m_State.RedoCount(), 0);
    // The brush cells stay.
    EXPECT_EQ(m_State.m_nBrush[0][0], 8);
    EXPECT_EQ(m_State.m_nBrush[2][3], 9);

    m_State.SetPalette(WORLD_PALETTE_EVENT);
    EXPECT_EQ(m_State.m_nSelected, -1);
    EXPECT_EQ(m_State.m_nListRow, -1);
    EXPECT_EQ(m_State.m_nBrushWidth, 0);
    EXPECT_EQ(m_State.m_nBrushHeight, 0);
    Click(5, 5);
    EXPECT_TRUE(m_Map.m_EventList.empty());
    EXPECT_TRUE(m_Host.m_Dialogs.empty());
}

// The name "second" on entry 1 would show a wrong pick, and "old" a template that was not
// replaced. The click then proves that the placed event is made from m_Template.
TEST_F(WorldEditState, ResetOverTemplatesPicksTheFirst)
{
    m_Map.m_EventPalette.resize(2);
    m_Map.m_EventPalette[1].m_strName = "second";
    m_State.m_Template.m_strName = "old";
    m_State.Reset(m_Map.m_EventPalette);
    m_State.SetPalette(WORLD_PALETTE_EVENT);
    EXPECT_EQ(m_State.m_nSelected, 0);
    EXPECT_EQ(m_State.m_nListRow, 0);
    EXPECT_EQ(m_State.m_nBrushWidth, 1);
    EXPECT_EQ(m_State.m_nBrushHeight, 1);
    EXPECT_EQ(m_State.m_Template.m_strName, "デフォルト");
    Click(5, 5);
    ASSERT_EQ(m_Map.m_EventList.size(), 1u);
    EXPECT_EQ(m_Map.m_EventList[0].m_strName, "デフォルト");
}

// 20 x 15 cells (pitch 32: 480 cells) and events of 1 and 3 pages: 1920 + 92 + 124 bytes.
TEST_F(WorldEditState, SnapshotBeyondFreeMemoryEmptiesTheHistoryAndThePaintStillHappens)
{
    cEdWorldEvent three = WorldEvent(1, 1, 1);
    three.m_PageList.resize(3);
    m_Map.m_EventList = {WorldEvent(0, 0, 2), three};
    const uint64_t nSize = cWorldMapEditState::SnapshotSize(m_Map.m_CellList, m_Map.m_EventList);
    // 480 cells of 4 bytes make 1920. The two events differ by two pages and 32 bytes, so a page
    // without text counts 16 and an event without pages 76.
    EXPECT_EQ(nSize, 1920u + 92u + 124u);

    struct CASE {
        uint64_t nFree;
        // The free memory must be greater than the snapshot: an exact fit is refused, one byte
        // more is enough.
        int bStored;
    } cases[] = {{nSize - 1, 0}, {nSize, 0}, {nSize + 1, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.nFree);
        m_State.ClearHistory();
        PaintChip(5, 5, 1);
        PaintChip(5, 5, 2);
        // Two paints and one undo leave one step on each side, so a failed push can be seen to
        // empty both.
        ASSERT_EQ(m_State.Undo(m_Map.m_CellList, m_Map.m_EventList), 1);
        ASSERT_EQ(m_State.UndoCount(), 1);
        ASSERT_EQ(m_State.RedoCount(), 1);
        s_nFree = c.nFree;
        // Pushes onto the undo lists directly. A stored push leaves the redo step alone, since it
        // is the paint further down that empties redo; a refused one clears both sides, though
        // only the undo lists were passed.
        EXPECT_EQ(m_State.PushHistory(m_State.m_UndoCells, m_State.m_UndoEvents, m_Map.m_CellList, m_Map.m_EventList),
                  c.bStored);
        EXPECT_EQ(m_State.UndoCount(), c.bStored ? 2 : 0);
        EXPECT_EQ(m_State.RedoCount(), c.bStored ? 1 : 0);
        // Cells and events of a step lie in two lists under the same index, so their lengths must
        // stay equal.
        EXPECT_EQ(m_State.m_UndoEvents.size(), m_State.m_UndoCells.size());
        // A paint with too little memory: no step, the chip is painted all the same.
        Cell(6, 6) = 0;
        // The map still has the same cells and events, so the snapshot is as large as before and
        // this paint meets the same limit.
        PaintChip(6, 6, 3);
        EXPECT_EQ(Cell(6, 6), 3);
        EXPECT_EQ(m_State.UndoCount(), c.bStored ? 3 : 0);
        EXPECT_EQ(m_State.RedoCount(), 0);
        // Plenty of memory again, or the setup paints of the next round would not be stored.
        s_nFree = UINT64_MAX / 4;
    }
}

// The undo's own push onto the other history fails the memory test: the history is gone with the
// step it was to restore, and the map stays as it is.
TEST_F(WorldEditState, UndoOrRedoWhosePushFailsLeavesTheMap)
{
    for (const bool bRedo : {false, true}) {
        SCOPED_TRACE(bRedo ? "redo" : "undo");
        m_State.ClearHistory();
        m_Map.m_EventList.clear();
        PaintChip(2, 2, 4);
        m_Map.m_EventList.push_back(WorldEvent(3, 3, 1));
        PaintChip(2, 2, 5);
        if (bRedo) {
            // Taken while memory is still plentiful, to give the redo round a step to restore.
            ASSERT_EQ(m_State.Undo(m_Map.m_CellList, m_Map.m_EventList), 1);
        }
        const int32_t nBefore = Cell(2, 2);
        const size_t nEvents = m_Map.m_EventList.size();
        // Less than the cells alone need, so any push is refused. Undo would have turned chip 5
        // into 4 and redo 4 into 5, so an unchanged cell shows that nothing was restored.
        s_nFree = 1;
        const int bDone = bRedo ? m_State.Redo(m_Map.m_CellList, m_Map.m_EventList)
                                : m_State.Undo(m_Map.m_CellList, m_Map.m_EventList);
        s_nFree = UINT64_MAX / 4;
        EXPECT_EQ(bDone, 0);
        EXPECT_EQ(Cell(2, 2), nBefore);
        EXPECT_EQ(m_Map.m_EventList.size(), nEvents);
        EXPECT_EQ(m_Map.m_CellList.size(), 32u * 15u);
        EXPECT_EQ(m_State.UndoCount() + m_State.RedoCount(), 0);
    }
}

// A restored step replaces the placed events: the pointer to the event under the last right
// click would be left dangling.
TEST_F(WorldEditState, UndoForgetsTheEventAtTheCursor)
{
    // Placed before the paint, so the snapshot holds this event too. After the undo an event
    // stands at (3, 3) again, but it may lie elsewhere in memory, so the pointer must be null all
    // the same.
    m_Map.m_EventList.push_back(WorldEvent(3, 3, 1));
    PaintChip(0, 0, 1);
    m_State.m_lpEventAtCursor = m_Map.GetEventAt(3, 3);
    ASSERT_EQ(m_State.Undo(m_Map.m_CellList, m_Map.m_EventList), 1);
    EXPECT_EQ(m_State.m_lpEventAtCursor, nullptr);
}

}  // namespace
