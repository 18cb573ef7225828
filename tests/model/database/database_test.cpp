// The database container: the built-in database, LoadAll with its fallbacks (factory copy,
// built-in records, damaged and newer files, short lists), SaveAll and its failures, the sword
// time and the first effects.
#include "base/fs.h"
#include "model/database/database.h"
#include "model/database/list_fallback.h"
#include "model/record/data_file.h"
#include "tests/model/database/database_fixture.h"

#include <functional>

namespace {

using DatabaseTest = ProjectFolderTest;

// The ten lists of a database as the files SaveAll writes, in file order.
std::vector<std::string> FilesOf(cEdDatabase& db)
{
    return {ListBytes(db.m_vAnimeSet), ListBytes(db.m_vAnime),      ListBytes(db.m_vBmp_CharaExc),
            ListBytes(db.m_vSwordType), ListBytes(db.m_vEffect),    ListBytes(db.m_vCharaEffect),
            ListBytes(db.m_vScrEffect), ListBytes(db.m_vPicture),   ListBytes(db.m_vSound),
            ListBytes(db.m_vBgm)};
}

// Three named sounds: the records of a factory copy.
cVector<cEdSound> NamedSounds()
{
    cVector<cEdSound> sounds(3);
    for (int i = 0; i < 3; i++) {
        sounds[i].m_strName = "se" + std::to_string(i);
        sounds[i].m_strPath = "wave\\se" + std::to_string(i) + ".wav";
    }
    return sounds;
}

TEST_F(DatabaseTest, EmptyProjectFolderGetsTheBuiltInDatabase)
{
    cEdDatabase db;
    db.m_vSound.clear();  // a built-in step brings a list back to its built-in records
    EXPECT_EQ(db.LoadAll(), 1);

    cEdDatabase builtIn;
    const std::vector<std::string> expected = FilesOf(builtIn);
    for (int i = 0; i < DB_LIST_COUNT; i++) {
        SCOPED_TRACE(g_lpDatabasePath[i]);
        const std::string bytes = ReadFileBytes(g_lpDatabasePath[i]);
        EXPECT_EQ(bytes, expected[i]);
        EXPECT_EQ(bytes.substr(0, 4), Head420());
    }
    // Two animations "なし" and "アクションA" with one frame each; one animation set, one sword type.
    cVector<cEdAnime> anime = ListFromFile<cEdAnime>(ReadFileBytes("data\\database\\Anime.dat"));
    ASSERT_EQ(anime.Count(), 2);
    EXPECT_EQ(anime[0].m_strName, "なし");
    EXPECT_EQ(anime[1].m_strName, "アクションA");
    EXPECT_EQ(anime[0].m_vFrame.Count(), 1);
    EXPECT_EQ(anime[1].m_vFrame.Count(), 1);
    EXPECT_EQ(anime[1].m_vFrame[0].m_nTime, 1);
    EXPECT_EQ(ListFromFile<cEdAnimeSet>(ReadFileBytes(g_lpDatabasePath[DB_ANIME_SET])).Count(), 1);
    EXPECT_EQ(ListFromFile<cEdSwordType>(ReadFileBytes(g_lpDatabasePath[DB_SWORD_TYPE])).Count(), 1);
    // Two default sounds: 420, count 2, each one member 0 and two empty strings.
    const std::string sound = cBytes().I32(420).I32(2).I32(1).I32(0).I32(2).I32(1).I32(1).I32(1).I32(0).I32(2).I32(1).I32(1);
    EXPECT_EQ(ReadFileBytes("data\\database\\Sound.dat"), sound);
    // Entry 0 of both effect lists means no effect, entry 1 keeps kind 1.
    EXPECT_EQ(db.m_vCharaEffect[0].m_nKind, 0);
    EXPECT_EQ(db.m_vCharaEffect[1].m_nKind, 1);
    EXPECT_EQ(db.m_vScrEffect[0].m_nKind, 0);
    EXPECT_TRUE(db.m_vCharaEffectWork.empty() && db.m_vScrEffectWork.empty());
    // A missing file is no fault: nothing is reported and nothing is moved aside.
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_EQ(ReportText().find("damaged"), std::string::npos);
}

TEST_F(DatabaseTest, FactoryCopyIsUsedAndWrittenToData)
{
    MakeFolder("default\\database");
    cVector<cEdSound> sounds = NamedSounds();
    const std::string factory = ListFileAt(sounds, 300);  // an older factory copy
    WriteFileBytes("default\\database\\Sound.dat", factory);

    cEdDatabase db;
    ASSERT_EQ(db.LoadAll(), 1);
    ASSERT_EQ(db.m_vSound.Count(), 3);
    EXPECT_EQ(db.m_vSound[2].m_strName, "se2");
    EXPECT_EQ(ReadFileBytes("data\\database\\Sound.dat"), ListBytes(sounds));  // version 420
    EXPECT_EQ(ReadFileBytes("default\\database\\Sound.dat"), factory);
    // The other lists are built in.
    EXPECT_EQ(db.m_vPicture.Count(), 2);
}

TEST_F(DatabaseTest, DataFileIsPreferredAndNotRewritten)
{
    MakeFolder("data\\database");
    MakeFolder("default\\database");
    cVector<cEdSound> sounds = NamedSounds();
    cVector<cEdSound> other(5);
    const std::string old = ListFileAt(sounds, 200);
    WriteFileBytes("data\\database\\Sound.dat", old);
    WriteFileBytes("default\\database\\Sound.dat", ListBytes(other));

    cEdDatabase db;
    db.LoadAll();
    ASSERT_EQ(db.m_vSound.Count(), 3);
    EXPECT_EQ(db.m_vSound[1].m_strPath, "wave\\se1.wav");
    EXPECT_EQ(ReadFileBytes("data\\database\\Sound.dat"), old);
}

TEST_F(DatabaseTest, UnreadableDataFileFallsBackAndIsKeptBeside)
{
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut inside a record", cBytes().I32(420).I32(2).I32(1).I32(0).I32(2).Str("a")},
        {"negative count", cBytes().I32(420).I32(-1)},
        {"only half a head", cBytes().I16(420)},
        {"trailing record count beyond the data", cBytes().I32(420).I32(1000000)},
        // No program writes such a head: damaged, and read by no reader that would call it newer.
        {"a head past any version", cBytes().I32(DATA_VERSION_MAX + 1).I32(0)},
        {"a negative head", cBytes().I32(-1).I32(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cTempDir folder;
        std::filesystem::current_path(folder.Path());
        hooks.boxes.clear();
        std::filesystem::create_directories("data/database");
        std::filesystem::create_directories("default/database");
        WriteFileBytes("data\\database\\Bgm.dat", c.bytes);
        cVector<cEdBgm> factory(4);
        factory[3].m_strName = "factory";
        WriteFileBytes("default\\database\\Bgm.dat", ListBytes(factory));

        cEdDatabase db;
        DATAFILENOTES notes;
        db.LoadAll(&notes);
        ASSERT_EQ(db.m_vBgm.Count(), 4);
        EXPECT_EQ(db.m_vBgm[3].m_strName, "factory");
        EXPECT_EQ(ReadFileBytes("data\\database\\Bgm.dat"), ListBytes(factory));
        EXPECT_EQ(ReadFileBytes("data\\database\\Bgm.dat.damaged"), c.bytes);
        // The caller is told which file went where; nothing shows a box of its own.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].strPath, "data\\database\\Bgm.dat");
        EXPECT_EQ(notes[0].nState, DATA_FILE_MOVED);
        EXPECT_EQ(notes[0].strAside, "data\\database\\Bgm.dat.damaged");
        EXPECT_TRUE(hooks.boxes.empty());

        // A second damaged file goes to the next free name; the first one stays.
        WriteFileBytes("data\\database\\Bgm.dat", c.bytes + "x");
        db.LoadAll();
        EXPECT_EQ(ReadFileBytes("data\\database\\Bgm.dat.damaged"), c.bytes);
        EXPECT_EQ(ReadFileBytes("data\\database\\Bgm.dat.damaged2"), c.bytes + "x");
        EXPECT_EQ(ReadFileBytes("data\\database\\Bgm.dat"), ListBytes(factory));
        std::filesystem::current_path(project.Path());
    }
    const std::string log = ReportText();
    EXPECT_NE(log.find("data\\database\\Bgm.dat : 読み込めないため data\\database\\Bgm.dat.damaged に移しました"),
              std::string::npos);
    EXPECT_NE(log.find("Bgm.dat.damaged2 に移しました"), std::string::npos);
}

// A newer program's file is no damaged one: it is not read (no reader's box), stays as it is with
// nothing beside it, and the factory copy or the built-in records serve in memory only.
TEST_F(DatabaseTest, NewerDataFileIsLeftAsItIsAndNotRead)
{
    const std::string tail = cBytes().I32(1).I32(0).I32(0).str();
    const struct {
        const char* name;
        int32_t nVersion;
        bool bFactory;
    } cases[] = {
        {"the next version, with a factory copy", 421, true},
        {"the last version there can be, without one", DATA_VERSION_MAX, false},
    };
    cVector<cEdBgm> factory(4);
    factory[3].m_strName = "factory";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cTempDir folder;
        std::filesystem::current_path(folder.Path());
        hooks.boxes.clear();
        std::filesystem::create_directories("data/database");
        const std::string newer = cBytes().I32(c.nVersion).str() + tail;
        WriteFileBytes("data\\database\\Bgm.dat", newer);
        if (c.bFactory) {
            std::filesystem::create_directories("default/database");
            WriteFileBytes("default\\database\\Bgm.dat", ListBytes(factory));
        }

        cEdDatabase db;
        db.m_vBgm.clear();
        DATAFILENOTES notes;
        EXPECT_EQ(db.LoadAll(&notes), 1);
        EXPECT_EQ(db.m_vBgm.Count(), c.bFactory ? 4 : cEdDatabase::BuiltInCount(DB_BGM));
        if (c.bFactory) {
            EXPECT_EQ(db.m_vBgm[3].m_strName, "factory");
        }
        EXPECT_EQ(ReadFileBytes("data\\database\\Bgm.dat"), newer);
        std::vector<std::string> beside;
        for (const auto& entry : std::filesystem::directory_iterator("data/database"))
            if (entry.path().filename().string().rfind("Bgm", 0) == 0) beside.push_back(entry.path().filename().string());
        EXPECT_EQ(beside, std::vector<std::string>{"Bgm.dat"});
        // The other lists, missing, were written as usual.
        EXPECT_TRUE(FileExists("data/database/Sound.dat"));
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].strPath, "data\\database\\Bgm.dat");
        EXPECT_EQ(notes[0].nState, DATA_FILE_NEWER);
        EXPECT_TRUE(hooks.boxes.empty());
        std::filesystem::current_path(project.Path());
    }
    EXPECT_NE(ReportText().find("data\\database\\Bgm.dat : 新しいバージョンのファイルのため、読み込まずにそのまま残します"),
              std::string::npos);
}

