// The blits of the Game's screen: plain and scaled copies between surface records in both back
// ends, and the Direct3D blend state that the character effects set around their blits.
//
// Flags: 0 opaque copy, 1 transparent copy (the source's transparent colour is left out); the
// DirectDraw scaled blit passes any other value to the platform as blit flags. In Direct3D mode
// texels of alpha 0 never show, whatever the flags. The DirectDraw paths cut every rectangle to
// both surfaces before the platform sees it; a copy with nothing left to draw returns DD_OK.
#pragma once
#include "game/media/surface_data.h"

#include <cstdint>

// Blend parameters of one Direct3D blit.
struct DDBLTEXDATA {
    uint32_t dwColor;  // vertex colour: alpha in bits 24-31, then red, green, blue
    int dwColorOp;     // texture-stage colour operation (4 = modulate)
};

// Scaled copy of sw x sh at (sx, sy) of the source into w x h at (x, y); Direct3D mirrors a
// negative source width or height. The last platform call's result.
int DDBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw, int sh,
          int nFlags);
// Unscaled copy of w x h from (sx, sy) to (x, y).
int DDBltFast(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags);
// The same with the blend parameters for this blit only (Direct3D; DirectDraw ignores them).
int DDBltEx(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw, int sh,
            int nFlags, const DDBLTEXDATA& ex);
int DDBltFastEx(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags,
                const DDBLTEXDATA& ex);

// The blend state of the following Direct3D blits (nothing in DirectDraw mode).
void DDSetBltColor(uint32_t dwColor);
void DDResetBltColor();  // 0xFFFFFFFF
void DDSetBltColorOp(int dwColorOp);
void DDResetBltColorOp();  // 4, modulate
void DDResetBltAlphaOp();  // 2, select the texture's alpha

// True when the record has a platform surface to draw from or into.
bool DDHasSurface(const DDSURFACEDATA* lpSD);
