// A project folder for the tests that run the real Editor: the run command's layout (the programs'
// folders, the generated media and default\ from the factory) copied into a temporary folder,
// data\ made from default\ as the programs' first start makes it, and then the records a test names
// written with the data model's own Save: the common palette, stages with placed entries, the
// variable names and the Editor configuration. Files are read back with the model's loaders.
// The records are built in the project globals (g_EdDatabase, g_EdCommonPalette, ...), which the
// fixture loads from the project and which are left holding the project's records.
#pragma once
#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

class cFixtureProject {
public:
    // lpLayout: the laid-out project (tools/layout.sh), as a Windows path.
    explicit cFixtureProject(const std::string& layout);
    bool Laid() const { return m_bLaid; }
    const std::string& Path() const { return m_dir.Path(); }
    std::string operator/(const std::string& name) const { return m_dir / name; }

    // The common palette of the globals written to data\ (after the test changed it).
    bool SaveCommonPalette();
    // The stage written as data\stg4\<name>.stg4_<version>; the path as the Editor names it
    // (".\data\stg4\...").
    std::string SaveStage(cEdStage& stage, const std::string& name);
    // The database of the globals written to data\ (after the test changed it).
    bool SaveDatabase();
    // The names of the common variables (the first ones; the rest stay empty).
    bool SaveVariableNames(const std::vector<std::string>& names);
    // The configuration's last stage set to the path (the rest as it was).
    bool RememberStage(const std::string& path);
    // The palette and group windows switched off in the configuration, so that nothing covers the
    // stage editor.
    bool HideToolWindows();
    // The six palette windows switched on in the configuration.
    bool ShowPaletteWindows();

    // The default stage of data\ loaded (the project's records in the globals).
    bool LoadDefaultStage(cEdStage& stage);
    bool LoadStage(const std::string& path, cEdStage& stage);  // path as SaveStage returns it
    bool LoadCommonPalette(cEdPalette& palette);
    bool LoadConfig(cEditConfig& config);
    std::vector<std::string> LoadVariableNames();

    // A stage "fixture" made from the default stage with its placed cells cleared, a floor of solid
    // blocks in row 11, the player at (2, 10) and a computer character (ComputerChara) at (6, 10),
    // named as given, saved and remembered as the last stage; *lpStage is the stage loaded back.
    // The path as the Editor names it; "" on failure.
    std::string MakePlacedCharaStage(const std::string& stageName, cEdStage* lpStage = nullptr);

private:
    // Runs fn with the project as the current folder (the records' paths are relative to it).
    template <class FN>
    auto InProject(FN fn) -> decltype(fn());
    bool LoadRecords();
    // The shown flags of the configuration's placements nFirst to nLast.
    bool ShowToolWindows(int32_t nFirst, int32_t nLast, bool bShown);

    cTempDir m_dir;
    bool m_bLaid = false;
};

// The bytes of a project file ("" when missing).
inline std::string ProjectFile(const cFixtureProject& project, const std::string& name)
{
    return ReadFileBytes(project / name);
}
