// The world map scene in the Game program: a new story game shows the map's chips, the cleared and
// uncleared worlds, the marker at (288, 224) facing its last move and "∞" in the lives box; the
// marker is turned but kept by an impassable chip, walks over an event that is not shown, opens
// the confirmation at once on an uncleared world that cannot be passed and steps back when it is
// cancelled; a cleared world that cannot be played again ignores the decide key; a map shown with
// the marker on an uncleared world starts its stage at once. Checked by the state files and by
// pixels against the project's bitmaps. A story through two worlds adds both worlds' scores to its
// total, and an event that needs that total appears on the map.
#include "game/play/chara_stock.h"
#include "game/play/play_rules.h"
#include "tests/game/shell/main/game_process_fixture.h"
#include "tests/game/stage/determinism_fixture.h"

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

enum {
    CHIP_COLOUR = 100,     // chip picture n in colour 100 + n
    EVENT_UNCLEARED = 120, // event picture row r: 120 + r uncleared, 130 + r cleared
    EVENT_CLEARED = 130,
    MARKER_COLOUR = 140,   // the 32 x 32 cell (c, r) of bmp\Accessory.bmp in colour 140 + c + 4 r
    LIVES_COLOUR = 170,    // the lives symbol at (0, 48)
    SMALL_CURSOR_COLOUR = 80,
    BOX_COLOUR = 60,
};
const char kStage[] = "data\\stg4\\Stage1.stg4_420";

cEdWorldEventPage Page(int32_t nType, int32_t nWorld, int32_t nRow, const char* lpName)
{
    cEdWorldEventPage page;
    page.m_nType = nType;
    page.m_nWorldNo = nWorld;
    page.m_nGraphic = nRow;
    page.m_strWorldName = lpName;
    page.m_strStage = kStage;
    return page;
}

class WorldMapProcess : public GameProcess {
protected:
    void SetUp() override
    {
        GameProcess::SetUp();
        WriteTrueColourPalette();
        const std::vector<TESTRGB> colors = Colors();
        WriteBmp8(m_dir / "bmp\\Window.bmp", 640, 480, colors, [](int, int) { return static_cast<uint8_t>(BOX_COLOUR); });
        WriteBmp8(m_dir / "bmp\\WorldMapChip.bmp", 160, 64, colors,
                  [](int x, int y) { return static_cast<uint8_t>(CHIP_COLOUR + x / 32 + 5 * (y / 32)); });
        WriteBmp8(m_dir / "bmp\\WorldEvent.bmp", 64, 128, colors, [](int x, int y) {
            return static_cast<uint8_t>((x < 32 ? EVENT_UNCLEARED : EVENT_CLEARED) + y / 32);
        });
        WriteBmp8(m_dir / "bmp\\WorldBack.bmp", 64, 64, colors, [](int, int) { return static_cast<uint8_t>(16); });
        WriteBmp8(m_dir / "bmp\\Accessory.bmp", 128, 128, colors, [](int x, int y) {
            if (x < 16 && y >= 48 && y < 64) return static_cast<uint8_t>(LIVES_COLOUR);
            if (x >= 64 && x < 80 && y < 16) return static_cast<uint8_t>(SMALL_CURSOR_COLOUR);
            return static_cast<uint8_t>(MARKER_COLOUR + x / 32 + 4 * (y / 32));
        });
        SetIni("Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n");
        WriteStage(kStage);

        m_sys.m_LivesList[0] = 3;
        m_sys.m_InfiniteLivesList[0] = 1;
        m_sys.m_bStoryMapLives = 1;
        for (int32_t i = 0; i < m_sys.m_BgmList.Count(); i++) m_sys.m_BgmList[i] = 0;  // no music files here

        // 30 x 20 cells of passable chip 0 (picture 0), the impassable chip 1 (picture 1) right
        // of the start (12, 10).
        m_map.SetDefault();
        m_map.SetSize(30, 20);
        m_map.m_ChipList.resize(2);
        for (int32_t i = 0; i < 2; i++) {
            m_map.m_ChipList[i].m_nGraphic = i;
            m_map.m_ChipList[i].m_bBlocked = i;
        }
        m_map.GetCells()[13 + (10 << m_map.m_nPitchShift)] = 1;
        m_map.m_nStartX = 12;
        m_map.m_nStartY = 10;
        m_map.m_nBackColor = 16;
        m_map.m_bBackPicture = 0;
        m_map.m_strBackPicture = "bmp\\WorldBack.bmp";
        // Above the start a world cleared from the start (number 0), left of it an uncleared world
        // that may be passed, below it an obstacle that is never shown, below right an uncleared
        // world that cannot be passed.
        Place(12, 9, {Page(EVENT_WORLD, 0, 1, "AB")});
        cEdWorldEventPage passable = Page(EVENT_WORLD, 5, 2, "CD");
        passable.m_bPassUncleared = 1;
        Place(11, 10, {passable});
        cEdWorldEventPage hidden = Page(EVENT_WALL, 0, 0, "");
        hidden.m_nNeedWorld = 7;
        Place(12, 11, {hidden});
        Place(13, 11, {Page(EVENT_WORLD, 6, 3, "EF")});
    }

