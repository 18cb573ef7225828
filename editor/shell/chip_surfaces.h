// The Editor's project load and the bitmaps every editor draws from: the 32 chip surfaces, the
// five derived sheets composed from them, the character-exception surfaces and the second palette.
#pragma once
#include "base/bitmap.h"
#include "base/containers.h"
#include "base/ui/gdi_surface.h"
#include "editor/shell/chip_sheets.h"
#include "model/database/chara_bitmap.h"

#include <memory>
#include <vector>

extern cGdiSurface g_ChipSurface[CHIP_SURFACE_COUNT];
// Two per character-exception entry i: 2i as stored, 2i + 1 mirrored per cell.
extern std::vector<std::unique_ptr<cGdiSurface>> g_vCharaExcSurface;
// The colour table of bmp\plt\Palette2.bmp.
extern BMPCOLOR g_SecondPalette[256];

// The whole project load: the records (project_load.h), the palettes and colours, the chip
// surfaces and derived sheets, the character-exception surfaces; no stage open afterwards.
// 1 when the project is ready; 0 after a message.
int LoadProject();

// The palettes, transparent colours, chip surfaces and derived sheets. 1, or 0 after a message.
int LoadChipSurfaces();

// The world map background sheet (CHIP_WORLD_BACK) reloaded from g_strWorldBackPath. A file that
// cannot be read leaves the sheet empty without a message, as at the project load. 1 when loaded.
int ReloadWorldBackSheet();

// Releases the surfaces and loads two per entry of the list from entry 1 on (entry 0 is "none");
// an entry without a file stays empty. 1, or 0 after "<file> の読み込みに失敗！".
int LoadCharaExcBitmaps(std::vector<std::unique_ptr<cGdiSurface>>& surfaces, const cVector<cEdBmp_CharaExc>& list);
