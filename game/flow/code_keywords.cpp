/*
 * Turns the words of a statement into table indexes and numbers. Each Find function searches its
 * table from the front and returns the position of the matching row, which doubles as the enum
 * value of that word, so the tables and the enums in the header must keep the same order. Words
 * arrive as pointer and length, and all lookups share one exact comparison.
 */
#include "game/flow/code_keywords.h"

#include <cstring>

// Rows follow the CODE_FIELD_ enum: "hp" sits in row 8, which is CODE_FIELD_HP. A row inserted
// without its enum entry shifts every field after it.
const CODEFIELD g_CodeFields[CODE_FIELD_COUNT] = {
    {"v1", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"v2", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"v3", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"v4", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"v5", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"v6", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"v7", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"v8", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"hp", CODE_WIDTH_32, 0, 0},  // 0..maximum HP
    {"sp", CODE_WIDTH_32, 0, 0},  // 0..maximum SP
    {"mhp", CODE_WIDTH_32, 1, 999999},
    {"msp", CODE_WIDTH_32, 1, 999999},
    {"cid", CODE_WIDTH_8, 0, 99},
    {"z", CODE_WIDTH_8, 0, 7},
    {"mark", CODE_WIDTH_16, 0, 119},
    {"sight", CODE_WIDTH_8, 0, 40},
    {"power", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
    {"imp", CODE_WIDTH_8, -20, 20},
    {"def", CODE_WIDTH_32, 0, 999999},
    {"impd", CODE_WIDTH_8, 0, 20},
    {"stop", CODE_WIDTH_16, 0, 200},
    {"getsc", CODE_WIDTH_32, CODE_VALUE_MIN, CODE_VALUE_MAX},
};

const CODEFIELD g_CodeSystemValues[CODE_SYSTEM_COUNT] = {
    {"time", CODE_WIDTH_32, 0, 999},
    {"scrlx", CODE_WIDTH_32, -480, 480},
    {"scrly", CODE_WIDTH_32, -480, 480},
    {"score", CODE_WIDTH_32, 0, 999999},
    {"life", CODE_WIDTH_32, 0, 99},
};

// * / % first, then + -, then =.
const int32_t g_CodeOpLevel[CODE_OP_COUNT] = {2, 1, 1, 0, 0, 0};

namespace {

const char* const kObjects[CODE_OBJECT_COUNT] = {"my", "tg", "pl", "sys"};
// Same order as CODE_OP_ and g_CodeOpLevel: "*" is index 3, whose level is 0.
const char* const kOperators[CODE_OP_COUNT] = {"=", "+", "-", "*", "/", "%"};

// Lengths are compared first, so "v10" does not match "v1", memcmp stays inside both words, and an
// empty word matches no table name.
bool Equals(const char* lpWord, size_t nLen, const char* lpName)
{
    return std::strlen(lpName) == nLen && std::memcmp(lpWord, lpName, nLen) == 0;
}

}  // namespace

int32_t FindCodeObject(const char* lpWord, size_t nLen)
{
    for (int32_t i = 0; i < CODE_OBJECT_COUNT; i++)
        if (Equals(lpWord, nLen, kObjects[i])) return i;
    return -1;
}

int32_t FindCodeField(const char* lpWord, size_t nLen)
{
    for (int32_t i = 0; i < CODE_FIELD_COUNT; i++)
        if (Equals(lpWord, nLen, g_CodeFields[i].lpName)) return i;
    return -1;
}

int32_t FindCodeSystemValue(const char* lpWord, size_t nLen)
{
    for (int32_t i = 0; i < CODE_SYSTEM_COUNT; i++)
        if (Equals(lpWord, nLen, g_CodeSystemValues[i].lpName)) return i;
    return -1;
}

int32_t FindCodeOperator(const char* lpWord, size_t nLen)
{
    for (int32_t i = 0; i < CODE_OP_COUNT; i++)
        if (Equals(lpWord, nLen, kOperators[i])) return i;
    return -1;
}

bool IsCodeRand(const char* lpWord, size_t nLen) { return Equals(lpWord, nLen, "rand"); }

// Reading stops at the first character that is not a digit: "12ab" gives 12, a lone "-" gives 0.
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
    // The negative side reaches one further, so "-2147483648" is read exactly.
    const int64_t nLimit = bNegative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    for (; i < nLen && lpWord[i] >= '0' && lpWord[i] <= '9'; i++) {
        n = n * 10 + (lpWord[i] - '0');
        // Holding after every digit keeps the next n * 10 + 9 far inside 64 bits, however long the
        // word.
        if (n > nLimit) n = nLimit;
    }
    // Negated while still 64 bits wide, since 2147483648 has no positive int32 form.
    return static_cast<int32_t>(bNegative ? -n : n);
}
