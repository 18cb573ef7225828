#include "game/stage/presentation/screen_color.h"

#include "game/media/colour/palette_ops.h"
#include "game/media/colour_ops.h"
#include "game/media/palette.h"
#include "game/media/screen_query.h"
#include "game/media/surface_ops.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/param_layout.h"

#include <cstring>

namespace {

enum { ALPHA_CLEAR = 255 };

int32_t ColorParam(const cVector<int32_t>& vParams, int32_t n) { return n < vParams.Count() ? vParams[n] : 0; }

// An alpha worked out in doubles, held to 0..255 (a damaged strength gives no wild value).
int32_t AlphaOf(double dAlpha)
{
    if (!(dAlpha > 0)) return 0;
    if (dAlpha > ALPHA_CLEAR) return ALPHA_CLEAR;
    return TruncToInt32(dAlpha);
}

// How far the fade has come: the counter's share of the fade time, a real division.
double Share(const SCREENCOLOR& c) { return static_cast<double>(c.nCounter) / static_cast<double>(c.nFadeFrames); }

// The alpha of a colour faded in to the share of its strength (255 x percent / 100 at the end);
// without a fade time the full strength at once.
int32_t FadeInAlpha(const SCREENCOLOR& c)
{
    const double dFull = c.nPercent * 2.55;
    if (c.nFadeFrames == 0) return AlphaOf(ALPHA_CLEAR - dFull);
    return AlphaOf(ALPHA_CLEAR - Share(c) * dFull);
}

}  // namespace

void SetScreenColorParams(SCREENCOLOR& color, const cVector<int32_t>& vParams, int32_t bDirect3D)
{
    const int32_t bRestore = ColorParam(vParams, PARAM_COLOR_RESTORE);
    if (bDirect3D && bRestore && !color.bActive) return;
    color.nPrevRed = color.nRed;
    color.nPrevGreen = color.nGreen;
    color.nPrevBlue = color.nBlue;
    color.nPrevPercent = color.nPercent;
    color.nPrevAlpha = color.nAlpha;
    color.nRed = static_cast<uint8_t>(ColorParam(vParams, PARAM_COLOR_R));
    color.nGreen = static_cast<uint8_t>(ColorParam(vParams, PARAM_COLOR_G));
    color.nBlue = static_cast<uint8_t>(ColorParam(vParams, PARAM_COLOR_B));
    color.nPercent = ColorParam(vParams, PARAM_COLOR_STRENGTH);
    color.bRestore = bRestore;
    color.nFadeFrames = ClampToInt32(static_cast<int64_t>(ColorParam(vParams, PARAM_COLOR_TIME)) * 6);
    color.bFlash = ColorParam(vParams, PARAM_COLOR_FLASH);
    color.nRepeats = ColorParam(vParams, PARAM_COLOR_FLASHES);
    color.bActive = 1;
    color.nCounter = 0;
    color.nRepeatCounter = 0;
    if (!bRestore) {
        color.nAlpha = 0;
        return;
    }
    // The veil to be taken back: the one shown until now.
    color.nRed = color.nPrevRed;
    color.nGreen = color.nPrevGreen;
    color.nBlue = color.nPrevBlue;
    color.nPercent = color.nPrevPercent;
    color.nAlpha = color.nPrevAlpha;
}

SCREENCOLORFRAME StepScreenColor(SCREENCOLOR& c, int32_t bFrozen, int32_t bPalette)
{
    SCREENCOLORFRAME frame;
    frame.nRed = c.nRed;
    frame.nGreen = c.nGreen;
    frame.nBlue = c.nBlue;
    if (c.bFlash) {
        // Each round fades in to the strength, then shows the frame clear for one frame.
        if (c.nCounter < c.nFadeFrames) {
            c.nAlpha = FadeInAlpha(c);
            frame.nAlpha = c.nAlpha;
            if (!bFrozen) c.nCounter++;
            return frame;
        }
        c.nAlpha = ALPHA_CLEAR;
        frame.nAlpha = ALPHA_CLEAR;
        frame.bPaletteBack = 1;
        if (!bFrozen) {
            c.nCounter = 0;
            c.nRepeatCounter++;
            if (c.nRepeatCounter >= c.nRepeats) c.bActive = 0;
        }
        return frame;
    }
    if (c.bRestore) {
        // From the alpha of the veil taken back up to clear, in its colour.
        if (c.nFadeFrames == 0)
            c.nAlpha = ALPHA_CLEAR;
        else
            c.nAlpha = AlphaOf(Share(c) * (ALPHA_CLEAR - c.nPrevAlpha) + c.nPrevAlpha);
        frame.nAlpha = c.nAlpha;
        frame.nRed = c.nPrevRed;
        frame.nGreen = c.nPrevGreen;
        frame.nBlue = c.nPrevBlue;
        if (!bFrozen) {
            if (c.nCounter >= c.nFadeFrames)
                c.bActive = 0;
            else
                c.nCounter++;
        }
        return frame;
    }
    c.nAlpha = FadeInAlpha(c);
    frame.nAlpha = c.nAlpha;
    if (!bFrozen) {
        if (c.nCounter < c.nFadeFrames)
            c.nCounter++;
        else if (c.nPercent == 0 || bPalette)
            c.bActive = 0;
    }
    return frame;
}

int32_t ScreenColorLevel(int32_t nAlpha)
{
    const int32_t a = nAlpha < 0 ? 0 : nAlpha > ALPHA_CLEAR ? ALPHA_CLEAR : nAlpha;
    return a * 256 / ALPHA_CLEAR;
}

void cStageScene::SetScreenColor(const cVector<int32_t>& vParams)
{
    SetScreenColorParams(m_ScreenColor, vParams, DDIsDirect3D());
}

void cStageScene::DrawScreenColor(int32_t bFrozen)
{
    if (!m_ScreenColor.bActive) return;
    if (DDIsDirect3D()) {
        const SCREENCOLORFRAME frame = StepScreenColor(m_ScreenColor, bFrozen, 0);
        DDChangeColor(&BackBuffer, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, frame.nAlpha, frame.nRed, frame.nGreen,
                      frame.nBlue);
        return;
    }
    if (bFrozen) return;
    // Without a palette to tint, DirectDraw has no veil: the colour ends at once.
    if (DDScreenBpp() != 8) {
        m_ScreenColor.bActive = 0;
        return;
    }
    const SCREENCOLORFRAME frame = StepScreenColor(m_ScreenColor, 0, 1);
    if (frame.bPaletteBack)
        std::memcpy(g_PaletteWork, g_Palette, sizeof(g_PaletteWork));
    else
        DDFadePalette(g_PaletteWork, 0, DDPAL_COUNT - 1, ScreenColorLevel(frame.nAlpha), frame.nRed, frame.nGreen,
                      frame.nBlue, g_Palette);
    DDApplyPalette(g_PaletteWork, 0, DDPAL_COUNT);
}
