// The shot sheets: the 32-dot cell sheets made from the 16-dot shot sheet, and the choice between
// the two surfaces of the shot sheet that DirectDraw keeps.
#include "base/containers.h"
#include "game/media/blit.h"
#include "game/media/fill.h"
#include "game/media/screen_query.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/scene/stage_scene.h"

namespace {

// Every 16-dot tile of lpSrc centred in a 32 x 32 cell of lpDest; the rest of lpDest transparent.
void BuildCellSheet(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc)
{
    const int32_t nBorder = (SHOT_CELL - SHOT_TILE) / 2;
    DDFillSurface(lpDest, 0, 0, lpDest->nWidth, lpDest->nHeight, 0);
    for (int32_t c = 0; c < SHOT_CELL_ROWS; c++) {
        for (int32_t e = 0; e < SHOT_CELL_PAIRS; e++) {
            const int32_t x = 2 * SHOT_CELL * e + nBorder;
            const int32_t y = SHOT_CELL * c + nBorder;
            DDBltFast(lpDest, x, y, SHOT_TILE, SHOT_TILE, lpSrc, 2 * SHOT_TILE * e, SHOT_TILE * c, 1);
            DDBltFast(lpDest, x + SHOT_CELL, y, SHOT_TILE, SHOT_TILE, lpSrc, 2 * SHOT_TILE * e + SHOT_TILE,
                      SHOT_TILE * c, 1);
        }
    }
}

}  // namespace

void cStageScene::BuildShotCellSheets()
{
    BuildCellSheet(&g_StdSurfaces[STD_SHOT_CELL_SHEET], &g_StdSurfaces[STD_SHOT]);
    BuildCellSheet(&g_StdSurfaces[STD_SHOT_CELL_SHEET + 1], &g_StdSurfaces[STD_SHOT + 1]);
}

int32_t SelectShotSheet(int32_t nSheet, int32_t bMirrored)
{
    const int32_t nSecond = nSheet + STD_SHOT_SECOND_OFFSET;
    if (DDIsDirect3D() || nSheet < 0 || nSecond >= STD_SURFACE_COUNT) return nSheet;
    if (!bMirrored) return DDHasSurface(&g_StdSurfaces[nSheet]) ? nSheet : nSecond;
    return DDHasSurface(&g_StdSurfaces[nSecond]) ? nSecond : nSheet;
}
