#include "tests/editor/shell/core/stage_tools_fixture.h"

#include <cstdlib>
#include <vector>

namespace {

using PensTest = StageToolsTest;

// A line drawn by the line pen from one cell to another (the view scrolled so that both show).
void DrawLine(PensTest& t, cToolRecorder& host, cStageEditState& state, cEdStage& stage, int32_t x0, int32_t y0,
              int32_t x1, int32_t y1)
{
    const STAGEVIEW view0 = {640, 480, x0 - x0 % 20, y0 - y0 % 15};
    const STAGEVIEW view1 = {640, 480, x1 - x1 % 20, y1 - y1 % 15};
    OnStageMouse(host, state, stage, STAGE_LBUTTON_DOWN, view0, (x0 % 20) * 32 + 5, (y0 % 15) * 32 + 5,
                 STAGE_BUTTON_LEFT);
    OnStageMouse(host, state, stage, STAGE_LBUTTON_UP, view1, (x1 % 20) * 32 + 5, (y1 % 15) * 32 + 5, 0);
    (void)t;
}

TEST_F(PensTest, LineStopsAfterTwoHundredCellsAndAlternatesATwoCellBrush)
{
    MakeStage(512, 4);
    NumberedBrush(2, 1);
    m_state.SetPen(PEN_LINE);
    DrawLine(*this, m_host, m_state, m_stage, 0, 0, 300, 0);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 200);
    for (int32_t x = 0; x < 200; x++) EXPECT_EQ(BlockAt(x, 0), x % 2 == 0 ? 1 : 2) << "cell " << x;
    EXPECT_EQ(BlockAt(200, 0), 0);
    EXPECT_EQ(m_host.vUndo, std::vector<int32_t>{LAYER_FLAG_BLOCK});
    EXPECT_EQ(m_state.m_bDragging, 0);
    EXPECT_FALSE(m_host.bWaitShown);
    EXPECT_TRUE(m_hooks.closes.empty());
}

TEST_F(PensTest, LineReachesItsEndCellInEveryDirection)
{
    struct {
        int32_t x0, y0, x1, y1, nCells;
    } const cases[] = {
        {0, 0, 5, 0, 6},   {5, 0, 0, 0, 6},    {0, 0, 0, 9, 10}, {3, 9, 3, 2, 8}, {0, 0, 9, 9, 10},
        {9, 0, 0, 9, 10},  {2, 2, 2, 2, 1},    {0, 0, 19, 3, 20}, {19, 14, 0, 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x0 << "," << c.y0 << ") to (" << c.x1 << "," << c.y1 << ")");
        MakeStage(20, 15);
        NumberedBrush(1, 1);
        m_state.SetPen(PEN_LINE);
        DrawLine(*this, m_host, m_state, m_stage, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(Occupied(m_stage.m_vBlock), c.nCells);
        EXPECT_EQ(BlockAt(c.x0, c.y0), 1);
        EXPECT_EQ(BlockAt(c.x1, c.y1), 1);
    }
}

TEST_F(PensTest, LineReleaseWithoutItsPressDrawsNothing)
{
    NumberedBrush(1, 1);
    m_state.SetPen(PEN_LINE);
    Mouse(STAGE_LBUTTON_UP, 5, 5);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 0);
    EXPECT_TRUE(m_host.vUndo.empty());
}

TEST_F(PensTest, RectangleTilesTheBrushFromItsTopLeftCorner)
{
    NumberedBrush(3, 2);
    m_state.SetPen(PEN_RECT);
    // Dragged from the lower right to the upper left: (2, 1) is the top-left corner.
    Mouse(STAGE_LBUTTON_DOWN, 6, 5, STAGE_BUTTON_LEFT);
    Mouse(STAGE_MOUSE_MOVE, 4, 3, STAGE_BUTTON_LEFT);
    EXPECT_EQ(m_state.m_nRectWidth, 3);
    EXPECT_EQ(m_state.m_nRectHeight, 3);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 0);  // nothing placed before the release
    Mouse(STAGE_LBUTTON_UP, 2, 1);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 5 * 5);
    for (int32_t y = 1; y <= 5; y++)
        for (int32_t x = 2; x <= 6; x++)
            EXPECT_EQ(BlockAt(x, y), 1 + (x - 2) % 3 + ((y - 1) % 2) * 3) << x << "," << y;
    EXPECT_EQ(m_host.vUndo, std::vector<int32_t>{LAYER_FLAG_BLOCK});
    EXPECT_EQ(m_state.m_bDragging, 0);
}

