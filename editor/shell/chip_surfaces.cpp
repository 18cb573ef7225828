/*
 * Loads the palettes and bitmaps the editor draws from and builds five further sheets out of them
 * in memory. LoadProject runs the whole sequence: the records first, then the chip surfaces, then
 * the character-exception bitmaps, stopping at the first step that returns 0. The results stay in
 * the global surfaces and palettes, which a later load releases and fills again. The derived
 * sheets are written pixel by pixel, so they are composed only after the load loop has gone
 * through every chip surface.
 */
#include "editor/shell/chip_surfaces.h"

#include "base/draw_colors.h"
#include "base/log/msgbox.h"
#include "base/platform.h"
#include "editor/shell/project_load.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"

#include <cstring>

cGdiSurface g_ChipSurface[CHIP_SURFACE_COUNT];
std::vector<std::unique_ptr<cGdiSurface>> g_vCharaExcSurface;
BMPCOLOR g_SecondPalette[256];

namespace {

const char kPalettePath[] = "bmp\\plt\\Palette.bmp";
const char kSecondPalettePath[] = "bmp\\plt\\Palette2.bmp";
// The palette entries whose colours mark transparent pixels and opaque mask pixels.
enum { TRANSPARENT_ENTRY = 0, MASK_ENTRY = 15 };

// The returned view borrows the surface's pixel memory and owns nothing, so take a new one after
// the surface is released or reloaded. The last member is bytes per pixel: an 8-bit image gives 1,
// a 24-bit one 3.
PIXELROWS ImageRows(cGdiSurface& surface)
{
    return PIXELROWS{surface.m_lpBits, surface.m_nWidth, surface.m_nHeight, surface.Stride(),
                     surface.m_Info.bmBitsPixel / 8};
}

bool HasPixels(const cGdiSurface& surface) { return surface.m_lpBits != nullptr; }

// The derived sheets are composed in their images; each mask is then built from its image, so
// that a sheet copied from an unmasked one (the blocks) draws transparent like the others.
void ComposeDerivedSheets()
{
    // The code below touches the pixel memory directly, so GDI drawing still batched for these
    // bitmaps has to finish first.
    GdiFlush();
    cGdiSurface* const sheets[] = {&g_ChipSurface[CHIP_BLOCK_COPY], &g_ChipSurface[CHIP_CHARA_STRIP],
                                   &g_ChipSurface[CHIP_ITEM_STRIP], &g_ChipSurface[CHIP_SHOT_CELLS],
                                   &g_ChipSurface[CHIP_MARK_COPY]};
    for (cGdiSurface* lpSheet : sheets) {
        if (!HasPixels(*lpSheet)) continue;
        PIXELROWS image = ImageRows(*lpSheet);
        // Pixels that no later copy covers keep the transparent index.
        FillPixelRows(image, g_nTransparentIndex);
    }
    struct COPY {
        int32_t nTarget, nSource;
    };
    for (const COPY& c : {COPY{CHIP_BLOCK_COPY, CHIP_BLOCK}, COPY{CHIP_MARK_COPY, CHIP_MARK}}) {
        cGdiSurface& src = g_ChipSurface[c.nSource];
        PIXELROWS to = ImageRows(g_ChipSurface[c.nTarget]);
        if (HasPixels(src)) CopyPixelRect(to, 0, 0, ImageRows(src), 0, 0, src.m_nWidth, src.m_nHeight);
    }
    PIXELROWS charas[CHARA_SHEET_COUNT];
    // A null pointer stands for a character sheet without pixels. The others point into charas,
    // which therefore has to live until ComposeCharaStrip returns.
    const PIXELROWS* lpCharas[CHARA_SHEET_COUNT] = {};
    for (int j = 0; j < CHARA_SHEET_COUNT; j++) {
        // The character sheets sit at every second surface number: j = 3 reads CHIP_CHARA + 6.
        cGdiSurface& chara = g_ChipSurface[CHIP_CHARA + 2 * j];
        if (!HasPixels(chara)) continue;
        charas[j] = ImageRows(chara);
        lpCharas[j] = &charas[j];
    }
    PIXELROWS strip = ImageRows(g_ChipSurface[CHIP_CHARA_STRIP]);
    ComposeCharaStrip(strip, lpCharas);
    PIXELROWS items = ImageRows(g_ChipSurface[CHIP_ITEM_STRIP]);
    if (HasPixels(g_ChipSurface[CHIP_ITEM])) ComposeItemStrip(items, ImageRows(g_ChipSurface[CHIP_ITEM]));
    PIXELROWS shots = ImageRows(g_ChipSurface[CHIP_SHOT_CELLS]);
    if (HasPixels(g_ChipSurface[CHIP_SHOT])) ComposeShotCells(shots, ImageRows(g_ChipSurface[CHIP_SHOT]));
    for (cGdiSurface* lpSheet : sheets) {
        // BmpBuildMask8 works on 8-bit pixels, so sheets of another depth, or without mask memory,
        // are passed over.
        if (!HasPixels(*lpSheet) || !lpSheet->m_lpMaskBits || lpSheet->m_Info.bmBitsPixel != 8) continue;
        BmpBuildMask8(lpSheet->m_lpBits, lpSheet->m_lpMaskBits, lpSheet->m_nWidth, lpSheet->m_nHeight,
                      lpSheet->Stride(), g_nTransparentIndex, g_nMaskIndex);
    }
}

}  // namespace

