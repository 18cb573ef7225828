/*
 * Builds a temporary project, loads its data and then plays stages in it one frame at a time, with
 * recorders in place of the main window. MakeProject does the set-up once, and the destructor
 * undoes it. Start, StartReplay and EnterFrom only set globals and scene numbers; the stage scene
 * itself appears when Step next runs the scene manager. During a step the static callbacks append
 * to the recorders of the harness that s_lpCurrent names.
 */
#include "tests/game/stage/harness/stage_harness.h"

#include "game/stage/replay/replay.h"

#include "base/log/log.h"
#include "base/random.h"
#include "game/flow/trigger.h"
#include "game/play/chara_stock.h"
#include "game/play/key_config.h"
#include "game/play/option_data.h"
#include "game/play/play_data.h"
#include "game/play/player_input.h"
#include "game/play/start_flags.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/logic/game_data.h"
#include "game/stage/replay/replay.h"
#include "game/stage/scene/state_dump.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_start.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"
#include "model/palette/prj_option.h"
#include "model/record/version.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tests/game/shell/startup_globals.h"
#include "tests/support/stage_build.h"
#include "tools/factory/factory.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

// The hooks are plain function pointers without a context argument, so the static callbacks find
// their harness here. While it is null they record nothing.
cStageHarness* cStageHarness::s_lpCurrent = nullptr;

namespace {

// The project globals and the Game's play globals back to a program's state before it loads a
// project, so that a harness leaves nothing behind for the next test.
void ResetGlobals()
{
    ResetStartupGlobals();
    g_PlayStage = cEdStage();
    g_KeepStage = cEdStage();
    g_PlayData.ResetPlayData();
    for (cPlayerInput& input : g_vPlayerInput) input = cPlayerInput();
    g_bTestPlay = 0;
    g_bFromEditor = 0;
    g_bChallengeCourse = 0;
    g_bStageQuitRequest = 0;
}

void ResetSceneManager()
{
    cSceneManager& m = g_SceneManager;
    m.DeleteScenes();
    m.m_nScene = m.m_nNextScene = m.m_nPrevScene = 0;
    m.m_nStartType = m.m_nGameMode = 0;
    m.m_nChallengeRow = m.m_nChallengeTop = 0;
    m.m_bRanking = 0;
    m.m_nFps = 60;
    m.m_nFadeSpeed = 10;
}

}  // namespace

// The order matters: MakeProject works with relative paths such as "default" and "data", so the
// current folder is switched first, and the stage hooks are saved before MakeProject changes them.
cStageHarness::cStageHarness()
{
    s_lpCurrent = this;
    m_previous = fs::current_path();
    fs::current_path(m_folder.Path());
    m_savedStageHooks = g_StageHooks;
    m_bReady = MakeProject();
}

// Scenes go first, while the drawing backend that holds their surfaces is still up. The saved
// hooks come back before m_keys, which lpLiveKeys points to, is destroyed. The old current folder
// is restored in the body because m_folder is destroyed only after it.
cStageHarness::~cStageHarness()
{
    ResetSceneManager();
    g_pfnCreateScene = nullptr;
    g_pfnSceneOutOfMemory = nullptr;
    g_pfnMainRequest = NoMainRequest;
    g_pfnTriggerFired = nullptr;
    g_StageHooks = m_savedStageHooks;
    DDNullUnInit();
    InitErrorLog(0, "");
    ResetGlobals();
    fs::current_path(m_previous);
    s_lpCurrent = nullptr;
}

