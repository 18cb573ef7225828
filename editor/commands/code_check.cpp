#include "editor/commands/code_check.h"

#include "base/log/msgbox.h"

#include <cstdio>
#include <string>
#include <vector>

int s_bCodeError = 0;

const char* const (&CodeFunctionNames)[2] = g_CodeFunctionWords;
const char* const (&CodeOperators)[CODE_OP_COUNT + 1] = g_CodeOperatorWords;
const char* const (&CodeObjectPrefixes)[CODE_OBJECT_COUNT + 1] = g_CodeObjectWords;
const char* const (&CodeVarKinds)[CODE_VAR_KIND_COUNT + 1] = g_CodeVarKindWords;
const char* const (&CodeAttributes)[CODE_FIELD_COUNT + 1] = g_CodeFieldWords;
const char* const (&CodeStageValues)[CODE_SYSTEM_COUNT + 1] = g_CodeSystemWords;

namespace {

// Refusals of statements the Game cannot run as written.
const char kUnknownVariable[] = "変数 \"%s\" はありません！（C0～C255、S0～S255 が使えます）";
const char kFieldOfSystem[] = "オブジェクト \"sys.\" にステータス \"%s\" はありません！";
const char kMissingOperand[] = "演算子 \"%s\" の前後に値がありません！(%s)";
const char kNotAssignable[] = "\"=\" の左に代入できる変数やステータスがありません！(%s)";

// A value worked out while checking: unknown when it depends on the game state. A failed one
// stands for no value at all: its box is shown and the check ends there, so that nothing worked
// out from its placeholder 0 shows a second box.
struct CHECKVALUE {
    int32_t nValue;
    bool bKnown;
    bool bFailed;
};
const CHECKVALUE kFailed = {0, true, true};

// An unknown value written back into the text: a word of its own that no typed word equals.
const char kUnknownMark = '\x01';

// A text as the boxes show it: unknown values read "?".
std::string Shown(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c == kUnknownMark) c = '?';
    return r;
}

void Report(const char* lpFormat, const std::string& arg)
{
    ErrorBoxF(lpFormat, Shown(arg).c_str());
    s_bCodeError = 1;
}

void Report2(const char* lpFormat, const std::string& a, const std::string& b)
{
    ErrorBoxF(lpFormat, Shown(a).c_str(), Shown(b).c_str());
    s_bCodeError = 1;
}

// s with [nFrom, nTo] replaced by the value: in decimal, or the unknown mark.
void ReplaceByValue(std::string& s, size_t nFrom, size_t nTo, CHECKVALUE v)
{
    char szValue[16];
    if (v.bKnown) std::snprintf(szValue, sizeof(szValue), "%d", static_cast<int>(v.nValue));
    else {
        szValue[0] = kUnknownMark;
        szValue[1] = '\0';
    }
    s.replace(nFrom, nTo - nFrom + 1, szValue);
}

// One finished word as a token; false after its box.
bool MakeToken(const char* lpWord, size_t nLen, int32_t nObject, CodeToken& t)
{
    const std::string word(lpWord, nLen);
    t.m_nObject = nObject;
    const int32_t nOp = FindCodeOperator(lpWord, nLen);
    if (nOp >= 0) {
        t.m_nKind = CHECK_TOKEN_OPERATOR;
        t.m_nOperator = nOp;
        return true;
    }
    if (CodeVariableKind(lpWord, nLen) >= 0) {
        const int32_t n = ReadCodeVariableIndex(lpWord, nLen);
        if (n < 0 || n >= CODE_VARIABLES) {
            Report(kUnknownVariable, word);
            return false;
        }
        t.m_nKind = CHECK_TOKEN_VARIABLE;
        t.m_bKnown = false;
        return true;
    }
    const int32_t nField = FindCodeField(lpWord, nLen);
    if (nField >= 0) {
        if (nObject == CODE_OBJECT_SYS) {
            Report(kFieldOfSystem, word);
            return false;
        }
        t.m_nKind = CHECK_TOKEN_ATTRIBUTE;
        t.m_bKnown = false;
        t.m_nAttribute = nField;
        t.m_nMin = g_CodeFields[nField].nMin;
        t.m_nMax = g_CodeFields[nField].nMax;
        t.m_bRangeKnown = nField != CODE_FIELD_HP && nField != CODE_FIELD_SP;
        return true;
    }
    const int32_t nSystem = FindCodeSystemValue(lpWord, nLen);
    if (nSystem >= 0) {
        t.m_nKind = CHECK_TOKEN_STAGE_VALUE;
        t.m_bKnown = false;
        t.m_nStageValue = nSystem;
        t.m_nMin = g_CodeSystemValues[nSystem].nMin;
        t.m_nMax = g_CodeSystemValues[nSystem].nMax;
        return true;
    }
    if (nLen == 1 && lpWord[0] == kUnknownMark) {  // a group or call worked out before
        t.m_bKnown = false;
        return true;
    }
    if (!IsCodeNumberWord(lpWord, nLen)) {
        Report(CODE_TEXT_BAD_CONSTANT, word);
        return false;
    }
    t.m_nValue = ReadCodeNumber(lpWord, nLen);
    return true;
}

