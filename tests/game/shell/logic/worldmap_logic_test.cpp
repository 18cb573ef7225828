// The world map without a window: the active page of an event, the marker's walk with its facing,
// refused moves and the scroll, entering worlds and the confirmation, the ranking buttons, the
// lives a world is entered with, the return from a stage and the lives box.
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/ranking.h"
#include "game/shell/logic/worldmap_logic.h"
#include "model/worldmap/worldmap.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the world map's logic by direct calls and reads the outcome from the logic object, the
// play data and the cursor history that they share. The fixture builds a small map, a test adds
// events, rules and play data, and Start() then creates the logic on the stored cell. From there
// MapCursor walks and may open the confirmation, a first Confirm asks for the stage to be loaded,
// ConfirmLoaded reports how that went, and a later Confirm enters the stage or goes back.
// EnterAfterFade and StartFromEnter cover the arrival on the map with a world already under the
// marker. The last tests check picture helpers that need no fixture.
enum { LEFT = MAPKEY_LEFT, RIGHT = MAPKEY_RIGHT, UP = MAPKEY_UP, DOWN = MAPKEY_DOWN };
// Directions and buttons are bit flags, so a test can press several at once, as in PANEL | KIND.
enum { DECIDE = MAPBUTTON_DECIDE, CANCEL = MAPBUTTON_CANCEL, PANEL = MAPBUTTON_PANEL, KIND = MAPBUTTON_KIND };

// Sets no condition and no pass or replay flag, so a page from here is active unless the test adds
// a condition. The default path gives the stage key "data\\stg4\\w.", which several tests expect.
cEdWorldEventPage MakePage(int32_t nType, int32_t nWorld, const char* lpStage = "data\\stg4\\w.stg4_420")
{
    cEdWorldEventPage page;
    page.m_nType = nType;
    page.m_nWorldNo = nWorld;
    page.m_strStage = lpStage;
    page.m_strWorldName = "W";
    return page;
}

