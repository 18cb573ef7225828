// A stage character other than the player: enemies, block characters and summoned characters.
// It carries one item, which it drops when it dies.
#pragma once
#include "game/stage/chara_base.h"
#include "game/stage/item.h"

class cChara : public cCharaBase {
public:
    cChara() = default;
    // The base copy (flows relinked to the copy's own entry), then the carried item.
    cChara(const cChara& other);
    cChara& operator=(const cChara& other);
    ~cChara() override;

    // The carried item (empty when the character carries none).
    cItem* GetDropItem() override;

    cItem m_CarriedItem;
};

// Erases a character of the stage scene's character list: the links of other objects to it are
// cleared, it leaves its group list and the character list. Returns the position after it.
cList<cChara>::iterator EraseChara(cList<cChara>& list, cList<cChara>::iterator it);