TEST_F(PensTest, RectangleReleasedOutsideTheViewSkipsTheCellsOutsideTheStage)
{
    MakeStage(6, 5);
    NumberedBrush(2, 2);
    m_state.m_nLayer = 2;
    m_state.SetPen(PEN_RECT);
    Mouse(STAGE_LBUTTON_DOWN, 3, 2, STAGE_BUTTON_LEFT);
    // The mouse leaves the view: the clamped point is the view's last cell (19, 14), far past
    // the stage's last cell (5, 4).
    EXPECT_EQ(ContinueStageDrag(m_host, m_state, m_stage, VIEW, 900, 700, STAGE_BUTTON_LEFT, 0, 0), 1);
    EXPECT_EQ(m_state.m_nCursorX, 19);
    EXPECT_EQ(m_state.m_nRectWidth, 17);
    EXPECT_EQ(ContinueStageDrag(m_host, m_state, m_stage, VIEW, 900, 700, 0, 0, STAGE_BUTTON_LEFT), 0);
    EXPECT_EQ(Occupied(m_stage.m_vItem), 3 * 3);
    EXPECT_EQ(ItemAt(3, 2), 1);
    EXPECT_EQ(ItemAt(4, 2), 2);
    EXPECT_EQ(ItemAt(5, 3), 3);
    EXPECT_EQ(ItemAt(4, 4), 2);
    EXPECT_EQ(ItemAt(2, 2), 0);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 0);
    EXPECT_TRUE(m_hooks.closes.empty());
}

TEST_F(PensTest, ANewLeftPressOutsideTheViewCancelsTheDrag)
{
    NumberedBrush(1, 1);
    m_state.SetPen(PEN_LINE);
    Mouse(STAGE_LBUTTON_DOWN, 3, 2, STAGE_BUTTON_LEFT);
    EXPECT_EQ(ContinueStageDrag(m_host, m_state, m_stage, VIEW, -40, 100, STAGE_BUTTON_LEFT, STAGE_BUTTON_LEFT, 0), 0);
    Mouse(STAGE_LBUTTON_UP, 8, 2);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 0);
    // A point inside the view leaves the drag to the view's own messages.
    Mouse(STAGE_LBUTTON_DOWN, 3, 2, STAGE_BUTTON_LEFT);
    EXPECT_EQ(ContinueStageDrag(m_host, m_state, m_stage, VIEW, 100, 100, 0, 0, STAGE_BUTTON_LEFT), 1);
    EXPECT_EQ(m_state.m_bDragging, 1);
}

TEST_F(PensTest, NormalPenStampsTheBrushWhileTheLeftButtonIsDown)
{
    NumberedBrush(2, 2);
    Mouse(STAGE_LBUTTON_DOWN, 19, 3, STAGE_BUTTON_LEFT);
    // Only the column inside the stage.
    EXPECT_EQ(BlockAt(19, 3), 1);
    EXPECT_EQ(BlockAt(19, 4), 3);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 2);
    EXPECT_EQ(m_host.vUndo, std::vector<int32_t>{LAYER_FLAG_ALL});
    Mouse(STAGE_MOUSE_MOVE, 0, 0, STAGE_BUTTON_LEFT);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 6);
    EXPECT_EQ(BlockAt(1, 1), 4);
    Mouse(STAGE_MOUSE_MOVE, 8, 8, 0);  // no button: nothing
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 6);
    EXPECT_EQ(m_host.vUndo.size(), 1u);  // moves record no step
    EXPECT_EQ(m_state.m_bStageModified, 1);
}

