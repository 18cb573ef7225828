/*
 * Holds the word tables of the code statements and the helpers that split, look up, read and
 * compute. cCodeWordReader::Next cuts a flat statement into pieces that point into the caller's
 * text, so that text must outlive them. The Find functions turn a word into its row number, and
 * the same number indexes the field, system value and precedence tables. The word tables, the
 * value tables and the enums must therefore keep one common order.
 */
#include "model/flow/code_words.h"

#include "base/log/msgbox.h"

#include <cstring>

// Row i describes word i of g_CodeFieldWords: a field added or moved here has to be added or moved
// there and in the CODE_FIELD enum too.
const CODEFIELD g_CodeFields[CODE_FIELD_COUNT] = {
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},  // v1
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},  // v8
    {CODE_WIDTH_32, 0, 0},                            // hp: 0..maximum HP
    {CODE_WIDTH_32, 0, 0},                            // sp: 0..maximum SP
    {CODE_WIDTH_32, 1, 999999},                       // mhp
    {CODE_WIDTH_32, 1, 999999},                       // msp
    {CODE_WIDTH_8, 0, 99},                            // cid
    {CODE_WIDTH_8, 0, 7},                             // z
    {CODE_WIDTH_16, 0, 119},                          // mark
    {CODE_WIDTH_8, 0, 40},                            // sight
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},  // power
    {CODE_WIDTH_8, -20, 20},                          // imp
    {CODE_WIDTH_32, 0, 999999},                       // def
    {CODE_WIDTH_8, 0, 20},                            // impd
    {CODE_WIDTH_16, 0, 200},                          // stop
    {CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},  // getsc
};

const CODEFIELD g_CodeSystemValues[CODE_SYSTEM_COUNT] = {
    {CODE_WIDTH_32, 0, 999},      // time
    {CODE_WIDTH_32, -480, 480},   // scrlx
    {CODE_WIDTH_32, -480, 480},   // scrly
    {CODE_WIDTH_32, 0, 999999},   // score
    {CODE_WIDTH_32, 0, 99},       // life
};

// * / % first, then + -, then =.
const int32_t g_CodeOpLevel[CODE_OP_COUNT] = {2, 1, 1, 0, 0, 0};

const char* const g_CodeFunctionWords[2] = {"rand", ""};
const char* const g_CodeOperatorWords[CODE_OP_COUNT + 1] = {"=", "+", "-", "*", "/", "%", ""};
const char* const g_CodeObjectWords[CODE_OBJECT_COUNT + 1] = {"my", "tg", "pl", "sys", ""};
const char* const g_CodeVarKindWords[CODE_VAR_KIND_COUNT + 1] = {"C", "S", ""};
const char* const g_CodeFieldWords[CODE_FIELD_COUNT + 1] = {
    "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "hp", "sp", "mhp", "msp", "cid", "z", "mark",
    "sight", "power", "imp", "def", "impd", "stop", "getsc", ""};
const char* const g_CodeSystemWords[CODE_SYSTEM_COUNT + 1] = {"time", "scrlx", "scrly", "score", "life", ""};

