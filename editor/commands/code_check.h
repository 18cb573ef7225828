// The check of a "コードの実行" statement before the command stores it: the statement is read
// exactly as the Game reads it (model/flow/code_words.h) and evaluated once without game state.
// The first error it meets shows its box ("エラー") and ends the check: one box at most, as the
// Game shows one; nothing is written anywhere. Values read from variables, character fields,
// system values or rand are unknown while checking: a division by such a value passes (the Game
// reports it if it happens). A value the Game cannot give otherwise is known: the numbers written
// in the text, a rand whose span holds one value, an assignment that its operand fixes (one at or
// below the least of the range, "hp = 0"), an operation that one known operand fixes (a product
// with 0); a division by a known 0 is refused, as the Game always refuses it.
#pragma once
#include "model/flow/code_words.h"

#include <cstdint>

enum {
    CHECK_TOKEN_CONSTANT = 0,
    CHECK_TOKEN_VARIABLE = 1,     // a word starting with "C" or "S"
    CHECK_TOKEN_ATTRIBUTE = 2,    // a character field
    CHECK_TOKEN_STAGE_VALUE = 3,  // a system value
    CHECK_TOKEN_OPERATOR = 4,
};

// One token of a flat statement.
class CodeToken {
public:
    int32_t m_nKind = CHECK_TOKEN_CONSTANT;
    int32_t m_nValue = 0;           // the placeholder 0 while unknown
    bool m_bKnown = true;           // the value follows from the numbers of the text alone
    int32_t m_nMin = CODE_VALUE_MIN;  // the range "=" clamps the assigned value to
    int32_t m_nMax = CODE_VALUE_MAX;
    bool m_bRangeKnown = true;      // false for hp and sp, whose maximum is the character's (an
                                    // assignment then knows only a value at or below the least)
    int32_t m_nAttribute = 0;       // row of CodeAttributes (attributes)
    int32_t m_nStageValue = 0;      // row of CodeStageValues (stage values)
    int32_t m_nObject = CODE_OBJECT_MY;  // row of CodeObjectPrefixes
    int32_t m_nOperator = 0;        // row of CodeOperators (operators)
};

// Cleared by CheckCode, set by every error either pass reports.
extern int s_bCodeError;

// The keyword tables, each ended by an empty string.
extern const char* const (&CodeFunctionNames)[2];
extern const char* const (&CodeOperators)[CODE_OP_COUNT + 1];
extern const char* const (&CodeObjectPrefixes)[CODE_OBJECT_COUNT + 1];
extern const char* const (&CodeVarKinds)[CODE_VAR_KIND_COUNT + 1];
extern const char* const (&CodeAttributes)[CODE_FIELD_COUNT + 1];
extern const char* const (&CodeStageValues)[CODE_SYSTEM_COUNT + 1];

// True when the statement showed no box: it runs in the Game as written (a division by an
// unknown value aside).
bool CheckCode(const char* lpText);
// The value of a statement once its groups and calls are replaced by their values; 0 after an
// error of this pass.
int32_t EvalCodeBrackets(const char* lpText);
// The value of a statement without parentheses; 0 after an error.
int32_t EvalCodeTokens(const char* lpText);