// A drag begun in another window (a palette) paints the cells it crosses in the view as a press
// there would: its first cell records the undo step and marks the stage modified, so that Ctrl+Z
// takes it back and closing asks to save it. A move or a release without the button ends it.
TEST_F(PensTest, AStrokeDraggedInFromAnotherWindowIsAnUndoStepOfItsOwn)
{
    struct EVENT {
        int32_t nEvent, cx, cy, nButtons;
    };
    const EVENT heldIn[] = {{STAGE_MOUSE_MOVE, 2, 2, STAGE_BUTTON_LEFT}, {STAGE_MOUSE_MOVE, 3, 2, STAGE_BUTTON_LEFT}};
    struct CASE {
        const char* lpWhat;
        int32_t nPen;
        std::vector<EVENT> events;
        int32_t nCells;
        size_t nSteps;
        int32_t bModified;
    } const cases[] = {
        {"dragged in, released in the view", PEN_NORMAL,
         {heldIn[0], heldIn[1], {STAGE_LBUTTON_UP, 3, 2, 0}}, 2, 1, 1},
        {"dragged in, out and in again with the button held", PEN_NORMAL,
         {heldIn[0], heldIn[1], {STAGE_MOUSE_MOVE, 9, 9, STAGE_BUTTON_LEFT}}, 3, 1, 1},
        {"two drags, a release between", PEN_NORMAL,
         {heldIn[0], {STAGE_LBUTTON_UP, 2, 2, 0}, {STAGE_MOUSE_MOVE, 5, 5, STAGE_BUTTON_LEFT}}, 2, 2, 1},
        {"two drags, a move without the button between", PEN_NORMAL,
         {heldIn[0], {STAGE_MOUSE_MOVE, 4, 4, 0}, {STAGE_MOUSE_MOVE, 5, 5, STAGE_BUTTON_LEFT}}, 2, 2, 1},
        {"a press in the view, then the drag", PEN_NORMAL,
         {{STAGE_LBUTTON_DOWN, 1, 1, STAGE_BUTTON_LEFT}, heldIn[0], heldIn[1]}, 3, 1, 1},
        {"a move after a drag that left the view without its release", PEN_NORMAL,
         {{STAGE_LBUTTON_DOWN, 1, 1, STAGE_BUTTON_LEFT}, {STAGE_MOUSE_MOVE, 6, 6, 0}, heldIn[0]}, 2, 2, 1},
        {"the line pen dragged in", PEN_LINE, {heldIn[0], heldIn[1], {STAGE_LBUTTON_UP, 3, 2, 0}}, 0, 0, 0},
        {"the fill pen dragged in", PEN_FILL, {heldIn[0], heldIn[1], {STAGE_LBUTTON_UP, 3, 2, 0}}, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        MakeStage(20, 15);
        NumberedBrush(1, 1);
        m_host.vUndo.clear();
        m_state.SetPen(c.nPen);
        for (const EVENT& e : c.events) Mouse(e.nEvent, e.cx, e.cy, e.nButtons);
        EXPECT_EQ(Occupied(m_stage.m_vBlock), c.nCells);
        EXPECT_EQ(m_host.vUndo.size(), c.nSteps);
        EXPECT_EQ(m_state.m_bStageModified, c.bModified);
    }
}

TEST_F(PensTest, AllLayersKeyPutsEachLayerThatHoldsTheBrushCell)
{
    NumberedBrush(2, 1);
    m_state.m_vBrushChara.resize(1);  // the character brush holds only cell 0
    m_host.bShift = true;
    PutEntry(m_host, m_state, m_stage, 4, 4, 1);
    EXPECT_EQ(BlockAt(4, 4), 2);
    EXPECT_EQ(CharaAt(4, 4), 0);
    EXPECT_EQ(ItemAt(4, 4), 2);
    m_host.bShift = false;
    m_state.m_nLayer = 1;
    PutEntry(m_host, m_state, m_stage, 5, 4, 0);
    EXPECT_EQ(CharaAt(5, 4), 1);
    EXPECT_EQ(BlockAt(5, 4), 0);
    PutEntry(m_host, m_state, m_stage, 20, 4, 0);  // outside: nothing, no checked access
    PutEntry(m_host, m_state, m_stage, -1, 0, 0);
    EXPECT_TRUE(m_hooks.closes.empty());
}

TEST_F(PensTest, CharacterPenKeepsOnePlayer)
{
    m_state.m_nLayer = 1;
    m_state.m_vBrushChara.assign(1, Chara(7, 0));  // the player
    Mouse(STAGE_LBUTTON_DOWN, 2, 2, STAGE_BUTTON_LEFT);
    Mouse(STAGE_MOUSE_MOVE, 9, 9, STAGE_BUTTON_LEFT);
    int32_t px, py;
    m_stage.FindPlayer(px, py);
    EXPECT_EQ(px, 9);
    EXPECT_EQ(py, 9);
    EXPECT_EQ(Occupied(m_stage.m_vChara), 1);
}

// ---- fill ----

TEST_F(PensTest, FillCoversAWholeLargeEmptyLayerWithTheBrushAnchoredAtTheClick)
{
    MakeStage(512, 512);
    NumberedBrush(2, 3);
    m_state.SetPen(PEN_FILL);
    const STAGEVIEW view = {640, 480, 490, 500};
    // The cell (497, 509).
    OnStageMouse(m_host, m_state, m_stage, STAGE_LBUTTON_DOWN, view, 7 * 32 + 1, 9 * 32 + 1, STAGE_BUTTON_LEFT);
    ASSERT_EQ(m_state.m_nCursorX, 497);
    ASSERT_EQ(m_state.m_nCursorY, 509);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 512 * 512);
    int32_t nWrong = 0;
    for (int32_t y = 0; y < 512; y++) {
        for (int32_t x = 0; x < 512; x++) {
            const int32_t bx = ((x - 497) % 2 + 2) % 2, by = ((y - 509) % 3 + 3) % 3;
            nWrong += BlockAt(x, y) != 1 + bx + by * 2;
        }
    }
    EXPECT_EQ(nWrong, 0);
    EXPECT_EQ(BlockAt(497, 509), 1);
    EXPECT_EQ(m_host.vUndo, std::vector<int32_t>{LAYER_FLAG_BLOCK});
    EXPECT_FALSE(m_host.bWaitShown);
}

