// The factory copy of the world map (default\WorldMap.dat): an island with a road from the start
// to two worlds, both playing the default stage; clearing the castle ends the game.
#pragma once
#include "model/worldmap/worldmap.h"

// The stage file that the worlds of the factory map start.
extern const char* const FACTORY_STAGE_PATH;  // "data\stg4\Default.stg4_420"

void BuildFactoryWorldMap(cEdWorldMap& map);
