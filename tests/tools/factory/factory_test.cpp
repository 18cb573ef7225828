#include "base/paths.h"
#include "game/play/chara_stock.h"
#include "game/play/ranking.h"
#include "game/shell/logic/challenge_logic.h"
#include "game/shell/logic/title_menu.h"
#include "game/shell/logic/worldmap_logic.h"
#include "game/stage/start/start_tables.h"
#include "model/database/gval_info.h"
#include "model/database/list_fallback.h"
#include "model/editor/edit_config.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"
#include "tests/tools/factory/factory_fixture.h"
#include "tools/factory/factory.h"
#include "tools/factory/factory_database.h"
#include "tools/factory/factory_media.h"
#include "tools/factory/factory_palette.h"
#include "tools/factory/factory_stage.h"
#include "tools/factory/factory_system.h"
#include "tools/factory/factory_worldmap.h"

#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST_F(FactoryTest, EveryFileIsWrittenWithTheCurrentVersionAndTheSameBytesEachTime)
{
    cTempDir second;
    fs::current_path(second.Path());
    ASSERT_EQ(WriteFactoryProject(), 1);
    fs::current_path(m_project.Path());
    for (const std::string& file : FactoryFiles()) {
        SCOPED_TRACE(file);
        const std::string bytes = ReadFileBytes(m_project / file);
        ASSERT_GE(bytes.size(), 8u);
        EXPECT_EQ(bytes.substr(0, 4), std::string("\xA4\x01\0\0", 4));  // 420
        EXPECT_EQ(ReadFileBytes(second / file), bytes);
    }
}

TEST_F(FactoryTest, DatabaseNamesTheDefaultMedia)
{
    LoadFactoryDatabase();
    const cEdDatabase& db = g_EdDatabase;
    EXPECT_EQ(db.m_vAnimeSet.Count(), FACTORY_ANIMESET_COUNT);
    EXPECT_EQ(db.m_vAnime.Count(), FACTORY_ANIME_COUNT);
    EXPECT_EQ(db.m_vAnime[0].m_strName, "なし");
    EXPECT_EQ(db.m_vAnime[1].m_strName, "アクションA");
    EXPECT_EQ(db.m_vAnime[FACTORY_ANIME_JUMP].m_strName, "ジャンプ");
    // The animations of commands show while their command runs: their first frame runs it.
    for (int32_t nAnime : {FACTORY_ANIME_JUMP, FACTORY_ANIME_HURT, FACTORY_ANIME_SHOOT}) {
        ASSERT_FALSE(db.m_vAnime[nAnime].m_vFrame.empty());
        EXPECT_EQ(db.m_vAnime[nAnime].m_vFrame[0].m_bCommand, 1) << nAnime;
    }
    // Every list holds at least its built-in records, so no load pads it.
    EXPECT_EQ(cEdDatabase(db).PadLists(), 0u);
    EXPECT_EQ(db.m_vCharaEffect[0].m_nKind, EFFECT_KIND_NONE);
    EXPECT_EQ(db.m_vScrEffect[0].m_nKind, EFFECT_KIND_NONE);

    // The walk cycle of every set runs through cells of the sheets' walking columns.
    for (const cEdAnimeSet& set : db.m_vAnimeSet) {
        ASSERT_EQ(set.m_vAnime.Count(), ANIMESET_COUNT);
        for (const cEdAnimeFrame& frame : set.m_vAnime[ANIMESET_WALK].m_vFrame)
            EXPECT_LE(frame.m_nFrame, CHARA_CELL_WALK_LAST);
        EXPECT_EQ(set.m_vAnime[ANIMESET_WALK].m_vFrame.Count(), CHARA_CELL_WALK_LAST + 1);
    }

    ASSERT_EQ(db.m_vSound.Count(), FACTORY_SOUND_COUNT);
    ASSERT_EQ(db.m_vBgm.Count(), FACTORY_BGM_COUNT);
    EXPECT_EQ(db.m_vSound[0].m_strPath, "");
    EXPECT_EQ(db.m_vBgm[0].m_strPath, "");
    ASSERT_FALSE(MediaDir().empty());
    for (int32_t i = 1; i < db.m_vSound.Count(); i++) {
        EXPECT_FALSE(db.m_vSound[i].m_strName.empty());
        EXPECT_TRUE(MediaExists(db.m_vSound[i].m_strPath)) << db.m_vSound[i].m_strPath;
    }
    for (int32_t i = 1; i < db.m_vBgm.Count(); i++) {
        EXPECT_FALSE(db.m_vBgm[i].m_strName.empty());
        EXPECT_TRUE(MediaExists(db.m_vBgm[i].m_strPath)) << db.m_vBgm[i].m_strPath;
    }
    EXPECT_EQ(db.m_vBgm[FACTORY_BGM_TITLE].m_strPath, "bgm\\Title.ogg");
}

