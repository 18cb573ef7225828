#include "game/stage/presentation/screen_effect.h"

#include "game/media/blit.h"
#include "game/media/effects.h"
#include "game/media/fill.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/media/screen_query.h"
#include "game/media/surface_ops.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"

#include <cmath>
#include <cstdlib>

namespace {

// The largest lens the handler draws: wide enough to cover the screen from any centre on it.
const int64_t kLensRadiusMax = 1200;

using HANDLER = int32_t (*)(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE& scene);

const int32_t* Params(const cScrEffect& e) { return e.lpRecord->m_anParam; }

// A divisor that a damaged record gives as 0.
int32_t NonZero(int32_t n) { return n == 0 ? 1 : n; }

// The effect's value as an amplitude for the blits: a finite double inside the int32 range.
double Finite(double d)
{
    if (std::isnan(d)) return 0;
    if (d > 2147483647.0) return 2147483647.0;
    if (d < -2147483647.0) return -2147483647.0;
    return d;
}

int32_t ClampInt(int64_t n, int64_t nLow, int64_t nHigh)
{
    return static_cast<int32_t>(n < nLow ? nLow : n > nHigh ? nHigh : n);
}

// The drawn frame copied into the work surface, and the back buffer cleared to the empty colour.
DDSURFACEDATA* CopyFrame()
{
    DDSURFACEDATA* lpWork = &g_StdSurfaces[SCREFFECT_WORK_SURFACE];
    DDBltFast(lpWork, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, &BackBuffer, 0, 0, BLT_OPAQUE);
    DDFillSurface(&BackBuffer, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, STAGE_EMPTY_COLOR);
    return lpWork;
}

// Kind 0: no effect, and no end.
int32_t None(cScrEffect&, int32_t, const SCREFFECTSCENE&) { return 0; }

// Kind 1 "移動": the frame drawn at (work1, work2), which then follow the line from (p1, p2) to
// (p3, p4) as the value counts the running time p0 (1/10 s) up.
int32_t Move(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&)
{
    DDSURFACEDATA* lpWork = CopyFrame();
    DDBltFast(&BackBuffer, e.v.nWork1, e.v.nWork2, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, lpWork, 0, 0, BLT_OPAQUE);
    if (bFrozen) return 0;
    const int32_t nResult = e.Step(0, NonZero(Params(e)[EFFECT_PARAM_TIME]), e.v.dSpeed);
    // A new round may have turned to the reversed record: its points are read after the step.
    const int32_t* p = Params(e);
    const double dTime = NonZero(p[EFFECT_PARAM_TIME]);
    e.v.nWork1 = TruncToInt32((static_cast<double>(p[EFFECT_PARAM_3]) - p[EFFECT_PARAM_1]) / dTime * e.v.dScrValue +
                              p[EFFECT_PARAM_1]);
    e.v.nWork2 = TruncToInt32((static_cast<double>(p[EFFECT_PARAM_4]) - p[EFFECT_PARAM_2]) / dTime * e.v.dScrValue +
                              p[EFFECT_PARAM_2]);
    return nResult;
}

// Kinds 2 "振動（横）" and 3 "振動（縦）": the frame drawn shifted by the offset (the second value),
// which runs between -p1 and p1, turning at each end (work1: 0 on the way up, 1 on the way down),
// p2 times to and fro over the running time p0.
int32_t Shake(cScrEffect& e, int32_t bFrozen, bool bVertical)
{
    DDSURFACEDATA* lpWork = CopyFrame();
    const int32_t nOffset = TruncToInt32(e.v.dCurrent);
    DDBltFast(&BackBuffer, bVertical ? 0 : nOffset, bVertical ? nOffset : 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT,
              lpWork, 0, 0, BLT_OPAQUE);
    if (bFrozen) return 0;
    const int32_t* p = Params(e);
    const int32_t nTime = NonZero(p[EFFECT_PARAM_TIME]);
    const double dWidth = std::fabs(static_cast<double>(p[EFFECT_PARAM_1]));
    const double dMove = std::fabs(static_cast<double>(p[EFFECT_PARAM_2]) * static_cast<double>(p[EFFECT_PARAM_1]) *
                                   4.0 / (static_cast<double>(nTime) * 6.0));
    if (e.v.nWork1 == 0) {
        e.v.dCurrent += dMove;
        if (e.v.dCurrent >= dWidth) {
            e.v.dCurrent = dWidth;
            e.v.nWork1 = 1;
        }
    } else {
        e.v.dCurrent -= dMove;
        if (e.v.dCurrent <= -dWidth) {
            e.v.dCurrent = -dWidth;
            e.v.nWork1 = 0;
        }
    }
    return e.Step(0, nTime, e.v.dSpeed);
}
int32_t ShakeX(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&) { return Shake(e, bFrozen, false); }
int32_t ShakeY(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&) { return Shake(e, bFrozen, true); }

// Kinds 4 "分割（横）" and 5 "分割（縦）": p3 strips (rows, or columns), every other one moved
// the other way by the value, which runs from p1 to p2.
int32_t Split(cScrEffect& e, int32_t bFrozen, bool bColumns)
{
    const int32_t* p = Params(e);
    const int32_t nLength = bColumns ? STAGE_VIEW_WIDTH : STAGE_VIEW_HEIGHT;
    const int32_t nDivisions = AtLeastOne(p[EFFECT_PARAM_3]);
    const int32_t nStrip = nLength / nDivisions + (nLength % nDivisions != 0 ? 1 : 0);
    DDSURFACEDATA* lpWork = CopyFrame();
    DDSplitBlt(&BackBuffer, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, nStrip, TruncToInt32(e.v.dScrValue), lpWork, 0,
               0, BLT_OPAQUE, bColumns ? 1 : 0);
    if (bFrozen) return 0;
    return e.Step(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], e.v.dSpeed);
}
int32_t SplitX(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&) { return Split(e, bFrozen, false); }
int32_t SplitY(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&) { return Split(e, bFrozen, true); }

