// The words of the code-execution statements as both programs read them: the keyword tables
// (objects, character fields with their widths and clamping ranges, system values, variable
// letters, operators with their precedence, the one function), the splitting of a flat statement
// into words, the reading of numbers and variable indexes, the 32-bit operators, the span of
// rand, and the limits of length and nesting with their texts. The Game runs statements over
// these (game/flow/code_eval.h); the Editor checks them over the same (editor/commands/code_check.h).
// All words are case-sensitive; a lookup takes the word as a pointer and a length (no terminator).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

enum {
    CODE_OBJECT_MY = 0,   // the character running the statement ("my", may be left out)
    CODE_OBJECT_TG = 1,   // its target
    CODE_OBJECT_PL = 2,   // the first player
    CODE_OBJECT_SYS = 3,  // the system values
    CODE_OBJECT_COUNT = 4,
};

enum {
    CODE_FIELD_V1 = 0,  // v1..v8: indexes 0..7
    CODE_FIELD_HP = 8,
    CODE_FIELD_SP,
    CODE_FIELD_MHP,
    CODE_FIELD_MSP,
    CODE_FIELD_CID,
    CODE_FIELD_Z,
    CODE_FIELD_MARK,
    CODE_FIELD_SIGHT,
    CODE_FIELD_POWER,
    CODE_FIELD_IMP,
    CODE_FIELD_DEF,
    CODE_FIELD_IMPD,
    CODE_FIELD_STOP,
    CODE_FIELD_GETSC,
    CODE_FIELD_COUNT,
};

enum {
    CODE_SYSTEM_TIME = 0,
    CODE_SYSTEM_SCRLX,
    CODE_SYSTEM_SCRLY,
    CODE_SYSTEM_SCORE,
    CODE_SYSTEM_LIFE,
    CODE_SYSTEM_COUNT,
};

enum {
    CODE_OP_SET = 0,  // =
    CODE_OP_ADD,      // +
    CODE_OP_SUB,      // -
    CODE_OP_MUL,      // *
    CODE_OP_DIV,      // /
    CODE_OP_MOD,      // %
    CODE_OP_COUNT,
    CODE_LEVELS = 3,  // precedence levels, reduced from 0 to 2
};

enum {
    CODE_VAR_COMMON = 0,  // "C"
    CODE_VAR_STAGE = 1,   // "S"
    CODE_VAR_KIND_COUNT = 2,
    CODE_VARIABLES = 256,  // each kind holds indexes 0..255
};

// Field widths as a token stores them.
enum {
    CODE_WIDTH_8 = 0,
    CODE_WIDTH_16 = 2,
    CODE_WIDTH_32 = 4,
};

enum : int32_t {
    CODE_VALUE_MIN = -999999,  // range of numbers and variables
    CODE_VALUE_MAX = 999999,
    CODE_UNLIMITED_LIVES = 999999,
};

enum {
    CODE_MAX_BYTES = 1024,  // longest statement (the Editor stores 100 characters)
    CODE_MAX_DEPTH = 64,    // deepest nesting of parentheses
};

// The texts of the boxes both programs show for a statement (formats take the word, the
// function's name or the flat statement as an argument).
#define CODE_TEXT_NO_PARTNER "\")\"が見つかりません！"
#define CODE_TEXT_CALL_NO_PARTNER "関数 %s で\")\"が見つかりません！"
#define CODE_TEXT_BAD_ARGUMENTS "関数 %s の引数が不正です！"
#define CODE_TEXT_BAD_CONSTANT "定数 \"%s\" が認識できません！"
#define CODE_TEXT_BAD_OBJECT "オブジェクト \"%.*s.\" が認識できません！"
#define CODE_TEXT_ZERO_DIVISOR "0除算が行われました！(%s)"

// A character field or a system value: its width and the range an assignment is clamped to (hp
// and sp take their maximum from the character when they are read).
struct CODEFIELD {
    int32_t nWidth;
    int32_t nMin;
    int32_t nMax;
};

