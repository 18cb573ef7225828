// The set-up of an attempt, which every death and retry runs: a restart of a 512 x 100 stage with a
// block in every cell, 300 characters (some with copies, some carrying items, each with a few
// flows) and 100 items, which must take less than three frames (50 ms); and the memory of the block
// map of the largest stage, 512 x 512, empty and full, which must stay under 100 MB here so that it
// fits easily in the 32-bit Game.
//   $BUILD_ROOT/bench/bin/bench_stage_setup
#include "game/stage/block/block_map.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "model/flow/command_kinds.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

cEdCommand Command(int8_t nKind, int16_t nTime)
{
    cEdCommand cmd;
    cmd.m_nKind = nKind;
    cmd.m_nTime = nTime;
    return cmd;
}

// A stage of w x h cells with the player at the left; blocks in every cell when bFull; nCharas
// characters along the row above the bottom (every tenth with two copies, every fifteenth carrying
// an item) with three flows of four commands each, and nItems items.
void MakeStage(int32_t w, int32_t h, bool bFull, int32_t nCharas, int32_t nItems)
{
    cEdStage& stage = g_PlayStage;
    stage = cEdStage();
    stage.m_nWidth = w;
    stage.m_nHeight = h;
    stage.m_nWidthDots = w * 32;
    stage.m_nHeightDots = h * 32;
    stage.m_nHitLevel = 4;
    ClearEntries(stage.m_vBlock);
    ClearEntries(stage.m_vChara);
    ClearEntries(stage.m_vItem);
    if (bFull) {
        stage.m_vBlock.reserve(static_cast<size_t>(w) * h);
        cEdBlock block;
        block.m_nGraphic = 1;
        for (int16_t y = 0; y < h; y++) {
            for (int16_t x = 0; x < w; x++) {
                block.m_nX = x;
                block.m_nY = y;
                stage.m_vBlock.push_back(block);
            }
        }
    }
    for (int32_t i = 0; i < nItems; i++) {
        cEdItem item;
        item.m_nGraphic = 1;
        item.m_nX = static_cast<int16_t>(i * 5 % w);
        item.m_nY = static_cast<int16_t>(h - 3);
        stage.m_vItem.push_back(item);
    }
    cEdChara player;
    player.m_nGraphic = 1;
    player.m_nControl = 0;
    player.m_nX = 1;
    player.m_nY = static_cast<int16_t>(h - 2);
    stage.m_vChara.push_back(player);
    cEdFlow flow;
    for (int16_t t = 1; t <= 4; t++) flow.m_CmdList.push_back(Command(CMD_WAIT, t));
    for (int32_t i = 0; i < nCharas; i++) {
        cEdChara chara;
        chara.m_nGraphic = 2;
        chara.m_nControl = 1;
        chara.m_nX = static_cast<int16_t>(2 + i % (w - 2));
        chara.m_nY = static_cast<int16_t>(h - 2 - i / (w - 2));
        chara.m_nHeldItem = i % 15 == 0 && i / 15 < nItems ? i / 15 : -1;
        chara.m_nClones = i % 10 == 0 ? 2 : 0;
        chara.m_nOffsetY = -8;
        chara.m_nOffsetStepY = -8;
        for (int f = 0; f < 3; f++) chara.m_FlowList.push_back(flow);
        stage.m_vChara.push_back(chara);
    }
    CopyStageSettings(g_KeepStage, g_PlayStage);
}

// A restart (a retry or a death) of the large stage.
void BM_SetStageRestart(benchmark::State& state)
{
    cStageScene scene;
    g_lpStageScene = &scene;
    MakeStage(512, 100, true, static_cast<int32_t>(state.range(0)), 100);
    scene.SetStage(0, 1);
    for (auto _ : state) scene.SetStage(1, 0);
    state.counters["charas"] = static_cast<double>(scene.m_lCharas.size());
    state.counters["items"] = static_cast<double>(scene.m_lItems.size());
    state.counters["cells"] = g_vBlockMap.Count();
    g_vBlockMap.clear();
    g_lpStageScene = nullptr;
}
BENCHMARK(BM_SetStageRestart)->Arg(300)->Unit(benchmark::kMillisecond);

// The bytes allocated from the heap, the large blocks that it maps by themselves included.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap that the block map of a 512 x 512 stage holds (its records and what they own), measured
// as what releasing it gives back.
void BM_BlockMapMemory(benchmark::State& state)
{
    const bool bFull = state.range(0) != 0;
    MakeStage(512, 512, bFull, 0, 0);
    double dBytes = 0;
    for (auto _ : state) {
        cStageScene scene;
        g_lpStageScene = &scene;
        scene.SetStage(0, 1);
        const size_t nWith = HeapInUse();
        cVector<cEdBlock>().swap(g_vBlockMap);
        const size_t nWithout = HeapInUse();
        dBytes = static_cast<double>(nWith - nWithout);
        g_lpStageScene = nullptr;
    }
    state.counters["MB"] = dBytes / 1e6;
    state.counters["MiB"] = dBytes / (1024.0 * 1024.0);
    state.counters["bytes/cell"] = dBytes / (532.0 * 1024.0);
}
BENCHMARK(BM_BlockMapMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
