// The logic of one drawn frame of a heavy stage, at N = 10 and N = 1 logic steps (the null backend;
// drawing is not run): a 200 x 30 stage with a floor, 200 characters of two opposing groups
// walking and firing three-shot spreads (about 500 shots alive), 50 block characters flying to
// and fro with two of the characters riding each. A frame at 60 fps is 16.7 ms; the logic should
// take at most a quarter of it. The stage runtime is compiled into the program again without the
// sanitizers, so the figures are the real ones.
//   $BUILD_ROOT/native/bin/bench_heavy_stage
#include "game/stage/effect_state.h"
#include "game/stage/play_stage.h"
#include "game/stage/stage_load.h"
#include "game/stage/stage_scene.h"
#include "model/flow/command_kinds.h"
#include "tests/support/stage_build.h"

#include <benchmark/benchmark.h>

namespace {

enum {
    WIDTH = 200,
    HEIGHT = 30,
    FLOOR = 28,
    WALKERS = 100,
    PLATFORMS = 50,
    RIDERS_EACH = 2,
    ACT_EVERYWHERE = 3,
    FLY = 1,
    FRAMES_PER_ROUND = 600,  // the stage is set up again after this many frames
};

// A flow that always runs a shot command: three shots spread at random by up to 20 degrees, every
// 1.2 s, living 1 s (200 characters keep about 500 shots in the air).
cEdFlow FiringFlow(int8_t nDir)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_SHOT;
    cmd.m_nTime = 12;
    cmd.NewShot();
    cEdShot& shot = *cmd.m_spShot;
    shot.m_nCount = 3;
    shot.m_nDir = nDir;
    shot.m_nSpread = 20;
    shot.m_nSpeed = 4;
    shot.m_nScale = 1;
    shot.m_nGraphic = 1;
    shot.m_nPower = 1;
    shot.m_bLifetime = 1;
    shot.m_nLifetime = 10;
    // They pass blocks and pierce characters (each character is hit once), so that they stay in the
    // air for their whole life and meet many characters.
    shot.m_bPassBlocks = 1;
    shot.m_bPassCharas = 1;
    shot.m_bMirrorRotation = 0;
    shot.m_bMirrorX = 0;
    cEdFlow flow;
    flow.m_nTrigger = 0;
    flow.m_CmdList.push_back(cmd);
    return flow;
}

cEdChara Fighter(int16_t x, int16_t y, int8_t nGroup)
{
    cEdChara c = ComputerChara(x, y);
    c.m_nForce = nGroup;
    c.m_nActRange = ACT_EVERYWHERE;
    c.m_nHP = 1000000;
    c.m_FlowList.push_back(FiringFlow(0));
    return c;
}

void MakeStage(int32_t nSteps)
{
    cEdStage& stage = g_PlayStage;
    stage = cEdStage();
    stage.m_nWidth = WIDTH;
    stage.m_nHeight = HEIGHT;
    stage.m_nWidthDots = WIDTH * 32;
    stage.m_nHeightDots = HEIGHT * 32;
    stage.m_nHitLevel = nSteps;
    stage.m_dGravity = 0.6;
    // Nothing vanishes off the screen: the whole stage plays.
    for (cEdDirSet& set : stage.m_DirSet) set.Set(0, 0, 0, 0, 0, 0, 0, 0);
    ClearPlaced(stage);
    AddBlockRow(stage, FLOOR);
    AddPlayer(stage, 1, FLOOR - 1);
    // Walkers on the floor, the two groups mixed.
    for (int32_t i = 0; i < WALKERS; i++)
        stage.m_vChara.push_back(Fighter(static_cast<int16_t>(8 + (i * 188) / WALKERS), FLOOR - 1, (i % 2) ? 1 : 2));
    // Platforms three rows above each other, each with two fighters of one group on it.
    for (int32_t i = 0; i < PLATFORMS; i++) {
        const int16_t x = static_cast<int16_t>(6 + (i * 190) / PLATFORMS);
        const int16_t y = static_cast<int16_t>(10 + 5 * (i % 3));
        cEdChara platform = ComputerChara(x, y);
        platform.m_bBlock = 1;
        platform.m_nFlight = FLY;
        platform.m_nActRange = ACT_EVERYWHERE;
        platform.m_nHP = 1000000;
        stage.m_vChara.push_back(platform);
        for (int32_t r = 0; r < RIDERS_EACH; r++)
            stage.m_vChara.push_back(Fighter(x, static_cast<int16_t>(y - 1 - r), (i % 2) ? 1 : 2));
    }
    CopyStageSettings(g_KeepStage, g_PlayStage);
}

// The walkers and the platforms move at a steady pace, half of them to the left.
void StartMoving(cStageScene& scene)
{
    int32_t i = 0;
    for (cChara& chara : scene.m_lCharas) {
        chara.m_dInertiaX = (i++ % 2) ? -0.2 : 0.2;
        chara.m_bBrakeX = 0;
    }
}

void SetUp(cStageScene& scene, int32_t nSteps)
{
    MakeStage(nSteps);
    scene.SetStage(0, 1);
    scene.m_nState = STAGE_PLAY;
    StartMoving(scene);
}

void BM_HeavyStageFrameLogic(benchmark::State& state)
{
    g_vCharaEffectTableA.assign(1, CHARAEFFECTSTATE{});
    g_vCharaEffectTableB.assign(1, CHARAEFFECTSTATE{});
    cStageScene scene;
    g_lpStageScene = &scene;
    const int32_t nSteps = static_cast<int32_t>(state.range(0));
    SetUp(scene, nSteps);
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
            SetUp(scene, nSteps);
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
BENCHMARK(BM_HeavyStageFrameLogic)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
