// The block palette entries of the stage runtime: the drawing of an entry's cell (the hit test,
// cEdBlock::GetHitType, is declared with the entry and defined in block_hit.cpp).
#pragma once
#include "game/media/surface_data.h"
#include "model/palette/block.h"

#include <cstdint>

// Draws the block's 32 x 32 cell at (x, y) of the screen, transparent, and its mark over it when
// the entry shows one. A graphic outside the block sheets draws no cell.
void DrawBlockEntry(const cEdBlock& block, DDSURFACEDATA* lpScreen, int32_t x, int32_t y);
