// The world map editor's mouse on the map: the cursor cell, the chip brush clipped to the map and
// to the chip list, the range pick in either direction, and the event placement under the event
// palette's three options, with its undo steps and world numbers.
#include "tests/editor/settings/world_fixture.h"

#include "model/editor/stage_edit_state.h"

#include <climits>
#include <string>
#include <vector>

namespace {

class WorldPaint : public WorldFixture {
protected:
    // Every cell gets a number of its own: 100 y + x.
    void NumberCells()
    {
        for (int32_t y = 0; y < m_Map.m_nHeight; y++)
            for (int32_t x = 0; x < m_Map.m_nWidth; x++) Cell(x, y) = 100 * y + x;
    }
    void EventMode(const cEdWorldEvent& tmpl)
    {
        m_State.SetPalette(WORLD_PALETTE_EVENT);
        m_State.m_nSelected = 0;
        m_State.m_nBrushWidth = m_State.m_nBrushHeight = 1;
        m_State.m_Template = tmpl;
    }
    void Mouse(int32_t x, int32_t y, int32_t nEvent)
    {
        PaintWorldMap(m_Host, m_State, m_Map, m_Flags, m_Buffer, x, y, nEvent);
    }
};

TEST(WorldCellFromPoint, CellsOfTheViewWithThePointClampedIntoIt)
{
    const STAGEVIEW view = {640, 480, 3, 2};
    struct CASE {
        int32_t x, y, nCellX, nCellY, nViewX, nViewY;
    } cases[] = {
        {0, 0, 3, 2, 0, 0},       {40, 40, 4, 3, 32, 32},      {639, 479, 22, 16, 608, 448},
        {640, 480, 22, 16, 608, 448},  // just outside: the last cell
        {-5, 700, 3, 16, 0, 448},      {-1000, -1, 3, 2, 0, 0}, {100000, 31, 22, 2, 608, 0},
    };
    std::unique_ptr<cStageEditState> lpCursor(new cStageEditState);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        CellFromPoint(*lpCursor, view, c.x, c.y);
        EXPECT_EQ(lpCursor->m_nCursorX, c.nCellX);
        EXPECT_EQ(lpCursor->m_nCursorY, c.nCellY);
        EXPECT_EQ(lpCursor->m_nCursorViewX, c.nViewX);
        EXPECT_EQ(lpCursor->m_nCursorViewY, c.nViewY);
    }
}

// A 3 x 2 brush of chips 1 to 6 pressed at a cell: only what lies inside the 20 x 15 map is written
// (the row padding of the pitch included).
TEST_F(WorldPaint, ChipBrushIsClippedToTheMap)
{
    struct WRITE {
        int32_t x, y, nChip;
    };
    struct CASE {
        int32_t x, y;
        std::vector<WRITE> writes;
    } cases[] = {
        {19, 14, {{19, 14, 1}}},
        {18, 13, {{18, 13, 1}, {19, 13, 2}, {18, 14, 4}, {19, 14, 5}}},
        {0, 14, {{0, 14, 1}, {1, 14, 2}, {2, 14, 3}}},
        {19, 0, {{19, 0, 1}, {19, 1, 4}}},
    };
    m_State.m_nBrushWidth = 3;
    m_State.m_nBrushHeight = 2;
    for (int32_t i = 0; i < 2; i++)
        for (int32_t j = 0; j < 3; j++) m_State.m_nBrush[i][j] = 1 + 3 * i + j;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.x << ", " << c.y << ")");
        m_Map.m_CellList.assign(m_Map.m_CellList.size(), 0);
        cVector<int32_t> want = m_Map.m_CellList;
        for (const WRITE& w : c.writes) want[w.x + (w.y << m_Map.m_nPitchShift)] = w.nChip;
        Click(c.x, c.y);
        EXPECT_EQ(m_Map.m_CellList, want);
    }
}

// Ten chips: a brush value from 0 to 9 is painted, anything else leaves its cell.
TEST_F(WorldPaint, BrushValuesOutsideTheChipListLeaveTheirCells)
{
    const int32_t brush[] = {-1, 0, 9, 10, INT32_MIN, 7, INT32_MAX, 11};
    const int32_t want[] = {3, 0, 9, 3, 3, 7, 3, 3};
    m_State.m_nBrushWidth = 8;
    m_State.m_nBrushHeight = 1;
    for (int32_t j = 0; j < 8; j++) {
        m_State.m_nBrush[0][j] = brush[j];
        Cell(j, 2) = 3;
    }
    Click(0, 2);
    for (int32_t j = 0; j < 8; j++) EXPECT_EQ(Cell(j, 2), want[j]) << "brush value " << brush[j];
}

