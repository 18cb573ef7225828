#include "editor/shell/project_layout.h"
#include "editor/shell/project_load.h"
#include "editor/shell/stage_save.h"
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/record/data_file.h"
#include "model/record/newer_file.h"
#include "model/stage/stage.h"
#include "model/system/system.h"
#include "model/worldmap/worldmap.h"
#include "tests/editor/shell/core/project_fixture.h"
#include "tools/factory/factory_stage.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Native(std::string path)
{
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// The five fixed-name records of the project load and where the report tells their origin.
struct RECORDFILE {
    const char* lpPath;
    int PROJECTLOADREPORT::*lpFrom;
};
const RECORDFILE s_Records[] = {
    {"data\\GValInfo.dat", &PROJECTLOADREPORT::nGValInfo},
    {"data\\System.dat", &PROJECTLOADREPORT::nSystem},
    {"data\\CommonPalette.cplt4", &PROJECTLOADREPORT::nPalette},
    {"data\\PrjOption.dat", &PROJECTLOADREPORT::nPrjOption},
    {"data\\WorldMap.dat", &PROJECTLOADREPORT::nWorldMap},
};

TEST_F(cProjectFolderTest, FoldersAreCreatedInTheirOrderAndAgainWhenTheyExist)
{
    const std::vector<std::string> expected = {
        "e_data", "e_bmp", "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free",
        "user_data\\rpl4", "data", "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4",
        "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert",
        "bmp\\plt", "bmp\\hbt", "wave", "bgm"};
    ASSERT_EQ(EDITOR_FOLDER_COUNT, static_cast<int>(expected.size()));
    for (int i = 0; i < EDITOR_FOLDER_COUNT; i++) EXPECT_EQ(EDITOR_FOLDERS[i], expected[static_cast<size_t>(i)]);

    fs::create_directories("data/work");
    WriteFileBytes("data\\work\\kept.txt", "x");  // an existing folder keeps what it holds
    EXPECT_EQ(CreateProjectFolders(), 24);
    for (const std::string& folder : expected) EXPECT_TRUE(fs::is_directory(Native(folder))) << folder;
    EXPECT_EQ(ReadFileBytes("data\\work\\kept.txt"), "x");
    EXPECT_EQ(CreateProjectFolders(), 24);
}

TEST_F(cProjectFolderTest, MissingRecordsComeFromTheFactoryCopyWithTheSameBytes)
{
    WriteFactory();
    CopyFactoryToData();
    for (const RECORDFILE& record : s_Records) fs::remove(Native(record.lpPath));

    PROJECTLOADREPORT report;
    EXPECT_EQ(LoadProjectRecords(&report), 1);
    for (const RECORDFILE& record : s_Records) {
        SCOPED_TRACE(record.lpPath);
        EXPECT_EQ(report.*record.lpFrom, LIST_FROM_DEFAULT);
        const std::string bytes = ReadFileBytes(record.lpPath);
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, ReadFileBytes(FactoryPath(record.lpPath)));
    }
    EXPECT_EQ(report.bDefaultStageCopied, 0);  // data\ has the copied default stage
    EXPECT_EQ(g_GValInfo.Count(), GVALINFO_BUILT_IN_COUNT);
    EXPECT_FALSE(g_EdWorldMap.m_EventList.empty());  // the factory world map, not the constructed one
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_F(cProjectFolderTest, RecordsMissingEverywhereComeFromTheBuiltInsOrTheConstructedDefaults)
{
    // What a program constructs, saved before anything touches the globals.
    cEdPrjOption constructedOptions;
    cEdWorldMap constructedMap;
    cEdSystem builtInSystem;
    builtInSystem.SetDefaultSystem();
    cEdPalette builtInPalette;
    builtInPalette.SetDefaultPalette();
    const std::string options = SavedBytes(constructedOptions);
    const std::string map = SavedBytes(constructedMap);
    const std::string system = SavedBytes(builtInSystem);
    const std::string palette = SavedBytes(builtInPalette);

    // Records that something changed before the load.
    g_EdPrjOption.m_nOldStageMode = OLD_STAGE_DELETE;
    g_EdPrjOption.m_strGamePath = "elsewhere\\Game.exe";
    g_EdWorldMap.m_strTitle = "changed";
    g_EdWorldMap.SetSize(40, 30);
    g_GValInfo.assign(3, cEdGValInfo());
    g_GValInfo[1].m_strName = "left over";

    PROJECTLOADREPORT report;
    EXPECT_EQ(LoadProjectRecords(&report), 1);
    for (const RECORDFILE& record : s_Records) EXPECT_EQ(report.*record.lpFrom, LIST_FROM_BUILT_IN) << record.lpPath;

    ASSERT_EQ(g_GValInfo.Count(), GVALINFO_BUILT_IN_COUNT);
    for (const cEdGValInfo& name : g_GValInfo) EXPECT_EQ(name.m_strName, "");
    EXPECT_EQ(SavedBytes(g_EdPrjOption), options);
    EXPECT_EQ(SavedBytes(g_EdWorldMap), map);
    EXPECT_EQ(SavedBytes(g_EdSystem), system);
    EXPECT_EQ(SavedBytes(g_EdCommonPalette), palette);

    // Each was written to data\ and reads back as the same record.
    EXPECT_EQ(ReadFileBytes("data\\PrjOption.dat"), options);
    EXPECT_EQ(ReadFileBytes("data\\WorldMap.dat"), map);
    EXPECT_EQ(ReadFileBytes("data\\System.dat"), system);
    EXPECT_EQ(ReadFileBytes("data\\CommonPalette.cplt4"), palette);
    cVector<cEdGValInfo> names;
    ASSERT_EQ(LoadListFile(names, "data\\GValInfo.dat"), 1);
    EXPECT_EQ(names.Count(), GVALINFO_BUILT_IN_COUNT);
    // The database took its built-in lists the same way.
    EXPECT_TRUE(fs::is_regular_file(Native(g_lpDatabasePath[DB_ANIME])));
    EXPECT_EQ(report.bDefaultStageCopied, 0);
}

TEST_F(cProjectFolderTest, DataFilesThatLoadAreNotRewritten)
{
    WriteFactory();
    CopyFactoryToData();
    std::vector<std::string> files;
    for (const RECORDFILE& record : s_Records) files.push_back(record.lpPath);
    for (const char* lpPath : g_lpDatabasePath) files.push_back(lpPath);
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(2);
    std::vector<std::string> bytes;
    std::vector<fs::file_time_type> times;  // as the file system keeps them (its own precision)
    for (const std::string& file : files) {
        fs::last_write_time(Native(file), past);
        bytes.push_back(ReadFileBytes(file));
        times.push_back(fs::last_write_time(Native(file)));
    }
    const std::string stage = FactoryDataStagePath(FSTAGE_BEACH);

    PROJECTLOADREPORT report;
    EXPECT_EQ(LoadProjectRecords(&report), 1);
    for (const RECORDFILE& record : s_Records) EXPECT_EQ(report.*record.lpFrom, LIST_FROM_DATA) << record.lpPath;
    for (size_t i = 0; i < files.size(); i++) {
        SCOPED_TRACE(files[i]);
        EXPECT_EQ(ReadFileBytes(files[i]), bytes[i]);
        EXPECT_TRUE(fs::last_write_time(Native(files[i])) == times[i]);
        EXPECT_TRUE(times[i] < fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    EXPECT_EQ(report.bDefaultStageCopied, 0);
    EXPECT_TRUE(fs::is_regular_file(Native(stage)));
}

// A common block may give an item of the stage palette: the item of that number in the palette of
// the stage that uses the block. The project load comes before any stage opens, so nothing may
// judge the number then; the save that follows keeps it, since the open stage's palette holds
// that item.
TEST_F(cProjectFolderTest, AStagePaletteItemOfACommonBlockOutlivesTheLoadAndTheNextSave)
{
    WriteFactory();
    CopyFactoryToData();
    ASSERT_EQ(g_EdCommonPalette.Load(COMMON_PALETTE_PATH), 1);
    ASSERT_GE(g_EdCommonPalette.m_vBlock.Count(), 2);
    g_EdCommonPalette.m_vBlock[1].m_nItemSrc = INHERIT_STAGE;
    g_EdCommonPalette.m_vBlock[1].m_nItem = 3;
    cEdStage owner;
    owner.m_vPalItem.resize(5);
    {
        cStagePaletteScope scope(owner.PaletteLists());
        ASSERT_EQ(g_EdCommonPalette.Save(COMMON_PALETTE_PATH), 1);
    }
    // As at the program's start: the stage record's defaults (one entry a list) named.
    ResetProjectGlobals();
    ASSERT_EQ(g_EdStage.m_vPalItem.Count(), 1);

    PROJECTLOADREPORT report;
    EXPECT_EQ(LoadProjectRecords(&report), 1);
    EXPECT_EQ(report.nPalette, LIST_FROM_DATA);
    EXPECT_EQ(g_EdCommonPalette.m_vBlock[1].m_nItemSrc, INHERIT_STAGE);
    EXPECT_EQ(g_EdCommonPalette.m_vBlock[1].m_nItem, 3);

    // A stage with five items opens; the common palette is saved.
    g_EdStage.m_vPalItem.resize(5);
    ASSERT_EQ(SaveCommonPalette(), 1);
    cEdPalette saved;
    ASSERT_EQ(saved.Load(COMMON_PALETTE_PATH), 1);
    EXPECT_EQ(saved.m_vBlock[1].m_nItemSrc, INHERIT_STAGE);
    EXPECT_EQ(saved.m_vBlock[1].m_nItem, 3);
}

TEST_F(cProjectFolderTest, AnUnreadableDataFileIsMovedAsideAndReplacedByTheFactoryCopy)
{
    WriteFactory();
    CopyFactoryToData();
    WriteFileBytes("data\\System.dat", "not a system file");
    WriteFileBytes("data\\WorldMap.dat", "");

    PROJECTLOADREPORT report;
    EXPECT_EQ(LoadProjectRecords(&report), 1);
    EXPECT_EQ(report.nSystem, LIST_FROM_DEFAULT);
    EXPECT_EQ(report.nWorldMap, LIST_FROM_DEFAULT);
    EXPECT_EQ(ReadFileBytes("data\\System.dat.damaged"), "not a system file");
    EXPECT_TRUE(FileExists("data\\WorldMap.dat.damaged"));
    EXPECT_EQ(ReadFileBytes("data\\System.dat"), ReadFileBytes("default\\System.dat"));
    EXPECT_EQ(ReadFileBytes("data\\WorldMap.dat"), ReadFileBytes("default\\WorldMap.dat"));
}

// The files that the project load may find damaged or written by a newer program, in load order,
// and the save through which the Editor writes each of them again (the windows' saves call
// SaveProjectFile for the system data, the project options and the world map).
struct CHECKEDFILE {
    const char* lpWhat;
    std::string path;
    void (*pfnSave)();
};
std::vector<CHECKEDFILE> CheckedFiles()
{
    return {
        {"the variable names", g_lpGValInfoPath, [] { SaveGValInfo(); }},
        {"a database file", g_lpDatabasePath[DB_SOUND], [] { g_EdDatabase.SaveAll(); }},
        {"the system data", SYSTEM_DATA_PATH, [] { SaveProjectFile(g_EdSystem, SYSTEM_DATA_PATH); }},
        {"the common palette", COMMON_PALETTE_PATH, [] { SaveCommonPalette(); }},
        {"the project options", PRJ_OPTION_PATH, [] { SaveProjectFile(g_EdPrjOption, PRJ_OPTION_PATH); }},
        {"the world map", WORLDMAP_DATA_PATH, [] { SaveProjectFile(g_EdWorldMap, WORLDMAP_DATA_PATH); }},
    };
}

// The names in a file's folder that hold its stem: the file, whatever was set beside it and a
// save's temporary file ("~CommonPalette_cplt4.tmp").
std::vector<std::string> NamesBeside(const std::string& path)
{
    const fs::path native = Native(path);
    const std::string stem = native.stem().string();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(native.parent_path())) {
        const std::string other = entry.path().filename().string();
        if (other.find(stem) != std::string::npos) names.push_back(other);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A newer program's file: the next data version over the factory copy's body.
std::string NewerFile(const std::string& path) { return Le32Bytes(421) + ReadFileBytes(FactoryPath(path.c_str())).substr(4); }
// Damaged: this program's head, then a negative count.
const std::string kDamaged = Le32Bytes(420) + Le32Bytes(-5);

// Every checked file damaged or newer, the two kinds alternating and then swapped: one box names
// them all; a damaged file is set aside and the factory copy stands in its place, a newer one is
// left byte for byte with nothing beside it; either way the factory data serves in memory.
TEST_F(cProjectFolderTest, TheLoadTellsInOneBoxOfEveryDamagedAndNewerFile)
{
    WriteFactory();
    const std::vector<CHECKEDFILE> files = CheckedFiles();
    for (size_t nRun = 0; nRun < 2; nRun++) {
        SCOPED_TRACE(nRun ? "swapped" : "alternating");
        fs::remove_all("data");
        CopyFactoryToData();
        ResetProjectGlobals();
        std::vector<std::string> bytes;
        std::string expected;
        for (size_t i = 0; i < files.size(); i++) {
            const std::string& path = files[i].path;
            const bool bNewer = (i + nRun) % 2 == 1;
            bytes.push_back(bNewer ? NewerFile(path) : kDamaged);
            WriteFileBytes(path, bytes.back());
            if (!expected.empty()) expected += "\n";
            expected += bNewer ? path + " は新しいバージョンのファイルのため読み込めません。ファイルはそのまま残し、"
                                        "デフォルトのデータを使います。"
                               : path + " は破損していたため " + path +
                                     ".damaged に移し、デフォルトのデータで置き換えました。";
        }
        m_hooks.boxes.clear();

        PROJECTLOADREPORT report;
        EXPECT_EQ(LoadProjectRecords(&report), 1);
        ASSERT_EQ(m_hooks.boxes.size(), 1u);
        EXPECT_EQ(m_hooks.boxes[0].caption, "プロジェクトファイルの確認");
        EXPECT_EQ(m_hooks.boxes[0].text, expected);
        EXPECT_EQ(report.vNotes.size(), files.size());
        for (size_t i = 0; i < files.size(); i++) {
            const std::string& path = files[i].path;
            SCOPED_TRACE(files[i].lpWhat);
            const std::string name = fs::path(Native(path)).filename().string();
            if ((i + nRun) % 2 == 1) {
                EXPECT_EQ(ReadFileBytes(path), bytes[i]);
                EXPECT_EQ(NamesBeside(path), std::vector<std::string>{name});
            } else {
                EXPECT_EQ(ReadFileBytes(path + ".damaged"), bytes[i]);
                EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(FactoryPath(path.c_str())));
                EXPECT_EQ(NamesBeside(path), (std::vector<std::string>{name, name + ".damaged"}));
            }
        }
        for (const RECORDFILE& record : s_Records) EXPECT_EQ(report.*record.lpFrom, LIST_FROM_DEFAULT) << record.lpPath;
        cVector<cEdSound> factorySounds;
        ASSERT_EQ(LoadListFile(factorySounds, FactoryPath(g_lpDatabasePath[DB_SOUND]).c_str()), 1);
        ASSERT_EQ(g_EdDatabase.m_vSound.Count(), factorySounds.Count());
        EXPECT_EQ(g_EdDatabase.m_vSound.back().m_strPath, factorySounds.back().m_strPath);
    }
}

// A damaged file set aside whose factory copy then cannot be written in its place (a folder stands
// where the save's temporary file goes): the box does not say it was replaced. The factory data
// serves in memory, and the set-aside bytes are kept.
TEST_F(cProjectFolderTest, AReplacementThatCannotBeWrittenIsToldAsNotWritten)
{
    WriteFactory();
    const std::vector<CHECKEDFILE> files = CheckedFiles();
    for (const CHECKEDFILE& file : {files[1], files[2]}) {  // a database list, a record file
        SCOPED_TRACE(file.lpWhat);
        fs::remove_all("data");
        CopyFactoryToData();
        ResetProjectGlobals();
        const std::string& path = file.path;
        WriteFileBytes(path, kDamaged);
        fs::create_directories(Native(TempSavePath(path.c_str())));
        m_hooks.boxes.clear();

        PROJECTLOADREPORT report;
        EXPECT_EQ(LoadProjectRecords(&report), 1);
        ASSERT_EQ(m_hooks.boxes.size(), 1u);
        EXPECT_EQ(m_hooks.boxes[0].text, path + " は破損していたため " + path +
                                             ".damaged に移しました。デフォルトのデータを使いますが、" + path +
                                             " を書き込めませんでした。");
        EXPECT_EQ(ReadFileBytes(path + ".damaged"), kDamaged);
        EXPECT_FALSE(FileExists(path));
        fs::remove(Native(TempSavePath(path.c_str())));
    }
    // The last file, the system data, serves from the factory copy.
    EXPECT_EQ(SavedBytes(g_EdSystem), ReadFileBytes(FactoryPath(SYSTEM_DATA_PATH)));
}

// The box's text: a line for each note, in their order. A project whose files all load shows no box.
TEST_F(cProjectFolderTest, ProjectLoadMessageHasALineForEachNote)
{
    const DATAFILENOTES notes = {
        {"data\\System.dat", DATA_FILE_MOVED, "data\\System.dat.damaged2"},
        {"data\\WorldMap.dat", DATA_FILE_NEWER, ""},
        {"data\\database\\Bgm.dat", DATA_FILE_STUCK, ""},
    };
    EXPECT_EQ(ProjectLoadMessage(notes),
              "data\\System.dat は破損していたため data\\System.dat.damaged2 に移し、デフォルトのデータで置き換えました。\n"
              "data\\WorldMap.dat は新しいバージョンのファイルのため読み込めません。ファイルはそのまま残し、デフォルトのデータを使います。\n"
              "data\\database\\Bgm.dat は破損していますが、移せなかったためそのまま残し、デフォルトのデータを使います。");
    EXPECT_EQ(ProjectLoadMessage({}), "");

    WriteFactory();
    CopyFactoryToData();
    m_hooks.boxes.clear();
    EXPECT_EQ(LoadProjectRecords(), 1);
    EXPECT_TRUE(m_hooks.boxes.empty());
}

// Each save over a newer file asks first: No leaves its bytes (the palette stays modified), Yes
// writes this program's file, which the next save writes without a question.
TEST_F(cProjectFolderTest, ASaveOverANewerFileWaitsForTheAuthorsYes)
{
    WriteFactory();
    CopyFactoryToData();
    const std::vector<CHECKEDFILE> files = CheckedFiles();
    std::vector<std::string> newer;
    for (const CHECKEDFILE& file : files) {
        newer.push_back(NewerFile(file.path));
        WriteFileBytes(file.path, newer.back());
    }
    EXPECT_EQ(LoadProjectRecords(), 1);
    for (size_t i = 0; i < files.size(); i++) {
        const std::string& path = files[i].path;
        SCOPED_TRACE(files[i].lpWhat);
        const std::string question = path + " は新しいバージョンのファイルです。上書きして保存しますか？";
        g_StageEditState.m_bPaletteModified = 1;
        m_hooks.boxes.clear();
        m_hooks.answers = {BOX_ANSWER_NO};
        files[i].pfnSave();
        ASSERT_EQ(m_hooks.boxes.size(), 1u);
        EXPECT_EQ(m_hooks.boxes[0].text, question);
        EXPECT_EQ(ReadFileBytes(path), newer[i]);
        EXPECT_EQ(NamesBeside(path), std::vector<std::string>{fs::path(Native(path)).filename().string()});
        if (path == COMMON_PALETTE_PATH) {
            EXPECT_EQ(g_StageEditState.m_bPaletteModified, 1);
        }

        m_hooks.boxes.clear();
        m_hooks.answers = {BOX_ANSWER_YES};
        files[i].pfnSave();
        ASSERT_EQ(m_hooks.boxes.size(), 1u);
        EXPECT_EQ(m_hooks.boxes[0].text, question);
        EXPECT_EQ(ReadFileBytes(path).substr(0, 4), Le32Bytes(420));
        if (path == COMMON_PALETTE_PATH) {
            EXPECT_EQ(g_StageEditState.m_bPaletteModified, 0);
        }

        m_hooks.boxes.clear();
        files[i].pfnSave();
        EXPECT_TRUE(m_hooks.boxes.empty());
    }
}

// The default stage copy: which Default.stg4_* files default\stg4\ and data\stg4\ hold before,
// and what data\stg4\ holds afterwards.
struct DEFAULTSTAGECASE {
    const char* lpName;
    std::vector<std::string> factory;
    std::vector<std::string> data;
    int bCopied;
    std::vector<std::string> dataAfter;
};

TEST_F(cProjectFolderTest, TheNewestFactoryDefaultStageIsCopiedOnlyWhenDataHasNone)
{
    const DEFAULTSTAGECASE cases[] = {
        {"newest of two", {"300", "420"}, {}, 1, {"420"}},
        {"an older version only", {"174"}, {}, 1, {"174"}},
        {"data has an older one", {"420"}, {"300"}, 0, {"300"}},
        {"data has the same version", {"420"}, {"420"}, 0, {"420"}},
        {"data has a newer one", {"300"}, {"421"}, 0, {"421"}},
        {"no factory stage", {}, {}, 0, {}},
    };
    for (const DEFAULTSTAGECASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        fs::remove_all("default");
        fs::remove_all("data");
        fs::create_directories("default/stg4");
        fs::create_directories("data/stg4");
        for (const std::string& v : c.factory) WriteFileBytes("default\\stg4\\Default.stg4_" + v, "factory " + v);
        for (const std::string& v : c.data) WriteFileBytes("data\\stg4\\Default.stg4_" + v, "author " + v);

        EXPECT_EQ(CopyFactoryDefaultStage(), c.bCopied);
        std::vector<std::string> after;
        for (const auto& entry : fs::directory_iterator("data/stg4")) after.push_back(entry.path().filename().string());
        ASSERT_EQ(after.size(), c.dataAfter.size());
        for (const std::string& v : c.dataAfter) {
            const std::string path = "data\\stg4\\Default.stg4_" + v;
            const bool bAuthors = std::find(c.data.begin(), c.data.end(), v) != c.data.end();
            EXPECT_EQ(ReadFileBytes(path), (bAuthors ? "author " : "factory ") + v) << path;
        }
    }
}

TEST_F(cProjectFolderTest, AFreshProjectGetsTheFactoryDefaultStage)
{
    WriteFactory();
    PROJECTLOADREPORT report;
    EXPECT_EQ(LoadProjectRecords(&report), 1);
    EXPECT_EQ(report.bDefaultStageCopied, 1);
    const std::string stage = FactoryDataStagePath(FSTAGE_BEACH);
    EXPECT_EQ(ReadFileBytes(stage), ReadFileBytes(FactoryStagePath(FSTAGE_BEACH)));
    // The factory copy supplied every record.
    for (const RECORDFILE& record : s_Records) EXPECT_EQ(report.*record.lpFrom, LIST_FROM_DEFAULT) << record.lpPath;
}

}  // namespace
