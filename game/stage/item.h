// An item on the stage: placed in the item layer, summoned, dropped by a dying character or carried
// by one. It keeps its own copy of the item's palette entry with its command list.
#pragma once
#include "game/stage/object.h"
#include "model/palette/item.h"

#include <cstdint>

class cItem : public cObject {
public:
    // The object part empty and a default entry (the item sheet, cell 0, shown above the taker,
    // scale 1, Z 6, no inheritance); not carried.
    cItem() = default;
    // The object fields, the entry and the carried flag.
    cItem(const cItem& other) = default;
    cItem& operator=(const cItem& other) = default;
    ~cItem() override;

    cEdItem m_Entry;
    int32_t m_bCarried = 0;  // set up to be carried by a character
};
