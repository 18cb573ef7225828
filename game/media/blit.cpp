/*
 * Copies rectangles between surface records through Direct3D or DirectDraw, chosen on each call by
 * whether g_lpD3DData is set. The Direct3D path draws scaled and unscaled copies alike as one
 * textured quad, while DirectDraw clips the rectangles and then uses Blt or BltFast. Colour and
 * blend operations live in the shared g_lpD3DData and are read at each draw, so a setter affects
 * later blits until the value is changed or reset.
 */
#include "game/media/blit.h"

#include "base/log/log.h"
#include "game/media/draw/blit_clip.h"
#include "game/media/quad.h"
#include "game/media/surface.h"

#include <cstring>

namespace {
IDirectDrawSurface7* DDSurfaceOf(DDSURFACEDATA* lpSD)
{
    return (lpSD && lpSD->lpDDSD) ? lpSD->lpDDSD->lpSurface : nullptr;
}

// Direct3D: one textured quad from the source's texture into the destination's render target.
int D3DBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw, int sh,
           int nFlags)
{
    if (!lpDest || !lpSrc) return DDERR_INVALIDPARAMS;
    // Tests the record the caller passed, before sharing or redirection is resolved. A refused
    // destination is only logged; the result is still DD_OK.
    if (!lpDest->lpDT || !lpDest->lpDT->bRenderTarget) {
        ErrorLogF("DDBlt レンダリングターゲットではないサーフェスに描画しようとしました！");
        return DD_OK;
    }
    D3DDATA& d = *g_lpD3DData;
    DDResolveShare(&lpDest);
    DDResolveShare(&lpSrc);
    // While bCopying is set the surfaces are fixed as VirBackBuffer to BackBuffer and skip the
    // redirection; the caller's rectangles still apply. Only the local pointers change, not the
    // caller's.
    if (d.bCopying) {
        lpDest = &BackBuffer;
        lpSrc = &VirBackBuffer;
    } else {
        DDRedirectBackBuffer(&lpDest);
        DDRedirectBackBuffer(&lpSrc);
    }
    D3DTEXTUREDATA* lpDT = lpDest->lpDT;
    D3DTEXTUREDATA* lpST = lpSrc->lpDT;
    // Checked only now because the steps above may have replaced both records.
    if (!lpDevice || !lpDT || !lpDT->lpSurface || !lpST || !lpST->lpTexture || !lpST->lpVertexBuffer)
        return DDERR_INVALIDPARAMS;
    if (lpSrc->nWidth <= 0 || lpSrc->nHeight <= 0) return DDERR_INVALIDPARAMS;

    const float W = static_cast<float>(lpSrc->nWidth), H = static_cast<float>(lpSrc->nHeight);
    D3DQUADVERTEX v[4];
    // Texture coordinates are fractions of the source size: sx 32 and sw 64 in a 256 wide source
    // run from 0.125 to 0.375. With a negative sw the right coordinate is the smaller one, which
    // mirrors the image.
    D3DMakeQuad(v, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                sx / W, sy / H, (static_cast<float>(sx) + static_cast<float>(sw)) / W,
                (static_cast<float>(sy) + static_cast<float>(sh)) / H, d.dwBltColor);
    void* lpData = nullptr;
    // The quad is written into the source's own vertex buffer, so each blit overwrites the one
    // before. A failed lock skips the draw with DD_OK, before the render target has been touched.
    if (FAILED(lpST->lpVertexBuffer->Lock(0, D3DQUAD_BYTES, &lpData, 0))) return DD_OK;
    std::memcpy(lpData, v, D3DQUAD_BYTES);
    lpST->lpVertexBuffer->Unlock();

    DDBeginScene();
    HRESULT hr = lpDevice->SetRenderTarget(0, lpDT->lpSurface);
    if (SUCCEEDED(hr)) {
        // An opaque copy of a keyed image leaves the transparent colour where the image is
        // transparent, as the DirectDraw copy does.
        if (nFlags == 0 && lpST->bColorKey) {
            DDBLTRECTS r;
            if (DDClipFill(lpDest->nWidth, lpDest->nHeight, x, y, w, h, &r)) {
                // D3DRECT holds edges, not sizes: x 10 with a width of 20 ends at 30.
                const D3DRECT rc = {r.x, r.y, r.x + r.w, r.y + r.h};
                lpDevice->Clear(1, &rc, D3DCLEAR_TARGET, lpDest == &BackBuffer ? d.dwTransOpaque : d.dwTransARGB,
                                1.0f, 0);
            }
        }
        // All stage states are set again for each draw, so the blit does not depend on what
        // earlier drawing left there. The diffuse argument is the vertex colour taken from
        // dwBltColor.
        lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, static_cast<DWORD>(d.dwColorOp));
        lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, static_cast<DWORD>(d.dwAlphaOp));
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        lpDevice->SetTexture(0, lpST->lpTexture);
        lpDevice->SetStreamSource(0, lpST->lpVertexBuffer, 0, sizeof(D3DQUADVERTEX));
        lpDevice->SetFVF(D3DQUAD_FVF);
        hr = lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
        // Unbound so that this texture can serve as a render target in a later blit.
        lpDevice->SetTexture(0, nullptr);
    }
    // Runs even when SetRenderTarget failed; hr still holds the result of that call or of the
    // draw.
    D3DRestoreRenderTarget();
    return static_cast<int>(hr);
}

int DDrawBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw, int sh,
             int nFlags)
{
    // An empty destination succeeds before the surfaces are looked at, so even missing surfaces
    // give DD_OK here.
    if (w <= 0 || h <= 0) return DD_OK;
    IDirectDrawSurface7* lpD = DDSurfaceOf(lpDest);
    IDirectDrawSurface7* lpS = DDSurfaceOf(lpSrc);
    if (!lpD || !lpS) return DDERR_INVALIDPARAMS;
    DDBLTRECTS r;
    if (!DDClipBlt(lpDest->nWidth, lpDest->nHeight, x, y, w, h, lpSrc->nWidth, lpSrc->nHeight, sx, sy, sw, sh, &r))
        return DD_OK;
    RECT rcDest = {r.x, r.y, r.x + r.w, r.y + r.h};
    RECT rcSrc = {r.sl, r.st, r.sr, r.sb};
    // DDBLT_WAIT makes the call wait for a busy blitter instead of returning
    // DDERR_WASSTILLDRAWING.
    const DWORD dwFlags = nFlags == 1 ? (DDBLT_KEYSRC | DDBLT_WAIT) : (static_cast<DWORD>(nFlags) | DDBLT_WAIT);
    return static_cast<int>(lpD->Blt(&rcDest, lpS, &rcSrc, dwFlags, nullptr));
}

int DDrawBltFast(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags)
{
    IDirectDrawSurface7* lpD = DDSurfaceOf(lpDest);
    IDirectDrawSurface7* lpS = DDSurfaceOf(lpSrc);
    if (!lpD || !lpS) return DDERR_INVALIDPARAMS;
    DDBLTRECTS r;
    if (!DDClipBltFast(lpDest->nWidth, lpDest->nHeight, x, y, w, h, lpSrc->nWidth, lpSrc->nHeight, sx, sy, &r))
        return DD_OK;
    RECT rcSrc = {r.sl, r.st, r.sr, r.sb};
    const DWORD dwFlags = (nFlags == 1 ? DDBLTFAST_SRCCOLORKEY : DDBLTFAST_NOCOLORKEY) | DDBLTFAST_WAIT;
    // BltFast takes only a destination position; the size comes from rcSrc, so clipping has to
    // trim the source along with the destination.
    return static_cast<int>(lpD->BltFast(static_cast<DWORD>(r.x), static_cast<DWORD>(r.y), lpS, &rcSrc, dwFlags));
}
}  // namespace

bool DDHasSurface(const DDSURFACEDATA* lpSD)
{
    if (!lpSD) return false;
    // When lpDT is set it alone decides, and lpDDSD is not consulted. A record without a surface
    // of its own still counts if it shares from one that has lpDT.
    if (lpSD->lpDT) return lpSD->lpDT->lpSurface != nullptr || (lpSD->lpShareSD && lpSD->lpShareSD->lpDT);
    return lpSD->lpDDSD && lpSD->lpDDSD->lpSurface;
}

int DDBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw, int sh,
          int nFlags)
{
    if (g_lpD3DData) return D3DBlt(lpDest, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
    return DDrawBlt(lpDest, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
}

int DDBltFast(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags)
{
    // The destination size is passed as the source size too, which makes the scaled quad a 1:1
    // copy.
    if (g_lpD3DData) return D3DBlt(lpDest, x, y, w, h, lpSrc, sx, sy, w, h, nFlags);
    return DDrawBltFast(lpDest, x, y, w, h, lpSrc, sx, sy, nFlags);
}

int DDBltEx(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw, int sh,
            int nFlags, const DDBLTEXDATA& ex)
{
    if (!g_lpD3DData) return DDBlt(lpDest, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
    g_lpD3DData->dwBltColor = ex.dwColor;
    g_lpD3DData->dwColorOp = ex.dwColorOp;
    const int nResult = DDBlt(lpDest, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlags);
    // Returns to white and modulate whatever the blit's result, not to the values before the call:
    // a colour set earlier through DDSetBltColor is gone after this. dwAlphaOp is left alone.
    g_lpD3DData->dwBltColor = 0xFFFFFFFF;
    g_lpD3DData->dwColorOp = D3DTOP_MODULATE;
    return nResult;
}

int DDBltFastEx(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags,
                const DDBLTEXDATA& ex)
{
    if (!g_lpD3DData) return DDBltFast(lpDest, x, y, w, h, lpSrc, sx, sy, nFlags);
    return DDBltEx(lpDest, x, y, w, h, lpSrc, sx, sy, w, h, nFlags, ex);
}

void DDSetBltColor(uint32_t dwColor)
{
    if (g_lpD3DData) g_lpD3DData->dwBltColor = dwColor;
}
void DDResetBltColor() { DDSetBltColor(0xFFFFFFFF); }
void DDSetBltColorOp(int dwColorOp)
{
    if (g_lpD3DData) g_lpD3DData->dwColorOp = dwColorOp;
}
void DDResetBltColorOp() { DDSetBltColorOp(D3DTOP_MODULATE); }
void DDResetBltAlphaOp()
{
    // D3DBlt sets the texture as the first alpha argument, so with this operation the alpha of
    // dwBltColor has no effect.
    if (g_lpD3DData) g_lpD3DData->dwAlphaOp = D3DTOP_SELECTARG1;
}