    void Place(int32_t x, int32_t y, std::vector<cEdWorldEventPage> pages)
    {
        cEdWorldEvent event;
        event.m_PageList.clear();
        for (const cEdWorldEventPage& p : pages) event.m_PageList.push_back(p);
        m_map.PutEvent(event, x, y);
    }

    // Saves the system and the map, runs the script to its end (the script closes the Game). A
    // long script (stages played through) runs its frames unpaced. Every run is given three waits:
    // on a loaded machine the map's frames can take far longer than their pace.
    void Run(const std::string& script, bool bLong = false)
    {
        g_nDataVersion = DATA_VERSION_CURRENT;
        ASSERT_EQ(m_sys.Save((m_dir / "data\\System.dat").c_str()), 1);
        ASSERT_EQ(m_map.Save((m_dir / "data\\WorldMap.dat").c_str()), 1);
        std::map<std::string, std::string> env = {{"TS_GAME_TEST_INPUT", script}};
        if (bLong) env["TS_GAME_TEST_UNPACED"] = "1";
        GAMEPROC& g = Start("", SW_SHOWNORMAL, env);
        ASSERT_EQ(WaitExit(g, 3 * kTimeoutMs), 0);
    }


    // The marker's 32 x 32 cell shows one of the two pictures of a facing (source column c, row r).
    static void ExpectMarker(const DUMP& d, int c, int r)
    {
        const int nFirst = MARKER_COLOUR + c + 4 * r;
        const int nSecond = nFirst + 1;
        const bool bFirst = CountOther(d, 288, 224, 320, 256, Rgb(nFirst)) == 0;
        const bool bSecond = CountOther(d, 288, 224, 320, 256, Rgb(nSecond)) == 0;
        EXPECT_TRUE(bFirst || bSecond) << "the marker of source (" << 32 * c << ", " << 32 * r << ")";
    }

    cEdSystem m_sys;
    cEdWorldMap m_map;
};