TEST_F(FactoryTest, SystemSettingsNameTheGeneratedSoundsAndMusic)
{
    LoadFactoryDatabase();
    cEdSystem system;
    ASSERT_EQ(system.Load(FACTORY_SYSTEM_PATH), 1);
    EXPECT_EQ(system.m_strTitle, FACTORY_GAME_TITLE);
    ASSERT_EQ(system.m_SoundList.Count(), SYSTEM_SOUND_LIST_COUNT);
    ASSERT_FALSE(MediaDir().empty());
    std::set<std::string> distinct;
    for (const std::string& sound : system.m_SoundList) {
        EXPECT_EQ(sound.rfind("wave\\", 0), 0u) << sound;
        EXPECT_TRUE(MediaExists(sound)) << sound;
        distinct.insert(sound);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(SYSTEM_SOUND_LIST_COUNT));
    // One challenge course, open from the start (the course list then shows c01-1 only).
    EXPECT_EQ(system.m_nChallengeWorlds, 1);
    EXPECT_EQ(system.m_bChallengeAllWorlds, 1);
    // Title, story, challenge and option music: rows of the music list that survive CheckData.
    ASSERT_EQ(system.m_BgmList.Count(), SYSTEM_BGM_COUNT);
    const int32_t expected[SYSTEM_BGM_COUNT] = {FACTORY_BGM_TITLE, FACTORY_BGM_WORLDMAP, FACTORY_BGM_CHALLENGE,
                                                FACTORY_BGM_OPTION};
    for (int32_t i = 0; i < SYSTEM_BGM_COUNT; i++) {
        EXPECT_EQ(system.m_BgmList[i], expected[i]);
        EXPECT_TRUE(MediaExists(g_EdDatabase.m_vBgm[system.m_BgmList[i]].m_strPath));
    }
    // Everything else is the built-in settings.
    cEdSystem builtIn;
    builtIn.m_strTitle = system.m_strTitle;
    builtIn.m_SoundList = system.m_SoundList;
    builtIn.m_BgmList = system.m_BgmList;
    builtIn.m_nChallengeWorlds = system.m_nChallengeWorlds;
    EXPECT_EQ(cSaveRecord::IsEqual(system, builtIn), 1);
    EXPECT_EQ(system.m_TermList, builtIn.m_TermList);
    EXPECT_EQ(system.m_StockList, builtIn.m_StockList);
}

// The key condition of a flow that waits for one key held, or null.
const cEdKeyCond* SingleKey(const cEdFlow& flow, int32_t nKeyRow)
{
    if (flow.m_KeyCondList.Count() != 1) return nullptr;
    const cEdKeyCond& key = flow.m_KeyCondList[0];
    for (int32_t i = 0; i < key.m_KeyList.Count(); i++)
        if (key.m_KeyList[i] != (i == nKeyRow ? KEY_STATE_PRESSED : KEY_STATE_ANY)) return nullptr;
    return &key;
}

