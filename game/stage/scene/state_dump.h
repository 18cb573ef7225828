// The state of a stage in play as text, so that one play can be compared across builds and runs:
// the scene's state and counters, both scroll positions, the random state, the play data's lives
// and scores, then every player, character, item and shot with its id, class, position, velocity,
// HP, SP, flags and group (each player and character with a line of what its flows and commands
// left on it: its look, animations and character effect, states, target, variables and flows),
// then the block map's hash, the variables, the screen effect and colour, the background layers,
// and every message, effect and picture. Doubles are written as the hexadecimal of their 64 bits,
// so that two dumps are equal exactly when the plays are equal bit for bit.
#pragma once
#include <cstdint>
#include <string>

class cStageScene;

std::string StageStateText(const cStageScene& scene);
// A 64-bit hash of a state text (FNV-1a over its bytes), and of the scene's state text: two plays
// that are equal bit for bit have equal hashes in every build.
uint64_t StateHash(const std::string& text);
uint64_t StageStateHash(const cStageScene& scene);
