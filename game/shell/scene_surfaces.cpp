/*
 * Keeps the vector of work surfaces shared by the scenes, and the marks that tell a scene to
 * render its surface again.
 */
#include "game/shell/scene_surfaces.h"

#include "game/media/surface.h"
#include "game/media/surface_ops.h"

cVector<DDSURFACEDATA> g_vSceneSurfaces;

bool SceneSurfaceLost(const DDSURFACEDATA& sd)
{
    if (sd.lpDT && sd.lpDT->bContentsLost) return true;
    return sd.lpDDSD && sd.lpDDSD->bRestored;
}

void ClearSceneSurfaceLost(DDSURFACEDATA& sd)
{
    if (sd.lpDT) sd.lpDT->bContentsLost = 0;
    if (sd.lpDDSD) sd.lpDDSD->bRestored = 0;
}

void ReleaseSceneSurfaces()
{
    DDReleaseSurfaceVector(g_vSceneSurfaces);
    g_vSceneSurfaces.clear();
}

DDSURFACEDATA* CreateScreenSceneSurface()
{
    ReleaseSceneSurfaces();
    g_vSceneSurfaces.push_back(DDSURFACEDATA{});
    if (DDCreateSurface(&g_vSceneSurfaces[0], 640, 480, 0, 0, 0, 0)) return &g_vSceneSurfaces[0];
    // Drops the blank record too, so that ScreenSceneSurface returns null and not a record without
    // a surface.
    ReleaseSceneSurfaces();
    return nullptr;
}

DDSURFACEDATA* ScreenSceneSurface() { return g_vSceneSurfaces.empty() ? nullptr : &g_vSceneSurfaces[0]; }
