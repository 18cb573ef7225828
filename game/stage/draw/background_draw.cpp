// The stage's background layers: their own scrolling and their drawing behind or in front of the
// objects. Layer i draws from stage surface 55 + i; a layer either fills the frame with its colour
// or tiles its bitmap over it.
#include "game/media/blit.h"
#include "game/media/fill.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_surfaces.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

namespace {

enum {
    MARGIN_DOTS = 320,   // the 10 border blocks of an axis
    MAX_TILES = 1000,    // tiles per row, and rows
};

// The layers that have a surface: at most eight.
int32_t LayerCount()
{
    const int32_t n = g_PlayStage.m_vBack.Count();
    return n < STAGE_BACK_COUNT ? n : STAGE_BACK_COUNT;
}

DDSURFACEDATA& LayerSurface(int32_t i) { return g_StdSurfaces[STAGE_BACK_FIRST + i]; }

// Brings an offset into [0, size) by one step of the size.
double WrapOnce(double d, int32_t nSize)
{
    if (nSize <= 0) return d;
    if (d < 0) return d + nSize;
    if (d >= nSize) return d - nSize;
    return d;
}

// A start position reduced to [0, size).
int32_t Wrap(int32_t n, int32_t nSize)
{
    const int32_t r = n % nSize;
    return r < 0 ? r + nSize : r;
}

void TileLayer(DDSURFACEDATA& surface, int32_t nStartX, int32_t nStartY, int32_t nFlags)
{
    const int32_t w = surface.nWidth;
    const int32_t h = surface.nHeight;
    if (w <= 0 || h <= 0) return;
    const int32_t x0 = -Wrap(nStartX, w);
    const int32_t y0 = -Wrap(nStartY, h);
    int32_t nRows = 0;
    for (int32_t y = y0; y < STAGE_VIEW_HEIGHT && nRows < MAX_TILES; y += h, nRows++) {
        int32_t nTiles = 0;
        for (int32_t x = x0; x < STAGE_VIEW_WIDTH && nTiles < MAX_TILES; x += w, nTiles++)
            DDBltFast(&BackBuffer, x, y, w, h, &surface, 0, 0, nFlags);
    }
}

}  // namespace

void cStageScene::AdvanceBackgrounds()
{
    for (int32_t i = 0; i < LayerCount(); i++) {
        cEdStageBack& back = g_PlayStage.m_vBack[i];
        const DDSURFACEDATA& surface = LayerSurface(i);
        if (back.m_bAutoScrollX)
            back.m_dExtra[0] = WrapOnce(back.m_dExtra[0] - back.m_dSpeedX, surface.nWidth);
        if (back.m_bAutoScrollY)
            back.m_dExtra[1] = WrapOnce(back.m_dExtra[1] - back.m_dSpeedY, surface.nHeight);
    }
}

void cStageScene::DrawBackgrounds(int32_t bFront)
{
    bool bAnyInUse = false;
    for (int32_t i = 0; i < LayerCount(); i++)
        if (g_PlayStage.m_vBack[i].m_bShowFirst) bAnyInUse = true;
    if (!bAnyInUse) {
        if (!bFront) DDFillSurface(&BackBuffer, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, STAGE_EMPTY_COLOR);
        return;
    }
    for (int32_t i = 0; i < LayerCount(); i++) {
        const cEdStageBack& back = g_PlayStage.m_vBack[i];
        if (!back.m_bShowFirst || (back.m_bFront != 0) != (bFront != 0)) continue;
        if (back.m_bFillColor) {
            DDFillSurface(&BackBuffer, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, static_cast<uint32_t>(back.m_nColor));
            continue;
        }
        // Without auto-scroll the layer follows the view by its factor; the horizontal position is
        // rounded first, the vertical one truncated.
        const int32_t x = back.m_bAutoScrollX
                              ? TruncToInt32(m_ScrollX.m_dPos + back.m_dExtra[0] - MARGIN_DOTS)
                              : TruncToInt32((TruncToInt32(m_ScrollX.m_dPos + 0.5) - MARGIN_DOTS) * back.m_dSpeedX);
        const int32_t y = back.m_bAutoScrollY
                              ? TruncToInt32(m_ScrollY.m_dPos + back.m_dExtra[1] - MARGIN_DOTS)
                              : TruncToInt32((TruncToInt32(m_ScrollY.m_dPos) - MARGIN_DOTS) * back.m_dSpeedY);
        TileLayer(LayerSurface(i), x, y, i == 0 ? 0 : 1);
    }
}
