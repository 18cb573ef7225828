// The native builds' message font: measured by a font record of the tests' choosing, the texts
// recorded, the window box drawn through the null backend.
#include "game/media/draw/text_layout.h"
#include "game/media/fill.h"
#include "game/media/screen_query.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/presentation/message_font.h"

#include <algorithm>

namespace {

enum {
    BYTE_WIDTH = 8,       // a proportional font's stand-in width of a byte
    STD_WINDOW_BOX = 45,  // the fonts' window box image
    BOX_THICKNESS = 1,
    BOX_FRAME_COLOUR = 240,
};

int32_t s_nCellW = 16;
int32_t s_nLineH = 16;
std::vector<MESSAGERENDER> s_renders;
std::vector<const DDSURFACEDATA*> s_lost;

}  // namespace

void MeasureMessageText(const char* lpText, int32_t* lpnWidth, int32_t* lpnHeight)
{
    if (!lpText) lpText = "";
    DDTEXTSIZE s = {0, 0};
    if (s_nCellW) {
        s = DDMeasureCellText(lpText, s_nCellW, s_nLineH);
    } else if (!DDIsDirect3D()) {
        s = DDMeasureProportionalText(lpText, s_nLineH, [](const char*, int nBytes) { return nBytes * BYTE_WIDTH; });
    }
    *lpnWidth = s.nWidth;
    *lpnHeight = s.nHeight;
}

void RenderMessageText(DDSURFACEDATA* lpSurface, const char* lpText)
{
    s_renders.push_back(MESSAGERENDER{lpSurface, lpText ? lpText : ""});
}

void DrawMessageBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h)
{
    DDDrawBox(lpDest, x, y, w, h, &g_StdSurfaces[STD_WINDOW_BOX], BOX_THICKNESS, BOX_FRAME_COLOUR);
}

int32_t MessageSurfaceLost(const DDSURFACEDATA* lpSurface)
{
    return std::find(s_lost.begin(), s_lost.end(), lpSurface) != s_lost.end() ? 1 : 0;
}

void ClearMessageSurfaceLost(DDSURFACEDATA* lpSurface)
{
    s_lost.erase(std::remove(s_lost.begin(), s_lost.end(), lpSurface), s_lost.end());
}

void SetNullMessageFont(int32_t nCellW, int32_t nLineH)
{
    s_nCellW = nCellW;
    s_nLineH = nLineH;
}

void MarkNullMessageSurfaceLost(const DDSURFACEDATA* lpSurface)
{
    if (!MessageSurfaceLost(lpSurface)) s_lost.push_back(lpSurface);
}

std::vector<MESSAGERENDER> MessageRenderCalls() { return s_renders; }

void ClearMessageRenderCalls() { s_renders.clear(); }
