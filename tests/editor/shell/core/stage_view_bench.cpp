// Timings of a full redraw of the stage view (640 x 480) into the memory canvas: the largest
// stage (512 x 512) and the default size (20 x 15), every cell of the three layers occupied with
// a mark shown (items half size), the rectangle pen's preview over the whole view.
#include "editor/shell/chip_draw.h"
#include "editor/shell/stage_view.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/core/memory_canvas.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Sheets of the Editor's sizes, a quarter of their pixels transparent.
void AddSheets(cMemoryCanvas& canvas)
{
    auto add = [&](int32_t nSheet, int32_t w, int32_t h) {
        cMemorySheet& sheet = canvas.AddSheet(nSheet, w, h);
        sheet.Paint([](int32_t x, int32_t y) { return static_cast<uint8_t>((x * 7 + y * 3) % 4 == 0 ? 0 : 1 + (x ^ y) % 200); });
        for (int32_t n = 0; n < 256; n++) sheet.m_Colors[n] = 0x010101u * static_cast<VIEWCOLOR>(n);
    };
    add(CHIP_BLOCK, 256, 480);
    for (int32_t n = CHIP_CHARA; n < CHIP_ITEM; n++) add(n, 640, 480);
    add(CHIP_ITEM, 512, 480);
    add(CHIP_ITEM_MINI, 256, 240);
    add(CHIP_SHOT, 128, 480);
    add(CHIP_MARK, 256, 480);
}

template <class T>
void Occupy(T& entry, int32_t nKind, int32_t n)
{
    entry.m_nGraphicKind = static_cast<int8_t>(nKind);
    entry.m_nGraphic = static_cast<int16_t>(1 + n % 110);
    entry.m_nMarkShow = 1;
    entry.m_nMark = static_cast<int16_t>(n % 100);
}

std::unique_ptr<cEdStage> FullStage(int32_t nWidth, int32_t nHeight)
{
    std::unique_ptr<cEdStage> stage(new cEdStage);
    stage->SetDefault();
    stage->SetSize(nWidth, nHeight, 0, 0);
    stage->m_bLimitLeft = stage->m_bLimitRight = stage->m_bLimitTop = stage->m_bLimitBottom = 1;
    for (int32_t y = 0; y < nHeight; y++)
        for (int32_t x = 0; x < nWidth; x++) {
            const int32_t n = stage->CellIndex(x, y);
            Occupy(stage->m_vBlock[n], 0, x + y);
            Occupy(stage->m_vChara[n], 1, x * 3 + y);
            stage->m_vChara[n].m_bFaceRight = static_cast<int8_t>(x % 2);
            Occupy(stage->m_vItem[n], 2, x + y * 5);
        }
    return stage;
}

void RedrawView(benchmark::State& bench, int32_t nWidth, int32_t nHeight)
{
    cMemoryCanvas canvas(640, 480);
    AddSheets(canvas);
    std::unique_ptr<cEdStage> stage = FullStage(nWidth, nHeight);
    cStageEditState state;
    state.Reset();
    state.m_bStageOpen = 1;
    // The rectangle pen dragged over the whole view with a 2 x 2 brush of marked blocks.
    state.m_nBrushWidth = state.m_nBrushHeight = 2;
    state.m_vBrushBlock.assign(4, cEdBlock());
    for (int32_t n = 0; n < 4; n++) Occupy(state.m_vBrushBlock[n], 0, 7 + n);
    state.m_nPenMode = PEN_RECT;
    state.m_bDragging = 1;
    const int32_t nScrollX = nWidth > 20 ? nWidth / 2 : 0, nScrollY = nHeight > 15 ? nHeight / 2 : 0;
    state.m_nRectX = nScrollX;
    state.m_nRectY = nScrollY;
    state.m_nCursorX = std::min(nWidth - 1, nScrollX + 20);
    state.m_nCursorY = std::min(nHeight - 1, nScrollY + 15);
    const STAGEVIEWDRAW draw = {stage.get(), &state, {640, 480, nScrollX, nScrollY}, false};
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
