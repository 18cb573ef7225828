#include "game/shell/scene_surfaces.h"

cVector<DDSURFACEDATA> g_vSceneSurfaces;