extern const CODEFIELD g_CodeFields[CODE_FIELD_COUNT];
extern const CODEFIELD g_CodeSystemValues[CODE_SYSTEM_COUNT];
extern const int32_t g_CodeOpLevel[CODE_OP_COUNT];

// The keyword tables, in index order, each ended by an empty string.
extern const char* const g_CodeFunctionWords[2];
extern const char* const g_CodeOperatorWords[CODE_OP_COUNT + 1];
extern const char* const g_CodeObjectWords[CODE_OBJECT_COUNT + 1];
extern const char* const g_CodeVarKindWords[CODE_VAR_KIND_COUNT + 1];
extern const char* const g_CodeFieldWords[CODE_FIELD_COUNT + 1];
extern const char* const g_CodeSystemWords[CODE_SYSTEM_COUNT + 1];

// The index in its table, -1 when the word is none of them.
int32_t FindCodeObject(const char* lpWord, size_t nLen);
int32_t FindCodeField(const char* lpWord, size_t nLen);
int32_t FindCodeSystemValue(const char* lpWord, size_t nLen);
int32_t FindCodeOperator(const char* lpWord, size_t nLen);
// The one function of the statements.
bool IsCodeRand(const char* lpWord, size_t nLen);
// A word whose first character is a variable letter names a variable (CODE_VAR_COMMON or
// CODE_VAR_STAGE); -1 for any other word.
int32_t CodeVariableKind(const char* lpWord, size_t nLen);
// The index of a variable word: the leading number after its letter (0 when no digits follow).
int32_t ReadCodeVariableIndex(const char* lpWord, size_t nLen);

// The word's leading decimal number (an optional sign, then digits; 0 when there is none), held
// to the int32 range however many digits follow.
int32_t ReadCodeNumber(const char* lpWord, size_t nLen);
// A word that is a number and nothing else: digits, the first of them optionally after "-" or "+".
bool IsCodeNumberWord(const char* lpWord, size_t nLen);

// Below the minimum: the minimum; else at most the maximum (a maximum below the minimum, from
// damaged data, counts as the minimum).
int32_t ClampCodeValue(int32_t nValue, int32_t nMin, int32_t nMax);
// "+", "-", "*", "/" or "%" of two values as 32-bit integers: sums, differences and products
// wrap, quotients truncate toward zero, remainders take the left value's sign, INT32_MIN / -1 is
// INT32_MIN and % -1 is 0. False, nResult untouched, for a right value of 0 under "/" or "%".
bool ApplyCodeArithmetic(int32_t nOp, int32_t a, int32_t b, int32_t& nResult);
// rand(a, b) for a draw nDraw >= 0: the smaller bound plus nDraw modulo the span, the span
// counted in 64 bits (the widest, -2147483648..2147483647, is 2^32).
int32_t CodeRandBetween(int32_t a, int32_t b, int32_t nDraw);

// The pieces of a flat statement, left to right: a word ends at a blank or at the end; the
// characters before a "." form an object piece (possibly empty) and the word starts again after it.
enum {
    CODE_PIECE_END = 0,
    CODE_PIECE_WORD,
    CODE_PIECE_OBJECT,
};
struct CODEPIECE {
    int32_t nKind;
    const char* lpText;
    size_t nLen;
};
class cCodeWordReader {
public:
    explicit cCodeWordReader(const char* lpText) : m_lpText(lpText) {}
    CODEPIECE Next();

private:
    const char* m_lpText;
    size_t m_nPos = 0;
};

// The ")" that closes the "(" at nOpen, counting nested pairs; CODE_NO_PARTNER when the text ends
// first.
const size_t CODE_NO_PARTNER = static_cast<size_t>(-1);
size_t FindCodePartner(const std::string& s, size_t nOpen);

// The deepest nesting of parentheses in the text (a ")" without partner closes nothing).
int32_t CodeNestingDepth(const char* lpText);
// False, after its box, for a statement longer than CODE_MAX_BYTES or nested deeper than
// CODE_MAX_DEPTH: neither program works on it.
bool CodeWithinLimits(const char* lpText);