// The scroll puts map cell (x, y) at (32 (x - 3), 32 (y - 3)) while the marker is on (12, 10).
TEST_F(WorldMapProcess, ChipsEventsMarkerAndLives)
{
    Run("wait:0.1;5:Z;wait:1.1;5:DUMP;10:RIGHT;14:DUMP;18:CLOSE");
    const std::map<std::string, std::string> state = ScriptState(1);
    EXPECT_EQ(state.at("scene"), "1");
    EXPECT_EQ(state.at("state"), "1");
    EXPECT_EQ(state.at("cursor"), "12,10");
    EXPECT_EQ(state.at("lives"), "999999");
    const DUMP d = ScriptDump(1);
    ASSERT_EQ(d.w, 640);
    ExpectMarker(d, 0, 2);  // facing down
    EXPECT_EQ(CountOther(d, 320, 224, 352, 256, Rgb(CHIP_COLOUR + 1)), 0) << "the impassable chip";
    EXPECT_EQ(CountOther(d, 288, 192, 320, 224, Rgb(EVENT_CLEARED + 1)), 0) << "the cleared world";
    EXPECT_EQ(CountOther(d, 256, 224, 288, 256, Rgb(EVENT_UNCLEARED + 2)), 0) << "the uncleared world";
    EXPECT_EQ(CountOther(d, 320, 256, 352, 288, Rgb(EVENT_UNCLEARED + 3)), 0) << "the impassable world";
    EXPECT_EQ(CountOther(d, 288, 256, 320, 288, Rgb(CHIP_COLOUR)), 0) << "the hidden obstacle shows its chip";
    EXPECT_EQ(CountOther(d, 0, 40, 256, 192, Rgb(CHIP_COLOUR)), 0) << "the chips of the map";
    // The lives box: one digit wide at x 589, the symbol, then "∞".
    EXPECT_EQ(CountOther(d, 589, 19, 605, 35, Rgb(LIVES_COLOUR)), 0) << "the lives symbol";
    EXPECT_GT(CountOther(d, 605, 19, 621, 35, Rgb(BOX_COLOUR)), 10) << "the infinity sign";
    EXPECT_EQ(CountOther(d, 560, 0, 585, 40, Rgb(CHIP_COLOUR)), 0) << "the map left of the box";
    EXPECT_EQ(CountOther(d, 625, 0, 640, 40, Rgb(CHIP_COLOUR)), 0) << "the map right of the box";
    EXPECT_GT(CountColor(d, 589, 17, 621, 37, Rgb(BOX_COLOUR)), 300) << "the box";

    // Right into the impassable chip: the marker turns and stays.
    const std::map<std::string, std::string> state2 = ScriptState(2);
    EXPECT_EQ(state2.at("cursor"), "12,10");
    const DUMP d2 = ScriptDump(2);
    ASSERT_EQ(d2.w, 640);
    ExpectMarker(d2, 0, 3);  // facing right
    EXPECT_EQ(CountOther(d2, 320, 224, 352, 256, Rgb(CHIP_COLOUR + 1)), 0) << "the map did not scroll";
}

TEST_F(WorldMapProcess, HiddenEventConfirmationAndClearedWorld)
{
    Run("wait:0.1;5:Z;wait:1.1;4:DOWN;8:DUMP;12:RIGHT;40:DUMP;44:X;50:DUMP;54:UP;58:UP;62:Z;70:DUMP;71:CLOSE");
    // Down over the hidden obstacle.
    std::map<std::string, std::string> state = ScriptState(1);
    EXPECT_EQ(state.at("cursor"), "12,11");
    DUMP d = ScriptDump(1);
    ASSERT_EQ(d.w, 640);
    ExpectMarker(d, 0, 2);
    EXPECT_EQ(CountOther(d, 288, 160, 320, 192, Rgb(EVENT_CLEARED + 1)), 0) << "the map scrolled by one row";

    // Right onto the uncleared world that cannot be passed: the confirmation with its cursor on
    // the second row.
    state = ScriptState(2);
    EXPECT_EQ(state.at("state"), "2");
    EXPECT_EQ(state.at("substate"), "1");
    EXPECT_EQ(state.at("cursor"), "0,1");
    EXPECT_EQ(state.at("mapx"), "13");
    d = ScriptDump(2);
    ASSERT_EQ(d.w, 640);
    EXPECT_EQ(CountOther(d, 240, 276, 256, 292, Rgb(SMALL_CURSOR_COLOUR)), 0) << "the menu cursor";
    EXPECT_GT(CountColor(d, 256, 260, 368, 292, Rgb(BOX_COLOUR)), 1000) << "the menu box";
    EXPECT_GT(CountOther(d, 256, 260, 368, 292, Rgb(BOX_COLOUR)), 100) << "the menu texts";
    ExpectMarker(d, 0, 3);

    // Cancelled: back on the cell before.
    state = ScriptState(3);
    EXPECT_EQ(state.at("state"), "1");
    EXPECT_EQ(state.at("cursor"), "12,11");

    // The cleared world that cannot be played again ignores the decide key; its name is shown.
    state = ScriptState(4);
    EXPECT_EQ(state.at("state"), "1");
    EXPECT_EQ(state.at("cursor"), "12,9");
    d = ScriptDump(4);
    ASSERT_EQ(d.w, 640);
    ExpectMarker(d, 2, 2);  // facing up
    EXPECT_GT(CountColor(d, 288, 204, 320, 220, Rgb(BOX_COLOUR)), 100) << "the box of the world's name";
    EXPECT_GT(CountOther(d, 288, 204, 320, 220, Rgb(BOX_COLOUR)), 20) << "the world's name";
    EXPECT_EQ(CountColor(d, 0, 100, 640, 200, Rgb(BOX_COLOUR)), 0) << "no other name box";
}