// "+", "-", "*", "/" or "%" with an unknown operand (and no zero divisor) whose result the known
// operand fixes all the same: a product with 0, a remainder by 1 or -1, and 0 divided (the Game
// then gives 0 or stops at this very division). True with that result.
bool FixedByKnownOperand(int32_t nOp, const CodeToken& left, const CodeToken& right, int32_t& nValue)
{
    const bool bLeftZero = left.m_bKnown && left.m_nValue == 0;
    const bool bRightZero = right.m_bKnown && right.m_nValue == 0;
    const bool bRightUnit = right.m_bKnown && (right.m_nValue == 1 || right.m_nValue == -1);
    const bool bFixed = (nOp == CODE_OP_MUL && (bLeftZero || bRightZero)) ||
                        (nOp == CODE_OP_MOD && bRightUnit) ||
                        ((nOp == CODE_OP_DIV || nOp == CODE_OP_MOD) && bLeftZero);
    if (bFixed) nValue = 0;
    return bFixed;
}

// One operator applied to its two neighbours; false after its box.
bool Apply(const std::string& flat, const CodeToken& left, int32_t nOp, const CodeToken& right, CHECKVALUE& result)
{
    if (nOp == CODE_OP_SET) {
        if (left.m_nKind == CHECK_TOKEN_CONSTANT) {
            Report(kNotAssignable, flat);
            return false;
        }
        // A value at or below the least of the range is stored as that least, whatever the
        // character's maximum: "hp = 0" is 0 in the Game.
        result.nValue = ClampCodeValue(right.m_nValue, left.m_nMin, left.m_nMax);
        result.bKnown = right.m_bKnown && (left.m_bRangeKnown || right.m_nValue <= left.m_nMin);
        return true;
    }
    // A divisor of 0 is refused whatever is divided; one of the game's passes (the Game reports it
    // if it happens).
    if (right.m_bKnown && !ApplyCodeArithmetic(nOp, left.m_nValue, right.m_nValue, result.nValue)) {
        Report(CODE_TEXT_ZERO_DIVISOR, flat);
        return false;
    }
    if (left.m_bKnown && right.m_bKnown) {
        result.bKnown = true;
        return true;
    }
    int32_t nFixed = 0;
    if (FixedByKnownOperand(nOp, left, right, nFixed)) result = {nFixed, true, false};
    else result = {0, false, false};
    return true;
}

CHECKVALUE Tokens(const std::string& flat)
{
    std::vector<CodeToken> tokens;
    int32_t nObject = CODE_OBJECT_MY;
    cCodeWordReader words(flat.c_str());
    for (CODEPIECE p = words.Next(); p.nKind != CODE_PIECE_END; p = words.Next()) {
        if (p.nKind == CODE_PIECE_OBJECT) {
            nObject = FindCodeObject(p.lpText, p.nLen);
            if (nObject < 0) {
                ErrorBoxF(CODE_TEXT_BAD_OBJECT, static_cast<int>(p.nLen), Shown(std::string(p.lpText, p.nLen)).c_str());
                s_bCodeError = 1;
                return kFailed;
            }
            continue;
        }
        CodeToken t;
        if (!MakeToken(p.lpText, p.nLen, nObject, t)) return kFailed;
        tokens.push_back(t);
        nObject = CODE_OBJECT_MY;
    }

    CHECKVALUE last = tokens.empty() ? CHECKVALUE{0, true, false}
                                     : CHECKVALUE{tokens.back().m_nValue, tokens.back().m_bKnown, false};
    for (int32_t nLevel = 0; nLevel < CODE_LEVELS; nLevel++) {
        for (;;) {
            size_t i = 0;
            while (i < tokens.size() &&
                   !(tokens[i].m_nKind == CHECK_TOKEN_OPERATOR && g_CodeOpLevel[tokens[i].m_nOperator] == nLevel))
                i++;
            if (i == tokens.size()) break;
            const int32_t nOp = tokens[i].m_nOperator;
            if (i == 0 || i + 1 == tokens.size() || tokens[i - 1].m_nKind == CHECK_TOKEN_OPERATOR ||
                tokens[i + 1].m_nKind == CHECK_TOKEN_OPERATOR) {
                Report2(kMissingOperand, g_CodeOperatorWords[nOp], flat);
                return kFailed;
            }
            CHECKVALUE result = {0, true, false};
            if (!Apply(flat, tokens[i - 1], nOp, tokens[i + 1], result)) return kFailed;
            CodeToken value;
            value.m_nValue = result.nValue;
            value.m_bKnown = result.bKnown;
            tokens[i - 1] = value;
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            last = result;
        }
    }
    return last;
}