TEST_F(FactoryTest, CommonPaletteHasAPlayerThatWalksJumpsAndShoots)
{
    LoadFactoryDatabase();
    cEdPalette palette;
    ASSERT_EQ(palette.Load(FactoryPath(COMMON_PALETTE_PATH).c_str()), 1);
    ASSERT_EQ(palette.m_vBlock.Count(), FBLOCK_COUNT);
    ASSERT_EQ(palette.m_vChara.Count(), FCHARA_COUNT);
    ASSERT_EQ(palette.m_vItem.Count(), FITEM_COUNT);

    // Exactly one player entry, and it is the one the stage places.
    int nPlayers = 0;
    for (const cEdChara& chara : palette.m_vChara)
        if (chara.m_nGraphic != 0 && chara.m_nControl == 0) nPlayers++;
    EXPECT_EQ(nPlayers, 1);
    const cEdChara& player = palette.m_vChara[FCHARA_PLAYER];
    EXPECT_EQ(player.m_nControl, 0);
    EXPECT_EQ(player.m_nAnimeSet, FACTORY_ANIMESET_HERO);
    EXPECT_EQ(player.m_bFixDir, 0);  // turns to where it walks

    // Left and right walk while held, Z jumps and X shoots once per press, with their sounds and
    // animations.
    ASSERT_EQ(player.m_FlowList.Count(), 4);
    struct {
        int32_t nKey;
        int8_t nKind, nDir, bRepeat;
        int16_t nSound, nAnime;
    } const flows[] = {{1, CMD_MOVE_LINE, DIR_LEFT, 1, 0, 0},
                       {2, CMD_MOVE_LINE, DIR_RIGHT, 1, 0, 0},
                       {11, CMD_JUMP, 0, 0, FACTORY_SOUND_JUMP, FACTORY_ANIME_JUMP},
                       {12, CMD_SHOT, 0, 0, FACTORY_SOUND_SHOT, FACTORY_ANIME_SHOOT}};
    for (int32_t i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const cEdFlow& flow = player.m_FlowList[i];
        EXPECT_EQ(flow.m_nTrigger, 0);
        EXPECT_EQ(flow.m_bKeyRepeat, flows[i].bRepeat);
        const cEdKeyCond* lpKey = SingleKey(flow, flows[i].nKey);
        ASSERT_NE(lpKey, nullptr);
        EXPECT_EQ(lpKey->m_bPressUnlimited, 1);
        ASSERT_EQ(flow.m_CmdList.Count(), 1);
        const cEdCommand& cmd = flow.m_CmdList[0];
        EXPECT_EQ(cmd.m_nKind, flows[i].nKind);
        // References into the database survived the load's checks.
        EXPECT_EQ(cmd.m_nSound, flows[i].nSound);
        EXPECT_EQ(cmd.m_nAnime, flows[i].nAnime);
        if (cmd.m_nKind == CMD_MOVE_LINE) {
            ASSERT_TRUE(cmd.m_spMove);
            EXPECT_EQ(cmd.m_spMove->m_nDir, flows[i].nDir);
            EXPECT_EQ(cmd.m_spMove->m_bMirrorX, 0);
            EXPECT_GT(cmd.m_spMove->m_nSpeed, 0);
            EXPECT_GT(cmd.m_nTime, 0);
        } else if (cmd.m_nKind == CMD_JUMP) {
            ASSERT_EQ(cmd.m_ParamList.Count(), 5);
            EXPECT_GE(cmd.m_ParamList[2], cmd.m_ParamList[4]);
            EXPECT_GE(cmd.m_ParamList[4], 1);
        } else {
            // One shot forward on the player's side, that reaches some way and hurts.
            ASSERT_TRUE(cmd.m_spShot);
            const cEdShot& shot = *cmd.m_spShot;
            EXPECT_EQ(shot.m_nCount, 1);
            EXPECT_EQ(shot.m_nDir, 0);
            EXPECT_EQ(shot.m_bAimAtTarget, 0);
            EXPECT_EQ(shot.m_bUserFaction, 1);
            EXPECT_GT(shot.m_nSpeed, 0);
            EXPECT_GT(shot.m_nPower, 0);
            EXPECT_GT(cmd.m_nTime, 0);  // no stream of shots from one press
        }
    }

    // The enemies: two that walk and turn, one that hops between its walks, one that fires at
    // the player; all on the other side, and worth some score.
    for (int32_t i = FCHARA_SLIME; i < FCHARA_COUNT; i++) {
        SCOPED_TRACE(i);
        const cEdChara& enemy = palette.m_vChara[i];
        EXPECT_NE(enemy.m_nControl, 0);
        EXPECT_NE(enemy.m_nForce, player.m_nForce);
        EXPECT_GT(enemy.m_nScore, 0);
        EXPECT_GT(enemy.m_nHP, 0);
        ASSERT_EQ(enemy.m_FlowList.Count(), 1);
    }
    auto Kinds = [&palette](int32_t nEntry) {
        std::vector<int32_t> kinds;
        for (const cEdCommand& cmd : palette.m_vChara[nEntry].m_FlowList[0].m_CmdList) kinds.push_back(cmd.m_nKind);
        return kinds;
    };
    EXPECT_EQ(Kinds(FCHARA_SLIME), std::vector<int32_t>{CMD_MOVE_TURN});
    EXPECT_EQ(Kinds(FCHARA_WALKER), std::vector<int32_t>{CMD_MOVE_TURN});
    EXPECT_EQ(Kinds(FCHARA_JUMPER), (std::vector<int32_t>{CMD_JUMP, CMD_MOVE_TURN}));
    EXPECT_EQ(Kinds(FCHARA_SHOOTER), (std::vector<int32_t>{CMD_WAIT, CMD_SHOT}));
    const cEdCommand& fire = palette.m_vChara[FCHARA_SHOOTER].m_FlowList[0].m_CmdList[1];
    ASSERT_TRUE(fire.m_spShot);
    EXPECT_EQ(fire.m_spShot->m_bAimAtTarget, 1);
    EXPECT_EQ(fire.m_spShot->m_bUserFaction, 1);

    // Every entry shows a cell of the default sheets: 1 to 119 (0 is no graphic).
    for (const cEdBlock& block : palette.m_vBlock) EXPECT_LE(block.m_nGraphic, 119);
    for (int32_t i = 1; i < palette.m_vBlock.Count(); i++) EXPECT_GE(palette.m_vBlock[i].m_nGraphic, 1) << i;
    for (int32_t i = 1; i < palette.m_vChara.Count(); i++) {
        EXPECT_GE(palette.m_vChara[i].m_nGraphic, 1);
        EXPECT_LE(palette.m_vChara[i].m_nGraphic, 119);
        EXPECT_FALSE(palette.m_vChara[i].m_FlowList.empty()) << i;
    }
    for (int32_t i = 1; i < palette.m_vItem.Count(); i++) {
        EXPECT_GE(palette.m_vItem[i].m_nGraphic, 1);
        EXPECT_LE(palette.m_vItem[i].m_nGraphic, 119);
        EXPECT_FALSE(palette.m_vItem[i].m_CmdList.empty()) << i;
    }
    // The enemies keep their own animation set (an index out of range would become 1 as well,
    // so the set count is what proves it).
    EXPECT_EQ(palette.m_vChara[FCHARA_SLIME].m_nAnimeSet, FACTORY_ANIMESET_ENEMY);
    EXPECT_LT(FACTORY_ANIMESET_ENEMY, g_EdDatabase.m_vAnimeSet.Count());
    EXPECT_EQ(palette.m_vItem[FITEM_COIN].m_nSound, FACTORY_SOUND_COIN);
    EXPECT_EQ(palette.m_vItem[FITEM_GOAL].m_CmdList[0].m_nKind, CMD_STAGE_CLEAR - ITEM_KIND_OFFSET);
}

