// Player 1's sight mask: a dark surface larger than the screen by the sight range on every side,
// with a transparent square or disc of the sight range in its middle. The player's drawing lays
// the part of it around the player over the screen.
#include "base/log/msgbox.h"
#include "base/platform.h"
#include "game/media/effects.h"
#include "game/media/fill.h"
#include "game/media/palette.h"
#include "game/media/surface_ops.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

namespace {

enum {
    SIGHT_CIRCLE = 1,        // "キャラを中心とした円形"
    SIGHT_CIRCLE_AHEAD = 2,  // "キャラの前方に円形"
    MASK_MARGIN_W = 1280,
    MASK_MARGIN_H = 960,
};

bool Create(DDSURFACEDATA* lpSD, int32_t w, int32_t h, int32_t bColorKey)
{
    if (DDCreateSurface(lpSD, w, h, bColorKey, DDMEM_SYSTEM, 0, 0)) return true;
    OutOfMemory();
    CloseMainWindow(CLOSE_POST);
    return false;
}

}  // namespace

void cStageScene::CreateSightMask(DDSURFACEDATA* lpMask, DDSURFACEDATA* lpHole)
{
    DDReleaseSurface(lpMask);
    DDReleaseSurface(lpHole);
    if (m_vPlayers.empty()) return;
    const cPlayer& player = m_vPlayers[0];
    // A negative range (damaged data) sees nothing, as a range of 0.
    const int32_t r = player.m_nSightRange > 0 ? player.m_nSightRange : 0;
    const int32_t w = MASK_MARGIN_W + 2 * r;
    const int32_t h = MASK_MARGIN_H + 2 * r;
    if (!Create(lpMask, w, h, 1)) return;
    DDFillSurface(lpMask, 0, 0, w, h, SIGHT_DARK_COLOUR);
    if (r == 0) return;
    const int32_t nKind = player.m_Entry.m_nSight;
    if (nKind != SIGHT_CIRCLE && nKind != SIGHT_CIRCLE_AHEAD) {
        DDFillSurface(lpMask, (w >> 1) - r, (h >> 1) - r, 2 * r, 2 * r, 0);
        return;
    }
    if (!Create(lpHole, 2 * r, 2 * r, 0)) return;
    if (g_EdSystem.m_nColorFormat == 0)
        DDFillSurface(lpHole, 0, 0, 2 * r, 2 * r, 0);
    else
        DDFillSurface_UnPal(lpHole, 0, 0, 2 * r, 2 * r, g_dwTransColor);
    // An opaque copy: the hole's transparent pixels replace the darkness.
    DDCircleBlt(lpMask, w >> 1, h >> 1, r, r, r, lpHole, r, r, 0);
}
