// Timings of the flow gates (native only; not a test).
//   $BUILD_ROOT/bench/bin/bench_flow_trigger
// MatchKeySequence at its worst must stay under 50 us a call: 10 key conditions of 19 keys each,
// tolerance 10, every earlier condition found only by the one-frame-later try after the whole
// tolerance, and the first one failing there too. FireTrigger(0) over 1,000 characters with four
// always-flows each, one of them with a three-step key sequence, must stay under 0.5 ms a step.
#include "game/flow/key_match.h"
#include "game/flow/trigger.h"
#include "game/stage/chara/chara.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <benchmark/benchmark.h>

namespace {

enum { CHARAS = 1000, FLOWS = 4, LONG_TIME = 30000 };

// Every one of the 19 keys tested: the direction and button words held exactly.
cEdKeyCond ExactState(uint16_t nDir, uint16_t nButtons)
{
    static const uint16_t s_anDirWord[KEYEVENT_DIR_LISTS - 1] = {0, 1, 2, 4, 8, 5, 9, 6, 10};
    cEdKeyCond cond;
    cond.m_KeyList.assign(KEY_COND_KEYS, KEY_STATE_RELEASED);
    for (int32_t i = 0; i < KEYEVENT_DIR_LISTS - 1; i++)
        if (nDir == s_anDirWord[i]) cond.m_KeyList[i] = KEY_STATE_PRESSED;
    if (nDir != 0) cond.m_KeyList[KEYEVENT_DIR_LISTS - 1] = KEY_STATE_PRESSED;
    if (nButtons == 0) cond.m_KeyList[KEYEVENT_DIR_LISTS] = KEY_STATE_PRESSED;
    for (int32_t b = 0; b < INPUT_BUTTONS; b++)
        if (nButtons & (1u << b)) cond.m_KeyList[KEYEVENT_DIR_LISTS + 1 + b] = KEY_STATE_PRESSED;
    cond.m_bPressUnlimited = 1;
    cond.m_nJudgeType = 0;
    return cond;
}

// One key (a direction or button slot) pressed, any length.
cEdKeyCond Pressed(int32_t nSlot)
{
    cEdKeyCond cond;
    cond.m_KeyList.assign(KEY_COND_KEYS, KEY_STATE_ANY);
    cond.m_KeyList[nSlot] = KEY_STATE_PRESSED;
    cond.m_bPressUnlimited = 1;
    return cond;
}

void Record(cPlayerInput& input, uint16_t nDir, uint16_t nButtons, int32_t nFrames)
{
    for (int32_t f = 0; f < nFrames; f++) {
        input.m_nDir = nDir;
        input.m_nButton = nButtons;
        input.RecordKeyEvents();
    }
}

void BM_MatchKeySequenceWorst(benchmark::State& state)
{
    // 20 frames of nothing, then → with Z for 5 frames. Conditions 1..9 want that exact state: the
    // newest matches now, each earlier one only one frame after the tolerance's reach (its
    // minimum run being 1); condition 0 wants → without Z, which never was.
    cPlayerInput input;
    input.ResetKeyEvents();
    Record(input, 0, 0, 20);
    Record(input, DIRKEY_RIGHT, 1, 5);
    cVector<cEdKeyCond> conds;
    conds.push_back(ExactState(DIRKEY_RIGHT, 0));
    for (int32_t k = 1; k < 10; k++) conds.push_back(ExactState(DIRKEY_RIGHT, 1));
    cVector<cEdKeyCond*> list;
    for (cEdKeyCond& c : conds) list.push_back(&c);
    // The shape of the case: with condition 0 as the others it matches.
    cVector<cEdKeyCond*> matching = list;
    matching[0] = &conds[1];
    if (MatchKeySequence(input, false, list, 10) || !MatchKeySequence(input, false, matching, 10)) {
        state.SkipWithError("the worst case is not what it should be");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(MatchKeySequence(input, false, list, 10));
}
BENCHMARK(BM_MatchKeySequenceWorst)->Unit(benchmark::kMicrosecond);

// Four always-flows: three with a condition (character variable v1 = 1), one with the key
// sequence ↓, ↘, → pressed (a key each; hold mode). With bStart the conditions hold and the sequence was entered.
cEdChara BenchEntry()
{
    cEdChara entry;
    entry.m_nGraphic = 1;
    for (int32_t f = 0; f < FLOWS; f++) {
        cEdFlow flow;
        flow.m_nTrigger = TRIGGER_ALWAYS;
        cEdCommand cmd;
        cmd.m_nKind = 1;  // ウエイト
        cmd.m_nTime = LONG_TIME;
        flow.m_CmdList.push_back(cmd);
        if (f == FLOWS - 1) {
            for (int32_t nSlot : {4, 8, 2}) flow.m_KeyCondList.push_back(Pressed(nSlot));
            flow.m_nKeyTolerance = 3;
            flow.m_bKeyRepeat = 1;
        } else {
            cEdCondition cond;
            cond.m_nKind = COND_CHARA_VAR;
            cond.m_nVar = 1;
            cond.m_nValue = 1;
            flow.m_CondList.push_back(cond);
        }
        entry.m_FlowList.push_back(flow);
    }
    return entry;
}

void SetUp(cStageScene& scene, int32_t bStart)
{
    g_lpStageScene = &scene;
    g_PlayStage.SetHitLevel(1);
    scene.m_vPlayers.resize(1);
    const cEdChara entry = BenchEntry();
    for (int32_t i = 0; i < CHARAS; i++) {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.SetupObject(&entry, 100.0, 200.0, 0);
        c.CreateFlows(c.m_Entry.m_FlowList, 0, 0, -1);
        c.m_nHP = 10;
        c.m_vVars[1] = bStart ? 1 : 0;
    }
    if (g_vPlayerInput.empty()) g_vPlayerInput.resize(1);
    cPlayerInput& input = g_vPlayerInput[0];
    input.ResetKeyEvents();
    Record(input, 0, 0, 20);
    Record(input, DIRKEY_DOWN, 0, 4);
    Record(input, DIRKEY_DOWN | DIRKEY_RIGHT, 0, 3);
    Record(input, bStart ? DIRKEY_RIGHT : DIRKEY_UP, 0, 2);
}

// One logic step's trigger 0 for every character; nothing starts (the conditions fail, the key
// sequence does not match), so every step tests every flow.
void BM_FireTriggerIdle(benchmark::State& state)
{
    cStageScene scene;
    SetUp(scene, 0);
    for (auto _ : state)
        for (cChara& c : scene.m_lCharas) benchmark::DoNotOptimize(FireTrigger(&c, TRIGGER_ALWAYS));
    g_lpStageScene = nullptr;
}
BENCHMARK(BM_FireTriggerIdle)->Unit(benchmark::kMicrosecond);

// The same with every flow passing and starting; the flows are made idle again between steps
// (not timed).
void BM_FireTriggerStarting(benchmark::State& state)
{
    cStageScene scene;
    SetUp(scene, 1);
    for (auto _ : state) {
        for (cChara& c : scene.m_lCharas) benchmark::DoNotOptimize(FireTrigger(&c, TRIGGER_ALWAYS));
        state.PauseTiming();
        for (cChara& c : scene.m_lCharas)
            for (cFlowInstance& flow : c.m_vFlows) flow.m_bActive = flow.m_bStarted = 0;
        state.ResumeTiming();
    }
    g_lpStageScene = nullptr;
}
BENCHMARK(BM_FireTriggerStarting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