// Each failing step leaves its reason in m_strFailure and returns at once. The recorders are bound
// only after the data has loaded.
bool cStageHarness::MakeProject()
{
    std::string failed;
    if (!WriteFactoryProject(&failed)) {
        m_strFailure = "the factory copy was not written:\n" + failed;
        return false;
    }
    // With an error_code, fs::copy reports a failure here instead of throwing, so it can become a
    // failure text.
    std::error_code ec;
    // The programs make data\ from the factory copy.
    fs::copy("default", "data", fs::copy_options::recursive, ec);
    if (ec) {
        m_strFailure = "data\\ was not made: " + ec.message();
        return false;
    }
    // The standard sheets of the generated media.
    const char* lpMedia = std::getenv("MEDIA_DIR");
    // The null test must come first, since a path cannot be built from a null pointer.
    if (!lpMedia || !fs::is_directory(fs::path(lpMedia) / "bmp")) {
        m_strFailure = "MEDIA_DIR does not name the generated media";
        return false;
    }
    fs::copy(fs::path(lpMedia) / "bmp", "bmp", fs::copy_options::recursive, ec);
    if (ec) {
        m_strFailure = "bmp\\ was not copied: " + ec.message();
        return false;
    }

    // The logs in the project folder under the Game's names.
    InitReportLog("Report_Game.txt");
    InitErrorLog(1, "EC_Game.txt");
    m_errorLog = (fs::path(m_folder.Path()) / "EC_Game.txt").string();
    SYSTEMINIDATA ini{};
    if (!LoadGameData(nullptr, "", ini)) {
        m_strFailure = "the project's data did not load";
        return false;
    }
    // Without System.ini the start-up has said so in a box; the harness plays on the defaults.
    hooks.boxes.clear();

    // A fixed seed, so that each harness begins with the same random sequence.
    SeedRandom(1);
    DDNullInit(g_StdBitmapTable, STD_SURFACE_COUNT);
    g_pfnMainRequest = RecordRequest;
    g_pfnTriggerFired = RecordTrigger;
    g_StageHooks.lpLiveKeys = &m_keys;
    g_StageHooks.pfnDrawMenuTexts = nullptr;
    g_pfnCreateScene = CreateScene;
    g_pfnSceneOutOfMemory = NoMemory;
    ResetSceneManager();
    return true;
}

cEdStage cStageHarness::SmallStage(const std::string& name)
{
    cEdStage stage;
    stage.m_strName = name;
    stage.m_bShowStageNo = 1;
    stage.m_bShowReady = 1;
    stage.m_dGravity = 0.6;
    stage.m_nHitLevel = 1;
    ClearPlaced(stage);
    // Rows count from 0: a height of 15 would put the floor in row 14.
    AddBlockRow(stage, static_cast<int16_t>(stage.m_nHeight - 1));
    AddPlayer(stage, 2, 12).m_strName = "player";
    return stage;
}

int cStageHarness::SaveStage(const cEdStage& stage, const std::string& path)
{
    // The caller's stage is const, so Save runs on a local copy.
    cEdStage copy = stage;
    return copy.Save(path.c_str());
}

int cStageHarness::SavePalette(const cEdPalette& palette, const std::string& path)
{
    cEdPalette copy = palette;
    return copy.Save(path.c_str());
}

int cStageHarness::Start(const std::string& stagePath, const HARNESSSTART& how)
{
    // Clears what an earlier start left, so one harness can start several stages. The frame count
    // and the recorders are not reset: after 200 steps, the first step of the next start is frame
    // 201.
    ResetSceneManager();
    g_bTestPlay = how.bTestPlay;
    g_bFromEditor = how.bFromEditor;
    g_bChallengeCourse = 0;
    if (!StartGameFromFile(stagePath.c_str(), how.bNewest)) return 0;
    g_SceneManager.m_nGameMode = how.nGameMode;
    g_SceneManager.m_nStartType = how.nStartType;
    g_SceneManager.m_bRanking = 1;
    g_SceneManager.m_nScene = SCENE_STAGE;
    g_SceneManager.m_nPrevScene = SCENE_TITLE;
    return 1;
}

void cStageHarness::EnterFrom(int32_t nScene)
{
    // Deleting the old scenes makes the next step build a new stage scene. ResetSceneManager would
    // not do here, as it also zeroes the start type and game mode.
    g_SceneManager.DeleteScenes();
    g_SceneManager.m_nScene = SCENE_STAGE;
    g_SceneManager.m_nPrevScene = nScene;
}