// A 30 x 20 map of passable chip 0 with impassable chip 1 on column 12, the marker on (10, 10),
// a fresh story game and an empty ranking set, in a folder of its own (rankings are read there).
class WorldMap : public testing::Test {
protected:
    // The order matters: the map gets its size before its cells are written, and the play data is
    // reset before the marker's cell and the lives are set.
    void SetUp() override
    {
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        m_map.SetDefault();
        m_map.SetSize(30, 20);
        m_map.m_ChipList.resize(2);
        m_map.m_ChipList[0].m_bBlocked = 0;
        m_map.m_ChipList[1].m_bBlocked = 1;
        // Rows lie a power of two cells apart, not 30, so the index has to use the map's own pitch
        // shift.
        for (int32_t y = 0; y < 20; y++) m_map.GetCells()[12 + (y << m_map.m_nPitchShift)] = 1;
        m_map.m_EventList.clear();
        // The play rules are a global that outlives a test. Resetting them keeps, for example, the
        // ranking kinds switched on by one test out of the next.
        g_PlayRules = PLAYRULES{};
        // The play rules carry the map size a second time; it must agree with the SetSize call
        // above.
        g_PlayRules.nMapWidth = 30;
        g_PlayRules.nMapHeight = 20;
        g_PlayRules.anLives[GAMEMODE_STORY] = 3;
        m_play.ResetPlayData();
        m_play.m_nMapX = 10;
        m_play.m_nMapY = 10;
        // Differs from the 3 starting lives used below, so a test can tell which of the two counts
        // a stage was entered with.
        m_play.m_nLives = 4;
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time m_dir goes.
    void TearDown() override { std::filesystem::current_path(m_saved); }

    // Puts one event holding exactly these pages on a cell. Their order counts, because the first
    // page whose conditions hold is the active one.
    void Place(int32_t x, int32_t y, std::vector<cEdWorldEventPage> pages)
    {
        cEdWorldEvent event;
        event.m_PageList.clear();
        for (const cEdWorldEventPage& p : pages) event.m_PageList.push_back(p);
        m_map.PutEvent(event, x, y);
    }
    // Call this after the play data, rules and events are set up, since the marker starts on the
    // cell stored in m_play. A second call destroys the previous logic object, so a reference from
    // an earlier call must not be used afterwards; the play data and the map carry over.
    cWorldMapLogic& Start()
    {
        m_lpLogic.reset(new cWorldMapLogic(m_cursor, m_map, m_play, m_ranking, m_rules));
        m_lpLogic->Init();
        return *m_lpLogic;
    }
    // Column() and Row() read whichever cursor is current. While the confirmation is open that is
    // the confirmation's cursor, so Row() is then its row and not the map's.
    int32_t Column() const { return m_cursor.m_lpCurrent->nValue[CURSOR_COLUMN]; }
    int32_t Row() const { return m_cursor.m_lpCurrent->nValue[CURSOR_ROW]; }

    std::filesystem::path m_saved;
    cTempDir m_dir;
    cEdWorldMap m_map;
    cPlayData m_play;
    cRankingSet m_ranking;
    cHistory m_cursor;
    WORLDMAPRULES m_rules;
    // Declared last and therefore destroyed first, before the cursor, map and play data it was
    // built on.
    std::unique_ptr<cWorldMapLogic> m_lpLogic;
};

// ---- active page ----

struct PAGECASE {
    const char* lpName;
    int32_t nNeedWorld, bWorld5Cleared;
    // nVarValue and nOperator belong to the page, nVarIs is what play variable 7 holds. The
    // variable stands on the left of the comparison: operator 2 with page value 4 and variable 3
    // asks 3 >= 4 and fails, while operator 3 asks 3 <= 4 and holds.
    int32_t nVar, nVarValue, nOperator, nVarIs;
    // The minimum itself is enough: with 100 needed, a total of 99 fails and 100 passes.
    int32_t nNeedScore, nTotal;
    // True when the first page is active, false when its conditions fail and the search goes on to
    // the next.
    bool bFirstPage;
};

TEST_F(WorldMap, ActivePageIsTheFirstPageWhoseConditionsAllHold)
{
    const PAGECASE kCases[] = {
        {"no condition", 0, 0, 0, 0, 0, 0, 0, 0, true},
        {"required world -1", -1, 0, 0, 0, 0, 0, 0, 0, true},
        {"required world not cleared", 5, 0, 0, 0, 0, 0, 0, 0, false},
        {"required world cleared", 5, 1, 0, 0, 0, 0, 0, 0, true},
        {"variable 0 ignores the comparison", 0, 0, 0, 9, 0, 3, 0, 0, true},
        {"equal", 0, 0, 7, 3, 0, 3, 0, 0, true},
        {"equal fails", 0, 0, 7, 4, 0, 3, 0, 0, false},
        {"not equal", 0, 0, 7, 4, 1, 3, 0, 0, true},
        {"greater or equal on the left", 0, 0, 7, 4, 2, 3, 0, 0, false},
        {"less or equal on the left", 0, 0, 7, 4, 3, 3, 0, 0, true},
        {"greater on the left", 0, 0, 7, 4, 4, 5, 0, 0, true},
        {"greater fails on equal", 0, 0, 7, 4, 4, 4, 0, 0, false},
        {"less on the left", 0, 0, 7, 4, 5, 3, 0, 0, true},
        {"less fails the other way", 0, 0, 7, 3, 5, 4, 0, 0, false},
        {"unknown operator", 0, 0, 7, 3, 6, 3, 0, 0, false},
        {"total score below the minimum", 0, 0, 0, 0, 0, 0, 100, 99, false},
        {"total score at the minimum", 0, 0, 0, 0, 0, 0, 100, 100, true},
    };
    for (const PAGECASE& c : kCases) {
        SCOPED_TRACE(c.lpName);
        cEdWorldEventPage first = MakePage(EVENT_WORLD, 1);
        first.m_nNeedWorld = c.nNeedWorld;
        first.m_nVar = c.nVar;
        first.m_nVarValue = c.nVarValue;
        first.m_nVarCompare = c.nOperator;
        first.m_nNeedScore = c.nNeedScore;
        cEdWorldEvent event;
        event.m_PageList.clear();
        event.m_PageList.push_back(first);
        // The second page has no conditions, so it catches each case in which the first one fails.
        event.m_PageList.push_back(MakePage(EVENT_WORLD, 2));
        // Written in each pass, also with 0, so that a flag set by an earlier case does not leak
        // into a later one.
        m_play.m_vClear[5] = c.bWorld5Cleared;
        m_play.m_vVar[7] = c.nVarIs;
        m_play.m_nTotalScore = c.nTotal;
        EXPECT_EQ(ActivePageIndex(event, m_play), c.bFirstPage ? 0 : 1);
        // Without the second page there is nothing to fall back on, and a failing first page must
        // give a null pointer.
        event.m_PageList.resize(1);
        EXPECT_EQ(ActivePage(event, m_play) != nullptr, c.bFirstPage);
    }
}

// A world is passable when it is cleared or when its page allows passing uncleared; either one is
// enough.
TEST_F(WorldMap, ClearedAndPassableWorlds)
{
    cEdWorldEventPage page = MakePage(EVENT_WORLD, 0);
    EXPECT_TRUE(IsWorldCleared(page, m_play)) << "world number 0 is cleared from the start";
    page.m_nWorldNo = 3;
    EXPECT_FALSE(IsWorldCleared(page, m_play));
    EXPECT_FALSE(IsWorldPassable(page, m_play));
    page.m_bPassUncleared = 1;
    EXPECT_TRUE(IsWorldPassable(page, m_play));
    page.m_bPassUncleared = 0;
    m_play.m_vClear[3] = 1;
    EXPECT_TRUE(IsWorldPassable(page, m_play));
    page.m_nWorldNo = 5000;  // beyond the clear flags
    EXPECT_FALSE(IsWorldCleared(page, m_play));
}

// ---- the marker's walk ----

TEST_F(WorldMap, MovesTurnTheMarkerSaveTheCellAndScroll)
{
    cWorldMapLogic& map = Start();
    // The scroll keeps the marker 9 columns and 7 rows from the corner of the view: 10 - 9 = 1 and
    // 10 - 7 = 3.
    EXPECT_EQ(map.m_nScrollX, 1);
    EXPECT_EQ(map.m_nScrollY, 3);
    struct {
        // Several directions may be held, but one call takes one step along one axis. The order is
        // left, right, up, down, so UP | DOWN goes up.
        uint32_t nDir;
        int32_t nColumn, nRow, nFacing;
    } const kMoves[] = {
        {LEFT | RIGHT | DOWN, 9, 10, MAP_FACE_LEFT},  // left beats the others
        {RIGHT | UP, 10, 10, MAP_FACE_RIGHT},
        {UP | DOWN, 10, 9, MAP_FACE_UP},
        {DOWN, 10, 10, MAP_FACE_DOWN},
    };
    for (const auto& m : kMoves) {
        const int32_t nFromX = Column(), nFromY = Row();
        map.MoveMapCursor(m.nDir);
        EXPECT_EQ(Column(), m.nColumn);
        EXPECT_EQ(Row(), m.nRow);
        EXPECT_EQ(map.m_nFacing, m.nFacing);
        // The cell that was left is saved with each step. Cancelling an impassable world and
        // giving up a stage both put the marker back there.
        EXPECT_EQ(m_play.m_nSavedMapX, nFromX);
        EXPECT_EQ(m_play.m_nSavedMapY, nFromY);
        EXPECT_EQ(map.m_nScrollX, m.nColumn - 9);
        EXPECT_EQ(map.m_nScrollY, m.nRow - 7);
        // The scroll moves with the marker, so its place on the screen does not change: (10 - 1) *
        // 32 = 288 and (10 - 3) * 32 = 224.
        EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_X], 288);
        EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], 224);
    }
    // A value no step could save, so an unwanted write would show.
    m_play.m_nSavedMapX = -5;
    map.MoveMapCursor(0);
    EXPECT_EQ(m_play.m_nSavedMapX, -5) << "no direction saves nothing";
}

