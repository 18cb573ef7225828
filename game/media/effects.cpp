/*
 * Draws each effect by one of three routes. Wave, split, turn, burst and circle wrap their
 * surfaces in a cDDEffectBlits and let a portable function issue the blits through it. Mosaic,
 * blur and lens lock both surfaces with EffectFrame and work on the pixel views in either back
 * end. Rotation and the half blends test g_lpD3DData: without it they use EffectFrame, with it
 * they normally set the stage 0 states and draw one textured quad through DrawEffectQuad. On the
 * quad route shares are resolved before the back buffer is redirected, and both before any size or
 * texture is read.
 */
#include "game/media/effects.h"

#include "base/log/log.h"
#include "game/media/blit.h"
#include "game/media/lock.h"
#include "game/media/pixels/pixel_effects.h"
#include "game/media/quad.h"
#include "game/media/surface.h"

#include <cmath>

// Zero-filled at start-up. The software path of DDHalfBlend_SimpleColor reads this array directly.
uint8_t g_HalfBlendTable[BLEND_TABLE_SIZE];

namespace {
// The blits of an effect: forwarded to DDBltFast / DDBlt with the effect's records.
class cDDEffectBlits : public cEffectBlits {
public:
    // A null lpBack falls back to lpSrc, so effects with a single image get that image whichever
    // source number they ask for. The records are only pointed to and must outlive the object.
    cDDEffectBlits(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, DDSURFACEDATA* lpBack = nullptr)
        : m_lpDest(lpDest), m_lpSrc(lpSrc), m_lpBack(lpBack ? lpBack : lpSrc)
    {
    }
    int BltFast(int nSource, int x, int y, int w, int h, int sx, int sy, int nFlags) override
    {
        return DDBltFast(m_lpDest, x, y, w, h, Source(nSource), sx, sy, nFlags);
    }
    int Blt(int nSource, int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nFlags) override
    {
        return DDBlt(m_lpDest, x, y, w, h, Source(nSource), sx, sy, sw, sh, nFlags);
    }

private:
    // Any number other than BLT_BACK_SOURCE selects the front image, so an unexpected source
    // number still gives a surface.
    DDSURFACEDATA* Source(int nSource) const { return nSource == BLT_BACK_SOURCE ? m_lpBack : m_lpSrc; }
    DDSURFACEDATA* m_lpDest;
    DDSURFACEDATA* m_lpSrc;
    DDSURFACEDATA* m_lpBack;
};

// The frame of a two-surface software effect: (Direct3D) shares and the virtual back buffer,
// the destination locked, then the source, the pixel work, the source unlocked, then the
// destination. False when a lock fails (nothing stays locked).
template <class F>
bool EffectFrame(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, bool bRedirect, F&& work)
{
    // Null surfaces count as a failure here, whereas the Direct3D quad paths of the callers answer
    // true for them.
    if (!lpDest || !lpSrc) return false;
    // The pointers are this function's own copies, so redirecting them leaves the caller's records
    // as they were.
    if (g_lpD3DData && bRedirect) {
        DDResolveShare(&lpDest);
        DDResolveShare(&lpSrc);
        DDRedirectBackBuffer(&lpDest);
        DDRedirectBackBuffer(&lpSrc);
    }
    DDLOCKDATA dst, src;
    if (!DDLockSurface(&dst, lpDest, g_nBpp)) return false;
    // The destination is already locked at this point and has to be released before leaving, or it
    // would stay locked after a failure.
    if (!DDLockSurface(&src, lpSrc, g_nBpp)) {
        DDUnlockSurface(&dst);
        return false;
    }
    // The views describe locked memory, so the work must not keep them beyond its own call. A
    // return inside it leaves only the work, and both unlocks below still run.
    work(DDLockView(dst), DDLockView(src));
    DDUnlockSurface(&src);
    DDUnlockSurface(&dst);
    return true;
}

// The record itself must not be null, so callers test that first. A record without texture data
// counts as no render target.
bool IsRenderTarget(const DDSURFACEDATA* lpSD) { return lpSD->lpDT && lpSD->lpDT->bRenderTarget; }

// Direct3D: the source's texture on stage 0 and the quad drawn into the destination.
void DrawEffectQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const D3DQUADVERTEX v[4])
{
    // Without a device or a source texture nothing is drawn and the caller is not told. The stage
    // states must already be set, since only the texture is bound here.
    if (!lpDevice || !lpSrc->lpDT) return;
    lpDevice->SetTexture(0, lpSrc->lpDT->lpTexture);
    D3DDrawQuad(lpDest, lpSrc, v);
    // The texture is unbound again because Direct3D 9 does not allow a surface to be drawn to
    // while it is still being sampled, and this source may be a later destination.
    lpDevice->SetTexture(0, nullptr);
}

