// The character-effect drawers of circles and magnification: kind 10 "円" (only a disc of the
// picture shows), 11 "拡大" (the picture grown) and 12 "レンズ" (a lens over the picture).
#include "game/media/blit.h"
#include "game/media/effects.h"
#include "game/media/fill.h"
#include "game/media/screen_query.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/draw/effect_drawers.h"
#include "game/stage/object/int_clamp.h"

#include <algorithm>
#include <cmath>

namespace {

enum { P_DX = 4, P_DY = 5, MAGNIFY_BASE = 32 };

}  // namespace

// The disc of the value's radius around the picture's centre.
int32_t DrawEffectCircle(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                         int32_t bDraw)
{
    if (bDraw) {
        const EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        const int32_t hw = obj.m_nDrawWidth / 2, hh = obj.m_nDrawHeight / 2;
        BeginBlend(pic, *lpSrc);
        DDCircleBlt(lpScreen, obj.m_nScreenLeft + hw, obj.m_nScreenTop + hh, hw, hh, EffectValue(obj, pic.dFactor),
                    pic.lpSurface, pic.sx + hw, pic.sy + hh, EFFECT_BLT_TRANSPARENT);
        EndBlend(pic);
    }
    return StepEffect(obj, bNoAdvance);
}

// The picture stretched over its rectangle grown by e = value - 32 (times the scale through the
// work surface), the growth shared out on both sides.
int32_t DrawEffectMagnify(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                          int32_t bDraw)
{
    if (bDraw) {
        const EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        const int32_t e = TruncToInt32((obj.m_Effect.v.dCurrent - MAGNIFY_BASE) * pic.dFactor);
        const int32_t w = obj.m_nDrawWidth, h = obj.m_nDrawHeight;
        BeginBlend(pic, *lpSrc);
        DDBlt(lpScreen, obj.m_nScreenLeft - e / 2, obj.m_nScreenTop - e / 2, ClampToInt32(int64_t{w} + e),
              ClampToInt32(int64_t{h} + e), pic.lpSurface, pic.sx, pic.sy, w, h, EFFECT_BLT_TRANSPARENT);
        EndBlend(pic);
    }
    return StepEffect(obj, bNoAdvance);
}

// A lens of radius g = sqrt(2) x (the larger shift + half the width) over the picture shifted by
// (P4, P5) x scale, from a copy of the picture in a cleared square of the work surface.
int32_t DrawEffectLens(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw)
{
    if (bDraw) {
        const SPRITESOURCE& src = *lpSrc;
        const int32_t s = CharaScale(obj), w = obj.m_nDrawWidth, h = obj.m_nDrawHeight;
        const int64_t dx = int64_t{EffectParam(obj, P_DX)} * s, dy = int64_t{EffectParam(obj, P_DY)} * s;
        const double g = kSqrt2 * (static_cast<double>(std::max(std::llabs(dx), std::llabs(dy))) + w / 2);
        const bool bWide = DDScreenBpp() == 16 || !DDIsDirect3D();
        const int32_t nSide = TruncToInt32((bWide ? 4.0 : 2.0) * g);
        DDSURFACEDATA* lpWork = &g_StdSurfaces[STD_EFFECT_WORK_B];
        DDFillSurface(lpWork, 0, 0, nSide, nSide, EFFECT_TRANSPARENT_COLOR);
        const bool bOneToOne = IsOneToOne(obj, src);
        if (bOneToOne)
            DrawPictureToWorkPlain(obj, src);
        else
            DrawPictureToWork(obj, src, STD_EFFECT_WORK_B);
        const double dFactor = bOneToOne ? 1.0 : static_cast<double>(s);
        DDLensBlt(lpScreen, ClampToInt32(obj.m_nScreenLeft + dx / 2 + w / 2),
                  ClampToInt32(obj.m_nScreenTop + dy / 2 + h / 2), TruncToInt32(g), EffectValue(obj, dFactor), lpWork,
                  ClampToInt32(dx + w / 2), ClampToInt32(dy + h / 2), EFFECT_BLT_TRANSPARENT);
    }
    return StepEffect(obj, bNoAdvance);
}
