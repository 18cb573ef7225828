/*
 * Resets process-wide globals in place, one after another: the model records through their own
 * default methods, the options, keys and play rules by assigning a freshly built value, and the
 * animation table by emptying it. Nothing is saved or returned.
 */
#include "tests/game/shell/startup_globals.h"

#include "game/play/key_config.h"
#include "game/play/option_data.h"
#include "game/play/play_rules.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/record/version.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"

void ResetStartupGlobals()
{
    g_EdDatabase.SetDefault();
    g_EdSystem.SetDefaultSystem();
    g_EdCommonPalette.SetDefaultPalette();
    g_EdPrjOption.SetDefault();
    g_EdWorldMap.SetDefault();
    g_OptionData = cOptionData();
    g_KeyConfig = KEYCONFIGDATA{};
    g_vAnimeTable.clear();
    g_PlayRules = PLAYRULES{};
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    g_nModelSide = MODEL_EDITOR;
}