TEST_F(WorldMap, MarkerStaysInsideTheMap)
{
    // The bottom left corner, where both a step left and a step down would leave the map.
    m_play.m_nMapX = 0;
    m_play.m_nMapY = 19;
    cWorldMapLogic& map = Start();
    map.MoveMapCursor(LEFT);
    map.MoveMapCursor(DOWN);
    EXPECT_EQ(Column(), 0);
    EXPECT_EQ(Row(), 19);
    EXPECT_EQ(map.m_nFacing, MAP_FACE_DOWN);
    // The scroll is not held at the map's edge: column 0 gives 0 - 9 = -9.
    EXPECT_EQ(map.m_nScrollX, -9);
}

TEST_F(WorldMap, ObstaclesAndImpassableChipsTurnTheMarkerButKeepIt)
{
    // Next to the impassable column 12, with an obstacle placed on the cell below.
    m_play.m_nMapX = 11;
    Place(11, 11, {MakePage(EVENT_WALL, 0)});
    cWorldMapLogic& map = Start();
    map.MoveMapCursor(RIGHT);  // column 12 is impassable
    EXPECT_EQ(Column(), 11);
    EXPECT_EQ(map.m_nFacing, MAP_FACE_RIGHT);
    // A refused move leaves the scroll alone too: 11 - 9 = 2.
    EXPECT_EQ(map.m_nScrollX, 2);
    map.MoveMapCursor(DOWN);  // the obstacle
    EXPECT_EQ(Row(), 10);
    EXPECT_EQ(map.m_nFacing, MAP_FACE_DOWN);
    EXPECT_EQ(map.m_nScrollY, 3);
    map.MoveMapCursor(UP);
    EXPECT_EQ(Row(), 9) << "the marker walks on after a refused move";
}

