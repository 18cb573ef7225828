// The factory copy of the world map (default\WorldMap.dat): an island with a road from the start
// to two worlds, the beach playing the default stage and the castle the second stage; clearing the
// castle ends the game.
#pragma once
#include "model/worldmap/worldmap.h"

void BuildFactoryWorldMap(cEdWorldMap& map);
