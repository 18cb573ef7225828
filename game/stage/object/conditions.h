// The condition lists that gate flows and the appearance of blocks, characters and items. A list
// combines its conditions by its owner's mode (0 "全ての条件が真なら成立", 1 "1つ以上の条件が真なら
// 成立", any other mode never holds); with the owner's check-once byte ("一度条件が成立すると、
// 以後無条件で成立") a list that held once holds from then on. The owner keeps that mark: the flow
// instance, the block entry, the character or item object. An owner without conditions always
// passes and keeps no mark.
#pragma once
#include "model/flow/condition.h"

#include <cstdint>

class cCharaBase;
class cEdBlock;
class cFlowInstance;
class cItem;

// One condition for a character: variables (common, stage, the character's own) compared with the
// value by the compare code, the status conditions of the flow interpreter, the distance to player
// 1; 1 when it holds. Unknown kinds, and the character's own kinds without a character, give 0.
int32_t TestCondition(const cEdCondition& cond, cCharaBase* lpChara);
// Mode 0: 1 when every condition holds (the first false one ends the test; an empty list holds).
// Mode 1: 1 at the first condition that holds (an empty list does not). Other modes: 0.
int32_t TestConditionList(const cEdCondList& list, int32_t nMode, cCharaBase* lpChara);

// The gate of a flow for the triggers: 1 without a test when the flow has no conditions or holds
// for good; otherwise the flow's list for the character, marking the instance when it holds.
int32_t TestFlowConditions(cFlowInstance& flow, cCharaBase* lpChara);
// A block entry's appearance, tested for player 1.
int32_t TestBlockConditions(const cEdBlock& block);
// A character's appearance, tested for the character itself.
int32_t TestCharaConditions(cCharaBase& chara);
// An item's appearance, tested for player 1.
int32_t TestItemConditions(cItem& item);
