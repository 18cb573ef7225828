// Statements as a whole: the limits, the groups and calls worked out on the text, the gauges of a
// statement that succeeded.
#include "base/log/msgbox.h"
#include "game/flow/code_eval.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "model/flow/code_words.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// s with [nFrom, nTo] replaced by the value in decimal.
void ReplaceByValue(std::string& s, size_t nFrom, size_t nTo, int32_t nValue)
{
    char szValue[16];
    std::snprintf(szValue, sizeof(szValue), "%d", static_cast<int>(nValue));
    s.replace(nFrom, nTo - nFrom + 1, szValue);
}

int32_t ParseText(std::string s, cCodeContext& ctx);

// The arguments between nOpen and nClose, split at the commas outside nested parentheses and each
// evaluated; false after an error.
bool EvalArguments(const std::string& s, size_t nOpen, size_t nClose, cCodeContext& ctx, std::vector<int32_t>& values)
{
    int32_t nDepth = 0;
    size_t nStart = nOpen + 1;
    for (size_t i = nOpen + 1; i <= nClose; i++) {
        const char c = s[i];
        if (c == '(') nDepth++;
        else if (c == ')' && i != nClose) nDepth--;
        else if ((c == ',' && nDepth == 0) || i == nClose) {
            const int32_t v = ParseText(s.substr(nStart, i - nStart), ctx);
            if (ctx.m_bError) return false;
            values.push_back(v);
            nStart = i + 1;
        }
    }
    return true;
}

int32_t ParseText(std::string s, cCodeContext& ctx)
{
    size_t w = 0;  // start of the current word
    size_t h = 0;
    while (h < s.size()) {
        const char c = s[h];
        if (c == ' ') {
            w = ++h;
            continue;
        }
        if (c != '(') {
            h++;
            continue;
        }
        const size_t nClose = FindCodePartner(s, h);
        if (nClose == CODE_NO_PARTNER) {
            ErrorBoxF("%s", CODE_TEXT_NO_PARTNER);
            ctx.m_bError = 1;
            return 0;
        }
        if (h == w) {
            // A group that starts a word: its value takes its place.
            const int32_t v = ParseText(s.substr(h + 1, nClose - h - 1), ctx);
            if (ctx.m_bError) return 0;
            ReplaceByValue(s, w, nClose, v);
            h = w;
            continue;
        }
        if (!IsCodeRand(s.data() + w, h - w)) {
            h++;  // no function: the text stays as it is
            continue;
        }
        std::vector<int32_t> args;
        if (!EvalArguments(s, h, nClose, ctx, args)) return 0;
        if (args.size() != 2) {
            ErrorBoxF(CODE_TEXT_BAD_ARGUMENTS, "rand");
            ctx.m_bError = 1;
            return 0;
        }
        ReplaceByValue(s, w, nClose, CodeRandBetween(args[0], args[1], ctx.m_fnRandom ? ctx.m_fnRandom() : 0));
        h = w;
    }
    return EvalCode(s.c_str(), ctx);
}

}  // namespace

int32_t ParseCode(const char* lpText, cCodeContext& ctx) { return ParseText(lpText ? lpText : "", ctx); }

int32_t RunCode(const char* lpText, cCodeContext& ctx)
{
    ctx.m_bError = 0;
    if (!lpText) lpText = "";
    // Statements beyond the limits run nothing: their work would have no bound.
    if (!CodeWithinLimits(lpText)) {
        ctx.m_bError = 1;
        return 0;
    }
    cCharaBase* lpChara = ctx.m_lpChara;
    const int32_t nHP = lpChara ? lpChara->m_nHP : 0;
    const int32_t nSP = lpChara ? lpChara->m_nSP : 0;
    ParseCode(lpText, ctx);
    if (ctx.m_bError) return 0;
    if (lpChara) {
        if (lpChara->m_nHP != nHP) lpChara->StartHPGauge(ClampToInt32(static_cast<int64_t>(lpChara->m_nHP) - nHP));
        if (lpChara->m_nSP != nSP) lpChara->StartSPGauge(ClampToInt32(static_cast<int64_t>(lpChara->m_nSP) - nSP));
    }
    return 1;
}
