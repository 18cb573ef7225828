// The status conditions of a flow (condition kinds 4, 5 and 6): non-zero when the condition holds.
#pragma once
#include "model/flow/condition.h"

#include <cstdint>

class cCharaBase;

int32_t TestStatusCondition(const cEdCondition& cond, cCharaBase* lpChara);
int32_t TestStatusCondition2(cCharaBase* lpChara, const cEdCondition& cond);
int32_t TestStatusCondition3(cCharaBase* lpChara, const cEdCondition& cond);
