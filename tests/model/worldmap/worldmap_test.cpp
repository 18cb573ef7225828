// The world map: defaults, resizing, placed events, world numbers, its file and the mending of
// damaged grids.
#include "model/worldmap/worldmap.h"
#include "tests/model/record/record_fixture.h"

namespace {

using WorldMapTest = RecordTest;

// Marks every cell with its own column and row.
void FillCells(cEdWorldMap& map)
{
    // Marks only the map's own columns, so the padding cells between width and pitch keep what
    // they held. In a map 20 wide, cell (3, 2) sits at index 3 + (2 << 5) = 67 and gets 3002. Rows
    // stay below 1000, so no two cells share a mark.
    for (int32_t y = 0; y < map.m_nHeight; y++)
        for (int32_t x = 0; x < map.m_nWidth; x++) map.GetCells()[x + (y << map.m_nPitchShift)] = x * 1000 + y;
}

// Nothing is range-checked here. An x from the width up to the pitch reads the padding of row y,
// which the resizing test relies on.
int32_t Cell(cEdWorldMap& map, int32_t x, int32_t y) { return map.GetCells()[x + (y << map.m_nPitchShift)]; }

// Gives the event one page per entry of numbers, in the same order and all of one type. The
// position is left alone because PutEvent sets it; a test that pushes the event into the list
// itself must set m_nX and m_nY.
cEdWorldEvent WorldEvent(const char* lpName, std::vector<int32_t> numbers, int32_t nType = EVENT_WORLD)
{
    cEdWorldEvent event;
    event.m_strName = lpName;
    // Drops any page a new event starts with, so that page i belongs to numbers[i].
    event.m_PageList.clear();
    for (int32_t n : numbers) {
        cEdWorldEventPage page;
        page.m_nType = nType;
        page.m_nWorldNo = n;
        event.m_PageList.push_back(page);
    }
    return event;
}

TEST_F(WorldMapTest, ANewMapHasItsDefaults)
{
    cEdWorldMap map;
    EXPECT_EQ(map.m_nWidth, 20);
    EXPECT_EQ(map.m_nHeight, 15);
    EXPECT_EQ(map.m_nPitch, 32);
    EXPECT_EQ(map.m_nPitchShift, 5);
    // The cells cover the whole pitch, not just the width: 32 * 15 = 480, where 20 * 15 would be
    // 300.
    EXPECT_EQ(map.m_CellList, cVector<int32_t>(480, 0));
    EXPECT_EQ(map.m_nStartX, 9);
    EXPECT_EQ(map.m_nStartY, 7);
    EXPECT_EQ(map.m_nBackColor, 16);
    EXPECT_EQ(map.m_bBackPicture, 0);
    EXPECT_EQ(map.m_strTitle, "ワールド");
    EXPECT_EQ(map.m_strBackPicture, "");
    ASSERT_EQ(map.m_ChipList.Count(), 10);
    for (int32_t i = 0; i < 10; i++) {
        EXPECT_EQ(map.m_ChipList[i].m_nGraphic, i);
        EXPECT_EQ(map.m_ChipList[i].m_bBlocked, i < 5 ? 1 : 0);
        EXPECT_EQ(map.m_ChipList[i].m_strName, i < 5 ? "通行不可" : "通行可");
        EXPECT_EQ(map.m_ChipList[i].m_nNo, 0);
    }
    EXPECT_TRUE(map.m_EventList.empty());
    ASSERT_EQ(map.m_EventPalette.Count(), 1);
    EXPECT_EQ(map.m_EventPalette[0].m_strName, "デフォルト");
    EXPECT_EQ(map.m_EventPalette[0].m_PageList.Count(), 1);
    EXPECT_STREQ(EventTypeNames[2], "壁");
    EXPECT_STREQ(GameClearNames[1], "2周目へ突入");
}

// The pitch is the smallest power of two that is not below the width, and the shift is its
// exponent: 16 gives 16 and 4, while 17 gives 32 and 5. The largest size accepted is 200 x 150;
// one column or one row more is refused.
TEST_F(WorldMapTest, SetSizeComputesThePitch)
{
    struct CASE { int32_t nWidth, nHeight, nResult, nPitch, nShift; };
    const CASE cases[] = {
        {20, 15, 1, 32, 5}, {16, 15, 1, 16, 4}, {17, 3, 1, 32, 5}, {1, 1, 1, 1, 0},
        {2, 1, 1, 2, 1},    {200, 150, 1, 256, 8},
        // refused: nothing changes
        {0, 10, 0, 32, 5},  {10, 0, 0, 32, 5}, {-4, 10, 0, 32, 5}, {201, 10, 0, 32, 5}, {20, 151, 0, 32, 5},
    };
    for (const CASE& c : cases) {
        // A new map for each case, so a refused size must leave the default pitch of 32 and shift
        // of 5.
        cEdWorldMap map;
        EXPECT_EQ(map.SetSize(c.nWidth, c.nHeight), c.nResult) << c.nWidth << "x" << c.nHeight;
        EXPECT_EQ(map.m_nPitch, c.nPitch) << c.nWidth;
        EXPECT_EQ(map.m_nPitchShift, c.nShift) << c.nWidth;
        EXPECT_EQ(map.m_CellList.Count(), map.m_nPitch * map.m_nHeight);
        // The pitch alone would not prove a refusal, since every width from 17 to 32 shares the
        // pitch of 32; the width has to be looked at too.
        if (!c.nResult) {
            EXPECT_EQ(map.m_nWidth, 20);
        }
    }
}

// A resize that changes the pitch moves every row but the first within the list. Going from 40 to
// 20 columns takes the pitch from 64 to 32, so cell (0, 1) moves from index 64 to 32. Cutting or
// extending the list without moving the rows would scramble the map.
TEST_F(WorldMapTest, ResizingKeepsTheCellsAtTheirPlace)
{
    cEdWorldMap map;
    ASSERT_EQ(map.SetSize(40, 30), 1);
    FillCells(map);
    ASSERT_EQ(map.SetSize(20, 15), 1);  // shrink: the top-left 20 x 15
    ASSERT_EQ(map.m_CellList.Count(), 32 * 15);
    for (int32_t y = 0; y < 15; y++)
        for (int32_t x = 0; x < 20; x++) ASSERT_EQ(Cell(map, x, y), x * 1000 + y) << x << "," << y;

    ASSERT_EQ(map.SetSize(70, 20), 1);  // grow: old cells where they were, the rest 0
    EXPECT_EQ(map.m_nPitch, 128);
    // Cells cut off by the earlier shrink do not come back: (25, 3) once held 25003 and now reads
    // 0.
    for (int32_t y = 0; y < 20; y++)
        for (int32_t x = 0; x < 70; x++)
            ASSERT_EQ(Cell(map, x, y), (x < 20 && y < 15) ? x * 1000 + y : 0) << x << "," << y;
    // Nothing outside the map's columns holds a value.
    for (int32_t y = 0; y < 20; y++)
        for (int32_t x = 70; x < 128; x++) ASSERT_EQ(Cell(map, x, y), 0);
}

// The first column and row outside a 20 x 15 map are 20 and 15, so the events sit on the last cell
// inside and just past each edge. The start is limited per axis: x goes from 35 to 19, while y
// stays at 10 because it still fits.
TEST_F(WorldMapTest, AfterShrinkingTheStartAndEventsStayInside)
{
    cEdWorldMap map;
    ASSERT_EQ(map.SetSize(40, 30), 1);
    map.m_nStartX = 35;
    map.m_nStartY = 10;
    map.PutEvent(WorldEvent("inside", {1}), 19, 14);
    map.PutEvent(WorldEvent("right", {2}), 20, 3);
    map.PutEvent(WorldEvent("below", {3}), 3, 15);
    ASSERT_EQ(map.SetSize(20, 15), 1);
    EXPECT_EQ(map.CheckData(), 0);  // ordinary editing: nothing to tell
    EXPECT_EQ(map.m_nStartX, 19);
    EXPECT_EQ(map.m_nStartY, 10);
    ASSERT_EQ(map.m_EventList.Count(), 1);
    EXPECT_EQ(map.m_EventList[0].m_strName, "inside");
}

TEST_F(WorldMapTest, PlacingFindingAndRemovingEvents)
{
    cEdWorldMap map;
    // Pushed straight into the list, because PutEvent leaves one event per cell and could not set
    // up two on (4, 5).
    map.m_EventList.push_back(WorldEvent("a", {1}));
    map.m_EventList.push_back(WorldEvent("b", {2}));
    map.m_EventList[0].m_nX = map.m_EventList[1].m_nX = 4;
    map.m_EventList[0].m_nY = map.m_EventList[1].m_nY = 5;
    map.PutEvent(WorldEvent("c", {3}), 6, 6);
    EXPECT_EQ(map.IsEventAt(4, 5), 1);
    // Of several events on a cell, the first in the list is found.
    EXPECT_EQ(map.GetEventAt(4, 5)->m_strName, "a");

    // A cell with two events keeps only the new one.
    map.PutEvent(WorldEvent("new", {4}), 4, 5);
    ASSERT_EQ(map.m_EventList.Count(), 2);
    EXPECT_EQ(map.GetEventAt(4, 5)->m_strName, "new");
    EXPECT_EQ(map.GetEventAt(4, 5)->m_nX, 4);
    EXPECT_EQ(map.GetEventAt(4, 5)->m_nY, 5);

    // Moving a placed event onto its own cell keeps it.
    map.PutEvent(*map.GetEventAt(6, 6), 6, 6);
    // The event passed in was the very list element that its own cell gives up, so its data must
    // outlive that removal. The count of 2 shows that it was not doubled either.
    EXPECT_EQ(map.GetEventAt(6, 6)->m_strName, "c");
    EXPECT_EQ(map.m_EventList.Count(), 2);

    EXPECT_EQ(map.IsEventAt(0, 0), 0);
    EXPECT_EQ(map.GetEventAt(0, 0), nullptr);
    EXPECT_EQ(map.DeleteEventAt(0, 0), 0);
    EXPECT_EQ(map.DeleteEventAt(4, 5), 1);
    EXPECT_EQ(map.IsEventAt(4, 5), 0);

    cEdWorldEvent copy = *map.GetEventAt(6, 6);
    EXPECT_EQ(map.DeleteEvent(&copy), 0);  // a copy is not the placed event
    // DeleteEvent tells events apart by address, not by content, so it needs the pointer that
    // GetEventAt returns.
    EXPECT_EQ(map.DeleteEvent(map.GetEventAt(6, 6)), 1);
    EXPECT_TRUE(map.m_EventList.empty());
}

TEST_F(WorldMapTest, FreeWorldNumbersFillTheFirstGap)
{
    cEdWorldMap map;
    map.PutEvent(WorldEvent("1,2", {1, 2}), 0, 0);
    map.PutEvent(WorldEvent("4", {4}), 1, 0);
    map.PutEvent(WorldEvent("road 3", {3}, EVENT_ROAD), 2, 0);  // roads do not count
    map.PutEvent(WorldEvent("self", {3, 5}), 3, 0);
    cEdWorldEvent* lpSelf = map.GetEventAt(3, 0);
    // Without the event's own 3 and 5, the numbers 1, 2 and 4 are taken, so the first gap is 3.
    // The road's 3 would have made it 5.
    EXPECT_EQ(map.GetFreeWorldNumber(lpSelf), 3);     // its own pages do not count
    // A null pointer leaves no event out, so the pages of "self" count here.
    EXPECT_EQ(map.GetFreeWorldNumber(nullptr), 6);  // 1, 2, 3, 4, 5 taken

    // The free number is looked up for the event as a whole and every page gets it: 3 and 5 become
    // 3 and 3.
    map.AssignWorldNumbers(lpSelf);
    EXPECT_EQ(lpSelf->m_PageList[0].m_nWorldNo, 3);
    EXPECT_EQ(lpSelf->m_PageList[1].m_nWorldNo, 3);

    // Every number taken: 0.
    cEdWorldMap full;
    std::vector<int32_t> all;
    // World numbers run from 1 to 999, which leaves 0 free to mean that none is left.
    for (int32_t n = 1; n <= 999; n++) all.push_back(n);
    full.PutEvent(WorldEvent("all", all), 0, 0);
    EXPECT_EQ(full.GetFreeWorldNumber(nullptr), 0);
    // Page 500 held number 501, as the pages count from 0 and the numbers from 1. Setting it to 0
    // releases 501.
    full.m_EventList[0].m_PageList[500].m_nWorldNo = 0;
    EXPECT_EQ(full.GetFreeWorldNumber(nullptr), 501);
}

TEST_F(WorldMapTest, SavedAndReloadedMapsAreEqual)
{
    cEdWorldMap map;
    // A width of 33 needs a pitch of 64, so the file also carries padding cells. The event below
    // goes on the last cell, (32, 16).
    ASSERT_EQ(map.SetSize(33, 17), 1);
    FillCells(map);
    map.m_strBackPicture = "bmp\\WorldBack.bmp";
    map.m_bBackPicture = 1;
    map.m_nBackColor = 200;
    map.m_ChipList[3].m_strText = "岩";
    cEdWorldEvent event = WorldEvent("城", {7, 8});
    event.m_PageList[1].m_nNeedScore = 5000;
    event.m_PageList[1].m_strStage = "data\\stg4\\A.stg4";
    map.PutEvent(event, 32, 16);
    map.m_EventPalette.push_back(WorldEvent("道", {0}, EVENT_ROAD));

    const std::string bytes = FileOf(map);
    // The record stream: eight numbers and two texts.
    EXPECT_EQ(bytes.substr(0, 8), cBytes().I32(420).I32(8).str());
    cEdWorldMap again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(FileOf(again), bytes);
    // Equal bytes would also result if saving left a field out both times, so some values are
    // checked on the loaded map itself.
    EXPECT_EQ(Cell(again, 32, 16), 32 * 1000 + 16);
    ASSERT_NE(again.GetEventAt(32, 16), nullptr);
    EXPECT_EQ(again.GetEventAt(32, 16)->m_PageList[1].m_nNeedScore, 5000);
    EXPECT_EQ(again.m_EventPalette.Count(), 2);
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_EQ(ReportText(), "");
}

// The file as Save writes it, without the check that Save runs first.
std::string UncheckedFile(cEdWorldMap& map, int32_t nVersion = DATA_VERSION_CURRENT)
{
    // The version goes to the head of the file and into the global while the parts are written, so
    // both agree. The global is shared with the other tests and has to be put back.
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = nVersion;
    cMemorySink sink;
    sink.WriteI32(nVersion);
    // The qualified call writes the record's own fields only and goes past the map's Save. The
    // four lists must then follow by hand in the order in which loading reads them.
    map.cSaveRecord::Save(sink);
    SaveList(map.m_ChipList, sink);
    SaveIntList(map.m_CellList, sink);
    SaveList(map.m_EventList, sink);
    SaveList(map.m_EventPalette, sink);
    g_nDataVersion = nSaved;
    return sink.Bytes();
}

TEST_F(WorldMapTest, PagesOfOldFilesHaveNoScoreCondition)
{
    cEdWorldMap map;
    cEdWorldEvent event = WorldEvent("w", {1});
    event.m_PageList[0].m_nNeedScore = 700;
    event.m_PageList[0].m_strWorldName = "森";
    map.PutEvent(event, 1, 1);
    // 209 is the first version whose pages carry the score; a file of version 208 loads it as 0
    // although the map held 700.
    for (int32_t nVersion : {208, 209}) {
        cEdWorldMap loaded;
        ASSERT_EQ(LoadBytes(loaded, UncheckedFile(map, nVersion)), 1) << nVersion;
        ASSERT_EQ(loaded.m_EventList.Count(), 1);
        const cEdWorldEventPage& page = loaded.m_EventList[0].m_PageList[0];
        EXPECT_EQ(page.m_nNeedScore, nVersion == 208 ? 0 : 700);
        // The name and the number show that the page's other fields are still read from the right
        // place when the score is absent.
        EXPECT_EQ(page.m_strWorldName, "森");
        EXPECT_EQ(page.m_nWorldNo, 1);
    }
}

// A damaged grid or position is mended as the file is read, and the author is told once.
TEST_F(WorldMapTest, DamagedGridsAndPositionsAreMendedAndToldOnce)
{
    // The damage is done to the map in memory before it is written; the numbers after it are what
    // the loaded map must hold.
    struct CASE {
        const char* lpName;
        void (*damage)(cEdWorldMap&);
        int32_t nWidth, nHeight, nStartX, nStartY, nEvents;
        bool bTold;
    };
    // Sizes are brought into 1 to 200 by 1 to 150 first, then the start and events are fitted to
    // the result. Width 0 becomes 1, so the start moves from x = 9 to 0 and the event at (5, 5) is
    // dropped. Height 150 is valid and stays, although only 15 rows of cells were stored.
    const CASE cases[] = {
        {"sound", [](cEdWorldMap&) {}, 20, 15, 9, 7, 2, false},
        {"pitch too wide", [](cEdWorldMap& m) { m.m_nPitch = 64; }, 20, 15, 9, 7, 2, true},
        {"shift wrong", [](cEdWorldMap& m) { m.m_nPitchShift = 31; }, 20, 15, 9, 7, 2, true},
        {"too few cells", [](cEdWorldMap& m) { m.m_CellList.resize(100); }, 20, 15, 9, 7, 2, true},
        {"no cells", [](cEdWorldMap& m) { m.m_CellList.clear(); }, 20, 15, 9, 7, 2, true},
        {"height without cells", [](cEdWorldMap& m) { m.m_nHeight = 150; }, 20, 150, 9, 7, 2, true},
        {"width 0", [](cEdWorldMap& m) { m.m_nWidth = 0; }, 1, 15, 0, 7, 1, true},
        {"negative size", [](cEdWorldMap& m) { m.m_nWidth = -20; m.m_nHeight = -1; }, 1, 1, 0, 0, 1, true},
        {"huge width", [](cEdWorldMap& m) { m.m_nWidth = 0x40000000; }, 200, 15, 9, 7, 2, true},
        {"negative start", [](cEdWorldMap& m) { m.m_nStartX = -1; m.m_nStartY = -100; }, 20, 15, 0, 0, 2, true},
        {"negative event", [](cEdWorldMap& m) { m.m_EventList[1].m_nY = -1; }, 20, 15, 9, 7, 1, true},
        // What the editor's own check mends is not a damaged file: nothing to tell.
        {"start beyond", [](cEdWorldMap& m) { m.m_nStartX = 25; m.m_nStartY = 15; }, 20, 15, 19, 14, 2, false},
        {"event beyond", [](cEdWorldMap& m) { m.m_EventList[1].m_nX = 20; }, 20, 15, 9, 7, 1, false},
    };
    for (const CASE& c : cases) {
        cEdWorldMap map;
        FillCells(map);
        map.PutEvent(WorldEvent("a", {1}), 0, 0);
        map.PutEvent(WorldEvent("b", {2}), 5, 5);
        c.damage(map);
        // Boxes and report text would otherwise carry over from the case before.
        hooks.boxes.clear();
        WriteFileBytes(report, "");

        cEdWorldMap loaded;
        // Mended data still counts as a successful load. The file is written unchecked because
        // Save's own check would mend the damage first.
        ASSERT_EQ(LoadBytes(loaded, UncheckedFile(map)), 1) << c.lpName;
        EXPECT_EQ(loaded.m_nWidth, c.nWidth) << c.lpName;
        EXPECT_EQ(loaded.m_nHeight, c.nHeight) << c.lpName;
        // Pitch and shift follow from the mended width, whatever the file said: width 200 gives 8
        // and 256, width 1 gives 0 and 1.
        EXPECT_EQ(loaded.m_nPitchShift, WorldPitchShift(c.nWidth)) << c.lpName;
        EXPECT_EQ(loaded.m_nPitch, 1 << loaded.m_nPitchShift) << c.lpName;
        EXPECT_EQ(loaded.m_CellList.Count(), loaded.m_nPitch * loaded.m_nHeight) << c.lpName;
        EXPECT_EQ(loaded.m_nStartX, c.nStartX) << c.lpName;
        EXPECT_EQ(loaded.m_nStartY, c.nStartY) << c.lpName;
        EXPECT_EQ(loaded.m_EventList.Count(), c.nEvents) << c.lpName;
        for (const cEdWorldEvent& event : loaded.m_EventList) {
            EXPECT_GE(event.m_nX, 0);
            EXPECT_GE(event.m_nY, 0);
        }
        // One box at most, even where two values are damaged, as in "negative size".
        ASSERT_EQ(hooks.boxes.size(), c.bTold ? 1u : 0u) << c.lpName;
        if (c.bTold) {
            EXPECT_EQ(hooks.boxes[0].caption, "エラー");
            EXPECT_NE(hooks.boxes[0].text.find("ワールドマップのデータに不整合があったため修正しました"), std::string::npos);
            EXPECT_NE(ReportText().find("ワールドマップの大きさ・初期位置・イベントの位置が不正だったため修正しました"),
                      std::string::npos);
        } else {
            EXPECT_EQ(ReportText(), "") << c.lpName;
        }
        // The mended map reads back without anything to mend.
        const std::string saved = FileOf(loaded);
        cEdWorldMap again;
        // Clears the box that the first load may have shown, so that only the second load is
        // judged.
        hooks.boxes.clear();
        ASSERT_EQ(LoadBytes(again, saved), 1);
        EXPECT_TRUE(hooks.boxes.empty()) << c.lpName;
        EXPECT_EQ(FileOf(again), saved) << c.lpName;
    }
}

TEST_F(WorldMapTest, ADamagedFileLeavesTheMapAsItWas)
{
    cEdWorldMap map;
    map.PutEvent(WorldEvent("a", {1}), 2, 2);
    const std::string bytes = FileOf(map);
    cEdWorldMap rec;
    // A title unlike the default makes a record that was reset to its defaults show up as changed.
    rec.m_strTitle = "元のまま";
    const std::string before = FileOf(rec);
    // Starts behind the four bytes of the version number and samples every 97th length; the loop
    // ends before the whole file is reached.
    for (size_t nCut = 4; nCut < bytes.size(); nCut += 97) {
        EXPECT_EQ(LoadBytes(rec, bytes.substr(0, nCut)), 0) << nCut;
        // Loading is all or nothing. The same record serves every cut, so no failed load may leave
        // a part of itself behind.
        EXPECT_EQ(FileOf(rec), before) << nCut;
    }
    EXPECT_TRUE(hooks.boxes.empty());  // damaged data is reported in the log, not mended
}

}  // namespace
