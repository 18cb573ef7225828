// The chip grid of a palette window: its entries' chips eight to a row from the first row shown,
// the selection's frame and the entry clipboard's dotted frame when they belong to the window's
// source.
#pragma once
#include "model/palette/inherit.h"

#include <cstdint>

class cViewCanvas;
class cStageEditState;

enum : uint32_t { PALETTE_FRAME_COLOR = 0x00FFFFFF };

struct PALETTEDRAW {
    PALETTELISTS lists;       // the palette of the window's source
    int32_t nSource;          // 0 common, 1 stage
    int32_t nKind;            // PALETTE_BLOCK, PALETTE_CHARA, PALETTE_ITEM
    int32_t nFirstRow;
    const cStageEditState* lpState;
};

// The whole canvas black, then up to 30 rows of chips, then the frames.
void DrawPalette(cViewCanvas& canvas, const PALETTEDRAW& draw);
