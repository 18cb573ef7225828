#include "tests/game/stage/cmdkinds_play.h"

#include "game/media/null/null_media.h"
#include "game/media/screen_query.h"
#include "game/play/chara_stock.h"
#include "game/play/input_script.h"
#include "game/play/key_config.h"
#include "game/play/play_data.h"
#include "game/play/player_input.h"
#include "game/shell/logic/game_data.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/nested_loop.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/state_dump.h"
#include "tests/game/stage/cmdkinds_fixture.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/game/stage/replay_states.h"
#include "tests/support/test_support.h"

#include <cinttypes>
#include <cstdio>

namespace {

// Frames the play may take beyond the script's before it counts as not ended, and the frames run
// after its end.
enum { PLAY_FRAMES = 600, FRAMES_AFTER_END = 10 };

// While it lives, a wait that holds the play runs its nested loop as the Game runs it (on this
// thread): its frames presented are counted, and the script's keys of the current frame are polled
// in it as the Game polls them there.
class cNestedLoops {
public:
    explicit cNestedLoops(cScriptInputDevice& keys)
        : m_savedLoop(g_EndPlayHooks.pfnPauseLoop), m_savedHooks(g_NestedLoopHooks)
    {
        s_lpKeys = &keys;
        s_nPresented = 0;
        g_EndPlayHooks.pfnPauseLoop = [](cStageScene* lpScene) { PauseLoop(*lpScene); };
        g_NestedLoopHooks.pfnPollInput = [](cPlayerInput& input) {
            input.PollDefault(*s_lpKeys, g_KeyConfig, 0, INPUT_FROM_KEYBOARD, 60);
        };
        g_NestedLoopHooks.pfnPresentFrame = [] { s_nPresented++; };
    }
    ~cNestedLoops()
    {
        g_EndPlayHooks.pfnPauseLoop = m_savedLoop;
        g_NestedLoopHooks = m_savedHooks;
        s_lpKeys = nullptr;
    }
    cNestedLoops(const cNestedLoops&) = delete;
    cNestedLoops& operator=(const cNestedLoops&) = delete;

    static int32_t Presented() { return s_nPresented; }

private:
    void (*m_savedLoop)(cStageScene*);
    NESTEDLOOPHOOKS m_savedHooks;
    static cScriptInputDevice* s_lpKeys;
    static int32_t s_nPresented;
};

cScriptInputDevice* cNestedLoops::s_lpKeys = nullptr;
int32_t cNestedLoops::s_nPresented = 0;

// While it lives, the null screen is a DirectDraw screen of 32 bits, as the Game's tests run the
// Game (on Direct3D under Wine each frame takes a tenth of a second).
class cDirectDrawScreen {
public:
    cDirectDrawScreen() : m_bDirect3D(DDIsDirect3D()), m_nBpp(DDScreenBpp()) { DDNullSetScreenMode(0, 32); }
    ~cDirectDrawScreen() { DDNullSetScreenMode(m_bDirect3D, m_nBpp); }
    cDirectDrawScreen(const cDirectDrawScreen&) = delete;
    cDirectDrawScreen& operator=(const cDirectDrawScreen&) = delete;

private:
    int m_bDirect3D;
    int m_nBpp;
};

bool Fail(std::string* lpFailure, const std::string& why)
{
    if (lpFailure) *lpFailure = why;
    return false;
}

}  // namespace

std::string RequestLine(int32_t nPlayFrame, int32_t nRequest, int32_t nParam1, int32_t nParam2, int32_t nValue)
{
    char sz[96];
    std::snprintf(sz, sizeof(sz), "%d %d %d %d %d\n", nPlayFrame, nRequest, nParam1, nParam2, nValue);
    return sz;
}

