/*
 * Runs each factory test inside its own temporary project folder, which is made the current folder
 * so that the factory's relative paths land there. SetUp writes the whole factory copy and resets
 * the global records; a test that needs the lists then calls LoadFactoryDatabase itself.
 */
#include "tests/tools/factory/factory_fixture.h"

#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/database/list_fallback.h"
#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tools/factory/factory.h"
#include "tests/support/project_records.h"
#include "tools/factory/factory_stage.h"

#include <cstdlib>

namespace fs = std::filesystem;

std::vector<std::string> FactoryFiles()
{
    std::vector<std::string> files;
    for (int i = 0; i < DB_LIST_COUNT; i++) files.push_back(FactoryPath(g_lpDatabasePath[i]));
    files.push_back(FACTORY_SYSTEM_PATH);
    files.push_back(FACTORY_WORLDMAP_PATH);
    files.push_back(FactoryPath(COMMON_PALETTE_PATH));
    files.push_back(FactoryPath(PRJ_OPTION_PATH));
    files.push_back(FactoryPath(g_lpGValInfoPath));
    for (int32_t i = 0; i < FSTAGE_COUNT; i++) files.push_back(FactoryStagePath(i));
    files.push_back(EDIT_CONFIG_PATH);  // a: beside default\, the Editor configuration
    return files;
}

std::string MediaDir()
{
    const char* lpDir = std::getenv("MEDIA_DIR");
    return lpDir ? lpDir : "";
}

std::string NativePath(std::string path)
{
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// Without MEDIA_DIR the path is looked up from the current folder, so callers check MediaDir()
// first.
bool MediaExists(const std::string& projectPath)
{
    return fs::is_regular_file(fs::path(MediaDir()) / NativePath(projectPath));
}

void FactoryTest::SetUp()
{
    m_previous = fs::current_path();
    fs::current_path(m_project.Path());
    std::string failed;
    ASSERT_EQ(WriteFactoryProject(&failed), 1) << failed;
    // Tests start from default records, whatever writing the project left in them.
    ResetProjectRecords();
}

void FactoryTest::TearDown()
{
    // Leave the folder first: m_project deletes it after TearDown, and Windows does not remove a
    // process's current folder.
    fs::current_path(m_previous);
    ResetProjectRecords();
}

void FactoryTest::LoadFactoryDatabase()
{
    cEdDatabase& db = g_EdDatabase;
    // Generic because the lists differ in type. EXPECT lets the remaining lists load after one
    // fails, each failure naming its file.
    auto load = [](auto& list, int nList) {
        const std::string path = FactoryPath(g_lpDatabasePath[nList]);
        EXPECT_EQ(LoadListFile(list, path.c_str()), 1) << path;
    };
    // The DB_ index picks the file, so it must belong to the list beside it.
    load(db.m_vAnimeSet, DB_ANIME_SET);
    load(db.m_vAnime, DB_ANIME);
    load(db.m_vBmp_CharaExc, DB_BMP_CHARA_EXC);
    load(db.m_vSwordType, DB_SWORD_TYPE);
    load(db.m_vEffect, DB_EFFECT);
    load(db.m_vCharaEffect, DB_CHARA_EFFECT);
    load(db.m_vScrEffect, DB_SCR_EFFECT);
    load(db.m_vPicture, DB_PICTURE);
    load(db.m_vSound, DB_SOUND);
    load(db.m_vBgm, DB_BGM);
}
