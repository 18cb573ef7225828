// The null drawing backend of the native builds: the DD functions of the portable headers (blit.h,
// fill.h, effects.h, fade.h, surface_ops.h, screen_query.h, DDChangeColor of colour_ops.h and
// DDApplyPalette of palette.h) without a screen. Surfaces are records with a size
// and a marker of their own; loading one gives it its bitmap's size (or the blank size of its
// table row); every drawing call is recorded with its parameters, so that tests and the stage
// harness can read what a frame drew.
#pragma once
#include "game/media/surface_data.h"

#include <cstdint>
#include <string>
#include <vector>

// One recorded call. Every call fills function, lpDest and the fields its parameters map to;
// the others stay 0.
//   DDBlt / DDBltEx             x, y, w, h; lpSrc, sx, sy, sw, sh; nFlags; ...Ex: dwValue = colour,
//                               nParam = colour operation
//   DDBltFast / DDBltFastEx     x, y, w, h; lpSrc, sx, sy (sw, sh = w, h); nFlags; ...Ex: dwValue
//   DDSetBltColor ...           dwValue = the colour or operation set (the resets their defaults)
//   DDFillSurface(_UnPal)       x, y, w, h; dwValue = palette number / colour
//   DDClearSurface              the whole surface as x, y, w, h; dwValue = palette number
//   DDFrameRect                 x, y, w, h; nParam = thickness; dwValue = palette number
//   DDDrawBox                   x, y, w, h; lpSrc = box image; nParam = thickness; dwValue
//   DDDrawNumber                x, y, w, h = the digit cell; lpSrc, sx, sy = digit image and its
//                               origin; nFlags; dwValue = the number; nParam = minimum digits;
//                               nParam2 = centred
//   DDWaveBlt                   x, y, w, h; lpSrc, sx, sy; nParam = waves; nParam2 = phase;
//                               dValue = amplitude; nFlags; dwValue = columns
//   DDSplitBlt                  x, y, w, h; lpSrc, sx, sy; nParam = strip; nParam2 = offset;
//                               nFlags; dwValue = columns
//   DDTurnBlt                   x, y, w, h; lpSrc = front, sx, sy; sw, sh; nParam = step;
//                               nParam2 = axis; nFlags
//   DDBurstBlt                  x, y, w, h; lpSrc, sx, sy; nParam = radius; nFlags
//   DDCircleBlt                 x, y = centre; w, h = half sizes; lpSrc, sx, sy = its centre;
//                               nParam = radius; nFlags
//   DDRotationBlt               x, y = centre; w, h; lpSrc, sx, sy; sw, sh = pivot; nParam =
//                               angle; nFlags = colour key
//   DDHalfBlend(_SimpleColor)   x, y, w, h; lpSrc, sx, sy; nFlags = colour key; _SimpleColor:
//                               dwValue = colour, nParam = level
//   DDMosaic / DDBlur           x, y, w, h; lpSrc, sx, sy; nParam = cell / nParam, nParam2 = radii
//   DDLensBlt                   x, y = centre; lpSrc, sx, sy = its centre; nParam = radius;
//                               nParam2 = depth; nFlags = colour key
//   DDFadeIn / DDFadeOut        lpDest = BackBuffer; nParam = level drawn (0 .. 256); nParam2 =
//                               1 on the call that completes the fade
//   DDSetRenderTargetMode       lpDest = BackBuffer; nParam = the mode
//   DDChangeColor               x, y, w, h; nParam = alpha; dwValue = red << 16 | green << 8 | blue
//   DDApplyPalette              nParam = first entry; nParam2 = count; dwValue = the first entry's
//                               b0 << 16 | b1 << 8 | b2
struct DDNULLCALL {
    std::string function;
    const DDSURFACEDATA* lpDest = nullptr;
    int32_t x = 0, y = 0, w = 0, h = 0;
    const DDSURFACEDATA* lpSrc = nullptr;
    int32_t sx = 0, sy = 0, sw = 0, sh = 0;
    uint32_t dwValue = 0;
    int32_t nFlags = 0;
    int32_t nParam = 0;
    int32_t nParam2 = 0;
    double dValue = 0;
};

// The null screen: BackBuffer becomes a w x h surface, and the bitmap table (as DDInit takes it in
// the Game) gives DDLoadSurfaces the rows it loads. Clears the record.
void DDNullInit(BMPLOADDATA* lpBitmapTable, int nCount, int nWidth = 640, int nHeight = 480);
// Releases BackBuffer and forgets the tables.
void DDNullUnInit();

// The calls recorded since the last clear, in order.
std::vector<DDNULLCALL> DDNullCalls();
void DDNullClearCalls();

// The number of surfaces made and not yet released (BackBuffer included).
int32_t DDNullLiveSurfaces();

// The screen mode that DDIsDirect3D and DDScreenBpp report (screen_query.h): Direct3D (always 32
// bits), or DirectDraw at nBpp bits. Direct3D until a test changes it; DDNullInit keeps it.
void DDNullSetScreenMode(int bDirect3D, int nBpp);
