// The logic of one drawn frame of play at N = 10 logic steps (the null backend, drawing left out):
// a 200 x 30 stage with a floor, the player at the left and 200 (then 1000, to show how it scales)
// characters that act over the whole stage ("全範囲") walking along the floor. 200 characters must
// stay under 2 ms a frame (a small part of the 16.7 ms of a frame at 60 fps).
//   $BUILD_ROOT/bench/bin/bench_play_frame
#include "game/stage/presentation/effect_state.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "tests/support/stage_build.h"

#include <benchmark/benchmark.h>

namespace {

enum { WIDTH = 200, HEIGHT = 30, FLOOR = 28, STEPS = 10, ACT_EVERYWHERE = 3 };

void MakeStage(int32_t nCharas)
{
    cEdStage& stage = g_PlayStage;
    stage = cEdStage();
    stage.m_nWidth = WIDTH;
    stage.m_nHeight = HEIGHT;
    stage.m_nWidthDots = WIDTH * 32;
    stage.m_nHeightDots = HEIGHT * 32;
    stage.m_nHitLevel = STEPS;
    stage.m_dGravity = 0.6;
    ClearPlaced(stage);
    AddBlockRow(stage, FLOOR);
    AddPlayer(stage, 1, FLOOR - 1);
    // The characters stand in rows over the floor from column 10 on and drop onto it.
    const int32_t nColumns = WIDTH - 12;
    for (int32_t i = 0; i < nCharas; i++) {
        cEdChara chara;
        chara.m_nGraphic = 2;
        chara.m_nControl = 1;
        chara.m_nForce = 1;
        chara.m_nActRange = ACT_EVERYWHERE;
        chara.m_nX = static_cast<int16_t>(10 + i % nColumns);
        chara.m_nY = static_cast<int16_t>(FLOOR - 1 - 2 * (i / nColumns));
        stage.m_vChara.push_back(chara);
    }
    CopyStageSettings(g_KeepStage, g_PlayStage);
}

// Every character walks at a steady 0.2 dot a logic step (2 dots a drawn frame), half of them to
// the left; no brake slows them.
void StartWalking(cStageScene& scene)
{
    int32_t i = 0;
    for (cChara& chara : scene.m_lCharas) {
        chara.m_dInertiaX = (i++ % 2) ? -0.2 : 0.2;
        chara.m_bBrakeX = 0;
    }
}

void BM_PlayFrameLogic(benchmark::State& state)
{
    g_vCharaEffectTableA.assign(1, CHARAEFFECTSTATE{});
    g_vCharaEffectTableB.assign(1, CHARAEFFECTSTATE{});
    cStageScene scene;
    g_lpStageScene = &scene;
    MakeStage(static_cast<int32_t>(state.range(0)));
    scene.SetStage(0, 1);
    scene.m_nState = STAGE_PLAY;
    StartWalking(scene);
    int64_t nDrawn = 0;
    for (auto _ : state) nDrawn += scene.PlayFrameLogic();
    state.counters["charas"] = static_cast<double>(scene.m_lCharas.size());
    state.counters["steps"] = g_PlayStage.m_nSubSteps;
    state.counters["drawn"] = static_cast<double>(nDrawn) / static_cast<double>(state.iterations());
    state.counters["player_x"] = scene.m_vPlayers[0].m_dX;
    g_lpStageScene = nullptr;
}
BENCHMARK(BM_PlayFrameLogic)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
