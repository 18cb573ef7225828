// Fuzz target of the code-execution evaluator: any text run as a statement over a context of plain
// values. No crash, sanitizer report or endless work; afterwards every writable value within its
// range (unlimited lives still unlimited), the error flag set exactly when a box was shown, at most
// one box, nothing written after it, and gauges only after a statement that succeeded.
#include "base/log/log.h"
#include "base/platform.h"
#include "game/flow/code_eval.h"
#include "game/stage/chara/chara_base.h"
#include "model/flow/code_words.h"
#include "tests/support/code_world.h"
#include "tests/support/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using cWorld = cCodeWorld;

// Every value an assignment may touch, as one list to compare.
std::vector<int64_t> Snapshot(const cWorld& w)
{
    std::vector<int64_t> v;
    for (const cCharaBase* c : {&w.chara, &w.target, &w.player}) {
        for (int32_t n : c->m_vVars) v.push_back(n);
        const cEdChara& e = c->m_Entry;
        for (int64_t n : {int64_t{c->m_nHP}, int64_t{c->m_nSP}, int64_t{e.m_nHP}, int64_t{e.m_nSP},
                          int64_t{e.m_nCharaID}, int64_t{e.m_nZ}, int64_t{e.m_nMark}, int64_t{e.m_nSightRange},
                          int64_t{e.m_nBodyPower}, int64_t{e.m_nBodyImpact}, int64_t{e.m_nDefence},
                          int64_t{e.m_nImpactResist}, int64_t{e.m_nStopEase}, int64_t{e.m_nScore}})
            v.push_back(n);
    }
    for (int32_t n : w.common) v.push_back(n);
    for (int32_t n : w.stage) v.push_back(n);
    for (int32_t n : {w.nTime, w.nScrollX, w.nScrollY, w.nScore, w.nLives, w.bHpCheck}) v.push_back(n);
    return v;
}

bool In(int64_t n, int64_t lo, int64_t hi) { return n >= lo && n <= hi; }

void CheckRanges(const cWorld& w, bool bUnlimited)
{
    for (const cCharaBase* c : {&w.chara, &w.target, &w.player}) {
        for (size_t i = 1; i < c->m_vVars.size(); i++) Check(In(c->m_vVars[i], CODE_VALUE_MIN, CODE_VALUE_MAX));
        const cEdChara& e = c->m_Entry;
        Check(In(e.m_nHP, 1, 999999) && In(e.m_nSP, 1, 999999));
        Check(In(c->m_nHP, 0, e.m_nHP) && In(c->m_nSP, 0, e.m_nSP));
        Check(In(e.m_nCharaID, 0, 99) && In(e.m_nZ, 0, 7) && In(e.m_nMark, 0, 119) && In(e.m_nSightRange, 0, 40));
        Check(In(e.m_nBodyPower, CODE_VALUE_MIN, CODE_VALUE_MAX) && In(e.m_nBodyImpact, -20, 20));
        Check(In(e.m_nDefence, 0, 999999) && In(e.m_nImpactResist, 0, 20) && In(e.m_nStopEase, 0, 200));
        Check(In(e.m_nScore, CODE_VALUE_MIN, CODE_VALUE_MAX));
    }
    for (int32_t n : w.common) Check(In(n, CODE_VALUE_MIN, CODE_VALUE_MAX));
    for (int32_t n : w.stage) Check(In(n, CODE_VALUE_MIN, CODE_VALUE_MAX));
    Check(In(w.nTime, 0, 999) && In(w.nScrollX, -480, 480) && In(w.nScrollY, -480, 480) && In(w.nScore, 0, 999999));
    Check(bUnlimited ? w.nLives == CODE_UNLIMITED_LIVES : In(w.nLives, 0, 99));
}

cWorld* g_lpWorld = nullptr;
int g_nBoxes = 0;
std::vector<int64_t> g_AtBox;

int RecordBox(void*, const char*, const char*, unsigned)
{
    if (g_nBoxes++ == 0) g_AtBox = Snapshot(*g_lpWorld);
    return BOX_ANSWER_OK;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte chooses the lives (bit 0: unlimited); the rest is the statement.
    const bool bUnlimited = size > 0 && (data[0] & 1);
    const std::string text = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();

    cWorld w;
    if (bUnlimited) w.nLives = CODE_UNLIMITED_LIVES;

    g_Platform.pfnMessageBox = RecordBox;
    InitErrorLog(1, "fuzz_flow_code_error_log.txt");  // debug boxes show too; nothing writes the log
    g_lpWorld = &w;
    g_nBoxes = 0;
    g_AtBox.clear();

    const int32_t nResult = RunCode(text.c_str(), w.ctx);

    Check(nResult == (w.ctx.m_bError ? 0 : 1));
    Check(g_nBoxes <= 1);
    Check((g_nBoxes == 1) == (w.ctx.m_bError != 0));
    if (g_nBoxes == 1) Check(Snapshot(w) == g_AtBox);
    if (!nResult)
        Check(w.chara.m_HPGauge.nFrames == 0 && w.chara.m_SPGauge.nFrames == 0);
    CheckRanges(w, bUnlimited);
    return 0;
}