// The cells the world map's marker reaches from the start: passable chips, and the cells of
// worlds, where the walk stops (an uncleared world is entered) unless the world is the cleared
// one at (nClearedX, nClearedY).
std::set<std::pair<int32_t, int32_t>> ReachableCells(cEdWorldMap& map, int32_t nClearedX, int32_t nClearedY)
{
    std::set<std::pair<int32_t, int32_t>> seen;
    std::deque<std::pair<int32_t, int32_t>> todo{{map.m_nStartX, map.m_nStartY}};
    const int32_t* lpCells = map.GetCells();
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop_front();
        if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight || seen.count({x, y})) continue;
        const bool bEvent = map.GetEventAt(x, y) != nullptr;
        if (!bEvent && map.m_ChipList[lpCells[x + (y << map.m_nPitchShift)]].m_bBlocked) continue;
        seen.insert({x, y});
        if (bEvent && !(x == nClearedX && y == nClearedY)) continue;
        todo.insert(todo.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return seen;
}

TEST_F(FactoryTest, WorldMapLeadsFromTheStartThroughTheFirstWorldToTheCastle)
{
    cEdWorldMap map;
    ASSERT_EQ(map.Load(FACTORY_WORLDMAP_PATH), 1);
    EXPECT_EQ(map.CheckData(), 0);  // nothing to mend
    ASSERT_FALSE(MediaDir().empty());
    EXPECT_EQ(map.m_bBackPicture, 1);
    EXPECT_TRUE(MediaExists(map.m_strBackPicture));
    ASSERT_EQ(map.m_EventList.Count(), 2);
    // World 1 plays the default stage, world 2 the castle.
    for (int32_t i = 0; i < 2; i++) {
        const cEdWorldEvent& event = map.m_EventList[i];
        ASSERT_EQ(event.m_PageList.Count(), 1);
        const cEdWorldEventPage& page = event.m_PageList[0];
        EXPECT_EQ(page.m_nType, EVENT_WORLD);
        EXPECT_EQ(page.m_nWorldNo, i + 1);
        EXPECT_EQ(page.m_strStage, FactoryDataStagePath(i == 0 ? FSTAGE_BEACH : FSTAGE_CASTLE));
        EXPECT_EQ(page.m_bPassUncleared, 0);
        EXPECT_GE(page.m_nWorldNo, 1);
        EXPECT_EQ(page.m_nNeedWorld, 0);  // shown from the start
    }
    const cEdWorldEvent& first = map.m_EventList[0];
    const cEdWorldEvent& castle = map.m_EventList[1];
    EXPECT_EQ(castle.m_PageList[0].m_nGameClear, GAMECLEAR_TITLE);

    EXPECT_FALSE(map.IsEventAt(map.m_nStartX, map.m_nStartY));
    const auto before = ReachableCells(map, -1, -1);
    EXPECT_EQ(before.count({first.m_nX, first.m_nY}), 1u);
    EXPECT_EQ(before.count({castle.m_nX, castle.m_nY}), 0u);
    // Once the first world is cleared, the road goes on to the castle.
    EXPECT_EQ(ReachableCells(map, first.m_nX, first.m_nY).count({castle.m_nX, castle.m_nY}), 1u);
}

