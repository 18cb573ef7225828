// Timings of the shot step of one drawn frame at N = 10 logic steps on a 100 x 40 stage without
// blocks: (a) 500 straight shots, (b) 200 shots homing in on the nearest of 200 characters
// ("近いキャラへ誘導"), each step choosing again. Aim: (a) under 1 ms and (b) under 2 ms a frame on
// one core.
//   $BUILD_ROOT/bench/bin/bench_shots
#include "game/stage/block/block_map.h"
#include "game/stage/chara/chara.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"
#include "model/stage/stage_tables.h"

#include <benchmark/benchmark.h>

namespace {

enum { STEPS = 10, STRAIGHT = 500, HOMING = 200, CHARAS = 200, W = 100, H = 40 };

void LayOut(cStageScene& scene)
{
    g_PlayStage.SetHitLevel(STEPS);
    g_PlayStage.m_bNoDamageOffScreen = 0;
    for (int32_t r = 0; r < OTHER_HIT_COUNT; r++) g_PlayStage.m_anOtherHit[r][0] = g_PlayStage.m_anOtherHit[r][1] = 8;
    for (int32_t i = 0; i < DIRSET_COUNT; i++) g_PlayStage.m_DirSet[i].Set(1, 1, 1, 1, 2, 2, 2, 2);
    cScroll& x = scene.m_ScrollX;
    x.m_nView = 640;
    x.m_nExtent = W * 32 + 640;
    x.m_nStride = 128;
    x.m_nShift = 7;
    x.m_nBaseMin = x.m_nMin = 320;
    x.m_nBaseMax = x.m_nMax = (W + 10) * 32;
    x.m_dPos = 320;
    cScroll& y = scene.m_ScrollY;
    y.m_nAxis = 1;
    y.m_nView = 480;
    y.m_nExtent = H * 32 + 640;
    y.m_nCells = y.m_nStride = H + 20;
    y.m_nBaseMin = y.m_nMin = 320;
    y.m_nBaseMax = y.m_nMax = (H + 10) * 32;
    y.m_dPos = 320;
    cEdBlock empty;
    empty.m_nBlockType = 0;
    g_vBlockMap.assign(y.m_nCells * x.m_nStride, empty);
}

void Reset(cStageScene& scene)
{
    scene.m_lShots.clear();
    scene.m_lCharas.clear();
    scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
    scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
}

// Shots of group 1 fired by player 1 in a grid over the view, flying at speed (0.1 dot a frame)
// along the eight directions in turn.
void Fire(cStageScene& scene, int32_t nCount, int8_t nMoveType)
{
    static const double kDir[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-0.6, 0.8}, {0.6, -0.8}, {0.8, 0.6}, {-0.8, -0.6}};
    for (int32_t i = 0; i < nCount; i++) {
        cEdShot p;
        p.m_bUserFaction = 0;
        p.m_nFaction = 1;
        p.m_nScale = 1;
        p.m_nSpeed = 30;
        p.m_nMoveType = nMoveType;
        p.m_nMoveParam[1] = 999;  // homing to the end
        p.m_nMoveParam[2] = 0;    // among group 0
        SPAWNPARAMS sp;
        sp.nX = 340 + 24 * (i % 25);
        sp.nY = 340 + 22 * (i / 25 % 20);
        sp.dSpeed = 3;
        sp.dVx = 3 * kDir[i % 8][0];
        sp.dVy = 3 * kDir[i % 8][1];
        cShot shot;
        shot.Init(scene.m_nNextShotId++, scene.m_vPlayers[0], 11, p, sp);
        AddShot(shot);
    }
}

// Characters of group 0 spread over the view, on screen.
void Charas(cStageScene& scene)
{
    for (int32_t i = 0; i < CHARAS; i++) {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.m_nId = scene.m_nNextCharaId++;
        c.m_nKind = 1;
        c.m_bActive = 1;
        c.m_bOnScreen = 1;
        c.m_dX = 330 + 31 * (i % 20);
        c.m_dY = 330 + 45 * (i / 20);
        c.m_nDrawWidth = c.m_nDrawHeight = 32;
        c.CalcScreenRect();
        scene.m_vCharaGroups[0].push_back(&c);
    }
}

void Frame(cStageScene& scene)
{
    for (int32_t i = 1; i <= STEPS; i++) {
        scene.m_nSubStepIndex = i;
        StepShots();
    }
}

void Run(benchmark::State& state, bool bHoming)
{
    cStageScene scene;
    g_lpStageScene = &scene;
    scene.m_vPlayers.resize(1);
    LayOut(scene);
    int64_t nLeft = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Reset(scene);
        if (bHoming) {
            Charas(scene);
            Fire(scene, HOMING, 5);
        } else {
            Fire(scene, STRAIGHT, 0);
        }
        state.ResumeTiming();
        Frame(scene);
        nLeft = static_cast<int64_t>(scene.m_lShots.size());
    }
    state.counters["shots_left"] = static_cast<double>(nLeft);
    Reset(scene);
    g_lpStageScene = nullptr;
    g_vBlockMap.clear();
}

void BM_StraightShots(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_StraightShots)->Unit(benchmark::kMicrosecond);

void BM_HomingShotsAmongCharas(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_HomingShotsAmongCharas)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
