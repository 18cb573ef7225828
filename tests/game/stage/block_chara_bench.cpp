// One drawn frame of moving platforms: 50 block characters moving on both axes, each carrying two
// walking characters, at 10 logic steps per frame. In every step the platforms move first, then
// each rider follows its platform (FollowRide), moves and meets the block characters
// (BlockCharaCollisions), as the play frame runs them.
//   $BUILD_ROOT/bench/bin/bench_block_charas
#include "game/stage/block/block_map.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

enum { PLATFORMS = 50, RIDERS_EACH = 2, STAGE_W = 200, STAGE_H = 30, STEPS_PER_TURN = 120 };

// A stage of STAGE_W x STAGE_H cells without blocks, the player at the left, hit-test level 10.
void MakeStage()
{
    cEdStage& stage = g_PlayStage;
    stage = cEdStage();
    stage.m_nWidth = STAGE_W;
    stage.m_nHeight = STAGE_H;
    stage.m_nWidthDots = STAGE_W * 32;
    stage.m_nHeightDots = STAGE_H * 32;
    stage.m_nHitLevel = 10;
    ClearEntries(stage.m_vBlock);
    ClearEntries(stage.m_vChara);
    ClearEntries(stage.m_vItem);
    cEdChara player;
    player.m_nGraphic = 1;
    player.m_nControl = 0;
    player.m_nX = 1;
    player.m_nY = static_cast<int16_t>(STAGE_H - 2);
    stage.m_vChara.push_back(player);
    CopyStageSettings(g_KeepStage, g_PlayStage);
}

// A character of the list, w x h at (x, y) in map dots, living and active.
cChara& AddChara(cStageScene& scene, int32_t nId, bool bBlock, double x, double y, int32_t w, int32_t h)
{
    scene.m_lCharas.push_back(cChara());
    cChara& c = scene.m_lCharas.back();
    c.m_nId = nId;
    c.m_nKind = 1;
    c.m_Entry.m_bBlock = bBlock ? 1 : 0;
    c.m_bActive = 1;
    c.m_nWidth = c.m_nBaseWidth = w;
    c.m_nHeight = c.m_nBaseHeight = h;
    c.m_dX = x;
    c.m_dY = y;
    c.OnMovedX();
    c.OnMovedY();
    return c;
}

struct PLATFORMSET {
    std::vector<cChara*> platforms;
    std::vector<cChara*> riders;
    int64_t nStep = 0;
};

// 50 platforms 64 x 16 spread over the stage at five heights, two riders 16 x 24 riding each.
PLATFORMSET Build(cStageScene& scene)
{
    PLATFORMSET s;
    int32_t nId = 100;
    for (int32_t i = 0; i < PLATFORMS; i++) {
        const double x = 400 + i * 120;
        const double y = 600 + (i % 5) * 40;
        cChara& platform = AddChara(scene, nId++, true, x, y, 64, 16);
        s.platforms.push_back(&platform);
        for (int32_t r = 0; r < RIDERS_EACH; r++) {
            cChara& rider = AddChara(scene, nId++, false, x + 4 + r * 36, y - 24, 16, 24);
            rider.m_bOnBlockChara = 1;
            rider.m_nMoveState20 = platform.m_nId;
            rider.m_ContactRect = DRECT{platform.m_dX, platform.m_dY, platform.m_dRight, platform.m_dBottom};
            s.riders.push_back(&rider);
        }
    }
    return s;
}

// One logic step: every platform moves (its direction turning every STEPS_PER_TURN steps, the
// platforms out of phase), then every rider follows, moves and meets the block characters.
void LogicStep(cStageScene& scene, PLATFORMSET& s)
{
    for (cChara& c : scene.m_lCharas) {
        c.ClearContactFlags();
        c.SavePrevPosition();
    }
    for (size_t i = 0; i < s.platforms.size(); i++) {
        cChara& p = *s.platforms[i];
        const bool bForth = ((s.nStep + static_cast<int64_t>(i) * 17) / STEPS_PER_TURN) % 2 == 0;
        p.m_dVx = bForth ? 0.3 : -0.3;
        p.m_dVy = bForth ? -0.2 : 0.2;
        p.m_dX += p.m_dVx;
        p.m_dY += p.m_dVy;
        p.OnMovedX();
        p.OnMovedY();
    }
    for (cChara* lpRider : s.riders) {
        cChara& r = *lpRider;
        r.m_dVx = 0;
        if (r.m_bOnBlockChara) scene.FollowRide(r, scene.m_lCharas);
        r.m_dX += r.m_dVx;
        r.OnMovedX();
        r.ApplyGravity();
        r.m_dY += r.m_dVy;
        r.OnMovedY();
        scene.BlockCharaCollisions(r, scene.m_lCharas);
    }
    s.nStep++;
}

void BM_BlockCharaFrame(benchmark::State& state)
{
    cStageScene scene;
    g_lpStageScene = &scene;
    MakeStage();
    scene.SetStage(0, 1);
    scene.m_lCharas.clear();
    PLATFORMSET s = Build(scene);
    const int32_t n = g_PlayStage.m_nSubSteps;
    // A second of play first.
    for (int32_t i = 0; i < 60 * n; i++) LogicStep(scene, s);
    for (auto _ : state) {
        for (int32_t i = 0; i < n; i++) LogicStep(scene, s);
    }
    int32_t nRiding = 0;
    for (const cChara* lpRider : s.riders) nRiding += lpRider->m_bOnBlockChara ? 1 : 0;
    state.counters["steps/frame"] = n;
    state.counters["riding"] = nRiding;
    state.counters["riders"] = static_cast<double>(s.riders.size());
    g_vBlockMap.clear();
    g_lpStageScene = nullptr;
}
BENCHMARK(BM_BlockCharaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
