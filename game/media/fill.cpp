/*
 * Fills rectangles after cutting them to the surface, with ColorFill under Direct3D and a
 * colour-fill Blt under DirectDraw. Palette numbers are first turned into a colour value, after
 * which both kinds of fill share one path. Frames, boxes and numbers are built from these fills
 * and from DDBltFast.
 */
#include "game/media/fill.h"

#include "base/log/log.h"
#include "game/media/blit.h"
#include "game/media/draw/blit_clip.h"
#include "game/media/draw/number_layout.h"
#include "game/media/palette.h"
#include "game/media/surface.h"

namespace {
// A null surface or one that is no render target returns DD_OK without drawing, while a missing
// device or surface object is an error.
int D3DFill(DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwColor)
{
    if (!lpDest) return DD_OK;
    if (!lpDest->lpDT || !lpDest->lpDT->bRenderTarget) {
        ErrorLogF("DDFillSurface_UnPal レンダリングターゲットではないサーフェスに描画しようとしました！");
        return DD_OK;
    }
    DDResolveShare(&lpDest);
    DDRedirectBackBuffer(&lpDest);
    D3DTEXTUREDATA* lpDT = lpDest->lpDT;
    if (!lpDevice || !lpDT || !lpDT->lpSurface) return DDERR_INVALIDPARAMS;
    DDBLTRECTS r;
    if (!DDClipFill(lpDest->nWidth, lpDest->nHeight, x, y, w, h, &r)) return DD_OK;
    HRESULT hr = lpDevice->SetRenderTarget(0, lpDT->lpSurface);
    if (SUCCEEDED(hr)) {
        // Right and bottom are exclusive: x 10 with w 20 covers columns 10 to 29.
        const RECT rc = {r.x, r.y, r.x + r.w, r.y + r.h};
        hr = lpDevice->ColorFill(lpDT->lpSurface, &rc, dwColor);
    }
    // Runs after a failed fill too, so the changed render target does not leak into later drawing.
    D3DRestoreRenderTarget();
    return static_cast<int>(hr);
}

// Here a null surface is an error, unlike in D3DFill. A rectangle wholly outside the surface is
// DD_OK in both.
int DDrawFill(DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwColor)
{
    IDirectDrawSurface7* lpSurface = (lpDest && lpDest->lpDDSD) ? lpDest->lpDDSD->lpSurface : nullptr;
    if (!lpSurface) return DDERR_INVALIDPARAMS;
    DDBLTRECTS r;
    if (!DDClipFill(lpDest->nWidth, lpDest->nHeight, x, y, w, h, &r)) return DD_OK;
    RECT rc = {r.x, r.y, r.x + r.w, r.y + r.h};
    DDBLTFX fx = {};
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = dwColor;
    // DDBLT_WAIT makes the call wait for a busy blitter instead of failing.
    return static_cast<int>(lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx));
}
}  // namespace

int DDFillSurface(DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwPalNum)
{
    const uint32_t dwColor = PalNumToRGB(dwPalNum);
    if (g_lpD3DData) return D3DFill(lpDest, x, y, w, h, dwColor);
    return DDrawFill(lpDest, x, y, w, h, dwColor);
}

int DDFillSurface_UnPal(DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwColor)
{
    if (g_lpD3DData) return D3DFill(lpDest, x, y, w, h, dwColor);
    return DDrawFill(lpDest, x, y, w, h, dwColor);
}

int DDClearSurface(DDSURFACEDATA* lpDest, uint32_t dwPalNum)
{
    if (!lpDest) return DD_OK;
    return DDFillSurface(lpDest, 0, 0, lpDest->nWidth, lpDest->nHeight, dwPalNum);
}

namespace {
// Sums of sizes from project data, kept within the int range (beyond it lies outside every surface).
int Sum(int64_t n)
{
    // For example 2000000000 + 1000000000 becomes 2147483647 instead of wrapping to a negative
    // position.
    if (n > INT32_MAX) return INT32_MAX;
    if (n < INT32_MIN) return INT32_MIN;
    return static_cast<int>(n);
}
}  // namespace

// The bars overlap at the corners, which is harmless with one colour. With y 10, h 50 and t 4 the
// lower bar starts at 56.
void DDFrameRect(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int t, uint32_t dwPalNum)
{
    DDFillSurface(lpDest, x, y, w, t, dwPalNum);
    DDFillSurface(lpDest, x, Sum(int64_t{y} + h - t), w, t, dwPalNum);
    DDFillSurface(lpDest, x, y, t, h, dwPalNum);
    DDFillSurface(lpDest, Sum(int64_t{x} + w - t), y, t, h, dwPalNum);
}

void DDDrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpBox, int t, uint32_t dwPalNum)
{
    DDBltFast(lpDest, x, y, w, h, lpBox, 0, 0, 0);
    // The frame lies outside the image: x 100, w 200 and t 4 give a frame from 96 that is 208
    // wide.
    DDFrameRect(lpDest, Sum(int64_t{x} - t), Sum(int64_t{y} - t), Sum(int64_t{w} + 2 * int64_t{t}),
                Sum(int64_t{h} + 2 * int64_t{t}), t, dwPalNum);
}

int DDDrawNumber(DDSURFACEDATA* lpDest, int x, int y, int cw, int ch, DDSURFACEDATA* lpDigits, int dx, int dy,
                 int nFlags, int nValue, int nMinDigits, int bCentre)
{
    int digits[DDNUMBER_MAX_DIGITS];
    const int nCount = DDSplitDigits(nValue, digits);
    // Kept in 64 bits so that advancing by cw cannot overflow before the range test in the loop.
    int64_t nX = DDNumberStartX(x, nCount, nMinDigits, cw, bCentre);
    int nResult = DD_OK;
    for (int i = 0; i < nCount; i++) {
        // Digit 7 with dx 32 and cw 16 is taken from column 32 + 112 = 144.
        const int64_t nCellX = int64_t{dx} + int64_t{digits[i]} * cw;
        // Positions beyond the int range lie outside every surface.
        if (nX < INT32_MIN || nX > INT32_MAX || nCellX < INT32_MIN || nCellX > INT32_MAX) break;
        nResult = DDBltFast(lpDest, static_cast<int>(nX), y, cw, ch, lpDigits, static_cast<int>(nCellX), dy, nFlags);
        nX += cw;
    }
    return nResult;
}
