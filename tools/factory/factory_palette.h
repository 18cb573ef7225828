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

// Rows of a key condition's key list that the factory's flows use.
enum { KEY_ROW_LEFT = 1, KEY_ROW_RIGHT = 2, KEY_ROW_Z = 11, KEY_ROW_X = 12 };

// Makes the flow run while the key of the row is held (bRepeat) or once per press.
inline void HoldKey(cEdFlow& flow, int32_t nKeyRow, int8_t bRepeat)
{
    flow.m_bKeyRepeat = bRepeat;
    cEdKeyCond key;
    key.m_KeyList[nKeyRow] = KEY_STATE_PRESSED;
    key.m_bPressUnlimited = 1;
    key.m_nPressMin = 1;
    key.m_nPressMax = 1;
    flow.m_KeyCondList.push_back(key);
}

// The common palette as the factory copy holds it. Its references are checked against the
// database in g_EdDatabase, which must hold the factory database.
void BuildFactoryPalette(cEdPalette& palette);
