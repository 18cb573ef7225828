// The character-effect drawers built of strips: kind 1 "破裂" (burst), 2 and 3 "分割" (split into
// rows or columns), 4 and 5 "波" (waves along the rows or the columns).
#include "game/media/effects.h"
#include "game/media/surface_ops.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/draw/effect_drawers.h"
#include "game/stage/object/int_clamp.h"

namespace {

// Each drawer here gets its picture from EffectPicture, puts one blit between BeginBlend and
// EndBlend, and returns what StepEffect gives, so an effect runs on even when nothing is drawn.
// The row and column drawers differ only in the bColumns flag they pass to SplitPicture or
// WavePicture. The current value is multiplied by the picture's factor, so the distortion grows
// with a picture stretched through the work surface.
enum { P_COUNT = 4, FULL_TURN = 360 };

int32_t SplitPicture(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                     int32_t bDraw, int32_t bColumns)
{
    if (bDraw) {
        const EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        // The strip size: the picture's height in P4 parts, rounded up.
        const int32_t h = obj.m_nDrawHeight, nParts = AtLeastOne(EffectParam(obj, P_COUNT));
        // A height of 100 in 3 parts gives 33 + 1 = 34; strips of 33 would leave one dot over. A
        // missing record gives a P4 of 0, which AtLeastOne raises before this division.
        const int32_t nStrip = h / nParts + (h % nParts != 0 ? 1 : 0);
        BeginBlend(pic, *lpSrc);
        DDSplitBlt(lpScreen, obj.m_nScreenLeft, obj.m_nScreenTop, obj.m_nDrawWidth, h, nStrip,
                   EffectValue(obj, pic.dFactor), pic.lpSurface, pic.sx, pic.sy, EFFECT_BLT_TRANSPARENT, bColumns);
        EndBlend(pic);
    }
    return StepEffect(obj, bNoAdvance);
}

// The waves always go onto the back buffer.
int32_t WavePicture(cCharaBase& obj, SPRITESOURCE* lpSrc, int32_t bNoAdvance, int32_t bDraw, int32_t bColumns)
{
    EFFECTVALUES& v = obj.m_Effect.v;
    if (bDraw) {
        const EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        BeginBlend(pic, *lpSrc);
        DDWaveBlt(&BackBuffer, obj.m_nScreenLeft, obj.m_nScreenTop, obj.m_nDrawWidth, obj.m_nDrawHeight,
                  EffectParam(obj, P_COUNT), v.dCurrent * pic.dFactor, v.nWork1, pic.lpSurface, pic.sx, pic.sy,
                  EFFECT_BLT_TRANSPARENT, bColumns);
        EndBlend(pic);
    }
    // The phase moves on after the blit and runs from 0 to 359. The bNoAdvance test must come
    // first, because it keeps the increment from happening on a held frame.
    if (!bNoAdvance && ++v.nWork1 >= FULL_TURN) v.nWork1 = 0;
    return StepEffect(obj, bNoAdvance);
}

}  // namespace

int32_t DrawEffectBurst(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                        int32_t bDraw)
{
    if (bDraw) {
        const EFFECTPICTURE pic = EffectPicture(obj, *lpSrc, bDraw);
        BeginBlend(pic, *lpSrc);
        DDBurstBlt(lpScreen, obj.m_nScreenLeft, obj.m_nScreenTop, obj.m_nDrawWidth, obj.m_nDrawHeight, pic.lpSurface,
                   pic.sx, pic.sy, EffectValue(obj, pic.dFactor), EFFECT_BLT_TRANSPARENT);
        EndBlend(pic);
    }
    // Stepping comes after the blit, so the frame shows the value from before the step.
    return StepEffect(obj, bNoAdvance);
}

int32_t DrawEffectSplitX(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                         int32_t bDraw)
{
    return SplitPicture(obj, lpScreen, lpSrc, bNoAdvance, bDraw, 0);
}

int32_t DrawEffectSplitY(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                         int32_t bDraw)
{
    return SplitPicture(obj, lpScreen, lpSrc, bNoAdvance, bDraw, 1);
}

int32_t DrawEffectWaveX(cCharaBase& obj, DDSURFACEDATA*, SPRITESOURCE* lpSrc, int32_t bNoAdvance, int32_t bDraw)
{
    return WavePicture(obj, lpSrc, bNoAdvance, bDraw, 0);
}

int32_t DrawEffectWaveY(cCharaBase& obj, DDSURFACEDATA*, SPRITESOURCE* lpSrc, int32_t bNoAdvance, int32_t bDraw)
{
    return WavePicture(obj, lpSrc, bNoAdvance, bDraw, 1);
}