// Builds an unscaled quad: w and h serve as the size on the destination and on the source. Texture
// coordinates are fractions of the source size, so with a source 256 wide, sx 64 and w 32 they run
// from 0.25 to 0.375.
void AxisQuad(D3DQUADVERTEX v[4], int x, int y, int w, int h, const DDSURFACEDATA* lpSrc, int sx, int sy,
              uint32_t dwColor)
{
    // A size of zero or less is replaced by 1 to keep the divisions below defined.
    const float W = static_cast<float>(lpSrc->nWidth > 0 ? lpSrc->nWidth : 1);
    const float H = static_cast<float>(lpSrc->nHeight > 0 ? lpSrc->nHeight : 1);
    D3DMakeQuad(v, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), sx / W,
                sy / H, (static_cast<float>(sx) + w) / W, (static_cast<float>(sy) + h) / H, dwColor);
}
}  // namespace

// The surfaces go on unchecked to the blit functions. Any non-zero bColumns selects columns.
void DDWaveBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nWaves, double dAmplitude, int nPhase,
               DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, int bColumns)
{
    cDDEffectBlits blits(lpDest, lpSrc);
    WaveBlits(blits, x, y, w, h, nWaves, dAmplitude, nPhase, sx, sy, nFlags, bColumns != 0);
}

int DDSplitBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nStrip, int nOffset, DDSURFACEDATA* lpSrc,
               int sx, int sy, int nFlags, int bColumns)
{
    cDDEffectBlits blits(lpDest, lpSrc);
    return SplitBlits(blits, x, y, w, h, nStrip, nOffset, sx, sy, nFlags, bColumns != 0);
}

// The one effect here with two images: front and back each have their own origin, and the turn
// chooses between them by source number. A null lpBack shows the front image on both sides.
int DDTurnBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpFront, int fx, int fy,
              DDSURFACEDATA* lpBack, int bx, int by, int sw, int sh, int nFlags, int nStep, int nAxis)
{
    cDDEffectBlits blits(lpDest, lpFront, lpBack);
    return TurnBlits(blits, x, y, w, h, fx, fy, bx, by, sw, sh, nFlags, nStep, nAxis);
}

void DDBurstBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nRadius,
                int nFlags)
{
    cDDEffectBlits blits(lpDest, lpSrc);
    BurstBlits(blits, x, y, w, h, sx, sy, nRadius, nFlags);
}

// Unlike the other blit-built effects this one reads a field of the source, so null surfaces are
// refused first. The width is taken after the share is resolved and therefore belongs to the
// record actually drawn from.
void DDCircleBlt(DDSURFACEDATA* lpDest, int dcx, int dcy, int nHalfW, int nHalfH, int nRadius, DDSURFACEDATA* lpSrc,
                 int scx, int scy, int nFlags)
{
    if (nRadius <= 0 || !lpDest || !lpSrc) return;
    DDResolveShare(&lpDest);
    DDResolveShare(&lpSrc);
    cDDEffectBlits blits(lpDest, lpSrc);
    CircleBlits(blits, dcx, dcy, nHalfW, nHalfH, nRadius, scx, scy, lpSrc->nWidth, nFlags);
}

