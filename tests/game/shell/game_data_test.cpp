// The data part of the Game's start-up on a project folder made from the factory copy: what it
// loads, the folders it makes, System.ini and the command line, the player's keys and options,
// and each failure that stops the start with its box and a close request.
#include "base/fs.h"
#include "base/log/log.h"
#include "game/play/key_config.h"
#include "game/play/option_data.h"
#include "game/play/play_rules.h"
#include "game/play/player_input.h"
#include "game/shell/logic/game_data.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/record/version.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tests/game/shell/startup_globals.h"
#include "tests/support/test_support.h"
#include "tools/factory/factory.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {


class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        fs::current_path(m_project.Path());
        std::string failed;
        ASSERT_EQ(WriteFactoryProject(&failed), 1) << failed;
        ResetStartupGlobals();
        // The programs make data\ from the factory copy; the default question only looks for it.
        fs::copy("default", "data", fs::copy_options::recursive);
        m_report = m_project / "Report_Test.txt";
        ASSERT_EQ(InitReportLog(m_report.c_str()), 1);
        std::memset(&m_ini, 0x5A, sizeof(m_ini));
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        ResetStartupGlobals();
    }
    void ExpectFailure(const std::string& lastBox)
    {
        EXPECT_EQ(LoadGameData(nullptr, "", m_ini), 0);
        ASSERT_FALSE(hooks.boxes.empty());
        EXPECT_EQ(hooks.boxes.back().text, lastBox);
        EXPECT_EQ(hooks.boxes.back().caption, "エラー");
        ASSERT_EQ(hooks.closes.size(), 1u);
        EXPECT_EQ(hooks.closes[0].nAction, CLOSE_POST);
        // The report log keeps the text as well.
        EXPECT_NE(ReadFileBytes(m_report).find(lastBox), std::string::npos);
    }

    // The System.ini settings that the loaded system data gives by default.
    static SYSTEMINIDATA SystemDataDefaults()
    {
        SYSTEMINIDATA defaults = {};
        std::vector<SYSTEMINIKEY> keys;
        for (const cEdSystemText2& r : g_EdSystem.m_IniKeyList) keys.push_back({r.m_strKey, r.m_nDefault, r.m_strDefault});
        SetSystemIniDefaults(defaults, keys);
        return defaults;
    }

    cTempDir m_project;
    fs::path m_previous;
    std::string m_report;
    cHookRecorder hooks;
    SYSTEMINIDATA m_ini;
};

TEST_F(GameDataTest, AFactoryProjectLoadsWithTheDefaultsOfWhatIsMissing)
{
    fs::remove_all("user_data");
    ASSERT_EQ(LoadGameData(nullptr, nullptr, m_ini), 1);

    EXPECT_EQ(g_nDataVersion, DATA_VERSION_CURRENT);
    EXPECT_EQ(g_bDeleteCR, 1);
    EXPECT_EQ(g_nModelSide, MODEL_GAME);
    for (int i = 0; i < GAME_FOLDER_COUNT; i++) EXPECT_TRUE(FileExists(GAME_FOLDERS[i])) << GAME_FOLDERS[i];

    // The project: database with its tables, system data, world map, common palette.
    EXPECT_GT(g_EdDatabase.m_vSound.Count(), 1);
    EXPECT_EQ(g_vAnimeTable.Count(), g_EdDatabase.m_vAnime.Count());
    cEdSystem factorySystem;
    ASSERT_EQ(factorySystem.Load("default\\System.dat"), 1);
    EXPECT_EQ(g_EdSystem.m_strTitle, factorySystem.m_strTitle);
    cEdWorldMap factoryMap;
    ASSERT_EQ(factoryMap.Load("default\\WorldMap.dat"), 1);
    EXPECT_EQ(g_EdWorldMap.m_nWidth, factoryMap.m_nWidth);
    EXPECT_EQ(g_EdWorldMap.m_EventList.Count(), factoryMap.m_EventList.Count());
    EXPECT_GT(g_EdWorldMap.m_EventList.Count(), 0);
    EXPECT_GT(g_EdCommonPalette.m_vChara.Count(), 2);
    // The rules of the game modes come from them (a free play starts with the system's lives).
    EXPECT_EQ(g_PlayRules.nMapWidth, factoryMap.m_nWidth);
    ASSERT_GT(factorySystem.m_LivesList.Count(), GAMEMODE_FREE);
    EXPECT_EQ(g_PlayRules.anLives[GAMEMODE_FREE], factorySystem.m_LivesList[GAMEMODE_FREE]);

    // No System.ini: one box, then the system data's defaults.
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "System.ini の読み込みに失敗しました！");
    const SYSTEMINIDATA defaults = SystemDataDefaults();
    EXPECT_EQ(m_ini.Direct3D, defaults.Direct3D);
    EXPECT_EQ(m_ini.WindowMode, defaults.WindowMode);
    EXPECT_EQ(m_ini.Bpp, defaults.Bpp);
    EXPECT_EQ(m_ini.VSync, defaults.VSync);
    EXPECT_EQ(m_ini.ShowFps, defaults.ShowFps);
    EXPECT_STREQ(m_ini.FreeStage, defaults.FreeStage);

    // No player files: default keys and options; the input set-up done.
    KEYCONFIGDATA keyDefaults;
    SetKeyConfigDefaults(keyDefaults);
    EXPECT_EQ(std::memcmp(&g_KeyConfig, &keyDefaults, sizeof(keyDefaults)), 0);
    EXPECT_EQ(g_OptionData.m_nVolume, 7);
    EXPECT_EQ(g_OptionData.m_bBgm, 1);
    EXPECT_TRUE(hooks.closes.empty());
}