TEST_F(PensTest, FillSpreadsOnlyToTheFourNeighboursThroughEqualEntries)
{
    MakeStage(6, 5);
    // A diagonal wall of graphic 9 from (3, 0) down to (0, 3): the upper-left corner region
    // touches the rest only diagonally.
    for (int32_t i = 0; i < 4; i++) m_stage.m_vBlock[m_stage.CellIndex(3 - i, i)] = Block(9);
    m_stage.m_vBlock[m_stage.CellIndex(5, 4)] = Block(8);
    NumberedBrush(1, 1);
    m_state.m_vBrushBlock[0] = Block(5);
    ASSERT_EQ(FloodFill(m_state, m_stage, 0, 0), 1);
    // The corner region x + y < 3: six cells.
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 4 + 1 + 6);
    EXPECT_EQ(BlockAt(2, 0), 5);
    EXPECT_EQ(BlockAt(1, 1), 5);
    EXPECT_EQ(BlockAt(0, 2), 5);
    EXPECT_EQ(BlockAt(2, 2), 0);  // touches (1, 1) only at a corner
    EXPECT_EQ(BlockAt(3, 1), 0);  // touches (2, 0) only at a corner
    EXPECT_EQ(BlockAt(3, 0), 9);
    // The wall's cells touch one another only at corners: a fill of one is that one cell.
    m_state.m_vBrushBlock[0] = Block(6);
    ASSERT_EQ(FloodFill(m_state, m_stage, 2, 1), 1);
    EXPECT_EQ(BlockAt(2, 1), 6);
    EXPECT_EQ(BlockAt(3, 0), 9);
    EXPECT_EQ(BlockAt(1, 2), 9);
    // The open side: everything but the wall, the corner region and (5, 4).
    m_state.m_vBrushBlock[0] = Block(7);
    ASSERT_EQ(FloodFill(m_state, m_stage, 4, 4), 1);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 6 * 5);
    EXPECT_EQ(BlockAt(5, 4), 8);
    EXPECT_EQ(BlockAt(0, 0), 5);
    EXPECT_EQ(BlockAt(0, 4), 7);
}

TEST_F(PensTest, FillOfCharactersWithThePlayerInTheBrushLeavesOnePlayer)
{
    MakeStage(10, 10);
    m_stage.PutChara(m_stage.CellIndex(9, 9), Chara(4, 0));  // a player already placed
    m_state.m_nLayer = 1;
    m_state.SetPen(PEN_FILL);
    NumberedBrush(2, 1);
    m_state.m_vBrushChara[0] = Chara(7, 0);
    Mouse(STAGE_LBUTTON_DOWN, 0, 0, STAGE_BUTTON_LEFT);
    int32_t nPlayers = 0;
    for (const cEdChara& c : m_stage.m_vChara) nPlayers += c.m_nGraphic != 0 && c.m_nControl == 0;
    EXPECT_EQ(nPlayers, 1);
    EXPECT_EQ(CharaAt(9, 9), 4);  // not part of the empty region
    EXPECT_EQ(m_host.vUndo, std::vector<int32_t>{LAYER_FLAG_CHARA});
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 0);
}

