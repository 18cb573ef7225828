// Timings of the group hits of one drawn frame at N = 10 logic steps, shots tested in every step
// (precision 0), "画面外ではダメージを受けない" off (everything is tested): 500 shots of one group
// against 200 characters of another, (a) none touching, (b) one shot in ten on a character of its
// own; and (c) 200 characters of two groups standing body to body in a row. (a) should stay under
// 1 ms a frame on one core. Argument 0 is the play's passes, 1 the plain passes of shots against
// characters and of characters against characters that test every pair.
//   $BUILD_ROOT/bench/bin/bench_group_hits
#include "game/stage/hits/group_hits.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"

#include <benchmark/benchmark.h>

namespace {

enum { STEPS = 10, SHOTS = 500, CHARAS = 200 };

void SetUpStage()
{
    g_PlayStage.SetHitLevel(STEPS);
    g_PlayStage.m_bNoDamageOffScreen = 0;
    g_PlayStage.m_nEnemyGuardAny = 30;
    g_PlayStage.m_nEnemyGuardSame = 60;
}

// A character of the group, its body and shot areas w x h at (x, y).
void AddChara(cStageScene& scene, int32_t nGroup, double x, double y, int32_t w, int32_t h, int32_t nPower)
{
    scene.m_lCharas.push_back(cChara());
    cChara& c = scene.m_lCharas.back();
    c.m_nId = scene.m_nNextCharaId++;
    c.m_nKind = 1;
    c.m_nGroup = nGroup;
    c.m_Entry.m_nForce = static_cast<int8_t>(nGroup);
    c.m_Entry.m_nBodyPower = nPower;
    c.m_Entry.m_nHP = 999999;
    c.m_nHP = 999999;
    c.m_bActive = 1;
    c.m_bOnScreen = 1;
    c.m_BodyHit.Rect = DRECT{x, y, x + w - 1, y + h - 1};
    c.m_ShotHit.Rect = c.m_BodyHit.Rect;
    scene.m_vCharaGroups[nGroup].push_back(&c);
}

void PutShot(int32_t nGroup, double x, double y)
{
    cShot shot;
    shot.m_nId = StageScene()->m_nNextShotId++;
    shot.m_nGroup = nGroup;
    shot.m_bIsShot = 1;
    shot.m_bActive = 1;
    shot.m_bOnScreen = 1;
    shot.m_nLifeSteps = LIFE_FOREVER;
    shot.m_HitRect.Rect = DRECT{x, y, x + 7, y + 7};
    shot.m_Params.m_nPower = 1;
    AddShot(shot);  // the stage's own: the shot list and its group list
}

// 200 characters of group 0 in rows of 20 (24 x 32, 40 dots apart); 500 shots of group 1 spread
// over the same area, every tenth of them on a character when bSomeTouch (each on another one).
void ShotsAndCharas(cStageScene& scene, bool bSomeTouch)
{
    for (int32_t i = 0; i < CHARAS; i++) AddChara(scene, 0, 40.0 * (i % 20), 48.0 * (i / 20), 24, 32, 0);
    for (int32_t i = 0; i < SHOTS; i++) {
        if (bSomeTouch && i % 10 == 0) {
            const int32_t c = i / 10;
            PutShot(1, 40.0 * (c % 20) + 8, 48.0 * (c / 20) + 12);
        } else {
            // In the gaps between the characters.
            PutShot(1, 40.0 * (i % 20) + 28, 48.0 * (i / 20 % 10) + 36 + (i / 200) * 0.5);
        }
    }
}

// 200 characters in a row, groups 0 and 1 in turn, each touching its neighbours.
void BodyToBody(cStageScene& scene)
{
    for (int32_t i = 0; i < CHARAS; i++) AddChara(scene, i % 2, 20.0 * i, 0, 24, 32, 1);
}

void Reset(cStageScene& scene)
{
    scene.m_lShots.clear();
    scene.m_lCharas.clear();
    scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
    scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
    scene.m_vCollisionStepMask.assign(STEPS, 1);
}

// One drawn frame's group hits; bPlain: with the plain passes of shots against characters and of
// characters against characters that test every pair (the references of the indexed ones), for
// comparison.
int32_t Frame(cStageScene& scene, bool bPlain)
{
    int32_t nResult = 0;
    for (int32_t i = 1; i <= STEPS; i++) {
        scene.m_nSubStepIndex = i;
        if (!bPlain) {
            nResult |= scene.GroupCollisions();
            continue;
        }
        nResult |= ShotsAgainstCharasPlain(scene);
        nResult |= CharasAgainstCharasPlain(scene);
        ShotsAgainstShots(scene);
    }
    return nResult;
}

// The scene is built anew before every frame (outside the timing) where a frame changes it.
void Run(benchmark::State& state, void (*build)(cStageScene&), bool bRebuild)
{
    SetUpStage();
    cStageScene scene;
    g_lpStageScene = &scene;
    scene.m_vPlayers.resize(1);
    Reset(scene);
    build(scene);
    int64_t nShotsLeft = 0;
    for (auto _ : state) {
        if (bRebuild) {
            state.PauseTiming();
            Reset(scene);
            build(scene);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(Frame(scene, state.range(0) != 0));
        nShotsLeft = static_cast<int64_t>(scene.m_lShots.size());
    }
    state.counters["shots_left"] = static_cast<double>(nShotsLeft);
    g_lpStageScene = nullptr;
}

void BM_ShotsApart(benchmark::State& state)
{
    Run(state, [](cStageScene& s) { ShotsAndCharas(s, false); }, false);
}
BENCHMARK(BM_ShotsApart)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShotsOneInTenTouching(benchmark::State& state)
{
    Run(state, [](cStageScene& s) { ShotsAndCharas(s, true); }, true);
}
BENCHMARK(BM_ShotsOneInTenTouching)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BodyToBody(benchmark::State& state)
{
    Run(state, BodyToBody, true);
}
BENCHMARK(BM_BodyToBody)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
