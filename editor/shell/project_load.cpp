#include "editor/shell/project_load.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/paths.h"
#include "editor/shell/project_layout.h"
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"

namespace project_load_detail {

int PrepareRecordFallback(const char* lpDataPath)
{
    return list_fallback_detail::PrepareFallback(lpDataPath);
}

int WriteRecordBack(cSaveRecord& record, const char* lpDataPath)
{
    CreateParentFolders(lpDataPath);
    if (record.Save(lpDataPath)) return 1;
    ReportLog("%s : 書き込めませんでした", lpDataPath);
    return 0;
}

}  // namespace project_load_detail

namespace {

void BuiltInSystem(cEdSystem& system) { system.SetDefaultSystem(); }
void BuiltInPalette(cEdPalette& palette) { palette.SetDefaultPalette(); }
// The project options and the world map have no built-in step of their own: a record loaded from
// neither file is what its constructor makes, which is what SetDefault gives (it may have been
// changed since it was constructed).
void ConstructedPrjOption(cEdPrjOption& options) { options.SetDefault(); }
void ConstructedWorldMap(cEdWorldMap& map) { map.SetDefault(); }

}  // namespace

int LoadProjectRecords(PROJECTLOADREPORT* lpReport)
{
    PROJECTLOADREPORT report;
    report.nGValInfo = LoadGValInfo();
    if (!g_EdDatabase.LoadAll()) g_EdDatabase.SetDefault();
    report.nSystem = LoadRecordWithFallback(g_EdSystem, SYSTEM_DATA_PATH, BuiltInSystem);
    {
        // No stage is open yet (the stage record holds its defaults, no stage's palette): what the
        // common palette's entries name in a stage palette is kept for the stages that use them.
        cStagePaletteScope noStage{PALETTELISTS()};
        report.nPalette = LoadRecordWithFallback(g_EdCommonPalette, COMMON_PALETTE_PATH, BuiltInPalette);
    }
    report.nPrjOption = LoadRecordWithFallback(g_EdPrjOption, PRJ_OPTION_PATH, ConstructedPrjOption);
    report.nWorldMap = LoadRecordWithFallback(g_EdWorldMap, WORLDMAP_DATA_PATH, ConstructedWorldMap);
    report.bDefaultStageCopied = CopyFactoryDefaultStage();
    if (lpReport) *lpReport = report;
    return 1;
}

int CopyFactoryDefaultStage()
{
    std::string found;
    if (FindNewestVersionStr(found, DEFAULT_STAGE_BASE, EXT_STAGE_STEM)) return 0;
    std::string factory;
    if (!FindNewestVersionStr(factory, FACTORY_DEFAULT_STAGE_BASE, EXT_STAGE_STEM)) return 0;
    // The same three version digits as the factory file ("_420").
    const std::string target = std::string(DEFAULT_STAGE_BASE) + factory.substr(factory.size() - 4);
    CreateParentFolders(target.c_str());
    if (!FileCopyNew(factory.c_str(), target.c_str())) {
        ReportLog("%s : %s を複製できませんでした", target.c_str(), factory.c_str());
        return 0;
    }
    return 1;
}
