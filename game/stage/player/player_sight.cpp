// Player 1's sight: the part of the sight mask that leaves the hole over the player (or ahead of
// it for the forward sights), laid over the whole screen.
#include "game/media/blit.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/player/player.h"
#include "game/stage/scene/scene_records.h"

namespace {

enum {
    SIGHT_ALL = 0,            // "画面内全て": no mask
    SIGHT_ROUND_AHEAD = 2,    // "キャラの前方に円形"
    SIGHT_SQUARE_AHEAD = 4,   // "キャラの前方に正方形"
};

// n held to 0 .. nMax (a mask smaller than the screen holds it to 0).
int32_t HoldTo(int32_t n, int32_t nMax)
{
    if (n < 0) return 0;
    return n > nMax ? nMax : n;
}

}  // namespace

void cPlayer::DrawSightMask(DDSURFACEDATA* lpScreen)
{
    const int32_t nKind = m_Entry.m_nSight;
    if (!lpScreen || nKind == SIGHT_ALL) return;
    DDSURFACEDATA* lpMask = &g_StdSurfaces[STD_SIGHT_MASK];
    const int32_t w = lpMask->nWidth;
    const int32_t h = lpMask->nHeight;
    int32_t sx = (w >> 1) - (m_nDrawWidth >> 1) - m_nScreenLeft;
    const int32_t sy = (h >> 1) - (m_nDrawHeight >> 1) - m_nScreenTop;
    if (nKind == SIGHT_ROUND_AHEAD || nKind == SIGHT_SQUARE_AHEAD) {
        const int32_t f = FacingSign();
        sx += f * (m_nDrawWidth >> 1) - f * m_nSightRange;
    }
    DDBltFast(lpScreen, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, lpMask, HoldTo(sx, w - STAGE_VIEW_WIDTH),
              HoldTo(sy, h - STAGE_VIEW_HEIGHT), BLT_TRANSPARENT);
}