namespace {

bool Equals(const char* lpWord, size_t nLen, const char* lpName)
{
    // The length is compared first, since lpWord has no terminator: memcmp then stays inside both
    // texts, and "mh" does not pass for "mhp".
    return std::strlen(lpName) == nLen && std::memcmp(lpWord, lpName, nLen) == 0;
}

// The row of a table ended by an empty string; -1 when the word is in none.
int32_t FindIn(const char* const* lpTable, const char* lpWord, size_t nLen)
{
    // The closing empty text is never compared, so a word of length 0 gives -1 and not the closing
    // row.
    for (int32_t i = 0; lpTable[i][0] != '\0'; i++)
        if (Equals(lpWord, nLen, lpTable[i])) return i;
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t FindCodeObject(const char* lpWord, size_t nLen) { return FindIn(g_CodeObjectWords, lpWord, nLen); }
int32_t FindCodeField(const char* lpWord, size_t nLen) { return FindIn(g_CodeFieldWords, lpWord, nLen); }
int32_t FindCodeSystemValue(const char* lpWord, size_t nLen) { return FindIn(g_CodeSystemWords, lpWord, nLen); }
int32_t FindCodeOperator(const char* lpWord, size_t nLen) { return FindIn(g_CodeOperatorWords, lpWord, nLen); }
bool IsCodeRand(const char* lpWord, size_t nLen) { return FindIn(g_CodeFunctionWords, lpWord, nLen) == 0; }

int32_t CodeVariableKind(const char* lpWord, size_t nLen)
{
    if (nLen == 0) return -1;
    // Only the first character counts: "C12" gives 0 and "S3" gives 1, but "Cat" gives 0 as well.
    for (int32_t i = 0; g_CodeVarKindWords[i][0] != '\0'; i++)
        if (lpWord[0] == g_CodeVarKindWords[i][0]) return i;
    return -1;
}

int32_t ReadCodeVariableIndex(const char* lpWord, size_t nLen)
{
    // The letter is skipped unchecked, so CodeVariableKind has to accept the word first. The index
    // is not held to the variable range here: "C12" gives 12, "C300" gives 300 and "C-5" gives -5.
    return nLen == 0 ? 0 : ReadCodeNumber(lpWord + 1, nLen - 1);
}

int32_t ReadCodeNumber(const char* lpWord, size_t nLen)
{
    size_t i = 0;
    bool bNegative = false;
    if (i < nLen && (lpWord[i] == '-' || lpWord[i] == '+')) {
        bNegative = lpWord[i] == '-';
        i++;
    }
    // Worked in 64 bits and held at the int32 limits once past them.
    int64_t n = 0;
    // The negative limit is 2147483648, one more than INT32_MAX, so that "-2147483648" is read
    // exactly. The cast comes before the minus because INT32_MIN has no positive counterpart in 32
    // bits.
    const int64_t nLimit = bNegative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    for (; i < nLen && IsDigit(lpWord[i]); i++) {
        n = n * 10 + (lpWord[i] - '0');
        // Holding the value after each digit keeps the next multiplication by 10 far inside 64
        // bits: "99999999999" ends at 2147483647.
        if (n > nLimit) n = nLimit;
    }
    return static_cast<int32_t>(bNegative ? -n : n);
}

bool IsCodeNumberWord(const char* lpWord, size_t nLen)
{
    size_t i = nLen > 0 && (lpWord[0] == '-' || lpWord[0] == '+') ? 1 : 0;
    // True for an empty word and for a sign standing alone, so the operators "+" and "-" are not
    // taken for numbers.
    if (i == nLen) return false;
    for (; i < nLen; i++)
        if (!IsDigit(lpWord[i])) return false;
    return true;
}

int32_t ClampCodeValue(int32_t nValue, int32_t nMin, int32_t nMax)
{
    if (nValue < nMin) return nMin;
    if (nMax < nMin) return nMin;
    return nValue < nMax ? nValue : nMax;
}

bool ApplyCodeArithmetic(int32_t nOp, int32_t a, int32_t b, int32_t& nResult)
{
    // Worked on unsigned values: they wrap by definition where signed overflow is undefined.
    const uint32_t ua = static_cast<uint32_t>(a);
    const uint32_t ub = static_cast<uint32_t>(b);
    switch (nOp) {
    case CODE_OP_ADD: nResult = static_cast<int32_t>(ua + ub); return true;
    case CODE_OP_SUB: nResult = static_cast<int32_t>(ua - ub); return true;
    case CODE_OP_MUL: nResult = static_cast<int32_t>(ua * ub); return true;
    case CODE_OP_DIV:
    case CODE_OP_MOD:
        if (b == 0) return false;
        if (b == -1) {  // INT32_MIN / -1 would trap
            // Negated as unsigned, 5 becomes -5 and INT32_MIN stays INT32_MIN.
            nResult = nOp == CODE_OP_DIV ? static_cast<int32_t>(0u - ua) : 0;
            return true;
        }
        nResult = nOp == CODE_OP_DIV ? a / b : a % b;
        return true;
    // CODE_OP_SET comes here, as does any unknown operator number: the result is the right value.
    default: nResult = b; return true;
    }
}

int32_t CodeRandBetween(int32_t a, int32_t b, int32_t nDraw)
{
    const int64_t nLow = a < b ? a : b;
    const int64_t nHigh = a < b ? b : a;
    // A negative draw counts as 0, because its remainder would be negative and fall below the
    // smaller bound.
    const int64_t r = nDraw < 0 ? 0 : nDraw;
    // Both bounds can come up, hence the + 1. For bounds 5 and 2 and a draw of 7 the span is 4, 7
    // % 4 is 3 and the result is 5.
    return static_cast<int32_t>(nLow + r % (nHigh - nLow + 1));
}

// Scans on from m_nPos, which is kept between calls. "my.v1 + 3" gives the object "my", the words
// "v1", "+" and "3", then the end piece.
CODEPIECE cCodeWordReader::Next()
{
    size_t nStart = m_nPos;
    bool bInWord = false;
    for (;;) {
        const char c = m_lpText[m_nPos];
        // The position stays on the terminator, so a last word is followed by the end piece, and
        // further calls repeat the end piece.
        if (c == '\0') {
            if (bInWord) return {CODE_PIECE_WORD, m_lpText + nStart, m_nPos - nStart};
            return {CODE_PIECE_END, m_lpText + m_nPos, 0};
        }
        m_nPos++;
        if (c == ' ') {
            // m_nPos has already passed the blank; the - 1 leaves it out of the word. Blanks
            // before a word are skipped.
            if (bInWord) return {CODE_PIECE_WORD, m_lpText + nStart, m_nPos - 1 - nStart};
            continue;
        }
        if (c == '.') {
            // A "." with no word before it, as in ".v1", gives an object piece of length 0 that
            // points at the dot.
            if (!bInWord) nStart = m_nPos - 1;
            return {CODE_PIECE_OBJECT, m_lpText + nStart, bInWord ? m_nPos - 1 - nStart : 0};
        }
        if (!bInWord) {
            nStart = m_nPos - 1;
            bInWord = true;
        }
    }
}

int32_t CodeNestingDepth(const char* lpText)
{
    int32_t nDepth = 0, nMost = 0;
    for (const char* p = lpText; *p; p++) {
        // The depth goes up on every "(", even when it sets no new maximum. "((a)(b))" runs 1, 2,
        // 1, 2, 1, 0 and gives 2.
        if (*p == '(' && ++nDepth > nMost) nMost = nDepth;
        else if (*p == ')' && nDepth > 0) nDepth--;
    }
    return nMost;
}

bool CodeWithinLimits(const char* lpText)
{
    // Both limits are inclusive: 1024 bytes and 64 levels still pass. The length is counted in
    // bytes, not characters, and a statement that breaks both limits shows only this box.
    if (std::strlen(lpText) > CODE_MAX_BYTES) {
        ErrorBoxF("コードが長すぎます！（%d バイトまで）", static_cast<int>(CODE_MAX_BYTES));
        return false;
    }
    if (CodeNestingDepth(lpText) > CODE_MAX_DEPTH) {
        ErrorBoxF("コードの括弧が深すぎます！（%d 重まで）", static_cast<int>(CODE_MAX_DEPTH));
        return false;
    }
    return true;
}

size_t FindCodePartner(const std::string& s, size_t nOpen)
{
    // The "(" at nOpen is counted here, as the scan starts behind it. In "(a(b)c)" with nOpen 0
    // the depth is 2 at index 2, 1 at index 4 and 0 at index 6, which is returned.
    int32_t nDepth = 1;
    for (size_t i = nOpen + 1; i < s.size(); i++) {
        if (s[i] == '(') nDepth++;
        else if (s[i] == ')' && --nDepth == 0) return i;
    }
    return CODE_NO_PARTNER;
}
