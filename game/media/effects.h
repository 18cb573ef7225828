// The effect blits of the Game's screen in both back ends: the character effects drawn as series
// of blits (wave, split, turn, burst, circle), the rotation, the half blends with the 8-bit blend
// table, the mosaic, the blur and the lens. The pixel work is done by the portable effect functions
// over locked surfaces; the blit-built effects draw through DDBltFast and DDBlt.
#pragma once
#include "game/media/colour/palette_ops.h"
#include "game/media/pixels/half_blend.h"
#include "game/media/surface_data.h"

#include <cstdint>

// The 8-bit blend table: byte 256 x a + b shows colour b laid half over colour a.
extern uint8_t g_HalfBlendTable[BLEND_TABLE_SIZE];

void DDWaveBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nWaves, double dAmplitude, int nPhase,
               DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, int bColumns);
int DDSplitBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nStrip, int nOffset, DDSURFACEDATA* lpSrc,
               int sx, int sy, int nFlags, int bColumns);
int DDTurnBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpFront, int fx, int fy,
              DDSURFACEDATA* lpBack, int bx, int by, int sw, int sh, int nFlags, int nStep, int nAxis);
void DDBurstBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nRadius,
                int nFlags);
void DDCircleBlt(DDSURFACEDATA* lpDest, int dcx, int dcy, int nHalfW, int nHalfH, int nRadius, DDSURFACEDATA* lpSrc,
                 int scx, int scy, int nFlags);
bool DDRotationBlt(DDSURFACEDATA* lpDest, int dcx, int dcy, int w, int h, int cx, int cy, int nAngle,
                   DDSURFACEDATA* lpSrc, int sx, int sy, int bColorKey);
bool DDLoadBlendTable(uint8_t* lpTable, const char* lpPath);
bool DDHalfBlend(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int bColorKey, const uint8_t* lpTable);
bool DDHalfBlend_SimpleColor(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                             int bColorKey, const DDPALENTRY* lpPalette, const uint8_t* lpTable, uint32_t dwColor,
                             int nLevel);
bool DDMosaic(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int nCell, DDSURFACEDATA* lpSrc, int sx, int sy,
              int bColorKey);
bool DDBlur(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int rx, int ry, DDSURFACEDATA* lpSrc, int sx, int sy,
            int bColorKey);
bool DDLensBlt(DDSURFACEDATA* lpDest, int cx, int cy, int nRadius, int nDepth, DDSURFACEDATA* lpSrc, int scx,
               int scy, int bColorKey);
