#include "tests/support/fixture_project.h"

#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/palette/prj_option.h"
#include "model/record/version.h"
#include "model/stage/stage_tables.h"
#include "tests/support/process_support.h"
#include "tests/support/stage_build.h"

#include <windows.h>

namespace {

// Reads g_nDataVersion at the time of the call, so the constructor's assignment must come first.
std::string StageFileName(const std::string& name)
{
    return "data\\stg4\\" + name + "." + STAGE_EXT + "_" + std::to_string(g_nDataVersion);
}

}  // namespace

template <class FN>
auto cFixtureProject::InProject(FN fn) -> decltype(fn())
{
    // The current folder belongs to the whole process, so other threads see the change too while
    // fn runs.
    char szOld[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof szOld, szOld);
    SetCurrentDirectoryA(m_dir.Path().c_str());
    struct RESTORE {
        const char* lpOld;
        ~RESTORE() { SetCurrentDirectoryA(lpOld); }
    } restore{szOld};
    // The result is computed before restore's destructor runs, so fn finishes inside the project;
    // the old folder returns even if fn throws.
    return fn();
}

cFixtureProject::cFixtureProject(const std::string& layout)
{
    g_nDataVersion = DATA_VERSION_CURRENT;
    g_nModelSide = MODEL_EDITOR;
    // Only the project: the programs the layout puts beside it are not the ones under test.
    m_bLaid = CopyTree(layout, m_dir.Path()) && CopyTree(m_dir / "default", m_dir / "data");
    // The result is ignored: a layout without this program is still fine.
    DeleteFileA((m_dir / "Editor.exe").c_str());
    DeleteFileA((m_dir / "Game.exe").c_str());
    m_bLaid = m_bLaid && LoadRecords();
}

bool cFixtureProject::LoadRecords()
{
    return InProject([] {
        // Each result is stored before they are combined, so one failed load does not skip the
        // later ones.
        const bool bDatabase = g_EdDatabase.LoadAll() == 1;
        const bool bPalette = g_EdCommonPalette.Load(COMMON_PALETTE_PATH) == 1;
        const bool bOptions = g_EdPrjOption.Load(PRJ_OPTION_PATH) == 1;
        const bool bNames = LoadListFile(g_GValInfo, g_lpGValInfoPath) == 1;
        return bDatabase && bPalette && bOptions && bNames;
    });
}

bool cFixtureProject::SaveCommonPalette()
{
    return InProject([] { return g_EdCommonPalette.Save(COMMON_PALETTE_PATH) == 1; });
}

std::string cFixtureProject::SaveStage(cEdStage& stage, const std::string& name)
{
    const std::string file = StageFileName(name);
    // Saved by the plain relative path; only the returned path gets the ".\" prefix.
    if (!InProject([&] { return stage.Save(file.c_str()) == 1; })) return "";
    return ".\\" + file;
}

bool cFixtureProject::SaveDatabase()
{
    return InProject([] { return g_EdDatabase.SaveAll() == 1; });
}

bool cFixtureProject::SaveVariableNames(const std::vector<std::string>& names)
{
    // The global list is never grown: too many names fail before any is changed, and entries past
    // the given names keep theirs.
    if (g_GValInfo.size() < names.size()) return false;
    for (size_t i = 0; i < names.size(); i++) g_GValInfo[i].m_strName = names[i];
    return InProject([] { return SaveListFile(g_GValInfo, g_lpGValInfoPath) == 1; });
}

bool cFixtureProject::RememberStage(const std::string& path)
{
    // Loaded first so that saving changes this one setting and keeps the others.
    cEditConfig config;
    if (!LoadConfig(config)) return false;
    config.m_strLastStage = path;
    return config.Save((m_dir / EDIT_CONFIG_PATH).c_str()) == 1;
}

bool cFixtureProject::ShowToolWindows(int32_t nFirst, int32_t nLast, bool bShown)
{
    cEditConfig config;
    if (!LoadConfig(config)) return false;
    // nLast is included.
    for (int32_t n = nFirst; n <= nLast; n++) config.m_Place[n].m_bShown = bShown ? 1 : 0;
    return config.Save((m_dir / EDIT_CONFIG_PATH).c_str()) == 1;
}

bool cFixtureProject::HideToolWindows() { return ShowToolWindows(PLACE_COMMON_BLOCK, PLACE_CHARA_GROUP, false); }

bool cFixtureProject::ShowPaletteWindows() { return ShowToolWindows(PLACE_COMMON_BLOCK, PLACE_STAGE_ITEM, true); }

bool cFixtureProject::LoadDefaultStage(cEdStage& stage) { return LoadStage(".\\" + StageFileName("Default"), stage); }

bool cFixtureProject::LoadStage(const std::string& path, cEdStage& stage)
{
    return InProject([&] { return stage.Load(path.c_str()) == 1; });
}

bool cFixtureProject::LoadCommonPalette(cEdPalette& palette)
{
    return InProject([&] { return palette.Load(COMMON_PALETTE_PATH) == 1; });
}

bool cFixtureProject::LoadConfig(cEditConfig& config) { return config.Load((m_dir / EDIT_CONFIG_PATH).c_str()) == 1; }

std::vector<std::string> cFixtureProject::LoadVariableNames()
{
    // Read into a local list, so g_GValInfo stays untouched; a failed load gives an empty vector.
    cVector<cEdGValInfo> names;
    std::vector<std::string> v;
    if (!InProject([&] { return LoadListFile(names, g_lpGValInfoPath) == 1; })) return v;
    for (const cEdGValInfo& n : names) v.push_back(n.m_strName);
    return v;
}

std::string cFixtureProject::MakePlacedCharaStage(const std::string& stageName, cEdStage* lpStage)
{
    // The Editor's layers are grids of cells (an entry of graphic 0 is an empty cell).
    cEdStage stage;
    if (!LoadDefaultStage(stage)) return "";
    // Cells are reset in place, which keeps the vector sizes that CellIndex positions rely on.
    for (cEdBlock& b : stage.m_vBlock) b = cEdBlock();
    for (cEdChara& c : stage.m_vChara) c = cEdChara();
    for (cEdItem& i : stage.m_vItem) i = cEdItem();
    // Row 11 lies directly under the characters' row 10, across the full width.
    for (int16_t x = 0; x < stage.m_nWidth; x++) stage.m_vBlock[stage.CellIndex(x, 11)] = SolidBlock(x, 11);
    cEdChara player;
    // Non-zero, since graphic 0 would count as an empty cell.
    player.m_nGraphic = 1;
    player.m_nControl = 0;
    stage.PutChara(stage.CellIndex(2, 10), player);
    stage.PutChara(stage.CellIndex(6, 10), ComputerChara(6, 10));
    stage.m_strName = stageName;
    const std::string path = SaveStage(stage, "fixture");
    if (path.empty() || !RememberStage(path)) return "";
    // Loaded from the file rather than copied, so the caller gets what was really stored.
    if (lpStage && !LoadStage(path, *lpStage)) return "";
    return path;
}
