// The story slot list drawn into a surface with a font: its window box, the slot numbers, the
// save times of the used slots and the separators between the rows.
#pragma once
#include "game/media/font.h"
#include "game/play/slot_list_layout.h"

void DrawSlotList(cFont& font, DDSURFACEDATA* lpDest, int x, int y, const cVector<STORYSLOT>& slots, unsigned nFirst,
                  int nCount);
