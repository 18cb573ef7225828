// Timings of the undo steps on the largest stage (512 x 512) and the default size (20 x 15), every
// cell of the three layers occupied by entries inheriting from the common palette: a push of all
// three layers with one step held in a stack of one and with a full stack of nine, an undo at the
// same depths, and for comparison one copy of the three layers.
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/core/palette_cell.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

template <class T>
void FillPalette(cVector<T>& list, const std::string& name)
{
    list.assign(4, T());
    for (int32_t i = 1; i < 4; i++) {
        list[i].m_nGraphic = static_cast<int16_t>(10 + i);
        list[i].m_strName = name + std::to_string(i);
    }
}

std::unique_ptr<cEdStage> FullStage(int32_t nWidth, int32_t nHeight)
{
    FillPalette(g_EdCommonPalette.m_vBlock, "地面のブロック ");
    FillPalette(g_EdCommonPalette.m_vChara, "歩く敵キャラ ");
    FillPalette(g_EdCommonPalette.m_vItem, "回復アイテム ");
    std::unique_ptr<cEdStage> stage(new cEdStage);
    stage->SetSize(nWidth, nHeight, 0, 0);
    for (int32_t y = 0; y < nHeight; y++) {
        for (int32_t x = 0; x < nWidth; x++) {
            const int32_t n = stage->CellIndex(x, y);
            stage->m_vBlock[n] = PaletteCell<cEdBlock>(1 + (x + y) % 3);
            stage->m_vChara[n] = PaletteCell<cEdChara>(1 + x % 3);
            stage->m_vItem[n] = PaletteCell<cEdItem>(1 + y % 3);
        }
    }
    return stage;
}

// Undo slots for nUndo steps and nRedo redo steps of the stage's size (the memory check of
// SetupUndo left out: the figures are of the copies, not of the arming).
void Arm(cStageEditState& state, const cEdStage& stage, int32_t nUndo, int32_t nRedo)
{
    state.ClearUndo();
    const size_t nCells = stage.m_vBlock.size();
    state.m_vUndoBlock.assign(static_cast<size_t>(nUndo), cEdBlockList(nCells));
    state.m_vUndoChara.assign(static_cast<size_t>(nUndo), cEdCharaList(nCells));
    state.m_vUndoItem.assign(static_cast<size_t>(nUndo), cEdItemList(nCells));
    state.m_vUndoFlags.assign(static_cast<size_t>(nUndo), 0);
    state.m_vRedoBlock.assign(static_cast<size_t>(nRedo), cEdBlockList(nCells));
    state.m_vRedoChara.assign(static_cast<size_t>(nRedo), cEdCharaList(nCells));
    state.m_vRedoItem.assign(static_cast<size_t>(nRedo), cEdItemList(nCells));
    state.m_vRedoFlags.assign(static_cast<size_t>(nRedo), 0);
    s_nUndoLimit = nUndo;
}

// The stage changes a little between pushes, as an author's edits do.
void Touch(cEdStage& stage, int64_t n)
{
    const int32_t x = static_cast<int32_t>(n % stage.m_nWidth), y = static_cast<int32_t>((n / 7) % stage.m_nHeight);
    stage.m_vBlock[stage.CellIndex(x, y)] = PaletteCell<cEdBlock>(1 + static_cast<int32_t>(n % 3));
}

// Arguments: width, height, undo count (the stack is full from the first timed push on).
void BM_PushUndoAllLayers(benchmark::State& st)
{
    std::unique_ptr<cEdStage> stage = FullStage(static_cast<int32_t>(st.range(0)), static_cast<int32_t>(st.range(1)));
    cStageEditState state;
    const int32_t nCount = static_cast<int32_t>(st.range(2));
    Arm(state, *stage, nCount, 0);
    for (int32_t i = 0; i < nCount; i++) PushUndo(state, UNDO_ALL, *stage);
    int64_t n = 0;
    for (auto _ : st) {
        Touch(*stage, n++);
        PushUndo(state, UNDO_ALL, *stage);
    }
    if (state.m_nUndoSteps != nCount) st.SkipWithError("the stack is not full");
    state.ClearUndo();
}

// An undo of all three layers with a full stack; the redo that brings the stage back for the next
// undo is not timed.
void BM_UndoAllLayers(benchmark::State& st)
{
    std::unique_ptr<cEdStage> stage = FullStage(static_cast<int32_t>(st.range(0)), static_cast<int32_t>(st.range(1)));
    cStageEditState state;
    const int32_t nCount = static_cast<int32_t>(st.range(2));
    Arm(state, *stage, nCount, 1);
    for (int32_t i = 0; i < nCount; i++) {
        PushUndo(state, UNDO_ALL, *stage);
        Touch(*stage, i);
    }
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        const int nUndo = state.Undo(*stage);
        const auto end = std::chrono::steady_clock::now();
        st.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (nUndo != 1 || state.Redo(*stage) != 1) {
            st.SkipWithError("no step to take");
            break;
        }
    }
    state.ClearUndo();
}

// One copy of the three layers into lists that hold an earlier copy.
void BM_CopyThreeLayers(benchmark::State& st)
{
    std::unique_ptr<cEdStage> stage = FullStage(static_cast<int32_t>(st.range(0)), static_cast<int32_t>(st.range(1)));
    // Lists of copied default entries, as the undo storage holds (copies carry no registration).
    cEdBlockList vBlock;
    cEdCharaList vChara;
    cEdItemList vItem;
    ResetEntries(vBlock, stage->m_vBlock.Count());
    ResetEntries(vChara, stage->m_vChara.Count());
    ResetEntries(vItem, stage->m_vItem.Count());
    auto copy = [&] {
        CopyLayerSnapshot(vBlock, stage->m_vBlock, stage->m_nWidth, stage->m_nHeight, stage->m_nPitch);
        CopyLayerSnapshot(vChara, stage->m_vChara, stage->m_nWidth, stage->m_nHeight, stage->m_nPitch);
        CopyLayerSnapshot(vItem, stage->m_vItem, stage->m_nWidth, stage->m_nHeight, stage->m_nPitch);
    };
    copy();  // the lists hold copies already, as a snapshot slot in use does
    int64_t n = 0;
    for (auto _ : st) {
        Touch(*stage, n++);
        copy();
        benchmark::DoNotOptimize(vBlock.data());
    }
}

BENCHMARK(BM_CopyThreeLayers)->Args({20, 15})->Args({512, 512})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushUndoAllLayers)
    ->Args({20, 15, 1})
    ->Args({20, 15, 9})
    ->Args({512, 512, 1})
    ->Args({512, 512, 9})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoAllLayers)
    ->Args({20, 15, 1})
    ->Args({20, 15, 9})
    ->Args({512, 512, 1})
    ->Args({512, 512, 9})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