int LoadChipSurfaces()
{
    if (!LoadProjectPalette(kPalettePath)) {
        ErrorBoxF("パレットの生成に失敗！\n%s が見つかりません！", kPalettePath);
        return 0;
    }
    const BMPCOLOR& trans = g_ProjectPalette[TRANSPARENT_ENTRY];
    const BMPCOLOR& mask = g_ProjectPalette[MASK_ENTRY];
    SetTransparentRGB(trans.b, trans.g, trans.r);
    SetMaskRGB(mask.b, mask.g, mask.r);
    if (!LoadBmpPalette(g_SecondPalette, kSecondPalettePath)) {
        ErrorBoxF("パレットの生成に失敗！\n%s が見つかりません！", kSecondPalettePath);
        CloseMainWindow(CLOSE_DESTROY);
        return 0;
    }
    // These values come from the system record, which is why LoadProject reads the records before
    // calling this function.
    SetTransparentValue(g_EdSystem.m_nTransRed, g_EdSystem.m_nTransGreen, g_EdSystem.m_nTransBlue);

    for (int32_t n = 0; n < CHIP_SURFACE_COUNT; n++) {
        cGdiSurface& surface = g_ChipSurface[n];
        surface.Release();
        BITMAPLOADDATA data;
        // A surface for which no load data is given stays released and does not count as an error.
        if (!ChipSurfaceLoadData(n, g_EdStage, g_EdWorldMap, data)) continue;
        const bool bOptional = IsOptionalChipSurface(n);
        // A failed load ends the function only for a required surface; an optional one is skipped
        // and the loop goes on.
        if (!surface.LoadBmp(data, !bOptional) && !bOptional) return 0;
    }
    ComposeDerivedSheets();
    return 1;
}

int ReloadWorldBackSheet()
{
    // No derived sheet takes pixels from this surface, so reloading it alone needs no new
    // composition.
    cGdiSurface& surface = g_ChipSurface[CHIP_WORLD_BACK];
    surface.Release();
    BITMAPLOADDATA data;
    if (!WorldBackLoadData(g_strWorldBackPath, data)) return 0;
    return surface.LoadBmp(data, !IsOptionalChipSurface(CHIP_WORLD_BACK)) ? 1 : 0;
}

int LoadCharaExcBitmaps(std::vector<std::unique_ptr<cGdiSurface>>& surfaces, const cVector<cEdBmp_CharaExc>& list)
{
    // This destroys the old surfaces, so pointers to them must not be kept across a call.
    surfaces.clear();
    const int32_t nCount = list.Count();
    // Entry 0 gets its two surfaces as well, although they are never loaded, so that indices need
    // no offset: entry 3 uses surfaces 6 and 7.
    for (int32_t i = 0; i < 2 * nCount; i++) surfaces.emplace_back(new cGdiSurface);
    for (int32_t i = 1; i < nCount; i++) {
        const cEdBmp_CharaExc& entry = list[i];
        if (entry.m_strPath.empty()) continue;
        BITMAPLOADDATA data = {};
        // The zeroed struct and the size less one keep the path terminated; a longer path is cut.
        std::strncpy(data.szPath, entry.m_strPath.c_str(), sizeof data.szPath - 1);
        data.nBitCount = 8;
        data.nMask = 1;
        if (!surfaces[2 * i]->LoadBmp(data, false)) {
            ErrorBoxF("%s の読み込みに失敗！", entry.m_strPath.c_str());
            return 0;
        }
        // The second load reuses the same path and format; only the mirror width differs.
        data.nMirrorWidth = CharaExcMirrorWidth(entry);
        if (!surfaces[2 * i + 1]->LoadBmp(data, false)) {
            ErrorBoxF("%s の読み込みに失敗！", entry.m_strPath.c_str());
            return 0;
        }
    }
    return 1;
}

int LoadProject()
{
    LoadProjectRecords();
    if (!LoadChipSurfaces()) return 0;
    if (!LoadCharaExcBitmaps(g_vCharaExcSurface, g_EdDatabase.m_vBmp_CharaExc)) return 0;
    // Reached only when everything loaded; after a failure the previous stage state is left as it
    // was.
    g_StageEditState.m_bStageOpen = 0;
    g_StageEditState.m_strStagePath.clear();
    return 1;
}