// A press paints and pushes one step; a move paints only while the button is held and pushes
// nothing; other events do nothing.
TEST_F(WorldPaint, ChipPaintFollowsTheLeftButton)
{
    struct CASE {
        int32_t nEvent, bHeld, bPainted, nPushes;
    } cases[] = {
        {STAGE_LBUTTON_DOWN, 1, 1, 1}, {STAGE_MOUSE_MOVE, 1, 1, 0},  {STAGE_MOUSE_MOVE, 0, 0, 0},
        {STAGE_LBUTTON_UP, 0, 0, 0},   {STAGE_RBUTTON_DOWN, 1, 0, 0}, {STAGE_RBUTTON_UP, 1, 0, 0},
    };
    m_State.m_nBrush[0][0] = 6;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.nEvent << " held " << c.bHeld);
        Cell(7, 7) = 0;
        m_Host.m_nPushes = 0;
        m_Host.m_bHeld = c.bHeld;
        Mouse(7, 7, c.nEvent);
        EXPECT_EQ(Cell(7, 7), c.bPainted ? 6 : 0);
        EXPECT_EQ(m_Host.m_nPushes, c.nPushes);
    }
}

// A drag begun in another window (a palette) and carried onto the map with the button held paints
// as a press there would: its first cell pushes the step a press pushes and the routine says the
// stroke began (the map is then modified). A release or a move without the button ends it.
TEST_F(WorldPaint, AStrokeCarriedInFromAnotherWindowBeginsLikeAPress)
{
    struct STEP {
        int32_t x, nEvent, bHeld;
    };
    struct CASE {
        const char* lpWhat;
        int32_t bEventMode, bEditBeforePlacing;
        std::vector<STEP> steps;
        std::vector<int> vBegins;  // what the routine returned for each step
        int nPushes;
        int32_t nPainted;  // chips painted, or events placed
    } const cases[] = {
        {"chips, one drag", 0, 0, {{1, STAGE_MOUSE_MOVE, 1}, {2, STAGE_MOUSE_MOVE, 1}, {2, STAGE_LBUTTON_UP, 0}},
         {1, 0, 0}, 1, 2},
        {"chips, two drags with a release between", 0, 0,
         {{1, STAGE_MOUSE_MOVE, 1}, {1, STAGE_LBUTTON_UP, 0}, {3, STAGE_MOUSE_MOVE, 1}}, {1, 0, 1}, 2, 2},
        {"chips, two drags with a move without the button between", 0, 0,
         {{1, STAGE_MOUSE_MOVE, 1}, {2, STAGE_MOUSE_MOVE, 0}, {3, STAGE_MOUSE_MOVE, 1}}, {1, 0, 1}, 2, 2},
        {"chips, a press and its drag", 0, 0, {{1, STAGE_LBUTTON_DOWN, 1}, {2, STAGE_MOUSE_MOVE, 1}}, {1, 0}, 1, 2},
        {"events placed at once", 1, 0, {{1, STAGE_MOUSE_MOVE, 1}, {2, STAGE_MOUSE_MOVE, 1}}, {1, 0}, 1, 2},
        // The event dialog's OK pushes the step of an event edited before it is placed.
        {"events edited before placing", 1, 1, {{1, STAGE_MOUSE_MOVE, 1}, {2, STAGE_MOUSE_MOVE, 1}}, {1, 0}, 0, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        m_Host.m_bHeld = 0;
        Mouse(0, 0, STAGE_MOUSE_MOVE);  // the last case's stroke is over
        for (int32_t x = 0; x < m_Map.m_nWidth; x++) Cell(x, 5) = 0;
        m_Map.m_EventList.clear();
        m_Host.m_nPushes = 0;
        m_Flags = {0, c.bEditBeforePlacing, 0};
        m_State.SetPalette(WORLD_PALETTE_CHIP);
        if (c.bEventMode) EventMode(WorldEvent(0, 0, 0));
        m_State.m_nBrush[0][0] = 6;
        std::vector<int> vBegins;
        for (const STEP& step : c.steps) {
            m_Host.m_bHeld = step.bHeld;
            vBegins.push_back(PaintWorldMap(m_Host, m_State, m_Map, m_Flags, m_Buffer, step.x, 5, step.nEvent));
        }
        EXPECT_EQ(vBegins, c.vBegins);
        EXPECT_EQ(m_Host.m_nPushes, c.nPushes);
        int32_t nPainted = 0;
        for (int32_t x = 0; x < m_Map.m_nWidth; x++) nPainted += Cell(x, 5) == 6 ? 1 : 0;
        EXPECT_EQ(c.bEventMode ? static_cast<int32_t>(m_Map.m_EventList.size()) : nPainted, c.nPainted);
    }
}

TEST_F(WorldPaint, RangeGivesTheSameBrushEitherWay)
{
    NumberCells();
    struct CASE {
        int32_t x0, y0, x1, y1;
    } cases[] = {{5, 5, 2, 3}, {2, 3, 5, 5}, {2, 5, 5, 3}, {5, 3, 2, 5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")");
        m_State.m_nSelected = 4;
        m_State.m_nBrushWidth = m_State.m_nBrushHeight = 1;
        RangeSelect(m_State, m_Map, c.x0, c.y0, STAGE_RBUTTON_DOWN);
        EXPECT_EQ(m_State.m_bRangeMode, 1);
        EXPECT_EQ(m_State.m_bRangeDragging, 1);
        EXPECT_EQ(m_State.m_nSelected, -1);
        RangeSelect(m_State, m_Map, c.x1, c.y1, STAGE_RBUTTON_UP);
        EXPECT_EQ(m_State.m_bRangeMode, 0);
        EXPECT_EQ(m_State.m_bRangeDragging, 0);
        ASSERT_EQ(m_State.m_nBrushWidth, 4);
        ASSERT_EQ(m_State.m_nBrushHeight, 3);
        for (int32_t i = 0; i < 3; i++)
            for (int32_t j = 0; j < 4; j++) EXPECT_EQ(m_State.m_nBrush[i][j], 100 * (3 + i) + 2 + j) << i << "," << j;
    }
    // A release without a drag changes nothing.
    m_State.m_nBrush[0][0] = 77;
    RangeSelect(m_State, m_Map, 9, 9, STAGE_RBUTTON_UP);
    EXPECT_EQ(m_State.m_nBrush[0][0], 77);
    EXPECT_EQ(m_State.m_nBrushWidth, 4);
}

// The view can show cells past the map's end: a range over them gives brush cells that paint
// nothing, and a range wider than the brush holds is cut to it.
TEST_F(WorldPaint, RangePastTheMapPaintsOnlyTheMapsCells)
{
    for (int32_t y = 0; y < m_Map.m_nHeight; y++)
        for (int32_t x = 0; x < m_Map.m_nWidth; x++) Cell(x, y) = (x + y) % 10;
    RangeSelect(m_State, m_Map, 21, 16, STAGE_RBUTTON_DOWN);
    RangeSelect(m_State, m_Map, 18, 13, STAGE_RBUTTON_UP);
    ASSERT_EQ(m_State.m_nBrushWidth, 4);
    ASSERT_EQ(m_State.m_nBrushHeight, 4);
    m_Map.m_CellList.assign(m_Map.m_CellList.size(), 0);
    cVector<int32_t> want = m_Map.m_CellList;
    for (int32_t y = 0; y < 2; y++)
        for (int32_t x = 0; x < 2; x++) want[x + (y << m_Map.m_nPitchShift)] = (18 + x + 13 + y) % 10;
    Click(0, 0);
    EXPECT_EQ(m_Map.m_CellList, want);

    RangeSelect(m_State, m_Map, 0, 0, STAGE_RBUTTON_DOWN);
    RangeSelect(m_State, m_Map, 260, 190, STAGE_RBUTTON_UP);
    EXPECT_EQ(m_State.m_nBrushWidth, WORLDMAP_MAX_WIDTH);
    EXPECT_EQ(m_State.m_nBrushHeight, WORLDMAP_MAX_HEIGHT);
    EXPECT_EQ(m_State.m_nBrush[WORLDMAP_MAX_HEIGHT - 1][WORLDMAP_MAX_WIDTH - 1], -1);
}

// One left press on a cell in event mode, by the options and whether an event lies there: which
// case runs, and whether the press pushes the undo step (else the event dialog's OK does).
TEST_F(WorldPaint, EventPlacementByTheOptions)
{
    enum { NO_DIALOG, ON_PLACED, ON_BUFFER };
    struct CASE {
        int32_t bEditIfPlaced, bEditBeforePlacing, bAuto, bOnCell;
        WORLDPLACECASE nCase;
        int32_t nPushes, nDialog;
    } cases[] = {
        {0, 0, 0, 0, WORLDPLACE_PUT, 1, NO_DIALOG},         {0, 0, 0, 1, WORLDPLACE_PUT, 1, NO_DIALOG},
        {0, 1, 0, 0, WORLDPLACE_EDIT_NEW, 0, ON_BUFFER},    {0, 1, 0, 1, WORLDPLACE_EDIT_NEW, 0, ON_BUFFER},
        {1, 0, 0, 0, WORLDPLACE_PUT, 1, NO_DIALOG},         {1, 0, 0, 1, WORLDPLACE_EDIT_PLACED, 0, ON_PLACED},
        {1, 1, 0, 0, WORLDPLACE_EDIT_NEW, 0, ON_BUFFER},    {1, 1, 0, 1, WORLDPLACE_EDIT_PLACED, 0, ON_PLACED},
        {0, 0, 1, 0, WORLDPLACE_PUT, 1, NO_DIALOG},         {0, 0, 1, 1, WORLDPLACE_PUT, 1, NO_DIALOG},
        {0, 1, 1, 0, WORLDPLACE_EDIT_NEW, 0, ON_BUFFER},    {0, 1, 1, 1, WORLDPLACE_EDIT_NEW, 0, ON_BUFFER},
        {1, 0, 1, 0, WORLDPLACE_PUT, 1, NO_DIALOG},         {1, 0, 1, 1, WORLDPLACE_EDIT_PLACED, 0, ON_PLACED},
        {1, 1, 1, 0, WORLDPLACE_EDIT_NEW, 0, ON_BUFFER},    {1, 1, 1, 1, WORLDPLACE_EDIT_PLACED, 0, ON_PLACED},
    };
    cEdWorldEvent tmpl = WorldEvent(0, 0, 5);
    tmpl.m_strName = "template";
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "edit if placed " << c.bEditIfPlaced << ", before placing "
                                        << c.bEditBeforePlacing << ", auto " << c.bAuto << ", event on cell "
                                        << c.bOnCell);
        m_State.ClearHistory();
        m_Host.m_nPushes = 0;
        m_Host.m_Dialogs.clear();
        m_Map.m_EventList = {WorldEvent(0, 0, 1)};
        if (c.bOnCell) {
            m_Map.m_EventList.push_back(WorldEvent(4, 4, 3));
            m_Map.m_EventList.back().m_strName = "placed";
        }
        m_Flags = {c.bEditIfPlaced, c.bEditBeforePlacing, c.bAuto};
        EventMode(tmpl);
        EXPECT_EQ(WorldPlaceCase(m_Flags, c.bOnCell), c.nCase);
        EXPECT_EQ(WorldPressPushesUndo(WORLD_PALETTE_EVENT, m_Flags, c.bOnCell), c.nPushes);
        EXPECT_EQ(WorldPressPushesUndo(WORLD_PALETTE_CHIP, m_Flags, c.bOnCell), 1);
        cEdWorldEvent* lpPlaced = m_Map.GetEventAt(4, 4);
        Click(4, 4);
        EXPECT_EQ(m_Host.m_nPushes, c.nPushes);
        EXPECT_EQ(m_State.UndoCount(), c.nPushes);
        switch (c.nDialog) {
        case NO_DIALOG: EXPECT_TRUE(m_Host.m_Dialogs.empty()); break;
        case ON_PLACED: EXPECT_EQ(m_Host.m_Dialogs, std::vector<cEdWorldEvent*>{lpPlaced}); break;
        case ON_BUFFER: EXPECT_EQ(m_Host.m_Dialogs, std::vector<cEdWorldEvent*>{&m_Buffer}); break;
        }
        // One event on the cell: the placed one kept, or the template (OK in the dialog) in its place.
        int nOnCell = 0;
        for (const cEdWorldEvent& event : m_Map.m_EventList) nOnCell += event.m_nX == 4 && event.m_nY == 4;
        EXPECT_EQ(nOnCell, 1);
        const cEdWorldEvent* lpNow = m_Map.GetEventAt(4, 4);
        ASSERT_NE(lpNow, nullptr);
        EXPECT_EQ(lpNow->m_strName, c.nCase == WORLDPLACE_EDIT_PLACED ? "placed" : "template");
        const int32_t nWant = c.nCase == WORLDPLACE_EDIT_PLACED ? 3 : c.bAuto ? 2 : 5;
        EXPECT_EQ(lpNow->m_PageList[0].m_nWorldNo, nWant);
    }
}

