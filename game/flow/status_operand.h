// The operand of a status condition or a status operation: the value it compares with or applies.
#pragma once
#include "model/flow/command.h"
#include "model/flow/condition.h"
#include "model/flow/vocabulary.h"

#include <cstdint>

class cCharaBase;

// The left side of a status condition or a status operation: a status or a variable. The right
// side is an operand of the kinds OPERAND_CONST to OPERAND_VAR (vocabulary.h).
enum {
    LEFT_STATUS = 0,
    LEFT_VARIABLE = 1,
};

struct STATUSOPERAND {
    int32_t nKind;
    int32_t nConst;
    int32_t nRandA;     // the two random bounds, either order
    int32_t nRandB;
    int32_t nSubject;   // STATUS_SELF, STATUS_TARGET, STATUS_SYSTEM
    int32_t nItem;
    int32_t nVarKind;   // 0 common, 1 stage
    int32_t nVar;       // variable index, also the character-variable number of item 0
};

// The right side of a status condition, and of a status operation's parameters.
STATUSOPERAND ConditionOperand(const cEdCondition& cond);
STATUSOPERAND CommandOperand(const cEdCommand& cmd);

// A number drawn from the stage's random generator between the two bounds, inclusive.
int32_t RandomBetween(int32_t a, int32_t b);

// The operand's value for the character (the owner of the flow). A random operand draws once on
// every call. False when there is none: a target's status without a target, or the sight range
// of a stage character. Statuses outside their table, and missing variables, read 0.
bool StatusOperandValue(const STATUSOPERAND& op, cCharaBase* lpChara, int32_t& nValue);

// The integer parameter i of a command, 0 when the command has fewer.
int32_t CommandParam(const cEdCommand& cmd, int32_t i);
