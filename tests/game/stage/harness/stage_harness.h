// The stage harness: a stage played headless, frame by frame, in a project folder made from the
// factory copy and the generated media. The Game's start-up data part runs on it (database,
// system data, world map, common palette and the rules of the game modes), the standard sheets
// load on the null drawing backend, and a stage written by the test with the stage record's own
// Save is started as the Game starts one: with a start type, a game mode and the test-play and
// Editor flags. Then every Step is one drawn frame with player 1's direction and button words and
// the keys held (Space, F1 to F3).
//
// Recorded on the way: the main-window requests with the frame and logic sub-step they came in,
// the draws of the last frame, the close requests and message boxes, the error log's lines and the
// triggers fired. The state dump is the scene's exact state as text.
//
// One harness at a time: it binds the process's hooks and globals and gives them back when it
// is destroyed. The current folder is the project folder while the harness lives.
#pragma once
#include "game/media/null/null_media.h"
#include "game/play/input_device.h"
#include "game/play/play_rules.h"
#include "game/play/scene.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/stage_hooks.h"
#include "game/stage/scene/stage_scene.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/support/test_support.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

// How a stage is started. The defaults are the title's free play.
struct HARNESSSTART {
    int32_t nStartType = START_FREE;
    int32_t nGameMode = GAMEMODE_FREE;
    int32_t bTestPlay = 0;
    int32_t bFromEditor = 0;
    int32_t bNewest = 0;  // play the newest numbered version of the stage file
};

struct HARNESSREQUEST {
    int32_t nFrame;    // the harness frame in which it was sent (0 before the first Step)
    int32_t nSubStep;  // the scene's logic sub-step then (0 outside the logic steps)
    MAINREQUEST request;
};

struct HARNESSTRIGGER {
    int32_t nFrame;
    int32_t nSubStep;
    const cCharaBase* lpObject;
    int32_t nTrigger;
};

class cStageHarness {
public:
    cStageHarness();
    ~cStageHarness();
    cStageHarness(const cStageHarness&) = delete;
    cStageHarness& operator=(const cStageHarness&) = delete;

    // True when the project folder was made and its data loaded (the constructor's work).
    bool Ready() const { return m_bReady; }
    // Why the constructor failed ("" when it did not).
    const std::string& Failure() const { return m_strFailure; }
    // The project folder.
    const std::string& Folder() const { return m_folder.Path(); }

    // A small playable stage: a floor along the bottom row, the player at (2, 12) and nothing
    // else; the start displays on, gravity 0.6, hit-test level 1.
    static cEdStage SmallStage(const std::string& name = "harness");
    // Writes a stage or a palette with the records' own Save in the Game's form; path relative to
    // the project folder with '\' separators. 1 when written.
    int SaveStage(const cEdStage& stage, const std::string& path);
    int SavePalette(const cEdPalette& palette, const std::string& path);

    // Starts the game on the stage file as the Game does: the play data is reset and the stage
    // loaded (StartGameFromFile), the scene manager is set to the stage scene with the start type
    // and game mode, and the flags are set. No frame runs. 1 when the stage loaded.
    int Start(const std::string& stagePath, const HARNESSSTART& how = HARNESSSTART());

    // Enters the stage scene again from another scene of the game under way (SCENE_WORLDMAP,
    // SCENE_CHALLENGE), as that scene hands over once it has loaded the next stage and set the play
    // data for it: the scenes of the last stage are gone, the play data, start type, game mode and
    // flags stay as they are. No frame runs.
    void EnterFrom(int32_t nScene);

    // Starts the playback of a replay file as the title's replay entry does: the file is loaded
    // into replay buffer 0 with its stage and play data, and the stage scene plays it (start type
    // and game mode of replay playback, no ranking). 1 when the file loaded.
    int StartReplay(const std::string& replayPath);

    // One drawn frame: player 1's direction word (DIRKEY_...) and button word (bit i: button
    // i + 1) as polling leaves them, and the keys held now (VKEY_...). The scene manager switches
    // scenes as in the Game; after the stage scene is left no scene runs (Scene() is null).
    void Step(uint16_t nDir = 0, uint16_t nButtons = 0, std::initializer_list<int32_t> keys = {});
    // Frames without input while the scene is in the state, at most nMax; the frames run.
    int32_t RunWhile(int32_t nState, int32_t nMax = 2000);
    // Frames without input until play runs (state 2), at most nMax; true when it does.
    bool RunToPlay(int32_t nMax = 2000);

    // The stage scene (null when the current scene is another one).
    cStageScene* Scene();
    int32_t Frame() const { return m_nFrame; }

    // ---- recorders ----
    std::vector<HARNESSREQUEST> requests;
    std::vector<HARNESSTRIGGER> triggers;
    cHookRecorder hooks;  // close requests, message boxes
    // The draws of the last frame.
    std::vector<DDNULLCALL> Draws() const { return DDNullCalls(); }
    // The error log's lines so far.
    std::vector<std::string> ErrorLines() const;
    // The state dump of the scene ("" without one).
    std::string Dump();

private:
    class cKeys : public cInputDevice {
    public:
        bool KeyHeld(int32_t nVirtualKey) override { return held.count(nVirtualKey) != 0; }
        bool ReadPad(int32_t, PADSTATE&) override { return false; }
        std::set<int32_t> held;
    };

    bool MakeProject();
    static int32_t RecordRequest(const MAINREQUEST& request);
    static void RecordTrigger(const cCharaBase* lpObject, int32_t nTrigger);
    static cScene* CreateScene(int32_t nId);
    static void NoMemory() {}

    cTempDir m_folder;
    std::filesystem::path m_previous;
    std::string m_errorLog;
    bool m_bReady = false;
    std::string m_strFailure;
    int32_t m_nFrame = 0;
    cKeys m_keys;
    STAGEHOOKS m_savedStageHooks{};
    static cStageHarness* s_lpCurrent;
};
