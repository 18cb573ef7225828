// The status conditions of a flow (condition kinds 4, 5 and 6) for the character that owns it:
// 1 when the condition holds. Comparison codes: 0 である, 1 でない, 2 以上, 3 以下, 4 より上,
// 5 より下; any other code never holds.
#pragma once
#include "model/flow/condition.h"

#include <cstdint>

class cCharaBase;

// ステータス条件: a status (of the character, its target or the system) or a common or stage
// variable compared with the operand. False without the target, for unlimited lives, and for an
// operand that cannot be read (a target's status without a target, a stage character's sight).
// Narrow statuses compare in their own width; with ％で指定 the operand is a percentage of the
// maximum for HP and SP, of 0 for the rest (and for variables).
int32_t TestStatusCondition(const cEdCondition& cond, cCharaBase* lpChara);
// ステータス条件2: a state byte of the entry (透明, 向き固定, 飛行, 無敵, 巨大化, オートスクロールと
// シンクロ; state 0 and others never hold) or the stage's horizontal or vertical scroll mode,
// compared with the value.
int32_t TestStatusCondition2(cCharaBase* lpChara, const cEdCondition& cond);
// ステータス条件3: faces left, faces right, stands on a block, is on the screen; then negated
// when the sense byte is 1 (でないなら). An unknown state counts as false before the negation.
int32_t TestStatusCondition3(cCharaBase* lpChara, const cEdCondition& cond);
