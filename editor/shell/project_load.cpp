#include "editor/shell/project_load.h"

#include "base/fs.h"
#include "base/helpers.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "editor/shell/project_layout.h"
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"

#include <utility>

namespace project_load_detail {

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

const char* const PROJECT_LOAD_CAPTION = "プロジェクトファイルの確認";

int LoadProjectRecords(PROJECTLOADREPORT* lpReport)
{
    PROJECTLOADREPORT report;
    DATAFILENOTES* lpNotes = &report.vNotes;
    report.nGValInfo = LoadGValInfo(lpNotes);
    if (!g_EdDatabase.LoadAll(lpNotes)) g_EdDatabase.SetDefault();
    report.nSystem = LoadRecordWithFallback(g_EdSystem, SYSTEM_DATA_PATH, BuiltInSystem, lpNotes);
    {
        // No stage is open yet (the stage record holds its defaults, no stage's palette): what the
        // common palette's entries name in a stage palette is kept for the stages that use them.
        cStagePaletteScope noStage{PALETTELISTS()};
        report.nPalette = LoadRecordWithFallback(g_EdCommonPalette, COMMON_PALETTE_PATH, BuiltInPalette, lpNotes);
    }
    report.nPrjOption = LoadRecordWithFallback(g_EdPrjOption, PRJ_OPTION_PATH, ConstructedPrjOption, lpNotes);
    report.nWorldMap = LoadRecordWithFallback(g_EdWorldMap, WORLDMAP_DATA_PATH, ConstructedWorldMap, lpNotes);
    report.bDefaultStageCopied = CopyFactoryDefaultStage();
    const std::string message = ProjectLoadMessage(report.vNotes);
    if (!message.empty()) MsgBoxActive(message.c_str(), PROJECT_LOAD_CAPTION, BOX_OK | BOX_ICONWARNING);
    if (lpReport) *lpReport = std::move(report);
    return 1;
}

std::string ProjectLoadMessage(const DATAFILENOTES& notes)
{
    std::string text;
    for (const DATAFILENOTE& note : notes) {
        if (!text.empty()) text += "\n";
        const char* lpPath = note.strPath.c_str();
        switch (note.nState) {
        case DATA_FILE_MOVED:
            StrAppendF(text, "%s は破損していたため %s に移し、デフォルトのデータで置き換えました。", lpPath,
                       note.strAside.c_str());
            break;
        case DATA_FILE_MOVED_UNWRITTEN:
            StrAppendF(text,
                       "%s は破損していたため %s に移しました。デフォルトのデータを使いますが、%s "
                       "を書き込めませんでした。",
                       lpPath, note.strAside.c_str(), lpPath);
            break;
        case DATA_FILE_STUCK:
            StrAppendF(text, "%s は破損していますが、移せなかったためそのまま残し、デフォルトのデータを使います。",
                       lpPath);
            break;
        default:
            StrAppendF(text,
                       "%s は新しいバージョンのファイルのため読み込めません。ファイルはそのまま残し、"
                       "デフォルトのデータを使います。",
                       lpPath);
            break;
        }
    }
    return text;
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
