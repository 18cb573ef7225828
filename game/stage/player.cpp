/*
 * Gives the player's destructor its one out-of-line, defaulted definition.
 */
#include "game/stage/player.h"

cPlayer::~cPlayer() = default;