TEST_F(PensTest, FillOutsideTheStageOrOfAShortLayerChangesNothing)
{
    NumberedBrush(1, 1);
    EXPECT_EQ(FloodFill(m_state, m_stage, 20, 0, &m_host), 0);
    EXPECT_EQ(FloodFill(m_state, m_stage, 0, -1, &m_host), 0);
    m_stage.m_vBlock.resize(10);
    EXPECT_EQ(FloodFill(m_state, m_stage, 0, 0, &m_host), 0);
    EXPECT_EQ(Occupied(m_stage.m_vBlock), 0);
    EXPECT_TRUE(m_host.vUndo.empty());  // no step for a fill that did not happen
}

// ---- the brush and the layer records ----

TEST_F(PensTest, BrushSizeIsFittedToWhatTheLayersBrushHolds)
{
    struct {
        int32_t nCount, w, h, nWidth, nHeight;
    } const cases[] = {
        {9, 3, 3, 3, 3}, {4, 3, 3, 3, 1}, {1, 3, 3, 1, 1}, {6, 2, 5, 2, 3},
        {0, 2, 2, 1, 1}, {4, 0, -1, 1, 1}, {4, 9, 1, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nCount << " cells, " << c.w << " x " << c.h);
        m_state.m_vBrushChara.assign(static_cast<size_t>(c.nCount), Chara(1));
        m_state.m_LayerPen[1] = LayerPenRecord{-1, 1, c.w, c.h};
        m_state.LoadLayerPen(1);
        EXPECT_EQ(m_state.m_nBrushWidth, c.nWidth);
        EXPECT_EQ(m_state.m_nBrushHeight, c.nHeight);
        EXPECT_LE(m_state.m_nBrushWidth * m_state.m_nBrushHeight, m_state.m_vBrushChara.Count());
    }
}

TEST_F(PensTest, ShiftPickUpOnAnotherLayerNeverLetsAPenPassTheBrush)
{
    // A 3 x 3 pick-up on the character layer, a Shift pick-up of 2 x 1 on the block layer, back
    // to the characters: every pen stays within the character brush.
    for (int32_t x = 0; x < 3; x++)
        for (int32_t y = 0; y < 3; y++) m_stage.PutChara(m_stage.CellIndex(x, y), Chara(static_cast<int16_t>(10 + x + 3 * y)));
    m_state.SetLayer(1, m_host);
    Mouse(STAGE_RBUTTON_DOWN, 0, 0, STAGE_BUTTON_RIGHT);
    Mouse(STAGE_MOUSE_MOVE, 2, 2, STAGE_BUTTON_RIGHT);
    Mouse(STAGE_RBUTTON_UP, 2, 2);
    ASSERT_EQ(m_state.m_vBrushChara.Count(), 9);
    m_state.SetLayer(0, m_host);
    m_host.bShift = true;
    Mouse(STAGE_RBUTTON_DOWN, 5, 5, STAGE_BUTTON_RIGHT);
    Mouse(STAGE_RBUTTON_UP, 6, 5);
    m_host.bShift = false;
    ASSERT_EQ(m_state.m_vBrushChara.Count(), 2);
    m_state.SetLayer(1, m_host);
    EXPECT_LE(m_state.m_nBrushWidth * m_state.m_nBrushHeight, m_state.m_vBrushChara.Count());
    for (int32_t nPen : {PEN_NORMAL, PEN_RECT, PEN_FILL}) {
        m_state.SetPen(nPen);
        Mouse(STAGE_LBUTTON_DOWN, 10, 10, STAGE_BUTTON_LEFT);
        Mouse(STAGE_MOUSE_MOVE, 13, 12, STAGE_BUTTON_LEFT);
        Mouse(STAGE_LBUTTON_UP, 13, 12);
    }
    EXPECT_TRUE(m_hooks.closes.empty());
}

}  // namespace
