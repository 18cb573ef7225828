// Loading and saving stage files held in memory: an empty stage of the default size (20 x 15), of
// 128 x 128 and of the largest size (512 x 512), by the Editor's rules (a grid of full records, one
// per cell of pitch x height in each of the three layers) and by the Game's (compact layers), and
// for comparison a 512 x 512 stage with one block, character and item in every 64th cell. The
// files are a few KB whatever the size: the times show what a load costs per cell of the grid.
//   $BUILD_ROOT/bench/bin/bench_stage_load
#include "model/stage/stage.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Arguments: width, height, and the step between occupied cells (0: none).
std::string StageBytes(int32_t nWidth, int32_t nHeight, int32_t nStep)
{
    g_nModelSide = MODEL_EDITOR;
    cEdStage stage;
    stage.SetSize(nWidth, nHeight, 0, 0);
    for (int32_t n = 0; nStep > 0 && n < nWidth * nHeight; n += nStep) {
        const int32_t nCell = stage.CellIndex(n % nWidth, n / nWidth);
        stage.m_vBlock[nCell].m_nGraphic = 1;
        stage.m_vChara[nCell].m_nGraphic = 2;
        stage.m_vChara[nCell].m_nControl = 1;
        stage.m_vItem[nCell].m_nGraphic = 3;
    }
    cMemorySink sink;
    stage.SaveTo(sink);
    return sink.Bytes();
}

void BM_LoadStage(benchmark::State& state, int32_t nSide)
{
    const std::string bytes = StageBytes(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                                         static_cast<int32_t>(state.range(2)));
    g_nModelSide = nSide;
    cEdStage stage;
    for (auto _ : state) {
        cMemorySource source(bytes);
        if (stage.LoadFrom(source) != 1) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(stage.m_vBlock.data());
    }
    g_nModelSide = MODEL_EDITOR;
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_SaveStage(benchmark::State& state)
{
    const std::string bytes = StageBytes(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                                         static_cast<int32_t>(state.range(2)));
    cEdStage stage;
    cMemorySource source(bytes);
    if (stage.LoadFrom(source) != 1) state.SkipWithError("load failed");
    for (auto _ : state) {
        cMemorySink sink;
        stage.SaveTo(sink);
        benchmark::DoNotOptimize(sink.Written());
    }
}

void BM_LoadStageEditor(benchmark::State& state) { BM_LoadStage(state, MODEL_EDITOR); }
void BM_LoadStageGame(benchmark::State& state) { BM_LoadStage(state, MODEL_GAME); }

}  // namespace

BENCHMARK(BM_LoadStageEditor)
    ->Args({20, 15, 0})
    ->Args({128, 128, 0})
    ->Args({512, 512, 0})
    ->Args({512, 512, 64})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStageGame)->Args({512, 512, 0})->Args({512, 512, 64})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveStage)->Args({20, 15, 0})->Args({512, 512, 0})->Args({512, 512, 64})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
