// One frame of a message: its time, its place, and its picture: a text window (opening with a
// growing box when it zooms in), an icon rising a dot every 4 frames, or nothing for a timer.
#include "game/media/blit.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/presentation/message.h"
#include "game/stage/presentation/message_font.h"

#include <cmath>

namespace {

enum {
    EXTRA_LIFE_SX = 0,    // the extra-life icon on the accessory sheet
    EXTRA_LIFE_SY = 48,
    ICON_FRAMES = 30,     // the icons rise from their place over these frames
    ICON_RISE_EVERY = 4,
    ZOOM_FRAMES = 10,     // the box grows for 9 frames; the 10th shows the window
};

}  // namespace

int32_t cMessage::Update(DDSURFACEDATA* lpScreen, int32_t bPaused)
{
    if (m_nDisplayMode == MESSAGE_FOR_FRAMES && (m_bPauses || !bPaused)) {
        m_nFramesLeft--;
        if (m_nFramesLeft < 0) {
            if (m_nKind == MESSAGE_TEXT) ReleaseSurface();
            return 1;
        }
    }
    int32_t x = 0, y = 0;
    if (!Place(&x, &y)) {
        if (m_nKind != MESSAGE_TEXT) return 0;
        ReleaseSurface();
        return 1;
    }
    const int32_t nRise = (ICON_FRAMES - m_nFramesLeft) / ICON_RISE_EVERY;
    switch (m_nKind) {
    case MESSAGE_TEXT: {
        if (!m_lpSurface) break;
        if (MessageSurfaceLost(m_lpSurface)) {
            RenderText(m_lpSurface);
            ClearMessageSurfaceLost(m_lpSurface);
        }
        if (m_strText.empty()) break;
        if (m_bZoomIn) {
            m_dZoomStep += 1;
            if (m_dZoomStep < ZOOM_FRAMES) {
                const double s = m_dZoomStep * 0.1, w = m_nWidth, h = m_nHeight;
                DrawMessageBox(lpScreen, static_cast<int32_t>(std::trunc(x + w / 2 - s * w / 2)),
                               static_cast<int32_t>(std::trunc(y + h / 2 - s * h / 2)),
                               static_cast<int32_t>(std::trunc(s * w)), static_cast<int32_t>(std::trunc(s * h)));
                break;
            }
        }
        DDBltFast(lpScreen, x, y, m_lpSurface->nWidth, m_lpSurface->nHeight, m_lpSurface, 0, 0, 0);
        break;
    }
    case MESSAGE_ICON:
        DrawGraphicIcon(lpScreen, x, y - nRise, m_nIconSource, m_nIconCell, m_nIconFrame);
        break;
    case MESSAGE_EXTRA_LIFE:
        DDBltFast(lpScreen, x, y - nRise, GRAPHIC_ICON_SIZE, GRAPHIC_ICON_SIZE, &g_StdSurfaces[STD_ACCESSORY],
                  EXTRA_LIFE_SX, EXTRA_LIFE_SY, 1);
        break;
    default:
        break;
    }
    return 0;
}
