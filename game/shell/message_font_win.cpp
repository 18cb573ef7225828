// The Windows build's message font: the Game's standard font measures, draws the texts into the
// message surfaces and draws the zoom box; a Direct3D texture re-created blank by a device reset
// and a DirectDraw surface restored blank after a loss carry the mark that its picture must be
// drawn again.
#include "base/platform.h"
#include "game/media/surface.h"
#include "game/shell/game_globals.h"
#include "game/stage/draw/stage_text.h"
#include "game/stage/presentation/message_font.h"

namespace {

cFont& MessageFont() { return g_Fonts[STAGE_FONT_STANDARD]; }

}  // namespace

void MeasureMessageText(const char* lpText, int32_t* lpnWidth, int32_t* lpnHeight)
{
    if (!lpText) lpText = "";
    int nWidth = 0, nHeight = 0;
    cFont& font = MessageFont();
    if (font.m_nCellW) {
        font.MeasureCells(lpText, &nWidth, &nHeight);
    } else if (!g_lpD3DData) {
        HWND hWnd = static_cast<HWND>(g_hMainWnd.load());
        HDC hDC = GetDC(hWnd);
        font.MeasureGdi(hDC, lpText, &nWidth, &nHeight);
        if (hDC) ReleaseDC(hWnd, hDC);
    }
    *lpnWidth = nWidth;
    *lpnHeight = nHeight;
}

void RenderMessageText(DDSURFACEDATA* lpSurface, const char* lpText)
{
    MessageFont().DrawTextInBoxColor(lpSurface, 1, 1, 0, 0, lpText ? lpText : "", 0);
}

void DrawMessageBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h)
{
    MessageFont().DrawBox(lpDest, x, y, w, h);
}

int32_t MessageSurfaceLost(const DDSURFACEDATA* lpSurface)
{
    if (!lpSurface) return 0;
    if (lpSurface->lpDT && lpSurface->lpDT->bContentsLost) return 1;
    return lpSurface->lpDDSD && lpSurface->lpDDSD->bRestored ? 1 : 0;
}

void ClearMessageSurfaceLost(DDSURFACEDATA* lpSurface)
{
    if (lpSurface && lpSurface->lpDT) lpSurface->lpDT->bContentsLost = 0;
    if (lpSurface && lpSurface->lpDDSD) lpSurface->lpDDSD->bRestored = 0;
}

// Nothing is recorded in the Windows build.
void SetNullMessageFont(int32_t, int32_t) {}
void MarkNullMessageSurfaceLost(const DDSURFACEDATA*) {}
std::vector<MESSAGERENDER> MessageRenderCalls() { return {}; }
void ClearMessageRenderCalls() {}
