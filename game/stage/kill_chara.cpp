#include "game/stage/kill_chara.h"

#include "game/stage/chara.h"

// The death handling fills this in; until then the character only leaves the list.
int32_t KillChara(cCharaBase* lpObject, cList<cChara>& list)
{
    for (cList<cChara>::iterator it = list.begin(); it != list.end(); ++it) {
        if (static_cast<cCharaBase*>(&*it) != lpObject) continue;
        EraseChara(list, it);
        break;
    }
    return 0;
}
