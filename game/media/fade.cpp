/*
 * Runs one step of a fade per call. The step functions move a kept angle, and the angle becomes
 * either the alpha of a black quad (Direct3D) or a level for DirectDraw. At 8 bits the level fades
 * the palette; at other depths it blends the picture saved in DDWorkSD into BackBuffer. That
 * surface must therefore stay unchanged from the first call of a fade to its last.
 */
#include "game/media/fade.h"

#include "game/media/blit.h"
#include "game/media/colour_ops.h"
#include "game/media/draw/fade_steps.h"
#include "game/media/palette.h"
#include "game/media/quad.h"
#include "game/media/surface.h"

// Passed by address to the step functions, so that progress survives between calls. Direction and
// back end decide which of the four moves.
double g_dD3DFadeInAngle = 0.0, g_dD3DFadeOutAngle = 90.0;
double g_dDDFadeInAngle = 0.0, g_dDDFadeOutAngle = 90.0;

namespace {
// Direct3D: a black quad of the given alpha over the whole back buffer.
void D3DDrawFade(int nAlpha)
{
    // The pointer is a local one, so the redirection can lead to the virtual back buffer without
    // changing BackBuffer.
    DDSURFACEDATA* lpTarget = &BackBuffer;
    DDRedirectBackBuffer(&lpTarget);
    if (!lpDevice || !lpTarget->lpDT) return;
    D3DQUADVERTEX v[4];
    // Alpha fills the top byte and the colour bytes stay 0: alpha 128 gives 0x80000000.
    const uint32_t dwColor = (static_cast<uint32_t>(nAlpha) & 0xFF) << 24;
    D3DMakeQuad(v, 0.0f, 0.0f, static_cast<float>(lpTarget->nWidth), static_cast<float>(lpTarget->nHeight), 0.0f,
                0.0f, 0.0f, 0.0f, dwColor);
    // Both stages select the diffuse argument alone, so the quad needs no texture and its zero
    // texture coordinates do not matter.
    lpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    lpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    lpDevice->SetTexture(0, nullptr);
    D3DDrawQuad(lpTarget, lpTarget, v);
}

// DirectDraw: the palette fade at 8 bits, the blend of the snapshot toward the colour otherwise.
void DDrawFade(const DDFADESTEP& s, DDPALENTRY* lpOut, int nFirst, int nLast, uint8_t r, uint8_t g, uint8_t b,
               const DDPALENTRY* lpSrc)
{
    const int nLevel = DDFadeLevel(s.dAngle);
    if (g_nBpp == 8) {
        DDFadePalette(lpOut, nFirst, nLast, nLevel, r, g, b, lpSrc);
        // DDApplyPalette takes a start and a count, so the range is cut to the table first. With
        // 256 entries, -5 to 300 becomes start 0 and count 256; a range that ends up empty applies
        // nothing.
        if (nFirst < 0) nFirst = 0;
        if (nLast > DDPAL_COUNT - 1) nLast = DDPAL_COUNT - 1;
        if (nFirst <= nLast) DDApplyPalette(lpOut, nFirst, nLast - nFirst + 1);
    } else {
        DDFade_UnPal(&BackBuffer, nLevel, r, g, b, &DDWorkSD);
    }
}

// Shared by both directions. Under Direct3D the colour and palette arguments have no effect and
// the fade is to or from black.
uint8_t Fade(bool bIn, DDPALENTRY* lpOut, int nFirst, int nLast, uint8_t r, uint8_t g, uint8_t b, double dStep,
             const DDPALENTRY* lpSrc, uint8_t bSkip)
{
    if (g_lpD3DData) {
        const DDFADESTEP s = bIn ? DDFadeInStep(&g_dD3DFadeInAngle, dStep, bSkip)
                                 : DDFadeOutStep(&g_dD3DFadeOutAngle, dStep, bSkip);
        D3DDrawFade(DDFadeAlpha(s.dAngle));
        return static_cast<uint8_t>(s.bDone);
    }
    // The step comes before the snapshot and the drawing, because it reports whether this is the
    // first call and gives the angle to draw.
    const DDFADESTEP s = bIn ? DDFadeInStep(&g_dDDFadeInAngle, dStep, bSkip)
                             : DDFadeOutStep(&g_dDDFadeOutAngle, dStep, bSkip);
    // The first call of a fade keeps the frame it finds: the fade works from that snapshot.
    if (s.bSnapshot && g_nBpp != 8)
        DDBltFast(&DDWorkSD, 0, 0, BackBuffer.nWidth, BackBuffer.nHeight, &BackBuffer, 0, 0, 0);
    DDrawFade(s, lpOut, nFirst, nLast, r, g, b, lpSrc);
    return static_cast<uint8_t>(s.bDone);
}
}  // namespace

uint8_t DDFadeIn(DDPALENTRY* lpOut, int nFirst, int nLast, uint8_t r, uint8_t g, uint8_t b, double dStep,
                 const DDPALENTRY* lpSrc, uint8_t bSkip)
{
    return Fade(true, lpOut, nFirst, nLast, r, g, b, dStep, lpSrc, bSkip);
}

uint8_t DDFadeOut(DDPALENTRY* lpOut, int nFirst, int nLast, uint8_t r, uint8_t g, uint8_t b, double dStep,
                  const DDPALENTRY* lpSrc, uint8_t bSkip)
{
    return Fade(false, lpOut, nFirst, nLast, r, g, b, dStep, lpSrc, bSkip);
}
