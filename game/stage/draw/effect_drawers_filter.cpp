// The character-effect drawers that filter the picture: kind 15 blurs it by the value's radius,
// kind 16 makes a mosaic of value x value cells (the editor lists "モザイク" before "ぼかし"; only
// the numbers count here). An 8-bit screen has no mosaic: the picture is laid half over with
// palette colour 31 at the value's strength instead.
#include "game/media/effects.h"
#include "game/media/palette.h"
#include "game/media/screen_query.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/draw/effect_drawers.h"

namespace {

enum { MOSAIC_8BIT_COLOR = 31 };

}  // namespace

int32_t DrawEffectBlur(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw)
{
    if (bDraw) {
        const EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        const int32_t r = EffectValue(obj, pic.dFactor);
        BeginBlend(pic, *lpSrc);
        DDBlur(lpScreen, obj.m_nScreenLeft, obj.m_nScreenTop, obj.m_nDrawWidth, obj.m_nDrawHeight, r, r,
               pic.lpSurface, pic.sx, pic.sy, EFFECT_BLT_TRANSPARENT);
        EndBlend(pic);
    }
    return StepEffect(obj, bNoAdvance);
}

int32_t DrawEffectMosaic(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                         int32_t bDraw)
{
    if (bDraw) {
        const EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        const int32_t x = obj.m_nScreenLeft, y = obj.m_nScreenTop, w = obj.m_nDrawWidth, h = obj.m_nDrawHeight;
        BeginBlend(pic, *lpSrc);
        if (DDScreenBpp() == 8)
            DDHalfBlend_SimpleColor(lpScreen, x, y, w, h, pic.lpSurface, pic.sx, pic.sy, EFFECT_BLT_TRANSPARENT,
                                    g_PaletteWork, g_HalfBlendTable, MOSAIC_8BIT_COLOR, EffectValue(obj));
        else
            DDMosaic(lpScreen, x, y, w, h, EffectValue(obj, pic.dFactor), pic.lpSurface, pic.sx, pic.sy,
                     EFFECT_BLT_TRANSPARENT);
        EndBlend(pic);
    }
    return StepEffect(obj, bNoAdvance);
}
