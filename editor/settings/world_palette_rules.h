// What the world map editor's two palettes decide without a window: the chip under a click of the
// chip palette and the rows its scroll bar covers, and what picking a chip or an event template
// leaves in the edit state.
#pragma once
#include "base/containers.h"

#include <cstdint>
#include <string>

class cEdWorldEvent;
class cWorldMapEditState;

// The chip palette: five chips a row, 32 x 32 dots each, over a view of 160 x 32 to 160 x 64.
enum {
    CHIP_PALETTE_CELL = 32,
    CHIP_PALETTE_COLUMNS = 5,
    CHIP_PALETTE_WIDTH = CHIP_PALETTE_CELL * CHIP_PALETTE_COLUMNS,
    CHIP_PALETTE_MIN_HEIGHT = CHIP_PALETTE_CELL,
    CHIP_PALETTE_HEIGHT = 2 * CHIP_PALETTE_CELL,
};
// The event palette holds 1 to 99 templates.
enum { WORLD_TEMPLATES_MIN = 1, WORLD_TEMPLATES_MAX = 99 };

// The rows of chips (the scroll bar's range covers them all).
int32_t ChipPaletteRows(int32_t nChips);
// The rows a view of that height shows whole (the scroll bar's page); at least 1.
int32_t ChipPalettePageRows(int32_t nViewHeight);
// The chip index under a view point with the view scrolled down by nScrollRow rows; -1 outside
// the five columns or above the view. An index past the last chip is returned as it is.
int32_t ChipAtPoint(int32_t x, int32_t y, int32_t nScrollRow);
// A chip picked in the palette: the selected index and the 1 x 1 brush of that chip.
void PickWorldChip(cWorldMapEditState& state, int32_t nChip);

// The event palette's row text: the template's name.
void WorldTemplateRowText(std::string& strText, int32_t nIndex, const cEdWorldEvent& event);
// The event palette's selection into the state: the list row; with a template at nIndex that
// template (a copy) and a 1 x 1 brush, else no template and a 0 x 0 brush. The world map counts
// as modified either way.
void SelectWorldTemplate(cWorldMapEditState& state, const cVector<cEdWorldEvent>& palette, int32_t nListRow,
                         int32_t nIndex, int32_t& bWorldMapModified);