TEST_F(WorldPaint, CancelledNewEventIsNotPlaced)
{
    m_Flags = {0, 1, 0};
    EventMode(WorldEvent(0, 0, 5));
    m_Host.m_bDialogOk = 0;
    Click(6, 6);
    EXPECT_EQ(m_Host.m_Dialogs.size(), 1u);
    EXPECT_TRUE(m_Map.m_EventList.empty());
}

// A press that opens the event dialog ends the drag when the button is let go meanwhile: the move
// after it places and opens nothing. With the button still down the drag goes on.
TEST_F(WorldPaint, DialogOfAPressEndsTheDrag)
{
    struct CASE {
        int32_t bEditIfPlaced, bEditBeforePlacing, bOnCell, bReleased;
        size_t nDialogs, nEvents;
    } cases[] = {
        {0, 1, 0, 1, 1, 1},
        {0, 1, 0, 0, 2, 2},
        {1, 0, 1, 1, 1, 1},
        {1, 0, 1, 0, 1, 2},  // the move reaches an empty cell: placed at once
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "edit if placed " << c.bEditIfPlaced << ", released " << c.bReleased);
        m_Map.m_EventList.clear();
        if (c.bOnCell) m_Map.m_EventList.push_back(WorldEvent(4, 4, 1));
        m_Host.m_Dialogs.clear();
        m_Host.m_bHeld = 1;
        m_Host.m_bReleaseInDialog = c.bReleased;
        m_Flags = {c.bEditIfPlaced, c.bEditBeforePlacing, 0};
        EventMode(WorldEvent(0, 0, 0));
        Mouse(4, 4, STAGE_LBUTTON_DOWN);
        Mouse(5, 4, STAGE_MOUSE_MOVE);
        EXPECT_EQ(m_Host.m_Dialogs.size(), c.nDialogs);
        EXPECT_EQ(m_Map.m_EventList.size(), c.nEvents);
    }
}

