// Drawing a shot or a sword. A shot's 16-dot picture comes from the shot sheet of its facing; a
// sword's from the surface of its sword type and facing, at the image position of its frame.
#include "game/media/blit.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/shot/shot.h"
#include "model/database/database.h"
#include "model/flow/shot.h"

namespace {

enum {
    SWORD_SURFACES = 4,       // surfaces per sword type: both facings, then their stretch copies
    SWORD_STRETCH = 2,
    SHOT_GRAPHIC_ROWS = 30,   // graphics per 32-dot column of the shot sheet
};

// The shot's picture: graphic g lies in column g / 30 (two 16-dot cells wide, its two animation
// cells side by side) and row g % 30 of the sheet, as on the 32-dot cell sheets. A number beyond
// the sheet's 120 graphics (damaged data) shows nothing.
void DrawShotPicture(cShot& shot, DDSURFACEDATA* lpScreen, int32_t nCell)
{
    const int32_t g = shot.m_nGraphicCell;
    if (g < 0 || g > SHOT_GRAPHIC_MAX) return;
    const int32_t sx = g / SHOT_GRAPHIC_ROWS * 2 * SHOT_TILE + nCell * SHOT_TILE;
    const int32_t sy = g % SHOT_GRAPHIC_ROWS * SHOT_TILE;
    const bool bStretch = shot.m_Params.m_nScale > 1;
    DDSURFACEDATA* lpSheet = &g_StdSurfaces[SelectShotSheet(STD_SHOT + (shot.m_nFacing ? 1 : 0), bStretch ? 1 : 0)];
    if (bStretch)
        DDBlt(lpScreen, shot.m_nScreenLeft, shot.m_nScreenTop, shot.m_nDrawWidth, shot.m_nDrawHeight, lpSheet, sx, sy,
              shot.m_nBaseDrawWidth, shot.m_nBaseDrawHeight, BLT_TRANSPARENT);
    else
        DDBltFast(lpScreen, shot.m_nScreenLeft, shot.m_nScreenTop, SHOT_TILE, SHOT_TILE, lpSheet, sx, sy,
                  BLT_TRANSPARENT);
}

// The sword's picture: the current frame's part of its type's bitmap for its facing. A sword type
// without frames, or a stage without sword surfaces, has nothing to show.
void DrawSwordPicture(cShot& shot, DDSURFACEDATA* lpScreen)
{
    const cVector<cEdSwordType>& types = g_EdDatabase.m_vSwordType;
    if (types.empty() || g_vSwordSurfaces.empty()) return;
    const int32_t nType = shot.m_Params.m_nMoveType;
    const cEdSwordType& type = types[nType];
    if (type.m_vPos.empty()) return;
    const cEdSwordPos& frame = type.m_vPos[shot.m_nSwordFrame];
    const int32_t nSurface = (shot.m_nFacing ? 1 : 0) + SWORD_SURFACES * nType;
    if (shot.m_Params.m_nScale <= 1)
        DDBltFast(lpScreen, shot.m_nScreenLeft, shot.m_nScreenTop, shot.m_nDrawWidth, shot.m_nDrawHeight,
                  &g_vSwordSurfaces[nSurface], frame.m_nSrcX, frame.m_nSrcY, BLT_TRANSPARENT);
    else
        DDBlt(lpScreen, shot.m_nScreenLeft, shot.m_nScreenTop, shot.m_nDrawWidth, shot.m_nDrawHeight,
              &g_vSwordSurfaces[nSurface + SWORD_STRETCH], frame.m_nSrcX, frame.m_nSrcY, shot.m_nBaseDrawWidth,
              shot.m_nBaseDrawHeight, BLT_TRANSPARENT);
}

}  // namespace

void cShot::Draw(DDSURFACEDATA* lpScreen, int32_t bPaused)
{
    if (m_Params.m_bTransparent) return;
    if (!m_bIsShot) {
        DrawSwordPicture(*this, lpScreen);
        return;
    }
    const int32_t nCell = bPaused ? m_Anim.GetCell() : m_Anim.Step();
    DrawShotPicture(*this, lpScreen, nCell);
}