// The Game's map keeps the marker on one cell of the screen and scrolls the map under it: on every
// cell the marker can reach (with the first world cleared, so the whole road), the screen shows
// the map's own cells and nothing beyond its edges.
TEST_F(FactoryTest, WorldMapScreenStaysOnTheMapWhereverTheMarkerWalks)
{
    cEdWorldMap map;
    ASSERT_EQ(map.Load(FACTORY_WORLDMAP_PATH), 1);
    ASSERT_EQ(map.m_EventList.Count(), 2);
    const cEdWorldEvent& first = map.m_EventList[0];
    const auto cells = ReachableCells(map, first.m_nX, first.m_nY);
    ASSERT_GT(cells.size(), 20u);
    cHistory cursor;
    cPlayData play;
    cRankingSet ranking;
    for (const auto& [x, y] : cells) {
        SCOPED_TRACE(testing::Message() << "marker on " << x << "," << y);
        play.m_nMapX = x;
        play.m_nMapY = y;
        cWorldMapLogic logic(cursor, map, play, ranking, WORLDMAPRULES{});
        logic.Init();
        ASSERT_EQ(logic.Column(), x);
        ASSERT_EQ(logic.Row(), y);
        EXPECT_GE(logic.m_nScrollX, 0);
        EXPECT_GE(logic.m_nScrollY, 0);
        EXPECT_LE(logic.m_nScrollX + MAP_VISIBLE_COLUMNS, map.m_nWidth);
        EXPECT_LE(logic.m_nScrollY + MAP_VISIBLE_ROWS, map.m_nHeight);
    }
}

