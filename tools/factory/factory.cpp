#include "tools/factory/factory.h"

#include "base/fs.h"
#include "model/database/gval_info.h"
#include "model/database/list_fallback.h"
#include "model/editor/edit_config.h"
#include "model/palette/prj_option.h"
#include "model/record/version.h"
#include "tools/factory/factory_database.h"
#include "tools/factory/factory_palette.h"
#include "tools/factory/factory_stage.h"
#include "tools/factory/factory_system.h"
#include "tools/factory/factory_worldmap.h"

const char* const FACTORY_SYSTEM_PATH = "default\\System.dat";
const char* const FACTORY_WORLDMAP_PATH = "default\\WorldMap.dat";

namespace {

void Note(int bWritten, const std::string& path, int& bAll, std::string* lpFailed)
{
    if (bWritten) return;
    bAll = 0;
    if (lpFailed) *lpFailed += path + "\n";
}

}  // namespace

int WriteFactoryProject(std::string* lpFailed)
{
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    const int32_t nSide = g_nModelSide;
    g_nModelSide = MODEL_EDITOR;  // the factory copy is what the Editor would write
    int bAll = 1;
    for (const char* lpFolder : {"default", "default\\database", "default\\stg4"})
        Note(FolderCreate(lpFolder), lpFolder, bAll, lpFailed);

    // The database first: the other records check their references against it.
    BuildFactoryDatabase(g_EdDatabase);
    Note(SaveFactoryDatabase(g_EdDatabase), "default\\database", bAll, lpFailed);

    BuildFactorySystem(g_EdSystem);
    Note(g_EdSystem.Save(FACTORY_SYSTEM_PATH), FACTORY_SYSTEM_PATH, bAll, lpFailed);

    g_EdPrjOption.SetDefault();
    const std::string prjOption = FactoryPath(PRJ_OPTION_PATH);
    Note(g_EdPrjOption.Save(prjOption.c_str()), prjOption, bAll, lpFailed);

    BuildFactoryPalette(g_EdCommonPalette);
    const std::string palette = FactoryPath(COMMON_PALETTE_PATH);
    Note(g_EdCommonPalette.Save(palette.c_str()), palette, bAll, lpFailed);

    BuildFactoryWorldMap(g_EdWorldMap);
    Note(g_EdWorldMap.Save(FACTORY_WORLDMAP_PATH), FACTORY_WORLDMAP_PATH, bAll, lpFailed);

    // After the palette and the project options: their placed entries inherit from the palette.
    if (!SaveFactoryStages(lpFailed)) bAll = 0;

    g_GValInfo.assign(GVALINFO_BUILT_IN_COUNT, cEdGValInfo());
    const std::string names = FactoryPath(g_lpGValInfoPath);
    Note(SaveListFile(g_GValInfo, names.c_str()), names, bAll, lpFailed);

    // The Editor's configuration of a fresh project: it opens on the default stage. (Laid into a
    // project only where it has no configuration of its own.)
    Note(FolderCreate("e_data"), "e_data", bAll, lpFailed);
    cEditConfig config;
    config.SetDefault();
    config.m_strLastStage = ".\\" + FactoryDataStagePath(FSTAGE_BEACH);
    Note(config.Save(EDIT_CONFIG_PATH), EDIT_CONFIG_PATH, bAll, lpFailed);

    g_nModelSide = nSide;
    return bAll;
}