// An active page decides first, and the chip counts only when no page is active. The walk goes
// from (10, 10) over the hidden wall at (11, 10) to the road at (12, 10) and is refused at (12,
// 11).
TEST_F(WorldMap, AnEventWithoutActivePageLeavesTheChipToDecide)
{
    cEdWorldEventPage hidden = MakePage(EVENT_WALL, 0);
    hidden.m_nNeedWorld = 7;  // never cleared here
    Place(11, 10, {hidden});  // on passable ground
    Place(12, 10, {MakePage(EVENT_ROAD, 0)});  // a road page makes an impassable chip passable
    Place(12, 11, {hidden});  // on the impassable column
    cWorldMapLogic& map = Start();
    map.MoveMapCursor(RIGHT);
    EXPECT_EQ(Column(), 11) << "the hidden obstacle blocks nothing";
    map.MoveMapCursor(RIGHT);
    EXPECT_EQ(Column(), 12) << "an active page other than an obstacle passes";
    map.MoveMapCursor(DOWN);
    EXPECT_EQ(Row(), 10) << "under a hidden event the impassable chip blocks";
}

// ---- entering worlds ----

TEST_F(WorldMap, AnUnclearedImpassableWorldOpensTheConfirmationAndCancelStepsBack)
{
    Place(11, 10, {MakePage(EVENT_WORLD, 4)});
    cWorldMapLogic& map = Start();
    // The step onto the world opens the confirmation without any button, because the world is
    // neither cleared nor passable.
    MAPSTEP step = map.MapCursor(RIGHT, 0);
    EXPECT_EQ(map.m_nState, WORLDMAP_ENTER_STAGE);
    // The confirmation's cursor lies on top of the map's, which stays below it for the way back.
    EXPECT_EQ(m_cursor.Count(), 2);
    EXPECT_EQ(m_play.m_nMapX, 11) << "the map cursor is stored on entering";
    EXPECT_EQ(m_play.m_strStageKey, "data\\stg4\\w.") << "the world's information was shown";
    EXPECT_FALSE(step.bDraw);

    // The first call only asks the caller to load the stage. The caller does so and reports the
    // result through ConfirmLoaded before the rows can be used.
    step = map.Confirm(0, 0, 280);
    EXPECT_EQ(step.vSounds, std::vector<int32_t>{1});
    EXPECT_TRUE(step.bLoadStage);
    map.ConfirmLoaded(true, "data\\stg4\\w.stg4_420");
    EXPECT_EQ(Row(), 1) << "the confirmation starts on its second row";

    step = map.Confirm(0, CANCEL, 280);
    EXPECT_EQ(step.vSounds, std::vector<int32_t>{2});
    EXPECT_EQ(map.m_nState, WORLDMAP_CURSOR);
    EXPECT_EQ(m_cursor.Count(), 1);
    // The marker may not stay on an impassable world, so cancelling returns it to the saved cell,
    // column 10.
    EXPECT_EQ(Column(), 10);
    EXPECT_EQ(Row(), 10);
    // A call without input shows that the confirmation does not open again by itself.
    map.MapCursor(0, 0);
    EXPECT_EQ(map.m_nState, WORLDMAP_CURSOR) << "back on the cell before, the map runs";
    EXPECT_EQ(map.m_nScrollX, 1);
}