TEST_F(GameDataTest, SystemIniTheCommandLineAndThePlayersFilesAreTaken)
{
    WriteFileBytes("System.ini", "WindowMode=1\nBpp=16\nFreeStage=data\\stg4\\Ini.stg4_420\nExit\n");
    ASSERT_TRUE(FolderCreate("user_data"));
    cOptionData options;
    options.m_nVolume = 3;
    options.m_bBgm = 0;
    ASSERT_EQ(options.Save(g_lpOptionPath), 1);
    KEYCONFIGDATA keys;
    SetKeyConfigDefaults(keys);
    keys.aEntry[4].nCode = 'Q';
    uint8_t bytes[KEYCONFIG_FILE_BYTES];
    EncodeKeyConfig(keys, bytes);
    WriteFileBytes(g_lpKeyConfigPath, std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes)));

    struct CASE {
        const char* lpWhat;
        std::string cmdLine;
        std::string freeStage;
    };
    const std::string longest(PATH_MAX_CHARS, 'a');
    const CASE cases[] = {
        {"no command line", "", "data\\stg4\\Ini.stg4_420"},
        {"a stage on the command line", "data\\stg4\\Cmd.stg4_420", "data\\stg4\\Cmd.stg4_420"},
        {"the longest path", longest, longest},
        {"longer than a path: refused, never cut", longest + "b", ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        ASSERT_EQ(LoadGameData(nullptr, c.cmdLine.c_str(), m_ini), 1);
        EXPECT_EQ(m_ini.WindowMode, 1);
        EXPECT_EQ(m_ini.Bpp, 16);
        EXPECT_EQ(m_ini.FreeStage, c.freeStage);
        EXPECT_EQ(g_OptionData.m_nVolume, 3);
        EXPECT_EQ(g_OptionData.m_bBgm, 0);
        EXPECT_EQ(g_KeyConfig.aEntry[4].nCode, 'Q');
    }
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_TRUE(hooks.closes.empty());
    EXPECT_NE(ReadFileBytes(m_report).find("の読み込みに失敗しました！"), std::string::npos);
}

// A System.ini that is not text is one that cannot be read: its box, then the system data's
// defaults, whatever settings it holds besides.
TEST_F(GameDataTest, ASystemIniThatIsNotTextIsRefusedWithItsBox)
{
    const std::string settings = "Direct3D=0\nWindowMode=1\nBpp=16\nExit\n";
    const std::pair<const char*, std::string> cases[] = {
        {"NUL bytes first", std::string(64, '\0') + settings},
        {"a line of 100,000 characters", "WindowMode=1\n" + std::string(100000, 'x') + "\n" + settings},
    };
    for (const auto& [lpWhat, file] : cases) {
        SCOPED_TRACE(lpWhat);
        hooks.boxes.clear();
        WriteFileBytes("System.ini", file);
        ASSERT_EQ(LoadGameData(nullptr, "", m_ini), 1);
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, "System.ini の読み込みに失敗しました！");
        const SYSTEMINIDATA defaults = SystemDataDefaults();
        EXPECT_EQ(m_ini.Direct3D, defaults.Direct3D);
        EXPECT_EQ(m_ini.WindowMode, defaults.WindowMode);
        EXPECT_EQ(m_ini.Bpp, defaults.Bpp);
    }
}

