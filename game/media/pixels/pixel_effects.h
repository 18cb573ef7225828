// The software effects of the Game's graphics layer, and how the screen code's DD functions run
// them. Every DD function below keeps its own mode tests, messages and locks; the pixel work is
// one call. "Frame" means: Direct3D mode: DDResolveShare on the destination, then the source,
// DDRedirectBackBuffer on both; lock the destination, then the source, with g_nBpp (a failed lock
// returns false with nothing left locked); views from DDLockView (their transparent value is
// dwTransARGB in Direct3D mode, g_dwTransColor in DirectDraw mode); the call; unlock the source,
// then the destination. "Blits" means a cEffectBlits whose BltFast / Blt call DDBltFast / DDBlt
// with the function's destination and its source (BLT_BACK_SOURCE: the turn's back image).
//
//   DDWaveBlt(d, x, y, w, h, n, a, ph, s, sx, sy, f, col)   WaveBlits(blits, x, y, w, h, n, a, ph, sx, sy, f, col)
//   DDSplitBlt(d, x, y, w, h, k, o, s, sx, sy, f, col)      return SplitBlits(blits, x, y, w, h, k, o, sx, sy, f, col)
//   DDTurnBlt(d, x, y, w, h, fs, fx, fy, bs, bx, by,        return TurnBlits(blits, x, y, w, h, fx, fy, bx, by,
//             sw, sh, f, step, axis)                                         sw, sh, f, step, axis)
//   DDBurstBlt(d, x, y, w, h, s, sx, sy, r, f)              BurstBlits(blits, x, y, w, h, sx, sy, r, f)
//   DDCircleBlt(d, dcx, dcy, hw, hh, r, s, scx, scy, f)     Direct3D: DDResolveShare on d and s first (no lock);
//                                                           CircleBlits(blits, dcx, dcy, hw, hh, r, scx, scy,
//                                                                       s->nWidth, f)
//   DDRotationBlt(d, dcx, dcy, w, h, cx, cy, a, s, sx, sy,  DirectDraw: frame without share or redirection,
//                 key)                                      RotatePixels(dv, dcx, dcy, w, h, cx, cy, a, sv, sx, sy,
//                                                           key == 1); Direct3D draws its quad instead.
//   DDLoadBlendTable(t, path)                               Direct3D: true; else LoadBlendTable(t, path)
//   DDHalfBlend(d, x, y, w, h, s, sx, sy, key, t)           DirectDraw: frame, HalfBlendPixels(dv, x, y, w, h, sv,
//                                                           sx, sy, key == 1, t). Direct3D with bVirtualBackBuffer:
//                                                           frame, HalfBlendPixelsOpaque(...); otherwise its quad.
//   DDHalfBlend_SimpleColor(d, x, y, w, h, s, sx, sy, key,  DirectDraw: level 0 returns true before locking; frame,
//                           pal, t, colour, level)          HalfBlendColorPixels(dv, x, y, w, h, sv, sx, sy, key == 1,
//                                                           reinterpret_cast<const uint8_t*>(pal), g_HalfBlendTable,
//                                                           colour, level). Direct3D draws its quad instead.
//   DDMosaic(d, x, y, w, h, n, s, sx, sy, key)              n < 1: true at once; frame, MosaicPixels(dv, x, y, w, h,
//                                                           n, sv, sx, sy, key == 1)
//   DDBlur(d, x, y, w, h, rx, ry, s, sx, sy, key)           rx == 0 or ry == 0: true at once; frame; g_nBpp 8:
//                                                           ErrorLogF("8ビットモザイクは不可能！") and nothing else;
//                                                           otherwise BlurPixels(dv, x, y, w, h, rx, ry, sv, sx, sy,
//                                                           key == 1)
//   DDLensBlt(d, cx, cy, r, m, s, scx, scy, key)            !LensOuterRadius(r, m, R): false before the frame; frame,
//                                                           LensPixels(dv, cx, cy, r, m, sv, scx, scy, g_nScreenW,
//                                                           g_nScreenH)
//
// All of them return true after a frame that locked (DDSplitBlt and DDTurnBlt the blit result).
#pragma once
#include "game/media/pixels/char_effects.h"
#include "game/media/pixels/circle_lens.h"
#include "game/media/pixels/half_blend.h"
#include "game/media/pixels/mosaic_blur.h"
#include "game/media/pixels/pixel_blits.h"
#include "game/media/pixels/pixel_view.h"
#include "game/media/pixels/rotation.h"