// Kinds 6 "波（横）" and 7 "波（縦）": p3 waves of the value's amplitude (p1 to p2) run through the
// lines; the phase (work1) moves one degree a frame.
int32_t Wave(cScrEffect& e, int32_t bFrozen, bool bColumns)
{
    const int32_t* p = Params(e);
    DDSURFACEDATA* lpWork = CopyFrame();
    DDWaveBlt(&BackBuffer, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, p[EFFECT_PARAM_3], Finite(e.v.dScrValue),
              e.v.nWork1, lpWork, 0, 0, BLT_OPAQUE, bColumns ? 1 : 0);
    if (bFrozen) return 0;
    e.v.nWork1 = (e.v.nWork1 + 1) % 360;
    return e.Step(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], e.v.dSpeed);
}
int32_t WaveX(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&) { return Wave(e, bFrozen, false); }
int32_t WaveY(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&) { return Wave(e, bFrozen, true); }

// Kind 8 "点滅": while hidden (work1 0) the background layers cover the objects; every p1 frames
// (work2 counts them) the objects show or hide, over the running time p0.
int32_t Blink(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE& scene)
{
    if (e.v.nWork1 == 0 && scene.pfnDrawBackgrounds) {
        scene.pfnDrawBackgrounds(0);
        scene.pfnDrawBackgrounds(1);
    }
    if (bFrozen) return 0;
    const int32_t* p = Params(e);
    if (++e.v.nWork2 >= AtLeastOne(p[EFFECT_PARAM_1])) {
        e.v.nWork2 = 0;
        e.v.nWork1 = !e.v.nWork1;
    }
    return e.Step(0, p[EFFECT_PARAM_TIME], e.v.dSpeed);
}

// Kind 9 "回転": the frame turned by the value in degrees (p1 to p2) about the screen's centre.
int32_t Rotate(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&)
{
    DDSURFACEDATA* lpWork = CopyFrame();
    DDRotationBlt(&BackBuffer, STAGE_VIEW_WIDTH / 2, STAGE_VIEW_HEIGHT / 2, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT,
                  STAGE_VIEW_WIDTH / 2, STAGE_VIEW_HEIGHT / 2, TruncToInt32(e.v.dScrValue), lpWork, 0, 0, BLT_OPAQUE);
    if (bFrozen) return 0;
    const int32_t* p = Params(e);
    return e.Step(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], e.v.dSpeed);
}

// Kind 10 "円": only a disc of the value's radius (p1 to p2) around player 1 stays in sight.
int32_t Circle(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE& scene)
{
    const int32_t x = scene.nCenterX, y = scene.nCenterY;
    const int32_t nHalfW = x >= STAGE_VIEW_WIDTH / 2 ? x : ClampToInt32(int64_t{STAGE_VIEW_WIDTH} - x);
    const int32_t nHalfH = y >= STAGE_VIEW_HEIGHT / 2 ? y : ClampToInt32(int64_t{STAGE_VIEW_HEIGHT} - y);
    DDSURFACEDATA* lpWork = CopyFrame();
    DDCircleBlt(&BackBuffer, x, y, nHalfW, nHalfH, TruncToInt32(e.v.dScrValue), lpWork, x, y, BLT_OPAQUE);
    if (bFrozen) return 0;
    const int32_t* p = Params(e);
    return e.Step(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], e.v.dSpeed);
}

