// The death of a character during play: the character goes through its death and leaves the
// stage's character list.
#pragma once
#include "base/containers.h"

#include <cstdint>

class cCharaBase;
class cChara;

// The death of lpObject, a character of the list or a player character. Returns 1 when the play
// ends, 2 when player 1 dies, else 0.
int32_t KillChara(cCharaBase* lpObject, cList<cChara>& list);
