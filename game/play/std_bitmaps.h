// The standard surfaces of the Game and the bitmap table that describes them (row n describes
// surface n; the screen layer creates a surface from its row), the four digit surfaces with their
// rows, and the links of the rows that share another row's texture under Direct3D.
#pragma once
#include "game/media/surface_data.h"

enum {
    STD_SURFACE_COUNT = 69,
    DIGIT_SURFACE_COUNT = 4,
    STD_BACKGROUND_FIRST = 55,  // rows 55..62: the stage's background layers 0..7
    STD_BACKGROUND_COUNT = 8,
};

extern DDSURFACEDATA g_StdSurfaces[STD_SURFACE_COUNT];
extern DDSURFACEDATA g_DigitSurfaces[DIGIT_SURFACE_COUNT];
extern BMPLOADDATA g_StdBitmapTable[STD_SURFACE_COUNT];
extern BMPLOADDATA g_DigitBitmapTable[DIGIT_SURFACE_COUNT];

// Direct3D: the rows that draw with another row's texture get their link (3 to 2, 22..39 to
// 4..21, 41 to 40, 44 to 43, 68 to 67).
void LinkSharedSurfaces();
// The row whose texture row n shares, or -1.
int32_t SharedSurfacePartner(int32_t n);
