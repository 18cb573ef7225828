// The character-effect drawers that turn the picture: kind 7 "回転A" and 8 "回転B" (rotation
// about the picture's centre by the value in degrees) and 9 "回転（奥）" (a turn in depth between
// the picture and its mirror image).
#include "game/media/blit.h"
#include "game/media/effects.h"
#include "game/media/fill.h"
#include "game/media/screen_query.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/draw/effect_drawers.h"
#include "game/stage/object/int_clamp.h"

#include <cmath>

namespace {

void RotatePicture(const cCharaBase& obj, DDSURFACEDATA* lpScreen, const SPRITESOURCE& src, const EFFECTPICTURE& pic)
{
    const int32_t w = obj.m_nDrawWidth, h = obj.m_nDrawHeight;
    BeginBlend(pic, src);
    DDRotationBlt(lpScreen, obj.m_nScreenLeft + w / 2, obj.m_nScreenTop + h / 2, w, h, w / 2, h / 2,
                  EffectValue(obj), pic.lpSurface, pic.sx, pic.sy, EFFECT_BLT_TRANSPARENT);
    EndBlend(pic);
}

// DirectDraw with a picture that is not one-to-one: the unscaled picture turned about its centre
// into a cleared square of side sqrt(2) x its width on the work surface, which is then stretched
// back over the picture's centre to a side of sqrt(2) x the drawn width.
void RotateThroughSquare(const cCharaBase& obj, DDSURFACEDATA* lpScreen, const SPRITESOURCE& src)
{
    DDSURFACEDATA* lpWork = &g_StdSurfaces[STD_EFFECT_WORK_B];
    const int32_t sw = src.nCellSize * obj.m_nBaseDrawWidth, sh = src.nCellSize * obj.m_nBaseDrawHeight;
    const int32_t q = TruncToInt32(kSqrt2 * sw);
    DDFillSurface(lpWork, 0, 0, q, q, EFFECT_TRANSPARENT_COLOR);
    DDRotationBlt(lpWork, q / 2, q / 2, sw, sh, sw / 2, sh / 2, EffectValue(obj), src.lpSurface, src.nSrcX,
                  src.nSrcY, EFFECT_BLT_TRANSPARENT);
    const int32_t nSide = TruncToInt32(kSqrt2 * obj.m_nDrawWidth);
    const int32_t cx = obj.m_nScreenLeft + obj.m_nDrawWidth / 2, cy = obj.m_nScreenTop + obj.m_nDrawHeight / 2;
    DDBlt(lpScreen, cx - nSide / 2, cy - nSide / 2, nSide, nSide, lpWork, 0, 0, q, q, EFFECT_BLT_TRANSPARENT);
}

}  // namespace

int32_t DrawEffectRotateA(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                          int32_t bDraw)
{
    if (DDIsDirect3D()) return DrawEffectRotateB(obj, lpScreen, lpSrc, bNoAdvance, bDraw);
    if (bDraw) {
        if (IsOneToOne(obj, *lpSrc))
            RotatePicture(obj, lpScreen, *lpSrc, EffectPicture(obj, *lpSrc, bDraw));
        else
            RotateThroughSquare(obj, lpScreen, *lpSrc);
    }
    return StepEffect(obj, bNoAdvance);
}

int32_t DrawEffectRotateB(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                          int32_t bDraw)
{
    if (bDraw) {
        // Direct3D stretches a picture that is not one-to-one into the other work surface.
        const bool bWorkA = DDIsDirect3D() && !IsOneToOne(obj, *lpSrc);
        const EFFECTPICTURE pic =
            bWorkA ? EFFECTPICTURE{DrawPictureToWork(obj, *lpSrc, STD_EFFECT_WORK_A), 0, 0, 1.0, 0}
                   : EffectPicture(obj, *lpSrc, bDraw);
        RotatePicture(obj, lpScreen, *lpSrc, pic);
    }
    return StepEffect(obj, bNoAdvance);
}

// The front from the current facing's sheet, the back from the opposite facing's (the same cell),
// both scaled from the cell's full size.
int32_t DrawEffectTurn(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw)
{
    if (bDraw) {
        const SPRITESOURCE& src = *lpSrc;
        const EFFECTPICTURE pic{src.lpStretch, src.nSrcX, src.nSrcY, 1.0, src.bBlend};
        BeginBlend(pic, src);
        DDTurnBlt(lpScreen, obj.m_nScreenLeft, obj.m_nScreenTop, obj.m_nDrawWidth, obj.m_nDrawHeight, src.lpStretch,
                  src.nSrcX, src.nSrcY, src.lpOppStretch, src.nSrcX, src.nSrcY, src.nCellSize * obj.m_nBaseDrawWidth,
                  src.nCellSize * obj.m_nBaseDrawHeight, EFFECT_BLT_TRANSPARENT, EffectValue(obj), 0);
        EndBlend(pic);
    }
    return StepEffect(obj, bNoAdvance);
}