// A new game whose start cell is an uncleared world starts that world's stage without the map;
// shared unlimited lives enter it with 999999.
TEST_F(WorldMapProcess, AnUnclearedWorldUnderTheMarkerStartsAtOnce)
{
    m_sys.m_bStoryShareLives = 1;
    m_map.m_nStartX = 13;
    m_map.m_nStartY = 11;
    Run("wait:0.1;5:Z;wait:4.2;3:DUMP;4:CLOSE");
    const std::map<std::string, std::string> state = ScriptState(1);
    EXPECT_EQ(state.at("scene"), "4");
    EXPECT_EQ(state.at("stagekey"), "data\\stg4\\Stage1.");
    EXPECT_EQ(state.at("lives"), "999999");
    EXPECT_EQ(state.at("mapx"), "13");
}

// Continuing a slot with autosave on: the stage of the impassable world entered from the
// confirmation runs out of time, the player gives up at the retry menu, and back on the map the
// slot file is written before the map shows (it still holds the give-up mark) while the marker
// returns to the cell it stood on before the world.
TEST_F(WorldMapProcess, GiveUpReturnsToTheSavedCellAfterTheAutosave)
{
    m_sys.m_bStoryDeathToMap = 1;
    m_sys.m_InfiniteLivesList[0] = 0;
    {
        const int32_t nSide = g_nModelSide;
        g_nModelSide = MODEL_GAME;
        cEdStage stage;
        ASSERT_EQ(stage.Load((m_dir / kStage).c_str()), 1);
        stage.m_bTimeLimit = 1;
        stage.m_nTimeLimit = 1;
        ASSERT_EQ(stage.Save((m_dir / kStage).c_str()), 1);
        g_nModelSide = nSide;
    }
    CreateDirectoryA((m_dir / "user_data").c_str(), nullptr);
    CreateDirectoryA((m_dir / "user_data\\story").c_str(), nullptr);
    const std::string slot = m_dir / "user_data\\story\\Story01.dat";
    g_PlayRules = PLAYRULES{};
    g_PlayRules.nMapWidth = 30;
    g_PlayRules.nMapHeight = 20;
    {
        cPlayData data;
        data.ResetPlayData();
        data.m_nMapX = 12;
        data.m_nMapY = 11;
        data.m_nSlot = 0;
        data.m_bAutoSave = 1;
        data.m_nEntryLives = data.m_nLives = 3;
        ASSERT_EQ(data.Save(slot.c_str()), 1);
    }
    Run("wait:0.1;5:DOWN;10:Z;wait:0.2;5:Z;wait:1.1;5:RIGHT;wait:1.2;10:UP;15:Z;wait:4.5;10:DOWN;15:Z;"
        "wait:1.1;5:DUMP;6:CLOSE");
    const std::map<std::string, std::string> state = ScriptState(1);
    EXPECT_EQ(state.at("scene"), "1");
    EXPECT_EQ(state.at("state"), "1");
    EXPECT_EQ(state.at("cursor"), "12,11");
    EXPECT_EQ(state.at("slot"), "0");
    const DUMP d = ScriptDump(1);
    ASSERT_EQ(d.w, 640);
    EXPECT_EQ(CountOther(d, 320, 224, 352, 256, Rgb(EVENT_UNCLEARED + 3)), 0) << "the world right of the marker";

    cPlayData saved;
    ASSERT_EQ(saved.Load(slot.c_str()), 1);
    EXPECT_EQ(saved.m_bGaveUp, 1) << "written before the map took the give-up";
    EXPECT_EQ(saved.m_nSavedMapX, 12);
    EXPECT_EQ(saved.m_nSavedMapY, 11);
    EXPECT_EQ(saved.m_nMapX, 13);
    EXPECT_EQ(saved.m_nStage, 6);
}

