// Timings of the code-execution evaluator on one character over plain values: the everyday
// statement "hp = hp + 10" (aim: under 2 µs) and the costliest statements within the limits of
// 1,024 bytes and 64 nested groups (aim: under 1 ms each).
//   $BUILD_ROOT/bench/bin/bench_flow_code
#include "game/flow/code_eval.h"
#include "game/stage/chara/chara_base.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct cBenchWorld {
    cCharaBase chara, target;
    cVector<int32_t> common, stage;
    int32_t nTime = 0, nScrollX = 0, nScrollY = 0, nScore = 0, nLives = 3, bHpCheck = 0;
    cCodeContext ctx;
    cBenchWorld()
    {
        for (cCharaBase* c : {&chara, &target}) {
            c->m_nKind = 1;
            c->m_vVars.assign(CHARA_VARIABLES, 0);
            c->m_Entry.m_nHP = 999999;
            c->m_nHP = 10;
        }
        chara.m_lpTarget = &target;
        common.assign(256, 0);
        stage.assign(256, 0);
        ctx.m_lpChara = &chara;
        ctx.m_lpTarget = &target;
        ctx.m_lpPlayer = &target;
        ctx.m_lpTime = &nTime;
        ctx.m_lpScrollSpeedX = &nScrollX;
        ctx.m_lpScrollSpeedY = &nScrollY;
        ctx.m_lpScore = &nScore;
        ctx.m_lpLives = &nLives;
        ctx.m_lpCommonVars = &common;
        ctx.m_lpStageVars = &stage;
        ctx.m_lpHpCheckPending = &bHpCheck;
        ctx.m_fnRandom = [] { return 12345; };
    }
};

// Fills to exactly CODE_MAX_BYTES with the piece repeated after the head, blanks at the end.
std::string Fill(const std::string& head, const std::string& piece, const std::string& tail = "")
{
    std::string s = head;
    while (s.size() + piece.size() + tail.size() <= CODE_MAX_BYTES) s += piece;
    s += tail;
    s.resize(CODE_MAX_BYTES, ' ');
    return s;
}

void Run(benchmark::State& state, const std::string& text)
{
    cBenchWorld w;
    int32_t nOk = 0;
    for (auto _ : state) {
        w.chara.m_nHP = 10;
        nOk += RunCode(text.c_str(), w.ctx);
        benchmark::DoNotOptimize(w.chara.m_nHP);
    }
    state.counters["ok"] = static_cast<double>(nOk) / static_cast<double>(state.iterations());
}

void BM_HpPlusTen(benchmark::State& state) { Run(state, "hp = hp + 10"); }

// 255 additions: the reduction rescans and shifts the token list after each operator.
void BM_LongSum(benchmark::State& state) { Run(state, Fill("C1 = 1", " + 1")); }
// 170 multiplications before 170 additions, one word each way.
void BM_LongMixed(benchmark::State& state) { Run(state, Fill("C1 = 1", " * 1 + 1")); }
// Assignments all the way: the rightmost of each pass is found last.
void BM_ManyAssignments(benchmark::State& state) { Run(state, Fill("", "C1 = 1 ")); }
// 64 nested groups, each rewritten into the text of its parent.
void BM_DeepGroups(benchmark::State& state)
{
    std::string inner = std::string(CODE_MAX_DEPTH, '(') + "1" + std::string(CODE_MAX_DEPTH, ')');
    Run(state, Fill("C1 = " + inner, " + " + inner));
}
// Groups 64 deep that are no calls: each "(" looks for its partner across the rest.
void BM_DeepNoCalls(benchmark::State& state)
{
    std::string nest;
    for (int i = 0; i < CODE_MAX_DEPTH; i++) nest += "x(";
    std::string close(CODE_MAX_DEPTH, ')');
    Run(state, Fill("C1 = " + nest, " 1", close));
}
// As many rand calls as fit, each with grouped arguments.
void BM_ManyRands(benchmark::State& state) { Run(state, Fill("C1 = 0", " + rand((1),(2))")); }
// Many short groups that each start a word.
void BM_ManyGroups(benchmark::State& state) { Run(state, Fill("C1 = 0", " + (1)")); }

BENCHMARK(BM_HpPlusTen)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_LongSum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongMixed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManyAssignments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeepGroups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeepNoCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManyRands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManyGroups)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
