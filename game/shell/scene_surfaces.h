// The work surfaces of the front-end scenes: each scene renders its static content (window box and
// entry texts) once into a surface of this vector and blits it every frame. A lost screen restores
// them with the other surface lists (RestoreLostSurfaces); a record that was restored carries its
// restored mark, and its scene renders the content again before it blits it and clears the mark.
#pragma once
#include "base/containers.h"
#include "game/media/surface.h"

extern cVector<DDSURFACEDATA> g_vSceneSurfaces;

// The surface must be rendered again: its contents were lost (Direct3D) or it was restored after a
// loss (DirectDraw).
bool SceneSurfaceLost(const DDSURFACEDATA& sd);
// Clears both marks once the surface has been rendered again.
void ClearSceneSurfaceLost(DDSURFACEDATA& sd);
// Releases every work surface and empties the vector.
void ReleaseSceneSurfaces();
// The full-screen work surface of a scene that renders its whole picture once: made in place of
// every work surface before it (null when it cannot be created), and the one made (null before).
DDSURFACEDATA* CreateScreenSceneSurface();
DDSURFACEDATA* ScreenSceneSurface();
