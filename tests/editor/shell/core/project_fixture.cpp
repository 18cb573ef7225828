#include "tests/editor/shell/core/project_fixture.h"

#include "editor/shell/stage_undo.h"
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tools/factory/factory.h"
#include "tests/support/project_records.h"

namespace fs = std::filesystem;

void ResetProjectGlobals()
{
    ResetProjectRecords();
    g_EdStage.SetDefault();
    // Source 2 names the open stage's palette, as at the program's start (the model's fixtures
    // leave none named).
    SetStagePaletteLists(g_EdStage.PaletteLists());
    g_StageEditState.Reset();
    g_StageEditState.ClearUndo();
    s_nUndoLimit = 0;
}

void cProjectFolderTest::SetUp()
{
    m_previous = fs::current_path();
    fs::current_path(m_project.Path());
    ResetProjectGlobals();
}

void cProjectFolderTest::TearDown()
{
    // Leaves the folder while it still exists: m_project is destroyed only after TearDown.
    fs::current_path(m_previous);
    ResetProjectGlobals();
}

void cProjectFolderTest::WriteFactory()
{
    std::string failed;
    // A failed ASSERT ends only this function, so the calling test still runs on.
    ASSERT_EQ(WriteFactoryProject(&failed), 1) << failed;
    ResetProjectGlobals();
}

void cProjectFolderTest::CopyFactoryToData()
{
    // Without an overwrite option this throws when a file already stands in data\.
    fs::copy("default", "data", fs::copy_options::recursive);
}
