// The factory copy of the common palette (default\CommonPalette.cplt4): blocks of the default
// block sheet, the player character with its walking, jumping and shooting flows, the enemies
// (two walkers that turn at walls and ledges, one that jumps, one that fires at the player), and
// the items of the default stages.
#pragma once
#include "model/palette/palette.h"

// Rows of the factory common palette (row 0 of each list is the blank entry).
enum {
    FBLOCK_SAND_TOP = 1,
    FBLOCK_SAND,
    FBLOCK_SAND_TOP_LEFT,
    FBLOCK_SAND_TOP_RIGHT,
    FBLOCK_EARTH,
    FBLOCK_BRICK,
    FBLOCK_STONE,
    FBLOCK_CRATE,
    FBLOCK_SPIKES,
    FBLOCK_SPRING,
    FBLOCK_BUSH,
    FBLOCK_FLOWER,
    FBLOCK_COUNT
};
enum { FCHARA_PLAYER = 1, FCHARA_SLIME, FCHARA_WALKER, FCHARA_JUMPER, FCHARA_SHOOTER, FCHARA_COUNT };
enum { FITEM_COIN = 1, FITEM_HEART, FITEM_GOAL, FITEM_COUNT };

// The common palette as the factory copy holds it. Its references are checked against the
// database in g_EdDatabase, which must hold the factory database.
void BuildFactoryPalette(cEdPalette& palette);
