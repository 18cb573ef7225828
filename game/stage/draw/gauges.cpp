// The HP and SP gauges over a character: a 50-dot bar two dots high above the picture with the
// value, and the change that the animation of the last gain or loss still shows.
#include "game/media/blit.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"

#include <cmath>

namespace {

enum {
    STD_GAUGES = 49,      // the gauge sheet
    GAUGE_WIDTH = 50,
    GAUGE_HEIGHT = 2,
    HALF_GAUGE = 25,
    HP_ROW_ABOVE = 3,     // y = top - 3
    SP_ROW_ABOVE = 7,     // y = top - 7
    HP_SHEET_X = 0,
    SP_SHEET_X = 64,
    TALL_SHEET = 208,     // a sheet taller than this has the rows from 208 two dots apart
    SHORT_SHEET_ROW = 128,
    SHORT_SHEET_STEP = 16,
    TALL_SHEET_STEP = 2,
    SHORT_VALUE = 16,     // a value this long or shorter has its own row
    GAUGE_SLIDE_FRAMES = 60,
};

void Part(DDSURFACEDATA* lpScreen, int32_t x, int32_t y, int32_t nLength, int32_t nSheetX, int32_t nRow)
{
    if (nLength <= 0) return;
    DDBltFast(lpScreen, x, y, nLength, GAUGE_HEIGHT, &g_StdSurfaces[STD_GAUGES], nSheetX, nRow, BLT_TRANSPARENT);
}

void DrawCharaGauge(const cCharaBase& obj, GAUGE& gauge, DDSURFACEDATA* lpScreen, int32_t y, int32_t nSheetX)
{
    if (gauge.nFrames <= 0 || obj.m_bDead) return;
    const bool bTall = g_StdSurfaces[STD_GAUGES].nHeight > TALL_SHEET;
    const int32_t r0 = bTall ? TALL_SHEET : SHORT_SHEET_ROW;
    const int32_t g = bTall ? TALL_SHEET_STEP : SHORT_SHEET_STEP;
    const int32_t x = obj.m_nScreenLeft + obj.m_nDrawWidth / 2 - HALF_GAUGE;
    const int32_t nValue = gauge.nValuePixels;
    Part(lpScreen, x, y, GAUGE_WIDTH, nSheetX, r0);
    Part(lpScreen, x, y, nValue, nSheetX, nValue <= SHORT_VALUE ? r0 + 2 * g : r0 + g);
    const int32_t nDelta = TruncToInt32(std::fabs(gauge.dDeltaPixels));
    if (gauge.dDeltaPixels >= 0) {
        // A gain: the last part of the value.
        const int32_t nStart = ClampToInt32(int64_t{nValue} - nDelta);
        Part(lpScreen, ClampToInt32(int64_t{x} + nStart), y, nDelta, ClampToInt32(int64_t{nSheetX} + nStart),
             r0 + 4 * g);
    } else {
        // A loss: right after the value's end.
        Part(lpScreen, ClampToInt32(int64_t{x} + nValue), y, nDelta, ClampToInt32(int64_t{nSheetX} + nValue),
             r0 + 3 * g);
    }
    gauge.nFrames--;
    gauge.dDeltaPixels = gauge.nFrames < GAUGE_SLIDE_FRAMES ? 0 : gauge.dDeltaPixels - gauge.dStepPixels;
}

}  // namespace

void cCharaBase::DrawHPGauge(DDSURFACEDATA* lpScreen)
{
    DrawCharaGauge(*this, m_HPGauge, lpScreen, m_nScreenTop - HP_ROW_ABOVE, HP_SHEET_X);
}

void cCharaBase::DrawSPGauge(DDSURFACEDATA* lpScreen)
{
    DrawCharaGauge(*this, m_SPGauge, lpScreen, m_nScreenTop - SP_ROW_ABOVE, SP_SHEET_X);
}
