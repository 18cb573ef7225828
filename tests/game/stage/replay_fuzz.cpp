// Fuzz target over the replay files: whatever the bytes, a replay load either succeeds, and then
// the replay saves and reloads to the same bytes and its playback ends after exactly its frame
// count; or fails and leaves the stage, the keep stage, the replay (streams, seed and playback
// position) and the play data as they were. ASan and UBSan watch every access.
#include "game/stage/start/stage_load.h"
#include "tests/game/stage/replay_seeds.h"
#include "tests/support/fuzz_support.h"

namespace {

void NoClose(void*, int) {}

// Playback is run through only for recordings of at most this many frames (a run may last 2^32).
constexpr int64_t PLAYBACK_FRAMES_MAX = 1 << 20;

// The state a load starts from, and its bytes.
struct STATE {
    cEdStage stage, keep;
    cReplay replay;
    cPlayData data;
};

std::string StateBytes(const STATE& s) { return ReplayStateBytes(s.stage, s.keep, s.replay, s.data); }

const STATE& Initial()
{
    static STATE* s_lpState = nullptr;
    if (!s_lpState) {
        s_lpState = new STATE();
        s_lpState->stage = ReplaySeedStage();
        KeepSettings(s_lpState->keep, s_lpState->stage);
        s_lpState->data.NewStoryGame();
        s_lpState->data.m_nLives = 7;
        s_lpState->replay.m_nSeed = 99;
        for (uint16_t i = 0; i < 5; i++) s_lpState->replay.RecordFrame(i, static_cast<uint16_t>(i / 2));
        uint16_t nDir = 0, nButton = 0;
        s_lpState->replay.PlayFrame(nDir, nButton);
    }
    return *s_lpState;
}

std::string ReplayFile(STATE& s)
{
    cMemorySink sink;
    Check(s.replay.SaveTo(sink, s.stage, s.keep, s.data) == 1);
    return sink.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    g_Platform.pfnMessageBox = SilentBox;
    g_Platform.pfnCloseWindow = NoClose;
    g_nModelSide = MODEL_GAME;
    SetDataVersion(DATA_VERSION_CURRENT, 1);
    SetReplaySeedRules();

    static const std::string s_before = StateBytes(Initial());
    STATE s = Initial();
    cMemorySource source(lpData, nSize, "fuzz");
    if (!s.replay.LoadFrom(source, s.stage, s.keep, s.data)) {
        Check(StateBytes(s) == s_before);
        return 0;
    }
    Check(s.stage.HasPlayer());
    Check(s.replay.m_vDirValue.size() == s.replay.m_vDirRun.size());
    Check(s.replay.m_vButtonValue.size() == s.replay.m_vButtonRun.size());
    const std::string bytes = ReplayFile(s);
    STATE again = Initial();
    cMemorySource reread(bytes);
    Check(again.replay.LoadFrom(reread, again.stage, again.keep, again.data) == 1);
    Check(ReplayFile(again) == bytes);

    const int64_t nFrames = s.replay.FrameCount();
    if (nFrames > PLAYBACK_FRAMES_MAX) return 0;
    s.replay.Rewind();
    int64_t nPlayed = 0;
    uint16_t nDir = 0, nButton = 0;
    while (nPlayed <= nFrames && s.replay.PlayFrame(nDir, nButton) == 0) nPlayed++;
    Check(nPlayed == nFrames);
    Check(s.replay.PlayFrame(nDir, nButton) == 1);
    return 0;
}