CHECKVALUE Brackets(std::string s);

// rand's arguments from the character after its "(" at nOpen: the values of the non-empty ones;
// the position of the closing ")" in nClose, CODE_NO_PARTNER when the text ends first; bEmpty when an
// argument was empty (the Game counts it as a 0, so "rand(,5,0)" has three arguments there).
// bFailed, and no more arguments read, after the box of an argument.
std::vector<CHECKVALUE> RandArguments(const std::string& s, size_t nOpen, size_t& nClose, bool& bEmpty, bool& bFailed)
{
    std::vector<CHECKVALUE> args;
    std::string arg;
    int32_t nDepth = 0;
    nClose = CODE_NO_PARTNER;
    for (size_t i = nOpen + 1; i < s.size(); i++) {
        const char c = s[i];
        if (nDepth == 0 && (c == ',' || c == ')')) {
            if (!arg.empty()) {
                args.push_back(Brackets(arg));
                if (args.back().bFailed) {
                    bFailed = true;
                    break;
                }
            } else bEmpty = true;
            arg.clear();
            if (c == ')') {
                nClose = i;
                break;
            }
            continue;
        }
        if (c == '(') nDepth++;
        else if (c == ')') nDepth--;
        arg += c;
    }
    return args;
}

CHECKVALUE Brackets(std::string s)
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
        if (h != w && IsCodeRand(s.data() + w, h - w)) {
            size_t nClose = CODE_NO_PARTNER;
            bool bEmpty = false;
            bool bFailed = false;
            const std::vector<CHECKVALUE> args = RandArguments(s, h, nClose, bEmpty, bFailed);
            if (bFailed) return kFailed;
            if (nClose == CODE_NO_PARTNER) {
                Report(CODE_TEXT_CALL_NO_PARTNER, "rand");
                return kFailed;
            }
            if (args.size() != 2 || bEmpty) {
                Report(CODE_TEXT_BAD_ARGUMENTS, "rand");
                return kFailed;
            }
            // The draw is the game's, unless the span holds one value.
            const bool bOneValue = args[0].bKnown && args[1].bKnown && args[0].nValue == args[1].nValue;
            ReplaceByValue(s, w, nClose, bOneValue ? args[0] : CHECKVALUE{0, false, false});
            h = w;
            continue;
        }
        const size_t nClose = FindCodePartner(s, h);
        if (nClose == CODE_NO_PARTNER) {
            ErrorBoxF("%s", CODE_TEXT_NO_PARTNER);
            s_bCodeError = 1;
            return kFailed;
        }
        if (h != w) {
            h++;  // no function: the token pass reports the word
            continue;
        }
        const CHECKVALUE group = Brackets(s.substr(h + 1, nClose - h - 1));
        if (group.bFailed) return kFailed;
        ReplaceByValue(s, w, nClose, group);
        h = w;
    }
    return Tokens(s);
}

// A word typed with the unknown mark in it: the Game reads it as a number, the check cannot. The
// first such word shows its box and ends the check.
bool HasTypedMark(const char* lpText)
{
    const std::string s = lpText;
    size_t nStart = 0;
    while (nStart <= s.size()) {
        size_t nEnd = s.find(' ', nStart);
        if (nEnd == std::string::npos) nEnd = s.size();
        const std::string word = s.substr(nStart, nEnd - nStart);
        if (word.find(kUnknownMark) != std::string::npos) {
            Report(CODE_TEXT_BAD_CONSTANT, word);
            return true;
        }
        nStart = nEnd + 1;
    }
    return false;
}

}  // namespace

bool CheckCode(const char* lpText)
{
    s_bCodeError = 0;
    if (!lpText) lpText = "";
    if (!CodeWithinLimits(lpText)) {
        s_bCodeError = 1;
        return false;
    }
    if (HasTypedMark(lpText)) return false;
    Brackets(lpText);
    return s_bCodeError == 0;
}

int32_t EvalCodeBrackets(const char* lpText) { return Brackets(lpText ? lpText : "").nValue; }

int32_t EvalCodeTokens(const char* lpText) { return Tokens(lpText ? lpText : "").nValue; }
