#include "game/flow/status_conditions.h"

// The flow interpreter fills these in; until then no status condition holds.
int32_t TestStatusCondition(const cEdCondition& cond, cCharaBase* lpChara) { return 0; }
int32_t TestStatusCondition2(cCharaBase* lpChara, const cEdCondition& cond) { return 0; }
int32_t TestStatusCondition3(cCharaBase* lpChara, const cEdCondition& cond) { return 0; }