// Turns the w x h source rectangle by nAngle degrees around its point (cx, cy). In software the
// result tells whether both locks succeeded; under Direct3D it is true even when nothing is drawn.
bool DDRotationBlt(DDSURFACEDATA* lpDest, int dcx, int dcy, int w, int h, int cx, int cy, int nAngle,
                   DDSURFACEDATA* lpSrc, int sx, int sy, int bColorKey)
{
    if (!g_lpD3DData) {
        return EffectFrame(lpDest, lpSrc, false, [&](const DDPIXELVIEW& dv, const DDPIXELVIEW& sv) {
            // Only the exact value 1 turns the colour key on; other non-zero values count as off.
            RotatePixels(dv, dcx, dcy, w, h, cx, cy, nAngle, sv, sx, sy, bColorKey == 1);
        });
    }
    if (!lpDest || !lpSrc) return true;
    // The test looks at the record as the caller passed it, before shares and redirection are
    // followed.
    if (!IsRenderTarget(lpDest)) {
        ErrorLogF("DDRotationBlt レンダリングターゲットではないサーフェスに描画しようとしました！");
        return true;
    }
    DDResolveShare(&lpDest);
    DDResolveShare(&lpSrc);
    DDRedirectBackBuffer(&lpDest);
    DDRedirectBackBuffer(&lpSrc);
    if (!lpDevice || lpSrc->nWidth <= 0 || lpSrc->nHeight <= 0) return true;
    const double dTheta = nAngle * kDegToRad;
    const float s = static_cast<float>(std::sin(dTheta)), c = static_cast<float>(std::cos(dTheta));
    // The pivot lands where it would lie in an unturned image centred on (dcx, dcy). With w 64, cx
    // 10 and dcx 100 it is at 100 + 10 - 32 = 78, and at angle 0 the left edge is at 68. The
    // further 0.5 is the Direct3D 9 offset that lines texels up with pixels.
    const float ox = static_cast<float>((cx - (w >> 1)) + dcx) - 0.5f;
    const float oy = static_cast<float>((cy - (h >> 1)) + dcy) - 0.5f;
    const float W = static_cast<float>(lpSrc->nWidth), H = static_cast<float>(lpSrc->nHeight);
    // Corners relative to the pivot, in the order top-left, bottom-left, top-right, bottom-right.
    // The uv rows must keep the same order, because the loop pairs them by index.
    const float corners[4][2] = {{static_cast<float>(-cx), static_cast<float>(-cy)},
                                 {static_cast<float>(-cx), static_cast<float>(h - cy)},
                                 {static_cast<float>(w - cx), static_cast<float>(-cy)},
                                 {static_cast<float>(w - cx), static_cast<float>(h - cy)}};
    const float uv[4][2] = {{sx / W, sy / H},
                            {sx / W, (static_cast<float>(sy) + h) / H},
                            {(static_cast<float>(sx) + w) / W, sy / H},
                            {(static_cast<float>(sx) + w) / W, (static_cast<float>(sy) + h) / H}};
    D3DQUADVERTEX v[4];
    for (int i = 0; i < 4; i++) {
        const float px = corners[i][0], py = corners[i][1];
        // With y pointing down a positive angle turns clockwise on the screen: at 90 degrees the
        // point (10, 0) goes to (0, 10), below the pivot.
        v[i] = {px * c - py * s + ox, px * s + py * c + oy, 0.0f, 1.0f, g_lpD3DData->dwBltColor, uv[i][0], uv[i][1]};
    }
    // Colour and alpha operations come from g_lpD3DData and combine the texture with dwBltColor,
    // which the vertices carry as their diffuse colour.
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, static_cast<DWORD>(g_lpD3DData->dwColorOp));
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, static_cast<DWORD>(g_lpD3DData->dwAlphaOp));
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    DrawEffectQuad(lpDest, lpSrc, v);
    return true;
}

// Direct3D blends without the table, so the call succeeds there without touching lpTable or the
// file.
bool DDLoadBlendTable(uint8_t* lpTable, const char* lpPath)
{
    if (g_lpD3DData) return true;
    return LoadBlendTable(lpTable, lpPath);
}

// Has three routes: table or pixel blending in software, opaque pixel blending on a virtual back
// buffer, and a half-transparent quad on the device.
bool DDHalfBlend(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int bColorKey, const uint8_t* lpTable)
{
    if (!g_lpD3DData) {
        return EffectFrame(lpDest, lpSrc, true, [&](const DDPIXELVIEW& dv, const DDPIXELVIEW& sv) {
            HalfBlendPixels(dv, x, y, w, h, sv, sx, sy, bColorKey == 1, lpTable);
        });
    }
    if (!lpDest || !lpSrc) return true;
    DDResolveShare(&lpDest);
    DDResolveShare(&lpSrc);
    DDRedirectBackBuffer(&lpDest);
    DDRedirectBackBuffer(&lpSrc);
    // The surfaces are locked and blended by the processor in this mode, and no blend table is
    // passed.
    if (g_lpD3DData->bVirtualBackBuffer) {
        return EffectFrame(lpDest, lpSrc, true, [&](const DDPIXELVIEW& dv, const DDPIXELVIEW& sv) {
            HalfBlendPixelsOpaque(dv, x, y, w, h, sv, sx, sy, bColorKey == 1);
        });
    }
    if (!lpDevice) return true;
    D3DQUADVERTEX v[4];
    // White leaves the texture colour unchanged under modulation, and alpha 0x80 is 128 of 255,
    // about half. An opaque texel comes out with alpha 128, one with alpha 0 stays at 0.
    AxisQuad(v, x, y, w, h, lpSrc, sx, sy, 0x80FFFFFF);
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    DrawEffectQuad(lpDest, lpSrc, v);
    // Alpha goes back to the texture's own value, so that a later quad which does not set this
    // state is not drawn half transparent.
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    return true;
}

