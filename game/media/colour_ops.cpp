/*
 * Connects surfaces to the pixel and palette routines by locking them, and tints a surface by
 * drawing a quad. Whether g_lpD3DData is set selects the mode: the fade refuses to run with it,
 * the tint refuses without it, and the palette read-back works in both. Each successful lock is
 * released before the function returns.
 */
#include "game/media/colour_ops.h"

#include "base/log/log.h"
#include "game/media/colour/colour_pixels.h"
#include "game/media/lock.h"
#include "game/media/quad.h"

int DDFade_UnPal(DDSURFACEDATA* lpDest, int nLevel, uint8_t bRed, uint8_t bGreen, uint8_t bBlue, DDSURFACEDATA* lpSrc)
{
    if (g_lpD3DData) {
        ErrorLogF("D3DではDDFade_UnPalは未対応");
        return 1;
    }
    DDLOCKDATA dst, src;
    if (!DDLockSurface(&dst, lpDest, g_nBpp)) return 0;
    if (!DDLockSurface(&src, lpSrc, g_nBpp)) {
        // The destination is already locked at this point and must be released before giving up.
        DDUnlockSurface(&dst);
        return 0;
    }
    DDFadePixels(DDLockView(dst), DDLockView(src), nLevel, bRed, bGreen, bBlue);
    DDUnlockSurface(&src);
    DDUnlockSurface(&dst);
    return 1;
}

int DDChangeColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nAlpha, uint8_t bRed,
                  uint8_t bGreen, uint8_t bBlue)
{
    if (!g_lpD3DData) {
        ErrorLogF("DDrawでは DDChangeColor(DDSURFACEDATA *lpSD,int x,int y,int nWidth,int nHeight,int nAlpha,BYTE "
                  "bRed,BYTE bGreen,BYTE bBlue) は未対応");
        return 1;
    }
    DDResolveShare(&lpSD);
    DDRedirectBackBuffer(&lpSD);
    // Checked only now because the two calls above receive the pointer's address and can change
    // which surface it names.
    if (!lpSD || !lpSD->lpDT || !lpDevice) return 1;
    // nAlpha is transparency: 0 gives alpha 255, 55 gives 200 and 255 gives 0. Values outside
    // 0..255 wrap, so 256 is opaque again.
    const uint32_t dwColor = ((static_cast<uint32_t>(255 - nAlpha) & 0xFF) << 24) | (uint32_t{bRed} << 16) |
                             (uint32_t{bGreen} << 8) | bBlue;
    const float W = static_cast<float>(lpSD->nWidth), H = static_cast<float>(lpSD->nHeight);
    D3DQUADVERTEX v[4];
    D3DMakeQuad(v, 0.0f, 0.0f, W, H, 0.0f, 0.0f, W, H, dwColor);
    IDirect3DTexture9* lpTexture = lpSD->lpDT->lpTexture;
    // Without a texture (BackBuffer) the stage yields the diffuse colour alone.
    const DWORD dwOp = lpTexture ? D3DTOP_MODULATE : D3DTOP_SELECTARG2;
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, dwOp);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, dwOp);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    lpDevice->SetTexture(0, lpTexture);
    D3DDrawQuad(lpSD, lpSD, v);
    (void)x, (void)y, (void)nWidth, (void)nHeight;
    return 1;
}

int DDReadPaletteColors(DDPALENTRY* lpTable, DDSURFACEDATA* lpSD)
{
    DDLOCKDATA lock;
    // A failed lock leaves the table unchanged and still returns 1, so the caller cannot tell the
    // difference from the result.
    if (!DDLockSurface(&lock, lpSD, g_nBpp)) return 1;
    // The flag settles the byte order in which 32-bit pixels are stored.
    DDReadPaletteFromPixels(lpTable, DDLockView(lock), g_lpD3DData != nullptr);
    DDUnlockSurface(&lock);
    return 1;
}
