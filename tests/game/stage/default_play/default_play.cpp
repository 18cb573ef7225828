#include "tests/game/stage/default_play/default_play.h"

#include "game/play/input_script.h"
#include "game/play/key_config.h"
#include "game/play/play_data.h"
#include "game/play/player_input.h"
#include "game/play/scene.h"
#include "game/stage/replay/replay.h"
#include "game/stage/start/play_stage.h"
#include "tests/game/stage/default_play/key_script.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/game/stage/replay_states.h"
#include "tests/support/test_support.h"
#include "tools/factory/factory_stage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Frames the play may run on after the script's last range before it counts as not cleared.
enum { GRACE_FRAMES = 600, RESULT_FRAMES = 600 };

// Where the player stands and how it fares, for the failure texts.
std::string PlayerText(cStageHarness& h)
{
    cStageScene* lpScene = h.Scene();
    if (!lpScene || lpScene->m_vPlayers.empty()) return "no player";
    const cPlayer& player = lpScene->m_vPlayers[0];
    char sz[128];
    // The stage's cells lie inside the scroll axes' empty border.
    const int nCellX = static_cast<int>(player.m_dX + player.m_nWidth / 2) / 32 - lpScene->m_ScrollX.m_nMargin;
    const int nCellY = static_cast<int>(player.m_dY + player.m_nHeight / 2) / 32 - lpScene->m_ScrollY.m_nMargin;
    std::snprintf(sz, sizeof(sz), "player at (%.1f, %.1f), cell (%d, %d), HP %d", player.m_dX, player.m_dY, nCellX,
                  nCellY, player.m_nHP);
    return sz;
}

int32_t LastScriptFrame(const std::vector<INPUTSCRIPTSECTION>& sections)
{
    int32_t n = -1;
    for (const INPUTSCRIPTSECTION& section : sections)
        for (const INPUTSCRIPTRANGE& range : section.ranges)
            if (range.nTo > n) n = range.nTo;
    return n;
}

}  // namespace

const char* DefaultPlayName(int32_t nStage) { return nStage == FSTAGE_CASTLE ? "Castle" : "Beach"; }

std::string DefaultStageScript(int32_t nStage, const std::string& scriptDir)
{
    return ReadFileBytes(scriptDir + "/" + DefaultPlayName(nStage) + ".keys");
}

bool PlayDefaultStage(int32_t nStage, const std::string& script, DEFAULTPLAY& out, std::string* lpFailure)
{
    auto Fail = [lpFailure](const std::string& why) {
        if (lpFailure) *lpFailure = why;
        return false;
    };
    out = DEFAULTPLAY();
    out.name = DefaultPlayName(nStage);
    std::vector<INPUTSCRIPTSECTION> sections;
    std::string error;
    if (!ParseInputScript(KeyScriptParts(script), sections, &error)) return Fail("the script does not read: " + error);
    const int32_t nLast = LastScriptFrame(sections);
    cScriptInputDevice keys(sections);
    // DEFAULT_PLAY_TRACE=n prints where the player is every n frames (for writing the scripts).
    const char* lpTrace = std::getenv("DEFAULT_PLAY_TRACE");
    const int32_t nTrace = lpTrace ? std::atoi(lpTrace) : 0;

    cStageHarness h;
    if (!h.Ready()) return Fail(h.Failure());
    cFixedRecording recording(DEFAULT_PLAY_SEED);
    // As the world map starts a world: a new story game on the world's stage file.
    const std::string stagePath = FactoryDataStagePath(nStage);
    if (!h.Start(stagePath, HARNESSSTART{START_NEW, GAMEMODE_STORY, 0, 0, 0})) return Fail("the stage did not start");
    g_PlayData.SetStageFile(stagePath.c_str());
    g_PlayData.m_nStage = nStage + 1;
    if (!h.RunToPlay()) return Fail("the stage did not reach play");

    // The play: each frame polls the script's keys as the Game polls the keyboard.
    int32_t nFrame = 0;
    for (;; nFrame++) {
        cStageScene* lpScene = h.Scene();
        if (!lpScene) return Fail("frame " + std::to_string(nFrame) + ": the stage scene ended");
        if (lpScene->m_nState == STAGE_RESULT) break;
        if (lpScene->m_nState != STAGE_PLAY)
            return Fail("frame " + std::to_string(nFrame) + ": the play left for state " +
                        std::to_string(lpScene->m_nState) + " (" + PlayerText(h) + ")");
        if (nFrame > nLast + GRACE_FRAMES)
            return Fail("the script ended at frame " + std::to_string(nLast) + " and the stage was not cleared " +
                        std::to_string(GRACE_FRAMES) + " frames later (" + PlayerText(h) + ")");
        cPlayerInput input;
        input.PollDefault(keys, g_KeyConfig, 0, INPUT_FROM_KEYBOARD, 60);
        if (nTrace > 0 && nFrame % nTrace == 0)
            std::fprintf(stderr, "%s frame %d: %s, score %d, total %d\n", out.name.c_str(), nFrame,
                         PlayerText(h).c_str(), g_PlayData.m_nPartScore, g_PlayData.m_nTotalScore);
        h.Step(input.m_nDir, input.m_nButton);
        keys.NextFrame(SCENE_STAGE, h.Scene() ? h.Scene()->m_nState : -1);
    }
    // A checked access that failed asks the Game to close: the play would not go on there.
    for (const std::string& line : h.ErrorLines())
        if (line.rfind("err ", 0) == 0) return Fail("the error log says \"" + line + "\"");
    if (!h.hooks.closes.empty()) return Fail("the play asked the Game to close");
    out.nClearFrame = h.Scene()->m_nPlayFrames;
    out.nWorldScore = g_PlayData.m_nWorldScore;

    const std::string file = out.name + "_00.rpl4_420";
    std::filesystem::create_directories("user_data/rpl4");
    if (!g_aReplay[0].replay.SaveFile(("user_data\\rpl4\\" + file).c_str(), g_PlayStage, g_KeepStage,
                                      g_aReplay[0].start))
        return Fail("the replay was not written");
    out.replay = ReadFileBytes("user_data/rpl4/" + file);
    out.nReplayFrames = static_cast<int32_t>(g_aReplay[0].replay.FrameCount());

    // The result is left with the decide button (pressed, released, pressed ...), which books the
    // world's score into the total.
    for (int32_t i = 0; i < RESULT_FRAMES && h.Scene() && g_SceneManager.m_nScene == SCENE_STAGE; i++)
        h.Step(0, static_cast<uint16_t>(i % 2));
    if (h.Scene() && g_SceneManager.m_nScene == SCENE_STAGE) return Fail("the result was not left");
    out.nTotalScore = g_PlayData.m_nTotalScore;

    // The playback, hashed as the Game's test mode hashes it, up to the frame before the clear;
    // the clear's frame then leaves play for the result.
    std::string why;
    if (!PlayReplayStates(h, "user_data\\rpl4\\" + file, out.nClearFrame - 1, out.hashes, &out.states, &why))
        return Fail("the playback: " + why);
    for (int32_t i = 0; i < RESULT_FRAMES && h.Scene() && h.Scene()->m_nState == STAGE_PLAY; i++) h.Step();
    if (!h.Scene() || h.Scene()->m_nState != STAGE_RESULT)
        return Fail("the playback did not reach the result after its last play frame");
    if (g_PlayData.m_nWorldScore != out.nWorldScore)
        return Fail("the playback's world score " + std::to_string(g_PlayData.m_nWorldScore) + " is not the play's " +
                    std::to_string(out.nWorldScore));
    return true;
}