TEST_F(WorldMap, DecidingOnTheSecondRowCancelsAndAPassableWorldKeepsTheMarker)
{
    cEdWorldEventPage page = MakePage(EVENT_WORLD, 4);
    page.m_bPassUncleared = 1;
    Place(11, 10, {page});
    cWorldMapLogic& map = Start();
    EXPECT_FALSE(map.EnterAfterFade());
    map.MapCursor(RIGHT, 0);
    EXPECT_EQ(map.m_nState, WORLDMAP_CURSOR) << "a passable world waits for button 1";
    map.MapCursor(0, DECIDE);
    ASSERT_EQ(map.m_nState, WORLDMAP_ENTER_STAGE);
    map.Confirm(0, 0, 280);
    map.ConfirmLoaded(true, "x.stg4_420");
    const MAPSTEP step = map.Confirm(0, DECIDE, 280);
    // Deciding on the second row sounds like a decision (1), unlike the cancel button (2), though
    // both go back to the map.
    EXPECT_EQ(step.vSounds, std::vector<int32_t>{1});
    EXPECT_EQ(map.m_nState, WORLDMAP_CURSOR);
    // A passable world lets the marker stand on it, so there is no step back to column 10.
    EXPECT_EQ(Column(), 11);
}

TEST_F(WorldMap, ClearedWorldsEnterOnlyWhenPlayableAgain)
{
    cEdWorldEventPage once = MakePage(EVENT_WORLD, 4);
    cEdWorldEventPage again = MakePage(EVENT_WORLD, 5);
    // Only this flag separates the two worlds; both are cleared below.
    again.m_bPlayCleared = 1;
    Place(11, 10, {once});
    Place(9, 10, {again});
    m_play.m_vClear[4] = m_play.m_vClear[5] = 1;
    cWorldMapLogic& map = Start();
    EXPECT_FALSE(map.EnterAfterFade());
    map.MapCursor(RIGHT, 0);
    map.MapCursor(0, DECIDE);
    EXPECT_EQ(map.m_nState, WORLDMAP_CURSOR) << "button 1 is ignored";
    EXPECT_EQ(m_cursor.Count(), 1);
    // Two steps are needed from column 11, over column 10, to the replayable world on column 9.
    map.MapCursor(LEFT, 0);
    map.MapCursor(LEFT, 0);
    map.MapCursor(0, DECIDE);
    EXPECT_EQ(map.m_nState, WORLDMAP_ENTER_STAGE);
}

TEST_F(WorldMap, EnteringAStageSetsThePlayDataAndLeavesForTheStage)
{
    m_rules.nStartLives = 3;
    cEdWorldEventPage page = MakePage(EVENT_WORLD, 6);
    Place(10, 11, {page});
    cWorldMapLogic& map = Start();
    map.MapCursor(DOWN, 0);
    map.Confirm(0, 0, 280);
    map.ConfirmLoaded(true, "data\\stg4\\c01-1.stg4_420");
    // The cursor starts on the second row, so entering takes one step up first.
    map.Confirm(UP, 0, 280);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(m_cursor.m_lpCurrent->nValue[CURSOR_Y], 260);
    map.Confirm(0, DECIDE, 280);
    EXPECT_EQ(map.m_nState, WORLDMAP_LEAVE);
    EXPECT_EQ(map.m_nNextScene, 4);
    EXPECT_EQ(m_play.m_nMapView, MAP_FACE_DOWN);
    // The part number is cut off with its dash: "c01-1.stg4_420" gives the key "c01." and part 1,
    // so the parts of one stage share a key.
    EXPECT_EQ(m_play.m_strStageKey, "data\\stg4\\c01.");
    EXPECT_EQ(m_play.m_bMultiPart, 1);
    EXPECT_EQ(m_play.m_nStage, 6);
    EXPECT_EQ(m_play.m_nPart, 1);
    // The starting lives from the rules, not the 4 lives of the play data, because lives are not
    // shared here.
    EXPECT_EQ(m_play.m_nEntryLives, 3);
    EXPECT_EQ(m_play.m_nCurEvent, 0);
}