// Worlds 1, 2 and 4 placed: a world template gets 3 on an empty cell, and 2 on the cell of the
// world-2 event it replaces. Every world page of it gets the number; a road page keeps its own.
TEST_F(WorldPaint, AutoWorldNumberSkipsTheNumbersInUse)
{
    cEdWorldEvent tmpl = WorldEvent(0, 0, 0);
    tmpl.m_PageList.resize(3);
    tmpl.m_PageList[1].m_nType = EVENT_ROAD;
    tmpl.m_PageList[1].m_nWorldNo = 8;
    tmpl.m_PageList[2].m_nType = EVENT_WORLD;
    struct CASE {
        int32_t x, y, nWant;
    } cases[] = {{5, 5, 3}, {1, 0, 2}, {0, 0, 1}, {2, 0, 3}};
    m_Flags = {0, 0, 1};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        m_Map.m_EventList = {WorldEvent(0, 0, 1), WorldEvent(1, 0, 2), WorldEvent(2, 0, 4)};
        EventMode(tmpl);
        Click(c.x, c.y);
        const cEdWorldEvent* lpEvent = m_Map.GetEventAt(c.x, c.y);
        ASSERT_NE(lpEvent, nullptr);
        ASSERT_EQ(lpEvent->m_PageList.size(), 3u);
        EXPECT_EQ(lpEvent->m_PageList[0].m_nWorldNo, c.nWant);
        EXPECT_EQ(lpEvent->m_PageList[1].m_nWorldNo, 8);
        EXPECT_EQ(lpEvent->m_PageList[2].m_nWorldNo, c.nWant);
        EXPECT_EQ(m_State.m_Template.m_PageList[0].m_nWorldNo, 0);  // the template itself is untouched
    }
}

}  // namespace