// A story through two worlds: each world's stage gives its score (a character that dies before the
// first frame) and is cleared at once by the player's flow. After world 1 the map's total is world
// 1's score, and the event that needs the sum of both is not there; after world 2 the total is the
// sum and that event appears, while one that needs one point more stays away.
TEST_F(WorldMapProcess, TheTotalAfterTwoWorldsIsTheSumOfTheirScoresAndOpensAnEvent)
{
    enum { WORLD1_SCORE = 700, WORLD2_SCORE = 500, SUM = WORLD1_SCORE + WORLD2_SCORE };
    for (const auto& world : {std::make_pair("data\\stg4\\W1.stg4_420", int32_t{WORLD1_SCORE}),
                              std::make_pair("data\\stg4\\W2.stg4_420", int32_t{WORLD2_SCORE})}) {
        const int32_t nScore = world.second;
        WriteStageWith(world.first, [nScore](cEdStage& stage) {
            cEdCommand clear;
            clear.m_nKind = CMD_STAGE_CLEAR;
            clear.m_ParamList.assign(PARAM_CLEAR_WARP_Y + 1, 0);
            clear.m_ParamList[PARAM_CLEAR_MODE] = 2;  // "ワールドクリア"
            stage.m_vChara.back().m_FlowList.push_back(determinism::AlwaysFlow({clear}));
            cEdChara fallen = ComputerChara(8, FLOOR_ROW - 1);
            fallen.m_nHP = 0;
            fallen.m_nScore = nScore;
            stage.m_vChara.push_back(fallen);
        });
    }
    m_sys.m_RankingList[GAMEMODE_STORY].m_bRanking = 0;
    // World 1 left of the start, world 2 left of it; below the start the events that need the sum
    // (picture row 3) and one point more (row 0).
    m_map.m_EventList.clear();
    cEdWorldEventPage world1 = Page(EVENT_WORLD, 1, 1, "W1");
    world1.m_strStage = "data\\stg4\\W1.stg4_420";
    cEdWorldEventPage world2 = Page(EVENT_WORLD, 2, 2, "W2");
    world2.m_strStage = "data\\stg4\\W2.stg4_420";
    Place(11, 10, {world1});
    Place(10, 10, {world2});
    cEdWorldEventPage sum = Page(EVENT_WALL, 0, 3, "");
    sum.m_nNeedScore = SUM;
    cEdWorldEventPage more = Page(EVENT_WALL, 0, 0, "");
    more.m_nNeedScore = SUM + 1;
    Place(12, 12, {sum});
    Place(11, 12, {more});

    // "はじめから"; left onto world 1, whose question starts on "やっぱりやめる": up to
    // "ステージに挑む"; its result dumped and left once "CLEAR！" has come in (50 frames); the map
    // dumped; left onto world 2 and the same again.
    const std::string world = "wait:1.2;10:UP;15:Z;wait:4.4;60:DUMP;80:Z;wait:1.1;5:DUMP;";
    Run("wait:0.1;5:Z;wait:1.1;5:LEFT;" + world + "10:LEFT;" + world + "6:CLOSE", true);

    // Shown in full (32 x 32, in its uncleared or cleared column), or not at all.
    auto EventPixels = [](const DUMP& d, int nRow) {
        return CountColor(d, 0, 0, 640, 480, Rgb(EVENT_UNCLEARED + nRow)) +
               CountColor(d, 0, 0, 640, 480, Rgb(EVENT_CLEARED + nRow));
    };
    const int32_t anScores[] = {WORLD1_SCORE, WORLD2_SCORE};
    const int32_t anTotals[] = {WORLD1_SCORE, SUM};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE("world " + std::to_string(i + 1));
        std::map<std::string, std::string> result = ScriptState(2 * i + 1);
        EXPECT_EQ(result["scene"], "4");
        EXPECT_EQ(result["state"], "4");
        EXPECT_EQ(result["worldscore"], std::to_string(anScores[i]));
        std::map<std::string, std::string> map = ScriptState(2 * i + 2);
        EXPECT_EQ(map["scene"], "1");
        EXPECT_EQ(map["state"], "1");
        EXPECT_EQ(map["mapx"], std::to_string(11 - i));
        EXPECT_EQ(map["totalscore"], std::to_string(anTotals[i]));
        const DUMP d = ScriptDump(2 * i + 2);
        ASSERT_EQ(d.w, 640);
        EXPECT_EQ(EventPixels(d, 3), i == 0 ? 0 : 32 * 32) << "the event that needs the sum";
        EXPECT_EQ(EventPixels(d, 0), 0) << "the event that needs more";
    }
    EXPECT_EQ(ScriptState(4)["clear"], "0,1,2");
}

}  // namespace