// A system sound is the file the system data names, relative to the project folder as the
// Editor's chooser stores it; only a bare name is looked for under wave\.
TEST(SystemSounds, TheFileIsTheOneTheSystemDataNames)
{
    const std::pair<std::string, std::string> cases[] = {
        {"wave\\Cursor.wav", "wave\\Cursor.wav"},
        {"wave\\se\\Jump.wav", "wave\\se\\Jump.wav"},
        {"se/Jump.wav", "se/Jump.wav"},
        {"C:\\sounds\\Jump.wav", "C:\\sounds\\Jump.wav"},
        {"Cursor.wav", "wave\\Cursor.wav"},
        {"", ""},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(SystemSoundPath(name), path) << name;
}

// The project files whose failure stops the start, with the box that says so.
struct STARTPART {
    const char* lpWhat;
    const char* lpPath;
    std::string box;
};
std::vector<STARTPART> StartParts()
{
    return {
        {"system data", "data\\System.dat", "data\\System.dat の読み込みに失敗…"},
        {"world map", "data\\WorldMap.dat", "data\\WorldMap.dat のロードに失敗！"},
        {"common palette", "data\\CommonPalette.cplt4", "data\\CommonPalette.cplt4 のロードに失敗！"},
        {"a database file", g_lpDatabasePath[DB_SOUND], "データベースの読み込みに失敗…"},
    };
}

int NoDataFolder(void*) { return 0; }

TEST_F(GameDataTest, EachMissingProjectPartStopsTheStart)
{
    for (const STARTPART& c : StartParts()) {
        SCOPED_TRACE(c.lpWhat);
        const std::string saved = ReadFileBytes(c.lpPath);
        ASSERT_FALSE(saved.empty());
        ASSERT_TRUE(FileRemove(c.lpPath));
        hooks.boxes.clear();
        hooks.closes.clear();
        ExpectFailure(c.box);
        WriteFileBytes(c.lpPath, saved);
    }
    // The database names its file first.
    ASSERT_TRUE(FileRemove(g_lpDatabasePath[DB_SOUND]));
    hooks.boxes.clear();
    hooks.closes.clear();
    EXPECT_EQ(LoadGameData(nullptr, "", m_ini), 0);
    ASSERT_EQ(hooks.boxes.size(), 2u);
    EXPECT_EQ(hooks.boxes[0].text, std::string(g_lpDatabasePath[DB_SOUND]) + " のロードに失敗！");
}

// The Game neither moves nor replaces a project file it cannot read, damaged or written by a newer
// program: it stops with the file's box, and the file stays byte for byte with nothing beside it.
TEST_F(GameDataTest, AnUnreadableProjectFileStopsTheStartAndIsLeftAsItIs)
{
    for (const STARTPART& c : StartParts()) {
        const std::string saved = ReadFileBytes(c.lpPath);
        ASSERT_GT(saved.size(), 4u);
        for (bool bNewer : {false, true}) {
            SCOPED_TRACE(std::string(c.lpWhat) + (bNewer ? ", newer" : ", damaged"));
            const std::string bytes = bNewer ? Le32Bytes(421) + saved.substr(4) : Le32Bytes(420) + Le32Bytes(-5);
            WriteFileBytes(c.lpPath, bytes);
            hooks.boxes.clear();
            hooks.closes.clear();
            ExpectFailure(c.box);
            EXPECT_EQ(ReadFileBytes(c.lpPath), bytes);
            fs::path native = c.lpPath;
            std::string text = native.string();
            std::replace(text.begin(), text.end(), '\\', '/');
            native = text;
            for (const auto& entry : fs::directory_iterator(native.parent_path()))
                EXPECT_EQ(entry.path().filename().string().find(native.filename().string() + "."), std::string::npos)
                    << entry.path();
        }
        WriteFileBytes(c.lpPath, saved);
    }
}

TEST_F(GameDataTest, WithoutADataFolderNothingIsLoaded)
{
    fs::remove_all("data");
    ExpectFailure("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
    EXPECT_FALSE(FileExists("user_data"));

    // The Game's question can decline even with a folder there.
    fs::copy("default", "data", fs::copy_options::recursive);
    int (*saved)(void*) = g_pfnCheckDataFolder;
    g_pfnCheckDataFolder = NoDataFolder;
    hooks.boxes.clear();
    hooks.closes.clear();
    ExpectFailure("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
    g_pfnCheckDataFolder = saved;
    EXPECT_EQ(g_EdDatabase.m_vSound.Count(), cEdDatabase().m_vSound.Count());
}

}  // namespace
