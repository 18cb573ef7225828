// The rows of the standard surface table that the stage scene loads in Init and releases when it
// is deleted: 2 to 47, 49, 50, 51 and 55 to 68 (48 and 52 to 54 belong to the front end). Rows 55
// to 62 are the stage's eight background layers.
#pragma once

enum { STAGE_SURFACE_COUNT = 63, STAGE_BACK_FIRST = 55, STAGE_BACK_COUNT = 8 };

extern const int g_anStageSurfaces[STAGE_SURFACE_COUNT];