TEST_F(WorldMap, AStageThatDidNotLoadCannotBeEntered)
{
    Place(10, 11, {MakePage(EVENT_WORLD, 6)});
    cWorldMapLogic& map = Start();
    map.MapCursor(DOWN, 0);
    map.Confirm(0, 0, 280);
    // The same keys as for a successful entry follow, so only the failed load can send the first
    // row back to the map.
    map.ConfirmLoaded(false, "");
    map.Confirm(UP, 0, 280);
    map.Confirm(0, DECIDE, 280);
    EXPECT_EQ(map.m_nState, WORLDMAP_CURSOR);
    EXPECT_EQ(m_play.m_nStage, 0);
}

TEST_F(WorldMap, LivesAtEntry)
{
    struct {
        // With shared lives a stage is entered with the lives in hand plus one, 4 + 1 = 5, or with
        // the unlimited value when lives are infinite. Without sharing the starting lives count
        // and the infinite setting has no effect.
        int32_t bShare, bInfinite, nLives, nExpected;
    } const kCases[] = {
        {1, 0, 4, 5},
        {1, 1, 4, UNLIMITED_VALUE},
        {0, 0, 4, 3},
        {0, 1, 4, 3},
    };
    const cEdWorldEventPage page = MakePage(EVENT_WORLD, 2);
    for (const auto& c : kCases) {
        WORLDMAPRULES rules;
        rules.bShareLives = c.bShare;
        rules.bInfiniteLives = c.bInfinite;
        rules.nStartLives = 3;
        m_play.m_nLives = c.nLives;
        PrepareStageStart(m_play, rules, page, 7, "Stage1.stg4_420");
        EXPECT_EQ(m_play.m_nEntryLives, c.nExpected);
        EXPECT_EQ(m_play.m_nCurEvent, 7);
        EXPECT_EQ(m_play.m_strStageKey, "Stage1.");
    }
}

TEST_F(WorldMap, CancelOpensTheMapMenu)
{
    cWorldMapLogic& map = Start();
    // Moves off the starting cell first, so that the stored row 9 proves the position was written
    // when the menu opened.
    map.MapCursor(UP, 0);
    const MAPSTEP step = map.MapCursor(0, CANCEL);
    EXPECT_EQ(step.vSounds, std::vector<int32_t>{4});
    EXPECT_EQ(map.m_nState, WORLDMAP_LEAVE);
    EXPECT_EQ(map.m_nNextScene, 2);
    EXPECT_EQ(m_play.m_nMapX, 10);
    EXPECT_EQ(m_play.m_nMapY, 9);
}

// ---- world information and ranking ----

TEST_F(WorldMap, WorldInformationShowsTheStageBestScore)
{
    // Filed under the key that ShowWorldInfo derives from the page's stage path; any other key
    // would not be found as this world's best score.
    m_play.AddStageScore("data\\stg4\\w.", 1234);
    Place(10, 10, {MakePage(EVENT_WORLD, 1)});
    cWorldMapLogic& map = Start();
    EXPECT_TRUE(map.PageIsWorld());
    EXPECT_FALSE(map.ShowWorldInfo()) << "without ranking nothing is rendered";
    EXPECT_EQ(map.m_nBestScore, 1234);
    EXPECT_EQ(m_play.m_strStageKey, "data\\stg4\\w.");
}