TEST_F(FactoryTest, ProjectOptionsAndVariableNamesAreTheBuiltInOnes)
{
    cEdPrjOption options;
    options.m_bAutoFindGame = 0;
    ASSERT_EQ(options.Load(FactoryPath(PRJ_OPTION_PATH).c_str()), 1);
    EXPECT_EQ(options.m_bAutoFindGame, 1);
    EXPECT_EQ(options.m_nSrcCommonPut[PALETTE_CHARA], INHERIT_COMMON);
    EXPECT_EQ(options.PresetFlags(PRESET_COMMON_PUT, PALETTE_CHARA).Count(), cEdChara::INHERIT_GROUPS);

    cVector<cEdGValInfo> names;
    ASSERT_EQ(LoadListFile(names, FactoryPath(g_lpGValInfoPath).c_str()), 1);
    EXPECT_EQ(names.Count(), GVALINFO_BUILT_IN_COUNT);
}

TEST_F(FactoryTest, TheEditorConfigurationOpensTheDefaultStage)
{
    cEditConfig config;
    ASSERT_EQ(config.Load(EDIT_CONFIG_PATH), 1);
    EXPECT_EQ(config.m_strLastStage, ".\\data\\stg4\\Default.stg4_420");
    // The rest is the configuration's own default.
    cEditConfig defaults;
    defaults.SetDefault();
    defaults.m_strLastStage = config.m_strLastStage;
    EXPECT_EQ(cSaveRecord::IsEqual(config, defaults), 1);
    // The stage is there once default\ is copied to data\.
    fs::copy("default", "data", fs::copy_options::recursive);
    EXPECT_TRUE(fs::is_regular_file(NativePath(config.m_strLastStage.substr(2))));
}

TEST_F(FactoryTest, TheGameStartsOnACopyOfTheFactoryFolder)
{
    // What the programs do when data\ is missing: copy default\ to it.
    fs::copy("default", "data", fs::copy_options::recursive);
    cHookRecorder hooks;
    cEdDatabase db;
    ASSERT_EQ(::LoadDatabase(db), 1);  // the Game's load: data\database\ only, no fallback
    EXPECT_TRUE(hooks.boxes.empty());
    g_EdDatabase = db;
    cEdSystem system;
    ASSERT_EQ(system.Load("data\\System.dat"), 1);
    // The Game's sound table: the system sounds, then sound-effect rows 1 on; all are files.
    ASSERT_FALSE(MediaDir().empty());
    for (const std::string& sound : system.m_SoundList) EXPECT_TRUE(MediaExists(sound)) << sound;
    for (int32_t i = 1; i < db.m_vSound.Count(); i++) EXPECT_TRUE(MediaExists(db.m_vSound[i].m_strPath));
    cEdWorldMap map;
    ASSERT_EQ(map.Load("data\\WorldMap.dat"), 1);
    // The worlds' stage file is there under the name they give.
    for (const cEdWorldEvent& event : map.m_EventList)
        EXPECT_TRUE(fs::is_regular_file(NativePath(event.m_PageList[0].m_strStage))) << event.m_PageList[0].m_strStage;

    // Every entry the title lists leads somewhere that is there: the story to the worlds' stages
    // (above), the challenge to one stage file per course as the course list names it, free play
    // to the stage folder the chooser opens; the other entries need no project file.
    const std::vector<int32_t> entries = ListTitleEntries(system);
    EXPECT_EQ(entries.size(), static_cast<size_t>(TITLE_TYPES));
    for (int32_t nType : entries) {
        SCOPED_TRACE(nType);
        if (nType == TITLE_NEW) {
            EXPECT_FALSE(map.m_EventList.empty());
        }
        if (nType == TITLE_FREE) {
            EXPECT_TRUE(fs::is_regular_file(NativePath(FactoryDataStagePath(FSTAGE_BEACH))));
        }
        if (nType != TITLE_CHALLENGE) continue;
        ASSERT_GE(system.m_nChallengeWorlds, 1);
        for (int32_t nCourse = 1; nCourse <= system.m_nChallengeWorlds; nCourse++) {
            std::string found;
            EXPECT_EQ(FindNewestVersionStr(found, NativePath(CourseStageName(nCourse)), STAGE_EXT), 1)
                << CourseStageName(nCourse);
        }
    }
}

}  // namespace