TEST_F(DatabaseTest, DamagedFileThatCannotBeMovedIsNeverOverwritten)
{
    MakeFolder("data\\database");
    const std::string damaged = cBytes().I32(420).I32(3).I32(1);
    WriteFileBytes("data\\database\\Picture.dat", damaged);
    // Every name beside it is taken.
    g_Platform.pfnPathExists = [](const char* lpPath) {
        return std::string(lpPath).find(".damaged") != std::string::npos || FsPathExists(lpPath);
    };
    cEdDatabase db;
    DATAFILENOTES notes;
    db.LoadAll(&notes);
    EXPECT_EQ(db.m_vPicture.Count(), 2);  // built in, in memory only
    EXPECT_EQ(ReadFileBytes("data\\database\\Picture.dat"), damaged);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].nState, DATA_FILE_STUCK);
    EXPECT_EQ(notes[0].strAside, "");
    EXPECT_NE(ReportText().find("Picture.dat : 読み込めないファイルを移せないため、上書きせずに残します"),
              std::string::npos);
}

TEST_F(DatabaseTest, ShortListsArePaddedToTheBuiltInRecords)
{
    MakeFolder("data\\database");
    cVector<cEdAnime> noAnime;
    WriteFileBytes("data\\database\\Anime.dat", ListBytes(noAnime));
    cVector<cEdCharaEffect> oneEffect(1);
    oneEffect[0].m_nKind = 5;
    oneEffect[0].m_strName = "kept";
    WriteFileBytes("data\\database\\CharaEffect.dat", ListBytes(oneEffect));
    cVector<cEdScrEffect> noScreen;
    WriteFileBytes("data\\database\\ScrEffect.dat", ListBytes(noScreen));
    cVector<cEdSwordType> threeSwords(3);
    WriteFileBytes("data\\database\\SwordType.dat", ListBytes(threeSwords));

    cEdDatabase db;
    db.LoadAll();
    ASSERT_EQ(db.m_vAnime.Count(), 2);
    EXPECT_EQ(db.m_vAnime[0].m_strName, "なし");
    EXPECT_EQ(db.m_vAnime[1].m_strName, "アクションA");
    ASSERT_EQ(db.m_vCharaEffect.Count(), 2);
    EXPECT_EQ(db.m_vCharaEffect[0].m_strName, "kept");
    EXPECT_EQ(db.m_vCharaEffect[0].m_nKind, 0);
    EXPECT_EQ(db.m_vCharaEffect[1].m_nKind, 1);
    EXPECT_EQ(db.m_vScrEffect.Count(), 2);
    EXPECT_EQ(db.m_vSwordType.Count(), 3);  // longer lists stay as they are
    // The padded lists are written back, so that every reader of data\ sees them.
    EXPECT_EQ(ListFromFile<cEdAnime>(ReadFileBytes("data\\database\\Anime.dat")).Count(), 2);
    EXPECT_EQ(ListFromFile<cEdCharaEffect>(ReadFileBytes("data\\database\\CharaEffect.dat")).Count(), 2);
    EXPECT_NE(ReportText().find("Anime.dat : 2 件に満たないため"), std::string::npos);

    // Padding alone: the bit of each padded list.
    cEdDatabase empty;
    empty.m_vBgm.clear();
    empty.m_vAnimeSet.clear();
    EXPECT_EQ(empty.PadLists(), (1u << DB_BGM) | (1u << DB_ANIME_SET));
    EXPECT_EQ(empty.PadLists(), 0u);
}

