/*
 * Plays the determinism stage on the harness with the scripted input, saves the recording as a
 * replay, then runs that replay on the same harness to get the hashes. The steps build on each
 * other: the stage is saved before it is started, play is reached before the first scripted frame,
 * and the replay is on disk before it is read and played back.
 */
#include "tests/game/stage/determinism_replay.h"

#include "game/stage/replay/replay.h"
#include "game/stage/start/play_stage.h"
#include "tests/game/stage/determinism_fixture.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/game/stage/replay_states.h"
#include "tests/support/test_support.h"

#include <filesystem>

namespace {

const char kDeterminismStage[] = "data\\stg4\\Determinism.stg4_420";
const char kDeterminismReplay[] = "user_data\\rpl4\\Determinism_00.rpl4_420";

}  // namespace

std::vector<REPLAYFIXTURE> DeterminismReplayFiles(std::string* lpFailure)
{
    // Returns the empty list that stands for failure, so a check can end in one return; with a
    // null lpFailure only the reason is lost.
    auto Fail = [lpFailure](const std::string& why) {
        if (lpFailure) *lpFailure = why;
        return std::vector<REPLAYFIXTURE>();
    };
    cStageHarness h;
    if (!h.Ready()) return Fail(h.Failure());
    cFixedRecording recording(determinism::SEED);
    if (!h.SaveStage(determinism::Stage(), kDeterminismStage) || !h.Start(kDeterminismStage))
        return Fail("the stage did not start");
    if (!h.RunToPlay()) return Fail("the stage did not reach play");
    int32_t nFrame = 0;
    for (const determinism::INPUTFRAME& f : determinism::Script(determinism::FRAMES)) {
        h.Step(f.nDir, f.nButtons);
        // Checked after every step, because an early end would leave a recording shorter than
        // FRAMES; -1 in the message means there was no scene.
        if (!h.Scene() || h.Scene()->m_nState != STAGE_PLAY)
            return Fail("frame " + std::to_string(nFrame) + ": the play left state 2 (" +
                        std::to_string(h.Scene() ? h.Scene()->m_nState : -1) + ")");
        nFrame++;
    }
    std::filesystem::create_directories("user_data/rpl4");
    if (!g_aReplay[0].replay.SaveFile(kDeterminismReplay, g_PlayStage, g_KeepStage, g_aReplay[0].start))
        return Fail("the replay was not written");
    std::vector<REPLAYFIXTURE> files;
    files.push_back({"Determinism_00.rpl4_420", ReadFileBytes("user_data/rpl4/Determinism_00.rpl4_420")});

    // The playback, hashed as the Game's test mode hashes it.
    std::string hashes;
    if (!PlayReplayStates(h, kDeterminismReplay, determinism::FRAMES, hashes, nullptr, lpFailure)) return {};
    files.push_back({"Determinism.hashes", hashes});
    return files;
}
