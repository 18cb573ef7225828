// An item on the stage: placed in the item layer, summoned, dropped by a dying character or carried
// by one. It keeps its own copy of the item's palette entry with its command list.
#pragma once
#include "game/media/surface_data.h"
#include "game/stage/object/object.h"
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

    // ---- set-up (item_setup.cpp) ----
    // Sets up a constructed item from a palette entry (a scale of 0 in the entry becomes 1): its
    // own copy of the entry, the box of the stage's item range centred on the 32 x 32 cell, the
    // two-cell item animation, flying through blocks. A carried item is active at once and stays
    // at scale 1; any other item takes the entry's scale. The caller positions it afterwards.
    void Setup(int32_t nId, cEdItem& entry, int32_t bCarried);
    // Puts the item on a stage cell (column and row without the border) at the entry's scale:
    // centred on the cell horizontally, standing on the cell's bottom; held in the map.
    void SetBlockPos(int32_t nColumn, int32_t nRow);
    // The item grows upwards from its cell: y moves up by the growth times (base height + base
    // picture offset), then ClampY(2) and its code; nNew when the two are equal.
    int32_t AdjustForScale(int32_t nNew, int32_t nOld) override;
    // The entry's scale; a stored 0 (or a damaged negative one) counts as 1.
    int32_t EntryScale() const { return m_Entry.m_nGiant < 1 ? 1 : m_Entry.m_nGiant; }
    // ---- end set-up ----

    // ---- drawing (item_draw.cpp) ----
    // Draws the item at its screen rectangle (the caller computes it first): the picture cell of
    // the two-cell animation, stepped once per drawn frame unless bNoAdvance (a frozen frame holds
    // the cell), stretched to the item's scale, then its mark over it. A transparent item draws
    // nothing and its animation holds.
    void Draw(DDSURFACEDATA* lpScreen, int32_t bNoAdvance);
    // ---- end drawing ----

    cEdItem m_Entry;
    int32_t m_bCarried = 0;  // set up to be carried by a character
};