// Tints the source toward one palette colour; a higher nLevel gives more of the colour under
// Direct3D. Level 0 draws nothing in either back end.
bool DDHalfBlend_SimpleColor(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                             int bColorKey, const DDPALENTRY* lpPalette, const uint8_t* lpTable, uint32_t dwColor,
                             int nLevel)
{
    if (!g_lpD3DData) {
        if (nLevel == 0) return true;
        return EffectFrame(lpDest, lpSrc, true, [&](const DDPIXELVIEW& dv, const DDPIXELVIEW& sv) {
            HalfBlendColorPixels(dv, x, y, w, h, sv, sx, sy, bColorKey == 1,
                                 reinterpret_cast<const uint8_t*>(lpPalette), g_HalfBlendTable, dwColor, nLevel);
        });
    }
    if (nLevel <= 0 || !lpDest || !lpSrc) return true;
    if (!IsRenderTarget(lpDest)) {
        ErrorLogF("DDHalfBlend_SimpleColor レンダリングターゲットではないサーフェスに描画しようとしました！");
        return true;
    }
    DDResolveShare(&lpDest);
    DDResolveShare(&lpSrc);
    DDRedirectBackBuffer(&lpDest);
    DDRedirectBackBuffer(&lpSrc);
    if (!lpDevice) return true;
    // D3DTOP_BLENDFACTORALPHA keeps this share of the texture and takes the rest from the factor
    // colour. Level 1 keeps 128/255, about half, level 4 keeps 16/255, about 6 percent, and levels
    // above 4 give the plain palette colour.
    static const uint32_t kFactorAlpha[] = {128, 80, 48, 16};
    const uint32_t a = nLevel <= 4 ? kFactorAlpha[nLevel - 1] : 0;
    // The mask keeps the index within 256 entries, so 0x105 reads entry 5. The palette must not be
    // null on this path.
    const DDPALENTRY& e = lpPalette[dwColor & 0xFF];
    // Packed as alpha, red, green, blue: level 2 with the entry (255, 128, 0) gives 0x50FF8000.
    const uint32_t dwFactor = (a << 24) | (uint32_t{e.b0} << 16) | (uint32_t{e.b1} << 8) | e.b2;
    D3DQUADVERTEX v[4];
    AxisQuad(v, x, y, w, h, lpSrc, sx, sy, 0xFFFFFFFF);
    lpDevice->SetRenderState(D3DRS_TEXTUREFACTOR, dwFactor);
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_BLENDFACTORALPHA);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    // Alpha is taken from the texture alone, so the factor's alpha controls the tint and not the
    // transparency of the image.
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    DrawEffectQuad(lpDest, lpSrc, v);
    return true;
}

bool DDMosaic(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nCell, DDSURFACEDATA* lpSrc, int sx, int sy,
              int bColorKey)
{
    // A cell below one pixel draws nothing and still counts as success; the pixel work is never
    // given such a cell.
    if (nCell < 1) return true;
    return EffectFrame(lpDest, lpSrc, true, [&](const DDPIXELVIEW& dv, const DDPIXELVIEW& sv) {
        MosaicPixels(dv, x, y, w, h, nCell, sv, sx, sy, bColorKey == 1);
    });
}

bool DDBlur(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int rx, int ry, DDSURFACEDATA* lpSrc, int sx, int sy,
            int bColorKey)
{
    // A zero radius in either direction leaves the destination untouched; the source is not even
    // copied.
    if (rx == 0 || ry == 0) return true;
    return EffectFrame(lpDest, lpSrc, true, [&](const DDPIXELVIEW& dv, const DDPIXELVIEW& sv) {
        // Pixels at 8 bits are palette numbers, and averaging numbers gives no mixed colour. The
        // surfaces are locked and unlocked all the same, and the result is true.
        if (g_nBpp == 8) {
            ErrorLogF("8ビットモザイクは不可能！");
            return;
        }
        BlurPixels(dv, x, y, w, h, rx, ry, sv, sx, sy, bColorKey == 1);
    });
}

bool DDLensBlt(DDSURFACEDATA* lpDest, int cx, int cy, int nRadius, int nDepth, DDSURFACEDATA* lpSrc, int scx,
               int scy, int bColorKey)
{
    int64_t nOuter = 0;
    // Radius and depth are checked before anything is locked, and a pair that is refused returns
    // false.
    if (!LensOuterRadius(nRadius, nDepth, nOuter)) return false;
    return EffectFrame(lpDest, lpSrc, true, [&](const DDPIXELVIEW& dv, const DDPIXELVIEW& sv) {
        LensPixels(dv, cx, cy, nRadius, nDepth, sv, scx, scy, g_nScreenW, g_nScreenH);
    });
}