bool PlayCmdKinds(CMDKINDSPLAY& out, std::string* lpFailure, int32_t nTrace)
{
    out = CMDKINDSPLAY();
    std::vector<INPUTSCRIPTSECTION> sections;
    std::string error;
    if (!ParseInputScript(cmdkinds::Keys(), sections, &error)) return Fail(lpFailure, "the keys do not read: " + error);
    cScriptInputDevice keys(sections);

    cStageHarness h;
    if (!h.Ready()) return Fail(lpFailure, h.Failure());
    // The database entries that the commands name, loaded as the Game loads them at its start.
    SYSTEMINIDATA ini{};
    if (!cmdkinds::PrepareDatabase() || !LoadGameData(nullptr, "", ini))
        return Fail(lpFailure, "the database entries of the stage were not written and loaded");
    cFixedRecording recording(cmdkinds::SEED);
    cNestedLoops loops(keys);
    cDirectDrawScreen screen;
    // As the Game starts the stage named on its command line: a test play of the newest version,
    // free play.
    if (!h.SaveStage(cmdkinds::Stage(), cmdkinds::StagePath()) ||
        !h.Start(cmdkinds::StagePath(), HARNESSSTART{START_FREE, GAMEMODE_FREE, 1, 0, 1}))
        return Fail(lpFailure, "the stage did not start");
    out.stage = ReadFileBytes(cmdkinds::StagePath());
    if (!h.RunToPlay()) return Fail(lpFailure, "the stage did not reach play");

    // After each frame, from the one that entered play: the requests sent in it, then the state
    // when play goes on in a new play frame. The script's keys are polled before each frame of play.
    size_t nRequests = 0;
    int32_t nAfterEnd = -1;
    for (int32_t i = 0; i <= PLAY_FRAMES && nAfterEnd < FRAMES_AFTER_END; i++) {
        if (i > 0) {
            cPlayerInput input;
            input.PollDefault(keys, g_KeyConfig, 0, INPUT_FROM_KEYBOARD, 60);
            h.Step(input.m_nDir, input.m_nButton);
            keys.NextFrame(SCENE_STAGE, h.Scene() ? h.Scene()->m_nState : -1);
        }
        cStageScene* lpScene = h.Scene();
        if (!lpScene)
            return Fail(lpFailure, "the stage scene ended after play frame " + std::to_string(out.nLastFrame));
        for (; nRequests < h.requests.size(); nRequests++) {
            const MAINREQUEST& r = h.requests[nRequests].request;
            if (r.nRequest == MAINREQUEST_PLAYSE || r.nRequest == MAINREQUEST_BGM)
                out.requests += RequestLine(lpScene->m_nPlayFrames, r.nRequest, r.nParam1, r.nParam2, r.nValue);
        }
        if (nAfterEnd >= 0 || lpScene->m_nState != STAGE_PLAY) {
            nAfterEnd++;
            continue;
        }
        if (lpScene->m_nPlayFrames == out.nLastFrame) continue;
        out.nLastFrame = lpScene->m_nPlayFrames;
        const std::string text = StageStateText(*lpScene);
        char szLine[64];
        std::snprintf(szLine, sizeof(szLine), "%d %016" PRIx64 "\n", out.nLastFrame, StateHash(text));
        out.hashes += szLine;
        out.states += "== frame " + std::to_string(out.nLastFrame) + "\n" + text;
        if (nTrace > 0 && out.nLastFrame % nTrace == 0)
            std::fprintf(stderr, "== frame %d (nested %d)\n%s", out.nLastFrame, cNestedLoops::Presented(),
                         text.c_str());
    }
    if (nAfterEnd < 0) return Fail(lpFailure, "the play did not end within " + std::to_string(PLAY_FRAMES) + " frames");
    for (const std::string& line : h.ErrorLines())
        if (line.rfind("err ", 0) == 0) return Fail(lpFailure, "the error log says \"" + line + "\"");
    if (!h.hooks.closes.empty()) {
        std::string why = "the play asked the Game to close";
        for (const cHookRecorder::BOX& box : h.hooks.boxes) why += "; box \"" + box.text + "\"";
        for (const std::string& line : h.ErrorLines()) why += "; log \"" + line + "\"";
        return Fail(lpFailure, why);
    }
    out.nNestedFrames = cNestedLoops::Presented();
    out.nEndState = h.Scene()->m_nState;
    out.nWorldScore = g_PlayData.m_nWorldScore;
    return true;
}
