/*
 * Turns entry counts, indices, points and heights into grid positions and scroll values by plain
 * arithmetic without any state, numbering the entries row by row.
 */
#include "editor/shell/palette_layout.h"

#include <algorithm>

int32_t PaletteRows(int32_t nCount)
{
    return nCount <= 0 ? 1 : (nCount - 1) / PALETTE_COLUMNS + 1;
}

namespace {

// Division rounding towards minus infinity (points left of or above the area).
int32_t FloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int32_t PaletteEntryFromPoint(int32_t x, int32_t y, int32_t nFirstRow)
{
    // Flooring puts x = -1 in column -1, which is refused below; truncating division would make it
    // column 0.
    const int32_t nColumn = FloorDiv(x, PALETTE_CHIP_SIZE);
    if (nColumn < 0 || nColumn >= PALETTE_COLUMNS) return -1;
    return nColumn + (FloorDiv(y, PALETTE_CHIP_SIZE) + nFirstRow) * PALETTE_COLUMNS;
}

void PaletteCellOrigin(int32_t nIndex, int32_t nFirstRow, int32_t& x, int32_t& y)
{
    x = (nIndex % PALETTE_COLUMNS) * PALETTE_CHIP_SIZE;
    y = (nIndex / PALETTE_COLUMNS - nFirstRow) * PALETTE_CHIP_SIZE;
}

PALETTELAYOUT CalcPaletteLayout(int32_t nCount, int32_t nClientHeight, int32_t nFirstRow, int32_t nToolbarHeight,
                                int32_t nStatusHeight)
{
    PALETTELAYOUT l = {};
    const int32_t nBars = nToolbarHeight + nStatusHeight;
    l.nMaxClientHeight = PaletteRows(nCount) * PALETTE_CHIP_SIZE + nBars;
    l.nClientHeight = std::min(nClientHeight, l.nMaxClientHeight);
    l.nDrawHeight = std::max(0, l.nClientHeight - nBars);
    l.nFirstRow = std::max(0, nFirstRow);
    // With 100 entries, bars of 50 and a client height of 306 the maximum is 13 * 32 + 50 = 466.
    // First row 10 gives 320 + 306, past 466, so it drops to (466 - 306) / 32 = 5.
    if (l.nFirstRow * PALETTE_CHIP_SIZE + l.nClientHeight >= l.nMaxClientHeight)
        l.nFirstRow = std::max(0, (l.nMaxClientHeight - l.nClientHeight) / PALETTE_CHIP_SIZE);
    l.nScrollMax = nCount <= 0 ? 0 : (nCount - 1) / PALETTE_COLUMNS;
    l.nPage = l.nDrawHeight / PALETTE_CHIP_SIZE;
    return l;
}