TEST_F(DatabaseTest, FirstEffectsAreFixedAfterLoadAndBeforeSave)
{
    MakeFolder("data\\database");
    cVector<cEdCharaEffect> effects(3);
    effects[0].m_nKind = 5;
    effects[1].m_nKind = 5;
    WriteFileBytes("data\\database\\CharaEffect.dat", ListBytes(effects));
    cEdDatabase db;
    db.LoadAll();
    EXPECT_EQ(db.m_vCharaEffect[0].m_nKind, 0);
    EXPECT_EQ(db.m_vCharaEffect[1].m_nKind, 5);

    db.m_vScrEffect[0].m_nKind = 7;
    ASSERT_EQ(db.SaveAll(), 1);
    EXPECT_EQ(db.m_vScrEffect[0].m_nKind, 0);
    EXPECT_EQ(ListFromFile<cEdScrEffect>(ReadFileBytes("data\\database\\ScrEffect.dat"))[0].m_nKind, 0);

    cEdDatabase none;
    none.m_vCharaEffect.clear();
    none.m_vScrEffect.clear();
    none.FixFirstEffects();
    EXPECT_TRUE(none.m_vCharaEffect.empty() && none.m_vScrEffect.empty());
    EXPECT_TRUE(hooks.closes.empty());
}