TEST_F(WorldMap, RankingButtons)
{
    g_PlayRules.aabRankingKind[GAMEMODE_STORY][1] = 1;
    // Kind 2 stays off, so the next kind after 1 is 3.
    g_PlayRules.aabRankingKind[GAMEMODE_STORY][3] = 1;
    m_play.m_nRankingKind = 1;
    struct {
        const char* lpName;
        // With the ranking off, the panel button can only hide a panel that is still shown, and it
        // asks for a redraw only in that case. With a single item the kind button redraws but
        // neither sounds nor changes the kind.
        int32_t bStoryRanking, nItems, bViewBefore;
        uint32_t nButtons;
        std::vector<int32_t> vSounds;
        bool bRender;
        int32_t bViewAfter, nKindAfter;
    } const kCases[] = {
        {"panel on", 1, 2, 0, PANEL, {6}, true, 1, 1},
        {"panel off", 1, 2, 1, PANEL, {6}, true, 0, 1},
        {"ranking off hides the panel", 0, 2, 1, PANEL, {}, true, 0, 1},
        {"ranking off, panel hidden", 0, 2, 0, PANEL, {}, false, 0, 1},
        {"next kind", 1, 2, 1, KIND, {6}, true, 1, 3},
        {"one item keeps the kind", 1, 1, 1, KIND, {}, true, 1, 1},
        {"kind without ranking", 0, 2, 1, KIND, {}, false, 1, 1},
        {"panel beats kind", 1, 2, 0, PANEL | KIND, {6}, true, 1, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpName);
        m_rules.bStoryRanking = c.bStoryRanking;
        m_rules.nRankingItems = c.nItems;
        m_play.m_bRankingView = c.bViewBefore;
        m_play.m_nRankingKind = 1;
        // A new logic object for each case, created after the rules and the play data are set.
        cWorldMapLogic& map = Start();
        MAPSTEP step;
        map.RankingButtons(c.nButtons, step);
        EXPECT_EQ(step.vSounds, c.vSounds);
        EXPECT_EQ(step.bRenderPanel, c.bRender);
        EXPECT_EQ(m_play.m_bRankingView, c.bViewAfter);
        EXPECT_EQ(m_play.m_nRankingKind, c.nKindAfter);
    }
}

TEST_F(WorldMap, RankingOnLoadsTheStageRankingAndNormalisesTheKind)
{
    g_PlayRules.aabRankingKind[GAMEMODE_STORY][2] = 1;
    m_rules.bRanking = m_rules.bStoryRanking = 1;
    m_play.m_bRankingView = 1;
    // Kind 0 is not switched on here, so the logic has to move to the one kind that is, 2.
    m_play.m_nRankingKind = 0;
    // Rankings are kept below the current folder, which is the test's own.
    std::filesystem::create_directories("user_data/story");
    cRankingSet saved;
    saved.m_vList[0].Insert("abc", 77);
    // Saved under the key of the world placed below, so stepping onto that world loads this list
    // into m_ranking.
    ASSERT_EQ(SaveRanking(saved, GAMEMODE_STORY, "data\\stg4\\w."), 1);
    Place(10, 11, {MakePage(EVENT_WORLD, 1)});
    cWorldMapLogic& map = Start();
    const MAPSTEP step = map.MapCursor(DOWN, 0);
    EXPECT_TRUE(step.bRenderPanel);
    EXPECT_EQ(m_ranking.m_vList[0].m_vEntry[0].m_nValue, 77);
    EXPECT_EQ(m_play.m_nRankingKind, 2);
}

// ---- coming back to the map ----

TEST_F(WorldMap, AfterAGiveUpTheMarkerReturnsToTheSavedCell)
{
    Place(10, 10, {MakePage(EVENT_WORLD, 4)});
    // An uncleared world under the marker would otherwise start at once. The flag sends the marker
    // to the saved cell instead and is then reset.
    m_play.m_bGaveUp = 1;
    m_play.m_nSavedMapX = 9;
    m_play.m_nSavedMapY = 10;
    cWorldMapLogic& map = Start();
    EXPECT_FALSE(map.EnterAfterFade());
    EXPECT_EQ(m_play.m_bGaveUp, 0);
    EXPECT_EQ(map.m_nState, WORLDMAP_CURSOR);
    EXPECT_EQ(Column(), 9);
    EXPECT_FALSE(map.PageIsWorld());
    EXPECT_EQ(map.m_nScrollX, 0);
}

TEST_F(WorldMap, AGiveUpOnAClearedWorldKeepsTheMarker)
{
    Place(10, 10, {MakePage(EVENT_WORLD, 4)});
    // A cleared world does not start by itself, so the flag is used up without moving the marker.
    m_play.m_vClear[4] = 1;
    m_play.m_bGaveUp = 1;
    cWorldMapLogic& map = Start();
    EXPECT_FALSE(map.EnterAfterFade());
    EXPECT_EQ(m_play.m_bGaveUp, 0);
    EXPECT_EQ(Column(), 10);
}

