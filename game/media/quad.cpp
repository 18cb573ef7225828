/*
 * Draws textured screen-space quads with Direct3D 9. D3DTextureBlt turns a source rectangle into
 * texture coordinates, sets up stage 0 and passes the vertices to D3DDrawQuad, which uploads them
 * into the source record's vertex buffer and draws two triangles. That buffer must exist
 * beforehand, since drawing returns false without it.
 */
#include "game/media/quad.h"

#include <cstring>

void D3DMakeQuad(D3DQUADVERTEX v[4], float x, float y, float w, float h, float u0, float v0, float u1, float v1,
                 uint32_t dwColor)
{
    // Direct3D 9 puts pixel centres on whole coordinates, so the half-pixel shift lines texels up
    // with pixels: x = 10, w = 4 spans 9.5 to 13.5 and covers columns 10 to 13.
    const float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
    v[0] = {l, t, 0.0f, 1.0f, dwColor, u0, v0};
    v[1] = {l, b, 0.0f, 1.0f, dwColor, u0, v1};
    v[2] = {r, t, 0.0f, 1.0f, dwColor, u1, v0};
    v[3] = {r, b, 0.0f, 1.0f, dwColor, u1, v1};
}

bool D3DCreateQuadBuffer(IDirect3DVertexBuffer9** lplpVB)
{
    *lplpVB = nullptr;
    if (!lpDevice) return false;
    // A managed buffer survives a device reset, so it need not be created again afterwards.
    return SUCCEEDED(lpDevice->CreateVertexBuffer(D3DQUAD_BYTES, D3DUSAGE_WRITEONLY, D3DQUAD_FVF, D3DPOOL_MANAGED,
                                                  lplpVB, nullptr));
}

bool D3DDrawQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpOwner, const D3DQUADVERTEX v[4])
{
    if (!lpDevice || !lpDest || !lpDest->lpDT || !lpDest->lpDT->lpSurface) return false;
    if (!lpOwner || !lpOwner->lpDT || !lpOwner->lpDT->lpVertexBuffer) return false;
    IDirect3DVertexBuffer9* lpVB = lpOwner->lpDT->lpVertexBuffer;
    void* lpData = nullptr;
    if (FAILED(lpVB->Lock(0, D3DQUAD_BYTES, &lpData, 0))) return false;
    std::memcpy(lpData, v, D3DQUAD_BYTES);
    lpVB->Unlock();
    DDBeginScene();
    bool bDrawn = false;
    if (SUCCEEDED(lpDevice->SetRenderTarget(0, lpDest->lpDT->lpSurface))) {
        lpDevice->SetStreamSource(0, lpVB, 0, sizeof(D3DQUADVERTEX));
        lpDevice->SetFVF(D3DQUAD_FVF);
        bDrawn = SUCCEEDED(lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2));
    }
    // Runs even when the target could not be set, so both outcomes leave through the same restore.
    D3DRestoreRenderTarget();
    return bDrawn;
}

bool D3DTextureBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                   int sh)
{
    if (!g_lpD3DData || !lpSrc || !lpSrc->lpDT || !lpSrc->lpDT->lpTexture) return false;
    if (lpSrc->nWidth <= 0 || lpSrc->nHeight <= 0) return false;
    const float W = static_cast<float>(lpSrc->nWidth), H = static_cast<float>(lpSrc->nHeight);
    D3DQUADVERTEX v[4];
    // With a 64-pixel-wide source, sx = 16 and sw = 32 give u from 0.25 to 0.75; sx = 48 and sw =
    // -32 give 0.75 to 0.25, which mirrors.
    D3DMakeQuad(v, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                sx / W, sy / H, (sx + sw) / W, (sy + sh) / H, g_lpD3DData->dwBltColor);
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, g_lpD3DData->dwColorOp);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, g_lpD3DData->dwAlphaOp);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    lpDevice->SetTexture(0, lpSrc->lpDT->lpTexture);
    const bool bDrawn = D3DDrawQuad(lpDest, lpSrc, v);
    // Unbinds the texture whether or not the quad was drawn; the stage states set above stay
    // changed.
    lpDevice->SetTexture(0, nullptr);
    return bDrawn;
}
