// The words of the code-execution statements: objects, character fields with their widths and
// clamping ranges, system values, operators with their precedence, and the one function. All
// words are case-sensitive; a lookup takes the word as a pointer and a length (no terminator).
#pragma once
#include <cstddef>
#include <cstdint>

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

// A character field or a system value: its name, width and the range an assignment is clamped
// to (hp and sp take their maximum from the character when they are read).
struct CODEFIELD {
    const char* lpName;
    int32_t nWidth;
    int32_t nMin;
    int32_t nMax;
};

extern const CODEFIELD g_CodeFields[CODE_FIELD_COUNT];
extern const CODEFIELD g_CodeSystemValues[CODE_SYSTEM_COUNT];
extern const int32_t g_CodeOpLevel[CODE_OP_COUNT];

// The index in its table, -1 when the word is none of them.
int32_t FindCodeObject(const char* lpWord, size_t nLen);
int32_t FindCodeField(const char* lpWord, size_t nLen);
int32_t FindCodeSystemValue(const char* lpWord, size_t nLen);
int32_t FindCodeOperator(const char* lpWord, size_t nLen);
// The one function of the statements.
bool IsCodeRand(const char* lpWord, size_t nLen);

// The word's leading decimal number (an optional sign, then digits; 0 when there is none), held
// to the int32 range however many digits follow.
int32_t ReadCodeNumber(const char* lpWord, size_t nLen);
