// The death of a character during the logic steps. Neither function takes the character off the
// lists: whether it leaves at once or stays for its death display is the caller's.
#pragma once
#include "base/containers.h"

#include <cstdint>

class cCharaBase;
class cChara;

// 2 for a player character; for another character that is not dead yet, its Die (1 when the play
// ends); else 0.
int32_t KillCheck(cCharaBase* lpObject);
// KillCheck, carried out: 1 ends the play (EndPlay, the result state); 2 is the death of player
// 1 (its death sound and Die; when that ends the play, EndPlay and the result state). The result
// of KillCheck is returned.
int32_t KillChara(cCharaBase* lpObject, cList<cChara>& list);
