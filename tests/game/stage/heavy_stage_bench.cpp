// The logic of one drawn frame of the heavy stage (tests/game/stage/heavy_stage.h), at N = 10 and
// N = 1 logic steps (the null backend; drawing is not run): 200 fighters of two opposing groups
// firing three-shot spreads (about 500 shots alive), half of them walking to and fro, 50 block
// characters flying to and fro with two fighters standing on each; and four copies of that stage
// beside each other, where the cost should grow with the number of objects (about four times),
// not with its square. A frame at 60 fps is 16.7 ms; the logic should take at most a quarter of
// it. The timed frames are whole fire cycles (a spread every 72 frames, shots living 60), so that
// the air is as full of shots on average as in play.
//   $BUILD_ROOT/bench/bin/bench_heavy_stage --benchmark_repetitions=5
#include "game/stage/presentation/effect_state.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "tests/game/stage/heavy_stage.h"

#include <benchmark/benchmark.h>

namespace {

enum {
    FIRE_CYCLE = 72,                 // frames from one spread of a fighter to its next
    TIMED_FRAMES = 2 * FIRE_CYCLE,   // the frames timed in one run
    FRAMES_PER_ROUND = 8 * FIRE_CYCLE,  // the stage is set up again after this many frames
};

void SetUp(cStageScene& scene, int32_t nSteps, int32_t nCopies)
{
    g_PlayStage = heavy::Stage(nSteps, nCopies);
    CopyStageSettings(g_KeepStage, g_PlayStage);
    scene.SetStage(0, 1);
    scene.m_nState = STAGE_PLAY;
}

void BM_HeavyStageFrameLogic(benchmark::State& state)
{
    g_vCharaEffectTableA.assign(1, CHARAEFFECTSTATE{});
    g_vCharaEffectTableB.assign(1, CHARAEFFECTSTATE{});
    cStageScene scene;
    g_lpStageScene = &scene;
    const int32_t nSteps = static_cast<int32_t>(state.range(0));
    const int32_t nCopies = static_cast<int32_t>(state.range(1));
    SetUp(scene, nSteps, nCopies);
    // The first second fills the air with shots.
    for (int32_t i = 0; i < 60; i++) scene.PlayFrameLogic();
    int64_t nFrames = 0, nShots = 0, nCharas = 0, nFired = 0;
    int32_t nFirstId = scene.m_nNextShotId;
    for (auto _ : state) {
        scene.PlayFrameLogic();
        nShots += static_cast<int64_t>(scene.m_lShots.size());
        nCharas += static_cast<int64_t>(scene.m_lCharas.size());
        if (++nFrames % FRAMES_PER_ROUND == 0) {
            state.PauseTiming();
            nFired += scene.m_nNextShotId - nFirstId;
            SetUp(scene, nSteps, nCopies);
            for (int32_t i = 0; i < 60; i++) scene.PlayFrameLogic();
            nFirstId = scene.m_nNextShotId;
            state.ResumeTiming();
        }
    }
    nFired += scene.m_nNextShotId - nFirstId;
    state.counters["steps"] = g_PlayStage.m_nSubSteps;
    state.counters["fired"] = static_cast<double>(nFired) / static_cast<double>(nFrames);
    state.counters["shots"] = static_cast<double>(nShots) / static_cast<double>(nFrames);
    state.counters["charas"] = static_cast<double>(nCharas) / static_cast<double>(nFrames);
    g_lpStageScene = nullptr;
}
// Arguments: the logic steps of a frame, the copies of the stage.
BENCHMARK(BM_HeavyStageFrameLogic)
    ->Args({10, 1})
    ->Args({1, 1})
    ->Args({10, 4})
    ->Args({1, 4})
    ->Iterations(TIMED_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