// Kind 11 "拡大": the factor f = value / 640 (p1 to p2). From f = 1 on a rectangle of the frame
// 640 / f x 480 / f near player 1, kept inside the screen, is stretched over the screen; below 1
// the frame shrinks to 640 f x 480 f in the screen's centre.
int32_t Zoom(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE& scene)
{
    const double f = Finite(e.v.dScrValue) * 0.0015625;
    DDSURFACEDATA* lpWork = CopyFrame();
    if (f >= 1) {
        const int32_t w = ClampInt(TruncToInt32(STAGE_VIEW_WIDTH / f), 1, STAGE_VIEW_WIDTH);
        const int32_t h = ClampInt(TruncToInt32(STAGE_VIEW_HEIGHT / f), 1, STAGE_VIEW_HEIGHT);
        const int32_t x = ClampInt(TruncToInt32(scene.nCenterX - STAGE_VIEW_WIDTH / (f * f)), 0, STAGE_VIEW_WIDTH - w);
        const int32_t y =
            ClampInt(TruncToInt32(scene.nCenterY - STAGE_VIEW_HEIGHT / (f * f)), 0, STAGE_VIEW_HEIGHT - h);
        DDBlt(&BackBuffer, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, lpWork, x, y, w, h, BLT_OPAQUE);
    } else {
        const int32_t w = TruncToInt32(STAGE_VIEW_WIDTH * f), h = TruncToInt32(STAGE_VIEW_HEIGHT * f);
        if (w > 0 && h > 0)
            DDBlt(&BackBuffer, (STAGE_VIEW_WIDTH - w) / 2, (STAGE_VIEW_HEIGHT - h) / 2, w, h, lpWork, 0, 0,
                  STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, BLT_OPAQUE);
    }
    if (bFrozen) return 0;
    const int32_t* p = Params(e);
    return e.Step(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], e.v.dSpeed);
}

// Kind 12 "レンズ": a lens of the value's depth (p1 to p2; smaller magnifies more) at player 1's
// centre moved by (p3, p4); its radius is one and a half times the centre's largest distance to
// an edge of the screen, so that it covers the whole screen.
int32_t Lens(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE& scene)
{
    const int32_t* p = Params(e);
    const int64_t x = int64_t{scene.nCenterX} + p[EFFECT_PARAM_3], y = int64_t{scene.nCenterY} + p[EFFECT_PARAM_4];
    int64_t nFar = std::llabs(x);
    if (std::llabs(STAGE_VIEW_WIDTH - x) > nFar) nFar = std::llabs(STAGE_VIEW_WIDTH - x);
    if (std::llabs(y) > nFar) nFar = std::llabs(y);
    if (std::llabs(STAGE_VIEW_HEIGHT - y) > nFar) nFar = std::llabs(STAGE_VIEW_HEIGHT - y);
    const int64_t nRadius = nFar * 3 / 2 < kLensRadiusMax ? nFar * 3 / 2 : kLensRadiusMax;
    const int32_t cx = ClampToInt32(x), cy = ClampToInt32(y);
    DDSURFACEDATA* lpWork = CopyFrame();
    DDLensBlt(&BackBuffer, cx, cy, static_cast<int32_t>(nRadius), TruncToInt32(e.v.dScrValue), lpWork, cx, cy,
              BLT_OPAQUE);
    if (bFrozen) return 0;
    return e.Step(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], e.v.dSpeed);
}

// Kind 13 "モザイク": cells of the value's size (p1 to p2).
int32_t Mosaic(cScrEffect& e, int32_t bFrozen, const SCREFFECTSCENE&)
{
    DDSURFACEDATA* lpWork = CopyFrame();
    DDMosaic(&BackBuffer, 0, 0, STAGE_VIEW_WIDTH, STAGE_VIEW_HEIGHT, TruncToInt32(e.v.dScrValue), lpWork, 0, 0,
             BLT_OPAQUE);
    if (bFrozen) return 0;
    const int32_t* p = Params(e);
    return e.Step(p[EFFECT_PARAM_1], p[EFFECT_PARAM_2], e.v.dSpeed);
}

const HANDLER kHandlers[SCREFFECT_KIND_COUNT] = {
    None, Move, ShakeX, ShakeY, SplitX, SplitY, WaveX, WaveY, Blink, Rotate, Circle, Zoom, Lens, Mosaic,
};

// The stage's background layers for the blink.
void DrawStageBackgrounds(int32_t bFront)
{
    if (cStageScene* lpScene = StageScene()) lpScene->DrawBackgrounds(bFront);
}

}  // namespace

int32_t RunScrEffect(cScrEffect& effect, int32_t bFrozen, const SCREFFECTSCENE& scene)
{
    if (!effect.lpRecord) return 1;
    const int32_t nKind = effect.lpRecord->m_nKind;
    if (nKind < 0 || nKind >= SCREFFECT_KIND_COUNT) return 1;
    return kHandlers[nKind](effect, bFrozen, scene);
}

void cStageScene::DrawScreenEffect(int32_t bFrozen)
{
    if (m_ScrEffect.nId == 0) return;
    SCREFFECTSCENE scene;
    scene.pfnDrawBackgrounds = DrawStageBackgrounds;
    if (!m_vPlayers.empty()) {
        const cPlayer& player = m_vPlayers[0];
        scene.nCenterX = ClampToInt32(int64_t{player.m_nScreenLeft} + (player.m_nDrawWidth >> 1));
        scene.nCenterY = ClampToInt32(int64_t{player.m_nScreenTop} + (player.m_nDrawHeight >> 1));
    }
    if (!RunScrEffect(m_ScrEffect, bFrozen, scene)) return;
    m_ScrEffect.nId = 0;
    DDSetRenderTargetMode(0);
}
