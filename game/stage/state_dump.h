// The state of a stage in play as text, so that one play can be compared across builds and runs:
// the scene's state and counters, both scroll positions, the random state, the play data's lives
// and scores, then every player, character, item and shot with its id, class, position, velocity,
// HP, SP, flags and group. Doubles are written as the hexadecimal of their 64 bits, so that two
// dumps are equal exactly when the plays are equal bit for bit.
#pragma once
#include <string>

class cStageScene;

std::string StageStateText(const cStageScene& scene);
