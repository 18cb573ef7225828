// The work surfaces of the front-end scenes: each scene renders its static content (window box and
// entry texts) once into a surface of this vector and blits it every frame. A lost screen restores
// them with the other surface lists (RestoreLostSurfaces); a record that was restored carries its
// restored mark, and its scene renders the content again before it blits it and clears the mark.
#pragma once
#include "base/containers.h"
#include "game/media/surface.h"

extern cVector<DDSURFACEDATA> g_vSceneSurfaces;
