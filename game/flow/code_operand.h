// One token of a code-execution statement: a number, a variable, a character field, a system
// value or an operator, with what an assignment to it needs (where it writes, in which width,
// clamped to which range).
#pragma once
#include "model/flow/code_words.h"

#include <cstdint>

class cCharaBase;

enum {
    CODE_TOKEN_NUMBER = 0,
    CODE_TOKEN_VARIABLE = 1,
    CODE_TOKEN_FIELD = 2,
    CODE_TOKEN_SYSTEM = 3,
    CODE_TOKEN_OPERATOR = 4,
};

class cCodeOperand {
public:
    int32_t m_nKind = CODE_TOKEN_NUMBER;
    int32_t m_nValue = 0;            // the number, or the field's value when the token was read
    void* m_lpTarget = nullptr;      // the field an assignment writes (none for numbers, operators)
    int32_t m_nWidth = CODE_WIDTH_32;
    int32_t m_nMin = CODE_VALUE_MIN; // clamp of an assignment
    int32_t m_nMax = CODE_VALUE_MAX;
    int32_t m_nField = 0;            // character field (fields) or operator index (operators)
    int32_t m_nSystem = 0;           // system value index (system values)
    cCharaBase* m_lpObject = nullptr;// the character the field belongs to (fields)
};
