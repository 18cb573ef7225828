// The project records back to what a program holds before it loads a project (for tests that
// link the data model).
#pragma once
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"

inline void ResetProjectRecords()
{
    g_EdDatabase.SetDefault();
    g_EdSystem.SetDefaultSystem();
    g_EdCommonPalette.SetDefaultPalette();
    g_EdPrjOption.SetDefault();
    g_EdWorldMap.SetDefault();
    g_GValInfo.clear();
}
