// A picture: its record and its drawing from its own surface.
#include "game/stage/presentation/picture.h"

#include "game/media/blit.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"

// Keeps a picture's settings and draws it each frame from the surface at the picture's own list
// position. The two vectors must therefore stay in step with the scene's picture list: taking out
// a picture means erasing the same index in both.
cVector<DDSURFACEDATA> g_vPictureSurfaces;
cVector<BMPLOADDATA> g_vPictureRows;

namespace {

enum { FULL_SIZE = 100 };

}  // namespace

void cPicture::Set(int32_t nPicture, double x, double y, int32_t nWidth, int32_t nHeight, int32_t bInFront,
                   int32_t nMagnification, int32_t nDisplayMode, int32_t nFrames, int32_t bPauses)
{
    m_nPicture = nPicture;
    m_dX = x;
    m_dY = y;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    // The width and height arrive already scaled; the magnification only chooses the kind of copy
    // in Draw.
    m_bStretched = nMagnification != FULL_SIZE ? 1 : 0;
    m_bInFront = bInFront;
    m_nDisplayMode = nDisplayMode;
    m_nFramesLeft = nFrames;
    m_bPauses = bPauses;
    m_bEnded = 0;
}

int32_t cPicture::Draw(DDSURFACEDATA* lpSurface, int32_t nIndex, int32_t bPaused)
{
    // Counted before drawing: 2 frames are drawn with 1 and 0 left, and the third call returns 1
    // without drawing.
    if (m_nDisplayMode == PICTURE_TIMED && (m_bPauses || !bPaused)) {
        m_nFramesLeft--;
        if (m_nFramesLeft < 0) return 1;
    }
    const cStageScene& scene = *StageScene();
    // Position and scroll are each cut to whole dots before subtracting: 10.5 and 3.9 give 10 - 3
    // = 7, not 6. The 64-bit difference cannot overflow before it is clamped.
    const int x = ClampToInt32(static_cast<int64_t>(TruncToInt32(m_dX)) - TruncToInt32(scene.m_ScrollX.m_dPos));
    const int y = ClampToInt32(static_cast<int64_t>(TruncToInt32(m_dY)) - TruncToInt32(scene.m_ScrollY.m_dPos));
    DDSURFACEDATA* lpPicture = &g_vPictureSurfaces[nIndex];
    if (!m_bStretched)
        DDBltFast(lpSurface, x, y, m_nWidth, m_nHeight, lpPicture, 0, 0, BLT_TRANSPARENT);
    else
        DDBlt(lpSurface, x, y, m_nWidth, m_nHeight, lpPicture, 0, 0, lpPicture->nWidth, lpPicture->nHeight,
              BLT_TRANSPARENT);
    return 0;
}
