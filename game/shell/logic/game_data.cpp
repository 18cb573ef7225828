/*
 * Loads the project's data into the global objects in one fixed sequence and gives up at the first
 * file the game cannot run without. Later steps build on earlier ones: the run-time tables come
 * from the loaded database, the keys of System.ini from the loaded system data, and the play rules
 * from the system data and the world map together. An unreadable System.ini or key configuration
 * falls back to defaults instead of ending the sequence.
 */
#include "game/shell/logic/game_data.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/platform.h"
#include "base/strings.h"
#include "game/play/key_config.h"
#include "game/play/option_data.h"
#include "game/play/play_rules.h"
#include "game/play/player_input.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/record/version.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"

#include <cstring>
#include <vector>

namespace {

int DataFolderExists(void*) { return g_Platform.pfnPathExists("data") ? 1 : 0; }

// The System.ini key records of the system data.
std::vector<SYSTEMINIKEY> IniKeys()
{
    // The list comes from g_EdSystem, so System.dat must be loaded before this is called.
    std::vector<SYSTEMINIKEY> keys;
    for (const cEdSystemText2& r : g_EdSystem.m_IniKeyList) keys.push_back({r.m_strKey, r.m_nDefault, r.m_strDefault});
    return keys;
}

// Returns 0 so that a failing step can report, ask for the close and leave in one statement.
int FailAndClose(const char* lpText, const char* lpArg)
{
    ReportLogBoxF(lpText, lpArg);
    CloseMainWindow(CLOSE_POST);
    return 0;
}

}  // namespace

int (*g_pfnCheckDataFolder)(void* hWnd) = DataFolderExists;

int LoadGameData(void* hWnd, const char* lpCmdLine, SYSTEMINIDATA& ini)
{
    // These globals steer how records are read, so they are set before the first load.
    g_nDataVersion = DATA_VERSION_CURRENT;
    g_bDeleteCR = 1;
    g_nModelSide = MODEL_GAME;

    if (!g_pfnCheckDataFolder(hWnd))
        return FailAndClose("%s", "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
    for (int i = 0; i < GAME_FOLDER_COUNT; i++) FolderCreate(GAME_FOLDERS[i]);

    if (!LoadDatabase(g_EdDatabase)) return FailAndClose("%s", "データベースの読み込みに失敗…");
    CopyEffectLists(g_EdDatabase);
    BuildAnimeTables(g_EdDatabase, g_vAnimeTable);
    BuildEffectTables(g_EdDatabase, g_vEffectTable);
    BuildCharaEffectTables(g_EdDatabase, g_vCharaEffectTableA, g_vCharaEffectTableB);
    BuildScrEffectTables(g_EdDatabase, g_vScrEffectTableA, g_vScrEffectTableB);

    if (!g_EdSystem.Load("data\\System.dat")) return FailAndClose("%s の読み込みに失敗…", "data\\System.dat");

    SetSystemIniDefaults(ini, IniKeys());
    if (!ReadSystemIni("System.ini", ini, IniKeys())) {
        ReportLogBoxF("System.ini の読み込みに失敗しました！");
        // A read that fails part way may already have changed ini, so the defaults are written a
        // second time.
        SetSystemIniDefaults(ini, IniKeys());
    }
    // The Editor passes the stage path as the whole command line. A path that does not fit the
    // setting is refused like a missing stage (never cut to another file's name).
    if (lpCmdLine && lpCmdLine[0]) {
        if (std::strlen(lpCmdLine) <= PATH_MAX_CHARS) {
            CopyInto(ini.FreeStage, sizeof(ini.FreeStage), lpCmdLine);
        } else {
            ReportLogAndError("「%.200s…」の読み込みに失敗しました！", lpCmdLine);
            // Clears whatever the field held before, so a refused path does not start a different
            // stage.
            ini.FreeStage[0] = 0;
        }
    }

    for (cPlayerInput& input : g_vPlayerInput) {
        input.SetRepeat(18, 6);
        input.SetPadButtonMasks();
    }
    if (!ReadKeyConfig(g_lpKeyConfigPath, g_KeyConfig)) SetKeyConfigDefaults(g_KeyConfig);
    g_OptionData.Load(g_lpOptionPath);

    if (!g_EdWorldMap.Load("data\\WorldMap.dat")) return FailAndClose("%s のロードに失敗！", "data\\WorldMap.dat");
    // The rules of the game modes (lives, rankings, the status stock) that the play data reads.
    FillPlayRules(g_EdSystem, g_EdWorldMap, g_PlayRules);
    if (!g_EdCommonPalette.Load("data\\CommonPalette.cplt4"))
        return FailAndClose("%s のロードに失敗！", "data\\CommonPalette.cplt4");
    return 1;
}

std::string SystemSoundPath(const std::string& name)
{
    // "Cursor.wav" becomes "wave\Cursor.wav", while a name with a slash, backslash or drive colon
    // stays as it is. An empty name must stay empty, or it would turn into the bare folder
    // "wave\".
    if (name.empty() || name.find_first_of("\\/:") != std::string::npos) return name;
    return "wave\\" + name;
}
