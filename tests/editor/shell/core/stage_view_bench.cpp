// Timings of a full redraw of the stage view (640 x 480) into the memory canvas: the largest
// stage (512 x 512) and the default size (20 x 15), every cell of the three layers occupied with
// a mark shown (items half size), the rectangle pen's preview over the whole view
// (stage_view_scene.h). The same scene through the Editor's GDI canvas: bench_stage_view_gdi.
#include "tests/editor/shell/core/memory_canvas.h"
#include "tests/editor/shell/core/stage_view_scene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void AddSheets(cMemoryCanvas& canvas)
{
    for (int32_t i = 0; i < kViewSceneSheetCount; i++) {
        const VIEWSCENESHEET& s = kViewSceneSheets[i];
        cMemorySheet& sheet = canvas.AddSheet(s.nSheet, s.nWidth, s.nHeight);
        sheet.Paint(ViewScenePixel);
        for (int32_t n = 0; n < 256; n++) sheet.m_Colors[n] = 0x010101u * static_cast<VIEWCOLOR>(n);
    }
}

void RedrawView(benchmark::State& bench, int32_t nWidth, int32_t nHeight)
{
    cMemoryCanvas canvas(640, 480);
    AddSheets(canvas);
    std::unique_ptr<cEdStage> stage = FullViewStage(nWidth, nHeight);
    cStageEditState state;
    STAGEVIEW view{};
    DragOverView(*stage, state, view);
    const STAGEVIEWDRAW draw = {stage.get(), &state, view, false};
    for (auto _ : bench) {
        DrawStageView(canvas, draw);
        benchmark::DoNotOptimize(canvas.Pixel(320, 240));
    }
}

void BM_RedrawLargestStage(benchmark::State& bench) { RedrawView(bench, 512, 512); }
void BM_RedrawDefaultStage(benchmark::State& bench) { RedrawView(bench, 20, 15); }

}  // namespace

BENCHMARK(BM_RedrawLargestStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawDefaultStage)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