int cStageHarness::StartReplay(const std::string& replayPath)
{
    ResetSceneManager();
    g_bTestPlay = 0;
    g_bFromEditor = 0;
    g_bChallengeCourse = 0;
    if (!g_aReplay[0].replay.LoadFile(replayPath.c_str(), g_PlayStage, g_KeepStage, g_PlayData)) return 0;
    g_PlayStage.m_strLoadPath = replayPath;
    g_PlayStage.m_bRelativePath = 1;
    g_SceneManager.m_nGameMode = GAMEMODE_REPLAY;
    g_SceneManager.m_nStartType = START_REPLAY;
    g_SceneManager.m_bRanking = 0;
    g_SceneManager.m_nScene = SCENE_STAGE;
    g_SceneManager.m_nPrevScene = SCENE_TITLE;
    return 1;
}

void cStageHarness::Step(uint16_t nDir, uint16_t nButtons, std::initializer_list<int32_t> keys)
{
    cPlayerInput& input = g_vPlayerInput[0];
    input.m_nDir = nDir;
    input.m_nButton = nButtons;
    input.m_nDirNum = DirectionNumber(nDir);
    // The set is replaced whole, so a key held in the last step is released unless it is listed
    // again.
    m_keys.held = std::set<int32_t>(keys);
    // Counted before the scene runs, so requests sent during the first Step carry frame 1.
    m_nFrame++;
    // Cleared before the step, so that Draws() holds this frame alone.
    DDNullClearCalls();
    g_SceneManager.StepScene();
}

int32_t cStageHarness::RunWhile(int32_t nState, int32_t nMax)
{
    int32_t n = 0;
    // The state is tested before each step, so the frame that leaves the state is counted too, and
    // a scene in another state gives 0. A result of nMax can mean that the state still holds.
    while (n < nMax && Scene() && Scene()->m_nState == nState) {
        Step();
        n++;
    }
    return n;
}

bool cStageHarness::RunToPlay(int32_t nMax)
{
    for (int32_t n = 0; n < nMax; n++) {
        if (Scene() && Scene()->m_nState == STAGE_PLAY) return true;
        // Once the manager has left the stage scene, more steps cannot reach play.
        if (g_SceneManager.m_nScene != SCENE_STAGE) return false;
        Step();
    }
    // Catches play reached by the last allowed step: with nMax 1 the loop tests, steps once and
    // ends without testing again.
    return Scene() && Scene()->m_nState == STAGE_PLAY;
}

// The cast relies on CreateScene, which makes no other kind of scene.
cStageScene* cStageHarness::Scene() { return static_cast<cStageScene*>(g_SceneManager.m_lpStage); }

std::vector<std::string> cStageHarness::ErrorLines() const
{
    std::vector<std::string> lines;
    // Opened as binary, so the '\r' of each line end is stripped by hand. A log that cannot be
    // opened gives an empty list.
    std::ifstream in(m_errorLog, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string cStageHarness::Dump() { return Scene() ? StageStateText(*Scene()) : std::string(); }

int32_t cStageHarness::RecordRequest(const MAINREQUEST& request)
{
    if (!s_lpCurrent) return 0;
    const cStageScene* lpScene = s_lpCurrent->Scene();
    s_lpCurrent->requests.push_back({s_lpCurrent->m_nFrame, lpScene ? lpScene->m_nSubStepIndex : 0, request});
    return 1;
}

void cStageHarness::RecordTrigger(const cCharaBase* lpObject, int32_t nTrigger)
{
    if (!s_lpCurrent) return;
    const cStageScene* lpScene = s_lpCurrent->Scene();
    // The object is stored as a bare pointer, so a test may follow it only while that character
    // still exists.
    s_lpCurrent->triggers.push_back({s_lpCurrent->m_nFrame, lpScene ? lpScene->m_nSubStepIndex : 0, lpObject, nTrigger});
}

// Any other scene number gives null, which is why no scene runs after the stage is left for the
// title.
cScene* cStageHarness::CreateScene(int32_t nId) { return nId == SCENE_STAGE ? new cStageScene() : nullptr; }