TEST_F(WorldMap, AnUnclearedWorldUnderTheMarkerStartsAtOnce)
{
    Place(10, 10, {MakePage(EVENT_WORLD, 4)});
    cWorldMapLogic& map = Start();
    // True tells the caller to load the stage and to pass the result to StartFromEnter.
    ASSERT_TRUE(map.EnterAfterFade());
    EXPECT_TRUE(map.StartFromEnter(true, "data\\stg4\\w.stg4_420"));
    EXPECT_EQ(map.m_nState, WORLDMAP_LEAVE);
    EXPECT_EQ(map.m_nNextScene, 4);
    EXPECT_EQ(m_play.m_nSavedMapX, 10);
    EXPECT_EQ(m_play.m_nStage, 4);

    // Replaces the first logic object, so map is no longer valid from here on. World 4 is still
    // uncleared and the marker's cell unchanged, so the new object wants to start it again.
    cWorldMapLogic& again = Start();
    ASSERT_TRUE(again.EnterAfterFade());
    EXPECT_FALSE(again.StartFromEnter(false, "")) << "a stage that does not load closes the Game";
}

TEST_F(WorldMap, WithoutAWorldUnderTheMarkerTheMapRuns)
{
    m_play.m_bGaveUp = 1;
    cWorldMapLogic& map = Start();
    EXPECT_FALSE(map.EnterAfterFade());
    EXPECT_EQ(map.m_nState, WORLDMAP_CURSOR);
    // The flag is used up only on a world; on an empty cell it stays set.
    EXPECT_EQ(m_play.m_bGaveUp, 1);
}

TEST_F(WorldMap, AutosaveOnlyFromAStageWithACurrentSlot)
{
    cWorldMapLogic& map = Start();
    m_play.m_bAutoSave = 1;
    // Slot 0 is a valid slot; -1 means there is none.
    m_play.m_nSlot = 0;
    // The argument is the scene the player comes from, numbered as in m_nNextScene: 4 is the
    // stage, 2 the map menu.
    EXPECT_TRUE(map.ShouldAutoSave(4));
    EXPECT_FALSE(map.ShouldAutoSave(2));
    m_play.m_nSlot = -1;
    EXPECT_FALSE(map.ShouldAutoSave(4));
    m_play.m_nSlot = 3;
    m_play.m_bAutoSave = 0;
    EXPECT_FALSE(map.ShouldAutoSave(4));
}

// ---- pictures ----

TEST(WorldMapPictures, LivesBox)
{
    struct {
        // A second digit moves the box 16 pixels to the left, 589 - 16 = 573. The unlimited value
        // is drawn as one sign and takes the place of a single digit.
        int32_t nLives, nDigits, x;
        const char* lpText;
    } const kCases[] = {
        {UNLIMITED_VALUE, 1, 589, "∞"}, {0, 1, 589, "0"}, {9, 1, 589, "9"}, {10, 2, 573, "10"}, {99, 2, 573, "99"},
    };
    for (const auto& c : kCases) {
        const LIVESBOX box = LivesBox(c.nLives);
        EXPECT_EQ(box.nDigits, c.nDigits) << c.nLives;
        EXPECT_EQ(box.x, c.x) << c.nLives;
        EXPECT_EQ(box.strText, c.lpText);
    }
}

TEST(WorldMapPictures, MarkerSourceByFacingAndCounter)
{
    struct {
        // The facing picks the column (down 0, right 32, up 64, left 96) and the counter the row:
        // 0 to 39 gives 64, 40 to 79 gives 96. The cases sit on the edges of these two ranges.
        int32_t nFacing, nCounter, sx, sy;
    } const kCases[] = {
        {MAP_FACE_DOWN, 0, 0, 64}, {MAP_FACE_UP, 39, 64, 64}, {MAP_FACE_LEFT, 40, 96, 96}, {MAP_FACE_RIGHT, 79, 32, 96},
    };
    for (const auto& c : kCases) {
        // Starts outside the picture, so an output that was not written would fail the comparison.
        int32_t sx = -1, sy = -1;
        MarkerSource(c.nFacing, c.nCounter, sx, sy);
        EXPECT_EQ(sx, c.sx) << c.nFacing;
        EXPECT_EQ(sy, c.sy) << c.nFacing;
    }
}

}  // namespace
