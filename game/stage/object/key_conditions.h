// What the flows read of a player's keys right now: the instantaneous key condition of the
// player's jump and the direction held when a flow starts. Both read the newest event of the
// input's key-event lists (direction numbers 0..9, buttons 0..8).
#pragma once
#include "game/play/player_input.h"
#include "model/flow/key_cond.h"

#include <cstdint>

// The nineteen key states of the condition against the keys now (states 0..9 the direction lists,
// 10..18 the button lists; a key "押" must be held, "離" must not): match mode 0 holds without a
// mismatch, 1 with at least one match, 2 with exactly one; any other mode always holds.
bool TestKeyCondNow(const cPlayerInput& input, const cEdKeyCond& keyCond);
// The first direction list 0..9 whose key is held now; 0 also when none is (list 0, no direction,
// cannot be told from nothing).
int32_t GetPressedKeyIndex(const cPlayerInput& input);
