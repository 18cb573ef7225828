// The size change of the stage settings on the open stage, from the default size (20 x 15, a few
// cells of each layer occupied) to the largest (512 x 512), as the Editor makes it: the history
// emptied, the size checked, SetSize, CheckData, then the undo storage re-armed for the new size,
// with an undo count of 1 (a new stage's) and of 9 (the most). Besides the time, the counters give
// the processor seconds of each part and the heap the change holds at its peak and afterwards
// (heap_meter.h), beside the memory figure the settings page shows for that size. Then, outside the
// timing: the first edit's step (the first slot to take the layers, first_push_s) and the heap at
// its peak once every slot holds a step (full_peak_MB: the undo count of edits, as many undos and
// as many edits again), the most the stage at that size takes, which the page's figure counts.
//   $BUILD_ROOT/bench/bin/bench_stage_resize
#include "editor/shell/stage_settings_calc.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/core/heap_meter.h"
#include "tests/editor/shell/core/palette_cell.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double CpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The open stage at the default size with a row of placed cells, its undo armed with nCount steps.
void OpenSmallStage(int32_t nCount)
{
    g_StageEditState.ClearUndo();
    g_EdStage.SetDefault();
    g_EdStage.m_nUndoCount = nCount;
    g_EdStage.CheckData();
    for (int32_t x = 0; x < g_EdStage.m_nWidth; x += 2) {
        const int32_t n = g_EdStage.CellIndex(x, g_EdStage.m_nHeight - 1);
        g_EdStage.m_vBlock[n] = PaletteCell<cEdBlock>(0);
        g_EdStage.m_vBlock[n].m_nGraphic = 11;
        g_EdStage.m_vItem[g_EdStage.CellIndex(x, 3)].m_nGraphic = 12;
    }
    g_EdStage.m_vChara[g_EdStage.CellIndex(2, 10)].m_nGraphic = 13;
    ArmUndoForStage();
}

// Arguments: new width, new height, undo count.
void BM_ResizeOpenStage(benchmark::State& st)
{
    const int32_t nNewWidth = static_cast<int32_t>(st.range(0)), nNewHeight = static_cast<int32_t>(st.range(1));
    const int32_t nCount = static_cast<int32_t>(st.range(2));
    double dSetSize = 0, dCheck = 0, dRearm = 0, dFirstPush = 0;
    uint64_t nPeak = 0, nHeld = 0, nBefore = 0, nFullPeak = 0;
    int64_t nRuns = 0;
    for (auto _ : st) {
        st.PauseTiming();
        OpenSmallStage(nCount);
        nBefore = HeapBytesHeld();
        ResetHeapPeak();
        st.ResumeTiming();

        const double d0 = CpuSeconds();
        g_StageEditState.ClearUndo();
        int32_t w = nNewWidth, h = nNewHeight;
        if (CheckStageSize(g_EdStage, w, h, UINT64_MAX) != STAGESIZE_CHANGE ||
            g_EdStage.SetSize(w, h, 0, 0) != 1) {
            st.SkipWithError("the size was not changed");
            break;
        }
        const double d1 = CpuSeconds();
        g_EdStage.CheckData();
        const double d2 = CpuSeconds();
        RearmUndo();
        const double d3 = CpuSeconds();

        st.PauseTiming();
        if (s_nUndoLimit != nCount || static_cast<int32_t>(g_StageEditState.m_vUndoBlock.size()) != nCount)
            st.SkipWithError("the undo storage holds other steps");
        dSetSize += d1 - d0;
        dCheck += d2 - d1;
        dRearm += d3 - d2;
        nPeak = HeapBytesPeak();
        nHeld = HeapBytesHeld();
        nRuns++;
        const double d4 = CpuSeconds();
        PushUndo(g_StageEditState, UNDO_ALL, g_EdStage);
        dFirstPush += CpuSeconds() - d4;
        for (int32_t i = 1; i < nCount; i++) PushUndo(g_StageEditState, UNDO_ALL, g_EdStage);
        for (int32_t i = 0; i < nCount; i++) g_StageEditState.Undo(g_EdStage);
        for (int32_t i = 0; i < nCount; i++) PushUndo(g_StageEditState, UNDO_ALL, g_EdStage);
        nFullPeak = HeapBytesPeak();
        g_StageEditState.ClearUndo();
        st.ResumeTiming();
    }
    const double dRuns = nRuns > 0 ? static_cast<double>(nRuns) : 1.0;
    const double dMB = 1024.0 * 1024.0;
    st.counters["setsize_s"] = dSetSize / dRuns;
    st.counters["checkdata_s"] = dCheck / dRuns;
    st.counters["rearm_s"] = dRearm / dRuns;
    st.counters["before_MB"] = static_cast<double>(nBefore) / dMB;
    st.counters["peak_MB"] = static_cast<double>(nPeak) / dMB;
    st.counters["after_MB"] = static_cast<double>(nHeld) / dMB;
    st.counters["first_push_s"] = dFirstPush / dRuns;
    st.counters["full_peak_MB"] = static_cast<double>(nFullPeak) / dMB;
    // The figure the page shows for this size with memory to spare.
    const MEMORYESTIMATE e = CalcMemoryEstimate(nNewWidth, nNewHeight, 20, 15, UINT64_MAX / 4, nCount);
    st.counters["estimate_MB"] = static_cast<double>(e.nConsumption) / dMB;
}

}  // namespace

BENCHMARK(BM_ResizeOpenStage)
    ->Args({512, 512, 1})
    ->Args({512, 512, 9})
    ->Args({128, 128, 9})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_MAIN();
