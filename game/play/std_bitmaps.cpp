/*
 * Maps a surface row to the row whose texture it shares, and stores that partner as a pointer in
 * g_StdSurfaces.
 */
#include "game/play/std_bitmaps.h"

int32_t SharedSurfacePartner(int32_t n)
{
    if (n == 3) return 2;
    if (n >= 22 && n <= 39) return n - 18;
    if (n == 41) return 40;
    if (n == 44) return 43;
    if (n == 68) return 67;
    return -1;
}

void LinkSharedSurfaces()
{
    for (int32_t n = 0; n < STD_SURFACE_COUNT; n++) {
        const int32_t nPartner = SharedSurfacePartner(n);
        // Rows without a partner keep the lpShareSD they had.
        if (nPartner >= 0) g_StdSurfaces[n].lpShareSD = &g_StdSurfaces[nPartner];
    }
}
