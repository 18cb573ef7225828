// The factory copy of the default stage (default\stg4\Default.stg4_420): a short level of the
// default sheets on which the player stands on the ground at the left, walks and jumps past two
// enemies, a pit and spikes, and takes the goal at the right.
#pragma once
#include <string>

class cEdStage;

// The default stage's factory path, with the current data version.
std::string FactoryStagePath();
// The player's cell in the default stage.
enum { FACTORY_PLAYER_X = 2, FACTORY_PLAYER_Y = 12 };

// The stage as the factory copy holds it. Its placed entries inherit from the common palette in
// g_EdCommonPalette (which must hold the factory palette) with the project options' preset for
// placed common entries (g_EdPrjOption).
void BuildFactoryStage(cEdStage& stage);
// Builds the stage and writes it to its factory path (default\stg4\ must exist); 1 when written.
int SaveFactoryStage();