TEST_F(DatabaseTest, SaveAllWritesEveryFileAndReportsFailures)
{
    cEdDatabase db;
    db.m_vSound = NamedSounds();
    ASSERT_EQ(db.SaveAll(), 1);  // creates data\database\ as well
    const std::vector<std::string> expected = FilesOf(db);
    for (int i = 0; i < DB_LIST_COUNT; i++) EXPECT_EQ(ReadFileBytes(g_lpDatabasePath[i]), expected[i]);

    // Unchanged lists are written again.
    std::filesystem::remove(Native("data\\database\\Effect.dat"));
    ASSERT_EQ(db.SaveAll(), 1);
    EXPECT_EQ(ReadFileBytes("data\\database\\Effect.dat"), expected[DB_EFFECT]);

}

// One file that cannot be replaced stops the whole save before any file is written: one box names
// every such file, and each file keeps the bytes it had.
TEST_F(DatabaseTest, AFileThatCannotBeReplacedStopsTheWholeSave)
{
    cEdDatabase db;
    ASSERT_EQ(db.SaveAll(), 1);
    const auto ReadOnly = [](const char* lpPath) {
        std::filesystem::permissions(Native(lpPath), std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    };
    const auto FolderInPlace = [this](const char* lpPath) {
        std::filesystem::remove(Native(lpPath));
        MakeFolder(lpPath);
    };
    const char* const lpAnimeSet = g_lpDatabasePath[DB_ANIME_SET];
    const char* const lpSound = g_lpDatabasePath[DB_SOUND];
    const struct {
        const char* lpName;
        std::vector<const char*> blocked;
        std::function<void()> block;
    } cases[] = {
        {"a read-only first file", {lpAnimeSet}, [&] { ReadOnly(lpAnimeSet); }},
        {"a folder in place of a later file", {lpSound}, [&] { FolderInPlace(lpSound); }},
        {"both", {lpAnimeSet, lpSound}, [&] {
             ReadOnly(lpAnimeSet);
             FolderInPlace(lpSound);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        for (const char* lpPath : g_lpDatabasePath) {
            if (std::filesystem::is_directory(Native(lpPath))) std::filesystem::remove(Native(lpPath));
            if (FileExists(At(lpPath)))
                std::filesystem::permissions(Native(lpPath), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add);
        }
        cEdDatabase saved;
        ASSERT_EQ(saved.SaveAll(), 1);
        c.block();
        std::vector<std::string> before;
        for (const char* lpPath : g_lpDatabasePath) before.push_back(ReadFileBytes(lpPath));
        hooks.boxes.clear();

        cEdDatabase changed;
        changed.m_vSound = NamedSounds();
        changed.m_vBgm[1].m_strName = "changed";
        changed.m_vAnime[1].m_strName = "changed";
        EXPECT_EQ(changed.SaveAll(), 0);
        for (int i = 0; i < DB_LIST_COUNT; i++) EXPECT_EQ(ReadFileBytes(g_lpDatabasePath[i]), before[i]) << g_lpDatabasePath[i];
        ASSERT_EQ(hooks.boxes.size(), 1u);
        std::string text = "データベースの保存に失敗しました！\n次のファイルを書き換えられないため、どのファイルも保存していません。";
        for (const char* lpPath : c.blocked) text += std::string("\n") + lpPath;
        EXPECT_EQ(hooks.boxes[0].text, text);
        for (const char* lpPath : g_lpDatabasePath) EXPECT_FALSE(FileExists(At(TempSavePath(lpPath).c_str()))) << lpPath;
    }
    std::filesystem::permissions(Native(lpAnimeSet), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// Each file of a newer data version is asked about on its own: No keeps it (no failure), Yes
// writes it; the others are written without a question.
TEST_F(DatabaseTest, SaveAllAsksBeforeWritingOverANewerFile)
{
    MakeFolder("data\\database");
    const std::string newer = cBytes().I32(421).I32(0).str() + "newer";
    WriteFileBytes("data\\database\\Anime.dat", newer);
    WriteFileBytes("data\\database\\Bgm.dat", newer);
    hooks.answers = {BOX_ANSWER_NO, BOX_ANSWER_YES};

    cEdDatabase db;
    db.m_vSound = NamedSounds();
    EXPECT_EQ(db.SaveAll(), 1);
    const std::vector<std::string> expected = FilesOf(db);
    for (int i = 0; i < DB_LIST_COUNT; i++)
        EXPECT_EQ(ReadFileBytes(g_lpDatabasePath[i]), i == DB_ANIME ? newer : expected[i]) << g_lpDatabasePath[i];
    ASSERT_EQ(hooks.boxes.size(), 2u);
    EXPECT_EQ(hooks.boxes[0].text, "data\\database\\Anime.dat は新しいバージョンのファイルです。上書きして保存しますか？");
    EXPECT_EQ(hooks.boxes[1].text, "data\\database\\Bgm.dat は新しいバージョンのファイルです。上書きして保存しますか？");
    EXPECT_EQ(ReportText().find("データベースの保存に失敗しました"), std::string::npos);
}

TEST_F(DatabaseTest, SwordTimeIsTheSumOfItsPositionsCappedAt9999)
{
    cEdDatabase db;
    const struct {
        std::vector<int32_t> times;
        int16_t nExpected;
    } cases[] = {
        {{}, 0},
        {{1}, 1},
        {{1, 2, 3}, 6},
        {{999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999}, 9999},
        {{9998, 0, 1}, 9999},
        {{9999, 999, 5}, 9999},
    };
    for (const auto& c : cases) {
        db.m_vSwordType.resize(2);
        db.m_vSwordType[1].m_vPos.resize(c.times.size());
        for (size_t i = 0; i < c.times.size(); i++) db.m_vSwordType[1].m_vPos[static_cast<int32_t>(i)].m_nTime = c.times[i];
        EXPECT_EQ(db.GetSwordTypeTime(1), c.nExpected);
    }
    EXPECT_EQ(db.GetSwordTypeTime(0), 1);  // the built-in sword type: one position of 1
    // A sword type that does not exist has no time (and is no checked-access fault).
    EXPECT_EQ(db.GetSwordTypeTime(2), 0);
    EXPECT_EQ(db.GetSwordTypeTime(-1), 0);
    EXPECT_TRUE(hooks.closes.empty());
}

TEST_F(DatabaseTest, FactoryPathsAndFolders)
{
    EXPECT_EQ(FactoryPath("data\\database\\Anime.dat"), "default\\database\\Anime.dat");
    EXPECT_EQ(FactoryPath("data\\GValInfo.dat"), "default\\GValInfo.dat");
    EXPECT_EQ(CreateParentFolders("a\\b\\c.dat"), 1);
    EXPECT_TRUE(FileExists(At("a\\b")));
    EXPECT_FALSE(FileExists(At("a\\b\\c.dat")));
}

}  // namespace
