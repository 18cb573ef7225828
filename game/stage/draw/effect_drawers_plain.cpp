// The character-effect drawers of the whole picture: kind 0 (none), 6 "点滅" (blink),
// 13 "色変化" (colour change) and 14 "半透明" (semi-transparency).
#include "game/media/blit.h"
#include "game/media/effects.h"
#include "game/media/palette.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/draw/effect_drawers.h"

namespace {

enum { P_INTERVAL = 2, P_COLOR = 4 };

// The picture at the screen rectangle: unscaled when one-to-one, else stretched from the sheet's
// stretch copy; with the blend colour and operation when the source asks for them.
void DrawPicture(const cCharaBase& obj, DDSURFACEDATA* lpScreen, const SPRITESOURCE& src)
{
    const int32_t x = obj.m_nScreenLeft, y = obj.m_nScreenTop, w = obj.m_nDrawWidth, h = obj.m_nDrawHeight;
    const DDBLTEXDATA ex{src.dwBlendColor, src.nBlendOp};
    if (IsOneToOne(obj, src)) {
        if (src.bBlend)
            DDBltFastEx(lpScreen, x, y, w, h, src.lpSurface, src.nSrcX, src.nSrcY, EFFECT_BLT_TRANSPARENT, ex);
        else
            DDBltFast(lpScreen, x, y, w, h, src.lpSurface, src.nSrcX, src.nSrcY, EFFECT_BLT_TRANSPARENT);
        return;
    }
    const int32_t sw = src.nCellSize * obj.m_nBaseDrawWidth, sh = src.nCellSize * obj.m_nBaseDrawHeight;
    if (src.bBlend)
        DDBltEx(lpScreen, x, y, w, h, src.lpStretch, src.nSrcX, src.nSrcY, sw, sh, EFFECT_BLT_TRANSPARENT, ex);
    else
        DDBlt(lpScreen, x, y, w, h, src.lpStretch, src.nSrcX, src.nSrcY, sw, sh, EFFECT_BLT_TRANSPARENT);
}

}  // namespace

int32_t DrawEffectNone(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t, int32_t bDraw)
{
    if (bDraw) DrawPicture(obj, lpScreen, *lpSrc);
    return 0;
}

// The picture shows while the toggle is set; the toggle flips every P2 frames.
int32_t DrawEffectBlink(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                        int32_t bDraw)
{
    if (bDraw && obj.m_Effect.v.nWork2) DrawPicture(obj, lpScreen, *lpSrc);
    CountBlink(obj, EffectParam(obj, P_INTERVAL), bNoAdvance);
    return StepEffect(obj, bNoAdvance);
}

// The picture laid half over with palette colour P4 at the value's strength. The blend cannot
// go with the half blend: a blended picture is first copied into the work surface with it.
int32_t DrawEffectColor(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                        int32_t bDraw)
{
    if (bDraw) {
        EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        if (pic.bSetBlend) pic = EFFECTPICTURE{DrawPictureToWorkPlain(obj, *lpSrc), 0, 0, 1.0, 0};
        DDHalfBlend_SimpleColor(lpScreen, obj.m_nScreenLeft, obj.m_nScreenTop, obj.m_nDrawWidth, obj.m_nDrawHeight,
                                pic.lpSurface, pic.sx, pic.sy, EFFECT_BLT_TRANSPARENT, g_PaletteWork,
                                g_HalfBlendTable, static_cast<uint32_t>(EffectParam(obj, P_COLOR)),
                                EffectValue(obj));
    }
    return StepEffect(obj, bNoAdvance);
}

// The picture half transparent while the toggle is clear (nothing while it is set); the toggle
// flips every P2 frames.
int32_t DrawEffectHalf(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw)
{
    if (bDraw && !obj.m_Effect.v.nWork2) {
        const EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        BeginBlend(pic, *lpSrc);
        DDHalfBlend(lpScreen, obj.m_nScreenLeft, obj.m_nScreenTop, obj.m_nDrawWidth, obj.m_nDrawHeight,
                    pic.lpSurface, pic.sx, pic.sy, EFFECT_BLT_TRANSPARENT, g_HalfBlendTable);
        EndBlend(pic);
    }
    CountBlink(obj, EffectParam(obj, P_INTERVAL), bNoAdvance);
    return StepEffect(obj, bNoAdvance);
}
