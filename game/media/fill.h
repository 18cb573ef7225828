// Fills of the Game's screen with palette colours and raw colours, and the small compositions
// drawn with fills and blits: the rectangle frame, the window box and the image-digit number.
#pragma once
#include "game/media/surface_data.h"

#include <cstdint>

// Fills (x, y, w, h), cut to the surface, with palette colour n (0 is the transparent colour in
// Direct3D mode; numbers above 255 are logged and taken as colour 0).
int DDFillSurface(DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwPalNum);
// The same with a colour value of the screen format.
int DDFillSurface_UnPal(DDSURFACEDATA* lpDest, int x, int y, int w, int h, uint32_t dwColor);
// Fills the whole surface.
int DDClearSurface(DDSURFACEDATA* lpDest, uint32_t dwPalNum);

// Four bars of thickness t around the inside of (x, y, w, h); thickness 0 draws nothing.
void DDFrameRect(DDSURFACEDATA* lpDest, int x, int y, int w, int h, int t, uint32_t dwPalNum);
// The top-left w x h of the box image at (x, y) with a frame of thickness t around it.
void DDDrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpBox, int t, uint32_t dwPalNum);
// The value in digit cells cw x ch of the digit image (digits 0 to 9 side by side from (dx, dy)),
// right-aligned in a field of nMinDigits cells, or centred in it with bCentre; empty cells stay
// empty. The last blit's result.
int DDDrawNumber(DDSURFACEDATA* lpDest, int x, int y, int cw, int ch, DDSURFACEDATA* lpDigits, int dx, int dy,
                 int nFlags, int nValue, int nMinDigits, int bCentre);
