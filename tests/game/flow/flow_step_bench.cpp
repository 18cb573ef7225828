// One logic step of 4,000 running flows: 1,000 characters with 4 flows of 10 commands each, the
// first 5 commands of every flow parallel (so each step runs 6 commands a flow), the commands
// long enough that no flow ends while the timing runs. Must stay under 0.5 ms. Measured as the
// characters' whole flow runs, and as the flow steps alone.
//   $BUILD_ROOT/bench/bin/bench_flow_step
#include "game/flow/flow_instance.h"
#include "game/stage/chara/chara.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <benchmark/benchmark.h>

namespace {

enum { CHARAS = 1000, FLOWS = 4, COMMANDS = 10, PARALLEL = 5, LONG_TIME = 30000 };

cEdChara BenchEntry()
{
    cEdChara entry;
    entry.m_nGraphic = 1;
    for (int32_t f = 0; f < FLOWS; f++) {
        cEdFlow flow;
        for (int32_t c = 0; c < COMMANDS; c++) {
            cEdCommand cmd;
            cmd.m_nKind = 1;  // ウエイト
            cmd.m_nTime = LONG_TIME;
            cmd.m_bParallel = c < PARALLEL ? 1 : 0;
            flow.m_CmdList.push_back(cmd);
        }
        entry.m_FlowList.push_back(flow);
    }
    return entry;
}

// The scene with the characters, every flow started.
void SetUp(cStageScene& scene, int32_t nCharas)
{
    g_lpStageScene = &scene;
    g_PlayStage.SetHitLevel(1);
    scene.m_vPlayers.resize(1);
    const cEdChara entry = BenchEntry();
    for (int32_t i = 0; i < nCharas; i++) {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.SetupObject(&entry, 100.0, 200.0, 0);
        c.CreateFlows(c.m_Entry.m_FlowList, 0, 0, -1);
        c.m_nHP = 10;
        scene.m_lpRunningObject = &c;
        for (cFlowInstance& flow : c.m_vFlows) flow.Start();
    }
    scene.m_lpRunningObject = nullptr;
}

void BM_FlowRuns(benchmark::State& state)
{
    cStageScene scene;
    SetUp(scene, static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        for (cChara& c : scene.m_lCharas) benchmark::DoNotOptimize(c.RunFlows(0));
    state.counters["flows"] = static_cast<double>(state.range(0) * FLOWS);
    g_lpStageScene = nullptr;
}
// 1,000 characters, and 50 whose flows stay in the cache (the work itself, without memory waits).
BENCHMARK(BM_FlowRuns)->Arg(CHARAS)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_FlowStepsAlone(benchmark::State& state)
{
    cStageScene scene;
    SetUp(scene, CHARAS);
    for (auto _ : state) {
        for (cChara& c : scene.m_lCharas) {
            scene.m_lpRunningObject = &c;
            for (cFlowInstance& flow : c.m_vFlows) benchmark::DoNotOptimize(flow.Step());
        }
    }
    scene.m_lpRunningObject = nullptr;
    g_lpStageScene = nullptr;
}
BENCHMARK(BM_FlowStepsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
