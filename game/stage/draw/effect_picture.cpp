// The picture handling that the character-effect drawers share, the drawer table and the small
// arithmetic of their parameters.
#include "game/media/blit.h"
#include "game/media/fill.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/draw/effect_drawers.h"
#include "game/stage/object/int_clamp.h"
#include "model/database/database.h"

#include <cmath>

namespace {

// Finds the drawer of an effect kind and supplies the drawers with picture, blend state,
// parameters and stepping. The table is indexed by kind, so its order must follow the kind
// numbers. EffectPicture gives either the sheet's cell with the blend still to be set, or a work
// surface with the blend already in it; bSetBlend tells BeginBlend and EndBlend which. Work
// surface 68 is shared, so its picture lasts only until the next one is drawn there.
const CHARAEFFECTDRAWER kDrawers[CHARA_EFFECT_KINDS] = {
    DrawEffectNone,    DrawEffectBurst,   DrawEffectSplitX, DrawEffectSplitY,  DrawEffectWaveX, DrawEffectWaveY,
    DrawEffectBlink,   DrawEffectRotateA, DrawEffectRotateB, DrawEffectTurn,   DrawEffectCircle, DrawEffectMagnify,
    DrawEffectLens,    DrawEffectColor,   DrawEffectHalf,   DrawEffectBlur,    DrawEffectMosaic,
};

DDBLTEXDATA BlendOf(const SPRITESOURCE& src) { return DDBLTEXDATA{src.dwBlendColor, src.nBlendOp}; }

}  // namespace

CHARAEFFECTDRAWER CharaEffectDrawer(int32_t nKind)
{
    return nKind >= 0 && nKind < CHARA_EFFECT_KINDS ? kDrawers[nKind] : kDrawers[0];
}

int32_t RunningEffectKind(const cCharaBase& obj)
{
    const cVector<cEdCharaEffect>& list = g_EdDatabase.m_vCharaEffect;
    const int32_t nId = obj.m_Effect.nId;
    if (nId < 0 || nId >= list.Count()) return 0;
    return list[nId].m_nKind;
}

int32_t CharaScale(const cCharaBase& obj) { return obj.m_Entry.m_nGiant < 1 ? 1 : obj.m_Entry.m_nGiant; }

bool IsOneToOne(const cCharaBase& obj, const SPRITESOURCE& src)
{
    // A giant cell of size 3 is one-to-one at scale 3 but is stretched at scale 2.
    return src.bGiant ? CharaScale(obj) == src.nCellSize : CharaScale(obj) <= 1;
}

DDSURFACEDATA* DrawPictureToWork(const cCharaBase& obj, const SPRITESOURCE& src, int32_t nSurface)
{
    DDSURFACEDATA* lpWork = &g_StdSurfaces[nSurface];
    const int32_t w = obj.m_nDrawWidth, h = obj.m_nDrawHeight;
    // The blit below is transparent and leaves dots untouched, so without clearing the previous
    // picture would show through.
    DDFillSurface(lpWork, 0, 0, w, h, EFFECT_TRANSPARENT_COLOR);
    const int32_t sw = src.nCellSize * obj.m_nBaseDrawWidth, sh = src.nCellSize * obj.m_nBaseDrawHeight;
    if (src.bBlend)
        DDBltEx(lpWork, 0, 0, w, h, src.lpStretch, src.nSrcX, src.nSrcY, sw, sh, EFFECT_BLT_TRANSPARENT,
                BlendOf(src));
    else
        DDBlt(lpWork, 0, 0, w, h, src.lpStretch, src.nSrcX, src.nSrcY, sw, sh, EFFECT_BLT_TRANSPARENT);
    return lpWork;
}

DDSURFACEDATA* DrawPictureToWorkPlain(const cCharaBase& obj, const SPRITESOURCE& src)
{
    // Nothing is stretched here: the drawn size is also the size read from the sheet, which fits
    // only a one-to-one picture.
    DDSURFACEDATA* lpWork = &g_StdSurfaces[STD_EFFECT_WORK_B];
    const int32_t w = obj.m_nDrawWidth, h = obj.m_nDrawHeight;
    DDFillSurface(lpWork, 0, 0, w, h, EFFECT_TRANSPARENT_COLOR);
    if (src.bBlend)
        DDBltFastEx(lpWork, 0, 0, w, h, src.lpSurface, src.nSrcX, src.nSrcY, EFFECT_BLT_TRANSPARENT, BlendOf(src));
    else
        DDBltFast(lpWork, 0, 0, w, h, src.lpSurface, src.nSrcX, src.nSrcY, EFFECT_BLT_TRANSPARENT);
    return lpWork;
}

EFFECTPICTURE EffectPicture(const cCharaBase& obj, const SPRITESOURCE& src, int32_t bDraw)
{
    if (bDraw && !IsOneToOne(obj, src))
        return EFFECTPICTURE{DrawPictureToWork(obj, src, STD_EFFECT_WORK_B), 0, 0,
                             static_cast<double>(CharaScale(obj)), 0};
    return EFFECTPICTURE{src.lpSurface, src.nSrcX, src.nSrcY, 1.0, src.bBlend};
}

void BeginBlend(const EFFECTPICTURE& pic, const SPRITESOURCE& src)
{
    // EndBlend tests the same flag, so both calls need the same picture, or the colour and
    // operation would stay set for later blits.
    if (!pic.bSetBlend) return;
    DDSetBltColor(src.dwBlendColor);
    DDSetBltColorOp(src.nBlendOp);
}

void EndBlend(const EFFECTPICTURE& pic)
{
    if (!pic.bSetBlend) return;
    DDResetBltColor();
    DDResetBltColorOp();
}

int32_t EffectParam(const cCharaBase& obj, int32_t n)
{
    const cEdKindEffect* lpRecord = obj.m_Effect.lpRecord;
    if (!lpRecord || n < 1 || n > EFFECT_PARAM_COUNT) return 0;
    return lpRecord->m_anParam[n - 1];
}

// The factor is applied before the fraction is dropped: 7.5 at factor 3 gives 22, not 21.
int32_t EffectValue(const cCharaBase& obj, double dFactor) { return TruncToInt32(obj.m_Effect.v.dCurrent * dFactor); }

int32_t StepEffect(cCharaBase& obj, int32_t bNoAdvance) { return bNoAdvance ? 0 : obj.m_Effect.Step(); }

void CountBlink(cCharaBase& obj, int32_t nPeriod, int32_t bNoAdvance)
{
    if (bNoAdvance) return;
    EFFECTVALUES& v = obj.m_Effect.v;
    // With a period of 3 the counter goes 1, 2, then back to 0 with a flip; a period of 0 flips on
    // every counted frame.
    if (++v.nWork1 >= AtLeastOne(nPeriod)) {
        v.nWork1 = 0;
        v.nWork2 = !v.nWork2;
    }
}
