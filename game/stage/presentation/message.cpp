// Making a message: its text, its window size, its timing and a text window's own picture.
#include "game/stage/presentation/message.h"

#include "base/platform.h"
#include "game/media/surface_ops.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/presentation/message_font.h"

namespace {

// Fills in a message and, for a text window, makes the surface its text is drawn into once, so
// that later frames only copy it. The surfaces and their rows live in two global lists, and each
// message keeps pointers into them. Create sets those pointers, ReleaseSurface gives up one
// message's pair, and ReleaseMessageSurfaces empties both lists at once.
enum {
    WINDOW_MARGINS = 2,  // a dot on each side of the text
};

}  // namespace

cList<DDSURFACEDATA> g_lMessageSurfaces;
cList<BMPLOADDATA> g_lMessageRows;

// Messages still holding a surface pointer are not told, so the stage empties its message list
// before calling this.
void ReleaseMessageSurfaces()
{
    DDReleaseSurfaceList(g_lMessageSurfaces);
    g_lMessageSurfaces.clear();
    g_lMessageRows.clear();
}

void cMessage::Create(int32_t nKind, const char* lpText, int32_t nIconSource, int32_t nIconCell, int32_t nIconFrame,
                      int32_t nPositionMode, int32_t nCellX, int32_t nCellY, int32_t nOffsetX, int32_t nOffsetY,
                      int32_t bKeepOnScreen, int32_t nDisplayMode, int32_t nFrames, int32_t bPauses,
                      int32_t nObjectId, int32_t bNoZoom, int32_t bSubstitute)
{
    m_nKind = nKind;
    m_strText = lpText ? lpText : "";
    // Must come before the measuring below, since the values put in change the text's width.
    if (bSubstitute) SubstituteVariables(m_strText);
    m_nIconSource = nIconSource;
    m_nIconCell = nIconCell;
    m_nIconFrame = nIconFrame;
    m_nPositionMode = nPositionMode;
    m_nCellX = nCellX;
    m_nCellY = nCellY;
    m_nOffsetX = nOffsetX;
    m_nOffsetY = nOffsetY;
    m_bKeepOnScreen = bKeepOnScreen;
    m_nDisplayMode = nDisplayMode;

    m_nWidth = m_nHeight = 0;
    if (nKind == MESSAGE_TEXT) {
        MeasureMessageText(m_strText.c_str(), &m_nWidth, &m_nHeight);
        m_nWidth += WINDOW_MARGINS;
        m_nHeight += WINDOW_MARGINS;
    } else if (nKind == MESSAGE_ICON || nKind == MESSAGE_EXTRA_LIFE) {
        m_nWidth = m_nHeight = GRAPHIC_ICON_SIZE;
    }

    // Update counts down before it draws, so with display mode 2 a value of 3 is drawn with 2, 1
    // and 0 left and ends on the fourth call.
    m_nFramesLeft = nFrames;
    m_nObjectId = nObjectId;
    m_bPauses = bPauses;
    m_dZoomStep = 0;
    m_bZoomIn = (nDisplayMode == MESSAGE_UNTIL_KEY && !bNoZoom) ? 1 : 0;
    m_bEnded = 0;

    // Cleared first, so that the early returns below leave null, which Update and ReleaseSurface
    // test for.
    m_lpSurface = nullptr;
    m_lpSurfaceCompanion = nullptr;
    if (nKind != MESSAGE_TEXT) return;
    if (!DDAddSurfaceToList(g_lMessageSurfaces, g_lMessageRows, m_nWidth, m_nHeight, 1, DDMEM_VIDEO)) {
        // A failed add still leaves its entry at the back of the lists, so it is taken out again
        // here.
        DDRemoveSurface(g_lMessageSurfaces, g_lMessageRows, &g_lMessageSurfaces.back());
        CloseMainWindow(CLOSE_POST);
        return;
    }
    m_lpSurface = &g_lMessageSurfaces.back();
    m_lpSurfaceCompanion = &g_lMessageRows.back();
    RenderText(m_lpSurface);
}

void cMessage::RenderText(DDSURFACEDATA* lpSurface) { RenderMessageText(lpSurface, m_strText.c_str()); }

void cMessage::ReleaseSurface()
{
    if (m_lpSurface) DDRemoveSurface(g_lMessageSurfaces, g_lMessageRows, m_lpSurface);
    m_lpSurface = nullptr;
    m_lpSurfaceCompanion = nullptr;
}
